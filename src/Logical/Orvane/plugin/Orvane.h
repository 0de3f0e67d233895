#pragma once
// The plug-in object the host sees: its name, the host's resource managers,
// start and stop of the manager registry, and the registry as its own
// resource manager.
#include <memory>
#include <string>

#include "VexoPluginAPI/PluginAPI.h"
#include "plugin/RemoteConfigManager.h"
#include "plugin/ResourceManagerList.h"

namespace Orvane {

class COrvane : public VexoPluginAPI::IClientLogicalPluginAPI {
 public:
  // The body of the exported entry point: creates the single object on the
  // first call, registers it with the host on every call and returns it.
  static VexoPluginAPI::IPluginAPI* GetInstance();

  COrvane();
  ~COrvane() override;
  COrvane(const COrvane&) = delete;
  COrvane& operator=(const COrvane&) = delete;

  std::string GetPluginName() override;  // "Orvane"
  void ReservedPluginOperation() override {}
  bool AddResourceManager(VexoPluginAPI::IAbstractResourceManager* pResourceManager) override;
  bool RemoveResourceManager(VexoPluginAPI::IAbstractResourceManager* pResourceManager) override;
  // Initializes the registry with the user and group managers in the list; always true.
  bool Start() override;
  void Stop() override;
  void ReservedLogicalOperation() override {}
  CRemoteConfigManagerDelegate* GetResourceManager() override;

 private:
  std::unique_ptr<CResourceManagerList> m_pResourceManagers;
  std::unique_ptr<CRemoteConfigManagerDelegate> m_pRemoteConfigManager;
};

}  // namespace Orvane
