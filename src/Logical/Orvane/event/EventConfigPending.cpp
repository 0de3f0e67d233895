// Operations not served yet: each refuses with -1 and starts nothing.
#include "event/EventConfig.h"

namespace Orvane {

int CEventConfig::QueryEventList(const QueryEventListParam&) { return -1; }
int CEventConfig::QueryEventTypeConfigedSources(int) { return -1; }
int CEventConfig::QueryEventConfigList(const std::vector<std::string>&) { return -1; }
int CEventConfig::QueryThridPartyEventSoucesList(const std::string&) { return -1; }
int CEventConfig::QueryAlarmCombinationRules(const std::string&) { return -1; }
int CEventConfig::QueryAlarmCombinationSourcesByPage(const CombintionAlarmSourceParam&) { return -1; }
int CEventConfig::QueryAlarmVacationTemplateInfo(const std::string&) { return -1; }
int CEventConfig::QueryAlarmVacationTemplateList() { return -1; }
int CEventConfig::AddAlarmVacationTemplate(const AlarmVacationTemplateInfo&) { return -1; }
int CEventConfig::ModifyAlarmVacationTemplate(const AlarmVacationTemplateInfo&) { return -1; }
int CEventConfig::DeleteAlarmVacationTemplate(const std::string&) { return -1; }
int CEventConfig::QueryEmailTemplatesCount(int (&)[2], int, int) { return -1; }
int CEventConfig::QueryEmailTemplateList() { return -1; }
int CEventConfig::AddEmailTemplate(const EmailTemplateInfo&) { return -1; }
int CEventConfig::ModifyEmailTemplate(const EmailTemplateInfo&) { return -1; }
int CEventConfig::DeleteEmailTemplate(const std::string&) { return -1; }
int CEventConfig::QueryAlarmProtocolTemplateInfo(const std::string&) { return -1; }
int CEventConfig::QueryAlarmProtocolTemplateList() { return -1; }
int CEventConfig::AddAlarmProtocolTemplate(const AlarmProtocolTemplateInfo&) { return -1; }
int CEventConfig::ModifyAlarmProtocolTemplate(const AlarmProtocolTemplateInfo&) { return -1; }
int CEventConfig::DeleteAlarmProtocolTemplate(const std::string&) { return -1; }
int CEventConfig::AddSoftTriggerAlarmType(const SoftTriggerAlarmInfo&) { return -1; }
int CEventConfig::UpdateSoftTriggerAlarmType(const SoftTriggerAlarmInfo&) { return -1; }
int CEventConfig::DeleteSoftTriggerAlarmType(int, const std::string&) { return -1; }
int CEventConfig::QuerySoftTriggerAlarmTypeList(const std::string&) { return -1; }
int CEventConfig::AddCustomAlarmCodeType(const CustomAlarmCodeTypeInfo&) { return -1; }
int CEventConfig::UpdateCustomAlarmCodeType(const CustomAlarmCodeTypeInfo&) { return -1; }
int CEventConfig::DeleteCustomAlarmCodeType(const std::string&) { return -1; }
int CEventConfig::QueryCustomAlarmCodeTypeList(const std::string&) { return -1; }

}  // namespace Orvane
