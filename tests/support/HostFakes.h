#pragma once
// Fakes of the host's managers for the tests: a user manager that reports a
// platform handle, fires user-manager events and delivers server messages
// (through the login manager of the message's handle), and counts how often
// it is observed.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "GroupLogical/GroupManager.h"
#include "Nimbra/NimbraStub.h"
#include "UserLogical/UserManager.h"
#include "VexoPluginAPI/PluginAPI.h"

namespace OrvaneTest {

class FakeUserManager : public UserLogical::CUserManager {
 public:
  explicit FakeUserManager(int nPlatformHandle = 7) { SetPlatformHandle(nPlatformHandle); }

  void AddUserManagerObserver(UserLogical::IUserManagerObserve* pObserver) override {
    ++nAddObserverCalls;
    CUserManager::AddUserManagerObserver(pObserver);
  }
  void RemoveUserManagerObserver(UserLogical::IUserManagerObserve* pObserver) override {
    ++nRemoveObserverCalls;
    CUserManager::RemoveUserManagerObserver(pObserver);
  }

  // Pushes a server message of the given code for the handle, with its data.
  bool Push(int nCode, int nPlatformHandle, const void* pData = nullptr, int nDataLen = 0) {
    UserLogical::ServerMessage message;
    message.nCode = nCode;
    message.pData = pData;
    message.nDataLen = nDataLen;
    message.nPlatformHandle = nPlatformHandle;
    return DeliverServerMessage(message);
  }

  std::atomic<int> nAddObserverCalls{0};
  std::atomic<int> nRemoveObserverCalls{0};
};

// A user manager that can hold its next platform-handle read inside the host
// until the test releases it, so a stop can come in between a manager's read
// of its readiness mark and whatever it does next.
class HoldingUserManager : public FakeUserManager {
 public:
  using FakeUserManager::FakeUserManager;

  void HoldNextRead(std::shared_ptr<NimbraStub::Latch> latch) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_latch = std::move(latch);
  }
  int GetPlatformHandle() override {
    std::shared_ptr<NimbraStub::Latch> latch;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      latch.swap(m_latch);
    }
    if (latch) latch->Enter();
    return FakeUserManager::GetPlatformHandle();
  }

 private:
  std::mutex m_mutex;
  std::shared_ptr<NimbraStub::Latch> m_latch;
};

using FakeGroupManager = GroupLogical::CGroupManager;

// A resource manager of the host that is neither a user nor a group manager,
// whatever name it gives itself.
class NamedResourceManager : public VexoPluginAPI::IAbstractResourceManager {
 public:
  explicit NamedResourceManager(std::string strName) : m_strName(std::move(strName)) {}
  std::string GetResourceManagerName() override { return m_strName; }
  std::string GetPluginName() override { return "Other"; }

 private:
  std::string m_strName;
};

}  // namespace OrvaneTest
