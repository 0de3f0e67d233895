/*
 * Follows alarm plans in both directions: program structures laid out as platform records,
 * platform records read back, and the plan operations run through the delegate. For the round
 * trip, SamplePlan fills a plan, CAlarmPlanRequest lays it out, CollectListResult reads it with
 * code 3007, and Describe turns expected and actual plans into text for one comparison. The
 * operation tests script an answer before running the queue, then look at the captured call, the
 * notification and the result stored under the request's number. Stored results can be fetched
 * once, and what gets stored depends on the operation.
 */
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "collection/Collect.h"
#include "collection/ListCollector.h"
#include "event/EventConfigRequests.h"
#include "event/EventConfigTest.h"
#include "support/FixedTextFields.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::AddEventInfo;
using Orvane::EventInfo;
using Orvane::EventOperateResult;

// Every field of a plan as one text, so two plans compare field by field in a failure message.
std::string Describe(const EventInfo& p) {
  std::ostringstream o;
  // Brackets keep the borders between texts visible: "a" and "b" print as [a][b], which differs
  // from [ab] for a single text.
  auto texts = [&o](const std::vector<std::string>& v) {
    for (const auto& t : v) o << '[' << t << ']';
    o << '\n';
  };
  // Plans are compared through this text alone, so a field missing here could be lost in the round
  // trip unnoticed. A field added to EventInfo has to be added here too.
  o << p.planId << '|' << p.name << '|' << p.enable << '|' << p.typeCode << '|' << p.secondCode << '|' << p.planValue
    << '|' << p.description << '|' << p.extraId << '|' << p.vacationTemplateId << '|' << p.vacationTemplateName << '|'
    << p.planFlag << '|' << p.tailFlag << '|' << p.tailText << '\n';
  for (const auto& s : p.sources) o << '{' << s.sourceKey << ',' << s.sourceCode << ',' << s.sourceName << '}';
  o << "\n1:" << p.linkage1.flag1 << p.linkage1.flag2 << p.linkage1.flag3 << ',' << p.linkage1.value1 << ','
    << p.linkage1.value2 << ',' << p.linkage1.value3 << ',' << p.linkage1.value4 << ',' << p.linkage1.value5;
  texts(p.linkage1.texts);
  o << "2:" << p.linkage2.value1 << ',' << p.linkage2.value2;
  texts(p.linkage2.texts);
  o << "3:" << p.linkage3.value1 << ',' << p.linkage3.value2;
  texts(p.linkage3.texts);
  o << "4:" << p.linkage4.value;
  for (const auto& i : p.linkage4.items) o << '{' << i.nId << ',' << i.strText << '}';
  o << "\n5:" << p.linkage5.value;
  for (const auto& i : p.linkage5.items) o << '{' << i.id << ',' << i.first << ',' << i.second << '}';
  o << "\n6:" << p.linkage6.flag1 << p.linkage6.flag2 << ',' << p.linkage6.text;
  for (const auto& i : p.linkage6.items) o << '{' << i.strFirst << ',' << i.strSecond << ',' << i.strThird << '}';
  o << "\n7:" << p.linkage7.value;
  for (const auto& i : p.linkage7.pairs) o << '{' << i.strFirst << ',' << i.strSecond << '}';
  o << "\n8:" << p.linkage8.value;
  for (const auto& i : p.linkage8.items) o << '{' << i.first << ',' << i.value << ',' << i.second << '}';
  o << "\n9:" << p.linkage9.value1 << ',' << p.linkage9.value2 << ',' << p.linkage9.value3;
  for (const auto& i : p.linkage9.items) o << '{' << i.text << ',' << i.value << '}';
  o << "\n10:" << p.linkage10.value1 << ',' << p.linkage10.value2 << ',' << p.linkage10.value3 << ','
    << p.linkage10.flag;
  for (const auto& i : p.linkage10.items) o << '{' << i.text << ',' << i.value1 << ',' << i.value2 << '}';
  o << "\n11:";
  for (const auto& i : p.linkage11.pairs) o << '{' << i.strFirst << ',' << i.strSecond << '}';
  return o.str();
}

