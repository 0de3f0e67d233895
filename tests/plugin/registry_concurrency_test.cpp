// The registry between the host's thread and the thread its user manager
// notifies on; this program also runs under the thread sanitizer.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Orvane/IRemoteDevice.h"
#include "RegistryFixture.h"

namespace OrvaneTest {
namespace {

// A login manager that counts its addings and lets other threads run while
// it adds an observer, so that stops and other logins fall inside the adding.
class YieldingLoginManager : public UserLogical::CLoginManager {
 public:
  void AddLoginManagerObserver(UserLogical::ILoginManagerObserver* pObserver) override {
    ++nAddings;
    for (int i = 0; i < 10; ++i) std::this_thread::yield();
    CLoginManager::AddLoginManagerObserver(pObserver);
    std::this_thread::yield();
  }
  std::atomic<int> nAddings{0};
};

// A user manager whose handles 7 (the current one) and 9 have yielding login managers.
class YieldingUserManager : public FakeUserManager {
 public:
  boost::shared_ptr<UserLogical::ILoginManager> GetLoginManager(int nPlatformHandle) override {
    auto it = logins.find(nPlatformHandle);
    return it == logins.end() ? boost::shared_ptr<UserLogical::ILoginManager>() : it->second;
  }
  const std::map<int, boost::shared_ptr<YieldingLoginManager>> logins{
      {7, boost::make_shared<YieldingLoginManager>()}, {9, boost::make_shared<YieldingLoginManager>()}};
};

// A login manager that, while it adds an observer, has another thread act
// (deliver a message to that observer, stop the registry) and waits for it, at
// most two seconds: a host whose adding waits for its own delivery thread.
class WaitingLoginManager : public UserLogical::CLoginManager {
 public:
  void AddLoginManagerObserver(UserLogical::ILoginManagerObserver* pObserver) override {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (nAdds++ == 0) {
      m_other = std::thread([this, pObserver] {
        whileAdding(pObserver);
        std::lock_guard<std::mutex> done(m_mutex);
        m_bDone = true;
        m_done.notify_all();
      });
      bDoneInside = m_done.wait_for(lock, std::chrono::seconds(2), [this] { return m_bDone; });
    }
    lock.unlock();
    CLoginManager::AddLoginManagerObserver(pObserver);
  }
  // Ends the other thread (late, when it could not act inside the adding).
  void Join() {
    if (m_other.joinable()) m_other.join();
  }

  std::function<void(UserLogical::ILoginManagerObserver*)> whileAdding;
  int nAdds = 0;
  bool bDoneInside = false;

