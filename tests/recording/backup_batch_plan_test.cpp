// Backup plans over several channels, their pages, planned channels and logs.
#include <string>
#include <vector>

#include "collection/Collect.h"
#include "collection/PlanPage.h"
#include "recording/BackupConfigTest.h"
#include "support/FixedTextFields.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using NimbraStub::PagedList;
using Orvane::BatchBackupPlan;

BatchBackupPlan SampleBatch() {
  BatchBackupPlan plan;
  plan.channelIds = {"c2", std::string(70, 'z'), "c1"};
  plan.plan.planId = 21;
  plan.plan.setting1 = 3;
  plan.plan.setting2 = 9;
  plan.plan.enable = true;
  plan.plan.periods = TwoPeriods();
  return plan;
}

TEST_F(BackupConfigTest, BatchAddSendsSetting2AndUpdateSendsZeroThere) {
  struct Case {
    bool update;
    const char* function;
    int kind;
    int setting2;
    int planId;
  };
  for (const Case& c : {Case{false, "Nimbra_AddPatchPlan", 6, 9, 0}, Case{true, "Nimbra_UpdatePatchPlan", 8, 0, 21}}) {
    for (int ret : {0, 4}) {
      SCOPED_TRACE(std::string(c.function) + " " + std::to_string(ret));
      Restart();
      NimbraStub::Script(c.function, Answer().Return(ret));
      const Param param =
          FinishZero(c.update ? config->UpdateBatchBackupPlan(SampleBatch()) : config->AddBackupRecordPlan(SampleBatch()));
      EXPECT_EQ(param.operationType, c.kind);
      EXPECT_EQ(param.errorCode, ret);
      EXPECT_EQ(param.planId, c.planId);
      const auto calls = NimbraStub::Calls(c.function);
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
      const auto record = calls[0].Record<NimbraBatchPatchPlan>(1);
      EXPECT_EQ(record.nPlanId, 21u);
      EXPECT_EQ(record.nSetting2, c.setting2);
      EXPECT_EQ(record.nEnable, 1);
      EXPECT_EQ(record.nSetting1, 3);
      EXPECT_EQ(record.nChannelCount, 3);
      EXPECT_EQ(record.nPeriodCount, 2);
      ASSERT_EQ(calls[0].At(1).extra.size(), 2u);
      EXPECT_EQ(TextFields(calls[0].At(1).extra[0], 64), (std::vector<std::string>{"c2", std::string(63, 'z'), "c1"}));
      EXPECT_EQ(SentPeriods(calls[0].At(1).extra[1]).size(), 2u);
      const auto lines = LogLines();
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].level, ret == 0 ? 4 : 6);
      EXPECT_EQ(lines[0].text,
                std::string(c.function) + (ret == 0 ? " return succeed." : " return failed, error code = 4."));
    }
  }
}

TEST_F(BackupConfigTest, IdListOperationsSendTheIdsInListOrder) {
  struct Case {
    const char* function;
    int kind;
    int okLevel;
    const char* failure;
    int enableArg;  // -1: the function takes no switch
  };
  const Case cases[] = {
      {"Nimbra_DeletePatchPlans", 7, 4, " return failed, error code = 2.", -1},
      {"Nimbra_SetPatchPlanStatus", 9, 6, " return failed, iRet = 2.", 1},
      {"Nimbra_DeleteFilePatchPlans", 17, 4, " return failed, error code = 2.", -1},
      {"Nimbra_SetFilePatchPlanStatus", 20, 4, " return failed, error code = 2.", 0},
  };
  const std::vector<unsigned int> ids = {8, 0xFFFFFFFFu, 2};
  auto start = [&](int kind) {
    switch (kind) {
      case 7: return config->DelBatchBackupPlan(ids);
      case 9: return config->EnableBatchBackupPlan(ids, true);
      case 17: return config->DelFilePatchPlan(ids);
      default: return config->SetFilePatchPlanStatus(ids, false);
    }
  };
  for (const Case& c : cases) {
    for (int ret : {0, 2}) {
      SCOPED_TRACE(std::string(c.function) + " " + std::to_string(ret));
      Restart();
      NimbraStub::Script(c.function, Answer().Return(ret));
      const Param param = FinishZero(start(c.kind));
      EXPECT_EQ(param.operationType, c.kind);
      EXPECT_EQ(param.errorCode, ret);
      EXPECT_EQ(param.planId, -1);
      const auto calls = NimbraStub::Calls(c.function);
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].Record<NimbraPlanIdList>(1).nCount, 3);
      EXPECT_EQ(SentIds(calls[0].At(1).extra[0]), (std::vector<uint32_t>{8, 0xFFFFFFFFu, 2}));
      if (c.enableArg >= 0) {
        EXPECT_EQ(calls[0].Int(2), c.enableArg);
      }
      const auto lines = LogLines();
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].level, ret == 0 ? c.okLevel : 6);
      EXPECT_EQ(lines[0].text, std::string(c.function) + (ret == 0 ? " return succeed." : c.failure));
    }
  }
}

