#pragma once
// Converters of the event configuration answers: alarm plans, plan pages,
// configuration status, vacation templates, combination rules and sources,
// event sources, alarm types and mail templates. Same form as the simple list
// converters: platform record, caller's output (never null).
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

}  // namespace Orvane
