// Logins reported after the start, several handles and login managers, a
// login reported while the registry is stopped, and a login manager that waits
// for a delivery or a stop while it takes the registry in.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Orvane/IRemoteDevice.h"
#include "Orvane/IResourceConfig.h"
#include "Nimbra/NimbraResourceAllocation.h"
#include "RegistryFixture.h"

namespace OrvaneTest {
namespace {

using DeviceObserver = RecordingObserver<Orvane::IRemoteDeviceObserver>;
using ResourceObserver = RecordingObserver<Orvane::IResourceConfigObserver>;

// A user manager whose handles all share one login manager.
class SharedLoginUserManager : public FakeUserManager {
 public:
  boost::shared_ptr<UserLogical::ILoginManager> GetLoginManager(int) override { return login; }
  boost::shared_ptr<UserLogical::CLoginManager> login = boost::make_shared<UserLogical::CLoginManager>();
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

class RegistryLoginTest : public RegistryTest {
 protected:
  // Logins of handles 7 and 9, each with a login manager of its own.
  std::pair<boost::shared_ptr<UserLogical::CLoginManager>, boost::shared_ptr<UserLogical::CLoginManager>> LogIn7And9() {
    user.ReportLogin(7);
    user.ReportLogin(9);
    return {user.LoginManager(7), user.LoginManager(9)};
  }
  // Pushes a message of the code and length (no NUL in it, unless filled
  // otherwise) to the handle through its login manager, and lets every
  // notification arrive.
  void Push(int nCode, int nPlatformHandle, size_t nLength, char cFill = 'q') {
    const std::vector<char> data(nLength, cFill);
    ASSERT_TRUE(user.Push(nCode, nPlatformHandle, data.data(), static_cast<int>(data.size())));
    ASSERT_TRUE(PumpIdle());
  }
};

TEST_F(RegistryLoginTest, StartBeforeTheLoginHearsTheMessagesOfEveryRoutedManager) {
  Start();  // no login manager exists yet, as with the host program
  user.ReportLogin(7);
  EXPECT_TRUE(user.LoginManager(7)->HasObserver(&Registry()));
  DeviceObserver device;
  ResourceObserver resource;
  delegate->GetRemoteDevice(7)->AddObserver(&device);
  delegate->GetResourceConfig(7)->AddObserver(&resource);
  struct Case {
    int nCode;
    size_t nLength;
    bool bDevice;  // else the resource manager takes it
    int nOperation;
  };
  const Case cases[] = {
      {133, 60, true, Orvane::eServerMessage133},
      {134, 1368, true, Orvane::eServerMessage134},
      {135, 72, true, Orvane::eServerMessage135},
      {287, 72, true, Orvane::eServerMessage287},
      {331, sizeof(NimbraAllocateBackInfo), false, Orvane::IResourceConfigObserver::eAllocateBackInfo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nCode);
    device.params.clear();
    resource.params.clear();
    Push(c.nCode, 7, c.nLength);
    ASSERT_EQ(device.params.size(), c.bDevice ? 1u : 0u);
    ASSERT_EQ(resource.params.size(), c.bDevice ? 0u : 1u);
    EXPECT_EQ(c.bDevice ? device.params[0].nOperation : resource.params[0].nOperation, c.nOperation);
  }
  // Every other routed code reaches the registry's routing without harm. Some
  // of their records hold pointers the server sets, so the data is zeros:
  // no entries, no texts.
  for (int nCode : {0, 2, 115, 116, 117, 121, 122, 123, 125, 126, 127, 128, 129, 130, 132, 224, 225, 278, 311, 312,
                    332, 344, 345, 351, 366, 383, 387})
    Push(nCode, 7, 72, '\0');
  delegate->GetRemoteDevice(7)->RemoveObserver(&device);
  delegate->GetResourceConfig(7)->RemoveObserver(&resource);
}

TEST_F(RegistryLoginTest, TwoHandlesWithTwoLoginManagersEachDeliverToTheirOwnSet) {
  Start();
  auto [login7, login9] = LogIn7And9();
  ASSERT_NE(login7, login9);
  EXPECT_EQ(login7->ObserverCount(), 1u);
  EXPECT_EQ(login9->ObserverCount(), 1u);
  DeviceObserver device7, device9;
  delegate->GetRemoteDevice(7)->AddObserver(&device7);
  delegate->GetRemoteDevice(9)->AddObserver(&device9);
  Push(135, 9, 72);
  EXPECT_TRUE(device7.params.empty());
  ASSERT_EQ(device9.params.size(), 1u);
  EXPECT_EQ(device9.params[0].nPlatformHandle, 9);
  Push(135, 7, 72);
  ASSERT_EQ(device7.params.size(), 1u);
  EXPECT_EQ(device7.params[0].nPlatformHandle, 7);
  EXPECT_EQ(device9.params.size(), 1u);
  delegate->GetRemoteDevice(7)->RemoveObserver(&device7);
  delegate->GetRemoteDevice(9)->RemoveObserver(&device9);
  // The stop leaves neither login manager with the registry.
  Registry().Uninitialize();
  EXPECT_EQ(login7->ObserverCount(), 0u);
  EXPECT_EQ(login9->ObserverCount(), 0u);
}

TEST_F(RegistryLoginTest, DestroyedRegistryLeavesNoLoginManagerWithIt) {
  Start();
  auto [login7, login9] = LogIn7And9();
  delegate.reset();
  EXPECT_EQ(login7->ObserverCount(), 0u);
  EXPECT_EQ(login9->ObserverCount(), 0u);
  EXPECT_EQ(user.ObserverCount(), 0u);
}

TEST_F(RegistryLoginTest, HandlesSharingALoginManagerRegisterWithItOnce) {
  SharedLoginUserManager shared;
  delegate->Initialize(&shared, &group);
  EXPECT_EQ(shared.login->ObserverCount(), 1u);  // the current handle's, at the start
  shared.ReportLogin(7);
  shared.ReportLogin(9);
  shared.ReportLogin(7);
  EXPECT_EQ(shared.login->ObserverCount(), 1u);
  EXPECT_NE(delegate->GetRemoteDevice(9), nullptr);
  Registry().Uninitialize();
  EXPECT_EQ(shared.login->ObserverCount(), 0u);
}

// The registry holds no lock of its own across the adding: what the login
// manager waits for runs at once, on the start's road and on a login's. A
// stop in the middle leaves no registration behind; a restart there leaves
// the one adding.
TEST_F(RegistryLoginTest, WhatALoginManagerWaitsForWhileItAddsTheRegistryRunsAtOnce) {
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
      DeviceObserver device;
      delegate->GetRemoteDevice(7)->AddObserver(&device);
      ASSERT_TRUE(PumpIdle());
      ASSERT_EQ(device.params.size(), 1u);
      EXPECT_EQ(device.params[0].nOperation, Orvane::eServerMessage135);
      delegate->GetRemoteDevice(7)->RemoveObserver(&device);
    }
    Registry().Uninitialize();
    EXPECT_EQ(host.login->ObserverCount(), 0u);
  }
}

TEST_F(RegistryLoginTest, ALoginWhileStoppedLeavesNoDeadSetAfterTheRestart) {
  Start();
  Registry().Uninitialize();
  // The event reaches the registry after its stop (as one on its way would).
  Registry().OnUserManagerEvent({0, 7});
  ForEachKind([&](auto kind) { EXPECT_EQ(Registry().FindManager<decltype(kind)::value>(7), nullptr); });
  Start();
  user.ReportLogin(7);
  ExpectReadySet(7);
  EXPECT_NE(delegate->GetAudioFileManager(7)->GetAudioFileList("all"), -1);
  DeviceObserver device;
  delegate->GetRemoteDevice(7)->AddObserver(&device);
  Push(135, 7, 72);
  EXPECT_EQ(device.params.size(), 1u);
  delegate->GetRemoteDevice(7)->RemoveObserver(&device);
}

}  // namespace
}  // namespace OrvaneTest
