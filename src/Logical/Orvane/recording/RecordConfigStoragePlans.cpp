// Storage plans: one plan of one channel, edited, switched, copied, deleted
// and read into the two channel caches.
#include <algorithm>
#include <utility>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "collection/RecordPlanConverters.h"
#include "frame/FixedTextArray.h"
#include "frame/KeyedStore.h"
#include "frame/Log.h"
#include "recording/PlanRequests.h"
#include "recording/RecordConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {


NimbraStoragePlanRequest StoragePlanRequest(const RecordPlanInfo& plan) {
  NimbraStoragePlanRequest request{};
  request.nPlanType = plan.planType;
  request.nSetting2 = plan.setting2;
  request.nSetting1 = plan.setting1;
  request.byEnable = plan.enable ? 1 : 0;
  tovi::DStr::strcpy_x(request.szChannelId, sizeof(request.szChannelId), plan.channelId);
  tovi::DStr::strcpy_x(request.szText3, sizeof(request.szText3), plan.text3);
  return request;
}

}  // namespace

int CRecordConfig::AddRecord(const RecordPlanInfo& plan) {
  return Request<&CRecordConfig::HandleAddRecord>(CurrentPlatformHandle(), plan);
}

int CRecordConfig::ModifyRecord(const RecordPlanInfo& plan) {
  return Request<&CRecordConfig::HandleModifyRecord>(CurrentPlatformHandle(), plan);
}

int CRecordConfig::ModifyMotionRecord(const RecordPlanInfo& plan) {
  return Request<&CRecordConfig::HandleModifyMotionRecord>(CurrentPlatformHandle(), plan);
}

int CRecordConfig::DelRecord(const std::string& channelId, const unsigned int& planId) {
  return Request<&CRecordConfig::HandleDelRecord>(CurrentPlatformHandle(), channelId, planId);
}

int CRecordConfig::EnableRecord(const std::string& channelId, const unsigned int& planId, bool enable) {
  return Request<&CRecordConfig::EnableModifyRecord>(CurrentPlatformHandle(), channelId, planId, enable);
}

int CRecordConfig::QueryRecordPlanByChannelID(const std::string& channelId) {
  return RequestEmptying<&CRecordConfig::HandleQueryRecordPlanByChannelID>(m_channelPlans, channelId);
}

int CRecordConfig::QueryMotionRecordPlanByChannelID(const std::string& channelId) {
  return RequestEmptying<&CRecordConfig::HandleQueryMotionRecordPlanByChannelID>(m_channelMotionPlans, channelId);
}

int CRecordConfig::QueryRecordPlanByPlanID(const std::string& channelId, const unsigned int& planId) {
  return Request<&CRecordConfig::HandleQueryRecordPlanByPlanID>(CurrentPlatformHandle(), channelId, planId);
}

int CRecordConfig::CopyRecordRecord(const unsigned int& planId, const std::vector<std::string>& channelIds) {
  return RequestWithoutNumber<&CRecordConfig::HandleCopyRecordRecord>(CurrentPlatformHandle(), planId, channelIds);
}

int CRecordConfig::DelBatchRecordPlan(const std::vector<unsigned int>& planIds) {
  return RequestWithoutNumber<&CRecordConfig::HandleDelBatchRecordPlan>(CurrentPlatformHandle(), planIds);
}

int CRecordConfig::DelBatchMotionRecordPlan(const std::vector<unsigned int>& planIds) {
  return Request<&CRecordConfig::HandleDelBatchMotionRecordPlan>(CurrentPlatformHandle(), planIds);
}

int CRecordConfig::HandleAddRecord(int nPlatformHandle, const RecordPlanInfo& plan, int nRequestNum) {
  const NimbraStoragePlanRequest request = StoragePlanRequest(plan);
  int32_t nNewPlanId = 0;  // stays 0 when the platform writes none
  const int ret = Nimbra_AddStoragePlan(nPlatformHandle, &request, &nNewPlanId);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleAddRecord", ret, "Nimbra_SaveStoragePlan success.",
                    "Nimbra_SaveStoragePlan failed. error code = %d");
  Param param = NewNotice(kAddRecord, ret, nRequestNum);
  param.text = plan.channelId;
  param.planId = nNewPlanId;
  Notify(param);
  return ret;
}

