// Editing, copying and deleting storage plans: what reaches the platform and
// what the observers hear.
#include <cstring>
#include <string>
#include <vector>

#include "support/FixedTextFields.h"
#include "recording/RecordConfigTest.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::RecordPlanInfo;

bool AllZero(const std::string& bytes) { return bytes.find_first_not_of('\0') == std::string::npos; }

std::vector<uint32_t> Ids(const std::string& bytes) {
  std::vector<uint32_t> ids(bytes.size() / sizeof(uint32_t));
  if (!ids.empty()) std::memcpy(ids.data(), bytes.data(), ids.size() * sizeof(uint32_t));
  return ids;
}

RecordPlanInfo SamplePlan() {
  RecordPlanInfo plan;
  plan.channelId = "chan-1";
  plan.planId = 44;
  plan.text1 = "never sent 1";
  plan.planType = 5;
  plan.text2 = "never sent 2";
  plan.enable = true;
  plan.text3 = "third";
  plan.setting1 = 31;
  plan.text4 = "never sent 4";
  plan.setting2 = 32;
  plan.text5 = "never sent 5";
  return plan;
}

// Every operation that starts work, once.
std::vector<int> StartEverything(Orvane::IRecordConfig& config) {
  const RecordPlanInfo plan = SamplePlan();
  const Orvane::QueryRecoedPlansByPageParam page;
  return {config.QueryChannelRecordConfigStatus({"c"}),
          config.QueryRecordPlanByChannelID("c"),
          config.QueryRecordPlanByPlanID("c", 1),
          config.AddRecord(plan),
          config.DelRecord("c", 1),
          config.ModifyRecord(plan),
          config.EnableRecord("c", 1, true),
          config.CopyRecordRecord(1, {"c"}),
          config.ModifyMotionRecord(plan),
          config.QueryMotionRecordPlanByChannelID("c"),
          config.AddBatchChannelMotionRecordPlan(Orvane::BatchRecordPlanInfo()),
          config.UpdateBatchChannelMotionRecordPlan(Orvane::BatchRecordPlanIdInfo()),
          config.QueryBatchChannelMotionRecordPlans(page),
          config.DelBatchMotionRecordPlan({1}),
          config.AddBatchMotionRecordPlan(Orvane::CopyToChannelRecordPlanInfo()),
          config.AddBatchRecordPlan(Orvane::CopyToChannelRecordPlanInfo()),
          config.AddBatchChannelRecordPlan(Orvane::BatchRecordPlanInfo()),
          config.DelBatchRecordPlan({1}),
          config.UpdateBatchRecordPlan(Orvane::BatchRecordPlanInfo()),
          config.QueryBatchRecordPlans(page),
          config.QueryBatchChannelRecordPlans(page),
          config.QueryExistRecordPlanChannels(Orvane::RecordPostion(1)),
          config.QueryRecordPlanOperationLogs(1, 0, 10),
          config.QueryChannelRecordPlansByPage(page),
          config.UpdateBatchChannelRecordPlan(Orvane::BatchRecordPlanIdInfo()),
          config.EnableBatchRecordPlan(1, true),
          config.QueryBatchRcordPlanDeatil(1),
          config.QueryChannelNewDeviceRecordPlan("c"),
          config.SetChannelNewDeviceRecordPlan(Orvane::DeviceNewRecordInfo())};
}

