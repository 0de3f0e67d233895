// Record plans: one plan over several channels, added, copied from a channel,
// updated, switched and read by pages and alone.
#include <string>
#include <utility>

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

using ChannelIds = CFixedTextsFor<decltype(NimbraRecordPlanRequest::pChannelIds)>;

// The record-plan request; text1 goes only with an update.
NimbraRecordPlanRequest RecordPlanRequest(const BatchRecordPlanInfo& plan, const ChannelIds& channels, bool bUpdate) {
  NimbraRecordPlanRequest request{};
  if (bUpdate) tovi::DStr::strcpy_x(request.szText1, sizeof(request.szText1), plan.plan.text1);
  request.nPlanType = plan.plan.planType;
  request.nSetting2 = plan.plan.setting2;
  request.nSetting1 = plan.plan.setting1;
  request.byEnable = plan.plan.enable ? 1 : 0;
  request.nChannelCount = channels.Count();
  request.pChannelIds = channels.Data();
  tovi::DStr::strcpy_x(request.szText3, sizeof(request.szText3), plan.plan.text3);
  return request;
}

}  // namespace

int CRecordConfig::AddBatchChannelRecordPlan(const BatchRecordPlanInfo& plan) {
  return RequestWithoutNumber<&CRecordConfig::HandleAddBatchChannelRecordPlan>(CurrentPlatformHandle(), plan);
}

int CRecordConfig::AddBatchChannelMotionRecordPlan(const BatchRecordPlanInfo& plan) {
  return Request<&CRecordConfig::HandleAddBatchChannelMotionRecordPlan>(CurrentPlatformHandle(), plan);
}

int CRecordConfig::AddBatchRecordPlan(const CopyToChannelRecordPlanInfo& info) {
  return RequestWithoutNumber<&CRecordConfig::HandleAddBatchRecordPlan>(CurrentPlatformHandle(), info);
}

int CRecordConfig::AddBatchMotionRecordPlan(const CopyToChannelRecordPlanInfo& info) {
  return RequestWithoutNumber<&CRecordConfig::HandleAddBatchMotionRecordPlan>(CurrentPlatformHandle(), info);
}

int CRecordConfig::UpdateBatchRecordPlan(const BatchRecordPlanInfo& plan) {
  return RequestWithoutNumber<&CRecordConfig::HandleUpdateBatchRecordPlan>(CurrentPlatformHandle(), plan);
}

int CRecordConfig::UpdateBatchChannelRecordPlan(const BatchRecordPlanIdInfo& info) {
  return Request<&CRecordConfig::HandleUpdateBatchChannelRecordPlan>(CurrentPlatformHandle(), info);
}

int CRecordConfig::UpdateBatchChannelMotionRecordPlan(const BatchRecordPlanIdInfo& info) {
  return Request<&CRecordConfig::HandleUpdateBatchChannelMotionRecordPlan>(CurrentPlatformHandle(), info);
}

int CRecordConfig::EnableBatchRecordPlan(const unsigned int& planId, bool enable) {
  return RequestWithoutNumber<&CRecordConfig::HandleEnableBatchRecordPlan>(CurrentPlatformHandle(), planId, enable);
}

int CRecordConfig::QueryBatchRecordPlans(const QueryRecoedPlansByPageParam& param) {
  return RequestEmptying<&CRecordConfig::HandleQueryBatchRecordPlans>(m_batchPlanPages, param);
}

int CRecordConfig::QueryBatchChannelRecordPlans(const QueryRecoedPlansByPageParam& param) {
  // Also drops the unfetched pages of QueryChannelRecordPlansByPage, which share the store.
  return RequestEmptying<&CRecordConfig::HandleQueryBatchChannelRecordPlans>(m_channelPlanPages, param);
}

int CRecordConfig::QueryBatchChannelMotionRecordPlans(const QueryRecoedPlansByPageParam& param) {
  return RequestEmptying<&CRecordConfig::HandleQueryBatchChannelMotionRecordPlans>(m_channelMotionPlanPages, param);
}

int CRecordConfig::QueryBatchRcordPlanDeatil(const unsigned int& planId) {
  return Request<&CRecordConfig::HandleQueryBatchRcordPlanDeatil>(CurrentPlatformHandle(), planId);
}

