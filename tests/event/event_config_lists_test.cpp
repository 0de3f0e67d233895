/*
 * Checks how platform list answers become program structures, and what the list and vacation
 * template requests send, notify and store. The converter tests lay out records byte by byte and
 * pass them straight to Collect. The request tests go through the delegate: an answer is scripted
 * first, the request returns a number, Finish runs the queue, and that number then fetches the
 * stored result, which a successful fetch uses up. Records hold a count beside a pointer to their
 * elements, so a shifted offset or a wrong element size shows as a wrong value.
 */
#include <map>
#include <string>
#include <vector>

#include "collection/Collect.h"
#include "event/EventConfigTest.h"
#include "support/FixedTextFields.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::AlarmVacationTemplateInfo;
using Orvane::EventPageInfo;

std::string Long(char c, size_t n) { return std::string(n, c); }

// Sets just the plan id and the vacation template id at 2592, the two fields that joining a page
// with its vacation list depends on.
Blob PlanElement(const std::string& id, const std::string& vacationId) {
  Blob plan(2680);
  plan.Text(0, 64, id).Text(2592, 64, vacationId);
  return plan;
}

// Lays out a 336-byte record with the period count at 320 and the pointer to the 48-byte periods
// at 328. Without periods the count is 0 and the pointer stays null.
Blob VacationTemplate(const std::string& id, const std::string& name, std::vector<Blob> periods = {}) {
  Blob record(336);
  record.Text(0, 64, id).Text(64, 256, name).Set<int32_t>(320, static_cast<int32_t>(periods.size()));
  if (!periods.empty()) record.Pointer(328, Blob::Array(periods, 48));
  return record;
}

// The two 15-byte texts end at 30, so the 4-byte section count sits at the next aligned offset,
// 32, and the 8-byte pointer at 40. A period without sections keeps a null pointer.
Blob Period(const std::string& begin, const std::string& end,
            const std::vector<std::pair<std::string, std::string>>& sections) {
  Blob period(48);
  period.Text(0, 15, begin).Text(15, 15, end).Set<int32_t>(32, static_cast<int32_t>(sections.size()));
  std::vector<Blob> items;
  for (const auto& s : sections) items.push_back(Blob(30).Text(0, 15, s.first).Text(15, 15, s.second));
  if (!items.empty()) period.Pointer(40, Blob::Array(items, 30));
  return period;
}