TEST_F(RecordConfigTest, NotReadyRefusesEveryOperationButFetchesStillAnswer) {
  NimbraStub::Script("Nimbra_GetStoragePlanList", Answer().Deliver(201, NimbraStub::PlainList({StoragePlan(3, "c")}, kStoragePlanRecord)));
  Finish(config->QueryRecordPlanByChannelID("c"));
  observer.params.clear();
  NimbraStub::Reset();
  tovi::DPrintLog::instance()->Clear();

  auto fresh = boost::make_shared<Orvane::CRecordConfig>(kManagerHandle);
  auto freshConfig = boost::make_shared<Orvane::CRecordConfigDelegate>(fresh);
  freshConfig->AddObserver(&observer);
  manager->ClearUserManager();
  manager->SetUserManager(nullptr);  // a null user manager leaves it unready
  for (Orvane::IRecordConfig* each : {static_cast<Orvane::IRecordConfig*>(freshConfig.get()), config.get()})
    for (int result : StartEverything(*each)) EXPECT_EQ(result, -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(LogLines().empty());

  // The cache was not emptied by the refused query and still answers.
  Orvane::ChannelRecordPlans plans;
  EXPECT_EQ(config->GetChannelRecordPlans("c", plans), 0);
  ASSERT_EQ(plans.plans.size(), 1u);
  Orvane::RecordPlanInfo plan;
  EXPECT_EQ(config->GetRecordPlan(3, plan), 0);
  EXPECT_EQ(freshConfig->GetRecordPlan(3, plan), -1);
}

TEST_F(RecordConfigTest, ANewRecordIsSentWithItsDefaultsAndReportsIdZeroWhenNoneIsWritten) {
  RecordPlanInfo plan;
  plan.channelId = std::string(64, 'c');  // cut to 63 and a NUL
  const Param param = Finish(config->AddRecord(plan));
  EXPECT_EQ(param.operationType, 2);
  EXPECT_EQ(param.errorCode, 0);
  EXPECT_EQ(param.text, plan.channelId);
  EXPECT_EQ(param.planId, 0);

  const auto calls = NimbraStub::Calls("Nimbra_AddStoragePlan");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
  const std::string bytes = calls[0].At(1).bytes;
  ASSERT_EQ(bytes.size(), 336u);
  const auto request = calls[0].Record<NimbraStoragePlanRequest>(1);
  EXPECT_EQ(request.nPlanType, 1);
  EXPECT_EQ(request.nSetting2, 0);
  EXPECT_EQ(request.nSetting1, -1);
  EXPECT_EQ(request.byEnable, 0);
  EXPECT_EQ(bytes.substr(13, 64), std::string(63, 'c') + '\0');
  EXPECT_TRUE(AllZero(bytes.substr(77)));
}

TEST_F(RecordConfigTest, AddSendsEverySentFieldAndReportsTheNewId) {
  NimbraStub::Script("Nimbra_AddStoragePlan", Answer().Output(2, Blob::Of<int32_t>(55)));
  const Param param = Finish(config->AddRecord(SamplePlan()));
  EXPECT_EQ(param.planId, 55);
  EXPECT_EQ(param.text, "chan-1");
  const auto calls = NimbraStub::Calls("Nimbra_AddStoragePlan");
  ASSERT_EQ(calls.size(), 1u);
  const std::string bytes = calls[0].At(1).bytes;
  NimbraStoragePlanRequest expected{};
  expected.nPlanType = 5;
  expected.nSetting2 = 32;
  expected.nSetting1 = 31;
  expected.byEnable = 1;
  std::strcpy(expected.szChannelId, "chan-1");
  std::strcpy(expected.szText3, "third");
  EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(&expected), sizeof(expected)));
  const auto lines = LogLines("Orvane::CRecordConfig::HandleAddRecord");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[0].text, "Nimbra_SaveStoragePlan success.");
  EXPECT_EQ(lines[0].file, "Logical/Orvane/RecordConfig");
}

// The four single-plan edits: kind, the two notified fields, the call and its log line.
TEST_F(RecordConfigTest, EditsNotifyTheirFieldsAndLogTheirOutcome) {
  struct Case {
    const char* name;
    int kind;
    const char* function;
    const char* worker;
    const char* logged;  // the text before " success." / " failed. error code = %d"
    std::string text;
    int planId;
  };
  const RecordPlanInfo plan = SamplePlan();
  auto start = [&](int kind) {
    switch (kind) {
      case 6: return config->ModifyRecord(plan);
      case 7: return config->ModifyMotionRecord(plan);
      case 3: return config->DelRecord("chan-9", 77);
      default: return config->EnableRecord("chan-9", 77, true);
    }
  };
  const Case cases[] = {
      {"modify", 6, "Nimbra_UpdateStoragePlan", "HandleModifyRecord", "Nimbra_SaveStoragePlan", "chan-1", -1},
      {"motion", 7, "Nimbra_UpdateMotionStoragePlan", "HandleModifyMotionRecord", "Nimbra_UpdateMotionStoragePlan",
       "chan-1", -1},
      {"delete", 3, "Nimbra_DeleteStoragePlan", "HandleDelRecord", "Nimbra_DeleteStoragePlan", "", 77},
      {"enable", 8, "Nimbra_ChangeStoragePlanStatus", "EnableModifyRecord", "Nimbra_ChangeStoragePlanStatus",
       "chan-9", 77},
  };
  for (const Case& c : cases) {
    for (int ret : {0, -8}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(ret));
      NimbraStub::Reset();
      tovi::DPrintLog::instance()->Clear();
      observer.params.clear();
      NimbraStub::Script(c.function, Answer().Return(ret));
      const Param param = Finish(start(c.kind));
      EXPECT_EQ(param.operationType, c.kind);
      EXPECT_EQ(param.errorCode, ret);
      EXPECT_EQ(param.text, c.text);
      EXPECT_EQ(param.planId, c.planId);
      EXPECT_TRUE(param.data.empty());
      EXPECT_EQ(param.totalCount, 0);
      const auto calls = NimbraStub::Calls(c.function);
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
      const auto lines = LogLines(std::string("Orvane::CRecordConfig::") + c.worker);
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].level, ret == 0 ? 4 : 6);
      EXPECT_EQ(lines[0].text, std::string(c.logged) + (ret == 0 ? " success." : " failed. error code = -8"));
    }
  }
}

