// Queue names: the available servers go under the storage manager's queue,
// the server manager's debug-log export under the system settings' queue.
#include <memory>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Nimbra/Nimbra.h"
#include "support/HostFakes.h"
#include "support/Platform.h"
#include "system/ServerConfig.h"
#include "system/SystemConfig.h"

namespace OrvaneTest {
namespace {

class SystemQueuesTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    system->SetUserManager(&user);
    servers->SetUserManager(&user);
    system->AddObserver(&systemObserver);
    servers->AddObserver(&serverObserver);
  }

  FakeUserManager user{9};
  boost::shared_ptr<Orvane::CSystemConfig> system = boost::make_shared<Orvane::CSystemConfig>(7);
  boost::shared_ptr<Orvane::CServerConfig> servers = boost::make_shared<Orvane::CServerConfig>(7);
  RecordingObserver<Orvane::ISystemConfigObserver> systemObserver;
  RecordingObserver<Orvane::IServerConfigObserver> serverObserver;
};

TEST_F(SystemQueuesTest, AvailableServersPassAHeldSystemCallWhileTheExportWaitsBehindIt) {
  auto latch = std::make_shared<NimbraStub::Latch>();
  NimbraStub::Once("Nimbra_GetServerList", NimbraStub::Answer().Hold(latch));
  ASSERT_EQ(system->QueryServerList(), 0);
  ASSERT_TRUE(latch->WaitEntered());

  const int exportNumber = servers->ExportServiceDebugLog(Orvane::ServiceDebugLogExportParam());
  const int availableNumber = system->QueryAvailableServers();
  ASSERT_TRUE(PumpUntil([&] { return !systemObserver.params.empty(); }));
  EXPECT_EQ(systemObserver.params[0].operation, 80);
  EXPECT_EQ(systemObserver.params[0].requestNumber, availableNumber);
  EXPECT_EQ(NimbraStub::CallCount("Nimbra_ExportServiceDebugLog"), 0u);
  EXPECT_TRUE(serverObserver.params.empty());

  latch->Release();
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(NimbraStub::CallCount("Nimbra_ExportServiceDebugLog"), 1u);
  ASSERT_EQ(serverObserver.params.size(), 1u);
  EXPECT_EQ(serverObserver.params[0].requestNumber, exportNumber);
  ASSERT_EQ(systemObserver.params.size(), 2u);
  EXPECT_EQ(systemObserver.params[1].operation, 32);
}

}  // namespace
}  // namespace OrvaneTest
