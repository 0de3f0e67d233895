// Channel record status, pages of channels with their storage plans, plan
// logs and the new-device plan.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "collection/Collect.h"
#include "recording/RecordConfigTest.h"
#include "support/FixedTextFields.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using NimbraStub::PagedList;
using Orvane::ChannelRecordConfigStatus;
using Orvane::DeviceNewRecordInfo;
using StatusMap = std::map<std::string, ChannelRecordConfigStatus>;

// Checks the channel-wide side of the record configuration: status maps, storage plan pages, plan
// logs and the weekly plan for new devices. A test scripts what the Nimbra function delivers,
// starts the request, waits for its notification and compares the recorded arguments with the
// expected layout. Results then come out of a store, by request number or, for the new-device
// plan, by channel id, and can be taken once. Helper functions build the binary records, with
// texts often filling their fields so that a read past the width shows up. Requests that fail a
// check are recognised by the absence of calls, notifications and log lines.
Blob StatusEntry(const std::string& channel, int32_t a, int32_t b, int32_t c) {
  return Blob(76).Text(0, 64, channel).Set<int32_t>(64, a).Set<int32_t>(68, b).Set<int32_t>(72, c);
}

// Three entries arrive for two channels. "a" is reported first as 1, 2, 0 and then as 0, 1, 1; the
// later entry replaces the earlier one, so the map has two keys and "a" ends as false, true, true.
TEST_F(RecordConfigTest, StatusQueriesSendEveryChannelAndStoreTheMap) {
  NimbraStub::Script("Nimbra_BatchGetChannelConfigStatus",
                     Answer().Deliver(204, NimbraStub::PlainList({StatusEntry("a", 1, 2, 0), StatusEntry("b", 2, 1, 1),
                                                                  StatusEntry("a", 0, 1, 1)},
                                                                 76)));
  const int number = config->QueryChannelRecordConfigStatus({"a", std::string(70, 'b')});
  const Param param = Finish(number);
  EXPECT_EQ(param.operationType, 13);
  const auto calls = NimbraStub::Calls("Nimbra_BatchGetChannelConfigStatus");
  ASSERT_EQ(calls.size(), 1u);
  const auto query = calls[0].Record<NimbraChannelStatusQuery>(1);
  // The number of channels is sent twice in the record, and both fields have to agree with the
  // array behind the pointer. In that array the 70-letter id is cut to 63 letters so that its
  // 64-byte field ends in a NUL.
  EXPECT_EQ(query.nCount, 2);
  EXPECT_EQ(query.nCountAgain, 2);
  EXPECT_EQ(TextFields(calls[0].At(1).extra[0], 64), (std::vector<std::string>{"a", std::string(63, 'b')}));
  const auto lines = LogLines("Orvane::CRecordConfig::HandleQueryChannelRecordConfigStatus");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Nimbra_BatchGetChannelConfigStatus return succees.");

  StatusMap statuses;
  ASSERT_EQ(config->GetQueryChannelRecordConfigStatusResult(number, statuses), 0);
  ASSERT_EQ(statuses.size(), 2u);
  const ChannelRecordConfigStatus& a = statuses["a"];  // its last report
  EXPECT_EQ(a.channelId, "a");
  EXPECT_FALSE(a.status1);
  EXPECT_TRUE(a.status2);
  EXPECT_TRUE(a.status3);
  EXPECT_FALSE(statuses["b"].status1);  // 2 is not 1
  EXPECT_TRUE(statuses["b"].status2);
  EXPECT_EQ(config->GetQueryChannelRecordConfigStatusResult(number, statuses), -1);
}