TEST_F(RecordConfigTest, ModifySendsThePlanIdAsGivenAndTheRequestRecord) {
  RecordPlanInfo plan = SamplePlan();
  plan.planId = -1;
  Finish(config->ModifyRecord(plan));
  Finish(config->ModifyMotionRecord(SamplePlan()));
  const auto modify = NimbraStub::Calls("Nimbra_UpdateStoragePlan");
  const auto motion = NimbraStub::Calls("Nimbra_UpdateMotionStoragePlan");
  ASSERT_EQ(modify.size(), 1u);
  ASSERT_EQ(motion.size(), 1u);
  EXPECT_EQ(modify[0].Int(1), -1);
  EXPECT_EQ(motion[0].Int(1), 44);
  for (const auto& call : {modify[0], motion[0]}) {
    const auto request = call.Record<NimbraStoragePlanRequest>(2);
    EXPECT_EQ(request.nPlanType, 5);
    EXPECT_EQ(request.nSetting1, 31);
    EXPECT_EQ(request.nSetting2, 32);
    EXPECT_EQ(request.byEnable, 1);
    EXPECT_STREQ(request.szChannelId, "chan-1");
    EXPECT_STREQ(request.szText3, "third");
  }
}

TEST_F(RecordConfigTest, DeleteAndEnableSendTheChannelInItsFieldAndThePlanId) {
  Finish(config->DelRecord(std::string(70, 'd'), 0xFFFFFFF0u));
  Finish(config->EnableRecord("chan-e", 12, false));
  Finish(config->EnableRecord("chan-e", 13, true));
  const auto del = NimbraStub::Calls("Nimbra_DeleteStoragePlan");
  ASSERT_EQ(del.size(), 1u);
  EXPECT_EQ(static_cast<uint32_t>(del[0].Int(1)), 0xFFFFFFF0u);
  EXPECT_EQ(del[0].Text(2), std::string(63, 'd'));
  const auto status = NimbraStub::Calls("Nimbra_ChangeStoragePlanStatus");
  ASSERT_EQ(status.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const std::string bytes = status[i].At(1).bytes;
    ASSERT_EQ(bytes.size(), 72u);
    NimbraPlanStatus expected{};
    std::strcpy(expected.szChannelId, "chan-e");
    expected.nPlanId = 12 + static_cast<uint32_t>(i);
    expected.byEnable = static_cast<uint8_t>(i);
    EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(&expected), sizeof(expected)));
  }
}

TEST_F(RecordConfigTest, EditsLeaveTheCachesAlone) {
  NimbraStub::Script("Nimbra_GetStoragePlanList",
                     Answer().Deliver(201, NimbraStub::PlainList({StoragePlan(44, "chan-1")}, kStoragePlanRecord)));
  Finish(config->QueryRecordPlanByChannelID("chan-1"));
  Finish(config->ModifyRecord(SamplePlan()));
  Finish(config->ModifyMotionRecord(SamplePlan()));
  Finish(config->EnableRecord("chan-1", 44, false));
  Finish(config->DelRecord("chan-1", 44));
  Finish(config->AddRecord(SamplePlan()));
  RecordPlanInfo plan;
  ASSERT_EQ(config->GetRecordPlan(44, plan), 0);
  EXPECT_EQ(plan.text3, "chan-1/44-text3");
  EXPECT_TRUE(plan.enable);
}

