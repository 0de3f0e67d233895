// A public operation decides from one read of the user manager: a stop that
// comes while the host is asked for the handle does not turn an accepted
// request into a refusal after a store was emptied, nor post it with handle -1.
#include <functional>
#include <memory>
#include <thread>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "recording/RecordBackupConfig.h"
#include "recording/RecordConfig.h"
#include "support/HostFakes.h"
#include "support/Platform.h"
#include "system/SystemConfig.h"

namespace OrvaneTest {
namespace {

constexpr int kCurrentHandle = 9;

class OneReadTest : public PlatformTest {
 protected:
  // Holds the operation's read of the handle, stops the manager meanwhile, and
  // checks that the request the read accepted went out under that handle.
  template <class Manager>
  void ExpectTheReadDecides(const char* szPlatformFunction, const std::function<int(Manager&)>& operation) {
    SCOPED_TRACE(szPlatformFunction);
    NimbraStub::Reset();
    HoldingUserManager user{kCurrentHandle};
    auto manager = boost::make_shared<Manager>(7);
    manager->SetUserManager(&user);
    auto latch = std::make_shared<NimbraStub::Latch>();
    user.HoldNextRead(latch);
    int result = -2;
    std::thread caller([&] { result = operation(*manager); });
    const bool entered = latch->WaitEntered();
    manager->ClearUserManager();
    latch->Release();
    caller.join();
    ASSERT_TRUE(entered);
    ASSERT_TRUE(PumpIdle());
    EXPECT_NE(result, -1);
    const auto calls = NimbraStub::Calls(szPlatformFunction);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
    // Stopped now: refused without a read.
    EXPECT_EQ(operation(*manager), -1);
    ASSERT_TRUE(PumpIdle());
    EXPECT_EQ(NimbraStub::CallCount(szPlatformFunction), 1u);
  }
};

TEST_F(OneReadTest, AStopDuringTheHandleReadKeepsTheAcceptedRequest) {
  using Orvane::CRecordBackupConfig;
  using Orvane::CRecordConfig;
  using Orvane::CSystemConfig;
  // Operations that empty a store before they post, and one that does not.
  ExpectTheReadDecides<CRecordConfig>("Nimbra_GetStoragePlanList",
                                      [](CRecordConfig& m) { return m.QueryRecordPlanByChannelID("ch"); });
  ExpectTheReadDecides<CRecordConfig>("Nimbra_GetRecordPlansByPage", [](CRecordConfig& m) {
    return m.QueryBatchRecordPlans(Orvane::QueryRecoedPlansByPageParam());
  });
  ExpectTheReadDecides<CRecordBackupConfig>("Nimbra_GetChannelPatchPlans",
                                            [](CRecordBackupConfig& m) { return m.QueryBackupPlanByChannelID("ch"); });
  ExpectTheReadDecides<CSystemConfig>("Nimbra_GetAutoBackUpFileList",
                                      [](CSystemConfig& m) { return m.GetAutoBackUpFile(); });
  ExpectTheReadDecides<CRecordBackupConfig>("Nimbra_DeletePatchPlan",
                                            [](CRecordBackupConfig& m) { return m.DelBackupPlan(1, "ch"); });
}

}  // namespace
}  // namespace OrvaneTest