std::string Long(char c, size_t n) { return std::string(n, c); }

// A plan with a distinct non-default value in every field, texts at and past their widths.
EventInfo SamplePlan() {
  EventInfo p;
  // 63 letters are the most a 64-byte field holds beside its NUL, as 2047 are for the 2048-byte
  // description, so these come back whole. The 300-letter name and the 70-letter source code are
  // too long and show the cut.
  p.planId = Long('i', 63);
  p.name = Long('n', 300);
  p.enable = 0;
  // Both codes travel as decimal texts, so a negative number and the largest 32-bit one test the
  // sign and the full ten digits.
  p.typeCode = -15;
  p.secondCode = 2147483647;
  p.planValue = -7;
  p.description = Long('d', 2047);
  p.sources = {{"key-a", "code-a", "name-a"}, {"key-b", Long('c', 70), "name-b"}};
  p.extraId = "extra";
  p.vacationTemplateId = "vac-1";
  p.vacationTemplateName = "not sent";
  p.planFlag = 0;
  p.linkage1 = {true, false, 11, -12, 13, true, 14, {"t1", Long('t', 64)}, 15};
  // The first number of this block and of linkage9 is kept below 256, because it comes back as a
  // single byte; a larger one would break the round trip.
  p.linkage2 = {21, 22, {"u1"}};
  p.linkage3 = {31, 32, {"v1", "v2", "v3"}};
  p.linkage4 = {41, {{401, "it-1"}, {402, Long('x', 63)}}};
  // ReadBack does not shorten these texts, nor the 319 and 249 letters in linkage6 and linkage11,
  // so they have to survive the round trip whole.
  p.linkage5 = {51, {{501, Long('f', 1279), Long('s', 1023)}}};
  p.linkage6 = {true, true, "six", {{"a", "b", Long('c', 319)}}};
  p.linkage7 = {71, {{"p1", "p2"}, {"p3", "p4"}}};
  p.linkage8 = {81, {{"q1", -801, "q2"}}};
  p.linkage9 = {91, -92, -93, {{"r1", -901}, {"r2", 902}}};
  p.linkage10 = {101, 102, -103, true, {{"s1", 1001, -1002}}};
  p.linkage11 = {{{"w1", Long('w', 249)}}};
  p.tailFlag = true;
  p.tailText = "tail";
  return p;
}

// What reading the modified plan back must give: the cut texts, the sources as
// codes alone, and the fields that travel one way only at their defaults.
EventInfo ReadBack(EventInfo p) {
  // Matches SamplePlan and not just any plan: resize would pad a name shorter than 249 letters
  // instead of cutting it, and the second text of linkage1 has to exist. That text goes from 64
  // letters to 63.
  p.name.resize(249);
  // A modified plan sends just the code of a source, so the key and the name come back empty, and
  // the 70-letter code comes back with 63.
  for (auto& s : p.sources) s = {"", s.sourceCode.substr(0, 63), ""};
  p.vacationTemplateName.clear();
  p.planFlag = 1;
  p.tailFlag = false;
  p.tailText.clear();
  p.linkage1.texts[1].resize(63);
  return p;
}

TEST(AlarmPlanRecordTest, ModifiedPlanReadsBackWithItsSummaryAndElevenBlocks) {
  const EventInfo plan = SamplePlan();
  const Orvane::CAlarmPlanRequest request(plan);
  EventInfo back;
  // The request's own record is read as if the platform had delivered it, so a field written and
  // read at different places shows as a difference. A mistake made alike on both sides would not,
  // which is why other tests here check fixed offsets.
  Orvane::CollectListResult(3007, request.Get(), 0, &back);
  EXPECT_EQ(Describe(back), Describe(ReadBack(plan)));
}

