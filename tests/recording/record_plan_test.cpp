// Record plans over several channels: the requests sent, the stores of the
// paged and detail queries and their answers.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "collection/Collect.h"
#include "collection/PlanPage.h"
#include "recording/RecordConfigTest.h"
#include "support/FixedTextFields.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using NimbraStub::PagedList;
using Orvane::BatchRecordPlanInfo;
using Orvane::ChannelRecordPlanItem;

// Exercises record plans that span several channels: adding, copying, updating, switching, and the
// paged and detail queries. Requests go through the config object to the scripted Nimbra stub,
// which records the argument bytes and the arrays behind their pointers; the tests compare these
// with the expected layout and then check the notification. Paged answers are stored by request
// number, details by plan id, and taking a result removes it. Some operations report their request
// number and others do not, which decides between the two finishing helpers. Id arrays are copied
// out of the recorded bytes, as here, before they are compared.
std::vector<uint32_t> Ids(const std::string& bytes) {
  std::vector<uint32_t> ids(bytes.size() / sizeof(uint32_t));
  if (!ids.empty()) std::memcpy(ids.data(), bytes.data(), ids.size() * sizeof(uint32_t));
  return ids;
}

// The values are chosen to strain the record: 300 letters for a 250-byte text, 70 letters for a
// 64-byte channel id, and channels that are not in sorted order, so that a change of order would
// be noticed.
BatchRecordPlanInfo SampleBatch() {
  BatchRecordPlanInfo plan;
  plan.planId = 12;
  plan.channelIds = {"c3", std::string(70, 'x'), "c1"};
  plan.plan.text1 = std::string(300, 'n');
  plan.plan.planType = 5;
  plan.plan.setting1 = 31;
  plan.plan.setting2 = 32;
  plan.plan.enable = true;
  plan.plan.text3 = "third";
  return plan;
}

// The record-plan record (1300 bytes), each text full to its width and followed by a byte that is not NUL.
Blob RecordPlanRecord(int32_t planId, uint8_t enable = 2) {
  // The offsets leave no gaps: the last text starts at 1041 and its 259 bytes end the record at
  // 1300. Where this record is embedded, the next field follows right there. The default flag of 2
  // checks that a value other than 1 is still read as enabled.
  Blob record(1300);
  record.Set<int32_t>(0, planId)
      .Text(4, 256, std::string(256, '1'))
      .Set<int32_t>(260, 0x35353535)
      .Text(264, 256, std::string(256, '2'))
      .Set<int32_t>(520, 0x36363636)
      .Text(524, 256, std::string(256, '5'))
      .Set<int32_t>(780, 0x37373737)
      .Text(784, 256, std::string(256, '4'))
      .Set<uint8_t>(1040, enable)
      .Text(1041, 259, std::string(259, '3'));
  return record;
}

// Numbering and position differ in this record: setting2 and text5 come before setting1 and text4,
// and text3 is last. Distinct fill values reveal two swapped fields, and comparing whole strings
// reveals a wrong length.
void ExpectRecordPlan(const Orvane::RecordPlanInfo& plan, int planId) {
  EXPECT_EQ(plan.planId, planId);
  EXPECT_EQ(plan.text1, std::string(256, '1'));
  EXPECT_EQ(plan.planType, 0x35353535);
  EXPECT_EQ(plan.text2, std::string(256, '2'));
  EXPECT_EQ(plan.setting2, 0x36363636);
  EXPECT_EQ(plan.text5, std::string(256, '5'));
  EXPECT_EQ(plan.setting1, 0x37373737);
  EXPECT_EQ(plan.text4, std::string(256, '4'));
  EXPECT_TRUE(plan.enable);
  EXPECT_EQ(plan.text3, std::string(259, '3'));
}

