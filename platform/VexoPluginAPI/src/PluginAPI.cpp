#include "VexoPluginAPI/PluginAPI.h"

#include <atomic>

namespace VexoPluginAPI {

IObserver::~IObserver() = default;
IAbstractResourceManager::~IAbstractResourceManager() = default;
IPluginAPI::~IPluginAPI() = default;

namespace {
std::atomic<int> g_nRegistrations{0};
std::atomic<IPluginAPI*> g_pLastRegistered{nullptr};
}  // namespace

namespace Testing {

int RegistrationCount() { return g_nRegistrations.load(); }
IPluginAPI* LastRegisteredInstance() { return g_pLastRegistered.load(); }
void ResetRegistrations() {
  g_nRegistrations.store(0);
  g_pLastRegistered.store(nullptr);
}

}  // namespace Testing
}  // namespace VexoPluginAPI

void qRegisterStaticPluginInstanceFunction(VexoPluginAPI::IPluginAPI* pPlugin) {
  VexoPluginAPI::g_pLastRegistered.store(pPlugin);
  ++VexoPluginAPI::g_nRegistrations;
}