TEST(EventListConvertersTest, PlanPageKeepsItsTotalAndReadsEachSummaryAndItsFlags) {
  EventPageInfo page;
  // The total is sent with the answer and is not the number of elements in it, so a page without
  // plans still reports 57.
  Collect(3011, NimbraStub::PagedList(57, {}, 2680), page);
  EXPECT_EQ(page.totalCount, 57);
  EXPECT_TRUE(page.plans.empty());

  Blob plan(2680);
  // The repeated-letter texts fill their fields to the last byte and leave no NUL. A reader that
  // looked for a terminator would run on into the next field, and one that kept a byte back for it
  // would come out short.
  plan.Text(0, 64, Long('i', 64))
      .Text(64, 250, Long('n', 250))
      .Set<uint8_t>(314, 0)
      .Text(315, 64, "12")
      .Text(379, 65, "")
      .Set<int32_t>(444, 3)
      .Text(464, 2048, Long('d', 2048))
      .Text(2528, 64, Long('e', 64))
      .Text(2592, 64, Long('v', 64));
  // Bytes 2664 to 2674 take the values 20 to 30, so flagN has to read as 19 + N: flag1 is 20,
  // flag8 is 27 and flag11 is 30. A flag read from a neighbouring byte is off by one.
  for (int i = 0; i < 11; ++i) plan.Set<uint8_t>(2664 + i, static_cast<uint8_t>(20 + i));
  Blob source(378);
  source.Text(0, 64, "key").Text(64, 64, Long('c', 64)).Text(128, 250, "name");
  plan.Set<int32_t>(2512, 1).Pointer(2520, Blob::Array({source}, 378));
  page = EventPageInfo();
  Collect(3011, NimbraStub::PagedList(9, {plan}, 2680), page);
  EXPECT_EQ(page.totalCount, 9);
  ASSERT_EQ(page.plans.size(), 1u);
  const Orvane::AlarmPlanEntry& e = page.plans[0];
  EXPECT_EQ(e.planId, Long('i', 64));
  EXPECT_EQ(e.name, Long('n', 250));
  EXPECT_EQ(e.enable, 0);
  // Both codes arrive as texts. "12" becomes 12, and the empty text becomes 0.
  EXPECT_EQ(e.typeCode, 12);
  EXPECT_EQ(e.secondCode, 0);
  EXPECT_EQ(e.planValue, 3);
  EXPECT_EQ(e.description, Long('d', 2048));
  ASSERT_EQ(e.sources.size(), 1u);
  EXPECT_EQ(e.sources[0].sourceCode, Long('c', 64));
  EXPECT_EQ(e.sources[0].sourceName, "name");
  EXPECT_EQ(e.extraId, Long('e', 64));
  EXPECT_EQ(e.vacationTemplateId, Long('v', 64));
  // The page record carries the template's id but not its name. The name stays empty here because
  // this test has no vacation list to take it from.
  EXPECT_EQ(e.vacationTemplateName, "");
  // Byte 2656, where a sent plan carries this flag, is zero in the record, yet the entry says 1:
  // the flag is not taken from the page.
  EXPECT_EQ(e.planFlag, 1);
  EXPECT_EQ(e.flag1, 20);
  EXPECT_EQ(e.flag8, 27);
  EXPECT_EQ(e.flag11, 30);

  const Orvane::AlarmPlanEntry fresh;
  // An entry nobody has filled has flag8 at 1, while the four flags summed below start at 0.
  EXPECT_EQ(fresh.flag8, 1);
  EXPECT_EQ(fresh.flag7 + fresh.flag9 + fresh.flag1 + fresh.flag11, 0);
}

// Elements are merged by resource id. "r1" arrives with a and b, then again after "r2" with c and
// d, and ends as one entry with four plans in arrival order, so index 2 is "c" and index 3 is "d".
// Replacing the entry on the second arrival would lose a and b.
TEST(EventListConvertersTest, RepeatedResourceGathersAllItsPlans) {
  auto element = [](const std::string& id, const std::vector<std::string>& plans) {
    Blob e(80);
    e.Text(0, 64, id).Set<int32_t>(64, static_cast<int32_t>(plans.size()));
    std::vector<Blob> items;
    for (const auto& p : plans) items.push_back(Blob(320).Text(0, 64, p).Text(64, 256, p + "-name"));
    e.Pointer(72, Blob::Array(items, 320));
    return e;
  };
  std::map<std::string, Orvane::EventResourceConfig> configs;
  Collect(3006, NimbraStub::PlainList({element("r1", {"a", "b"}), element("r2", {"x"}), element("r1", {"c", "d"})}, 80),
          configs);
  ASSERT_EQ(configs.size(), 2u);
  EXPECT_EQ(configs["r1"].resourceId, "r1");
  ASSERT_EQ(configs["r1"].plans.size(), 4u);
  EXPECT_EQ(configs["r1"].plans[2].strFirst, "c");
  EXPECT_EQ(configs["r1"].plans[3].strSecond, "d-name");
  EXPECT_EQ(configs["r2"].plans.size(), 1u);
}

