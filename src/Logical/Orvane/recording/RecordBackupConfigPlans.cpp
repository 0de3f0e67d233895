// Backup plans of one channel and over several channels, their pages,
// planned channels and operation logs.
#include <memory>
#include <string>
#include <utility>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "collection/PlanPage.h"
#include "frame/FixedTextArray.h"
#include "frame/Log.h"
#include "recording/PlanRequests.h"
#include "recording/RecordBackupConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

const unsigned int kNoPlan = 0xFFFFFFFFu;

}  // namespace

int CRecordBackupConfig::AddBackupPlan(const ChannelBackupPlan& plan) {
  return RequestWithoutNumber<&CRecordBackupConfig::HandleAddBackupPlan>(CurrentPlatformHandle(), plan);
}

int CRecordBackupConfig::ModifyBackupPlan(const ChannelBackupPlan& plan) {
  return RequestWithoutNumber<&CRecordBackupConfig::HandleModifyBackupPlan>(CurrentPlatformHandle(), plan);
}

int CRecordBackupConfig::DelBackupPlan(const unsigned int& planId, const std::string& channelId) {
  return RequestWithoutNumber<&CRecordBackupConfig::HandleDelBackupPlan>(CurrentPlatformHandle(), planId, channelId);
}

int CRecordBackupConfig::EnableBackupPlan(const std::string& channelId, const unsigned int& planId, bool enable) {
  return RequestWithoutNumber<&CRecordBackupConfig::HandleEnableBackupPlan>(CurrentPlatformHandle(), channelId, planId,
                              enable);
}

int CRecordBackupConfig::QueryBackupPlanByChannelID(const std::string& channelId) {
  const BoundHandle handle = CurrentPlatformHandle();
  if (!handle) return -1;
  {
    // An earlier unfetched answer for the channel goes now, before this query runs.
    boost::lock_guard<boost::mutex> lock(m_resultMutex);
    m_channelPlans.erase(channelId);
  }
  return Request<&CRecordBackupConfig::HandleQueryBackupPlanByChannelID>(handle, channelId);
}

int CRecordBackupConfig::QueryBackupPlanDetail(const unsigned int& planId, const std::string& channelId) {
  return RequestWithoutNumber<&CRecordBackupConfig::HandleQueryBackupPlanDetail>(CurrentPlatformHandle(), planId,
                              channelId);
}

int CRecordBackupConfig::AddBackupRecordPlan(const BatchBackupPlan& plan) {
  return RequestWithoutNumber<&CRecordBackupConfig::HandleAddBackupRecordPlan>(CurrentPlatformHandle(), plan);
}

int CRecordBackupConfig::UpdateBatchBackupPlan(const BatchBackupPlan& plan) {
  return RequestWithoutNumber<&CRecordBackupConfig::HandleUpdateBatchBackupPlan>(CurrentPlatformHandle(), plan);
}

int CRecordBackupConfig::DelBatchBackupPlan(const std::vector<unsigned int>& planIds) {
  return RequestWithoutNumber<&CRecordBackupConfig::HandleDelBatchBackupPlan>(CurrentPlatformHandle(), planIds);
}

int CRecordBackupConfig::EnableBatchBackupPlan(const std::vector<unsigned int>& planIds, bool enable) {
  return RequestWithoutNumber<&CRecordBackupConfig::HandleEnableBatchBackupPlan>(CurrentPlatformHandle(), planIds,
                              enable);
}

int CRecordBackupConfig::QueryBatchBackupPlanDetail(const unsigned int& planId) {
  return Request<&CRecordBackupConfig::HandleQueryBatchBackupPlanDetail>(CurrentPlatformHandle(), planId);
}

int CRecordBackupConfig::QueryBatchBackupPlans(const QueryRecoedPlansByPageParam& param) {
  return Request<&CRecordBackupConfig::HandleQueryBatchBackupPlans>(CurrentPlatformHandle(), param);
}

int CRecordBackupConfig::QueryChannelBackupPlansByPage(const QueryRecoedPlansByPageParam& param) {
  return Request<&CRecordBackupConfig::HandleQueryChannelBackupPlansByPage>(CurrentPlatformHandle(), param);
}

int CRecordBackupConfig::QueryExistBackupPlanChannels() {
  return Request<&CRecordBackupConfig::HandleQueryExistBackupPlanChannels>(CurrentPlatformHandle());
}