TEST_F(RecordConfigTest, RecordPlanRequestsCarryText1OnlyOnUpdate) {
  struct Case {
    const char* function;
    int kind;
    bool update;
    bool numbered;
  };
  // Of these three operations, the motion add alone is finished by its request number; the other
  // two go through the unnumbered helper.
  const Case cases[] = {{"Nimbra_AddRecordPlan", 25, false, false},
                        {"Nimbra_AddMotionRecordPlan", 26, false, true},
                        {"Nimbra_UpdateRecordPlan", 18, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    // Recorded calls, log and notifications are cleared for each case, because the checks below
    // expect exactly one call and one log line.
    NimbraStub::Reset();
    tovi::DPrintLog::instance()->Clear();
    observer.params.clear();
    if (!c.update) NimbraStub::Script(c.function, Answer().Output(2, Blob::Of<int32_t>(77)));
    int result = -1;
    if (c.kind == 25) result = config->AddBatchChannelRecordPlan(SampleBatch());
    if (c.kind == 26) result = config->AddBatchChannelMotionRecordPlan(SampleBatch());
    if (c.kind == 18) result = config->UpdateBatchRecordPlan(SampleBatch());
    const Param param = c.numbered ? Finish(result) : FinishUnnumbered(result);
    EXPECT_EQ(param.operationType, c.kind);
    const auto calls = NimbraStub::Calls(c.function);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
    // The update passes the plan id as argument 1, which moves the record to argument 2. An add
    // has the record at 1 and receives the new id through argument 2.
    const size_t at = c.update ? 2 : 1;
    const std::string bytes = calls[0].At(at).bytes;
    ASSERT_EQ(bytes.size(), 536u);
    // On update, text1 is cut to 249 letters and a NUL. On an add its 250 bytes stay zero although
    // the plan has a text1, so the name given there is not transmitted in this field.
    EXPECT_EQ(bytes.substr(0, 250), c.update ? std::string(249, 'n') + '\0' : std::string(250, '\0'));
    const auto request = calls[0].Record<NimbraRecordPlanRequest>(at);
    EXPECT_EQ(request.nPlanType, 5);
    EXPECT_EQ(request.nSetting2, 32);
    EXPECT_EQ(request.nSetting1, 31);
    EXPECT_EQ(request.byEnable, 1);
    EXPECT_EQ(request.nChannelCount, 3);
    EXPECT_STREQ(request.szText3, "third");
    // The channels keep the order of the plan's list, and the 70-letter id is cut to 63 letters
    // plus its NUL.
    EXPECT_EQ(TextFields(calls[0].At(at).extra[0], 64), (std::vector<std::string>{"c3", std::string(63, 'x'), "c1"}));
    if (c.update) {
      EXPECT_EQ(calls[0].Int(1), 12);
      EXPECT_EQ(param.planId, 12);
    } else {
      EXPECT_EQ(param.planId, 77);  // the new id
    }
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, std::string(c.function) + " return succeed.");
  }
}

// The first answer writes 77, the second writes nothing and returns 6. The reported id is then 0:
// it starts afresh for the second request and does not repeat the 77.
TEST_F(RecordConfigTest, AddsReportTheNewIdAndZeroAfterAFailure) {
  NimbraStub::Once("Nimbra_AddRecordPlan", Answer().Output(2, Blob::Of<int32_t>(77)));
  NimbraStub::Once("Nimbra_AddRecordPlan", Answer().Return(6));
  EXPECT_EQ(FinishUnnumbered(config->AddBatchChannelRecordPlan(SampleBatch())).planId, 77);
  observer.params.clear();
  const Param failed = FinishUnnumbered(config->AddBatchChannelRecordPlan(SampleBatch()));
  EXPECT_EQ(failed.planId, 0);
  EXPECT_EQ(failed.errorCode, 6);
  const auto lines = LogLines("Orvane::CRecordConfig::HandleAddBatchChannelRecordPlan");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].text, "Nimbra_AddRecordPlan return failed, error code = 6.");
}