TEST(EventListConvertersTest, VacationTemplatesConvertTheirPeriodsAndOneTemplateAppends) {
  std::vector<AlarmVacationTemplateInfo> list;
  Collect(3026,
          NimbraStub::PlainList(
              {VacationTemplate("v1", Long('n', 256), {Period(Long('b', 15), "e1", {{"s1", Long('t', 15)}})}),
               VacationTemplate("v2", "two")},
              336),
          list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, Long('n', 256));
  ASSERT_EQ(list[0].periods.size(), 1u);
  EXPECT_EQ(list[0].periods[0].begin, Long('b', 15));
  ASSERT_EQ(list[0].periods[0].sections.size(), 1u);
  EXPECT_EQ(list[0].periods[0].sections[0].end, Long('t', 15));
  // The second template was built without periods, so its count of 0 and null pointer must read as
  // an empty list.
  EXPECT_TRUE(list[1].periods.empty());

  // The target is filled beforehand to show what a single template does to it: the id and name are
  // overwritten, but the periods are added behind those already there. A caller that wants the new
  // periods alone has to pass an empty structure.
  AlarmVacationTemplateInfo info;
  info.templateId = "old";
  info.periods.push_back({"kept", "kept", {}});
  Collect(3027, VacationTemplate("v9", "nine", {Period("p1", "p2", {})}), info);
  EXPECT_EQ(info.templateId, "v9");
  EXPECT_EQ(info.name, "nine");
  ASSERT_EQ(info.periods.size(), 2u);
  EXPECT_EQ(info.periods[0].begin, "kept");
  EXPECT_EQ(info.periods[1].begin, "p1");
}

TEST(EventListConvertersTest, CombinationRulesKeepTheRawFlagAndSourcesCopyTheirSecondText) {
  Blob term(12);
  term.Set<int32_t>(0, 5).Set<int32_t>(4, 6).Set<uint8_t>(8, 2);
  Blob rule(592);
  rule.Text(0, 64, "r1")
      .Text(64, 250, "rule")
      .Text(314, 258, "text")
      .Set<int32_t>(572, 3)
      .Set<int32_t>(576, 1)
      .Pointer(584, Blob::Array({term}, 12));
  std::vector<Orvane::AlarmCombinationRule> rules;
  Collect(3023, NimbraStub::PlainList({rule}, 592), rules);
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0].ruleText, "text");
  EXPECT_EQ(rules[0].ruleType, 3);
  ASSERT_EQ(rules[0].items.size(), 1u);
  EXPECT_EQ(rules[0].items[0].value2, 6);
  // The flag byte was set to 2 and must stay 2; turning it into a truth value would give 1.
  EXPECT_EQ(rules[0].items[0].flag, 2);

  Blob member(634);
  member.Text(0, 64, "m1").Text(64, 250, "m2").Text(314, 64, "m3").Text(378, 256, "m4");
  Blob source(1152);
  // The texts lie end to end with widths 64, 250, 256, 314 and 256, which add up to 1140, where
  // the member count follows.
  source.Text(0, 64, "s1").Text(64, 250, Long('s', 250)).Text(314, 256, "s3").Text(570, 314, "s4").Text(884, 256, "s6");
  source.Set<int32_t>(1140, 1).Pointer(1144, Blob::Array({member}, 634));
  Orvane::AlarmCombinationSourcePage page;
  Collect(3024, NimbraStub::PagedList(40, {source}, 1152), page);
  EXPECT_EQ(page.totalCount, 40);
  ASSERT_EQ(page.sources.size(), 1u);
  EXPECT_EQ(page.sources[0].text2, Long('s', 250));
  // The record has no field for text5. It repeats text2, so the same 250 letters are expected in
  // both, and a change to how text2 is read has to keep the two equal.
  EXPECT_EQ(page.sources[0].text5, Long('s', 250));
  EXPECT_EQ(page.sources[0].text6, "s6");
  ASSERT_EQ(page.sources[0].items.size(), 1u);
  EXPECT_EQ(page.sources[0].items[0].strFourth, "m4");
}

