// The fetches of the stored answers: each copies the answer stored under the
// request number out and removes it.
#include "event/EventConfig.h"

namespace Orvane {

// Taking the answer is a one-time step: once the page has been copied out, the same request number
// no longer finds it, so a caller that needs it again must keep its own copy.
int CEventConfig::GetQueryEventListResult(int nRequestNum, EventPageInfo& page) {
  return TakeStored(m_eventListResults, nRequestNum, page);
}

int CEventConfig::GetQueryEventConfigListResult(int nRequestNum, std::map<std::string, EventResourceConfig>& configs) {
  return TakeStored(m_eventConfigListResults, nRequestNum, configs);
}

int CEventConfig::GetQueryThridPartyEventSoucesListResult(int nRequestNum, ThirdPartyEventSourceInfo& info) {
  return TakeStored(m_thirdPartyEventSourceResults, nRequestNum, info);
}

int CEventConfig::GetQueryAlarmCombinationRulesResult(int nRequestNum, std::vector<AlarmCombinationRule>& rules) {
  return TakeStored(m_alarmCombinationRulesResults, nRequestNum, rules);
}

int CEventConfig::GetQueryAlarmCombinationSourcesByPageResult(int nRequestNum, AlarmCombinationSourcePage& page) {
  return TakeStored(m_alarmCombinationSourcesResults, nRequestNum, page);
}

// HandleQueryEmailTemplateList stores the list before it notifies, so an observer can call this as
// soon as it hears of the request number. It stores nothing when the platform call fails, so check
// the reported code first.
int CEventConfig::GetQueryEmailTemplateListResult(int nRequestNum, std::vector<EmailTemplateInfo>& templates) {
  return TakeStored(m_emailTemplateListResults, nRequestNum, templates);
}

int CEventConfig::GetQueryAlarmProtocolTemplateInfoResult(int nRequestNum, AlarmProtocolTemplateInfo& info) {
  return TakeStored(m_alarmProtocolTemplateInfoResults, nRequestNum, info);
}

int CEventConfig::GetQueryAlarmProtocolTemplateListResult(int nRequestNum,
                                                          std::vector<AlarmProtocolTemplateInfo>& templates) {
  return TakeStored(m_alarmProtocolTemplateListResults, nRequestNum, templates);
}

int CEventConfig::GetQueryAlarmVacationTemplateInfoResult(int nRequestNum, AlarmVacationTemplateInfo& info) {
  return TakeStored(m_alarmVacationTemplateInfoResults, nRequestNum, info);
}

int CEventConfig::GetQueryAlarmVacationTemplateListResult(int nRequestNum,
                                                          std::vector<AlarmVacationTemplateInfo>& templates) {
  return TakeStored(m_alarmVacationTemplateListResults, nRequestNum, templates);
}

// This one works the other way round from the queries: HandleDeleteAlarmVacationTemplate stores
// texts only when the delete failed, so there is something to fetch after a non-zero code and
// nothing after 0.
int CEventConfig::GetDeleteAlarmVacationTemplateResult(int nRequestNum, std::vector<std::string>& texts) {
  return TakeStored(m_deleteAlarmVacationTemplateResults, nRequestNum, texts);
}

int CEventConfig::GetQuerySoftTriggerAlarmTypeListResult(int nRequestNum, std::vector<SoftTriggerAlarmInfo>& types) {
  return TakeStored(m_softTriggerAlarmTypeListResults, nRequestNum, types);
}

// The kept list is read, not taken; an empty one leaves the output as it was.
int CEventConfig::GetCustomAlarmCodeTypeList(std::vector<CustomAlarmCodeTypeInfo>& types) {
  // HandleQueryCustomAlarmCodeTypeList replaces the whole list under this same mutex, so the copy
  // below must be made while it is held.
  Lock lock(m_resultMutex);
  // The return value is 0 whether or not anything was copied. A caller that must tell an empty
  // list from a filled one should pass in an empty vector and look at its size afterwards.
  if (!m_customAlarmCodeTypes.empty()) types = m_customAlarmCodeTypes;
  return 0;
}

}  // namespace Orvane