// The flag is set to 7 and sent as 1, so the receiver sees a plain yes or no. The copy creates no
// id to report; the notification has plan id 0 in both variants.
TEST_F(RecordConfigTest, CopiesSendTheFlagAsOneAndReportPlanZero) {
  Orvane::CopyToChannelRecordPlanInfo copy;
  copy.channelIds = {"to-1", "to-2"};  // the source channel stays empty and is still sent
  copy.setting = 45;
  copy.flag = 7;
  for (bool motion : {false, true}) {
    SCOPED_TRACE(motion);
    NimbraStub::Reset();
    observer.params.clear();
    const char* function = motion ? "Nimbra_CopyChannelMotionRecordPlan" : "Nimbra_CopyChannelRecordPlan";
    const Param param = FinishUnnumbered(motion ? config->AddBatchMotionRecordPlan(copy) : config->AddBatchRecordPlan(copy));
    EXPECT_EQ(param.operationType, motion ? 15 : 14);
    EXPECT_EQ(param.planId, 0);
    const auto calls = NimbraStub::Calls(function);
    ASSERT_EQ(calls.size(), 1u);
    const std::string bytes = calls[0].At(1).bytes;
    ASSERT_EQ(bytes.size(), 88u);
    const auto sent = calls[0].Record<NimbraRecordPlanCopy>(1);
    EXPECT_EQ(std::string(sent.szChannelId, 64), std::string(64, '\0'));
    EXPECT_EQ(sent.nSetting, 45);
    EXPECT_EQ(sent.byFlag, 1);
    // The flag sits at byte 68 and the count is aligned to 72. The three bytes between them must
    // be zero, which requires the record to be cleared before it is filled.
    EXPECT_EQ(bytes.substr(69, 3), std::string(3, '\0'));
    EXPECT_EQ(sent.nChannelCount, 2);
    EXPECT_EQ(TextFields(calls[0].At(1).extra[0], 64), (std::vector<std::string>{"to-1", "to-2"}));
  }
}

TEST_F(RecordConfigTest, StatusUpdatesArePackedAndBothCarryTheirNumber) {
  Orvane::BatchRecordPlanIdInfo info;
  info.planIds = {7, 9, 12};
  info.plan.enable = true;
  for (bool motion : {false, true}) {
    SCOPED_TRACE(motion);
    NimbraStub::Reset();
    observer.params.clear();
    const char* function = motion ? "Nimbra_UpdateMotionRecordPlanStatus" : "Nimbra_UpdateRecordPlanStatus";
    const int number =
        motion ? config->UpdateBatchChannelMotionRecordPlan(info) : config->UpdateBatchChannelRecordPlan(info);
    const Param param = Finish(number);  // kind 29 carries its number too
    EXPECT_EQ(param.operationType, motion ? 30 : 29);
    EXPECT_EQ(param.planId, -1);
    const auto calls = NimbraStub::Calls(function);
    ASSERT_EQ(calls.size(), 1u);
    const std::string bytes = calls[0].At(1).bytes;
    // The record is packed: one flag byte, a 4-byte count at offset 1 and an 8-byte pointer at
    // offset 5 make 13. With normal alignment it would be larger and the library would read the
    // count from the wrong place.
    ASSERT_EQ(bytes.size(), 13u);
    EXPECT_EQ(bytes[0], 1);
    int32_t count = 0;
    // Count and pointer are at odd offsets, so they are copied into aligned variables before use.
    std::memcpy(&count, bytes.data() + 1, sizeof(count));
    EXPECT_EQ(count, 3);
    const void* pointer = nullptr;
    std::memcpy(&pointer, bytes.data() + 5, sizeof(pointer));
    EXPECT_NE(pointer, nullptr);
    // The pointer value itself is merely checked for null; the ids it led to were captured during
    // the call.
    EXPECT_EQ(Ids(calls[0].At(1).extra[0]), (std::vector<uint32_t>{7, 9, 12}));
  }
}

