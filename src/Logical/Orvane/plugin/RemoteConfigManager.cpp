#include "plugin/RemoteConfigManager.h"

#include <exception>
#include <iterator>

#include <boost/make_shared.hpp>
#include <boost/thread/locks.hpp>

namespace Orvane {
namespace {

using UserLogical::ServerMessage;

// Hands a new manager the host managers; the investigation manager needs both.
template <class M>
void GiveHostManagers(M& manager, UserLogical::IUserManager* pUserManager, GroupLogical::IGroupManager*) {
  manager.SetUserManager(pUserManager);
}
void GiveHostManagers(CInvestigation& manager, UserLogical::IUserManager* pUserManager,
                      GroupLogical::IGroupManager* pGroupManager) {
  manager.SetManagers(pUserManager, pGroupManager);
}

template <class M>
void TakeHostManagers(M& manager) {
  manager.ClearUserManager();
}
void TakeHostManagers(CInvestigation& manager) { manager.ClearManagers(); }

// The server-message dispatch table: each code goes to one handler of one kind.
using Route = bool (*)(CRemoteConfigManager&, const ServerMessage&);

template <ManagerKind K, auto pfnHandler>
bool RouteTo(CRemoteConfigManager& registry, const ServerMessage& message) {
  boost::shared_ptr<CRemoteConfigManager::ManagerOf<K>> pManager = registry.FindManager<K>(message.nPlatformHandle);
  if (!pManager) return false;
  ((*pManager).*pfnHandler)(message.pData, message.nDataLen);
  return true;
}

// Codes 0 and 2 carry no data for the manager: they make it re-read every template.
bool RequeryTimeTemplates(CRemoteConfigManager& registry, const ServerMessage& message) {
  auto pManager = registry.FindManager<ManagerKind::TimeTemplateConfig>(message.nPlatformHandle);
  if (!pManager) return false;
  pManager->QueryTimeTemplate(std::string());
  return true;
}

struct ServerMessageRoute {
  int nCode;
  ManagerKind eKind;
  Route pfnRoute;
};

// A code added here joins fuzz/server_message_fuzz.cpp with its record's shape
// (length, counts and pointers, strides; its replay test stops until it has
// one), and seeds in its corpus.
using K = ManagerKind;
const ServerMessageRoute kServerMessageRoutes[] = {
    {0, K::TimeTemplateConfig, RequeryTimeTemplates},
    {2, K::TimeTemplateConfig, RequeryTimeTemplates},
    {115, K::TimeTemplateConfig, RouteTo<K::TimeTemplateConfig, &CTimeTemplateConfig::OnTimeTemplateChanged>},
    {116, K::TimeTemplateConfig, RouteTo<K::TimeTemplateConfig, &CTimeTemplateConfig::OnTimeTemplateChanged>},
    {117, K::TimeTemplateConfig, RouteTo<K::TimeTemplateConfig, &CTimeTemplateConfig::OnTimeTemplatesDeleted>},
    {121, K::EventConfig, RouteTo<K::EventConfig, &CEventConfig::RefreshAlarmPlan>},
    {122, K::EventConfig, RouteTo<K::EventConfig, &CEventConfig::RefreshAlarmPlan>},
    {123, K::EventConfig, RouteTo<K::EventConfig, &CEventConfig::IgnoreAlarmPlanNotice>},
    {125, K::StorageManager, RouteTo<K::StorageManager, &CStorageManager::OnStorageNotice125>},
    {126, K::StorageManager, RouteTo<K::StorageManager, &CStorageManager::OnStorageNotice126>},
    {127, K::StorageManager, RouteTo<K::StorageManager, &CStorageManager::OnStorageNotice127>},
    {128, K::StorageManager, RouteTo<K::StorageManager, &CStorageManager::OnStorageNotice128>},
    {129, K::StorageManager, RouteTo<K::StorageManager, &CStorageManager::OnStorageNotice129>},
    {130, K::StorageManager, RouteTo<K::StorageManager, &CStorageManager::OnStorageNotice130>},
    {132, K::SystemConfig, RouteTo<K::SystemConfig, &CSystemConfig::OnServerBaseInfoEvent>},
    {133, K::RemoteDevice, RouteTo<K::RemoteDevice, &CRemoteDevice::OnServerMessage133>},
    {134, K::RemoteDevice, RouteTo<K::RemoteDevice, &CRemoteDevice::OnServerMessage134>},
    {135, K::RemoteDevice, RouteTo<K::RemoteDevice, &CRemoteDevice::OnServerMessage135>},
    {224, K::SystemConfig, RouteTo<K::SystemConfig, &CSystemConfig::NotifyManualBackUp>},
    {225, K::SystemConfig, RouteTo<K::SystemConfig, &CSystemConfig::OnAutoBackUpEvent>},
    {278, K::SystemConfig, RouteTo<K::SystemConfig, &CSystemConfig::OnDeviceLogEvent>},
    {287, K::RemoteDevice, RouteTo<K::RemoteDevice, &CRemoteDevice::OnServerMessage287>},
    {311, K::SystemConfig, RouteTo<K::SystemConfig, &CSystemConfig::OnNumberEvent>},
    {312, K::SystemConfig, RouteTo<K::SystemConfig, &CSystemConfig::OnNumberEvent>},
    {331, K::ResourceConfig, RouteTo<K::ResourceConfig, &CResourceConfig::OnAllocateBackInfo>},
    {332, K::SystemConfig, RouteTo<K::SystemConfig, &CSystemConfig::NotifyExportOperateLogs>},
    {344, K::SystemConfig, RouteTo<K::SystemConfig, &CSystemConfig::OnSyncTaskEvent344>},
    {345, K::SystemConfig, RouteTo<K::SystemConfig, &CSystemConfig::OnSyncTaskEvent345>},
    {351, K::SystemConfig, RouteTo<K::SystemConfig, &CSystemConfig::OnUpgradeProgressEvent>},
    {366, K::EmapManager, RouteTo<K::EmapManager, &CEmapManager::OnPlatformEvent>},
    {383, K::SystemConfig, RouteTo<K::SystemConfig, &CSystemConfig::OnFeatureAnalyzeChangeEvent>},
    {387, K::Investigation, RouteTo<K::Investigation, &CInvestigation::OnRecordsDeleted>},
};

}  // namespace

CRemoteConfigManager::~CRemoteConfigManager() {
  // Destroyed without Uninitialize: the host must not keep calling a freed
  // observer, and managers a screen still holds must stop taking requests.
  Uninitialize();
}

void CRemoteConfigManager::Initialize(UserLogical::IUserManager* pUserManager,
                                      GroupLogical::IGroupManager* pGroupManager) {
  if (!pUserManager || !pGroupManager) return;
  // Initialized twice: the first registrations are undone, not left behind.
  Unregister();
  uint64_t nStart = 0;
  {
    boost::unique_lock<boost::shared_mutex> lock(m_mutex);
    m_pUserManager = pUserManager;
    m_pGroupManager = pGroupManager;
    nStart = m_nStart;
  }
  pUserManager->AddUserManagerObserver(this);
  ListenToLoginManagerOf(*pUserManager, pUserManager->GetPlatformHandle(), nStart);
}

void CRemoteConfigManager::ListenToLoginManagerOf(UserLogical::IUserManager& userManager, int nPlatformHandle,
                                                  uint64_t nStart) {
  // The host's login manager may wait, while it adds, for a delivery that
  // takes m_mutex: every host call here runs without it.
  boost::shared_ptr<UserLogical::ILoginManager> pLoginManager = userManager.GetLoginManager(nPlatformHandle);
  if (!pLoginManager || !ClaimLoginManager(pLoginManager, nStart)) return;
  try {
    pLoginManager->AddLoginManagerObserver(this);
  } catch (...) {
    // Not registered: the claim goes, so that a later login tries again.
    SettleLoginManager(pLoginManager, false);
    throw;
  }
  if (!SettleLoginManager(pLoginManager, true)) pLoginManager->RemoveLoginManagerObserver(this);
}

bool CRemoteConfigManager::ClaimLoginManager(const boost::shared_ptr<UserLogical::ILoginManager>& pLoginManager,
                                             uint64_t nStart) {
  boost::unique_lock<boost::shared_mutex> lock(m_mutex);
  if (nStart != m_nStart) return false;  // stopped since: the login ended with the stop
  for (LoginRegistration& registration : m_loginManagers) {
    if (registration.pLoginManager.lock() != pLoginManager) continue;
    // Registered, or being added by another thread: that adding now stays
    // even if it began before a stop.
    registration.bWanted = true;
    return false;
  }
  m_loginManagers.push_back(LoginRegistration{pLoginManager, true, true});
  return true;
}

bool CRemoteConfigManager::SettleLoginManager(const boost::shared_ptr<UserLogical::ILoginManager>& pLoginManager,
                                              bool bAdded) {
  boost::unique_lock<boost::shared_mutex> lock(m_mutex);
  for (auto it = m_loginManagers.begin(); it != m_loginManagers.end(); ++it) {
    if (!it->bAdding || it->pLoginManager.lock() != pLoginManager) continue;
    it->bAdding = false;
    if (bAdded && it->bWanted) return true;
    m_loginManagers.erase(it);
    return false;
  }
  return false;  // not reached: only its adder removes an adding entry
}

void CRemoteConfigManager::Unregister() {
  UserLogical::IUserManager* pUserManager = nullptr;
  std::list<LoginRegistration> registered;
  {
    boost::unique_lock<boost::shared_mutex> lock(m_mutex);
    pUserManager = m_pUserManager;
    m_pUserManager = nullptr;
    ++m_nStart;
    for (auto it = m_loginManagers.begin(); it != m_loginManagers.end();) {
      auto next = std::next(it);
      if (it->bAdding)
        it->bWanted = false;
      else
        registered.splice(registered.end(), m_loginManagers, it);
      it = next;
    }
  }
  // Outside the lock: a removal waits for a delivery under way, which takes it.
  if (pUserManager) pUserManager->RemoveUserManagerObserver(this);
  for (const LoginRegistration& registration : registered)
    if (boost::shared_ptr<UserLogical::ILoginManager> pLogin = registration.pLoginManager.lock())
      pLogin->RemoveLoginManagerObserver(this);
}

void CRemoteConfigManager::Uninitialize() {
  Unregister();
  boost::unique_lock<boost::shared_mutex> lock(m_mutex);
  std::apply(
      [](auto&... kinds) {
        auto release = [](auto& maps) {
          maps.delegates.clear();
          for (auto& entry : maps.managers) TakeHostManagers(*entry.second);
          maps.managers.clear();
        };
        (release(kinds), ...);
      },
      m_kinds);
}

// Both run on host threads: a failure of the registry's own work there (no
// memory for a set or a queued task) drops the event rather than leave.
void CRemoteConfigManager::OnUserManagerEvent(const UserLogical::UserManagerEvent& event) {
  try {
    if (event.nEventType == UserLogical::eUserLogin) CreateManagers(event.nPlatformHandle);
  } catch (const std::exception&) {
  }
}

void CRemoteConfigManager::OnLoginManagerMessage(const ServerMessage& message) {
  try {
    DispatchServerMessage(message);
  } catch (const std::exception&) {
  }
}

template <ManagerKind Kind>
void CRemoteConfigManager::CreateKind(int nPlatformHandle) {
  auto& maps = std::get<static_cast<size_t>(Kind)>(m_kinds);
  auto it = maps.managers.find(nPlatformHandle);
  if (it == maps.managers.end()) {
    auto pManager = boost::make_shared<ManagerOf<Kind>>(nPlatformHandle);
    GiveHostManagers(*pManager, m_pUserManager, m_pGroupManager);
    it = maps.managers.emplace(nPlatformHandle, pManager).first;
  }
  if (maps.delegates.find(nPlatformHandle) == maps.delegates.end())
    maps.delegates.emplace(nPlatformHandle, boost::make_shared<DelegateOf<Kind>>(it->second));
}

void CRemoteConfigManager::CreateManagers(int nPlatformHandle) {
  UserLogical::IUserManager* pUserManager = nullptr;
  uint64_t nStart = 0;
  {
    boost::unique_lock<boost::shared_mutex> lock(m_mutex);
    if (!m_pUserManager) return;
    CreateSet(nPlatformHandle);
    pUserManager = m_pUserManager;
    nStart = m_nStart;
  }
  ListenToLoginManagerOf(*pUserManager, nPlatformHandle, nStart);
}

void CRemoteConfigManager::CreateSet(int nPlatformHandle) {
  // Creation order differs from member order.
  CreateKind<K::EventConfig>(nPlatformHandle);
  CreateKind<K::RecordConfig>(nPlatformHandle);
  CreateKind<K::TimeTemplateConfig>(nPlatformHandle);
  CreateKind<K::SystemConfig>(nPlatformHandle);
  CreateKind<K::RemoteDevice>(nPlatformHandle);
  CreateKind<K::StorageManager>(nPlatformHandle);
  CreateKind<K::EmapManager>(nPlatformHandle);
  CreateKind<K::BussinessManager>(nPlatformHandle);
  CreateKind<K::RecordBackupConfig>(nPlatformHandle);
  CreateKind<K::Investigation>(nPlatformHandle);
  CreateKind<K::ServerConfig>(nPlatformHandle);
  CreateKind<K::ResourceConfig>(nPlatformHandle);
  CreateKind<K::DomainManager>(nPlatformHandle);
  CreateKind<K::QuickCommand>(nPlatformHandle);
  CreateKind<K::P2PServerManager>(nPlatformHandle);
  CreateKind<K::AudioFileManager>(nPlatformHandle);
  CreateKind<K::RealInspection>(nPlatformHandle);
}

ManagerKind CRemoteConfigManager::DispatchServerMessage(const ServerMessage& message) {
  for (const ServerMessageRoute& route : kServerMessageRoutes) {
    if (route.nCode != message.nCode) continue;
    return route.pfnRoute(*this, message) ? route.eKind : ManagerKind::None;
  }
  return ManagerKind::None;
}

CRemoteConfigManagerDelegate::CRemoteConfigManagerDelegate() : m_pRegistry(boost::make_shared<CRemoteConfigManager>()) {}

std::string CRemoteConfigManagerDelegate::GetResourceManagerName() { return "RemoteConfigManager"; }
std::string CRemoteConfigManagerDelegate::GetPluginName() { return kPluginName; }

void CRemoteConfigManagerDelegate::Initialize(UserLogical::IUserManager* pUserManager,
                                              GroupLogical::IGroupManager* pGroupManager) {
  m_pRegistry->Initialize(pUserManager, pGroupManager);
}

#define ORVANE_REGISTRY_GETTER(Stem)                                                         \
  boost::shared_ptr<I##Stem> CRemoteConfigManagerDelegate::Get##Stem(int nPlatformHandle) { \
    return m_pRegistry->FindDelegate<ManagerKind::Stem>(nPlatformHandle);                   \
  }
ORVANE_REGISTRY_GETTER(EventConfig)
ORVANE_REGISTRY_GETTER(RecordConfig)
ORVANE_REGISTRY_GETTER(TimeTemplateConfig)
ORVANE_REGISTRY_GETTER(SystemConfig)
ORVANE_REGISTRY_GETTER(RemoteDevice)
ORVANE_REGISTRY_GETTER(StorageManager)
ORVANE_REGISTRY_GETTER(AudioFileManager)
ORVANE_REGISTRY_GETTER(EmapManager)
ORVANE_REGISTRY_GETTER(BussinessManager)
ORVANE_REGISTRY_GETTER(RecordBackupConfig)
ORVANE_REGISTRY_GETTER(Investigation)
ORVANE_REGISTRY_GETTER(ServerConfig)
ORVANE_REGISTRY_GETTER(ResourceConfig)
ORVANE_REGISTRY_GETTER(DomainManager)
ORVANE_REGISTRY_GETTER(QuickCommand)
ORVANE_REGISTRY_GETTER(P2PServerManager)
ORVANE_REGISTRY_GETTER(RealInspection)
#undef ORVANE_REGISTRY_GETTER

}  // namespace Orvane
