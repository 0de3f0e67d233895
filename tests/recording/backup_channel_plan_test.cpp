// Backup plans of one channel: the record sent, the two stores' rules and
// the single-plan answers.
#include <memory>
#include <string>
#include <vector>

#include "collection/Collect.h"
#include "recording/BackupConfigTest.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::BackupPlanInfo;
using Orvane::ChannelBackupPlan;

ChannelBackupPlan SamplePlan() {
  ChannelBackupPlan plan;
  plan.channelId = "chan-1";
  plan.plan.planId = 12;
  plan.plan.setting1 = 3;
  plan.plan.setting2 = 7;
  plan.plan.enable = true;
  plan.plan.text1 = "not sent";
  plan.plan.periods = TwoPeriods();
  return plan;
}

std::vector<int> StartEverything(Orvane::IRecordBackupConfig& config) {
  const Orvane::QueryRecoedPlansByPageParam page;
  return {config.QueryBackupPlanByChannelID("c"),
          config.QueryBatchBackupPlanDetail(1),
          config.QueryBackupPlanDetail(1, "c"),
          config.AddBackupPlan(SamplePlan()),
          config.DelBackupPlan(1, "c"),
          config.ModifyBackupPlan(SamplePlan()),
          config.EnableBackupPlan("c", 1, true),
          config.AddBackupRecordPlan(Orvane::BatchBackupPlan()),
          config.DelBatchBackupPlan({1}),
          config.UpdateBatchBackupPlan(Orvane::BatchBackupPlan()),
          config.QueryBatchBackupPlans(page),
          config.QueryExistBackupPlanChannels(),
          config.QueryBackupPlanOperationLogs(1, 0, 5),
          config.QueryChannelBackupPlansByPage(page),
          config.EnableBatchBackupPlan({1}, true),
          config.AddFileBackupPlan(Orvane::FileBatchAddBackPlan()),
          config.DelFilePatchPlan({1}),
          config.QueryFileBatchBackupPlan(Orvane::SearchFileBackupParam()),
          config.QueryExistFilePatchPlanDevices(),
          config.SetFilePatchPlanStatus({1}, false),
          config.UpdateDeviceFilePatchPlan(Orvane::FileBackPlanBaseInfo()),
          config.AddDeviceFilePatchPlan(Orvane::FileBackPlanBaseInfo()),
          config.GetDeviceFilePatchPlan(1, "d"),
          config.GetDeviceFilePatchPlanList("d")};
}

