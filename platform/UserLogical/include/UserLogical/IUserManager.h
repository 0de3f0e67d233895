#pragma once
// Host user manager and its login manager, as far as the plug-in uses them.
#include <boost/shared_ptr.hpp>

#include "VexoPluginAPI/PluginAPI.h"

namespace UserLogical {

// What the user manager reports; kind 0 is a login with its platform handle.
struct UserManagerEvent {
  int nEventType = 0;
  int nPlatformHandle = 0;
};
enum UserManagerEventType { eUserLogin = 0 };

// A message the server pushed, passed on by the login manager.
struct ServerMessage {
  int nCode = 0;
  const void* pData = nullptr;
  int nDataLen = 0;
  int nPlatformHandle = 0;
};

class VEXO_HOST_API IUserManagerObserve : public VexoPluginAPI::IObserver {
 public:
  virtual void OnUserManagerEvent(const UserManagerEvent& event) = 0;
};

class VEXO_HOST_API ILoginManagerObserver : public VexoPluginAPI::IObserver {
 public:
  virtual void OnLoginManagerMessage(const ServerMessage& message) = 0;
};

class VEXO_HOST_API ILoginManager {
 public:
  virtual ~ILoginManager();
  virtual void AddLoginManagerObserver(ILoginManagerObserver* pObserver) = 0;
  virtual void RemoveLoginManagerObserver(ILoginManagerObserver* pObserver) = 0;
};

class VEXO_HOST_API IUserManager : public VexoPluginAPI::IAbstractResourceManager {
 public:
  ~IUserManager() override;
  // The platform handle of the current login.
  virtual int GetPlatformHandle() = 0;
  // The login manager of a platform handle; empty when that handle has none.
  virtual boost::shared_ptr<ILoginManager> GetLoginManager(int nPlatformHandle) = 0;
  virtual void AddUserManagerObserver(IUserManagerObserve* pObserver) = 0;
  virtual void RemoveUserManagerObserver(IUserManagerObserve* pObserver) = 0;
};

}  // namespace UserLogical