TEST_F(RecordConfigTest, AnEmptyStatusQueryIsStillSentAndStoresAnEmptyMap) {
  NimbraStub::Script("Nimbra_BatchGetChannelConfigStatus", Answer().Deliver(204, NimbraStub::PlainList({}, 76)));
  const int number = config->QueryChannelRecordConfigStatus({});
  Finish(number);
  const auto calls = NimbraStub::Calls("Nimbra_BatchGetChannelConfigStatus");
  ASSERT_EQ(calls.size(), 1u);
  const auto query = calls[0].Record<NimbraChannelStatusQuery>(1);
  EXPECT_EQ(query.nCount, 0);
  EXPECT_EQ(query.nCountAgain, 0);
  EXPECT_NE(query.pChannelIds, nullptr);  // an array of no ids, not none
  StatusMap statuses;
  // Indexing creates an entry, so the map is not empty before the call. The getter must replace
  // the content for the map to be empty afterwards.
  statuses["left"];
  ASSERT_EQ(config->GetQueryChannelRecordConfigStatusResult(number, statuses), 0);
  EXPECT_TRUE(statuses.empty());

  // A failed query stores nothing, which sets it apart from the successful query above whose
  // stored map was merely empty: the getter returns -1 here and 0 there.
  NimbraStub::Script("Nimbra_BatchGetChannelConfigStatus", Answer().Return(9));
  const int failed = config->QueryChannelRecordConfigStatus({"x"});
  EXPECT_EQ(Finish(failed).errorCode, 9);
  EXPECT_EQ(config->GetQueryChannelRecordConfigStatusResult(failed, statuses), -1);
  const auto lines = LogLines("Orvane::CRecordConfig::HandleQueryChannelRecordConfigStatus");
  // The log was not cleared after the successful query, so the failure is the second line.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].text, "Nimbra_BatchGetChannelConfigStatus return error, error id = 9.");
}

// A storage plan row: the channel part first, each text full to its width.
Blob StorageRow() {
  // The channel part takes 1016 bytes and the plan part the remaining 1300, ending with a 259-byte
  // text at 2057. The integers repeat one non-zero byte, so a text read beyond its width would
  // pick up further characters instead of stopping at a zero. The flag byte is 2, which tells a
  // test for non-zero from a comparison with 1.
  Blob row(2316);
  row.Text(0, 64, std::string(64, 'c'))
      .Text(64, 256, std::string(256, '1'))
      .Text(320, 56, std::string(56, 'd'))
      .Text(376, 256, std::string(256, '2'))
      .Text(632, 128, std::string(128, '3'))
      .Text(760, 256, std::string(256, 'p'))
      .Set<int32_t>(1016, 0x41414141)
      .Text(1020, 256, std::string(256, 'a'))
      .Set<int32_t>(1276, 0x42424242)
      .Text(1280, 256, std::string(256, 'b'))
      .Set<int32_t>(1536, 0x43434343)
      .Text(1540, 256, std::string(256, 'e'))
      .Set<int32_t>(1796, 0x44444444)
      .Text(1800, 256, std::string(256, 'f'))
      .Set<uint8_t>(2056, 2)
      .Text(2057, 259, std::string(259, 'g'));
  return row;
}

TEST_F(RecordConfigTest, StoragePlanPagesSendTheirQueryAndReadEveryRowField) {
  NimbraStub::Script("Nimbra_GetStoragePlansByPage", Answer().Deliver(205, PagedList(11, {StorageRow()}, 2316)));
  Orvane::QueryRecoedPlansByPageParam query;
  query.pageIndex = 1;
  query.pageSize = 10;
  query.filterText = "f";
  query.searchText = "s";
  query.queryType = 3;
  const int number = config->QueryChannelRecordPlansByPage(query);
  const Param param = Finish(number);
  EXPECT_EQ(param.operationType, 20);
  EXPECT_EQ(param.totalCount, 11);
  // The expected query starts zeroed and is compared byte for byte. That covers the rest of the
  // text fields and the padding as well, so the sender has to clear its record before filling it.
  NimbraStoragePlanPageQuery expected{};
  expected.nPageIndex = 1;
  expected.nPageSize = 10;
  std::strcpy(expected.szFilterText, "f");
  std::strcpy(expected.szSearchText, "s");
  expected.nQueryType = 3;
  const auto calls = NimbraStub::Calls("Nimbra_GetStoragePlansByPage");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].At(1).bytes, std::string(reinterpret_cast<const char*>(&expected), sizeof(expected)));

  std::vector<Orvane::ChannelRecordPlanItem> rows;
  ASSERT_EQ(config->GetQueryChannelRecordPlansByPageResult(number, rows), 0);
  ASSERT_EQ(rows.size(), 1u);
  const auto& row = rows[0];
  EXPECT_EQ(row.channelId, std::string(64, 'c'));
  EXPECT_EQ(row.text1, std::string(256, '1'));
  EXPECT_EQ(row.deviceId, std::string(56, 'd'));
  EXPECT_EQ(row.text2, std::string(256, '2'));
  EXPECT_EQ(row.text3, std::string(128, '3'));
  EXPECT_EQ(row.plan.channelId, std::string(256, 'p'));
  EXPECT_EQ(row.plan.planId, 0x41414141);
  EXPECT_EQ(row.plan.text1, std::string(256, 'a'));
  EXPECT_EQ(row.plan.planType, 0x42424242);
  EXPECT_EQ(row.plan.text2, std::string(256, 'b'));
  EXPECT_EQ(row.plan.setting2, 0x43434343);
  EXPECT_EQ(row.plan.text5, std::string(256, 'e'));
  EXPECT_EQ(row.plan.setting1, 0x44444444);
  EXPECT_EQ(row.plan.text4, std::string(256, 'f'));
  // The byte 2 counts as true here, unlike in the status entries, where a 2 gives false.
  EXPECT_TRUE(row.plan.enable);
  EXPECT_EQ(row.plan.text3, std::string(259, 'g'));
}

