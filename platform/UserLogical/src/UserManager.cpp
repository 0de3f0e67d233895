#include "UserLogical/UserManager.h"

#include <algorithm>

#include <boost/make_shared.hpp>

namespace UserLogical {

ILoginManager::~ILoginManager() = default;
IUserManager::~IUserManager() = default;

namespace {

template <class T>
void RemoveFirst(std::vector<T*>& list, T* pItem) {
  auto it = std::find(list.begin(), list.end(), pItem);
  if (it != list.end()) list.erase(it);
}

}  // namespace

void CLoginManager::AddLoginManagerObserver(ILoginManagerObserver* pObserver) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_observers.push_back(pObserver);
}

void CLoginManager::RemoveLoginManagerObserver(ILoginManagerObserver* pObserver) {
  std::lock_guard<std::mutex> lock(m_mutex);
  RemoveFirst(m_observers, pObserver);
}

void CLoginManager::DeliverServerMessage(const ServerMessage& message) {
  std::vector<ILoginManagerObserver*> observers;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    observers = m_observers;
  }
  for (ILoginManagerObserver* pObserver : observers) pObserver->OnLoginManagerMessage(message);
}

size_t CLoginManager::ObserverCount() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_observers.size();
}

std::string CUserManager::GetResourceManagerName() { return "UserManager"; }
std::string CUserManager::GetPluginName() { return "UserLogical"; }
int CUserManager::GetPlatformHandle() { return m_nPlatformHandle.load(); }

boost::shared_ptr<ILoginManager> CUserManager::GetLoginManager(int nPlatformHandle) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_loginManagers.find(nPlatformHandle);
  if (it == m_loginManagers.end()) return boost::shared_ptr<ILoginManager>();
  return it->second;
}

void CUserManager::AddUserManagerObserver(IUserManagerObserve* pObserver) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_observers.push_back(pObserver);
}

void CUserManager::RemoveUserManagerObserver(IUserManagerObserve* pObserver) {
  std::lock_guard<std::mutex> lock(m_mutex);
  RemoveFirst(m_observers, pObserver);
}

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
  std::vector<IUserManagerObserve*> observers;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    observers = m_observers;
  }
  for (IUserManagerObserve* pObserver : observers) pObserver->OnUserManagerEvent(event);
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

size_t CUserManager::ObserverCount() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_observers.size();
}

}  // namespace UserLogical
