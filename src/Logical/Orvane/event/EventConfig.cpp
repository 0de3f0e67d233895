#include "event/EventConfig.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "event/EventConfigRequests.h"
#include "frame/Log.h"

namespace Orvane {
namespace {

const size_t kPlanIdWidth = 64;

using Op = IEventConfigObserver::Operation;

// The plan id of a notice: the message's bytes up to the first NUL, never
// more than its length nor than an id's width. Empty for no data.
std::string NoticePlanId(const void* pData, int nDataLen) {
  if (!pData || nDataLen <= 0) return std::string();
  const size_t limit = std::min(static_cast<size_t>(nDataLen), kPlanIdWidth);
  const char* text = static_cast<const char*>(pData);
  const void* nul = std::memchr(text, '\0', limit);
  return std::string(text, nul ? static_cast<size_t>(static_cast<const char*>(nul) - text) : limit);
}

// Adding and modifying a plan: the call, its log lines, the answer as the collector leaves it.
struct PlanSave {
  int (*pfnSave)(int, const NimbraAlarmPlan*, NimbraListCallback, void*);
  const char* szFunction;
  const char* szSuccess;
  const char* szFailure;
};
const PlanSave kAddPlan = {Nimbra_AddAlarmPlanEx, "Orvane::CEventConfig::HandleAddEvent",
                           "Nimbra_AddAlarmPlanEx success.", "Nimbra_AddAlarmPlanEx failed. error code = %d"};
const PlanSave kModifyPlan = {Nimbra_UpdateAlarmPlan, "Orvane::CEventConfig::HandleModifyEvent",
                              "Nimbra_UpdateAlarmPlan success.", "Nimbra_UpdateAlarmPlan failed. error code = %d"};

int SavePlan(const PlanSave& save, int nPlatformHandle, const CAlarmPlanRequest& request, EventOperateResult& result) {
  const int ret = save.pfnSave(nPlatformHandle, request.Get(), CollectListResult, &result);
  ORVANE_LOG_RESULT(CEventConfig::kLogFile, save.szFunction, ret, save.szSuccess, save.szFailure);
  return ret;
}

}  // namespace

CEventConfig::CEventConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CEventConfig") {}

CEventConfig::~CEventConfig() {
  Lock lock(m_resultMutex);
  m_eventConfigListResults.clear();
  m_emailTemplateListResults.clear();
  m_eventResults.clear();
  m_eventListResults.clear();
}

void CEventConfig::NotifyText(int nOperation, int nErrorCode, int nRequestNum, std::string strText) {
  Param param = NewParam(nOperation, nErrorCode);
  param.requestNumber = nRequestNum;
  param.text = std::move(strText);
  Notify(param);
}

int CEventConfig::QueryEvent(const std::string& strPlanId) {
  return Request<&CEventConfig::HandleQueryEvent>(m_nPlatformHandle, strPlanId);
}

int CEventConfig::GetQueryEventResult(int nRequestNum, EventInfo& info) {
  return TakeStored(m_eventResults, nRequestNum, info);
}

int CEventConfig::AddEvent(const AddEventInfo& info) {
  return Request<&CEventConfig::HandleAddEvent>(m_nPlatformHandle, info);
}

int CEventConfig::GetAddEventResult(int nRequestNum, EventOperateResult& result) {
  return TakeStored(m_addEventResults, nRequestNum, result);
}

int CEventConfig::ModifyEvent(const EventInfo& info) {
  return Request<&CEventConfig::HandleModifyEvent>(m_nPlatformHandle, info);
}

int CEventConfig::GetModifyEventResult(int nRequestNum, EventOperateResult& result) {
  return TakeStored(m_modifyEventResults, nRequestNum, result);
}

int CEventConfig::DelEvent(const std::vector<std::string>& vecPlanIds) {
  return Request<&CEventConfig::HandleDelEvent>(m_nPlatformHandle, vecPlanIds);
}

int CEventConfig::DelEventBySources(const std::vector<std::string>& vecSourceCodes) {
  return Request<&CEventConfig::HandleDelEventBySources>(m_nPlatformHandle, vecSourceCodes);
}

int CEventConfig::EnableEvent(const std::vector<std::string>& vecPlanIds, bool bEnable, bool bSecondFlag) {
  return Request<&CEventConfig::HandleEnableEvent>(m_nPlatformHandle, vecPlanIds, bEnable, bSecondFlag);
}

int CEventConfig::GetEnableEventResult(int nRequestNum, std::vector<EventFailInfo>& failures) {
  return TakeStored(m_enableEventResults, nRequestNum, failures);
}

void CEventConfig::HandleQueryEvent(int nPlatformHandle, const std::string& strPlanId, int nRequestNum) {
  EventInfo info;
  const int ret = Nimbra_GetAlarmPlanEx(nPlatformHandle, strPlanId.c_str(), CollectListResult, &info);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleQueryEvent", ret, "Nimbra_GetAlarmPlanEx success.",
                    "Nimbra_GetAlarmPlanEx failed. error code = %d");
  if (ret == 0) PutResult(m_eventResults, nRequestNum, std::move(info));
  NotifyText(Op::eQueryEvent, ret, nRequestNum, strPlanId);
}

