#pragma once
// Stand-ins of the host's user manager and login manager: they keep their
// observers and let the host program or a test report logins and push server
// messages.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "UserLogical/IUserManager.h"

namespace UserLogical {

class VEXO_HOST_API CLoginManager : public ILoginManager {
 public:
  void AddLoginManagerObserver(ILoginManagerObserver* pObserver) override;
  void RemoveLoginManagerObserver(ILoginManagerObserver* pObserver) override;

  // Stand-in only. Calls every observer with the message, on the calling thread.
  void DeliverServerMessage(const ServerMessage& message);
  size_t ObserverCount();

 private:
  std::mutex m_mutex;
  std::vector<ILoginManagerObserver*> m_observers;
};

class VEXO_HOST_API CUserManager : public IUserManager {
 public:
  std::string GetResourceManagerName() override;  // "UserManager"
  std::string GetPluginName() override;           // "UserLogical"
  int GetPlatformHandle() override;
  boost::shared_ptr<ILoginManager> GetLoginManager(int nPlatformHandle) override;
  void AddUserManagerObserver(IUserManagerObserve* pObserver) override;
  void RemoveUserManagerObserver(IUserManagerObserve* pObserver) override;

  // Stand-in only.
  void SetPlatformHandle(int nPlatformHandle);
  // The login manager of a handle, created on first use.
  boost::shared_ptr<CLoginManager> LoginManager(int nPlatformHandle);
  void DropLoginManager(int nPlatformHandle);
  // Makes the handle current, gives it a login manager and tells the observers (event kind 0).
  void ReportLogin(int nPlatformHandle);
  // Calls every observer with the event, on the calling thread.
  void FireEvent(const UserManagerEvent& event);
  // Pushes a server message through the login manager of its handle; false when that handle has none.
  bool DeliverServerMessage(const ServerMessage& message);
  size_t ObserverCount();

 private:
  std::atomic<int> m_nPlatformHandle{0};
  std::mutex m_mutex;
  std::vector<IUserManagerObserve*> m_observers;
  std::map<int, boost::shared_ptr<CLoginManager>> m_loginManagers;
};

}  // namespace UserLogical
