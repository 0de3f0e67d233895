// Record quotas of the system configuration manager.
#include <cstring>

#include "Nimbra/Nimbra.h"
#include "frame/Log.h"
#include "system/SystemConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

enum Operation : int {
  kQueryChannelRecordQuota = 81,
  kSetChannelRecordQuota = 82,
  kSetNormalRecordQuotaStatus = 83,
  kSetAlarmRecordQuotaStatus = 84,
  kSetMotionDetectRecordQuotaStatus = 85,
};

const int kChannelWidth = 64;

// The six values go to and come from the platform in order.
NimbraChannelQuota PlatformQuota(const ChannelRecordQuotaInfo& quota) {
  NimbraChannelQuota record{};
  const int values[6] = {quota.quotaValue1, quota.quotaValue2, quota.quotaValue3,
                         quota.quotaValue4, quota.quotaValue5, quota.quotaValue6};
  for (int i = 0; i < 6; ++i) record.nValues[i] = values[i];
  return record;
}

ChannelRecordQuotaInfo QuotaInfo(const NimbraChannelQuota& record) {
  ChannelRecordQuotaInfo quota;
  int* values[6] = {&quota.quotaValue1, &quota.quotaValue2, &quota.quotaValue3,
                    &quota.quotaValue4, &quota.quotaValue5, &quota.quotaValue6};
  for (int i = 0; i < 6; ++i) *values[i] = record.nValues[i];
  return quota;
}

}  // namespace

int CSystemConfig::QueryChannelRecordQuota(const std::string& strChannelId) {
  return Request<&CSystemConfig::HandleQueryChannelRecordQuota>(CurrentPlatformHandle(), strChannelId);
}

int CSystemConfig::GetChannelRecordQuota(int nRequestNum, ChannelRecordQuotaInfo& quota) {
  return TakeStore(m_channelQuotaResults, nRequestNum, quota);
}

int CSystemConfig::SetChannelRecordQuota(const std::string& strChannelId, const ChannelRecordQuotaInfo& quota) {
  return RequestWithoutNumber<&CSystemConfig::HandleSetChannelRecordQuota>(CurrentPlatformHandle(), strChannelId,
                              quota);
}

int CSystemConfig::SetNormalRecordQuotaStatus(const std::string& strChannelId, int nStatus) {
  return RequestWithoutNumber<&CSystemConfig::HandleSetNormalRecordQuotaStatus>(CurrentPlatformHandle(), strChannelId,
                              nStatus);
}

int CSystemConfig::SetMotionDetectRecordQuotaStatus(const std::string& strChannelId, int nStatus) {
  return RequestWithoutNumber<&CSystemConfig::HandleSetMotionDetectRecordQuotaStatus>(CurrentPlatformHandle(),
                              strChannelId, nStatus);
}

int CSystemConfig::SetAlarmRecordQuotaStatus(const std::string& strChannelId, int nStatus) {
  return RequestWithoutNumber<&CSystemConfig::HandleSetAlarmRecordQuotaStatus>(CurrentPlatformHandle(), strChannelId,
                              nStatus);
}

int CSystemConfig::HandleQueryChannelRecordQuota(int nPlatformHandle, const std::string& strChannelId,
                                                 int nRequestNum) {
  char szChannel[kChannelWidth] = {};
  tovi::DStr::strcpy_x(szChannel, kChannelWidth, strChannelId);
  NimbraChannelQuota record{};
  const int ret = Nimbra_GetChannelQuotaInfo(nPlatformHandle, szChannel, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryChannelRecordQuota", ret,
                    "Nimbra_GetChannelQuotaInfo success.", "Nimbra_GetChannelQuotaInfo failed. error code = %d");
  if (ret == 0) FileResult(m_channelQuotaResults, nRequestNum, QuotaInfo(record));
  NotifyResult(kQueryChannelRecordQuota, ret, nRequestNum);
  return ret;
}

int CSystemConfig::HandleSetChannelRecordQuota(int nPlatformHandle, const std::string& strChannelId,
                                               const ChannelRecordQuotaInfo& quota) {
  char szChannel[kChannelWidth] = {};
  tovi::DStr::strcpy_x(szChannel, kChannelWidth, strChannelId);
  const NimbraChannelQuota record = PlatformQuota(quota);
  const int ret = Nimbra_SetChannelQuotaInfo(nPlatformHandle, szChannel, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleSetChannelRecordQuota", ret,
                    "Nimbra_SetChannelQuotaInfo success.", "Nimbra_SetChannelQuotaInfo failed. error code = %d");
  Param result = NewParam(kSetChannelRecordQuota, ret);
  result.text1 = strChannelId;
  Notify(result);
  return ret;
}

int CSystemConfig::SetQuotaStatus(int (*pfnCall)(int, const char*, int), int nPlatformHandle,
                                  const std::string& strChannelId, int nStatus, int nOperation,
                                  const char* szFunction, const char* szOk, const char* szFailed) {
  char szChannel[kChannelWidth] = {};
  tovi::DStr::strcpy_x(szChannel, kChannelWidth, strChannelId);
  const int ret = pfnCall(nPlatformHandle, szChannel, nStatus);
  ORVANE_LOG_RESULT(kLogFile, szFunction, ret, szOk, szFailed);
  Param result = NewParam(nOperation, ret);
  result.text1 = strChannelId;
  Notify(result);
  return ret;
}

int CSystemConfig::HandleSetNormalRecordQuotaStatus(int nPlatformHandle, const std::string& strChannelId,
                                                    int nStatus) {
  return SetQuotaStatus(Nimbra_SetNormalRecordQuotaStatus, nPlatformHandle, strChannelId, nStatus,
                        kSetNormalRecordQuotaStatus, "Orvane::CSystemConfig::HandleSetNormalRecordQuotaStatus",
                        "Nimbra_SetNormalRecordQuotaStatus success.",
                        "Nimbra_SetNormalRecordQuotaStatus failed. error code = %d");
}

int CSystemConfig::HandleSetAlarmRecordQuotaStatus(int nPlatformHandle, const std::string& strChannelId,
                                                   int nStatus) {
  return SetQuotaStatus(Nimbra_SetAlarmRecordQuotaStatus, nPlatformHandle, strChannelId, nStatus,
                        kSetAlarmRecordQuotaStatus, "Orvane::CSystemConfig::HandleSetAlarmRecordQuotaStatus",
                        "Nimbra_SetAlarmRecordQuotaStatus success.",
                        "Nimbra_SetAlarmRecordQuotaStatus failed. error code = %d");
}

int CSystemConfig::HandleSetMotionDetectRecordQuotaStatus(int nPlatformHandle, const std::string& strChannelId,
                                                          int nStatus) {
  return SetQuotaStatus(Nimbra_SetMotionDetectRecordQuotaStatus, nPlatformHandle, strChannelId, nStatus,
                        kSetMotionDetectRecordQuotaStatus,
                        "Orvane::CSystemConfig::HandleSetMotionDetectRecordQuotaStatus",
                        "Nimbra_SetMotionDetectRecordQuotaStatus success.",
                        "Nimbra_SetMotionDetectRecordQuotaStatus failed. error code = %d");
}

}  // namespace Orvane