TEST_F(BackupConfigTest, EmptyListsAndPlanIdMinusOneAreNeverSentNorAnswered) {
  BatchBackupPlan noChannels = SampleBatch();
  noChannels.channelIds.clear();
  EXPECT_EQ(config->AddBackupRecordPlan(noChannels), 0);
  EXPECT_EQ(config->UpdateBatchBackupPlan(noChannels), 0);
  EXPECT_EQ(config->DelBatchBackupPlan({}), 0);
  EXPECT_EQ(config->EnableBatchBackupPlan({}, true), 0);
  EXPECT_EQ(config->DelFilePatchPlan({}), 0);
  EXPECT_EQ(config->SetFilePatchPlanStatus({}, true), 0);
  EXPECT_NE(config->QueryBatchBackupPlanDetail(0xFFFFFFFFu), -1);
  EXPECT_NE(config->QueryBackupPlanOperationLogs(0xFFFFFFFFu, 0, 10), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(LogLines().empty());
}

Blob BatchDetail(uint32_t planId, const std::string& tag) {
  Blob record(48);
  record.Set<uint32_t>(0, planId)
      .Set<int32_t>(4, 77)
      .Set<int32_t>(8, 2)
      .Set<int32_t>(12, 5)
      .Set<int32_t>(16, 2)
      .Pointer(24, Blob::Array({Blob(320).Text(0, 320, tag + "-c1"), Blob(320).Text(0, 320, std::string(320, 'w'))}, 320))
      .Set<int32_t>(32, 1)
      .Pointer(40, Periods({{tag, "end"}}));
  return record;
}

TEST_F(BackupConfigTest, BatchDetailsAreStoredByPlanIdAndTheLastAnswerWins) {
  NimbraStub::Once("Nimbra_GetPatchPlan", Answer().Deliver(213, BatchDetail(12, "first")));
  NimbraStub::Once("Nimbra_GetPatchPlan", Answer().Deliver(213, BatchDetail(12, "second")));
  const int number = config->QueryBatchBackupPlanDetail(12);
  const Param param = Finish(number);
  EXPECT_EQ(param.operationType, 15);
  EXPECT_EQ(param.planId, 12);
  Finish(config->QueryBatchBackupPlanDetail(12));
  const auto calls = NimbraStub::Calls("Nimbra_GetPatchPlan");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Int(1), 12);
  const auto lines = LogLines("Orvane::CRecordBackupConfig::HandleQueryBatchBackupPlanDetail");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, 6);
  EXPECT_EQ(lines[0].text, "Nimbra_GetPatchPlan return succeed.");

  BatchBackupPlan plan;
  ASSERT_EQ(config->GetQueryBatchBackupPlanDetailResult(12, plan), 0);
  EXPECT_EQ(plan.plan.planId, 12u);
  EXPECT_TRUE(plan.plan.enable);
  EXPECT_EQ(plan.plan.setting1, 5);
  EXPECT_EQ(plan.plan.setting2, 0);  // offset 4 is not read
  EXPECT_EQ(plan.channelIds, (std::vector<std::string>{"second-c1", std::string(320, 'w')}));
  ASSERT_EQ(plan.plan.periods.size(), 1u);
  EXPECT_EQ(plan.plan.periods[0].beginTime, "second");
  EXPECT_EQ(config->GetQueryBatchBackupPlanDetailResult(12, plan), -1);
}