int CRecordConfig::HandleModifyRecord(int nPlatformHandle, const RecordPlanInfo& plan, int nRequestNum) {
  const NimbraStoragePlanRequest request = StoragePlanRequest(plan);
  const int ret = Nimbra_UpdateStoragePlan(nPlatformHandle, plan.planId, &request);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleModifyRecord", ret, "Nimbra_SaveStoragePlan success.",
                    "Nimbra_SaveStoragePlan failed. error code = %d");
  Param param = NewNotice(kModifyRecord, ret, nRequestNum);
  param.text = plan.channelId;
  Notify(param);
  return ret;
}

int CRecordConfig::HandleModifyMotionRecord(int nPlatformHandle, const RecordPlanInfo& plan, int nRequestNum) {
  const NimbraStoragePlanRequest request = StoragePlanRequest(plan);
  const int ret = Nimbra_UpdateMotionStoragePlan(nPlatformHandle, plan.planId, &request);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleModifyMotionRecord", ret,
                    "Nimbra_UpdateMotionStoragePlan success.", "Nimbra_UpdateMotionStoragePlan failed. error code = %d");
  Param param = NewNotice(kModifyMotionRecord, ret, nRequestNum);
  param.text = plan.channelId;
  Notify(param);
  return ret;
}

int CRecordConfig::HandleDelRecord(int nPlatformHandle, const std::string& channelId, unsigned int planId,
                                   int nRequestNum) {
  const CChannelField channel(channelId);
  const int ret = Nimbra_DeleteStoragePlan(nPlatformHandle, planId, channel.text);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleDelRecord", ret, "Nimbra_DeleteStoragePlan success.",
                    "Nimbra_DeleteStoragePlan failed. error code = %d");
  Param param = NewNotice(kDelRecord, ret, nRequestNum);
  param.planId = static_cast<int>(planId);
  Notify(param);
  return ret;
}

int CRecordConfig::EnableModifyRecord(int nPlatformHandle, const std::string& channelId, unsigned int planId,
                                      bool enable, int nRequestNum) {
  NimbraPlanStatus status{};
  tovi::DStr::strcpy_x(status.szChannelId, sizeof(status.szChannelId), channelId);
  status.nPlanId = planId;
  status.byEnable = enable ? 1 : 0;
  const int ret = Nimbra_ChangeStoragePlanStatus(nPlatformHandle, &status);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::EnableModifyRecord", ret,
                    "Nimbra_ChangeStoragePlanStatus success.", "Nimbra_ChangeStoragePlanStatus failed. error code = %d");
  Param param = NewNotice(kEnableRecord, ret, nRequestNum);
  param.text = channelId;
  param.planId = static_cast<int>(planId);
  Notify(param);
  return ret;
}

int CRecordConfig::HandleQueryRecordPlanByChannelID(int nPlatformHandle, const std::string& channelId,
                                                    int nRequestNum) {
  return QueryChannelPlans(false, nPlatformHandle, channelId, nRequestNum);
}

int CRecordConfig::HandleQueryMotionRecordPlanByChannelID(int nPlatformHandle, const std::string& channelId,
                                                          int nRequestNum) {
  return QueryChannelPlans(true, nPlatformHandle, channelId, nRequestNum);
}

// Both channel queries: the answer replaces the channel's cache entry on success only.
int CRecordConfig::QueryChannelPlans(bool bMotion, int nPlatformHandle, const std::string& channelId,
                                     int nRequestNum) {
  const CChannelField channel(channelId);
  ChannelRecordPlans answer;
  int ret = 0;
  if (bMotion) {
    ret = Nimbra_GetMotionStoragePlanList(nPlatformHandle, channel.text, CollectListResult, &answer);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleQueryMotionRecordPlanByChannelID", ret,
                      "Nimbra_GetMotionStoragePlanList success.",
                      "Nimbra_GetMotionStoragePlanList failed. error code = %d");
  } else {
    ret = Nimbra_GetStoragePlanList(nPlatformHandle, channel.text, CollectListResult, &answer);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleQueryRecordPlanByChannelID", ret,
                      "Nimbra_GetStoragePlanList success.", "Nimbra_GetStoragePlanList failed. error code = %d");
  }
  if (ret == 0) {
    boost::lock_guard<boost::mutex> lock(m_resultMutex);
    StoreEntry(bMotion ? m_channelMotionPlans : m_channelPlans, channelId, std::move(answer));
  }
  Param param = NewNotice(bMotion ? kQueryMotionRecordPlanByChannelID : kQueryRecordPlanByChannelID, ret, nRequestNum);
  param.text = channelId;
  Notify(param);
  return ret;
}

