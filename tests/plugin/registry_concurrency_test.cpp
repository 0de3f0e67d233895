// The registry between the host's thread and the thread its user manager
// notifies on; this program also runs under the thread sanitizer.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "RegistryFixture.h"

namespace OrvaneTest {
namespace {

TEST_F(RegistryTest, StartAndStopRaceLoginsAndLookupsSafely) {
  std::atomic<bool> bDone{false};
  std::thread notifier([&] {
    while (!bDone.load()) {
      user.FireEvent({0, 7});
      Registry().DispatchServerMessage(Message(116, 7));
      if (auto files = delegate->GetAudioFileManager(7)) files->GetAudioFileList("");
    }
  });
  for (int i = 0; i < 300; ++i) {
    Start();
    Registry().Uninitialize();
  }
  bDone.store(true);
  notifier.join();
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(user.ObserverCount(), 0u);
  // An event on its way at the last stop ended before the stop returned, and
  // a stopped registry creates nothing.
  ForEachKind([&](auto kind) { EXPECT_EQ(Registry().FindManager<decltype(kind)::value>(7), nullptr); });
}

TEST_F(RegistryTest, ManagersCreatedWhileStartedAreReady) {
  Start();
  std::thread notifier([&] { user.ReportLogin(7); });
  notifier.join();
  auto files = delegate->GetAudioFileManager(7);
  ASSERT_NE(files, nullptr);
  EXPECT_NE(files->GetAudioFileList(""), -1);
  ASSERT_TRUE(PumpIdle());
}

}  // namespace
}  // namespace OrvaneTest
