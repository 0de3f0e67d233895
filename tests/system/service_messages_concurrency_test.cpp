// The backup, server and feature-analysis messages are posted under the
// system settings' queue: they wait behind a held call of that queue.
#include <cstring>
#include <memory>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Nimbra/Nimbra.h"
#include "support/HostFakes.h"
#include "support/Platform.h"
#include "system/SystemConfig.h"

namespace OrvaneTest {
namespace {

class ServiceMessageQueueTest : public PlatformTest {};

TEST_F(ServiceMessageQueueTest, MessagesWaitBehindAHeldSystemConfigCall) {
  FakeUserManager user{9};
  auto manager = boost::make_shared<Orvane::CSystemConfig>(7);
  RecordingObserver<Orvane::ISystemConfigObserver> observer;
  manager->SetUserManager(&user);
  manager->AddObserver(&observer);
  auto latch = std::make_shared<NimbraStub::Latch>();
  NimbraStub::Once("Nimbra_GetAutoBackUp", NimbraStub::Answer().Hold(latch));
  ASSERT_EQ(manager->QueryAutoBackUp(), 0);
  ASSERT_TRUE(latch->WaitEntered());

  std::vector<char> data(1352, 'm');
  manager->OnServerBaseInfoEvent(data.data(), 260);
  manager->NotifyManualBackUp(data.data(), 1352);
  manager->OnAutoBackUpEvent(data.data(), 8);
  manager->OnFeatureAnalyzeChangeEvent(data.data(), 260);
  std::memset(data.data(), 0, data.size());  // the entries took their copies
  // Another queue's work still runs, so the pool is not stalled as a whole.
  ASSERT_NE(manager->QueryAvailableServers(), -1);
  ASSERT_TRUE(PumpUntil([&] { return !observer.params.empty(); }));
  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].operation, 80);

  latch->Release();
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 6u);
  const int expected[] = {45, 44, 47, 48, 77};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(observer.params[i + 1].operation, expected[i]) << i;
  EXPECT_EQ(observer.params[3].text2, std::string(64, 'm'));
  manager->RemoveObserver(&observer);
}

}  // namespace
}  // namespace OrvaneTest
