#pragma once
#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Orvane/IEventConfig.h"
#include "frame/DelegateBase.h"
#include "frame/KeyedStore.h"
#include "frame/ManagerBase.h"

namespace Orvane {

// Alarm plans of one platform login and the templates and alarm types they
// use. Answers larger than a code go into keyed result stores that the
// screens empty with the Get...Result fetches after the notification.
class CEventConfig : public CManagerBase<CEventConfig, IEventConfigObserver, Common::ObserverOrder::NewestFirst,
                                         &IEventConfigObserver::OnEventConfigNotify> {
 public:
  // The source path every log line of the manager names.
  static constexpr char kLogFile[] = "Logical/Orvane/EventConfig";

  explicit CEventConfig(int nPlatformHandle);
  ~CEventConfig();

  // Alarm plans.
  int QueryEvent(const std::string& strPlanId);
  int GetQueryEventResult(int nRequestNum, EventInfo& info);
  int QueryEventList(const QueryEventListParam& param);
  int GetQueryEventListResult(int nRequestNum, EventPageInfo& page);
  int AddEvent(const AddEventInfo& info);
  int GetAddEventResult(int nRequestNum, EventOperateResult& result);
  int ModifyEvent(const EventInfo& info);
  int GetModifyEventResult(int nRequestNum, EventOperateResult& result);
  int DelEvent(const std::vector<std::string>& vecPlanIds);
  int DelEventBySources(const std::vector<std::string>& vecSourceCodes);
  int EnableEvent(const std::vector<std::string>& vecPlanIds, bool bEnable, bool bSecondFlag);
  int GetEnableEventResult(int nRequestNum, std::vector<EventFailInfo>& failures);
  int QueryEventTypeConfigedSources(int nAlarmType);
  int QueryEventConfigList(const std::vector<std::string>& vecResourceIds);
  int GetQueryEventConfigListResult(int nRequestNum, std::map<std::string, EventResourceConfig>& configs);
  int QueryThridPartyEventSoucesList(const std::string& strText);
  int GetQueryThridPartyEventSoucesListResult(int nRequestNum, ThirdPartyEventSourceInfo& info);
  int QueryAlarmCombinationRules(const std::string& strText);
  int GetQueryAlarmCombinationRulesResult(int nRequestNum, std::vector<AlarmCombinationRule>& rules);
  int QueryAlarmCombinationSourcesByPage(const CombintionAlarmSourceParam& param);
  int GetQueryAlarmCombinationSourcesByPageResult(int nRequestNum, AlarmCombinationSourcePage& page);

  // E-mail templates.
  int QueryEmailTemplatesCount(int (&counts)[2], int nFirst, int nSecond);
  int QueryEmailTemplateList();
  int GetQueryEmailTemplateListResult(int nRequestNum, std::vector<EmailTemplateInfo>& templates);
  int AddEmailTemplate(const EmailTemplateInfo& info);
  int ModifyEmailTemplate(const EmailTemplateInfo& info);
  int DeleteEmailTemplate(const std::string& strTemplateId);

  // Alarm-protocol templates.
  int QueryAlarmProtocolTemplateInfo(const std::string& strTemplateId);
  int GetQueryAlarmProtocolTemplateInfoResult(int nRequestNum, AlarmProtocolTemplateInfo& info);
  int QueryAlarmProtocolTemplateList();
  int GetQueryAlarmProtocolTemplateListResult(int nRequestNum, std::vector<AlarmProtocolTemplateInfo>& templates);
  int AddAlarmProtocolTemplate(const AlarmProtocolTemplateInfo& info);
  int ModifyAlarmProtocolTemplate(const AlarmProtocolTemplateInfo& info);
  int DeleteAlarmProtocolTemplate(const std::string& strTemplateId);

  // Alarm vacation templates.
  int QueryAlarmVacationTemplateInfo(const std::string& strTemplateId);
  int GetQueryAlarmVacationTemplateInfoResult(int nRequestNum, AlarmVacationTemplateInfo& info);
  int QueryAlarmVacationTemplateList();
  int GetQueryAlarmVacationTemplateListResult(int nRequestNum, std::vector<AlarmVacationTemplateInfo>& templates);
  int AddAlarmVacationTemplate(const AlarmVacationTemplateInfo& info);
  int ModifyAlarmVacationTemplate(const AlarmVacationTemplateInfo& info);
  int DeleteAlarmVacationTemplate(const std::string& strTemplateId);
  int GetDeleteAlarmVacationTemplateResult(int nRequestNum, std::vector<std::string>& texts);

  // Soft-trigger alarm types and custom alarm code types.
  int AddSoftTriggerAlarmType(const SoftTriggerAlarmInfo& info);
  int UpdateSoftTriggerAlarmType(const SoftTriggerAlarmInfo& info);
  int DeleteSoftTriggerAlarmType(int nDeleteOption, const std::string& strTypeId);
  int QuerySoftTriggerAlarmTypeList(const std::string& strQueryText);
  int GetQuerySoftTriggerAlarmTypeListResult(int nRequestNum, std::vector<SoftTriggerAlarmInfo>& types);
  int AddCustomAlarmCodeType(const CustomAlarmCodeTypeInfo& info);
  int UpdateCustomAlarmCodeType(const CustomAlarmCodeTypeInfo& info);
  int DeleteCustomAlarmCodeType(const std::string& strTypeId);
  int QueryCustomAlarmCodeTypeList(const std::string& strQueryText);
  int GetCustomAlarmCodeTypeList(std::vector<CustomAlarmCodeTypeInfo>& types);

  // Server messages the registry routes here, each (data, length in bytes):
  // the data holds a plan id. 121 and 122 re-read the plan; 123 is ignored.
  void RefreshAlarmPlan(const void* pData, int nDataLen);
  void IgnoreAlarmPlanNotice(const void* pData, int nDataLen);

  // Workers.
  void HandleQueryEvent(int nPlatformHandle, const std::string& strPlanId, int nRequestNum);
  void HandleAddEvent(int nPlatformHandle, const AddEventInfo& info, int nRequestNum);
  void HandleModifyEvent(int nPlatformHandle, const EventInfo& info, int nRequestNum);
  void HandleDelEvent(int nPlatformHandle, const std::vector<std::string>& vecPlanIds, int nRequestNum);
  void HandleDelEventBySources(int nPlatformHandle, const std::vector<std::string>& vecSourceCodes, int nRequestNum);
  void HandleEnableEvent(int nPlatformHandle, const std::vector<std::string>& vecPlanIds, bool bEnable,
                         bool bSecondFlag, int nRequestNum);
  void HandleQueryEventList(int nPlatformHandle, const QueryEventListParam& param, int nRequestNum);
  void HandleQueryEventConfigList(int nPlatformHandle, const std::vector<std::string>& vecResourceIds, int nRequestNum);
  void HandleQueryEventTypeConfigedSources(int nPlatformHandle, int nAlarmType, int nRequestNum);
  void HandleQueryThridPartyEventSoucesList(int nPlatformHandle, const std::string& strText, int nRequestNum);
  void HandleQueryAlarmCombinationRules(int nPlatformHandle, const std::string& strText, int nRequestNum);
  void HandleQueryAlarmCombinationSourcesByPage(int nPlatformHandle, const CombintionAlarmSourceParam& param,
                                                int nRequestNum);
  void HandleQueryAlarmVacationTemplateInfo(int nPlatformHandle, const std::string& strTemplateId, int nRequestNum);
  void HandleQueryAlarmVacationTemplateList(int nPlatformHandle, int nRequestNum);
  void HandleAddAlarmVacationTemplate(int nPlatformHandle, const AlarmVacationTemplateInfo& info, int nRequestNum);
  void HandleModifyAlarmVacationTemplate(int nPlatformHandle, const AlarmVacationTemplateInfo& info, int nRequestNum);
  void HandleDeleteAlarmVacationTemplate(int nPlatformHandle, const std::string& strTemplateId, int nRequestNum);
  void HandleQueryAlarmProtocolTemplateInfo(int nPlatformHandle, const std::string& strTemplateId, int nRequestNum);
  void HandleQueryAlarmProtocolTemplateList(int nPlatformHandle, int nRequestNum);
  void HandleAddAlarmProtocolTemplate(int nPlatformHandle, const AlarmProtocolTemplateInfo& info, int nRequestNum);
  void HandleModifyAlarmProtocolTemplate(int nPlatformHandle, const AlarmProtocolTemplateInfo& info, int nRequestNum);
  void HandleDeleteAlarmProtocolTemplate(int nPlatformHandle, const std::string& strTemplateId, int nRequestNum);
  void HandleQueryEmailTemplateList(int nPlatformHandle, int nRequestNum);
  void HandleAddEmailTemplate(int nPlatformHandle, const EmailTemplateInfo& info);
  void HandleModifyEmailTemplate(int nPlatformHandle, const EmailTemplateInfo& info);
  void HandleDeleteEmailTemplate(int nPlatformHandle, const std::string& strTemplateId);
  void HandleAddSoftTriggerAlarmType(int nPlatformHandle, const SoftTriggerAlarmInfo& info);
  void HandleUpdateSoftTriggerAlarmType(int nPlatformHandle, const SoftTriggerAlarmInfo& info);
  void HandleDeleteSoftTriggerAlarmType(int nPlatformHandle, int nDeleteOption, const std::string& strTypeId,
                                        int nRequestNum);
  void HandleQuerySoftTriggerAlarmTypeList(int nPlatformHandle, const std::string& strQueryText, int nRequestNum);
  void HandleAddCustomAlarmCodeType(int nPlatformHandle, const CustomAlarmCodeTypeInfo& info);
  void HandleUpdateCustomAlarmCodeType(int nPlatformHandle, const CustomAlarmCodeTypeInfo& info);
  void HandleDeleteCustomAlarmCodeType(int nPlatformHandle, const std::string& strTypeId, int nRequestNum);
  void HandleQueryCustomAlarmCodeTypeList(int nPlatformHandle, const std::string& strQueryText, int nRequestNum);
  void HandleRefreshAlarmPlan(const std::string& strPlanId);
  void HandleIgnoreAlarmPlanNotice(const std::string& strPlanId);

 private:
  using Lock = boost::lock_guard<boost::mutex>;

  // Stores the answer under the request number (replacing one already there).
  template <class Map, class Value>
  void PutResult(Map& map, int nRequestNum, Value&& value) {
    Lock lock(m_resultMutex);
    StoreEntry(map, nRequestNum, std::forward<Value>(value));
  }
  // The fetch: 0 and the answer once, -1 when none is stored.
  template <class Map, class Value>
  int TakeStored(Map& map, int nRequestNum, Value& output) {
    Lock lock(m_resultMutex);
    return TakeResult(map, nRequestNum, output);
  }
  void NotifyText(int nOperation, int nErrorCode, int nRequestNum, std::string strText);
  void PutSaveAnswer(std::map<int, EventOperateResult>& store, int nRequestNum, EventOperateResult result);
  // Names each plan of the page after its vacation template, from the list
  // stored under the same number, which it then drops; stores the page.
  void PutPageWithVacationNames(int nRequestNum, EventPageInfo page);

  boost::mutex m_resultMutex;  // guards the result maps and the custom code types
  std::map<int, std::map<std::string, EventResourceConfig>> m_eventConfigListResults;
  std::map<int, std::vector<EmailTemplateInfo>> m_emailTemplateListResults;
  std::map<int, AlarmProtocolTemplateInfo> m_alarmProtocolTemplateInfoResults;
  std::map<int, std::vector<AlarmProtocolTemplateInfo>> m_alarmProtocolTemplateListResults;
  std::map<int, AlarmVacationTemplateInfo> m_alarmVacationTemplateInfoResults;
  std::map<int, std::vector<AlarmVacationTemplateInfo>> m_alarmVacationTemplateListResults;
  std::map<int, std::vector<std::string>> m_deleteAlarmVacationTemplateResults;
  std::map<int, EventInfo> m_eventResults;
  std::map<int, EventPageInfo> m_eventListResults;
  std::map<int, ThirdPartyEventSourceInfo> m_thirdPartyEventSourceResults;
  std::map<int, std::vector<SoftTriggerAlarmInfo>> m_softTriggerAlarmTypeListResults;
  std::map<int, EventOperateResult> m_addEventResults;
  std::map<int, EventOperateResult> m_modifyEventResults;
  std::map<int, std::vector<EventFailInfo>> m_enableEventResults;
  std::map<int, std::vector<AlarmCombinationRule>> m_alarmCombinationRulesResults;
  std::map<int, AlarmCombinationSourcePage> m_alarmCombinationSourcesResults;
  std::vector<CustomAlarmCodeTypeInfo> m_customAlarmCodeTypes;
};

class CEventConfigDelegate : public CDelegateBase<IEventConfig, CEventConfig> {
 public:
  using CDelegateBase::CDelegateBase;

