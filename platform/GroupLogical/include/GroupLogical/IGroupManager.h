#pragma once
// Host group manager, as far as the plug-in uses it: a resource manager the
// investigation manager keeps.
#include "VexoPluginAPI/PluginAPI.h"

namespace GroupLogical {

class VEXO_HOST_API IGroupManager : public VexoPluginAPI::IAbstractResourceManager {
 public:
  ~IGroupManager() override;
};

}  // namespace GroupLogical