// Zero is an ordinary plan id and is sent. 0xFFFFFFFF is -1 as a 32-bit signed number and marks a
// missing id, so that request is dropped.
TEST_F(RecordConfigTest, SwitchingOnePlanSendsPlanZeroButNotMinusOne) {
  const Param param = FinishUnnumbered(config->EnableBatchRecordPlan(0, true));
  EXPECT_EQ(param.operationType, 23);
  EXPECT_EQ(param.planId, 0);
  const auto calls = NimbraStub::Calls("Nimbra_ChangeRecordPlanStatus");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(1), 0);
  EXPECT_EQ(calls[0].Int(2), 1);
  const auto lines = LogLines("Orvane::CRecordConfig::HandleEnableBatchRecordPlan");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Nimbra_ChangeRecordPlanStatus success.");
  observer.params.clear();
  // The refused request returns 0 all the same. The call count below stays at 1, from the first
  // switch.
  EXPECT_EQ(config->EnableBatchRecordPlan(0xFFFFFFFFu, true), 0);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_EQ(NimbraStub::CallCount("Nimbra_ChangeRecordPlanStatus"), 1u);
}

// Refused requests show up differently in the return value. The unnumbered operations return 0;
// the numbered ones return something other than -1, so a number is no promise of an answer.
// Neither group calls the library, notifies or logs.
TEST_F(RecordConfigTest, EmptyListsAndPlanIdMinusOneStopTheRecordPlanWorkers) {
  BatchRecordPlanInfo noChannels = SampleBatch();
  noChannels.channelIds.clear();
  Orvane::CopyToChannelRecordPlanInfo noTargets;
  // The source channel is filled in so that the missing targets are what stops the copy; an empty
  // source alone would not.
  noTargets.channelId = "source";
  EXPECT_EQ(config->AddBatchChannelRecordPlan(noChannels), 0);
  EXPECT_NE(config->AddBatchChannelMotionRecordPlan(noChannels), -1);
  EXPECT_EQ(config->UpdateBatchRecordPlan(noChannels), 0);
  EXPECT_EQ(config->AddBatchRecordPlan(noTargets), 0);
  EXPECT_EQ(config->AddBatchMotionRecordPlan(noTargets), 0);
  EXPECT_NE(config->UpdateBatchChannelRecordPlan(Orvane::BatchRecordPlanIdInfo()), -1);
  EXPECT_NE(config->UpdateBatchChannelMotionRecordPlan(Orvane::BatchRecordPlanIdInfo()), -1);
  EXPECT_NE(config->QueryBatchRcordPlanDeatil(0xFFFFFFFFu), -1);
  EXPECT_NE(config->QueryRecordPlanOperationLogs(0xFFFFFFFFu, 0, 10), -1);
  EXPECT_NE(config->QueryChannelNewDeviceRecordPlan(""), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(LogLines().empty());
}

// The same parameters go through two layouts. The record plan query carries the search text but no
// filter text, while both channel queries carry the two texts after the query type. Since whole
// records are compared, a filter text turning up in the first one would fail the test.
TEST_F(RecordConfigTest, RecordAndChannelPageQueriesLayTheirTextsOutDifferently) {
  Orvane::QueryRecoedPlansByPageParam query;
  query.pageIndex = 2;
  query.pageSize = 30;
  query.filterText = "filter";
  query.searchText = "search";
  query.queryType = 6;
  Finish(config->QueryBatchRecordPlans(query));
  Finish(config->QueryBatchChannelRecordPlans(query));
  Finish(config->QueryBatchChannelMotionRecordPlans(query));
  const auto record = NimbraStub::Calls("Nimbra_GetRecordPlansByPage");
  ASSERT_EQ(record.size(), 1u);
  NimbraRecordPlanPageQuery expectedRecord{};
  expectedRecord.nPageIndex = 2;
  expectedRecord.nPageSize = 30;
  std::strcpy(expectedRecord.szSearchText, "search");
  expectedRecord.nQueryType = 6;
  EXPECT_EQ(record[0].At(1).bytes, std::string(reinterpret_cast<const char*>(&expectedRecord), sizeof(expectedRecord)));
  NimbraChannelPlanPageQuery expectedChannel{};
  expectedChannel.nPageIndex = 2;
  expectedChannel.nPageSize = 30;
  expectedChannel.nQueryType = 6;
  std::strcpy(expectedChannel.szFilterText, "filter");
  std::strcpy(expectedChannel.szSearchText, "search");
  for (const char* function : {"Nimbra_GetPageChannelRecordPlans", "Nimbra_GetPageChannelMotionRecordPlans"}) {
    const auto calls = NimbraStub::Calls(function);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].At(1).bytes,
              std::string(reinterpret_cast<const char*>(&expectedChannel), sizeof(expectedChannel)));
  }
}