int CRecordBackupConfig::QueryBackupPlanOperationLogs(const unsigned int& planId, int pageIndex, int pageSize) {
  return Request<&CRecordBackupConfig::HandleQueryBackupPlanOperationLogs>(CurrentPlatformHandle(), planId, pageIndex,
                 pageSize);
}

int CRecordBackupConfig::HandleAddBackupPlan(int nPlatformHandle, const ChannelBackupPlan& plan) {
  return SaveChannelPlan(false, nPlatformHandle, plan);
}

int CRecordBackupConfig::HandleModifyBackupPlan(int nPlatformHandle, const ChannelBackupPlan& plan) {
  return SaveChannelPlan(true, nPlatformHandle, plan);
}

// Add and modify send the same record; the new id the add gets is not passed on.
int CRecordBackupConfig::SaveChannelPlan(bool bUpdate, int nPlatformHandle, const ChannelBackupPlan& plan) {
  std::unique_ptr<NimbraPlanPeriod[]> periods;
  NimbraChannelPatchPlan record{};
  FillBackupPlan(plan, &record, periods);
  int ret = 0;
  if (bUpdate) {
    ret = Nimbra_UpdateChannelPatchPlan(nPlatformHandle, &record);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleModifyBackupPlan", ret,
                      "Nimbra_UpdateChannelPatchPlan return succeed.",
                      "Nimbra_UpdateChannelPatchPlan return failed, iRet = %d.");
  } else {
    int32_t nNewPlanId = 0;
    ret = Nimbra_AddChannelPatchPlan(nPlatformHandle, &record, &nNewPlanId);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleAddBackupPlan", ret,
                      "Nimbra_AddChannelPatchPlan return succeed.", "Nimbra_AddChannelPatchPlan return failed, iRet = %d.");
  }
  Param param = NewNotice(bUpdate ? kModifyBackupPlan : kAddBackupPlan, ret);
  param.text = plan.channelId;
  Notify(param);
  return ret;
}

int CRecordBackupConfig::HandleDelBackupPlan(int nPlatformHandle, unsigned int planId, const std::string& channelId) {
  const CChannelField channel(channelId);
  const int ret = Nimbra_DeletePatchPlan(nPlatformHandle, planId, channel.text);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleDelBackupPlan", ret,
                    "Nimbra_DeletePatchPlan return succeed.", "Nimbra_DeletePatchPlan return failed, iRet = %d.");
  Param param = NewNotice(kDelBackupPlan, ret);
  param.text = channelId;
  param.planId = static_cast<int>(planId);
  Notify(param);
  return ret;
}

int CRecordBackupConfig::HandleEnableBackupPlan(int nPlatformHandle, const std::string& channelId, unsigned int planId,
                                                bool enable) {
  NimbraPlanStatus status{};
  tovi::DStr::strcpy_x(status.szChannelId, sizeof(status.szChannelId), channelId);
  status.nPlanId = planId;
  status.byEnable = enable ? 1 : 0;
  const int ret = Nimbra_ChangeChannelPatchPlanStatus(nPlatformHandle, &status);
  ORVANE_LOG_RESULT_OK_AT(kLogFile, "Orvane::CRecordBackupConfig::HandleEnableBackupPlan", ret, kLogFailure,
                       "Nimbra_ChangeChannelPatchPlanStatus return succeed.",
                       "Nimbra_ChangeChannelPatchPlanStatus return failed, iRet = %d.");
  Param param = NewNotice(kEnableBackupPlan, ret);
  param.text = channelId;
  param.planId = static_cast<int>(planId);
  Notify(param);
  return ret;
}

int CRecordBackupConfig::HandleQueryBackupPlanByChannelID(int nPlatformHandle, const std::string& channelId,
                                                          int nRequestNum) {
  const CChannelField channel(channelId);
  ChannelBackupPlan answer;
  const int ret = Nimbra_GetChannelPatchPlans(nPlatformHandle, channel.text, CollectListResult, &answer);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleQueryBackupPlanByChannelID", ret,
                    "Nimbra_GetChannelPatchPlans return succeed.", "Nimbra_GetChannelPatchPlans return failed, iRet = %d.");
  // Only an answer about the channel asked for is kept.
  if (answer.channelId == channelId) StoreOnSuccess(ret, m_channelPlans, channelId, std::move(answer));
  Param param = NewNotice(kQueryBackupPlanByChannelID, ret, nRequestNum);
  param.text = channelId;
  Notify(param);
  return ret;
}