TEST_F(BackupConfigTest, NotReadyRefusesEveryOperationButFetchesStillAnswer) {
  NimbraStub::Script("Nimbra_GetChannelPatchPlan", Answer().Deliver(202, ChannelPlanRecord(5, "c")));
  FinishZero(config->QueryBackupPlanDetail(5, "c"));
  Restart();
  manager->ClearUserManager();
  manager->SetUserManager(nullptr);
  for (int result : StartEverything(*config)) EXPECT_EQ(result, -1);
  auto fresh = boost::make_shared<Orvane::CRecordBackupConfigDelegate>(
      boost::make_shared<Orvane::CRecordBackupConfig>(kManagerHandle));
  fresh->AddObserver(&observer);
  for (int result : StartEverything(*fresh)) EXPECT_EQ(result, -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(LogLines().empty());
  ChannelBackupPlan stored;
  EXPECT_EQ(config->GetQueryBackupPlanByChannelIDResult("c", stored), 0);
  EXPECT_EQ(stored.plan.planId, 5u);
}

TEST_F(BackupConfigTest, AddAndModifySendTheChannelPlanRecord) {
  struct Case {
    bool modify;
    const char* function;
    int kind;
  };
  for (const Case& c : {Case{false, "Nimbra_AddChannelPatchPlan", 2}, Case{true, "Nimbra_UpdateChannelPatchPlan", 5}}) {
    SCOPED_TRACE(c.function);
    Restart();
    NimbraStub::Script(c.function, Answer().Output(2, Blob::Of<int32_t>(99)));
    const Param param = FinishZero(c.modify ? config->ModifyBackupPlan(SamplePlan()) : config->AddBackupPlan(SamplePlan()));
    EXPECT_EQ(param.operationType, c.kind);
    EXPECT_EQ(param.text, "chan-1");
    EXPECT_EQ(param.planId, -1);  // the new id is not passed on
    const auto calls = NimbraStub::Calls(c.function);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
    const auto record = calls[0].Record<NimbraChannelPatchPlan>(1);
    EXPECT_EQ(record.nPlanId, 12u);
    EXPECT_EQ(record.nSetting2, 7);
    EXPECT_STREQ(record.szChannelId, "chan-1");
    EXPECT_EQ(record.nEnable, 1);
    EXPECT_EQ(record.nSetting1, 3);
    EXPECT_EQ(record.nPeriodCount, 2);
    ASSERT_EQ(calls[0].At(1).extra.size(), 1u);
    EXPECT_EQ(SentPeriods(calls[0].At(1).extra[0]),
              (std::vector<std::pair<std::string, std::string>>{{"08:00:00", std::string(19, 'x')}, {"20:00:00", "23:59:59"}}));
  }
}

// Count 0 still hands the platform a block to point at; the leak check of the sanitizer build covers its release.
TEST_F(BackupConfigTest, APlanWithoutPeriodsSendsCountZeroAndAnEmptyBlock) {
  ChannelBackupPlan plan = SamplePlan();
  plan.plan.periods.clear();
  plan.plan.enable = false;
  FinishZero(config->AddBackupPlan(plan));
  const auto calls = NimbraStub::Calls("Nimbra_AddChannelPatchPlan");
  ASSERT_EQ(calls.size(), 1u);
  const auto record = calls[0].Record<NimbraChannelPatchPlan>(1);
  EXPECT_EQ(record.nPeriodCount, 0);
  EXPECT_NE(record.pPeriods, nullptr);
  EXPECT_EQ(record.nEnable, 0);
  EXPECT_EQ(calls[0].At(1).extra[0], "");
}

TEST_F(BackupConfigTest, ChannelEditsLogTheirOwnTexts) {
  struct Case {
    const char* function;
    const char* worker;
    int kind;
    int okLevel;
    std::string text;
    int planId;
  };
  const Case cases[] = {
      {"Nimbra_AddChannelPatchPlan", "HandleAddBackupPlan", 2, 4, "chan-1", -1},
      {"Nimbra_UpdateChannelPatchPlan", "HandleModifyBackupPlan", 5, 4, "chan-1", -1},
      {"Nimbra_DeletePatchPlan", "HandleDelBackupPlan", 3, 4, "chan-d", 17},
      {"Nimbra_ChangeChannelPatchPlanStatus", "HandleEnableBackupPlan", 4, 6, "chan-d", 17},
  };
  auto start = [&](int kind) {
    switch (kind) {
      case 2: return config->AddBackupPlan(SamplePlan());
      case 5: return config->ModifyBackupPlan(SamplePlan());
      case 3: return config->DelBackupPlan(17, "chan-d");
      default: return config->EnableBackupPlan("chan-d", 17, true);
    }
  };
  for (const Case& c : cases) {
    for (int ret : {0, 5}) {
      SCOPED_TRACE(std::string(c.function) + " " + std::to_string(ret));
      Restart();
      NimbraStub::Script(c.function, Answer().Return(ret));
      const Param param = FinishZero(start(c.kind));
      EXPECT_EQ(param.operationType, c.kind);
      EXPECT_EQ(param.errorCode, ret);
      EXPECT_EQ(param.text, c.text);
      EXPECT_EQ(param.planId, c.planId);
      const auto lines = LogLines(std::string("Orvane::CRecordBackupConfig::") + c.worker);
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].level, ret == 0 ? c.okLevel : 6);
      EXPECT_EQ(lines[0].text,
                std::string(c.function) + (ret == 0 ? " return succeed." : " return failed, iRet = 5."));
      EXPECT_EQ(lines[0].file, "Logical/Orvane/RecordBackupConfig");
    }
  }
}

TEST_F(BackupConfigTest, EnableSendsTheStatusRecord) {
  FinishZero(config->EnableBackupPlan("chan-e", 17, true));
  const auto status = NimbraStub::Calls("Nimbra_ChangeChannelPatchPlanStatus");
  ASSERT_EQ(status.size(), 1u);
  NimbraPlanStatus expected{};
  std::strcpy(expected.szChannelId, "chan-e");
  expected.nPlanId = 17;
  expected.byEnable = 1;
  EXPECT_EQ(status[0].At(1).bytes, std::string(reinterpret_cast<const char*>(&expected), sizeof(expected)));
}

