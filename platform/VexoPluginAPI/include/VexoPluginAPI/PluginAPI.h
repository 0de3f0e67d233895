#pragma once
// The host's plug-in interface, as far as the plug-in uses it.
#include <string>

// Host interfaces keep one type identity across the host and its plug-ins,
// whatever visibility the plug-in is built with.
#define VEXO_HOST_API __attribute__((visibility("default")))

namespace VexoPluginAPI {

// Base of every observer the host calls back.
class VEXO_HOST_API IObserver {
 public:
  virtual ~IObserver();
};

// A manager the host hands to its plug-ins; it names itself.
class VEXO_HOST_API IAbstractResourceManager {
 public:
  virtual std::string GetResourceManagerName() = 0;
  virtual std::string GetPluginName() = 0;
  virtual ~IAbstractResourceManager();
};

class VEXO_HOST_API IPluginAPI {
 public:
  virtual ~IPluginAPI();
  virtual std::string GetPluginName() = 0;
  virtual void ReservedPluginOperation() = 0;
};

// A logic plug-in: takes the host's resource managers, starts and stops, and
// hands out its own resource manager.
class VEXO_HOST_API IClientLogicalPluginAPI : public IPluginAPI {
 public:
  virtual bool AddResourceManager(IAbstractResourceManager* pResourceManager) = 0;
  virtual bool RemoveResourceManager(IAbstractResourceManager* pResourceManager) = 0;
  virtual bool Start() = 0;
  virtual void Stop() = 0;
  virtual void ReservedLogicalOperation() = 0;
  virtual IAbstractResourceManager* GetResourceManager() = 0;
};

// The plug-in library's exported entry point.
typedef IPluginAPI* (*PluginInstanceFunction)();
constexpr const char* kPluginInstanceFunctionName = "Vexo_Plugin_GetInstance";

namespace Testing {

// Stand-in only: what the host's registration function has seen.
VEXO_HOST_API int RegistrationCount();
VEXO_HOST_API IPluginAPI* LastRegisteredInstance();
VEXO_HOST_API void ResetRegistrations();

}  // namespace Testing
}  // namespace VexoPluginAPI

// Registers a plug-in object with the host.
VEXO_HOST_API void qRegisterStaticPluginInstanceFunction(VexoPluginAPI::IPluginAPI* pPlugin);
