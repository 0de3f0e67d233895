#pragma once
// Records of the event configuration manager: alarm plans with their sources
// and linkage blocks, the answers of the plan queries, and the templates and
// alarm types that plans use.
#include <cstdint>
#include <string>
#include <vector>

#include "Orvane/ValueRecords.h"

namespace Orvane {

// One alarm source of a plan.
struct EventSource {
  std::string sourceKey;
  std::string sourceCode;
  std::string sourceName;
};

// The eleven linkage blocks the platform keeps with a plan. Their members are
// the platform's; the screens give them meaning.
struct EventLinkage1 {
  bool flag1 = false;
  bool flag2 = true;
  int value1 = 0;
  int value2 = 0;  // travels as a 64-bit integer
  int value3 = 0;  // travels as a 64-bit integer
  bool flag3 = false;
  int value4 = 1;
  std::vector<std::string> texts;
  int value5 = 0;
};

struct EventLinkage2 {
  int value1 = 0;
  int value2 = 1;
  std::vector<std::string> texts;
};

struct EventLinkage3 {
  int value1 = 0;
  int value2 = 5;
  std::vector<std::string> texts;
};

struct EventLinkage4 {
  int value = 0;
  std::vector<IdTextInfo> items;
};

struct EventLinkage5Item {
  int id = 0;
  std::string first;   // up to 1279 characters travel
  std::string second;  // up to 1023 characters travel
};

struct EventLinkage5 {
  int value = 0;
  std::vector<EventLinkage5Item> items;
};

struct EventLinkage6 {
  bool flag1 = false;
  bool flag2 = false;
  std::string text;
  std::vector<TextTripleInfo> items;
};

struct EventLinkage7 {
  int value = 0;
  std::vector<TextPairInfo> pairs;
};

struct EventLinkage8Item {
  std::string first;
  int value = 0;
  std::string second;
};

struct EventLinkage8 {
  int value = 0;
  std::vector<EventLinkage8Item> items;
};

struct EventLinkage9Item {
  std::string text;
  int value = 0;  // travels as decimal text
};

struct EventLinkage9 {
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;  // travels as decimal text
  std::vector<EventLinkage9Item> items;
};

struct EventLinkage10Item {
  std::string text;
  int value1 = 0;
  int value2 = 0;
};

struct EventLinkage10 {
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;  // travels as decimal text
  bool flag = false;
  std::vector<EventLinkage10Item> items;
};

struct EventLinkage11 {
  std::vector<TextPairInfo> pairs;
};

// What an alarm plan and an entry of a plan page share.
struct EventSummary {
  std::string planId;
  std::string name;
  int enable = 1;
  int typeCode = -1;
  int secondCode = -1;
  int planValue = 0;
  std::string description;
  std::vector<EventSource> sources;
  std::string extraId;
  std::string vacationTemplateId;
  std::string vacationTemplateName;  // filled by the plan list from the vacation templates; never sent
  int planFlag = 1;
};

// An alarm plan as stored on the platform.
struct EventInfo : EventSummary {
  EventLinkage1 linkage1;
  EventLinkage2 linkage2;
  EventLinkage3 linkage3;
  EventLinkage4 linkage4;
  EventLinkage5 linkage5;
  EventLinkage6 linkage6;
  EventLinkage7 linkage7;
  EventLinkage8 linkage8;
  EventLinkage9 linkage9;
  EventLinkage10 linkage10;
  EventLinkage11 linkage11;
  bool tailFlag = false;
  std::string tailText;
};

// A new alarm plan; the platform assigns its id.
struct AddEventInfo {
  std::string name;
  bool enable = true;
  int typeCode = -1;
  int secondCode = -1;
  int planValue = 0;
  std::string description;
  std::vector<std::string> sourceCodes;
  std::string extraId;
  std::string vacationTemplateId;
  std::string note;  // never sent
  bool planFlag = true;
  EventLinkage1 linkage1;
  EventLinkage2 linkage2;
  EventLinkage3 linkage3;
  EventLinkage4 linkage4;
  EventLinkage6 linkage6;
  EventLinkage8 linkage8;
  EventLinkage9 linkage9;
  EventLinkage7 linkage7;
  EventLinkage10 linkage10;
  EventLinkage5 linkage5;
  EventLinkage11 linkage11;
  bool tailFlag = false;
  std::string tailText;
};

// One plan the platform could not save or switch, as it reports it.
struct EventFailInfo {
  std::string id;
  std::string name;
  std::string detail;
  int code = 0;
};

// Answer of adding or changing an alarm plan.
struct EventOperateResult {
  std::vector<EventFailInfo> failures;
  std::vector<std::string> ids;
};

// A page request of alarm plans.
struct QueryEventListParam {
  std::string keyword;
  int pageIndex = 0;
  int pageSize = 0;
  std::vector<std::string> firstIds;
  std::vector<std::string> secondIds;
  std::vector<int> typeCodes;
};

// One plan of a page: the plan's summary and eleven flags the page gives per plan.
struct AlarmPlanEntry : EventSummary {
  uint8_t flag1 = 0;
  uint8_t flag2 = 0;
  uint8_t flag3 = 0;
  uint8_t flag4 = 0;
  uint8_t flag5 = 0;
  uint8_t flag6 = 0;
  uint8_t flag7 = 0;
  uint8_t flag8 = 1;
  uint8_t flag9 = 0;
  uint8_t flag10 = 0;
  uint8_t flag11 = 0;
};

struct EventPageInfo {
  std::vector<AlarmPlanEntry> plans;
  int totalCount = 0;  // over all pages
};

// The plans configured on one resource: pairs of plan id and plan name.
struct EventResourceConfig {
  std::string resourceId;
  std::vector<TextPairInfo> plans;
};

struct AlarmCombinationRuleItem {
  int value1 = 0;
  int value2 = 0;
  uint8_t flag = 0;  // the platform's byte as it is
};

struct AlarmCombinationRule {
  std::string ruleId;
  std::string ruleName;
  std::string ruleText;
  int ruleType = 0;
  std::vector<AlarmCombinationRuleItem> items;
};

struct AlarmCombinationSource {
  std::string text1;
  std::string text2;
  std::string text3;
  std::string text4;
  std::string text5;
  std::string text6;
  std::vector<TextQuadInfo> items;
};

struct AlarmCombinationSourcePage {
  int totalCount = 0;
  std::vector<AlarmCombinationSource> sources;
};

struct CombintionAlarmSourceParam {
  int pageIndex = 0;
  int pageSize = 0;
  std::string ruleId;
  std::string keyword;
};

// An event source of an outside system, with its two lists.
struct ThirdPartySourceEntry {
  std::string text1;
  std::string text2;
  std::string text3;
  std::string text4;
  std::string text5;
  std::string text6;
  std::string text7;
};

struct ThirdPartySourceItem {
  std::string text1;
  std::string text2;
  std::string text3;
  std::string text4;
  std::string text5;
};

struct ThirdPartyEventSourceInfo {
  std::string text1;
  std::string text2;
  std::string text3;
  std::string text4;
  std::string text5;
  std::string text6;
  std::string text7;
  std::vector<ThirdPartySourceEntry> entries;
  std::vector<ThirdPartySourceItem> items;
  int entryCount = 0;
  int itemCount = 0;
};

struct AlarmProtocolTemplateInfo {
  std::string templateId;
  std::string name;
  std::string content;
};

struct AlarmVacationSection {
  std::string begin;
  std::string end;
};

struct AlarmVacationPeriod {
  std::string begin;
  std::string end;
  std::vector<AlarmVacationSection> sections;
};

struct AlarmVacationTemplateInfo {
  std::string templateId;
  std::string name;
  std::vector<AlarmVacationPeriod> periods;
};

struct EmailTemplateInfo {
  std::string templateId;
  std::string name;
  std::string subject;
  std::string content;
  int templateType = 0;  // read from the list; never sent
};

struct SoftTriggerAlarmInfo {
  std::string typeId;
  std::string name;
  std::string remark;
  std::string extra;  // neither sent nor filled
};

struct CustomAlarmCodeTypeInfo {
  int code = 0;
  std::string typeId;
  std::string name;
  std::string remark;
  bool flag = false;
  int value = 0;
};

}  // namespace Orvane
