// Operations not served yet: each refuses with -1 and starts nothing.
#include "event/EventConfig.h"

namespace Orvane {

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