TEST_F(BackupConfigTest, DeleteCutsTheChannelToItsField) {
  FinishZero(config->DelBackupPlan(0xFFFFFFFEu, std::string(70, 'd')));
  const auto calls = NimbraStub::Calls("Nimbra_DeletePatchPlan");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(static_cast<uint32_t>(calls[0].Int(1)), 0xFFFFFFFEu);
  EXPECT_EQ(calls[0].Text(2), std::string(63, 'd'));
}

TEST_F(BackupConfigTest, TheDetailFetchTakesTheChannelThatSortsFirstAndRemovesIt) {
  NimbraStub::Once("Nimbra_GetChannelPatchPlan", Answer().Deliver(202, ChannelPlanRecord(5, "chan-b")));
  NimbraStub::Once("Nimbra_GetChannelPatchPlan", Answer().Deliver(202, ChannelPlanRecord(5, "chan-a")));
  const Param param = FinishZero(config->QueryBackupPlanDetail(5, "chan-b"));
  EXPECT_EQ(param.operationType, 1);
  EXPECT_EQ(param.text, "chan-b");
  EXPECT_EQ(param.planId, 5);
  FinishZero(config->QueryBackupPlanDetail(5, "chan-a"));
  const auto calls = NimbraStub::Calls("Nimbra_GetChannelPatchPlan");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Int(1), 5);
  EXPECT_EQ(calls[0].Text(2), "chan-b");
  const auto lines = LogLines("Orvane::CRecordBackupConfig::HandleQueryBackupPlanDetail");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, 6);
  EXPECT_EQ(lines[0].text, "Nimbra_GetChannelPatchPlan return succeed.");

  BackupPlanInfo plan;
  ASSERT_EQ(config->GetQueryBackupPlanDetailResult(5, plan), 0);
  EXPECT_EQ(PeriodTexts(plan.periods)[0].first, "chan-a-b1");
  ChannelBackupPlan left;
  EXPECT_EQ(config->GetQueryBackupPlanByChannelIDResult("chan-a", left), -1);
  ASSERT_EQ(config->GetQueryBackupPlanByChannelIDResult("chan-b", left), 0);
  EXPECT_EQ(left.channelId, "chan-b");
  EXPECT_EQ(config->GetQueryBackupPlanDetailResult(5, plan), -1);
}

TEST_F(BackupConfigTest, TheChannelQueryCarriesItsNumberAndKeepsOnlyItsChannelsAnswer) {
  NimbraStub::Once("Nimbra_GetChannelPatchPlans",
                   Answer().Deliver(203, NimbraStub::PlainList({ChannelPlanRecord(3, "mine")}, 96)));
  const int number = config->QueryBackupPlanByChannelID("mine");
  const Param param = Finish(number);  // the request number is carried
  EXPECT_EQ(param.operationType, 0);
  EXPECT_EQ(param.text, "mine");
  const auto lines = LogLines("Orvane::CRecordBackupConfig::HandleQueryBackupPlanByChannelID");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Nimbra_GetChannelPatchPlans return succeed.");
  ChannelBackupPlan plan;
  ASSERT_EQ(config->GetQueryBackupPlanByChannelIDResult("mine", plan), 0);
  EXPECT_EQ(plan.plan.planId, 3u);
  EXPECT_EQ(plan.plan.setting1, 33);
  EXPECT_EQ(plan.plan.setting2, 44);
  EXPECT_EQ(config->GetQueryBackupPlanByChannelIDResult("mine", plan), -1);

  // Another channel's answer, or none at all, is not kept.
  NimbraStub::Once("Nimbra_GetChannelPatchPlans",
                   Answer().Deliver(203, NimbraStub::PlainList({ChannelPlanRecord(3, "other")}, 96)));
  NimbraStub::Once("Nimbra_GetChannelPatchPlans", Answer());
  Finish(config->QueryBackupPlanByChannelID("mine"));
  Finish(config->QueryBackupPlanByChannelID("mine"));
  EXPECT_EQ(config->GetQueryBackupPlanByChannelIDResult("mine", plan), -1);
  EXPECT_EQ(config->GetQueryBackupPlanByChannelIDResult("other", plan), -1);
}