// The first page has arrived and was not fetched when the second query starts. Starting it
// discards the first result, so the old number gives -1 and the new one the row. A result must be
// taken before the same kind of page is queried again.
TEST_F(RecordConfigTest, StartingAPagedQueryEmptiesItsStore) {
  NimbraStub::Script("Nimbra_GetRecordPlansByPage", Answer().Deliver(209, PagedList(5, {RecordPlanRecord(1)}, 1300)));
  const int first = config->QueryBatchRecordPlans({});
  Finish(first);
  const int second = config->QueryBatchRecordPlans({});
  const Param param = Finish(second);
  EXPECT_EQ(param.operationType, 19);
  EXPECT_EQ(param.totalCount, 5);
  std::vector<BatchRecordPlanInfo> plans;
  EXPECT_EQ(config->GetQueryBatchRecordPlansResult(first, plans), -1);
  ASSERT_EQ(config->GetQueryBatchRecordPlansResult(second, plans), 0);
  ASSERT_EQ(plans.size(), 1u);
  EXPECT_EQ(plans[0].planId, 1u);
  ExpectRecordPlan(plans[0].plan, 1);
  // A page row holds the plan without its channels, so the channel list and the plan's channel id
  // are empty. The detail query is the one that delivers channels.
  EXPECT_TRUE(plans[0].channelIds.empty());
  EXPECT_EQ(plans[0].plan.channelId, "");

  // The channel plan pages share a store with the storage plan pages, and the
  // channel query empties it.
  const int storagePage = config->QueryChannelRecordPlansByPage({});
  Finish(storagePage);
  Finish(config->QueryBatchChannelRecordPlans({}));
  std::vector<ChannelRecordPlanItem> rows;
  EXPECT_EQ(config->GetQueryChannelRecordPlansByPageResult(storagePage, rows), -1);
}

// The 16-byte header has the total at 8 and the row count at 12, and no row array is attached. A
// total of 17 with zero rows is a valid answer: it is stored, and it can be taken once like a
// filled page.
TEST_F(RecordConfigTest, AnEmptyPageIsStoredWithItsTotal) {
  NimbraStub::Script("Nimbra_GetPageChannelMotionRecordPlans",
                     Answer().Deliver(222, Blob(16).Set<int32_t>(8, 17).Set<int32_t>(12, 0)));
  const int number = config->QueryBatchChannelMotionRecordPlans({});
  const Param param = Finish(number);
  EXPECT_EQ(param.operationType, 28);
  EXPECT_EQ(param.totalCount, 17);
  // Two rows are placed in the vector beforehand, so an empty result shows that the getter clears
  // what the caller passed in.
  std::vector<ChannelRecordPlanItem> rows(2);
  ASSERT_EQ(config->GetQueryBatchChannelMotionRecordPlansResult(number, rows), 0);
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(config->GetQueryBatchChannelMotionRecordPlansResult(number, rows), -1);
}

// The plan record fills the first 1300 bytes, followed by the channel count at 1300 and the
// pointer to the channels at 1304. A channel entry is 832 bytes wide, and here the name may take
// up all of it.
Blob PlanDetail(int32_t planId, const std::vector<std::string>& channels) {
  Blob detail(1312);
  detail.Bytes(0, RecordPlanRecord(planId).Raw().data(), 1300);
  std::vector<Blob> entries;
  for (const auto& channel : channels) entries.push_back(Blob(832).Text(0, 832, channel));
  detail.Set<int32_t>(1300, static_cast<int32_t>(channels.size()));
  if (!entries.empty()) detail.Pointer(1304, Blob::Array(entries, 832));
  return detail;
}

