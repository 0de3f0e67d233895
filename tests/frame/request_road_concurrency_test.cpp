// Lifetime and threading of the request road; this program also runs under the thread sanitizer.
#include <atomic>
#include <chrono>
#include <thread>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "RoadManager.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

using Observer = RecordingObserver<IRoadObserver>;

class RoadLifetimeTest : public PlatformTest {
 protected:
  FakeUser user;
  Observer observer;
};

TEST_F(RoadLifetimeTest, ManagerDestroyedWhileQueuedMakesNoCallAndNoNotification) {
  // Both managers share one queue name, so the second waits behind the first's held call.
  auto blocker = boost::make_shared<CRoadManager>(1);
  auto doomed = boost::make_shared<CRoadManager>(2);
  blocker->SetUserManager(&user);
  doomed->SetUserManager(&user);
  doomed->AddObserver(&observer);
  auto latch = std::make_shared<NimbraStub::Latch>();
  NimbraStub::Once("Nimbra_AudioGetFileListInfo", NimbraStub::Answer().Hold(latch));
  blocker->Read("first");
  ASSERT_TRUE(latch->WaitEntered());
  doomed->Read("second");
  doomed.reset();
  latch->Release();
  ASSERT_TRUE(PumpIdle());
  const auto calls = NimbraStub::Calls("Nimbra_AudioGetFileListInfo");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Text(1), "first");
  EXPECT_TRUE(observer.params.empty());
}

TEST_F(RoadLifetimeTest, ManagerReleasedDuringItsCallFinishesTheCallButNotifiesNobody) {
  auto manager = boost::make_shared<CRoadManager>(3);
  manager->SetUserManager(&user);
  manager->AddObserver(&observer);
  auto latch = std::make_shared<NimbraStub::Latch>();
  std::atomic<bool> returned{false};
  NimbraStub::Once("Nimbra_AudioGetFileListInfo",
                   NimbraStub::Answer().Hold(latch).Do([&](const std::vector<void*>&) { returned = true; }));
  manager->Read("x");
  ASSERT_TRUE(latch->WaitEntered());
  boost::weak_ptr<CRoadManager> weak(manager);
  manager.reset();
  EXPECT_FALSE(weak.expired());  // the running task still holds it
  latch->Release();
  // Let the worker drop its reference before the UI loop runs the notification,
  // as the host's loop would by the time it gets to it.
  ASSERT_TRUE(Common::CSingleton<Common::CMessageLoopPoolForSDK>::GetInstance()->WaitIdle(std::chrono::seconds(10)));
  EXPECT_TRUE(weak.expired());
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(returned);
  EXPECT_TRUE(observer.params.empty());
}

TEST_F(RoadLifetimeTest, ManyManagersAndThreadsEachRequestNotifiedOnce) {
  constexpr int kManagers = 6;
  constexpr int kRequestsPerThread = 50;
  std::vector<boost::shared_ptr<CRoadManager>> managers;
  for (int i = 0; i < kManagers; ++i) {
    managers.push_back(boost::make_shared<CRoadManager>(100 + i));
    managers.back()->SetUserManager(&user);
    managers.back()->AddObserver(&observer);
  }
  std::vector<std::thread> callers;
  std::vector<std::vector<int>> numbers(kManagers);
  for (int i = 0; i < kManagers; ++i) {
    callers.emplace_back([&, i] {
      for (int r = 0; r < kRequestsPerThread; ++r) numbers[i].push_back(managers[i]->Read("r"));
    });
  }
  for (auto& t : callers) t.join();
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), static_cast<size_t>(kManagers * kRequestsPerThread));
  std::multiset<int> notified;
  for (const auto& p : observer.params) notified.insert(p.nRequestNum);
  for (const auto& list : numbers)
    for (int n : list) EXPECT_EQ(notified.count(n), 1u);
}

}  // namespace
}  // namespace OrvaneTest
