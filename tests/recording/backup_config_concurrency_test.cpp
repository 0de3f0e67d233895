// The backup stores are written on the pool while the screen takes answers
// out of them; this program also runs under the thread sanitizer.
#include "recording/BackupConfigTest.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;

TEST_F(BackupConfigTest, AnswersAreTakenWholeWhileQueriesStoreThem) {
  NimbraStub::Script("Nimbra_GetChannelPatchPlan", Answer().Deliver(202, ChannelPlanRecord(5, "ch")));
  NimbraStub::Script("Nimbra_GetChannelPatchPlans",
                     Answer().Deliver(203, NimbraStub::PlainList({ChannelPlanRecord(6, "ch")}, 96)));
  const int kQueries = 40;
  for (int i = 0; i < kQueries; ++i) {
    config->QueryBackupPlanDetail(5, "ch");
    config->QueryBackupPlanByChannelID("ch");
  }
  bool whole = true;
  ASSERT_TRUE(PumpUntil([&] {
    Orvane::BackupPlanInfo plan;
    if (config->GetQueryBackupPlanDetailResult(5, plan) == 0) whole = whole && plan.periods.size() == 2u;
    Orvane::ChannelBackupPlan channel;
    if (config->GetQueryBackupPlanByChannelIDResult("ch", channel) == 0)
      whole = whole && channel.channelId == "ch" && channel.plan.periods.size() == 2u;
    return observer.params.size() == 2u * kQueries;
  }));
  EXPECT_TRUE(whole);
}

}  // namespace
}  // namespace OrvaneTest
