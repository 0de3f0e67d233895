#include "plugin/ResourceManagerList.h"

#include <algorithm>

namespace Orvane {

bool CResourceManagerList::AddResourceManager(VexoPluginAPI::IAbstractResourceManager* pResourceManager) {
  if (std::find(m_list.begin(), m_list.end(), pResourceManager) != m_list.end()) return false;
  m_list.push_back(pResourceManager);
  return true;
}

bool CResourceManagerList::RemoveResourceManager(VexoPluginAPI::IAbstractResourceManager* pResourceManager) {
  auto it = std::find(m_list.begin(), m_list.end(), pResourceManager);
  if (it != m_list.end()) m_list.erase(it);
  return true;
}

VexoPluginAPI::IAbstractResourceManager* CResourceManagerList::FindResourceManager(const std::string& strName) const {
  for (VexoPluginAPI::IAbstractResourceManager* pResourceManager : m_list) {
    if (pResourceManager && pResourceManager->GetResourceManagerName() == strName) return pResourceManager;
  }
  return nullptr;
}

GroupLogical::IGroupManager* CResourceManagerList::GetGroupManager() const {
  return dynamic_cast<GroupLogical::IGroupManager*>(FindResourceManager("GroupManager"));
}

UserLogical::IUserManager* CResourceManagerList::GetUserManager() const {
  return dynamic_cast<UserLogical::IUserManager*>(FindResourceManager("UserManager"));
}

}  // namespace Orvane