int CRecordBackupConfig::HandleQueryBackupPlanDetail(int nPlatformHandle, unsigned int planId,
                                                     const std::string& channelId) {
  const CChannelField channel(channelId);
  ChannelBackupPlan answer;
  const int ret = Nimbra_GetChannelPatchPlan(nPlatformHandle, planId, channel.text, CollectListResult, &answer);
  ORVANE_LOG_RESULT_OK_AT(kLogFile, "Orvane::CRecordBackupConfig::HandleQueryBackupPlanDetail", ret, kLogFailure,
                       "Nimbra_GetChannelPatchPlan return succeed.", "Nimbra_GetChannelPatchPlan return failed, iRet = %d.");
  StoreOnSuccess(ret, m_channelPlans, channelId, std::move(answer));
  Param param = NewNotice(kQueryBackupPlanDetail, ret);
  param.text = channelId;
  param.planId = static_cast<int>(planId);
  Notify(param);
  return ret;
}

int CRecordBackupConfig::HandleAddBackupRecordPlan(int nPlatformHandle, const BatchBackupPlan& plan) {
  return SaveBatchPlan(false, nPlatformHandle, plan);
}

int CRecordBackupConfig::HandleUpdateBatchBackupPlan(int nPlatformHandle, const BatchBackupPlan& plan) {
  return SaveBatchPlan(true, nPlatformHandle, plan);
}

// Add and update send the same record, but update sends 0 for setting2; an
// empty channel list is never sent nor answered.
int CRecordBackupConfig::SaveBatchPlan(bool bUpdate, int nPlatformHandle, const BatchBackupPlan& plan) {
  if (plan.channelIds.empty()) return 0;
  const CFixedTextsFor<decltype(NimbraBatchPatchPlan::pChannelIds)> channels(plan.channelIds);
  const CPlanPeriodArray periods(plan.plan.periods);
  NimbraBatchPatchPlan record{};
  record.nPlanId = plan.plan.planId;
  record.nSetting2 = bUpdate ? 0 : plan.plan.setting2;
  record.nEnable = plan.plan.enable ? 1 : 0;
  record.nSetting1 = plan.plan.setting1;
  record.nChannelCount = channels.Count();
  record.pChannelIds = channels.Data();
  record.nPeriodCount = periods.Count();
  record.pPeriods = periods.Data();
  int ret = 0;
  Param param;
  if (bUpdate) {
    ret = Nimbra_UpdatePatchPlan(nPlatformHandle, &record);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleUpdateBatchBackupPlan", ret,
                      "Nimbra_UpdatePatchPlan return succeed.", "Nimbra_UpdatePatchPlan return failed, error code = %d.");
    param = NewNotice(kUpdateBatchBackupPlan, ret);
    param.planId = static_cast<int>(plan.plan.planId);
  } else {
    ret = Nimbra_AddPatchPlan(nPlatformHandle, &record);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleAddBackupRecordPlan", ret,
                      "Nimbra_AddPatchPlan return succeed.", "Nimbra_AddPatchPlan return failed, error code = %d.");
    param = NewNotice(kAddBackupRecordPlan, ret);
    param.planId = 0;
  }
  Notify(param);
  return ret;
}

int CRecordBackupConfig::HandleDelBatchBackupPlan(int nPlatformHandle, const std::vector<unsigned int>& planIds) {
  if (planIds.empty()) return 0;
  const CPlanIdList list(planIds);
  const int ret = Nimbra_DeletePatchPlans(nPlatformHandle, list.Get());
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleDelBatchBackupPlan", ret,
                    "Nimbra_DeletePatchPlans return succeed.", "Nimbra_DeletePatchPlans return failed, error code = %d.");
  Notify(NewNotice(kDelBatchBackupPlan, ret));
  return ret;
}

int CRecordBackupConfig::HandleEnableBatchBackupPlan(int nPlatformHandle, const std::vector<unsigned int>& planIds,
                                                     bool enable) {
  if (planIds.empty()) return 0;
  const CPlanIdList list(planIds);
  const int ret = Nimbra_SetPatchPlanStatus(nPlatformHandle, list.Get(), enable ? 1 : 0);
  ORVANE_LOG_RESULT_OK_AT(kLogFile, "Orvane::CRecordBackupConfig::HandleEnableBatchBackupPlan", ret, kLogFailure,
                       "Nimbra_SetPatchPlanStatus return succeed.", "Nimbra_SetPatchPlanStatus return failed, iRet = %d.");
  Notify(NewNotice(kEnableBatchBackupPlan, ret));
  return ret;
}

