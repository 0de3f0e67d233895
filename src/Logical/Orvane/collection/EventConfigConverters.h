#pragma once
// Converters of the event configuration answers: alarm plans, plan pages,
// configuration status, vacation templates, combination rules and sources,
// event sources, alarm types and mail templates. Same form as the simple list
// converters: platform record, caller's output (never null).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Orvane/EventConfigRecords.h"
#include "collection/RecordReader.h"

namespace Orvane {

// One plan with its sources and its eleven blocks; the plan's own flag is not read.
void ConvertAlarmPlanDetail(CRecord record, EventInfo& output);

// A page of plans (3011): the total, then each plan's summary and its eleven flags.
void ConvertAlarmPlanList(CRecord record, EventPageInfo& output);
// Plans configured per resource (3006); a resource that repeats gathers all its pairs.
void ConvertResourceConfigStatusMap(CRecord record, std::map<std::string, EventResourceConfig>& output);
// Vacation templates (3026), and one template (3027) whose periods are appended.
void ConvertVacationTemplateList(CRecord record, std::vector<AlarmVacationTemplateInfo>& output);
void ConvertVacationTemplateDetail(CRecord record, AlarmVacationTemplateInfo& output);
// Combination rules (3023) and a page of their sources (3024).
void ConvertAlarmCombinationRuleList(CRecord record, std::vector<AlarmCombinationRule>& output);
void ConvertCombinationSourcePage(CRecord record, AlarmCombinationSourcePage& output);
// The event sources of outside systems (10504), one record with two lists.
void ConvertEventSourceRecord(CRecord record, ThirdPartyEventSourceInfo& output);

// The caller's list behind a holder, as the alarm type lists are handed over:
// a null list pointer converts nothing.
template <class Item>
struct ListHolder {
  std::vector<Item>* pItems = nullptr;
  int32_t nReserved = 0;
};

// Soft-trigger alarm types (3016) and custom alarm code types (3025), appended to the held list.
void ConvertAlarmTypeTextList(CRecord record, ListHolder<SoftTriggerAlarmInfo>& output);
void ConvertCustomAlarmCodeTypeList(CRecord record, ListHolder<CustomAlarmCodeTypeInfo>& output);
// Mail templates (10100); the content is the pointed text read within the
// length the record gives, empty for no length or no pointer.
void ConvertTextQuadValueList(CRecord record, std::vector<EmailTemplateInfo>& output);

}  // namespace Orvane