 private:
  std::mutex m_mutex;
  std::condition_variable m_done;
  bool m_bDone = false;
  std::thread m_other;
};

// A user manager whose handle 7 has the waiting login manager, and no other
// handle one.
class WaitingUserManager : public FakeUserManager {
 public:
  using FakeUserManager::FakeUserManager;
  boost::shared_ptr<UserLogical::ILoginManager> GetLoginManager(int nPlatformHandle) override {
    return nPlatformHandle == 7 ? login : boost::shared_ptr<UserLogical::ILoginManager>();
  }
  boost::shared_ptr<WaitingLoginManager> login = boost::make_shared<WaitingLoginManager>();
};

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

// The registry holds no lock of its own across the adding: what the login
// manager waits for runs at once, on the start's road and on a login's. A
// stop in the middle leaves no registration behind; a restart there leaves
// the one adding.
TEST_F(RegistryTest, WhatALoginManagerWaitsForWhileItAddsTheRegistryRunsAtOnce) {
  enum Action { eDeliver, eStop, eRestart };
  struct Case {
    const char* pszName;
    bool bAtStart;  // else a login of 7 after the start adds
    Action eAction;
    size_t nRegistrations;  // of the registry with the login manager, at the end
  };
  const Case cases[] = {
      {"delivery at the start", true, eDeliver, 1},
      {"delivery at a login", false, eDeliver, 1},
      {"stop at a login", false, eStop, 0},
      {"restart at a login", false, eRestart, 1},
  };
  const std::vector<char> data(72, 'q');
  UserLogical::ServerMessage message = Message(135, 7);
  message.pData = data.data();
  message.nDataLen = static_cast<int>(data.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszName);
    WaitingUserManager host(c.bAtStart ? 7 : 8);
    host.login->whileAdding = [&](UserLogical::ILoginManagerObserver* pObserver) {
      if (c.eAction == eDeliver) pObserver->OnLoginManagerMessage(message);
      if (c.eAction != eDeliver) Registry().Uninitialize();
      if (c.eAction == eRestart) delegate->Initialize(&host, &group);
    };
    delegate->Initialize(&host, &group);
    if (!c.bAtStart) {
      // Straight to the registry: the user manager would hold a stop until its
      // event had been taken.
      host.SetPlatformHandle(7);
      Registry().OnUserManagerEvent({0, 7});
    }
    host.login->Join();
    EXPECT_TRUE(host.login->bDoneInside);
    EXPECT_EQ(host.login->nAdds, 1);
    EXPECT_EQ(host.login->ObserverCount(), c.nRegistrations);
    EXPECT_EQ(host.ObserverCount(), c.eAction == eStop ? 0u : 1u);
    if (!c.bAtStart && c.eAction == eDeliver) {
      // The set existed when the login manager was added: the delivery reached it.
      RecordingObserver<Orvane::IRemoteDeviceObserver> device;
      delegate->GetRemoteDevice(7)->AddObserver(&device);
      EXPECT_TRUE(PumpIdle());
      EXPECT_EQ(device.params.size(), 1u);
      if (!device.params.empty()) {
        EXPECT_EQ(device.params[0].nOperation, Orvane::eServerMessage135);
      }
      delegate->GetRemoteDevice(7)->RemoveObserver(&device);
    }
    // No check stops the case before this: the host goes with it.
    Registry().Uninitialize();
    EXPECT_EQ(host.login->ObserverCount(), 0u);
  }
}

// Starts, logins and stops on several threads while the login managers
// deliver: the registry is registered with a login manager exactly once while
// a login it took stands, and with none once a stop has come.
TEST_F(RegistryTest, RacingLoginsAndStopsLeaveEachLoginManagerWithTheRegistryOnceOrNot) {
  YieldingUserManager host;
  std::atomic<bool> bDone{false};
  std::thread deliveries([&] {
    while (!bDone.load())
      for (const auto& login : host.logins) login.second->DeliverServerMessage(Message(135, login.first));
  });
  // Logins of the handles, each on its own thread, and run() on this one, all at once.
  auto race = [&](const std::vector<int>& handles, const std::function<void()>& run) {
    std::atomic<bool> bGo{false};
    std::vector<std::thread> logins;
    for (int nHandle : handles)
      logins.emplace_back([&, nHandle] {
        while (!bGo.load()) std::this_thread::yield();
        for (int i = 0; i < 3; ++i) Registry().OnUserManagerEvent({0, nHandle});
      });
    bGo.store(true);
    run();
    for (std::thread& login : logins) login.join();
  };
  // The registry is these login managers' only observer.
  auto registrations = [&](int nPlatformHandle) { return host.logins.at(nPlatformHandle)->ObserverCount(); };
  auto hasSet = [&](int nPlatformHandle) {
    return Registry().FindManager<Orvane::ManagerKind::RemoteDevice>(nPlatformHandle) != nullptr;
  };
  auto start = [&] { delegate->Initialize(&host, &group); };
  // Runs then(), once a login has begun to add the registry to the handle's login manager.
  auto onceAdding = [&](int nPlatformHandle, const std::function<void()>& then) {
    YieldingLoginManager& login = *host.logins.at(nPlatformHandle);
    const int nBefore = login.nAddings.load();
    return [&login, nBefore, then] {
      while (login.nAddings.load() == nBefore) std::this_thread::yield();
      then();
    };
  };
  // A failed check ends the rounds, not the test: the threads and the host must be let go.
  auto rounds = [&] {
    for (int round = 0; round < 200; ++round) {
      SCOPED_TRACE(round);
      // A start racing logins: the start takes the current handle's login
      // manager; handle 9's is taken exactly when a login of 9 came after the start.
      race({7, 7, 9}, start);
      ASSERT_EQ(registrations(7), 1u);
      ASSERT_EQ(registrations(9), hasSet(9) ? 1u : 0u);
      // Logins of one handle on two threads, and of another.
      race({7, 9, 9}, [] {});
      ASSERT_EQ(registrations(7), 1u);
      ASSERT_EQ(registrations(9), 1u);
      ASSERT_TRUE(hasSet(7) && hasSet(9));
      // A restart inside the first logins of 7: whichever adds, it stays once.
      host.SetPlatformHandle(8);
      start();
      ASSERT_EQ(registrations(7), 0u);
      host.SetPlatformHandle(7);
      race({7, 7}, onceAdding(7, start));
      ASSERT_EQ(registrations(7), 1u);
      // A stop inside the first logins of 9 and a login of 7 leaves nothing behind.
      race({9, 9, 7}, onceAdding(9, [&] { Registry().Uninitialize(); }));
      ASSERT_EQ(registrations(7), 0u);
      ASSERT_EQ(registrations(9), 0u);
      ASSERT_EQ(host.ObserverCount(), 0u);
      ASSERT_FALSE(hasSet(7) || hasSet(9));
    }
  };
  rounds();
  bDone.store(true);
  deliveries.join();
  Registry().Uninitialize();
  ASSERT_TRUE(PumpIdle());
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
