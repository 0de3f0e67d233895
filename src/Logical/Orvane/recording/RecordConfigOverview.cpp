// What the overview screens read: the record configuration flags of channels,
// pages of channels with their storage plans, a plan's operation logs, and the
// plan a channel gets for new devices.
#include <string>
#include <utility>
#include <vector>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "frame/FixedTextArray.h"
#include "frame/Log.h"
#include "recording/PlanRequests.h"
#include "recording/RecordConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

const unsigned int kNoPlan = 0xFFFFFFFFu;
const size_t kSentSettings = 3;
const int kWeekDays = 7;

// The new-device plan laid out for the platform, owning every array it points to.
class CNewDevicePlanRequest {
 public:
  explicit CNewDevicePlanRequest(const DeviceNewRecordInfo& plan) {
    // The map keeps its keys in ascending order.
    for (const auto& setting : plan.settings) m_settings.push_back(NimbraNewDeviceSetting{setting.first, setting.second});
    if (!plan.periods.empty()) {
      m_days.resize(kWeekDays);
      m_periods.resize(kWeekDays);
      for (int day = 1; day <= kWeekDays; ++day) {
        auto found = plan.periods.find(day);
        if (found == plan.periods.end() || found->second.empty()) continue;  // count 0, no array
        std::vector<NimbraTimePeriod>& entries = m_periods[day - 1];
        entries.resize(found->second.size());
        for (size_t i = 0; i < entries.size(); ++i) {
          tovi::DStr::strcpy_x(entries[i].szBegin, sizeof(entries[i].szBegin), found->second[i].beginTime);
          tovi::DStr::strcpy_x(entries[i].szEnd, sizeof(entries[i].szEnd), found->second[i].endTime);
        }
        m_days[day - 1].nCount = static_cast<int32_t>(entries.size());
        m_days[day - 1].pPeriods = entries.data();
      }
    }
    m_record.nSettingCount = static_cast<int32_t>(m_settings.size());
    m_record.pSettings = m_settings.empty() ? nullptr : m_settings.data();
    m_record.nDayCount = static_cast<int32_t>(m_days.size());
    m_record.pDays = m_days.empty() ? nullptr : m_days.data();
  }
  CNewDevicePlanRequest(const CNewDevicePlanRequest&) = delete;
  CNewDevicePlanRequest& operator=(const CNewDevicePlanRequest&) = delete;

  const NimbraNewDevicePlan* Get() const { return &m_record; }

 private:
  std::vector<NimbraNewDeviceSetting> m_settings;
  std::vector<NimbraDayPeriods> m_days;
  std::vector<std::vector<NimbraTimePeriod>> m_periods;
  NimbraNewDevicePlan m_record{};
};

}  // namespace

int CRecordConfig::QueryChannelRecordConfigStatus(const std::vector<std::string>& channelIds) {
  return Request<&CRecordConfig::HandleQueryChannelRecordConfigStatus>(CurrentPlatformHandle(), channelIds);
}

int CRecordConfig::QueryChannelRecordPlansByPage(const QueryRecoedPlansByPageParam& param) {
  return Request<&CRecordConfig::HandleQueryChannelRecordPlansByPage>(CurrentPlatformHandle(), param);
}

int CRecordConfig::QueryRecordPlanOperationLogs(const unsigned int& planId, int pageIndex, int pageSize) {
  return Request<&CRecordConfig::HandleQueryRecordPlanOperationLogs>(CurrentPlatformHandle(), planId, pageIndex,
                 pageSize);
}

int CRecordConfig::QueryChannelNewDeviceRecordPlan(const std::string& channelId) {
  return Request<&CRecordConfig::HandleQueryChannelNewDeviceRecordPlan>(CurrentPlatformHandle(), channelId);
}

int CRecordConfig::SetChannelNewDeviceRecordPlan(const DeviceNewRecordInfo& plan) {
  return Request<&CRecordConfig::HandleSetChannelNewDeviceRecordPlan>(CurrentPlatformHandle(), plan);
}

int CRecordConfig::HandleQueryChannelRecordConfigStatus(int nPlatformHandle, const std::vector<std::string>& channelIds,
                                                        int nRequestNum) {
  static const char kFunction[] = "Orvane::CRecordConfig::HandleQueryChannelRecordConfigStatus";
  // An empty list is sent too, with count 0 and an array of no ids.
  const CFixedTextsFor<decltype(NimbraChannelStatusQuery::pChannelIds)> channels(channelIds);
  NimbraChannelStatusQuery query{};
  query.nCount = channels.Count();
  query.nCountAgain = channels.Count();
  query.pChannelIds = channels.Fields();
  std::map<std::string, ChannelRecordConfigStatus> statuses;
  const int ret = Nimbra_BatchGetChannelConfigStatus(nPlatformHandle, &query, CollectListResult, &statuses);
  if (ret == 0) {
    ORVANE_LOG(kLogFile, kFunction, kLogSuccess, "%s", "Nimbra_BatchGetChannelConfigStatus return succees.");
    boost::lock_guard<boost::mutex> lock(m_resultMutex);
    StoreEntry(m_channelConfigStatus, nRequestNum, std::move(statuses));
  } else {
    ORVANE_LOG(kLogFile, kFunction, kLogFailure, "Nimbra_BatchGetChannelConfigStatus return error, error id = %d.", ret);
  }
  Notify(NewNotice(kQueryChannelRecordConfigStatus, ret, nRequestNum));
  return ret;
}