TEST(AlarmPlanRecordTest, BlockLeadingNumbersReadBackAsOneByte) {
  EventInfo plan = SamplePlan();
  // The low byte is what survives: 0x1234 comes back as 0x34. For linkage9, 300 is 256 + 44 and
  // comes back as 44. Values of 256 and more in these fields do not survive a query followed by a
  // modify.
  plan.linkage2.value1 = 0x1234;
  plan.linkage9.value1 = 300;
  const Orvane::CAlarmPlanRequest request(plan);
  EventInfo back;
  Orvane::CollectListResult(3007, request.Get(), 0, &back);
  EXPECT_EQ(back.linkage2.value1, 0x34);
  EXPECT_EQ(back.linkage9.value1, 300 & 0xFF);
}

TEST(AlarmPlanRecordTest, PlatformPlanFieldsAreReadWithinTheirWidths) {
  // Full-width texts followed by other bytes: a width one off shows.
  Blob source(378);
  source.Text(0, 64, Long('k', 64)).Text(64, 64, Long('c', 64)).Text(128, 250, Long('m', 250));
  Blob record(3112);
  record.Text(0, 64, Long('i', 64))
      .Text(64, 250, Long('n', 250))
      .Set<uint8_t>(314, 2)
      .Text(315, 64, "12x")
      .Text(379, 65, "")
      .Set<int32_t>(444, 9)
      .Text(464, 2048, Long('d', 2048))
      .Set<int32_t>(2512, 1)
      .Pointer(2520, Blob::Array({source}, 378))
      .Text(2528, 64, Long('e', 64))
      .Text(2592, 64, Long('v', 64))
      .Set<uint8_t>(2656, 0);
  EventInfo info;
  // 5 is neither the default 1 nor zero, so it shows that reading a null record leaves the target
  // untouched.
  info.planFlag = 5;
  Orvane::CollectListResult(3007, nullptr, 0, &info);  // nothing to read
  EXPECT_EQ(info.planFlag, 5);
  info = EventInfo();
  Collect(3007, record, info);
  EXPECT_EQ(info.planId, Long('i', 64));
  EXPECT_EQ(info.name, Long('n', 250));
  // The enable byte is passed on as a number, so 2 stays 2.
  EXPECT_EQ(info.enable, 2);
  // The number ends at the first character that is not a digit, so "12x" reads as 12. The empty
  // text beside it reads as 0, not as the default -1.
  EXPECT_EQ(info.typeCode, 12);
  EXPECT_EQ(info.secondCode, 0);
  EXPECT_EQ(info.planValue, 9);
  EXPECT_EQ(info.description, Long('d', 2048));
  ASSERT_EQ(info.sources.size(), 1u);
  EXPECT_EQ(info.sources[0].sourceKey, Long('k', 64));
  EXPECT_EQ(info.sources[0].sourceCode, Long('c', 64));
  EXPECT_EQ(info.sources[0].sourceName, Long('m', 250));
  EXPECT_EQ(info.extraId, Long('e', 64));
  EXPECT_EQ(info.vacationTemplateId, Long('v', 64));
  EXPECT_EQ(info.planFlag, 1);  // not read from the platform
  // The record sets nothing for the eleven blocks, and a text count of zero must read as an empty
  // list.
  EXPECT_TRUE(info.linkage1.texts.empty());
}

TEST(AlarmPlanRecordTest, DefaultsOfThePlanRecords) {
  const EventInfo info;
  EXPECT_EQ(info.enable, 1);
  // An untouched plan has -1 in both codes, while one read from empty texts has 0, so the two
  // states can be told apart.
  EXPECT_EQ(info.typeCode, -1);
  EXPECT_EQ(info.secondCode, -1);
  EXPECT_EQ(info.planFlag, 1);
  EXPECT_TRUE(info.linkage1.flag2);
  EXPECT_EQ(info.linkage1.value4, 1);
  EXPECT_EQ(info.linkage2.value2, 1);
  EXPECT_EQ(info.linkage3.value2, 5);
}

