// Server and device time of the system configuration manager. Times pass as
// the platform's texts; nothing here parses or checks them.
#include <string>

#include <boost/thread/locks.hpp>

#include "Nimbra/Nimbra.h"
#include "collection/RecordReader.h"
#include "frame/Log.h"
#include "system/SystemConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

enum Operation : int {
  kSyncTimeFromServer = 56,
  kSetDeviceTimeSync = 57,
  kGetDeviceTimeSync = 58,
};

const int kDeviceCodeWidth = 56;

}  // namespace

int CSystemConfig::SyncTimeFromServer() {
  return RequestWithoutNumber<&CSystemConfig::HandleSyncTimeFromServer>(CurrentPlatformHandle());
}

int CSystemConfig::SetDeviceTimeSync(const DeviceTimeParam& param) {
  return RequestWithoutNumber<&CSystemConfig::HandleSetDeviceTimeSync>(CurrentPlatformHandle(), param);
}

int CSystemConfig::GetDeviceTimeSync(const std::string& strDeviceCode) {
  return RequestWithoutNumber<&CSystemConfig::HandleGetDeviceTimeSync>(CurrentPlatformHandle(), strDeviceCode);
}

int CSystemConfig::GetServerTime(PlatformTimeRecord& time) { return CopyAndEmptyStore(m_serverTime, time); }

int CSystemConfig::GetDeviceTime(PlatformTimeRecord& time) { return CopyAndEmptyStore(m_deviceTime, time); }

// Each text within its width, the rest of the store zero.
void CSystemConfig::StoreTime(PlatformTimeRecord& store, const NimbraTimeRecord& time) {
  const CRecord record(&time);
  PlatformTimeRecord read{};
  tovi::DStr::strcpy_x(read.szTimeZone, sizeof(read.szTimeZone), record.Text(30, sizeof(time.szTimeZone)));
  tovi::DStr::strcpy_x(read.szDateTime, sizeof(read.szDateTime), record.Text(0, sizeof(time.szDateTime)));
  Store(store, read);
}

int CSystemConfig::HandleSyncTimeFromServer(int nPlatformHandle) {
  NimbraTimeRecord time{};
  const int ret = Nimbra_GetSyncServerTime(nPlatformHandle, &time);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleSyncTimeFromServer", ret, "Nimbra_SyncTime success",
                    "Nimbra_SyncTime failed. error code = %d");
  if (ret == 0) StoreTime(m_serverTime, time);
  NotifyResult(kSyncTimeFromServer, ret, 0);
  return ret;
}

int CSystemConfig::HandleGetDeviceTimeSync(int nPlatformHandle, const std::string& strDeviceCode) {
  char szDeviceCode[kDeviceCodeWidth] = {};
  tovi::DStr::strcpy_x(szDeviceCode, kDeviceCodeWidth, strDeviceCode);
  NimbraTimeRecord time{};
  const int ret = Nimbra_GetDeviceTime(nPlatformHandle, szDeviceCode, &time);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleGetDeviceTimeSync", ret, "Nimbra_GetDeviceTime success",
                    "Nimbra_GetDeviceTime failed. error code = %d");
  if (ret == 0) StoreTime(m_deviceTime, time);
  NotifyResult(kGetDeviceTimeSync, ret, 0);
  return ret;
}

// The caller's arrays need not be terminated: each is read within its width,
// for the log lines as for the platform's record.
int CSystemConfig::HandleSetDeviceTimeSync(int nPlatformHandle, const DeviceTimeParam& param) {
  static const char kFunction[] = "Orvane::CSystemConfig::HandleSetDeviceTimeSync";
  const CRecord given(&param);
  const std::string strDateTime = given.Text(offsetof(DeviceTimeParam, szDateTime), sizeof(param.szDateTime));
  const std::string strTimeZone = given.Text(offsetof(DeviceTimeParam, szTimeZone), sizeof(param.szTimeZone));
  const std::string strDeviceCode = given.Text(offsetof(DeviceTimeParam, szDeviceCode), sizeof(param.szDeviceCode));
  NimbraTimeRecord time{};
  tovi::DStr::strcpy_x(time.szDateTime, sizeof(time.szDateTime), strDateTime);
  tovi::DStr::strcpy_x(time.szTimeZone, sizeof(time.szTimeZone), strTimeZone);
  char szDeviceCode[kDeviceCodeWidth] = {};
  tovi::DStr::strcpy_x(szDeviceCode, kDeviceCodeWidth, strDeviceCode);
  ORVANE_LOG(kLogFile, kFunction, kLogSuccess, "szDeviceCode = %s,szTimeZone = %s,szDateTime = %s\n",
             szDeviceCode, time.szTimeZone, time.szDateTime);
  const int ret = Nimbra_SetDeviceTime(nPlatformHandle, szDeviceCode, &time);
  ORVANE_LOG(kLogFile, kFunction, kLogSuccess, "szDeviceCode = %s", szDeviceCode);
  ORVANE_LOG_RESULT(kLogFile, kFunction, ret, "Nimbra_SetDeviceTime success",
                    "Nimbra_SetDeviceTime failed. error code = %d");
  NotifyResult(kSetDeviceTimeSync, ret, 0);
  return ret;
}

}  // namespace Orvane
