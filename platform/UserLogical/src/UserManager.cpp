#include "UserLogical/UserManager.h"

#include <boost/make_shared.hpp>

namespace UserLogical {

ILoginManager::~ILoginManager() = default;
IUserManager::~IUserManager() = default;

void CLoginManager::AddLoginManagerObserver(ILoginManagerObserver* pObserver) { m_observers.Add(pObserver); }
void CLoginManager::RemoveLoginManagerObserver(ILoginManagerObserver* pObserver) { m_observers.Remove(pObserver); }

void CLoginManager::DeliverServerMessage(const ServerMessage& message) {
  m_observers.ForEach([&message](ILoginManagerObserver* pObserver) { pObserver->OnLoginManagerMessage(message); });
}

size_t CLoginManager::ObserverCount() { return m_observers.Count(); }
bool CLoginManager::HasObserver(ILoginManagerObserver* pObserver) { return m_observers.Has(pObserver); }

std::string CUserManager::GetResourceManagerName() { return "UserManager"; }
std::string CUserManager::GetPluginName() { return "UserLogical"; }
int CUserManager::GetPlatformHandle() { return m_nPlatformHandle.load(); }

boost::shared_ptr<ILoginManager> CUserManager::GetLoginManager(int nPlatformHandle) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_loginManagers.find(nPlatformHandle);
  if (it == m_loginManagers.end()) return boost::shared_ptr<ILoginManager>();
  return it->second;
}

void CUserManager::AddUserManagerObserver(IUserManagerObserve* pObserver) { m_observers.Add(pObserver); }
void CUserManager::RemoveUserManagerObserver(IUserManagerObserve* pObserver) { m_observers.Remove(pObserver); }

void CUserManager::SetPlatformHandle(int nPlatformHandle) { m_nPlatformHandle.store(nPlatformHandle); }

boost::shared_ptr<CLoginManager> CUserManager::LoginManager(int nPlatformHandle) {
  std::lock_guard<std::mutex> lock(m_mutex);
  boost::shared_ptr<CLoginManager>& pLogin = m_loginManagers[nPlatformHandle];
  if (!pLogin) pLogin = boost::make_shared<CLoginManager>();
  return pLogin;
}

void CUserManager::DropLoginManager(int nPlatformHandle) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_loginManagers.erase(nPlatformHandle);
}

void CUserManager::ReportLogin(int nPlatformHandle) {
  SetPlatformHandle(nPlatformHandle);
  LoginManager(nPlatformHandle);
  UserManagerEvent event;
  event.nEventType = eUserLogin;
  event.nPlatformHandle = nPlatformHandle;
  FireEvent(event);
}

void CUserManager::FireEvent(const UserManagerEvent& event) {
  m_observers.ForEach([&event](IUserManagerObserve* pObserver) { pObserver->OnUserManagerEvent(event); });
}

bool CUserManager::DeliverServerMessage(const ServerMessage& message) {
  boost::shared_ptr<CLoginManager> pLogin;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_loginManagers.find(message.nPlatformHandle);
    if (it == m_loginManagers.end()) return false;
    pLogin = it->second;
  }
  pLogin->DeliverServerMessage(message);
  return true;
}

size_t CUserManager::ObserverCount() { return m_observers.Count(); }

}  // namespace UserLogical
