// The channel caches are written on the pool while the screen reads them and
// the channel queries empty them; this program also runs under the thread
// sanitizer.
#include <string>

#include "recording/RecordConfigTest.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;

TEST_F(RecordConfigTest, FetchesSeeWholeChannelsWhileQueriesRefillTheCaches) {
  NimbraStub::Script("Nimbra_GetStoragePlanList",
                     Answer().Deliver(201, NimbraStub::PlainList({StoragePlan(1, "ch"), StoragePlan(2, "ch")},
                                                                 kStoragePlanRecord)));
  NimbraStub::Script("Nimbra_GetStoragePlan", Answer().Output(3, StoragePlan(2, "ch")));
  const int kQueries = 40;
  for (int i = 0; i < kQueries; ++i) {
    config->QueryRecordPlanByChannelID("ch");
    config->QueryRecordPlanByPlanID("ch", 2);
  }
  bool whole = true;
  ASSERT_TRUE(PumpUntil([&] {
    Orvane::ChannelRecordPlans plans;
    if (config->GetChannelRecordPlans("ch", plans) == 0)
      whole = whole && !plans.plans.empty() && plans.plans.size() <= 2 && plans.plans.back().planId == 2;
    Orvane::RecordPlanInfo plan;
    if (config->GetRecordPlan(2, plan) == 0) whole = whole && plan.text3 == "ch/2-text3";
    return observer.params.size() == 2u * kQueries;
  }));
  EXPECT_TRUE(whole);
}

}  // namespace
}  // namespace OrvaneTest
