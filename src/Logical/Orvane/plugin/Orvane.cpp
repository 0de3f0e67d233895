#include "plugin/Orvane.h"

namespace Orvane {
namespace {

// The host calls the entry point and the object from its own thread only.
COrvane* g_pInstance = nullptr;

}  // namespace

VexoPluginAPI::IPluginAPI* COrvane::GetInstance() {
  if (!g_pInstance) g_pInstance = new COrvane();
  qRegisterStaticPluginInstanceFunction(g_pInstance);
  return g_pInstance;
}

COrvane::COrvane()
    : m_pResourceManagers(new CResourceManagerList()), m_pRemoteConfigManager(new CRemoteConfigManagerDelegate()) {}

COrvane::~COrvane() {
  // A later call of the entry point makes a new object instead of returning this freed one.
  if (g_pInstance == this) g_pInstance = nullptr;
  m_pResourceManagers.reset();
  m_pRemoteConfigManager.reset();
}

std::string COrvane::GetPluginName() { return kPluginName; }

bool COrvane::AddResourceManager(VexoPluginAPI::IAbstractResourceManager* pResourceManager) {
  return m_pResourceManagers->AddResourceManager(pResourceManager);
}

bool COrvane::RemoveResourceManager(VexoPluginAPI::IAbstractResourceManager* pResourceManager) {
  return m_pResourceManagers->RemoveResourceManager(pResourceManager);
}

bool COrvane::Start() {
  if (!m_pRemoteConfigManager || !m_pResourceManagers) return true;
  GroupLogical::IGroupManager* pGroupManager = m_pResourceManagers->GetGroupManager();
  UserLogical::IUserManager* pUserManager = m_pResourceManagers->GetUserManager();
  m_pRemoteConfigManager->Initialize(pUserManager, pGroupManager);
  return true;
}

void COrvane::Stop() {
  if (m_pRemoteConfigManager) m_pRemoteConfigManager->GetRemoteConfigManager()->Uninitialize();
}

CRemoteConfigManagerDelegate* COrvane::GetResourceManager() { return m_pRemoteConfigManager.get(); }

}  // namespace Orvane
