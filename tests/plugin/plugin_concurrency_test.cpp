// Stopping, restarting and deleting the plug-in while the host's login manager
// delivers a stream of server messages and its user manager reports logins.
// Run under the address and the thread sanitizer: a delivery that outlives
// the registry's removal from the login manager shows as a use after free.
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Nimbra/NimbraResourceAllocation.h"
#include "plugin/Orvane.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

class PluginStreamTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    VexoPluginAPI::Testing::ResetRegistrations();
  }
  static Orvane::COrvane* Plugin() { return static_cast<Orvane::COrvane*>(Orvane::COrvane::GetInstance()); }

  FakeUserManager user{7};
  FakeGroupManager group;
};

TEST_F(PluginStreamTest, StopAndDeleteDuringAMessageStream) {
  user.LoginManager(7);
  std::atomic<bool> bDone{false};
  std::atomic<int> nDelivered{0};
  // Messages whose managers take them and queue work (device and resource).
  std::thread messages([&] {
    const std::vector<char> device(72, 'q');
    const std::vector<char> allocation(sizeof(NimbraAllocateBackInfo), 'q');
    while (!bDone.load()) {
      user.Push(135, 7, device.data(), static_cast<int>(device.size()));
      user.Push(133, 7, device.data(), static_cast<int>(device.size()));
      user.Push(331, 7, allocation.data(), static_cast<int>(allocation.size()));
      user.Push(116, 7, device.data(), static_cast<int>(device.size()));
      ++nDelivered;
    }
  });
  std::thread logins([&] {
    while (!bDone.load()) user.FireEvent({0, 7});
  });
  while (nDelivered.load() == 0) std::this_thread::yield();
  for (int i = 0; i < 100; ++i) {
    Orvane::COrvane* plugin = Plugin();
    plugin->AddResourceManager(&group);
    plugin->AddResourceManager(&user);
    plugin->Start();
    user.FireEvent({0, 7});
    if (i % 2 == 0) {
      plugin->Stop();
      plugin->Start();
      user.FireEvent({0, 7});
    }
    delete plugin;  // sometimes running, sometimes stopped
    ASSERT_EQ(user.LoginManager(7)->ObserverCount(), 0u);
  }
  bDone.store(true);
  messages.join();
  logins.join();
  EXPECT_EQ(user.ObserverCount(), 0u);
  EXPECT_EQ(user.LoginManager(7)->ObserverCount(), 0u);
  ASSERT_TRUE(PumpIdle());
}

}  // namespace
}  // namespace OrvaneTest