TEST(EventListConvertersTest, EventSourceRecordReadsItsTextsAndBothLists) {
  Blob entry(1722);
  // The last text of an entry ends exactly at the entry's size, 698 + 1024 = 1722, as the item's
  // does at 442 + 1024 = 1466. Filling the entry's text completely shows a width that is one byte
  // short.
  entry.Text(0, 64, "e1").Text(698, 1024, Long('z', 1024));
  Blob item(1466);
  item.Text(442, 1024, "i5");
  Blob record(1792);
  // The two counts at 4 and 8 belong to two separate arrays, whose pointers sit at the end of the
  // record, at 1776 and 1784.
  record.Set<int32_t>(4, 1).Set<int32_t>(8, 1).Text(12, 64, Long('a', 64)).Text(752, 1024, "seven");
  record.Pointer(1776, Blob::Array({entry}, 1722)).Pointer(1784, Blob::Array({item}, 1466));
  Orvane::ThirdPartyEventSourceInfo info;
  Collect(10504, record, info);
  EXPECT_EQ(info.text1, Long('a', 64));
  EXPECT_EQ(info.text7, "seven");
  EXPECT_EQ(info.entryCount, 1);
  ASSERT_EQ(info.entries.size(), 1u);
  EXPECT_EQ(info.entries[0].text7, Long('z', 1024));
  ASSERT_EQ(info.items.size(), 1u);
  EXPECT_EQ(info.items[0].text5, "i5");
}

class EventListTest : public EventConfigTest {};

TEST_F(EventListTest, PlanPageFollowsItsVacationListUnderOneNumberAndNamesThePlans) {
  // The id "v1" is listed twice with different names, to settle which one a plan gets.
  NimbraStub::Once(
      "Nimbra_GetAlarmVacationTemplateList",
      Answer().Deliver(3026, NimbraStub::PlainList({VacationTemplate("v1", "first"), VacationTemplate("v2", "other"),
                                                    VacationTemplate("v1", "second")},
                                                   336)));
  NimbraStub::Once("Nimbra_GetPageAlarmPlans",
                   Answer().Deliver(3011, NimbraStub::PagedList(3,
                                                                {PlanElement("p1", "v1"), PlanElement("p2", ""),
                                                                 PlanElement("p3", "none"), PlanElement("p4", "v2")},
                                                                2680)));
  Orvane::QueryEventListParam param;
  param.pageIndex = 1;
  param.pageSize = 4;
  param.typeCodes = {3, 12};
  const int number = events->QueryEventList(param);
  Finish(number);
  // One request produces two notifications under one number: type 35 for the vacation list first,
  // then type 15 for the page. A caller has to tell them apart by type, since the number alone
  // does not say which answer is ready.
  ASSERT_EQ(observer.params.size(), 2u);
  EXPECT_EQ(observer.params[0].operationType, 35);
  EXPECT_EQ(observer.params[0].requestNumber, number);
  EXPECT_EQ(observer.params[1].operationType, 15);

  const auto call = OnlyCall("Nimbra_GetPageAlarmPlans");
  EXPECT_EQ(call.Record<NimbraAlarmPlanPageQuery>(1).nPageSize, 4);
  // The type codes 3 and 12 leave as decimal texts in 64-byte fields, in the third array captured
  // with the query.
  EXPECT_EQ(TextFields(call.At(1).extra[2], 64), (std::vector<std::string>{"3", "12"}));

  EventPageInfo page;
  ASSERT_EQ(events->GetQueryEventListResult(number, page), 0);
  // The scripted total of 3 is smaller than the four plans delivered, and both are passed on as
  // they came; neither corrects the other.
  EXPECT_EQ(page.totalCount, 3);
  ASSERT_EQ(page.plans.size(), 4u);
  // Fetching the page fills in the names by template id. For the doubled "v1" the first name wins.
  // A plan with an empty id, or with one that is not in the list, keeps an empty name.
  EXPECT_EQ(page.plans[0].vacationTemplateName, "first");
  EXPECT_EQ(page.plans[1].vacationTemplateName, "");
  EXPECT_EQ(page.plans[2].vacationTemplateName, "");
  EXPECT_EQ(page.plans[3].vacationTemplateName, "other");
  std::vector<AlarmVacationTemplateInfo> templates;
  EXPECT_EQ(events->GetQueryAlarmVacationTemplateListResult(number, templates), -1);  // used up by the page
}

