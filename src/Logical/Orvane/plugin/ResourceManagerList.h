#pragma once
// The host's resource managers that the plug-in object was given, in the order
// of addition; not owned.
#include <string>
#include <vector>

#include "GroupLogical/IGroupManager.h"
#include "UserLogical/IUserManager.h"
#include "VexoPluginAPI/PluginAPI.h"

namespace Orvane {

class CResourceManagerList {
 public:
  // False, and no change, when the pointer is already in the list.
  bool AddResourceManager(VexoPluginAPI::IAbstractResourceManager* pResourceManager);
  // Removes the first equal entry, if any; always true.
  bool RemoveResourceManager(VexoPluginAPI::IAbstractResourceManager* pResourceManager);
  // The first entry with exactly that name; null entries are passed over.
  VexoPluginAPI::IAbstractResourceManager* FindResourceManager(const std::string& strName) const;
  // The entry named "GroupManager" / "UserManager", if it is one.
  GroupLogical::IGroupManager* GetGroupManager() const;
  UserLogical::IUserManager* GetUserManager() const;

  size_t Size() const { return m_list.size(); }

 private:
  std::vector<VexoPluginAPI::IAbstractResourceManager*> m_list;
};

}  // namespace Orvane