// Both answers are for plan 12 and arrive before the fetch. The second replaces the first
// completely: "old" is gone and not merged into the list. The 832-letter channel has no NUL in its
// entry and must be read by width.
TEST_F(RecordConfigTest, DetailsAreKeptByPlanIdAndTheLastAnswerWins) {
  NimbraStub::Once("Nimbra_GetRecordPlan", Answer().Deliver(208, PlanDetail(12, {"old"})));
  NimbraStub::Once("Nimbra_GetRecordPlan", Answer().Deliver(208, PlanDetail(12, {"a", std::string(832, 'b')})));
  const Param first = Finish(config->QueryBatchRcordPlanDeatil(12));
  EXPECT_EQ(first.operationType, 24);
  EXPECT_EQ(first.planId, 12);
  Finish(config->QueryBatchRcordPlanDeatil(12));
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetRecordPlan")[0].Int(1), 12);
  const auto lines = LogLines("Orvane::CRecordConfig::HandleQueryBatchRcordPlanDeatil");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "Nimbra_GetRecordPlan success.");
  BatchRecordPlanInfo plan;
  ASSERT_EQ(config->GetQueryBatchRcordPlanDeatilResult(12, plan), 0);
  EXPECT_EQ(plan.planId, 12u);
  ExpectRecordPlan(plan.plan, 12);
  EXPECT_EQ(plan.channelIds, (std::vector<std::string>{"a", std::string(832, 'b')}));
  // The detail is taken by plan id, and it is gone after that just like a page taken by number.
  EXPECT_EQ(config->GetQueryBatchRcordPlanDeatilResult(12, plan), -1);
}

// The channel names are handed over in the notification's data, read from 64-byte elements, so an
// observer has to keep them when it is called. The position 3 is passed on to the library as a
// plain integer.
TEST_F(RecordConfigTest, PlannedChannelsTravelInTheNotificationOnly) {
  NimbraStub::Script("Nimbra_GetExistRecordPlanChannels",
                     Answer().Deliver(223, NimbraStub::PlainList(TextElements(64, 64, {"x", "y"}), 64)));
  const Param param = Finish(config->QueryExistRecordPlanChannels(Orvane::RecordPostion(3)));
  EXPECT_EQ(param.operationType, 21);
  EXPECT_EQ(param.planId, -1);
  EXPECT_EQ(param.data, (std::vector<std::string>{"x", "y"}));
  const auto calls = NimbraStub::Calls("Nimbra_GetExistRecordPlanChannels");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(1), 3);
}

// These rows have the same 2316 bytes as the storage plan rows but the reverse order: the
// 1300-byte plan comes first and the channel id last, at 2252. The size cannot reveal a mix-up of
// the two layouts, so the fields are filled with distinct values.
TEST(RecordPlanConverterTest, ChannelPlanRowsReadThePlanFirstAndTheChannelLast) {
  Blob row(2316);
  row.Bytes(0, RecordPlanRecord(9).Raw().data(), 1300);
  row.Text(1300, 256, std::string(256, 'p'))
      .Text(1556, 128, std::string(128, 't'))
      .Text(1684, 256, "text2")
      .Text(1940, 56, std::string(56, 'd'))
      .Text(1996, 256, "text1")
      .Text(2252, 64, std::string(64, 'c'));
  Blob header(16);
  // The header announces 40 rows in total but a single one in this page. The total must come from
  // offset 8 and the number of rows to read from offset 12; swapping them would read far beyond
  // the array.
  header.Pointer(0, Blob::Array({row}, 2316)).Set<int32_t>(8, 40).Set<int32_t>(12, 1);
  Orvane::PlanPage<ChannelRecordPlanItem> page;
  Collect(215, header, page);
  EXPECT_EQ(page.total, 40);
  ASSERT_EQ(page.rows.size(), 1u);
  const ChannelRecordPlanItem& item = page.rows[0];
  ExpectRecordPlan(item.plan, 9);
  EXPECT_EQ(item.plan.channelId, std::string(256, 'p'));
  EXPECT_EQ(item.text3, std::string(128, 't'));
  EXPECT_EQ(item.text2, "text2");
  EXPECT_EQ(item.deviceId, std::string(56, 'd'));
  EXPECT_EQ(item.text1, "text1");
  EXPECT_EQ(item.channelId, std::string(64, 'c'));
}

}  // namespace
}  // namespace OrvaneTest
