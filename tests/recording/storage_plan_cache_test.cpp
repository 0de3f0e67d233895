// The two channel plan caches: filled by the channel and plan queries, read
// (and kept) by the fetches.
#include <memory>
#include <string>
#include <vector>

#include "recording/RecordConfigTest.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using NimbraStub::PlainList;
using Orvane::ChannelRecordPlans;
using Orvane::RecordPlanInfo;

Answer PlanList(unsigned int code, const std::vector<Blob>& plans) {
  return Answer().Deliver(code, PlainList(plans, kStoragePlanRecord));
}

std::vector<int> PlanIds(const ChannelRecordPlans& channel) {
  std::vector<int> ids;
  for (const RecordPlanInfo& plan : channel.plans) ids.push_back(plan.planId);
  return ids;
}

TEST_F(RecordConfigTest, ChannelQueryCachesTheChannelsPlansAndFetchesKeepThem) {
  NimbraStub::Script("Nimbra_GetStoragePlanList", PlanList(201, {StoragePlan(1, "ch-a"), StoragePlan(2, "ch-a")}));
  const Param param = Finish(config->QueryRecordPlanByChannelID("ch-a"));
  EXPECT_EQ(param.operationType, 10);
  EXPECT_EQ(param.text, "ch-a");
  EXPECT_EQ(param.planId, -1);
  const auto calls = NimbraStub::Calls("Nimbra_GetStoragePlanList");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
  EXPECT_EQ(calls[0].Text(1), "ch-a");
  const auto lines = LogLines("Orvane::CRecordConfig::HandleQueryRecordPlanByChannelID");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Nimbra_GetStoragePlanList success.");

  for (int i = 0; i < 2; ++i) {
    ChannelRecordPlans plans;
    ASSERT_EQ(config->GetChannelRecordPlans("ch-a", plans), 0);
    EXPECT_EQ(plans.channelId, "ch-a");
    EXPECT_EQ(PlanIds(plans), (std::vector<int>{1, 2}));
    RecordPlanInfo plan;
    ASSERT_EQ(config->GetRecordPlan(2, plan), 0);
    EXPECT_EQ(plan.text3, "ch-a/2-text3");
  }
  ChannelRecordPlans other;
  EXPECT_EQ(config->GetChannelRecordPlans("ch-b", other), -1);
  EXPECT_EQ(config->GetChannelMotionRecordPlans("ch-a", other), -1);
  RecordPlanInfo none;
  EXPECT_EQ(config->GetRecordPlan(3, none), -1);
  EXPECT_EQ(none.planId, -1);
}

TEST_F(RecordConfigTest, StartingAChannelQueryEmptiesItsWholeCacheAtOnce) {
  for (bool motion : {false, true}) {
    SCOPED_TRACE(motion ? "motion" : "plain");
    const char* function = motion ? "Nimbra_GetMotionStoragePlanList" : "Nimbra_GetStoragePlanList";
    auto query = [&](const std::string& channel) {
      return motion ? config->QueryMotionRecordPlanByChannelID(channel) : config->QueryRecordPlanByChannelID(channel);
    };
    auto fetch = [&](const std::string& channel, ChannelRecordPlans& out) {
      return motion ? config->GetChannelMotionRecordPlans(channel, out) : config->GetChannelRecordPlans(channel, out);
    };
    NimbraStub::Reset();
    NimbraStub::Once(function, PlanList(motion ? 221 : 201, {StoragePlan(1, "first")}));
    Finish(query("first"));
    ChannelRecordPlans plans;
    ASSERT_EQ(fetch("first", plans), 0);

    auto latch = std::make_shared<NimbraStub::Latch>();
    NimbraStub::Once(function, PlanList(motion ? 221 : 201, {StoragePlan(2, "second")}).Hold(latch));
    const int number = query("second");
    ASSERT_TRUE(latch->WaitEntered());
    EXPECT_EQ(fetch("first", plans), -1);
    EXPECT_EQ(fetch("second", plans), -1);
    latch->Release();
    Finish(number);
    EXPECT_EQ(fetch("first", plans), -1);
    ASSERT_EQ(fetch("second", plans), 0);
    EXPECT_EQ(PlanIds(plans), (std::vector<int>{2}));
  }
}

TEST_F(RecordConfigTest, AChannelWithoutPlansIsCachedEmptyWithAnEmptyChannelId) {
  NimbraStub::Script("Nimbra_GetStoragePlanList", PlanList(201, {}));
  Finish(config->QueryRecordPlanByChannelID("bare"));
  ChannelRecordPlans plans;
  plans.channelId = "left";
  plans.plans.emplace_back();
  ASSERT_EQ(config->GetChannelRecordPlans("bare", plans), 0);
  EXPECT_EQ(plans.channelId, "");
  EXPECT_TRUE(plans.plans.empty());
}

