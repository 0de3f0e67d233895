#pragma once
// Fakes of the host's managers for the tests: a user manager that reports a
// platform handle, fires user-manager events and delivers server messages
// (through the login manager of the message's handle), and counts how often
// it is observed.
#include <atomic>
#include <string>

#include "GroupLogical/GroupManager.h"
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