int CRecordConfig::QueryExistRecordPlanChannels(const RecordPostion& position) {
  return Request<&CRecordConfig::HandleQueryExistRecordPlanChannels>(CurrentPlatformHandle(), position);
}

int CRecordConfig::HandleAddBatchChannelRecordPlan(int nPlatformHandle, const BatchRecordPlanInfo& plan) {
  return AddRecordPlan(false, nPlatformHandle, plan, -1);
}

int CRecordConfig::HandleAddBatchChannelMotionRecordPlan(int nPlatformHandle, const BatchRecordPlanInfo& plan,
                                                         int nRequestNum) {
  return AddRecordPlan(true, nPlatformHandle, plan, nRequestNum);
}

// Both adds; a plan without channels is never sent nor answered.
int CRecordConfig::AddRecordPlan(bool bMotion, int nPlatformHandle, const BatchRecordPlanInfo& plan, int nRequestNum) {
  if (plan.channelIds.empty()) return 0;
  const ChannelIds channels(plan.channelIds);
  const NimbraRecordPlanRequest request = RecordPlanRequest(plan, channels, false);
  int32_t nNewPlanId = 0;  // stays 0 when the platform writes none
  int ret = 0;
  if (bMotion) {
    ret = Nimbra_AddMotionRecordPlan(nPlatformHandle, &request, &nNewPlanId);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleAddBatchChannelMotionRecordPlan", ret,
                      "Nimbra_AddMotionRecordPlan return succeed.",
                      "Nimbra_AddMotionRecordPlan return failed, error code = %d.");
  } else {
    ret = Nimbra_AddRecordPlan(nPlatformHandle, &request, &nNewPlanId);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleAddBatchChannelRecordPlan", ret,
                      "Nimbra_AddRecordPlan return succeed.", "Nimbra_AddRecordPlan return failed, error code = %d.");
  }
  Param param = NewNotice(bMotion ? kAddBatchChannelMotionRecordPlan : kAddBatchChannelRecordPlan, ret, nRequestNum);
  param.planId = nNewPlanId;
  Notify(param);
  return ret;
}

int CRecordConfig::HandleAddBatchRecordPlan(int nPlatformHandle, const CopyToChannelRecordPlanInfo& info) {
  return CopyRecordPlan(false, nPlatformHandle, info);
}

int CRecordConfig::HandleAddBatchMotionRecordPlan(int nPlatformHandle, const CopyToChannelRecordPlanInfo& info) {
  return CopyRecordPlan(true, nPlatformHandle, info);
}

// Both copies; without receiving channels nothing is sent nor answered (the source is not tested).
int CRecordConfig::CopyRecordPlan(bool bMotion, int nPlatformHandle, const CopyToChannelRecordPlanInfo& info) {
  if (info.channelIds.empty()) return 0;
  const CFixedTextsFor<decltype(NimbraRecordPlanCopy::pChannelIds)> channels(info.channelIds);
  NimbraRecordPlanCopy copy{};
  tovi::DStr::strcpy_x(copy.szChannelId, sizeof(copy.szChannelId), info.channelId);
  copy.nSetting = info.setting;
  copy.byFlag = info.flag != 0 ? 1 : 0;
  copy.nChannelCount = channels.Count();
  copy.pChannelIds = channels.Data();
  int ret = 0;
  if (bMotion) {
    ret = Nimbra_CopyChannelMotionRecordPlan(nPlatformHandle, &copy);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleAddBatchMotionRecordPlan", ret,
                      "Nimbra_CopyChannelMotionRecordPlan return succeed.",
                      "Nimbra_CopyChannelMotionRecordPlan return failed, error code = %d.");
  } else {
    ret = Nimbra_CopyChannelRecordPlan(nPlatformHandle, &copy);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleAddBatchRecordPlan", ret,
                      "Nimbra_CopyChannelRecordPlan return succeed.",
                      "Nimbra_CopyChannelRecordPlan return failed, error code = %d.");
  }
  Param param = NewNotice(bMotion ? kAddBatchMotionRecordPlan : kAddBatchRecordPlan, ret, -1);
  param.planId = 0;
  Notify(param);
  return ret;
}