TEST(AlarmPlanRecordTest, PageRequestCarriesCodesAsDecimalTextsAndListsInTheirSlots) {
  Orvane::QueryEventListParam param;
  param.keyword = Long('k', 300);
  param.pageIndex = 2;
  param.pageSize = 25;
  param.firstIds = {"f1"};
  param.secondIds = {"s1", "s2"};
  param.typeCodes = {3, 12};
  const Orvane::CAlarmPlanPageRequest request(param);
  const NimbraAlarmPlanPageQuery& q = *request.Get();
  EXPECT_EQ(q.nPageIndex, 2);
  EXPECT_EQ(q.nPageSize, 25);
  // 300 letters are cut to 249, which leaves room for the NUL in a 250-byte field.
  EXPECT_EQ(std::string(q.szKeyword), Long('k', 249));
  ASSERT_EQ(q.nTypeCodeCount, 2);
  EXPECT_STREQ(q.pTypeCodes[0], "3");
  EXPECT_STREQ(q.pTypeCodes[1], "12");
  // Copies all 64 bytes of the entry, not just its text, so that anything left behind the NUL
  // would be found.
  EXPECT_TRUE(ZeroAfterText(std::string(q.pTypeCodes[1], 64), 0, 64));
  ASSERT_EQ(q.nSecondIdCount, 2);
  EXPECT_STREQ(q.pSecondIds[1], "s2");
  ASSERT_EQ(q.nFirstIdCount, 1);
  EXPECT_STREQ(q.pFirstIds[0], "f1");

  // Braces are needed here: with round brackets the line would declare a function named empty
  // instead of an object.
  const Orvane::CAlarmPlanPageRequest empty{Orvane::QueryEventListParam()};
  EXPECT_EQ(empty.Get()->nTypeCodeCount, 0);
  EXPECT_EQ(empty.Get()->pTypeCodes, nullptr);
  EXPECT_EQ(empty.Get()->pFirstIds, nullptr);
  EXPECT_EQ(empty.Get()->pSecondIds, nullptr);
}

// With nothing to send, every list of the plan requests travels as count 0
// and a null pointer.
TEST(AlarmPlanRecordTest, EmptyListsTravelAsCountZeroAndNoArray) {
  // One holder serves both plan records and the id list below, so it has to outlive the checks on
  // them.
  Orvane::CRequestArrays arrays;
  NimbraAlarmPlan added = Orvane::ZeroedRecord<NimbraAlarmPlan>();
  Orvane::FillAlarmPlanAdd(AddEventInfo(), &added, arrays);
  NimbraAlarmPlan modified = Orvane::ZeroedRecord<NimbraAlarmPlan>();
  Orvane::FillAlarmPlanModify(EventInfo(), &modified, arrays);
  for (const NimbraAlarmPlan* plan : {&added, &modified}) {
    // The source list comes first, then the list of each of the eleven blocks, twelve pairs in
    // all. A failure prints the position counted from 0, so 0 means the sources and 8 the block at
    // 2976.
    const std::pair<int32_t, const void*> lists[] = {
        {plan->nSourceCount, plan->pSources},       {plan->stru2664.nTextCount, plan->stru2664.pTexts},
        {plan->stru2720.nCount, plan->stru2720.pItems}, {plan->stru2736.nTextCount, plan->stru2736.pTexts},
        {plan->stru2760.nCount, plan->stru2760.pItems}, {plan->stru2776.nTextCount, plan->stru2776.pTexts},
        {plan->stru2808.nCount, plan->stru2808.pItems}, {plan->stru2888.nCount, plan->stru2888.pItems},
        {plan->stru2976.nCount, plan->stru2976.pItems}, {plan->stru3064.nCount, plan->stru3064.pItems},
        {plan->stru3080.nCount, plan->stru3080.pItems}, {plan->stru3096.nCount, plan->stru3096.pItems},
    };
    for (size_t i = 0; i < sizeof(lists) / sizeof(lists[0]); ++i) {
      EXPECT_EQ(lists[i].first, 0) << (plan == &added ? "add " : "modify ") << i;
      EXPECT_EQ(lists[i].second, nullptr) << (plan == &added ? "add " : "modify ") << i;
    }
  }
  NimbraAlarmPlanIdList ids = Orvane::ZeroedRecord<NimbraAlarmPlanIdList>();
  // A count of 5 is planted first, so the check proves that the fill writes 0 and does not just
  // leave a zeroed record as it was.
  ids.nCount = 5;
  Orvane::FillTextArray64({}, &ids, arrays);
  EXPECT_EQ(ids.nCount, 0);
  EXPECT_EQ(ids.pIds, nullptr);
}