TEST_F(BackupConfigTest, BatchPagesSendTheSearchTextAndSkipTheItemsSecondInteger) {
  Blob item(16);
  item.Set<uint32_t>(0, 31).Set<int32_t>(4, 99).Set<int32_t>(8, 7).Set<int32_t>(12, 6);
  NimbraStub::Script("Nimbra_GetPatchPlansByPage", Answer().Deliver(214, PagedList(40, {item, Blob(16)}, 16)));
  Orvane::QueryRecoedPlansByPageParam query;
  query.pageIndex = 2;
  query.pageSize = 20;
  query.filterText = "not sent";
  query.searchText = std::string(300, 's');
  query.queryType = 4;
  const int number = config->QueryBatchBackupPlans(query);
  const Param param = Finish(number);
  EXPECT_EQ(param.operationType, 10);
  EXPECT_EQ(param.totalCount, 40);
  const auto calls = NimbraStub::Calls("Nimbra_GetPatchPlansByPage");
  ASSERT_EQ(calls.size(), 1u);
  const std::string bytes = calls[0].At(1).bytes;
  ASSERT_EQ(bytes.size(), 264u);
  const auto sent = calls[0].Record<NimbraPatchPlanPageQuery>(1);
  EXPECT_EQ(sent.nPageIndex, 2);
  EXPECT_EQ(sent.nPageSize, 20);
  EXPECT_EQ(bytes.substr(8), std::string(255, 's') + '\0');

  std::vector<BatchBackupPlan> plans(1);
  ASSERT_EQ(config->GetQueryBatchBackupPlansResult(number, plans), 0);
  ASSERT_EQ(plans.size(), 2u);
  EXPECT_EQ(plans[0].plan.planId, 31u);
  EXPECT_TRUE(plans[0].plan.enable);
  EXPECT_EQ(plans[0].plan.setting1, 6);
  EXPECT_EQ(plans[0].plan.setting2, 0);
  EXPECT_TRUE(plans[0].channelIds.empty());
  EXPECT_FALSE(plans[1].plan.enable);
  EXPECT_EQ(config->GetQueryBatchBackupPlansResult(number, plans), -1);
}

TEST_F(BackupConfigTest, AnEmptyPageIsStoredAndAFailedOneIsNot) {
  NimbraStub::Once("Nimbra_GetPatchPlansByPage", Answer().Deliver(214, PagedList(7, {}, 16)));
  NimbraStub::Once("Nimbra_GetPatchPlansByPage", Answer().Deliver(214, PagedList(7, {Blob(16)}, 16)).Return(3));
  const int empty = config->QueryBatchBackupPlans({});
  EXPECT_EQ(Finish(empty).totalCount, 7);
  const int failed = config->QueryBatchBackupPlans({});
  const Param param = Finish(failed);
  EXPECT_EQ(param.errorCode, 3);
  EXPECT_EQ(param.totalCount, 7);  // whatever the answer held
  std::vector<BatchBackupPlan> plans(2);
  ASSERT_EQ(config->GetQueryBatchBackupPlansResult(empty, plans), 0);
  EXPECT_TRUE(plans.empty());
  EXPECT_EQ(config->GetQueryBatchBackupPlansResult(failed, plans), -1);
  const auto lines = LogLines("Orvane::CRecordBackupConfig::HandleQueryBatchBackupPlans");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].text, "Nimbra_GetPatchPlansByPage return failed, error code = 3.");
}

Blob ChannelRow(const std::string& tag) {
  Blob row(1384);
  row.Set<int32_t>(0, 14)
      .Text(4, 64, std::string(64, 'c'))
      .Text(68, 256, tag + "-t1")
      .Text(324, 56, std::string(56, 'd'))
      .Text(380, 256, tag + "-t2")
      .Text(636, 128, std::string(128, '3'))
      .Text(764, 256, std::string(256, '4'))
      .Set<int32_t>(1020, 61)
      .Text(1024, 256, "not read")
      .Set<int32_t>(1280, 62)
      .Set<uint8_t>(1284, 3)
      .Text(1285, 83, "not read")
      .Set<int32_t>(1368, 1)
      .Pointer(1376, Periods({{"b", "e"}}));
  return row;
}