int CRecordBackupConfig::HandleQueryBatchBackupPlanDetail(int nPlatformHandle, unsigned int planId, int nRequestNum) {
  if (planId == kNoPlan) return 0;
  BatchBackupPlan answer;
  const int ret = Nimbra_GetPatchPlan(nPlatformHandle, planId, CollectListResult, &answer);
  ORVANE_LOG_RESULT_OK_AT(kLogFile, "Orvane::CRecordBackupConfig::HandleQueryBatchBackupPlanDetail", ret, kLogFailure,
                       "Nimbra_GetPatchPlan return succeed.", "Nimbra_GetPatchPlan return failed, iRet = %d.");
  StoreOnSuccess(ret, m_batchPlanDetails, planId, std::move(answer));
  Param param = NewNotice(kQueryBatchBackupPlanDetail, ret, nRequestNum);
  param.planId = static_cast<int>(planId);
  Notify(param);
  return ret;
}

int CRecordBackupConfig::HandleQueryBatchBackupPlans(int nPlatformHandle, const QueryRecoedPlansByPageParam& param,
                                                     int nRequestNum) {
  NimbraPatchPlanPageQuery query{};
  query.nPageIndex = param.pageIndex;
  query.nPageSize = param.pageSize;
  tovi::DStr::strcpy_x(query.szSearchText, sizeof(query.szSearchText), param.searchText);
  PlanPage<BatchBackupPlan> page;
  const int ret = Nimbra_GetPatchPlansByPage(nPlatformHandle, &query, CollectListResult, &page);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleQueryBatchBackupPlans", ret,
                    "Nimbra_GetPatchPlansByPage return succeed.",
                    "Nimbra_GetPatchPlansByPage return failed, error code = %d.");
  StoreAndNotifyPage(kQueryBatchBackupPlans, ret, nRequestNum, m_batchPlanPages, page);
  return ret;
}

int CRecordBackupConfig::HandleQueryChannelBackupPlansByPage(int nPlatformHandle,
                                                             const QueryRecoedPlansByPageParam& param,
                                                             int nRequestNum) {
  const NimbraFilteredPageQuery query =
      FilteredPageQuery(param.pageIndex, param.pageSize, param.filterText, param.searchText);
  PlanPage<ChannelBackupPlanItem> page;
  const int ret = Nimbra_GetChannelPatchPlansByPage(nPlatformHandle, &query, CollectListResult, &page);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleQueryChannelBackupPlansByPage", ret,
                    "Nimbra_GetChannelPatchPlansByPage return succeed.",
                    "Nimbra_GetChannelPatchPlansByPage return failed, error code = %d.");
  StoreAndNotifyPage(kQueryChannelBackupPlansByPage, ret, nRequestNum, m_channelPlanPages, page);
  return ret;
}

int CRecordBackupConfig::HandleQueryExistBackupPlanChannels(int nPlatformHandle, int nRequestNum) {
  Param param = NewNotice(kQueryExistBackupPlanChannels, 0, nRequestNum);
  param.errorCode = Nimbra_GetExistPatchPlanChannels(nPlatformHandle, CollectListResult, &param.data);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleQueryExistBackupPlanChannels", param.errorCode,
                    "Nimbra_GetExistPatchPlanChannels return succeed.",
                    "Nimbra_GetExistPatchPlanChannels return failed, error code = %d.");
  Notify(param);
  return param.errorCode;
}

int CRecordBackupConfig::HandleQueryBackupPlanOperationLogs(int nPlatformHandle, unsigned int planId, int pageIndex,
                                                            int pageSize, int nRequestNum) {
  if (planId == kNoPlan) return 0;
  const NimbraPlanLogQuery query = PlanLogQuery(planId, pageIndex, pageSize);
  PlanPage<PlanOperationLog> page;
  const int ret = Nimbra_GetPatchPlanRemoveLogsByPage(nPlatformHandle, &query, CollectListResult, &page);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleQueryBackupPlanOperationLogs", ret,
                    "Nimbra_GetPatchPlanRemoveLogs return succeed.",
                    "Nimbra_GetPatchPlanRemoveLogs return failed, error code = %d.");
  StoreAndNotifyPage(kQueryBackupPlanOperationLogs, ret, nRequestNum, m_operationLogs, page);
  return ret;
}

}  // namespace Orvane