int CRecordConfig::HandleUpdateBatchRecordPlan(int nPlatformHandle, const BatchRecordPlanInfo& plan) {
  // Without channels the plan is not sent, even when only its settings change.
  if (plan.channelIds.empty()) return 0;
  const ChannelIds channels(plan.channelIds);
  const NimbraRecordPlanRequest request = RecordPlanRequest(plan, channels, true);
  const int ret = Nimbra_UpdateRecordPlan(nPlatformHandle, plan.planId, &request);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleUpdateBatchRecordPlan", ret,
                    "Nimbra_UpdateRecordPlan return succeed.", "Nimbra_UpdateRecordPlan return failed, error code = %d.");
  Param param = NewNotice(kUpdateBatchRecordPlan, ret, -1);
  param.planId = static_cast<int>(plan.planId);
  Notify(param);
  return ret;
}

int CRecordConfig::HandleUpdateBatchChannelRecordPlan(int nPlatformHandle, const BatchRecordPlanIdInfo& info,
                                                      int nRequestNum) {
  return UpdateRecordPlanStatus(false, nPlatformHandle, info, nRequestNum);
}

int CRecordConfig::HandleUpdateBatchChannelMotionRecordPlan(int nPlatformHandle, const BatchRecordPlanIdInfo& info,
                                                            int nRequestNum) {
  return UpdateRecordPlanStatus(true, nPlatformHandle, info, nRequestNum);
}

// Both status updates carry the request number they returned; an empty id list is never answered.
int CRecordConfig::UpdateRecordPlanStatus(bool bMotion, int nPlatformHandle, const BatchRecordPlanIdInfo& info,
                                          int nRequestNum) {
  if (info.planIds.empty()) return 0;
  const std::vector<uint32_t> ids(info.planIds.begin(), info.planIds.end());
  NimbraRecordPlanStatus status{};
  status.byEnable = info.plan.enable ? 1 : 0;
  status.nCount = static_cast<int32_t>(ids.size());
  status.pPlanIds = ids.data();
  int ret = 0;
  if (bMotion) {
    ret = Nimbra_UpdateMotionRecordPlanStatus(nPlatformHandle, &status);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleUpdateBatchChannelMotionRecordPlan", ret,
                      "Nimbra_UpdateMotionRecordPlanStatus return succeed.",
                      "Nimbra_UpdateMotionRecordPlanStatus return failed, error code = %d.");
  } else {
    ret = Nimbra_UpdateRecordPlanStatus(nPlatformHandle, &status);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleUpdateBatchChannelRecordPlan", ret,
                      "Nimbra_UpdateRecordPlanStatus return succeed.",
                      "Nimbra_UpdateRecordPlanStatus return failed, error code = %d.");
  }
  Notify(NewNotice(bMotion ? kUpdateBatchChannelMotionRecordPlan : kUpdateBatchChannelRecordPlan, ret, nRequestNum));
  return ret;
}

int CRecordConfig::HandleEnableBatchRecordPlan(int nPlatformHandle, unsigned int planId, bool enable) {
  if (planId == kNoPlan) return 0;
  const int ret = Nimbra_ChangeRecordPlanStatus(nPlatformHandle, planId, enable ? 1 : 0);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleEnableBatchRecordPlan", ret,
                    "Nimbra_ChangeRecordPlanStatus success.", "Nimbra_ChangeRecordPlanStatus failed. error code = %d");
  Param param = NewNotice(kEnableBatchRecordPlan, ret, -1);
  param.planId = static_cast<int>(planId);
  Notify(param);
  return ret;
}

int CRecordConfig::HandleQueryBatchRecordPlans(int nPlatformHandle, const QueryRecoedPlansByPageParam& param,
                                               int nRequestNum) {
  NimbraRecordPlanPageQuery query{};
  query.nPageIndex = param.pageIndex;
  query.nPageSize = param.pageSize;
  tovi::DStr::strcpy_x(query.szSearchText, sizeof(query.szSearchText), param.searchText);
  query.nQueryType = param.queryType;
  PlanPage<BatchRecordPlanInfo> page;
  const int ret = Nimbra_GetRecordPlansByPage(nPlatformHandle, &query, CollectListResult, &page);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleQueryBatchRecordPlans", ret,
                    "Nimbra_GetRecordPlansByPage return succeed.",
                    "Nimbra_GetRecordPlansByPage return failed, error code = %d.");
  StoreAndNotifyPage(kQueryBatchRecordPlans, ret, nRequestNum, m_batchPlanPages, page);
  return ret;
}