int CRecordConfig::HandleQueryRecordPlanByPlanID(int nPlatformHandle, const std::string& channelId,
                                                 unsigned int planId, int nRequestNum) {
  static const char kFunction[] = "Orvane::CRecordConfig::HandleQueryRecordPlanByPlanID";
  const CChannelField channel(channelId);
  NimbraStoragePlanRecord record{};
  const int ret = Nimbra_GetStoragePlan(nPlatformHandle, planId, channel.text, &record);
  if (ret != 0) {
    ORVANE_LOG(kLogFile, kFunction, kLogFailure, "Nimbra_GetStoragePlan failed. error code = %d", ret);
  } else {
    ORVANE_LOG(kLogFile, kFunction, kLogSuccess, "%s", "Nimbra_GetStoragePlan success.");
    RecordPlanInfo plan;
    ReadStoragePlan(CRecord(&record), plan);
    boost::lock_guard<boost::mutex> lock(m_resultMutex);
    PlanCache& cache = plan.planType == 5 ? m_channelMotionPlans : m_channelPlans;
    // A plan the channel's list holds moves to its end; otherwise the plan
    // alone replaces the list under the channel asked for.
    bool bRefreshed = false;
    auto entry = cache.find(plan.channelId);
    if (entry != cache.end()) {
      std::vector<RecordPlanInfo>& plans = entry->second.plans;
      auto same = std::find_if(plans.begin(), plans.end(),
                               [&plan](const RecordPlanInfo& cached) { return cached.planId == plan.planId; });
      if (same != plans.end()) {
        plans.erase(same);
        plans.push_back(std::move(plan));
        bRefreshed = true;
      }
    }
    if (!bRefreshed) {
      ChannelRecordPlans single;
      single.channelId = channelId;
      single.plans.push_back(std::move(plan));
      StoreEntry(cache, channelId, std::move(single));
    }
  }
  Param param = NewNotice(kQueryRecordPlanByPlanID, ret, nRequestNum);
  param.text = channelId;
  param.planId = static_cast<int>(planId);
  Notify(param);
  return ret;
}

int CRecordConfig::HandleCopyRecordRecord(int nPlatformHandle, unsigned int planId,
                                          const std::vector<std::string>& channelIds) {
  // An empty list is never answered: no call, no log line, no notification.
  if (channelIds.empty()) return 0;
  const CFixedTextsFor<decltype(NimbraStoragePlanCopy::pChannelIds)> channels(channelIds);
  NimbraStoragePlanCopy copy{};
  copy.nPlanId = planId;
  copy.nChannelCount = channels.Count();
  copy.pChannelIds = channels.Data();
  const int ret = Nimbra_CopyStoragePlan(nPlatformHandle, &copy);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleCopyRecordRecord", ret, "Nimbra_CopyStoragePlan success.",
                    "Nimbra_CopyStoragePlan failed, error code = %d");
  Param param = NewNotice(kCopyRecordRecord, ret, -1);
  param.planId = static_cast<int>(planId);
  Notify(param);
  return ret;
}

int CRecordConfig::HandleDelBatchRecordPlan(int nPlatformHandle, const std::vector<unsigned int>& planIds) {
  return DeletePlans(kDelBatchRecordPlan, nPlatformHandle, planIds, -1);
}

int CRecordConfig::HandleDelBatchMotionRecordPlan(int nPlatformHandle, const std::vector<unsigned int>& planIds,
                                                  int nRequestNum) {
  return DeletePlans(kDelBatchMotionRecordPlan, nPlatformHandle, planIds, nRequestNum);
}

// Both batch deletes; an empty list is never answered.
int CRecordConfig::DeletePlans(int nKind, int nPlatformHandle, const std::vector<unsigned int>& planIds,
                               int nRequestNum) {
  if (planIds.empty()) return 0;
  const CPlanIdList list(planIds);
  int ret = 0;
  if (nKind == kDelBatchMotionRecordPlan) {
    ret = Nimbra_DeleteMotionStoragePlans(nPlatformHandle, list.Get());
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleDelBatchMotionRecordPlan", ret,
                      "Nimbra_DeleteMotionStoragePlans return succeed.",
                      "Nimbra_DeleteMotionStoragePlans return failed, error code = %d.");
  } else {
    ret = Nimbra_DeleteStoragePlans(nPlatformHandle, list.Get());
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleDelBatchRecordPlan", ret,
                      "Nimbra_DeleteStoragePlans return succeed.",
                      "Nimbra_DeleteStoragePlans return failed, error code = %d.");
  }
  Notify(NewNotice(nKind, ret, nRequestNum));
  return ret;
}

}  // namespace Orvane