// The library function has no Nimbra_ prefix, while the failure line in the log names it with one
// and without the ByPage ending. Scripts and call lookups must use the real function name, log
// checks the logged one.
TEST_F(RecordConfigTest, PlanLogsGoThroughTheUnprefixedFunction) {
  Blob entry(840);
  entry.Text(250, 64, "who").Set<int32_t>(572, 3).Set<int64_t>(832, -5);
  // This answer delivers a page and then returns an error. The total of 8 still reaches the
  // notification, but the rows are not kept, so the getter returns -1 for this number.
  NimbraStub::Script("GetStoragePlanRemoveLogsByPage", Answer().Deliver(212, PagedList(8, {entry}, 840)).Return(4));
  const int number = config->QueryRecordPlanOperationLogs(66, 2, 5);
  const Param param = Finish(number);
  EXPECT_EQ(param.operationType, 22);
  EXPECT_EQ(param.errorCode, 4);
  EXPECT_EQ(param.totalCount, 8);  // also after a failure
  const auto calls = NimbraStub::Calls("GetStoragePlanRemoveLogsByPage");
  ASSERT_EQ(calls.size(), 1u);
  const auto query = calls[0].Record<NimbraPlanLogQuery>(1);
  EXPECT_EQ(query.nPageIndex, 2);
  EXPECT_EQ(query.nPageSize, 5);
  EXPECT_EQ(query.nPlanId, 66u);
  std::vector<Orvane::PlanOperationLog> logs;
  EXPECT_EQ(config->GetQueryRecordPlanOperationLogsResult(number, logs), -1);
  const auto lines = LogLines("Orvane::CRecordConfig::HandleQueryRecordPlanOperationLogs");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Nimbra_GetStoragePlanRemoveLogs return failed, error code = 4.");

  // With a successful return the same entry can be fetched. The page comes under code 207 this
  // time, where the answer above used 212.
  NimbraStub::Script("GetStoragePlanRemoveLogsByPage", Answer().Deliver(207, PagedList(8, {entry}, 840)));
  const int stored = config->QueryRecordPlanOperationLogs(66, 2, 5);
  Finish(stored);
  ASSERT_EQ(config->GetQueryRecordPlanOperationLogsResult(stored, logs), 0);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].text2, "who");
  EXPECT_EQ(logs[0].logCode, 3);
  EXPECT_EQ(logs[0].logValue, -5);
}

Orvane::TimePeriod Period(const std::string& begin, const std::string& end) {
  Orvane::TimePeriod period;
  period.beginTime = begin;
  period.endTime = end;
  return period;
}

// A complete plan that the request accepts: a channel, three settings and seven days numbered from
// 1. Tests damage one part of it at a time. The settings are listed out of order on purpose of the
// check, as the map sorts them to 2, 5, 9.
DeviceNewRecordInfo FullWeek() {
  DeviceNewRecordInfo plan;
  plan.channelId = "ch";
  plan.settings = {{9, 90}, {2, 20}, {5, 50}};
  for (int day = 1; day <= 7; ++day)
    plan.periods[day] = {Period("b" + std::to_string(day), "e" + std::to_string(day))};
  // Day 4 stays in the map with an empty list, which is different from a missing day: the week
  // still counts seven days.
  plan.periods[4].clear();
  // Day 6 gets a second period whose begin text of 20 letters does not fit the 15-byte field.
  plan.periods[6].push_back(Period(std::string(20, 'x'), "late"));
  return plan;
}