TEST_F(EventListTest, FailedPlanPageLeavesTheVacationListFetchable) {
  NimbraStub::Once("Nimbra_GetAlarmVacationTemplateList",
                   Answer().Deliver(3026, NimbraStub::PlainList({VacationTemplate("v1", "first")}, 336)));
  // The vacation list succeeds and the page call then fails with 6, so no page is stored. The
  // fetch of the page must give up before it uses up the list, which stays available under the
  // same number.
  NimbraStub::Once("Nimbra_GetPageAlarmPlans", Answer().Return(6));
  const int number = events->QueryEventList(Orvane::QueryEventListParam());
  EXPECT_EQ(Finish(number).errorCode, 6);
  EventPageInfo page;
  EXPECT_EQ(events->GetQueryEventListResult(number, page), -1);
  std::vector<AlarmVacationTemplateInfo> templates;
  ASSERT_EQ(events->GetQueryAlarmVacationTemplateListResult(number, templates), 0);
  ASSERT_EQ(templates.size(), 1u);
}

TEST_F(EventListTest, ConfigurationStatusOfResources) {
  // An empty resource list still gets a valid number, but nothing is called and nothing is
  // notified. A caller must not wait for an answer to it.
  const int empty = events->QueryEventConfigList({});
  EXPECT_NE(empty, -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());

  NimbraStub::Once("Nimbra_BatchGetResourceConfigStatus", Answer().Return(4));
  const int failed = events->QueryEventConfigList({"r1"});
  EXPECT_EQ(Finish(failed).operationType, 10);
  std::map<std::string, Orvane::EventResourceConfig> configs;
  EXPECT_EQ(events->GetQueryEventConfigListResult(failed, configs), -1);
  EXPECT_EQ(LogLines("Orvane::CEventConfig::HandleQueryEventConfigList").at(0).text,
            "Nimbra_BatchGetResourceConfigStatus failed, error code = 4");

  Blob element(80);
  element.Text(0, 64, "r1");
  NimbraStub::Once("Nimbra_BatchGetResourceConfigStatus", Answer().Deliver(3006, NimbraStub::PlainList({element}, 80)));
  const int ok = events->QueryEventConfigList({"r1", "r2"});
  Finish(ok);
  // The failed request is among the recorded calls too, so back() picks the one made for r1 and
  // r2.
  EXPECT_EQ(TextFields(NimbraStub::Calls("Nimbra_BatchGetResourceConfigStatus").back().At(1).extra[0], 64),
            (std::vector<std::string>{"r1", "r2"}));
  ASSERT_EQ(events->GetQueryEventConfigListResult(ok, configs), 0);
  EXPECT_EQ(configs.count("r1"), 1u);
}

// Any text list code answers here; the 64-byte one is scripted.
TEST_F(EventListTest, ConfiguredSourcesTravelInTheNotification) {
  NimbraStub::Once("Nimbra_GetAlarmTypeConfigedSources",
                   Answer().Deliver(3009, NimbraStub::PlainList(TextElements(64, 64, {"s1", "s2"}), 64)));
  const auto& param = Finish(events->QueryEventTypeConfigedSources(-4));
  EXPECT_EQ(param.operationType, 17);
  EXPECT_EQ(param.data, (std::vector<std::string>{"s1", "s2"}));
  // The type code travels as decimal text, sign included, so -4 is sent as "-4".
  EXPECT_EQ(OnlyCall("Nimbra_GetAlarmTypeConfigedSources").Text(1), "-4");
}

TEST_F(EventListTest, CombinationSourceRequestCutsItsTexts) {
  Orvane::CombintionAlarmSourceParam param;
  param.pageIndex = 2;
  param.pageSize = 30;
  param.ruleId = Long('r', 80);
  param.keyword = Long('k', 600);
  const int number = events->QueryAlarmCombinationSourcesByPage(param);
  EXPECT_EQ(Finish(number).operationType, 29);
  const auto query = OnlyCall("Nimbra_GetAlarmCombinationSourcesByPage").Record<NimbraAlarmCombinationSourceQuery>(1);
  EXPECT_EQ(query.nPageIndex, 2);
  EXPECT_EQ(query.nPageSize, 30);
  // The 80-letter rule id is cut to 63 so that its 64-byte field keeps a terminating NUL; the
  // 600-letter keyword is cut to 511 for the same reason.
  EXPECT_EQ(std::string(query.szRuleId), Long('r', 63));
  EXPECT_EQ(std::string(query.szKeyword), Long('k', 511));
  Orvane::AlarmCombinationSourcePage page;
  // No answer was scripted, yet the fetch succeeds: the call's success is enough to store a
  // result, even when no page was delivered. The next fetch finds it used up.
  EXPECT_EQ(events->GetQueryAlarmCombinationSourcesByPageResult(number, page), 0);
  EXPECT_EQ(events->GetQueryAlarmCombinationSourcesByPageResult(number, page), -1);
}

