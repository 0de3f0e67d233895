#pragma once
// What the screens see of the manager of alarm plans and the templates and types they use.
//
// An operation that starts work returns its request number (or 0 where it
// draws none), -1 while the manager is not ready. A Get...Result fetch copies
// the answer stored under a notified request number out and removes it: 0
// once, -1 when nothing is stored under that number.
#include <map>
#include <string>
#include <vector>

#include <boost/enable_shared_from_this.hpp>

#include "Orvane/EventConfigRecords.h"

namespace Orvane {

class IEventConfigObserver {
 public:
  struct Param {
    int sdkHandle = 0;
    int operationType = 1;
    std::string text;
    int errorCode = 0;
    int requestNumber = -1;
    std::vector<std::string> data;
  };
  // Operation kinds (operationType).
  enum Operation {
    eQueryEvent = 1,
    eAddEvent = 4,
    eDelEvent = 5,
    eModifyEvent = 6,
    eQueryEventConfigList = 10,
    eQueryEmailTemplateList = 11,
    eAddEmailTemplate = 12,
    eModifyEmailTemplate = 13,
    eDeleteEmailTemplate = 14,
    eQueryEventList = 15,
    eEnableEvent = 16,
    eQueryEventTypeConfigedSources = 17,
    eQueryThridPartyEventSoucesList = 18,
    eQueryAlarmProtocolTemplateInfo = 19,
    eQueryAlarmProtocolTemplateList = 20,
    eAddAlarmProtocolTemplate = 21,
    eModifyAlarmProtocolTemplate = 22,
    eDeleteAlarmProtocolTemplate = 23,
    eAddSoftTriggerAlarmType = 24,
    eUpdateSoftTriggerAlarmType = 25,
    eDeleteSoftTriggerAlarmType = 26,
    eQuerySoftTriggerAlarmTypeList = 27,
    eQueryAlarmCombinationRules = 28,
    eQueryAlarmCombinationSourcesByPage = 29,
    eAddCustomAlarmCodeType = 30,
    eUpdateCustomAlarmCodeType = 31,
    eDeleteCustomAlarmCodeType = 32,
    eQueryCustomAlarmCodeTypeList = 33,
    eQueryAlarmVacationTemplateInfo = 34,
    eQueryAlarmVacationTemplateList = 35,
    eAddAlarmVacationTemplate = 36,
    eModifyAlarmVacationTemplate = 37,
    eDeleteAlarmVacationTemplate = 38,
    eDelEventBySources = 39,
  };
  virtual void OnEventConfigNotify(const Param& param) = 0;
  virtual ~IEventConfigObserver() = default;
};

class IEventConfig : public boost::enable_shared_from_this<IEventConfig> {
 public:
  virtual ~IEventConfig() = default;
  virtual int QueryEvent(const std::string& strPlanId) = 0;
  virtual int GetQueryEventResult(int nRequestNum, EventInfo& info) = 0;
  virtual int QueryEventList(const QueryEventListParam& param) = 0;
  virtual int GetQueryEventListResult(int nRequestNum, EventPageInfo& page) = 0;
  virtual int AddEvent(const AddEventInfo& info) = 0;
  virtual int GetAddEventResult(int nRequestNum, EventOperateResult& result) = 0;
  virtual int ModifyEvent(const EventInfo& info) = 0;
  virtual int GetModifyEventResult(int nRequestNum, EventOperateResult& result) = 0;
  virtual int DelEvent(const std::vector<std::string>& vecPlanIds) = 0;
  virtual int DelEventBySources(const std::vector<std::string>& vecSourceCodes) = 0;
  virtual int EnableEvent(const std::vector<std::string>& vecPlanIds, bool bEnable, bool bSecondFlag) = 0;
  virtual int GetEnableEventResult(int nRequestNum, std::vector<EventFailInfo>& failures) = 0;
  virtual int QueryEventTypeConfigedSources(int nAlarmType) = 0;
  virtual int QueryEventConfigList(const std::vector<std::string>& vecResourceIds) = 0;
  virtual int GetQueryEventConfigListResult(int nRequestNum, std::map<std::string, EventResourceConfig>& configs) = 0;
  // Synchronous: the platform's code, or -1 when not ready; the counts only on success.
  virtual int QueryEmailTemplatesCount(int (&counts)[2], int nFirst, int nSecond) = 0;
  virtual int QueryEmailTemplateList() = 0;
  virtual int GetQueryEmailTemplateListResult(int nRequestNum, std::vector<EmailTemplateInfo>& templates) = 0;
  virtual int AddEmailTemplate(EmailTemplateInfo& info) = 0;
  virtual int ModifyEmailTemplate(EmailTemplateInfo& info) = 0;
  virtual int DeleteEmailTemplate(const std::string& strTemplateId) = 0;
  virtual int QueryAlarmProtocolTemplateInfo(const std::string& strTemplateId) = 0;
  virtual int GetQueryAlarmProtocolTemplateInfoResult(int nRequestNum, AlarmProtocolTemplateInfo& info) = 0;
  virtual int QueryAlarmProtocolTemplateList() = 0;
  virtual int GetQueryAlarmProtocolTemplateListResult(int nRequestNum,
                                                      std::vector<AlarmProtocolTemplateInfo>& templates) = 0;
  virtual int AddAlarmProtocolTemplate(AlarmProtocolTemplateInfo& info) = 0;
  virtual int ModifyAlarmProtocolTemplate(AlarmProtocolTemplateInfo& info) = 0;
  virtual int DeleteAlarmProtocolTemplate(const std::string& strTemplateId) = 0;
  virtual int QueryAlarmVacationTemplateInfo(const std::string& strTemplateId) = 0;
  virtual int GetQueryAlarmVacationTemplateInfoResult(int nRequestNum, AlarmVacationTemplateInfo& info) = 0;
  virtual int QueryAlarmVacationTemplateList() = 0;
  virtual int GetQueryAlarmVacationTemplateListResult(int nRequestNum,
                                                      std::vector<AlarmVacationTemplateInfo>& templates) = 0;
  virtual int AddAlarmVacationTemplate(AlarmVacationTemplateInfo& info) = 0;
  virtual int ModifyAlarmVacationTemplate(AlarmVacationTemplateInfo& info) = 0;
  virtual int DeleteAlarmVacationTemplate(const std::string& strTemplateId) = 0;
  virtual int GetDeleteAlarmVacationTemplateResult(int nRequestNum, std::vector<std::string>& texts) = 0;
  virtual int QueryThridPartyEventSoucesList(const std::string& strText) = 0;
  virtual int GetQueryThridPartyEventSoucesListResult(int nRequestNum, ThirdPartyEventSourceInfo& info) = 0;
  virtual int AddSoftTriggerAlarmType(SoftTriggerAlarmInfo& info) = 0;
  virtual int UpdateSoftTriggerAlarmType(SoftTriggerAlarmInfo& info) = 0;
  virtual int DeleteSoftTriggerAlarmType(int nDeleteOption, const std::string& strTypeId) = 0;
  virtual int QuerySoftTriggerAlarmTypeList(const std::string& strQueryText) = 0;
  virtual int GetQuerySoftTriggerAlarmTypeListResult(int nRequestNum, std::vector<SoftTriggerAlarmInfo>& types) = 0;
  virtual int AddCustomAlarmCodeType(CustomAlarmCodeTypeInfo& info) = 0;
  virtual int QueryAlarmCombinationRules(const std::string& strText) = 0;
  virtual int GetQueryAlarmCombinationRulesResult(int nRequestNum, std::vector<AlarmCombinationRule>& rules) = 0;
  virtual int QueryAlarmCombinationSourcesByPage(const CombintionAlarmSourceParam& param) = 0;
  virtual int GetQueryAlarmCombinationSourcesByPageResult(int nRequestNum, AlarmCombinationSourcePage& page) = 0;
  virtual int UpdateCustomAlarmCodeType(CustomAlarmCodeTypeInfo& info) = 0;
  virtual int DeleteCustomAlarmCodeType(const std::string& strTypeId) = 0;
  virtual int QueryCustomAlarmCodeTypeList(const std::string& strQueryText) = 0;
  // The list of the last successful list query, copied only when not empty; always 0.
  virtual int GetCustomAlarmCodeTypeList(std::vector<CustomAlarmCodeTypeInfo>& types) = 0;
  virtual bool AddObserver(IEventConfigObserver* pObserver) = 0;
  virtual bool RemoveObserver(IEventConfigObserver* pObserver) = 0;
};

}  // namespace Orvane