TEST_F(RecordConfigTest, AFailedQueryCachesNothing) {
  NimbraStub::Script("Nimbra_GetMotionStoragePlanList", PlanList(221, {StoragePlan(1, "m")}).Return(12));
  const Param param = Finish(config->QueryMotionRecordPlanByChannelID("m"));
  EXPECT_EQ(param.operationType, 11);
  EXPECT_EQ(param.errorCode, 12);
  EXPECT_EQ(param.text, "m");
  ChannelRecordPlans plans;
  EXPECT_EQ(config->GetChannelMotionRecordPlans("m", plans), -1);
  const auto lines = LogLines("Orvane::CRecordConfig::HandleQueryMotionRecordPlanByChannelID");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, 6);
  EXPECT_EQ(lines[0].text, "Nimbra_GetMotionStoragePlanList failed. error code = 12");

  NimbraStub::Script("Nimbra_GetStoragePlan", Answer().Output(3, StoragePlan(5, "m")).Return(7));
  const Param byId = Finish(config->QueryRecordPlanByPlanID("m", 5));
  EXPECT_EQ(byId.operationType, 12);
  EXPECT_EQ(byId.errorCode, 7);
  EXPECT_EQ(config->GetChannelRecordPlans("m", plans), -1);
  RecordPlanInfo plan;
  EXPECT_EQ(config->GetRecordPlan(5, plan), -1);
  const auto failed = LogLines("Orvane::CRecordConfig::HandleQueryRecordPlanByPlanID");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].text, "Nimbra_GetStoragePlan failed. error code = 7");
}

TEST_F(RecordConfigTest, APlanIdUnderTwoChannelsIsFoundUnderTheChannelThatSortsFirst) {
  NimbraStub::Once("Nimbra_GetStoragePlan", Answer().Output(3, StoragePlan(5, "chan-b")));
  NimbraStub::Once("Nimbra_GetStoragePlan", Answer().Output(3, StoragePlan(5, "chan-a")));
  const Param param = Finish(config->QueryRecordPlanByPlanID("chan-b", 5));
  EXPECT_EQ(param.text, "chan-b");
  EXPECT_EQ(param.planId, 5);
  Finish(config->QueryRecordPlanByPlanID("chan-a", 5));
  const auto calls = NimbraStub::Calls("Nimbra_GetStoragePlan");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
  EXPECT_EQ(calls[0].Int(1), 5);
  EXPECT_EQ(calls[0].Text(2), "chan-b");
  RecordPlanInfo plan;
  ASSERT_EQ(config->GetRecordPlan(5, plan), 0);
  EXPECT_EQ(plan.channelId, "chan-a");
  EXPECT_EQ(plan.text3, "chan-a/5-text3");
}

TEST_F(RecordConfigTest, APlanOfType5FromThePlainQueryLandsInTheMotionCache) {
  NimbraStub::Script("Nimbra_GetStoragePlan", Answer().Output(3, StoragePlan(8, "cam", 5)));
  Finish(config->QueryRecordPlanByPlanID("cam", 8));
  RecordPlanInfo plan;
  EXPECT_EQ(config->GetRecordPlan(8, plan), -1);
  ASSERT_EQ(config->GetMotionRecordPlan(8, plan), 0);
  EXPECT_EQ(plan.planType, 5);
  ChannelRecordPlans plans;
  ASSERT_EQ(config->GetChannelMotionRecordPlans("cam", plans), 0);
  EXPECT_EQ(plans.channelId, "cam");
  EXPECT_EQ(PlanIds(plans), (std::vector<int>{8}));
}

TEST_F(RecordConfigTest, ARefreshedPlanMovesToTheEndAndAMissReplacesTheList) {
  NimbraStub::Script("Nimbra_GetStoragePlanList",
                     PlanList(201, {StoragePlan(1, "ch"), StoragePlan(2, "ch"), StoragePlan(3, "ch")}));
  Finish(config->QueryRecordPlanByChannelID("ch"));

  PlanFields refreshed;
  refreshed.planId = 1;
  refreshed.channelId = "ch";
  refreshed.tag = "new";
  NimbraStub::Once("Nimbra_GetStoragePlan", Answer().Output(3, StoragePlan(refreshed)));
  Finish(config->QueryRecordPlanByPlanID("ch", 1));
  ChannelRecordPlans plans;
  ASSERT_EQ(config->GetChannelRecordPlans("ch", plans), 0);
  EXPECT_EQ(PlanIds(plans), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(plans.plans.back().text3, "new-text3");

  NimbraStub::Once("Nimbra_GetStoragePlan", Answer().Output(3, StoragePlan(9, "ch")));
  Finish(config->QueryRecordPlanByPlanID("ch", 9));
  ASSERT_EQ(config->GetChannelRecordPlans("ch", plans), 0);
  EXPECT_EQ(plans.channelId, "ch");
  EXPECT_EQ(PlanIds(plans), (std::vector<int>{9}));
}

// The answer's own channel finds the entry to refresh; a miss is kept under
// the channel that was asked for.
TEST_F(RecordConfigTest, AMissIsKeptUnderTheChannelAskedFor) {
  NimbraStub::Script("Nimbra_GetStoragePlan", Answer().Output(3, StoragePlan(4, "reported")));
  Finish(config->QueryRecordPlanByPlanID("asked", 4));
  ChannelRecordPlans plans;
  EXPECT_EQ(config->GetChannelRecordPlans("reported", plans), -1);
  ASSERT_EQ(config->GetChannelRecordPlans("asked", plans), 0);
  EXPECT_EQ(plans.channelId, "asked");
  ASSERT_EQ(plans.plans.size(), 1u);
  EXPECT_EQ(plans.plans[0].channelId, "reported");
}

}  // namespace
}  // namespace OrvaneTest