TEST_F(EventListTest, RulesAndOutsideSourcesAreStoredOnSuccessOnly) {
  NimbraStub::Once("Nimbra_GetAlarmCombinationRules", Answer().Return(3));
  const int rules = events->QueryAlarmCombinationRules("q");
  EXPECT_EQ(Finish(rules).operationType, 28);
  EXPECT_EQ(OnlyCall("Nimbra_GetAlarmCombinationRules").Text(1), "q");
  std::vector<Orvane::AlarmCombinationRule> ruleList;
  EXPECT_EQ(events->GetQueryAlarmCombinationRulesResult(rules, ruleList), -1);

  // This call is left unscripted and succeeds, so a result is stored, in contrast to the rules
  // query above, which returned 3 and stored nothing.
  const int sources = events->QueryThridPartyEventSoucesList("x");
  EXPECT_EQ(Finish(sources).operationType, 18);
  Orvane::ThirdPartyEventSourceInfo info;
  EXPECT_EQ(events->GetQueryThridPartyEventSoucesListResult(sources, info), 0);
}

TEST_F(EventListTest, VacationTemplateRecordArraysFollowThePeriodsAndSections) {
  AlarmVacationTemplateInfo info;
  info.templateId = "v-1";
  info.name = Long('n', 300);
  info.periods = {{Long('b', 15), "e", {}}, {"b2", "e2", {{"s1", Long('x', 20)}, {"s2", "t2"}}}};
  const int number = events->ModifyAlarmVacationTemplate(info);
  EXPECT_EQ(Finish(number).operationType, 37);
  const auto call = OnlyCall("Nimbra_UpdateAlarmVacationTemplate");
  const auto record = call.Record<NimbraAlarmVacationTemplate>(1);
  EXPECT_STREQ(record.szTemplateId, "v-1");
  EXPECT_EQ(std::string(record.szName), Long('n', 255));
  ASSERT_EQ(record.nPeriodCount, 2);
  // The record is followed by the period array and then one section array per period, 1 + 2 = 3.
  // The first period has no sections but still takes its place with an empty array, so the second
  // period's sections are at index 2.
  ASSERT_EQ(call.At(1).extra.size(), 3u);
  const std::string& periods = call.At(1).extra[0];
  ASSERT_EQ(periods.size(), 96u);
  // The begin text has 15 letters, the full width of its field, and loses the last one to the NUL.
  EXPECT_EQ(FieldAt(periods, 0, 15), Long('b', 14));
  NimbraAlarmVacationPeriod first;
  // The captured bytes are held in a string, which promises no alignment for a struct with a
  // pointer in it, so the first period is copied out before its fields are read.
  std::memcpy(&first, periods.data(), sizeof(first));
  EXPECT_EQ(first.nSectionCount, 0);
  EXPECT_EQ(first.pSections, nullptr);
  EXPECT_TRUE(call.At(1).extra[1].empty());
  // Two sections give four 15-byte texts in the order begin, end, begin, end. The 20-letter end is
  // cut to 14.
  EXPECT_EQ(TextFields(call.At(1).extra[2], 15), (std::vector<std::string>{"s1", Long('x', 14), "s2", "t2"}));

  AlarmVacationTemplateInfo empty;
  const int none = events->AddAlarmVacationTemplate(empty);
  Finish(none);
  const auto added = OnlyCall("Nimbra_AddAlarmVacationTemplate").Record<NimbraAlarmVacationTemplate>(1);
  EXPECT_EQ(added.nPeriodCount, 0);
  EXPECT_EQ(added.pPeriods, nullptr);
}