int CRecordConfig::HandleQueryChannelRecordPlansByPage(int nPlatformHandle, const QueryRecoedPlansByPageParam& param,
                                                       int nRequestNum) {
  NimbraStoragePlanPageQuery query{};
  query.nPageIndex = param.pageIndex;
  query.nPageSize = param.pageSize;
  tovi::DStr::strcpy_x(query.szFilterText, sizeof(query.szFilterText), param.filterText);
  tovi::DStr::strcpy_x(query.szSearchText, sizeof(query.szSearchText), param.searchText);
  query.nQueryType = param.queryType;
  PlanPage<ChannelRecordPlanItem> page;
  const int ret = Nimbra_GetStoragePlansByPage(nPlatformHandle, &query, CollectListResult, &page);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleQueryChannelRecordPlansByPage", ret,
                    "Nimbra_GetStoragePlansByPage return succeed.",
                    "Nimbra_GetStoragePlansByPage return failed, error code = %d.");
  StoreAndNotifyPage(kQueryChannelRecordPlansByPage, ret, nRequestNum, m_channelPlanPages, page);
  return ret;
}

int CRecordConfig::HandleQueryRecordPlanOperationLogs(int nPlatformHandle, unsigned int planId, int pageIndex,
                                                      int pageSize, int nRequestNum) {
  if (planId == kNoPlan) return 0;
  const NimbraPlanLogQuery query = PlanLogQuery(planId, pageIndex, pageSize);
  PlanPage<PlanOperationLog> page;
  const int ret = GetStoragePlanRemoveLogsByPage(nPlatformHandle, &query, CollectListResult, &page);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleQueryRecordPlanOperationLogs", ret,
                    "Nimbra_GetStoragePlanRemoveLogs return succeed.",
                    "Nimbra_GetStoragePlanRemoveLogs return failed, error code = %d.");
  StoreAndNotifyPage(kQueryRecordPlanOperationLogs, ret, nRequestNum, m_operationLogs, page);
  return ret;
}

int CRecordConfig::HandleQueryChannelNewDeviceRecordPlan(int nPlatformHandle, const std::string& channelId,
                                                         int nRequestNum) {
  if (channelId.empty()) return 0;
  const CChannelField channel(channelId);
  DeviceNewRecordInfo answer;
  const int ret = Nimbra_GetChannelNewDeviceRecordPlan(nPlatformHandle, channel.text, CollectListResult, &answer);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleQueryChannelNewDeviceRecordPlan", ret,
                    "Nimbra_GetChannelNewDeviceRecordPlan success.",
                    "Nimbra_GetChannelNewDeviceRecordPlan failed. error code = %d");
  if (ret == 0) {
    // The channel is the store's key; the record keeps its channelId empty.
    boost::lock_guard<boost::mutex> lock(m_resultMutex);
    StoreEntry(m_newDevicePlans, channelId, std::move(answer));
  }
  Notify(NewNotice(kQueryChannelNewDeviceRecordPlan, ret, nRequestNum));
  return ret;
}

int CRecordConfig::HandleSetChannelNewDeviceRecordPlan(int nPlatformHandle, const DeviceNewRecordInfo& plan,
                                                       int nRequestNum) {
  // Only a whole plan is sent: three settings and no week or a full one.
  if (plan.channelId.empty() || plan.settings.size() != kSentSettings ||
      (!plan.periods.empty() && plan.periods.size() != static_cast<size_t>(kWeekDays)))
    return 0;
  const CChannelField channel(plan.channelId);
  const CNewDevicePlanRequest request(plan);
  const int ret = Nimbra_SetChannelNewDeviceRecordPlan(nPlatformHandle, channel.text, request.Get());
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleSetChannelNewDeviceRecordPlan", ret,
                    "Nimbra_SetChannelNewDeviceRecordPlan success.",
                    "Nimbra_SetChannelNewDeviceRecordPlan failed. error code = %d");
  Notify(NewNotice(kSetChannelNewDeviceRecordPlan, ret, nRequestNum));
  return ret;
}

}  // namespace Orvane