  int QueryEvent(const std::string& strPlanId) override;
  int GetQueryEventResult(int nRequestNum, EventInfo& info) override;
  int QueryEventList(const QueryEventListParam& param) override;
  int GetQueryEventListResult(int nRequestNum, EventPageInfo& page) override;
  int AddEvent(const AddEventInfo& info) override;
  int GetAddEventResult(int nRequestNum, EventOperateResult& result) override;
  int ModifyEvent(const EventInfo& info) override;
  int GetModifyEventResult(int nRequestNum, EventOperateResult& result) override;
  int DelEvent(const std::vector<std::string>& vecPlanIds) override;
  int DelEventBySources(const std::vector<std::string>& vecSourceCodes) override;
  int EnableEvent(const std::vector<std::string>& vecPlanIds, bool bEnable, bool bSecondFlag) override;
  int GetEnableEventResult(int nRequestNum, std::vector<EventFailInfo>& failures) override;
  int QueryEventTypeConfigedSources(int nAlarmType) override;
  int QueryEventConfigList(const std::vector<std::string>& vecResourceIds) override;
  int GetQueryEventConfigListResult(int nRequestNum, std::map<std::string, EventResourceConfig>& configs) override;
  int QueryEmailTemplatesCount(int (&counts)[2], int nFirst, int nSecond) override;
  int QueryEmailTemplateList() override;
  int GetQueryEmailTemplateListResult(int nRequestNum, std::vector<EmailTemplateInfo>& templates) override;
  int AddEmailTemplate(EmailTemplateInfo& info) override;
  int ModifyEmailTemplate(EmailTemplateInfo& info) override;
  int DeleteEmailTemplate(const std::string& strTemplateId) override;
  int QueryAlarmProtocolTemplateInfo(const std::string& strTemplateId) override;
  int GetQueryAlarmProtocolTemplateInfoResult(int nRequestNum, AlarmProtocolTemplateInfo& info) override;
  int QueryAlarmProtocolTemplateList() override;
  int GetQueryAlarmProtocolTemplateListResult(int nRequestNum,
                                              std::vector<AlarmProtocolTemplateInfo>& templates) override;
  int AddAlarmProtocolTemplate(AlarmProtocolTemplateInfo& info) override;
  int ModifyAlarmProtocolTemplate(AlarmProtocolTemplateInfo& info) override;
  int DeleteAlarmProtocolTemplate(const std::string& strTemplateId) override;
  int QueryAlarmVacationTemplateInfo(const std::string& strTemplateId) override;
  int GetQueryAlarmVacationTemplateInfoResult(int nRequestNum, AlarmVacationTemplateInfo& info) override;
  int QueryAlarmVacationTemplateList() override;
  int GetQueryAlarmVacationTemplateListResult(int nRequestNum,
                                              std::vector<AlarmVacationTemplateInfo>& templates) override;
  int AddAlarmVacationTemplate(AlarmVacationTemplateInfo& info) override;
  int ModifyAlarmVacationTemplate(AlarmVacationTemplateInfo& info) override;
  int DeleteAlarmVacationTemplate(const std::string& strTemplateId) override;
  int GetDeleteAlarmVacationTemplateResult(int nRequestNum, std::vector<std::string>& texts) override;
  int QueryThridPartyEventSoucesList(const std::string& strText) override;
  int GetQueryThridPartyEventSoucesListResult(int nRequestNum, ThirdPartyEventSourceInfo& info) override;
  int AddSoftTriggerAlarmType(SoftTriggerAlarmInfo& info) override;
  int UpdateSoftTriggerAlarmType(SoftTriggerAlarmInfo& info) override;
  int DeleteSoftTriggerAlarmType(int nDeleteOption, const std::string& strTypeId) override;
  int QuerySoftTriggerAlarmTypeList(const std::string& strQueryText) override;
  int GetQuerySoftTriggerAlarmTypeListResult(int nRequestNum, std::vector<SoftTriggerAlarmInfo>& types) override;
  int AddCustomAlarmCodeType(CustomAlarmCodeTypeInfo& info) override;
  int QueryAlarmCombinationRules(const std::string& strText) override;
  int GetQueryAlarmCombinationRulesResult(int nRequestNum, std::vector<AlarmCombinationRule>& rules) override;
  int QueryAlarmCombinationSourcesByPage(const CombintionAlarmSourceParam& param) override;
  int GetQueryAlarmCombinationSourcesByPageResult(int nRequestNum, AlarmCombinationSourcePage& page) override;
  int UpdateCustomAlarmCodeType(CustomAlarmCodeTypeInfo& info) override;
  int DeleteCustomAlarmCodeType(const std::string& strTypeId) override;
  int QueryCustomAlarmCodeTypeList(const std::string& strQueryText) override;
  int GetCustomAlarmCodeTypeList(std::vector<CustomAlarmCodeTypeInfo>& types) override;
};

}  // namespace Orvane