TEST_F(RecordConfigTest, TheNewDevicePlanSendsPairsAscendingAndEmptyDaysWithoutArrays) {
  const int number = config->SetChannelNewDeviceRecordPlan(FullWeek());
  const Param param = Finish(number);
  EXPECT_EQ(param.operationType, 32);
  const auto calls = NimbraStub::Calls("Nimbra_SetChannelNewDeviceRecordPlan");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Text(1), "ch");
  const auto record = calls[0].Record<NimbraNewDevicePlan>(2);
  EXPECT_EQ(record.nSettingCount, 3);
  EXPECT_EQ(record.nDayCount, 7);
  const auto& extra = calls[0].At(2).extra;
  // Nine memory blocks hang off the record: the setting pairs, the array of day slots, and one
  // block of periods for each of the seven days. Day d is therefore found at extra[1 + d].
  ASSERT_EQ(extra.size(), 9u);
  std::vector<int32_t> pairs(6);
  ASSERT_EQ(extra[0].size(), sizeof(int32_t) * 6);
  std::memcpy(pairs.data(), extra[0].data(), extra[0].size());
  EXPECT_EQ(pairs, (std::vector<int32_t>{2, 20, 5, 50, 9, 90}));
  ASSERT_EQ(extra[1].size(), 7u * 16);
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    // A slot is 16 bytes, a count and a pointer. It is copied out of the recorded bytes instead of
    // being read in place, since a position inside a string promises no suitable alignment.
    NimbraDayPeriods slot{};
    std::memcpy(&slot, extra[1].data() + (day - 1) * 16, sizeof(slot));
    const std::string& entries = extra[1 + day];
    if (day == 4) {
      // The empty day keeps its slot, with count 0 and a null pointer. Leaving the slot out would
      // move days 5 to 7 forward by one.
      EXPECT_EQ(slot.nCount, 0);
      EXPECT_EQ(slot.pPeriods, nullptr);
      EXPECT_EQ(entries, "");
      continue;
    }
    ASSERT_EQ(slot.nCount, day == 6 ? 2 : 1);
    // A period takes 30 bytes, 15 for the begin text and 15 for the end text, so day 6 with two
    // periods has 60.
    ASSERT_EQ(entries.size(), 30u * slot.nCount);
    EXPECT_EQ(TextFields(entries.substr(0, 15), 15)[0], "b" + std::to_string(day));
    EXPECT_EQ(TextFields(entries.substr(15, 15), 15)[0], "e" + std::to_string(day));
  }
  // extra[7] belongs to day 6, and its second period starts at byte 30. The 20 letters are cut to
  // 14 plus the NUL.
  EXPECT_EQ(TextFields(extra[7].substr(30, 15), 15)[0], std::string(14, 'x'));
  const auto lines = LogLines("Orvane::CRecordConfig::HandleSetChannelNewDeviceRecordPlan");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Nimbra_SetChannelNewDeviceRecordPlan success.");
}

// No days at all is a valid plan: the day count is 0, the pointer is null, and the three settings
// are still sent. A partial week, by contrast, is refused.
TEST_F(RecordConfigTest, ANewDevicePlanWithoutAWeekSendsNoDays) {
  DeviceNewRecordInfo plan = FullWeek();
  plan.periods.clear();
  Finish(config->SetChannelNewDeviceRecordPlan(plan));
  const auto calls = NimbraStub::Calls("Nimbra_SetChannelNewDeviceRecordPlan");
  ASSERT_EQ(calls.size(), 1u);
  const auto record = calls[0].Record<NimbraNewDevicePlan>(2);
  EXPECT_EQ(record.nDayCount, 0);
  EXPECT_EQ(record.pDays, nullptr);
  EXPECT_EQ(record.nSettingCount, 3);
}