TEST_F(EventListTest, AddNotifiesTheAssignedIdAndIgnoresAnyIdGiven) {
  // Arguments count from 0 with the handle first, so 2 is the one after the record; the platform
  // writes the new id there.
  NimbraStub::Once("Nimbra_AddAlarmVacationTemplate", Answer().Output(2, Blob::Text("new-id")));
  AlarmVacationTemplateInfo info;
  info.templateId = "mine";
  // The reference points at the last recorded notification, so it is read before another request
  // can add one.
  const auto& param = Finish(events->AddAlarmVacationTemplate(info));
  EXPECT_EQ(param.operationType, 36);
  EXPECT_EQ(param.text, "new-id");
  const auto record = OnlyCall("Nimbra_AddAlarmVacationTemplate").Record<NimbraAlarmVacationTemplate>(1);
  // The whole 64-byte field is compared, not just the text up to the first NUL, so "mine" must not
  // be left anywhere in it.
  EXPECT_EQ(std::string(record.szTemplateId, 64), std::string(64, '\0'));
}

TEST_F(EventListTest, OnlyAFailedVacationDeleteKeepsItsTexts) {
  const auto list = NimbraStub::PlainList(TextElements(64, 64, {"plan-a"}), 64);
  // The successful delete delivers the same list as the failing one below, so the return code
  // alone decides whether the texts are kept.
  NimbraStub::Once("Nimbra_DeleteAlarmVacationTemplate", Answer().Deliver(3009, list));
  const int ok = events->DeleteAlarmVacationTemplate("v1");
  EXPECT_EQ(Finish(ok).operationType, 38);
  std::vector<std::string> texts;
  EXPECT_EQ(events->GetDeleteAlarmVacationTemplateResult(ok, texts), -1);

  NimbraStub::Once("Nimbra_DeleteAlarmVacationTemplate", Answer().Return(9).Deliver(3009, list));
  const int failed = events->DeleteAlarmVacationTemplate("v1");
  EXPECT_EQ(Finish(failed).errorCode, 9);
  ASSERT_EQ(events->GetDeleteAlarmVacationTemplateResult(failed, texts), 0);
  EXPECT_EQ(texts, std::vector<std::string>{"plan-a"});
  EXPECT_EQ(events->GetDeleteAlarmVacationTemplateResult(failed, texts), -1);
}

TEST_F(EventListTest, VacationQueriesStoreOnSuccess) {
  NimbraStub::Once("Nimbra_GetAlarmVacationTemplateInfo", Answer().Deliver(3027, VacationTemplate("v1", "one")));
  const int one = events->QueryAlarmVacationTemplateInfo(Long('v', 70));
  EXPECT_EQ(Finish(one).operationType, 34);
  // An id of 70 letters is cut to 63 before it is sent, as it would be in a 64-byte field.
  EXPECT_EQ(OnlyCall("Nimbra_GetAlarmVacationTemplateInfo").Text(1), Long('v', 63));
  AlarmVacationTemplateInfo info;
  ASSERT_EQ(events->GetQueryAlarmVacationTemplateInfoResult(one, info), 0);
  EXPECT_EQ(info.name, "one");

  NimbraStub::Once("Nimbra_GetAlarmVacationTemplateList", Answer().Return(2));
  const int list = events->QueryAlarmVacationTemplateList();
  EXPECT_EQ(Finish(list).errorCode, 2);
  std::vector<AlarmVacationTemplateInfo> templates;
  // Error 2 leaves nothing stored under the number, so the fetch fails although the request itself
  // was accepted and notified.
  EXPECT_EQ(events->GetQueryAlarmVacationTemplateListResult(list, templates), -1);
  EXPECT_EQ(LogLines("Orvane::CEventConfig::HandleQueryAlarmVacationTemplateList").at(0).text,
            "Nimbra_GetAlarmVacationTemplateList failed, error code = 2");
}

}  // namespace
}  // namespace OrvaneTest
