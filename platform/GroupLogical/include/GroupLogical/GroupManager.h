#pragma once
// Stand-in of the host's group manager.
#include <string>

#include "GroupLogical/IGroupManager.h"

namespace GroupLogical {

class VEXO_HOST_API CGroupManager : public IGroupManager {
 public:
  std::string GetResourceManagerName() override;  // "GroupManager"
  std::string GetPluginName() override;           // "GroupLogical"
};

}  // namespace GroupLogical