// Two settings, four settings, five days and an empty channel id are each refused. The caller
// still gets a value other than -1, so the return value does not tell that the plan was dropped;
// no notification will follow for it.
TEST_F(RecordConfigTest, AnIncompleteNewDevicePlanIsNotSent) {
  DeviceNewRecordInfo two = FullWeek();
  two.settings.erase(9);
  DeviceNewRecordInfo four = FullWeek();
  four.settings[1] = 10;
  DeviceNewRecordInfo fiveDays = FullWeek();
  fiveDays.periods.erase(6);
  fiveDays.periods.erase(7);
  DeviceNewRecordInfo noChannel = FullWeek();
  noChannel.channelId.clear();
  for (const DeviceNewRecordInfo& plan : {two, four, fiveDays, noChannel}) EXPECT_NE(config->SetChannelNewDeviceRecordPlan(plan), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(LogLines().empty());
}

// Builds the 32-byte answer: pair count at 0, pairs at 8, day count at 16, day slots at 24. Key 2
// occurs twice, first with 10 and then with lastValue, to show which one is kept. The slots carry
// no day number; the day follows from the position, so index 2 becomes day 3.
Blob Schedule(int32_t days, int32_t lastValue) {
  Blob record(32);
  std::vector<Blob> pairs = {Blob(8).Set<int32_t>(0, 2).Set<int32_t>(4, 10), Blob(8).Set<int32_t>(0, 2).Set<int32_t>(4, lastValue),
                             Blob(8).Set<int32_t>(0, 1).Set<int32_t>(4, 5)};
  record.Set<int32_t>(0, 3).Pointer(8, Blob::Array(pairs, 8));
  std::vector<Blob> slots;
  for (int32_t d = 0; d < days; ++d) {
    Blob slot(16);
    if (d == 2)
      slot.Set<int32_t>(0, 1).Pointer(8, Blob(30).Text(0, 15, std::string(15, 'b')).Text(15, 15, std::string(15, 'e')));
    slots.push_back(slot);
  }
  record.Set<int32_t>(16, days);
  if (!slots.empty()) record.Pointer(24, Blob::Array(slots, 16));
  return record;
}

// Both answers arrive before anything is fetched. They share the key "ch", so the second replaces
// the first and a single take empties the store.
TEST_F(RecordConfigTest, TheNewDevicePlanQueryIsStoredUnderTheChannelAndTakenOnce) {
  NimbraStub::Once("Nimbra_GetChannelNewDeviceRecordPlan", Answer().Deliver(220, Schedule(7, 20)));
  NimbraStub::Once("Nimbra_GetChannelNewDeviceRecordPlan", Answer().Deliver(220, Schedule(7, 30)));
  const Param param = Finish(config->QueryChannelNewDeviceRecordPlan("ch"));
  EXPECT_EQ(param.operationType, 31);
  // The notification names neither the channel nor a plan. The caller has to remember which
  // channel the request number was for.
  EXPECT_EQ(param.text, "");
  EXPECT_EQ(param.planId, -1);
  Finish(config->QueryChannelNewDeviceRecordPlan("ch"));
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetChannelNewDeviceRecordPlan")[0].Text(1), "ch");
  DeviceNewRecordInfo plan;
  ASSERT_EQ(config->GetQueryChannelNewDeviceRecordPlanResult("ch", plan), 0);
  // The answer record holds no channel id, so the plan comes back without one even though it was
  // asked for by channel.
  EXPECT_EQ(plan.channelId, "");
  EXPECT_EQ(plan.settings, (std::map<int, int>{{1, 5}, {2, 30}}));  // the last answer, the last value of key 2
  ASSERT_EQ(plan.periods.size(), 7u);
  EXPECT_EQ(plan.periods.begin()->first, 1);
  EXPECT_EQ(plan.periods.rbegin()->first, 7);
  ASSERT_EQ(plan.periods[3].size(), 1u);
  EXPECT_EQ(plan.periods[3][0].beginTime, std::string(15, 'b'));
  EXPECT_EQ(plan.periods[3][0].endTime, std::string(15, 'e'));
  EXPECT_TRUE(plan.periods[1].empty());
  EXPECT_EQ(config->GetQueryChannelNewDeviceRecordPlanResult("ch", plan), -1);
}

// Two slots cover days 1 and 2. The period that day 1 had is replaced by the empty list of its
// slot, while day 9, the channel id and the extra text are untouched. A caller that reuses a plan
// object therefore keeps old values outside the delivered days.
TEST(RecordPlanConverterTest, TheScheduleReplacesTheDaysItNamesAndKeepsTheRest) {
  DeviceNewRecordInfo plan;
  plan.channelId = "kept";
  plan.extraText = "kept too";
  plan.periods[1] = {Orvane::TimePeriod()};
  plan.periods[9] = {Orvane::TimePeriod()};
  Collect(220, Schedule(2, 20), plan);
  EXPECT_EQ(plan.channelId, "kept");
  EXPECT_EQ(plan.extraText, "kept too");
  EXPECT_TRUE(plan.periods[1].empty());
  EXPECT_TRUE(plan.periods[2].empty());
  EXPECT_EQ(plan.periods[9].size(), 1u);
  EXPECT_EQ(plan.settings[2], 20);
}

}  // namespace
}  // namespace OrvaneTest
