#include "event/EventConfig.h"

namespace Orvane {

int CEventConfigDelegate::QueryEvent(const std::string& strPlanId) { return m_pManager->QueryEvent(strPlanId); }

int CEventConfigDelegate::GetQueryEventResult(int nRequestNum, EventInfo& info) {
  return m_pManager->GetQueryEventResult(nRequestNum, info);
}

int CEventConfigDelegate::QueryEventList(const QueryEventListParam& param) { return m_pManager->QueryEventList(param); }

int CEventConfigDelegate::GetQueryEventListResult(int nRequestNum, EventPageInfo& page) {
  return m_pManager->GetQueryEventListResult(nRequestNum, page);
}

int CEventConfigDelegate::AddEvent(const AddEventInfo& info) { return m_pManager->AddEvent(info); }

int CEventConfigDelegate::GetAddEventResult(int nRequestNum, EventOperateResult& result) {
  return m_pManager->GetAddEventResult(nRequestNum, result);
}

int CEventConfigDelegate::ModifyEvent(const EventInfo& info) { return m_pManager->ModifyEvent(info); }

int CEventConfigDelegate::GetModifyEventResult(int nRequestNum, EventOperateResult& result) {
  return m_pManager->GetModifyEventResult(nRequestNum, result);
}

int CEventConfigDelegate::DelEvent(const std::vector<std::string>& vecPlanIds) {
  return m_pManager->DelEvent(vecPlanIds);
}

int CEventConfigDelegate::DelEventBySources(const std::vector<std::string>& vecSourceCodes) {
  return m_pManager->DelEventBySources(vecSourceCodes);
}

int CEventConfigDelegate::EnableEvent(const std::vector<std::string>& vecPlanIds, bool bEnable, bool bSecondFlag) {
  return m_pManager->EnableEvent(vecPlanIds, bEnable, bSecondFlag);
}

int CEventConfigDelegate::GetEnableEventResult(int nRequestNum, std::vector<EventFailInfo>& failures) {
  return m_pManager->GetEnableEventResult(nRequestNum, failures);
}

int CEventConfigDelegate::QueryEventTypeConfigedSources(int nAlarmType) {
  return m_pManager->QueryEventTypeConfigedSources(nAlarmType);
}

int CEventConfigDelegate::QueryEventConfigList(const std::vector<std::string>& vecResourceIds) {
  return m_pManager->QueryEventConfigList(vecResourceIds);
}

int CEventConfigDelegate::GetQueryEventConfigListResult(int nRequestNum,
                                                        std::map<std::string, EventResourceConfig>& configs) {
  return m_pManager->GetQueryEventConfigListResult(nRequestNum, configs);
}

int CEventConfigDelegate::QueryEmailTemplatesCount(int (&counts)[2], int nFirst, int nSecond) {
  return m_pManager->QueryEmailTemplatesCount(counts, nFirst, nSecond);
}

int CEventConfigDelegate::QueryEmailTemplateList() { return m_pManager->QueryEmailTemplateList(); }

int CEventConfigDelegate::GetQueryEmailTemplateListResult(int nRequestNum, std::vector<EmailTemplateInfo>& templates) {
  return m_pManager->GetQueryEmailTemplateListResult(nRequestNum, templates);
}

int CEventConfigDelegate::AddEmailTemplate(EmailTemplateInfo& info) { return m_pManager->AddEmailTemplate(info); }

int CEventConfigDelegate::ModifyEmailTemplate(EmailTemplateInfo& info) { return m_pManager->ModifyEmailTemplate(info); }

int CEventConfigDelegate::DeleteEmailTemplate(const std::string& strTemplateId) {
  return m_pManager->DeleteEmailTemplate(strTemplateId);
}

int CEventConfigDelegate::QueryAlarmProtocolTemplateInfo(const std::string& strTemplateId) {
  return m_pManager->QueryAlarmProtocolTemplateInfo(strTemplateId);
}

int CEventConfigDelegate::GetQueryAlarmProtocolTemplateInfoResult(int nRequestNum, AlarmProtocolTemplateInfo& info) {
  return m_pManager->GetQueryAlarmProtocolTemplateInfoResult(nRequestNum, info);
}

int CEventConfigDelegate::QueryAlarmProtocolTemplateList() { return m_pManager->QueryAlarmProtocolTemplateList(); }

int CEventConfigDelegate::GetQueryAlarmProtocolTemplateListResult(int nRequestNum,
                                                                  std::vector<AlarmProtocolTemplateInfo>& templates) {
  return m_pManager->GetQueryAlarmProtocolTemplateListResult(nRequestNum, templates);
}

int CEventConfigDelegate::AddAlarmProtocolTemplate(AlarmProtocolTemplateInfo& info) {
  return m_pManager->AddAlarmProtocolTemplate(info);
}

int CEventConfigDelegate::ModifyAlarmProtocolTemplate(AlarmProtocolTemplateInfo& info) {
  return m_pManager->ModifyAlarmProtocolTemplate(info);
}

int CEventConfigDelegate::DeleteAlarmProtocolTemplate(const std::string& strTemplateId) {
  return m_pManager->DeleteAlarmProtocolTemplate(strTemplateId);
}

int CEventConfigDelegate::QueryAlarmVacationTemplateInfo(const std::string& strTemplateId) {
  return m_pManager->QueryAlarmVacationTemplateInfo(strTemplateId);
}

int CEventConfigDelegate::GetQueryAlarmVacationTemplateInfoResult(int nRequestNum, AlarmVacationTemplateInfo& info) {
  return m_pManager->GetQueryAlarmVacationTemplateInfoResult(nRequestNum, info);
}

int CEventConfigDelegate::QueryAlarmVacationTemplateList() { return m_pManager->QueryAlarmVacationTemplateList(); }

int CEventConfigDelegate::GetQueryAlarmVacationTemplateListResult(int nRequestNum,
                                                                  std::vector<AlarmVacationTemplateInfo>& templates) {
  return m_pManager->GetQueryAlarmVacationTemplateListResult(nRequestNum, templates);
}

int CEventConfigDelegate::AddAlarmVacationTemplate(AlarmVacationTemplateInfo& info) {
  return m_pManager->AddAlarmVacationTemplate(info);
}

int CEventConfigDelegate::ModifyAlarmVacationTemplate(AlarmVacationTemplateInfo& info) {
  return m_pManager->ModifyAlarmVacationTemplate(info);
}

int CEventConfigDelegate::DeleteAlarmVacationTemplate(const std::string& strTemplateId) {
  return m_pManager->DeleteAlarmVacationTemplate(strTemplateId);
}

int CEventConfigDelegate::GetDeleteAlarmVacationTemplateResult(int nRequestNum, std::vector<std::string>& texts) {
  return m_pManager->GetDeleteAlarmVacationTemplateResult(nRequestNum, texts);
}

int CEventConfigDelegate::QueryThridPartyEventSoucesList(const std::string& strText) {
  return m_pManager->QueryThridPartyEventSoucesList(strText);
}

int CEventConfigDelegate::GetQueryThridPartyEventSoucesListResult(int nRequestNum, ThirdPartyEventSourceInfo& info) {
  return m_pManager->GetQueryThridPartyEventSoucesListResult(nRequestNum, info);
}

int CEventConfigDelegate::AddSoftTriggerAlarmType(SoftTriggerAlarmInfo& info) {
  return m_pManager->AddSoftTriggerAlarmType(info);
}

int CEventConfigDelegate::UpdateSoftTriggerAlarmType(SoftTriggerAlarmInfo& info) {
  return m_pManager->UpdateSoftTriggerAlarmType(info);
}

int CEventConfigDelegate::DeleteSoftTriggerAlarmType(int nDeleteOption, const std::string& strTypeId) {
  return m_pManager->DeleteSoftTriggerAlarmType(nDeleteOption, strTypeId);
}

int CEventConfigDelegate::QuerySoftTriggerAlarmTypeList(const std::string& strQueryText) {
  return m_pManager->QuerySoftTriggerAlarmTypeList(strQueryText);
}

int CEventConfigDelegate::GetQuerySoftTriggerAlarmTypeListResult(int nRequestNum,
                                                                 std::vector<SoftTriggerAlarmInfo>& types) {
  return m_pManager->GetQuerySoftTriggerAlarmTypeListResult(nRequestNum, types);
}

int CEventConfigDelegate::AddCustomAlarmCodeType(CustomAlarmCodeTypeInfo& info) {
  return m_pManager->AddCustomAlarmCodeType(info);
}

int CEventConfigDelegate::QueryAlarmCombinationRules(const std::string& strText) {
  return m_pManager->QueryAlarmCombinationRules(strText);
}

int CEventConfigDelegate::GetQueryAlarmCombinationRulesResult(int nRequestNum,
                                                              std::vector<AlarmCombinationRule>& rules) {
  return m_pManager->GetQueryAlarmCombinationRulesResult(nRequestNum, rules);
}

int CEventConfigDelegate::QueryAlarmCombinationSourcesByPage(const CombintionAlarmSourceParam& param) {
  return m_pManager->QueryAlarmCombinationSourcesByPage(param);
}

int CEventConfigDelegate::GetQueryAlarmCombinationSourcesByPageResult(int nRequestNum,
                                                                      AlarmCombinationSourcePage& page) {
  return m_pManager->GetQueryAlarmCombinationSourcesByPageResult(nRequestNum, page);
}

int CEventConfigDelegate::UpdateCustomAlarmCodeType(CustomAlarmCodeTypeInfo& info) {
  return m_pManager->UpdateCustomAlarmCodeType(info);
}

int CEventConfigDelegate::DeleteCustomAlarmCodeType(const std::string& strTypeId) {
  return m_pManager->DeleteCustomAlarmCodeType(strTypeId);
}

int CEventConfigDelegate::QueryCustomAlarmCodeTypeList(const std::string& strQueryText) {
  return m_pManager->QueryCustomAlarmCodeTypeList(strQueryText);
}

int CEventConfigDelegate::GetCustomAlarmCodeTypeList(std::vector<CustomAlarmCodeTypeInfo>& types) {
  return m_pManager->GetCustomAlarmCodeTypeList(types);
}

}  // namespace Orvane