void CEventConfig::HandleAddEvent(int nPlatformHandle, const AddEventInfo& info, int nRequestNum) {
  EventOperateResult result;
  const int ret = SavePlan(kAddPlan, nPlatformHandle, CAlarmPlanRequest(info), result);
  PutSaveAnswer(m_addEventResults, nRequestNum, std::move(result));
  NotifyResult(Op::eAddEvent, ret, nRequestNum);
}

void CEventConfig::HandleModifyEvent(int nPlatformHandle, const EventInfo& info, int nRequestNum) {
  EventOperateResult result;
  const int ret = SavePlan(kModifyPlan, nPlatformHandle, CAlarmPlanRequest(info), result);
  PutSaveAnswer(m_modifyEventResults, nRequestNum, std::move(result));
  NotifyResult(Op::eModifyEvent, ret, nRequestNum);
}

// Per-plan failures come with failed calls too: an answer is kept whenever it holds something.
void CEventConfig::PutSaveAnswer(std::map<int, EventOperateResult>& store, int nRequestNum, EventOperateResult result) {
  if (!result.failures.empty() || !result.ids.empty()) PutResult(store, nRequestNum, std::move(result));
}

// An empty list still goes to the platform, as count 0.
void CEventConfig::HandleDelEvent(int nPlatformHandle, const std::vector<std::string>& vecPlanIds, int nRequestNum) {
  int ret = 0;
  {
    const CAlarmPlanIdList ids(vecPlanIds);
    ret = Nimbra_BatchDeleteAlarmPlans(nPlatformHandle, ids.Get());
  }
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleDelEvent", ret, "Nimbra_BatchDeleteAlarmPlans success.",
                    "Nimbra_BatchDeleteAlarmPlans failed. error code = %d");
  NotifyResult(Op::eDelEvent, ret, nRequestNum);
}

void CEventConfig::HandleDelEventBySources(int nPlatformHandle, const std::vector<std::string>& vecSourceCodes,
                                           int nRequestNum) {
  int ret = 0;
  {
    const CAlarmPlanIdList codes(vecSourceCodes);
    ret = Nimbra_BatchDeleteAlarmPlansBySources(nPlatformHandle, codes.Get());
  }
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleDelEventBySources", ret,
                    "Nimbra_BatchDeleteAlarmPlansBySources success.",
                    "Nimbra_BatchDeleteAlarmPlansBySources failed. error code = %d");
  NotifyResult(Op::eDelEventBySources, ret, nRequestNum);
}

void CEventConfig::HandleEnableEvent(int nPlatformHandle, const std::vector<std::string>& vecPlanIds, bool bEnable,
                                     bool bSecondFlag, int nRequestNum) {
  std::vector<EventFailInfo> failures;
  int ret = 0;
  {
    const CAlarmPlanStatusRequest status(vecPlanIds, bEnable, bSecondFlag);
    ret = Nimbra_BatchUpdateAlarmPlanStatus(nPlatformHandle, status.Get(), CollectListResult, &failures);
  }
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleEnableEvent", ret,
                    "Nimbra_BatchUpdateAlarmPlanStatus success.",
                    "Nimbra_BatchUpdateAlarmPlanStatus failed. error code = %d");
  if (!failures.empty()) PutResult(m_enableEventResults, nRequestNum, std::move(failures));
  NotifyResult(Op::eEnableEvent, ret, nRequestNum);
}

void CEventConfig::RefreshAlarmPlan(const void* pData, int nDataLen) {
  if (!pData || nDataLen <= 0) return;
  Queue<&CEventConfig::HandleRefreshAlarmPlan>(NoticePlanId(pData, nDataLen));
}

void CEventConfig::IgnoreAlarmPlanNotice(const void* pData, int nDataLen) {
  if (!pData || nDataLen <= 0) return;
  Queue<&CEventConfig::HandleIgnoreAlarmPlanNotice>(NoticePlanId(pData, nDataLen));
}

// Re-reads the plan under a number no screen asked for; not ready, nothing happens.
void CEventConfig::HandleRefreshAlarmPlan(const std::string& strPlanId) { QueryEvent(strPlanId); }

void CEventConfig::HandleIgnoreAlarmPlanNotice(const std::string&) {}

}  // namespace Orvane