class AlarmPlanTest : public EventConfigTest {};

TEST_F(AlarmPlanTest, NotReadyRefusesThePlanOperations) {
  // Without a user manager the six operations return -1 at once and queue nothing: no platform
  // call and no notification follows, so a caller cannot count on an error notice.
  manager->ClearUserManager();
  EXPECT_EQ(events->QueryEvent("p"), -1);
  EXPECT_EQ(events->AddEvent(AddEventInfo()), -1);
  EXPECT_EQ(events->ModifyEvent(EventInfo()), -1);
  EXPECT_EQ(events->DelEvent({"p"}), -1);
  EXPECT_EQ(events->DelEventBySources({"s"}), -1);
  EXPECT_EQ(events->EnableEvent({"p"}, true, false), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

TEST_F(AlarmPlanTest, AddSendsTheFilledRecordCutAndWithoutAnId) {
  AddEventInfo info;
  info.name = Long('n', 300);
  info.typeCode = -15;
  info.secondCode = 8;
  info.planValue = 44;
  info.enable = true;
  info.planFlag = false;
  info.note = "never sent";
  // The second entry has a text of 80 letters, longer than its field, and a negative number, so
  // both the cut and the sign can be checked in the array.
  info.linkage9.items = {{"a", 1}, {Long('b', 80), -2}};
  const auto& param = Finish(events->AddEvent(info));
  EXPECT_EQ(param.operationType, 4);
  EXPECT_EQ(param.sdkHandle, kManagerHandle);

  const auto call = OnlyCall("Nimbra_AddAlarmPlanEx");
  EXPECT_EQ(call.Int(0), kManagerHandle);
  const auto record = call.Record<NimbraAlarmPlan>(1);
  // The whole field is compared, because the platform assigns the id of a new plan and no stray
  // byte should go out in its place.
  EXPECT_EQ(std::string(record.szPlanId, 64), std::string(64, '\0'));
  EXPECT_EQ(std::string(record.szName), Long('n', 249));
  EXPECT_EQ(record.byEnable, 1);
  EXPECT_STREQ(record.szNumber315, "-15");
  EXPECT_STREQ(record.szNumber379, "8");
  EXPECT_EQ(record.nValue444, 44);
  EXPECT_EQ(record.byFlag2656, 0);
  // No sources: count 0 and no array.
  EXPECT_EQ(record.nSourceCount, 0);
  EXPECT_EQ(record.pSources, nullptr);
  // The source array keeps its place among the captured arrays even when it is empty. The
  // positions therefore do not shift, and the list of the block at 2976 is found at index 8
  // although the lists before it are empty.
  EXPECT_TRUE(call.At(1).extra[0].empty());
  // The 128-byte entries of the block at 2976 are zero after each text.
  ASSERT_EQ(record.stru2976.nCount, 2);
  const std::string& entries = call.At(1).extra[8];
  ASSERT_EQ(entries.size(), 256u);
  for (size_t at : {0, 64, 128, 192}) EXPECT_TRUE(ZeroAfterText(entries, at, 64)) << at;
  // An entry is two 64-byte texts, the number before the text, the reverse of the order in the
  // structure. {"a", 1} puts "1" at offset 0, and the second entry puts "-2" at 128 and its text,
  // cut from 80 letters to 63, at 192.
  EXPECT_EQ(FieldAt(entries, 0, 64), "1");
  EXPECT_EQ(FieldAt(entries, 128, 64), "-2");
  EXPECT_EQ(FieldAt(entries, 192, 64), Long('b', 63));
}

TEST_F(AlarmPlanTest, ModifySendsTheIdAndEachSourceAsItsCodeAlone) {
  EventInfo plan = SamplePlan();
  Finish(events->ModifyEvent(plan));
  const auto call = OnlyCall("Nimbra_UpdateAlarmPlan");
  const auto record = call.Record<NimbraAlarmPlan>(1);
  EXPECT_EQ(std::string(record.szPlanId), plan.planId);
  ASSERT_EQ(record.nSourceCount, 2);
  const std::string& sources = call.At(1).extra[0];
  ASSERT_EQ(sources.size(), 2 * 378u);
  // A source entry is a 64-byte key, a 64-byte code and a 250-byte name, 378 bytes together. The
  // sample has keys and names, but the request leaves both fields zero. The second code is cut
  // from 70 letters to 63.
  for (size_t i = 0; i < 2; ++i) {
    const std::string entry = sources.substr(i * 378, 378);
    EXPECT_EQ(entry.substr(0, 64), std::string(64, '\0'));
    EXPECT_EQ(FieldAt(entry, 64, 64), plan.sources[i].sourceCode.substr(0, 63));
    EXPECT_EQ(entry.substr(128), std::string(250, '\0'));
  }
}

// An add or modify answer is kept whenever it holds something, whatever the code.
TEST_F(AlarmPlanTest, SaveAnswersAreKeptWhenNotEmptyWhateverTheCode) {
  // The failure's fields add up to its size: three texts of 64, 64 and 252 bytes reach 380, where
  // the 4-byte code follows.
  Blob failure(384);
  failure.Text(0, 64, "p1").Text(64, 64, "plan").Text(128, 252, "why").Set<int32_t>(380, 17);
  Blob answer(32);
  answer.Set<int32_t>(0, 1).Pointer(8, Blob::Array({failure}, 384));
  // The call both fails with 5 and delivers an answer. The answer has to be kept, since it says
  // which plan failed and why.
  NimbraStub::Once("Nimbra_AddAlarmPlanEx", Answer().Return(5).Deliver(11100, answer));
  const int failed = events->AddEvent(AddEventInfo());
  EXPECT_EQ(Finish(failed).errorCode, 5);
  EventOperateResult result;
  ASSERT_EQ(events->GetAddEventResult(failed, result), 0);
  ASSERT_EQ(result.failures.size(), 1u);
  EXPECT_EQ(result.failures[0].id, "p1");
  EXPECT_EQ(result.failures[0].code, 17);
  EXPECT_EQ(events->GetAddEventResult(failed, result), -1);

  // With no answer scripted the add succeeds but delivers nothing, and nothing is stored. A failed
  // fetch after an add therefore does not mean that the add failed; the error code in the
  // notification tells.
  const int empty = events->AddEvent(AddEventInfo());
  EXPECT_EQ(Finish(empty).errorCode, 0);
  EXPECT_EQ(events->GetAddEventResult(empty, result), -1);

  NimbraStub::Once("Nimbra_UpdateAlarmPlan", Answer().Return(0).Deliver(11102, answer));
  const int modified = events->ModifyEvent(EventInfo());
  Finish(modified);
  EXPECT_EQ(events->GetAddEventResult(modified, result), -1);  // each operation its own store
  EXPECT_EQ(events->GetModifyEventResult(modified, result), 0);
}

TEST_F(AlarmPlanTest, QueryStoresThePlanOnSuccessOnlyAndNotifiesItsId) {
  Blob plan(3112);
  plan.Text(0, 64, "p-1").Text(64, 250, "name");
  NimbraStub::Once("Nimbra_GetAlarmPlanEx", Answer().Deliver(3007, plan));
  const int found = events->QueryEvent("p-1");
  const auto& ok = Finish(found);
  EXPECT_EQ(ok.operationType, 1);
  EXPECT_EQ(ok.text, "p-1");
  EXPECT_EQ(OnlyCall("Nimbra_GetAlarmPlanEx").Text(1), "p-1");
  EventInfo info;
  ASSERT_EQ(events->GetQueryEventResult(found, info), 0);
  EXPECT_EQ(info.name, "name");
  // The name is changed before the second fetch to show that a fetch with nothing stored leaves
  // the caller's structure as it was.
  info.name = "kept";
  EXPECT_EQ(events->GetQueryEventResult(found, info), -1);
  EXPECT_EQ(info.name, "kept");

  // The platform delivers a plan although it reports -3. Unlike an add or modify answer, this one
  // is dropped because of the code.
  NimbraStub::Once("Nimbra_GetAlarmPlanEx", Answer().Return(-3).Deliver(3007, plan));
  const int missing = events->QueryEvent("unknown");
  const auto& failed = Finish(missing);
  EXPECT_EQ(failed.errorCode, -3);
  // The notification carries the id that was asked for; the plan delivered with the error has the
  // id "p-1".
  EXPECT_EQ(failed.text, "unknown");
  EXPECT_EQ(events->GetQueryEventResult(missing, info), -1);
  const auto lines = LogLines("Orvane::CEventConfig::HandleQueryEvent");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "Nimbra_GetAlarmPlanEx success.");
  EXPECT_EQ(lines[1].text, "Nimbra_GetAlarmPlanEx failed. error code = -3");
  EXPECT_EQ(lines[1].level, 6);
}

TEST_F(AlarmPlanTest, DeletesSendTheirIdListsAndAnEmptyOneAsCountZero) {
  Finish(events->DelEvent({"a", Long('z', 70)}));
  auto call = OnlyCall("Nimbra_BatchDeleteAlarmPlans");
  EXPECT_EQ(call.Int(0), kManagerHandle);
  EXPECT_EQ(call.Record<NimbraAlarmPlanIdList>(1).nCount, 2);
  // The 70-letter id is cut to 63 in its 64-byte entry.
  EXPECT_EQ(TextFields(call.At(1).extra[0], 64), (std::vector<std::string>{"a", Long('z', 63)}));

  NimbraStub::Script("Nimbra_BatchDeleteAlarmPlans", Answer().Return(8));
  // An empty list is not held back. It goes to the platform with count 0 and a null pointer, and
  // the 8 returned there is passed on as the error code.
  const auto& empty = Finish(events->DelEvent({}));
  EXPECT_EQ(empty.operationType, 5);
  EXPECT_EQ(empty.errorCode, 8);
  const auto calls = NimbraStub::Calls("Nimbra_BatchDeleteAlarmPlans");
  ASSERT_EQ(calls.size(), 2u);
  const auto list = calls[1].Record<NimbraAlarmPlanIdList>(1);
  EXPECT_EQ(list.nCount, 0);
  EXPECT_EQ(list.pIds, nullptr);

  const auto& bySources = Finish(events->DelEventBySources({"src"}));
  EXPECT_EQ(bySources.operationType, 39);
  call = OnlyCall("Nimbra_BatchDeleteAlarmPlansBySources");
  EXPECT_EQ(TextFields(call.At(1).extra[0], 64), std::vector<std::string>{"src"});
  EXPECT_EQ(LogLines("Orvane::CEventConfig::HandleDelEventBySources").at(0).text,
            "Nimbra_BatchDeleteAlarmPlansBySources success.");
}

TEST_F(AlarmPlanTest, EnablePutsItsTwoFlagsAtZeroAndSixteen) {
  struct Case {
    bool enable;
    bool second;
  };
  // One flag true and the other false, both ways round, shows swapped flags; both true shows one
  // being written over the other.
  for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    // Starts each round without the calls of the one before, so that OnlyCall finds a single one.
    NimbraStub::Reset();
    Finish(events->EnableEvent({"p1", "p2"}, c.enable, c.second));
    const auto call = OnlyCall("Nimbra_BatchUpdateAlarmPlanStatus");
    const auto status = call.Record<NimbraAlarmPlanStatus>(1);
    EXPECT_EQ(status.byFlag0, c.enable);
    EXPECT_EQ(status.byFlag16, c.second);
    EXPECT_EQ(status.nCount, 2);
    EXPECT_EQ(TextFields(call.At(1).extra[0], 64), (std::vector<std::string>{"p1", "p2"}));
  }
}