TEST_F(BackupConfigTest, ChannelPagesSendBothTextsAndReadEveryRowField) {
  NimbraStub::Script("Nimbra_GetChannelPatchPlansByPage", Answer().Deliver(210, PagedList(9, {ChannelRow("r")}, 1384)));
  Orvane::QueryRecoedPlansByPageParam query;
  query.pageIndex = 1;
  query.pageSize = 2;
  query.filterText = std::string(200, 'f');
  query.searchText = "find";
  const int number = config->QueryChannelBackupPlansByPage(query);
  const Param param = Finish(number);
  EXPECT_EQ(param.operationType, 11);
  EXPECT_EQ(param.totalCount, 9);
  const auto calls = NimbraStub::Calls("Nimbra_GetChannelPatchPlansByPage");
  ASSERT_EQ(calls.size(), 1u);
  const std::string bytes = calls[0].At(1).bytes;
  ASSERT_EQ(bytes.size(), 648u);
  EXPECT_EQ(bytes.substr(8, 128), std::string(127, 'f') + '\0');
  EXPECT_EQ(bytes.substr(136, 5), std::string("find\0", 5));

  std::vector<Orvane::ChannelBackupPlanItem> rows;
  ASSERT_EQ(config->GetQueryChannelBackupPlansByPageResult(number, rows), 0);
  ASSERT_EQ(rows.size(), 1u);
  const auto& row = rows[0];
  EXPECT_EQ(row.planId, 14);
  EXPECT_EQ(row.channelId, std::string(64, 'c'));
  EXPECT_EQ(row.text1, "r-t1");
  EXPECT_EQ(row.deviceId, std::string(56, 'd'));
  EXPECT_EQ(row.text2, "r-t2");
  EXPECT_EQ(row.text3, std::string(128, '3'));
  EXPECT_EQ(row.text4, std::string(256, '4'));
  EXPECT_EQ(row.text5, "");
  EXPECT_EQ(row.text6, "");
  EXPECT_EQ(row.setting1, 61);
  EXPECT_EQ(row.setting2, 62);
  EXPECT_TRUE(row.enable);
  ASSERT_EQ(row.periods.size(), 1u);
  EXPECT_EQ(row.periods[0].endTime, "e");
}

TEST_F(BackupConfigTest, PlannedChannelsTravelInTheNotification) {
  // The platform gives no code of its own for this list: any text-list code fills the vector.
  NimbraStub::Script("Nimbra_GetExistPatchPlanChannels",
                     Answer().Deliver(206, NimbraStub::PlainList(TextElements(320, 320, {"a", "b"}), 320)));
  const int number = config->QueryExistBackupPlanChannels();
  const Param param = Finish(number);
  EXPECT_EQ(param.operationType, 12);
  EXPECT_EQ(param.data, (std::vector<std::string>{"a", "b"}));
  const auto lines = LogLines("Orvane::CRecordBackupConfig::HandleQueryExistBackupPlanChannels");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Nimbra_GetExistPatchPlanChannels return succeed.");
}

Blob LogEntry(const std::string& tag) {
  Blob entry(840);
  entry.Text(0, 250, std::string(250, '1'))
      .Text(250, 64, tag)
      .Text(314, 256, std::string(256, '3'))
      .Set<int32_t>(572, 41)
      .Text(576, 256, tag + "-4")
      .Set<int64_t>(832, 0x123456789LL);
  return entry;
}

TEST_F(BackupConfigTest, OperationLogsSendThePlanAndArePaged) {
  for (unsigned int code : {207u, 212u}) {
    SCOPED_TRACE(code);
    Restart();
    NimbraStub::Script("Nimbra_GetPatchPlanRemoveLogsByPage",
                       Answer().Deliver(code, PagedList(5, {LogEntry("x"), LogEntry("y")}, 840)));
    const int number = config->QueryBackupPlanOperationLogs(0xFFFFFFF0u, 3, 4);
    const Param param = Finish(number);
    EXPECT_EQ(param.operationType, 13);
    EXPECT_EQ(param.totalCount, 5);
    const auto calls = NimbraStub::Calls("Nimbra_GetPatchPlanRemoveLogsByPage");
    ASSERT_EQ(calls.size(), 1u);
    const auto query = calls[0].Record<NimbraPlanLogQuery>(1);
    EXPECT_EQ(query.nPageIndex, 3);
    EXPECT_EQ(query.nPageSize, 4);
    EXPECT_EQ(query.nPlanId, 0xFFFFFFF0u);
    const auto lines = LogLines("Orvane::CRecordBackupConfig::HandleQueryBackupPlanOperationLogs");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Nimbra_GetPatchPlanRemoveLogs return succeed.");
    std::vector<Orvane::PlanOperationLog> logs;
    ASSERT_EQ(config->GetQueryBackupPlanOperationLogsResult(number, logs), 0);
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].text1, std::string(250, '1'));
    EXPECT_EQ(logs[0].text2, "x");
    EXPECT_EQ(logs[0].text3, std::string(256, '3'));
    EXPECT_EQ(logs[0].logCode, 41);
    EXPECT_EQ(logs[1].text4, "y-4");
    EXPECT_EQ(logs[1].logValue, 0x123456789LL);
    EXPECT_EQ(config->GetQueryBackupPlanOperationLogsResult(number, logs), -1);
  }
}

}  // namespace
}  // namespace OrvaneTest