TEST_F(RecordConfigTest, CopySendsTheChannelsInListOrderAndNotifiesWithoutANumber) {
  NimbraStub::Script("Nimbra_CopyStoragePlan", Answer().Return(4));
  const Param param = FinishUnnumbered(config->CopyRecordRecord(21, {"b", std::string(64, 'x'), "a"}));
  EXPECT_EQ(param.operationType, 9);
  EXPECT_EQ(param.errorCode, 4);
  EXPECT_EQ(param.planId, 21);
  EXPECT_EQ(param.text, "");
  EXPECT_EQ(param.sdkHandle, kManagerHandle);
  const auto calls = NimbraStub::Calls("Nimbra_CopyStoragePlan");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
  const auto copy = calls[0].Record<NimbraStoragePlanCopy>(1);
  EXPECT_EQ(copy.nPlanId, 21u);
  EXPECT_EQ(copy.nChannelCount, 3);
  ASSERT_EQ(calls[0].At(1).extra.size(), 1u);
  EXPECT_EQ(calls[0].At(1).extra[0].size(), 3u * 64);
  EXPECT_EQ(TextFields(calls[0].At(1).extra[0], 64), (std::vector<std::string>{"b", std::string(63, 'x'), "a"}));
  const auto lines = LogLines("Orvane::CRecordConfig::HandleCopyRecordRecord");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, 6);
  EXPECT_EQ(lines[0].text, "Nimbra_CopyStoragePlan failed, error code = 4");
}

TEST_F(RecordConfigTest, BatchDeletesSendTheIdsInListOrder) {
  struct Case {
    bool motion;
    int ret;
    const char* function;
    const char* worker;
    const char* logged;
  };
  const Case cases[] = {
      {false, 0, "Nimbra_DeleteStoragePlans", "HandleDelBatchRecordPlan", "Nimbra_DeleteStoragePlans return succeed."},
      {false, 3, "Nimbra_DeleteStoragePlans", "HandleDelBatchRecordPlan",
       "Nimbra_DeleteStoragePlans return failed, error code = 3."},
      {true, 0, "Nimbra_DeleteMotionStoragePlans", "HandleDelBatchMotionRecordPlan",
       "Nimbra_DeleteMotionStoragePlans return succeed."},
      {true, -2, "Nimbra_DeleteMotionStoragePlans", "HandleDelBatchMotionRecordPlan",
       "Nimbra_DeleteMotionStoragePlans return failed, error code = -2."},
  };
  const std::vector<unsigned int> ids = {9, 0xFFFFFFFFu, 3};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    NimbraStub::Reset();
    tovi::DPrintLog::instance()->Clear();
    observer.params.clear();
    NimbraStub::Script(c.function, Answer().Return(c.ret));
    const Param param =
        c.motion ? Finish(config->DelBatchMotionRecordPlan(ids)) : FinishUnnumbered(config->DelBatchRecordPlan(ids));
    EXPECT_EQ(param.operationType, c.motion ? 17 : 16);
    EXPECT_EQ(param.errorCode, c.ret);
    EXPECT_EQ(param.planId, -1);
    const auto calls = NimbraStub::Calls(c.function);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
    EXPECT_EQ(calls[0].Record<NimbraPlanIdList>(1).nCount, 3);
    ASSERT_EQ(calls[0].At(1).extra.size(), 1u);
    EXPECT_EQ(Ids(calls[0].At(1).extra[0]), (std::vector<uint32_t>{9, 0xFFFFFFFFu, 3}));
    const auto lines = LogLines(std::string("Orvane::CRecordConfig::") + c.worker);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, c.ret == 0 ? 4 : 6);
    EXPECT_EQ(lines[0].text, c.logged);
  }
}

TEST_F(RecordConfigTest, EmptyListsAreNeverSentNorAnswered) {
  EXPECT_EQ(config->CopyRecordRecord(1, {}), 0);
  EXPECT_EQ(config->DelBatchRecordPlan({}), 0);
  const int number = config->DelBatchMotionRecordPlan({});
  EXPECT_NE(number, -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(LogLines().empty());
}

}  // namespace
}  // namespace OrvaneTest
