// The plan lists, configuration status and source queries.
#include <utility>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "event/EventConfig.h"
#include "event/EventConfigRequests.h"
#include "frame/Log.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {


using Op = IEventConfigObserver::Operation;

}  // namespace

int CEventConfig::QueryEventList(const QueryEventListParam& param) {
  return Request<&CEventConfig::HandleQueryEventList>(m_nPlatformHandle, param);
}

int CEventConfig::QueryEventConfigList(const std::vector<std::string>& vecResourceIds) {
  return Request<&CEventConfig::HandleQueryEventConfigList>(m_nPlatformHandle, vecResourceIds);
}

int CEventConfig::QueryEventTypeConfigedSources(int nAlarmType) {
  return Request<&CEventConfig::HandleQueryEventTypeConfigedSources>(m_nPlatformHandle, nAlarmType);
}

int CEventConfig::QueryThridPartyEventSoucesList(const std::string& strText) {
  return Request<&CEventConfig::HandleQueryThridPartyEventSoucesList>(m_nPlatformHandle, strText);
}

int CEventConfig::QueryAlarmCombinationRules(const std::string& strText) {
  return Request<&CEventConfig::HandleQueryAlarmCombinationRules>(m_nPlatformHandle, strText);
}

int CEventConfig::QueryAlarmCombinationSourcesByPage(const CombintionAlarmSourceParam& param) {
  return Request<&CEventConfig::HandleQueryAlarmCombinationSourcesByPage>(m_nPlatformHandle, param);
}

// The vacation template list goes first, on this thread and under this number
// (its own kind-35 notification included), so the page can name each plan's template.
void CEventConfig::HandleQueryEventList(int nPlatformHandle, const QueryEventListParam& param, int nRequestNum) {
  HandleQueryAlarmVacationTemplateList(nPlatformHandle, nRequestNum);
  EventPageInfo page;
  int ret = 0;
  {
    const CAlarmPlanPageRequest request(param);
    ret = Nimbra_GetPageAlarmPlans(nPlatformHandle, request.Get(), CollectListResult, &page);
  }
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleQueryEventList", ret, "Nimbra_GetPageAlarmPlans success.",
                    "Nimbra_GetPageAlarmPlans failed. error code = %d");
  // On failure the vacation list stays fetchable under the number.
  if (ret == 0) PutPageWithVacationNames(nRequestNum, std::move(page));
  NotifyResult(Op::eQueryEventList, ret, nRequestNum);
}

void CEventConfig::PutPageWithVacationNames(int nRequestNum, EventPageInfo page) {
  Lock lock(m_resultMutex);
  auto stored = m_alarmVacationTemplateListResults.find(nRequestNum);
  if (stored != m_alarmVacationTemplateListResults.end()) {
    const std::vector<AlarmVacationTemplateInfo>& templates = stored->second;
    for (AlarmPlanEntry& plan : page.plans) {
      if (plan.vacationTemplateId.empty()) continue;
      for (const AlarmVacationTemplateInfo& vacation : templates) {
        if (vacation.templateId == plan.vacationTemplateId) {
          plan.vacationTemplateName = vacation.name;
          break;  // the first template with the id wins
        }
      }
    }
    m_alarmVacationTemplateListResults.erase(stored);
  }
  StoreEntry(m_eventListResults, nRequestNum, std::move(page));
}

// An empty resource list ends the request here, unanswered.
void CEventConfig::HandleQueryEventConfigList(int nPlatformHandle, const std::vector<std::string>& vecResourceIds,
                                              int nRequestNum) {
  if (vecResourceIds.empty()) return;
  std::map<std::string, EventResourceConfig> configs;
  int ret = 0;
  {
    const CAlarmPlanIdList ids(vecResourceIds);
    ret = Nimbra_BatchGetResourceConfigStatus(nPlatformHandle, ids.Get(), CollectListResult, &configs);
  }
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleQueryEventConfigList", ret,
                    "Nimbra_BatchGetResourceConfigStatus success.",
                    "Nimbra_BatchGetResourceConfigStatus failed, error code = %d");
  if (ret == 0) PutResult(m_eventConfigListResults, nRequestNum, std::move(configs));
  NotifyResult(Op::eQueryEventConfigList, ret, nRequestNum);
}

// The sources travel in the notification itself; nothing is stored.
void CEventConfig::HandleQueryEventTypeConfigedSources(int nPlatformHandle, int nAlarmType, int nRequestNum) {
  std::vector<std::string> sources;
  const int ret = Nimbra_GetAlarmTypeConfigedSources(nPlatformHandle, tovi::DStr::itoa(nAlarmType).c_str(),
                                                     CollectListResult, &sources);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleQueryEventTypeConfigedSources", ret,
                    "Nimbra_GetAlarmTypeConfigedSources success.",
                    "Nimbra_GetAlarmTypeConfigedSources failed. error code = %d");
  Param param = NewParam(Op::eQueryEventTypeConfigedSources, ret);
  param.requestNumber = nRequestNum;
  param.data = std::move(sources);
  Notify(param);
}

void CEventConfig::HandleQueryThridPartyEventSoucesList(int nPlatformHandle, const std::string& strText,
                                                        int nRequestNum) {
  ThirdPartyEventSourceInfo info;
  const int ret = Nimbra_GetAllEventSources(nPlatformHandle, strText.c_str(), CollectListResult, &info);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleQueryThridPartyEventSoucesList", ret,
                    "Nimbra_GetAllEventSources success.", "Nimbra_GetAllEventSources failed. error code = %d");
  if (ret == 0) PutResult(m_thirdPartyEventSourceResults, nRequestNum, std::move(info));
  NotifyResult(Op::eQueryThridPartyEventSoucesList, ret, nRequestNum);
}

void CEventConfig::HandleQueryAlarmCombinationRules(int nPlatformHandle, const std::string& strText, int nRequestNum) {
  std::vector<AlarmCombinationRule> rules;
  const int ret = Nimbra_GetAlarmCombinationRules(nPlatformHandle, strText.c_str(), CollectListResult, &rules);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleQueryAlarmCombinationRules", ret,
                    "Nimbra_GetAlarmCombinationRules success.",
                    "Nimbra_GetAlarmCombinationRules failed. error code = %d");
  if (ret == 0) PutResult(m_alarmCombinationRulesResults, nRequestNum, std::move(rules));
  NotifyResult(Op::eQueryAlarmCombinationRules, ret, nRequestNum);
}

void CEventConfig::HandleQueryAlarmCombinationSourcesByPage(int nPlatformHandle,
                                                            const CombintionAlarmSourceParam& param, int nRequestNum) {
  const NimbraAlarmCombinationSourceQuery query = CombinationSourceQuery(param);
  AlarmCombinationSourcePage page;
  const int ret = Nimbra_GetAlarmCombinationSourcesByPage(nPlatformHandle, &query, CollectListResult, &page);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleQueryAlarmCombinationSourcesByPage", ret,
                    "Nimbra_GetAlarmCombinationSourcesByPage success.",
                    "Nimbra_GetAlarmCombinationSourcesByPage failed. error code = %d");
  if (ret == 0) PutResult(m_alarmCombinationSourcesResults, nRequestNum, std::move(page));
  NotifyResult(Op::eQueryAlarmCombinationSourcesByPage, ret, nRequestNum);
}

}  // namespace Orvane