TEST_F(BackupConfigTest, ASecondChannelQueryDropsTheFirstAnswerWhenCalled) {
  NimbraStub::Once("Nimbra_GetChannelPatchPlans",
                   Answer().Deliver(203, NimbraStub::PlainList({ChannelPlanRecord(1, "ch")}, 96)));
  Finish(config->QueryBackupPlanByChannelID("ch"));
  auto latch = std::make_shared<NimbraStub::Latch>();
  NimbraStub::Once("Nimbra_GetChannelPatchPlans",
                   Answer().Deliver(203, NimbraStub::PlainList({ChannelPlanRecord(2, "ch")}, 96)).Hold(latch));
  const int number = config->QueryBackupPlanByChannelID("ch");
  ASSERT_TRUE(latch->WaitEntered());
  ChannelBackupPlan plan;
  EXPECT_EQ(config->GetQueryBackupPlanByChannelIDResult("ch", plan), -1);
  latch->Release();
  Finish(number);
  ASSERT_EQ(config->GetQueryBackupPlanByChannelIDResult("ch", plan), 0);
  EXPECT_EQ(plan.plan.planId, 2u);
}

TEST_F(BackupConfigTest, AFailedQueryStoresNothing) {
  NimbraStub::Script("Nimbra_GetChannelPatchPlan", Answer().Deliver(202, ChannelPlanRecord(5, "c")).Return(8));
  const Param param = FinishZero(config->QueryBackupPlanDetail(5, "c"));
  EXPECT_EQ(param.errorCode, 8);
  BackupPlanInfo plan;
  EXPECT_EQ(config->GetQueryBackupPlanDetailResult(5, plan), -1);
  const auto lines = LogLines("Orvane::CRecordBackupConfig::HandleQueryBackupPlanDetail");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Nimbra_GetChannelPatchPlan return failed, iRet = 8.");
}

TEST(BackupPlanConverterTest, TheDetailReadsEveryFieldAndAppendsThePeriods) {
  Blob record(96);
  record.Set<uint32_t>(0, 0xFFFFFFF1u)
      .Set<int32_t>(4, 44)
      .Text(8, 64, std::string(64, 'c'))
      .Set<int32_t>(72, 2)
      .Set<int32_t>(76, 33)
      .Set<int32_t>(80, 1)
      .Pointer(88, Periods({{std::string(20, 'b'), std::string(20, 'e')}}));
  ChannelBackupPlan plan;
  plan.plan.periods.emplace_back();
  Collect(202, record, plan);
  EXPECT_EQ(plan.plan.planId, 0xFFFFFFF1u);
  EXPECT_EQ(plan.plan.setting2, 44);
  EXPECT_EQ(plan.channelId, std::string(64, 'c'));
  EXPECT_TRUE(plan.plan.enable);  // 2
  EXPECT_EQ(plan.plan.setting1, 33);
  ASSERT_EQ(plan.plan.periods.size(), 2u);
  EXPECT_EQ(plan.plan.periods[1].beginTime, std::string(20, 'b'));
  EXPECT_EQ(plan.plan.periods[1].endTime, std::string(20, 'e'));
}

TEST(BackupPlanConverterTest, TheChannelListReadsItsFirstRecordOnly) {
  ChannelBackupPlan plan;
  Collect(203, NimbraStub::PlainList({ChannelPlanRecord(1, "a"), ChannelPlanRecord(2, "b"), ChannelPlanRecord(3, "c")}, 96),
          plan);
  EXPECT_EQ(plan.channelId, "a");
  EXPECT_EQ(plan.plan.planId, 1u);
  EXPECT_EQ(plan.plan.periods.size(), 2u);
  for (int32_t count : {0, -1}) {
    ChannelBackupPlan untouched;
    Collect(203, ListWithCount(count, {ChannelPlanRecord(1, "a")}, 96), untouched);
    EXPECT_EQ(untouched.channelId, "");
    EXPECT_EQ(untouched.plan.planId, 0xFFFFFFFFu);
    EXPECT_TRUE(untouched.plan.periods.empty());
  }
}

}  // namespace
}  // namespace OrvaneTest