int CRecordConfig::HandleQueryBatchChannelRecordPlans(int nPlatformHandle, const QueryRecoedPlansByPageParam& param,
                                                      int nRequestNum) {
  return QueryChannelPlanPage(false, nPlatformHandle, param, nRequestNum);
}

int CRecordConfig::HandleQueryBatchChannelMotionRecordPlans(int nPlatformHandle,
                                                            const QueryRecoedPlansByPageParam& param,
                                                            int nRequestNum) {
  return QueryChannelPlanPage(true, nPlatformHandle, param, nRequestNum);
}

int CRecordConfig::QueryChannelPlanPage(bool bMotion, int nPlatformHandle, const QueryRecoedPlansByPageParam& param,
                                        int nRequestNum) {
  NimbraChannelPlanPageQuery query{};
  query.nPageIndex = param.pageIndex;
  query.nPageSize = param.pageSize;
  query.nQueryType = param.queryType;
  tovi::DStr::strcpy_x(query.szFilterText, sizeof(query.szFilterText), param.filterText);
  tovi::DStr::strcpy_x(query.szSearchText, sizeof(query.szSearchText), param.searchText);
  PlanPage<ChannelRecordPlanItem> page;
  int ret = 0;
  if (bMotion) {
    ret = Nimbra_GetPageChannelMotionRecordPlans(nPlatformHandle, &query, CollectListResult, &page);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleQueryBatchChannelMotionRecordPlans", ret,
                      "Nimbra_GetPageChannelMotionRecordPlans return succeed.",
                      "Nimbra_GetPageChannelMotionRecordPlans return failed, error code = %d.");
    StoreAndNotifyPage(kQueryBatchChannelMotionRecordPlans, ret, nRequestNum, m_channelMotionPlanPages, page);
  } else {
    ret = Nimbra_GetPageChannelRecordPlans(nPlatformHandle, &query, CollectListResult, &page);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleQueryBatchChannelRecordPlans", ret,
                      "Nimbra_GetPageChannelRecordPlans return succeed.",
                      "Nimbra_GetPageChannelRecordPlans return failed, error code = %d.");
    StoreAndNotifyPage(kQueryBatchChannelRecordPlans, ret, nRequestNum, m_channelPlanPages, page);
  }
  return ret;
}

int CRecordConfig::HandleQueryBatchRcordPlanDeatil(int nPlatformHandle, unsigned int planId, int nRequestNum) {
  if (planId == kNoPlan) return 0;
  BatchRecordPlanInfo answer;
  const int ret = Nimbra_GetRecordPlan(nPlatformHandle, planId, CollectListResult, &answer);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleQueryBatchRcordPlanDeatil", ret,
                    "Nimbra_GetRecordPlan success.", "Nimbra_GetRecordPlan failed. error code = %d");
  if (ret == 0) {
    boost::lock_guard<boost::mutex> lock(m_resultMutex);
    StoreEntry(m_batchPlanDetails, planId, std::move(answer));
  }
  Param param = NewNotice(kQueryBatchRcordPlanDeatil, ret, nRequestNum);
  param.planId = static_cast<int>(planId);
  Notify(param);
  return ret;
}

int CRecordConfig::HandleQueryExistRecordPlanChannels(int nPlatformHandle, RecordPostion position, int nRequestNum) {
  Param param = NewNotice(kQueryExistRecordPlanChannels, 0, nRequestNum);
  param.errorCode =
      Nimbra_GetExistRecordPlanChannels(nPlatformHandle, static_cast<int32_t>(position), CollectListResult, &param.data);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordConfig::HandleQueryExistRecordPlanChannels", param.errorCode,
                    "Nimbra_GetExistRecordPlanChannels return succeed.",
                    "Nimbra_GetExistRecordPlanChannels return failed, error code = %d.");
  Notify(param);
  return param.errorCode;
}

}  // namespace Orvane