TEST_F(AlarmPlanTest, EnableKeepsItsFailuresWhateverTheCode) {
  Blob failure(384);
  failure.Text(0, 64, "p2").Set<int32_t>(380, 4);
  // This answer is 16 bytes, the count at 0 and the pointer at 8, shorter than the 32 bytes of an
  // add or modify answer, but its failures have the same 384-byte layout.
  Blob answer(16);
  answer.Set<int32_t>(0, 1).Pointer(8, Blob::Array({failure}, 384));
  NimbraStub::Once("Nimbra_BatchUpdateAlarmPlanStatus", Answer().Return(2).Deliver(11101, answer));
  const int number = events->EnableEvent({"p2"}, false, false);
  EXPECT_EQ(Finish(number).operationType, 16);
  std::vector<Orvane::EventFailInfo> failures;
  // The call returned 2 and its failures are stored all the same, so the caller can see that "p2"
  // was the plan refused.
  ASSERT_EQ(events->GetEnableEventResult(number, failures), 0);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].id, "p2");
  EXPECT_EQ(events->GetEnableEventResult(number, failures), -1);
}

TEST_F(AlarmPlanTest, RefreshNoticeReadsTheIdWithinTheMessage) {
  struct Case {
    std::string bytes;  // the message, exactly its length
    std::string id;     // what the platform is asked for
  };
  const std::string full = Long('a', 64);
  // An id ends at 64 bytes, at the message's end or at the first NUL, whichever comes first. 64
  // letters without a NUL are taken whole, 68 bytes are cut to 64, ten give ten, and "p-9" stops
  // at its NUL. That last string is built with an explicit length of 8, since otherwise it would
  // end at the NUL itself.
  for (const Case& c : {Case{full, full}, Case{full + "tail", full}, Case{Long('b', 10), Long('b', 10)},
                        Case{std::string("p-9\0junk", 8), "p-9"}}) {
    NimbraStub::Reset();
    // The observer records across rounds, so it is emptied for the check on exactly one
    // notification.
    observer.params.clear();
    // A heap copy of exactly the message's bytes, so a read past it shows.
    std::unique_ptr<char[]> message(new char[c.bytes.size()]);
    std::memcpy(message.get(), c.bytes.data(), c.bytes.size());
    // The refresh hands no number back to the test, so the queue is pumped directly and the number
    // is read from the notification, where it must be a valid one.
    manager->RefreshAlarmPlan(message.get(), static_cast<int>(c.bytes.size()));
    ASSERT_TRUE(PumpIdle());
    EXPECT_EQ(OnlyCall("Nimbra_GetAlarmPlanEx").Text(1), c.id);
    ASSERT_EQ(observer.params.size(), 1u);
    EXPECT_EQ(observer.params[0].operationType, 1);
    EXPECT_EQ(observer.params[0].text, c.id);
    EXPECT_NE(observer.params[0].requestNumber, -1);
  }
}

TEST_F(AlarmPlanTest, NoticesWithoutDataOrIgnoredPostNothing) {
  const char id[] = "p-1";
  // A null message with a positive length, and a real one with length 0 or -1, are dropped before
  // anything is queued.
  manager->RefreshAlarmPlan(nullptr, 4);
  manager->RefreshAlarmPlan(id, 0);
  manager->RefreshAlarmPlan(id, -1);
  // This notice does nothing even with a valid id and length.
  manager->IgnoreAlarmPlanNotice(id, 3);
  manager->IgnoreAlarmPlanNotice(nullptr, 3);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(observer.params.empty());

  manager->ClearUserManager();  // a refresh of a manager not ready asks nothing
  manager->RefreshAlarmPlan(id, 3);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

}  // namespace
}  // namespace OrvaneTest
