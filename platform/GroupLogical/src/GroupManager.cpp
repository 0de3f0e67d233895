#include "GroupLogical/GroupManager.h"

namespace GroupLogical {

IGroupManager::~IGroupManager() = default;

std::string CGroupManager::GetResourceManagerName() { return "GroupManager"; }
std::string CGroupManager::GetPluginName() { return "GroupLogical"; }

}  // namespace GroupLogical
