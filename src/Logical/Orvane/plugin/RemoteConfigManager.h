#pragma once
// The manager registry: one set of managers, each with its delegate, per
// platform handle the host's user manager reports; it routes the server
// messages of the login manager to the manager that handles them.
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <tuple>

#include <boost/shared_ptr.hpp>
#include <boost/thread/shared_mutex.hpp>
#include <boost/weak_ptr.hpp>

#include "GroupLogical/IGroupManager.h"
#include "Orvane/IRemoteConfigManager.h"
#include "UserLogical/IUserManager.h"
#include "device/RemoteDevice.h"
#include "event/EventConfig.h"
#include "event/TimeTemplateConfig.h"
#include "plugin/AudioFileManager.h"
#include "map/EmapManager.h"
#include "map/Investigation.h"
#include "map/RealInspection.h"
#include "organisation/BussinessManager.h"
#include "organisation/DomainManager.h"
#include "organisation/P2PServerManager.h"
#include "organisation/QuickCommand.h"
#include "organisation/ResourceConfig.h"
#include "recording/RecordBackupConfig.h"
#include "recording/RecordConfig.h"
#include "storage/StorageManager.h"
#include "system/ServerConfig.h"
#include "system/SystemConfig.h"

namespace Orvane {

// The name the plug-in and its registry report to the host.
constexpr char kPluginName[] = "Orvane";

// The manager kinds, in member order.
enum class ManagerKind {
  EventConfig,
  RecordConfig,
  TimeTemplateConfig,
  SystemConfig,
  RemoteDevice,
  StorageManager,
  AudioFileManager,
  EmapManager,
  BussinessManager,
  RecordBackupConfig,
  Investigation,
  ServerConfig,
  ResourceConfig,
  DomainManager,
  QuickCommand,
  P2PServerManager,
  RealInspection,
  None,  // a server message no manager handles
};

class CRemoteConfigManager : public UserLogical::ILoginManagerObserver,
                             public UserLogical::IUserManagerObserve,
                             public boost::enable_shared_from_this<CRemoteConfigManager> {
  template <class M, class D>
  struct KindMaps {
    using Manager = M;
    using Delegate = D;
    std::map<int, boost::shared_ptr<M>> managers;
    std::map<int, boost::shared_ptr<D>> delegates;
  };
  // In the order of ManagerKind.
  using Kinds = std::tuple<KindMaps<CEventConfig, CEventConfigDelegate>, KindMaps<CRecordConfig, CRecordConfigDelegate>,
                           KindMaps<CTimeTemplateConfig, CTimeTemplateConfigDelegate>,
                           KindMaps<CSystemConfig, CSystemConfigDelegate>, KindMaps<CRemoteDevice, CRemoteDeviceDelegate>,
                           KindMaps<CStorageManager, CStorageManagerDelegate>,
                           KindMaps<CAudioFileManager, CAudioFileManagerDelegate>,
                           KindMaps<CEmapManager, CEmapManagerDelegate>,
                           KindMaps<CBussinessManager, CBussinessManagerDelegate>,
                           KindMaps<CRecordBackupConfig, CRecordBackupConfigDelegate>,
                           KindMaps<CInvestigation, CInvestigationDelegate>, KindMaps<CServerConfig, CServerConfigDelegate>,
                           KindMaps<CResourceConfig, CResourceConfigDelegate>,
                           KindMaps<CDomainManager, CDomainManagerDelegate>,
                           KindMaps<CQuickCommand, CQuickCommandDelegate>,
                           KindMaps<CP2PServerManager, CP2PServerManagerDelegate>,
                           KindMaps<CRealInspection, CRealInspectionDelegate>>;
  template <ManagerKind K>
  using MapsOf = std::tuple_element_t<static_cast<size_t>(K), Kinds>;

 public:
  template <ManagerKind K>
  using ManagerOf = typename MapsOf<K>::Manager;
  template <ManagerKind K>
  using DelegateOf = typename MapsOf<K>::Delegate;

  CRemoteConfigManager() = default;
  ~CRemoteConfigManager() override;
  CRemoteConfigManager(const CRemoteConfigManager&) = delete;
  CRemoteConfigManager& operator=(const CRemoteConfigManager&) = delete;

  // Keeps both host managers and listens to the user manager and the login
  // manager of its current handle; ignored unless both are given.
  void Initialize(UserLogical::IUserManager* pUserManager, GroupLogical::IGroupManager* pGroupManager);
  // Stops listening to the user manager and every login manager, forgets the
  // user manager, drops every manager and delegate.
  void Uninitialize();

  void OnUserManagerEvent(const UserLogical::UserManagerEvent& event) override;
  void OnLoginManagerMessage(const UserLogical::ServerMessage& message) override;

  // Creates what the handle lacks of its set and listens to the login manager
  // of that handle; a second call changes nothing. While stopped (no user
  // manager) it creates nothing: a set made then could never take a request.
  void CreateManagers(int nPlatformHandle);
  // Routes a server message; returns the kind of the manager that took it, or None.
  ManagerKind DispatchServerMessage(const UserLogical::ServerMessage& message);

  template <ManagerKind K>
  boost::shared_ptr<ManagerOf<K>> FindManager(int nPlatformHandle) {
    return Lookup(std::get<static_cast<size_t>(K)>(m_kinds).managers, nPlatformHandle);
  }
  template <ManagerKind K>
  boost::shared_ptr<DelegateOf<K>> FindDelegate(int nPlatformHandle) {
    return Lookup(std::get<static_cast<size_t>(K)>(m_kinds).delegates, nPlatformHandle);
  }

 private:
  template <class T>
  boost::shared_ptr<T> Lookup(const std::map<int, boost::shared_ptr<T>>& map, int nPlatformHandle) {
    boost::shared_lock<boost::shared_mutex> lock(m_mutex);
    auto it = map.find(nPlatformHandle);
    return it == map.end() ? boost::shared_ptr<T>() : it->second;
  }
  // A login manager the registry is registered with, or being added to by a
  // thread that called it outside m_mutex.
  struct LoginRegistration {
    boost::weak_ptr<UserLogical::ILoginManager> pLoginManager;
    bool bAdding;  // the adding thread settles it when its call returns
    bool bWanted;  // false while a stop came during the adding and no start since wants it: the adder undoes it
  };

  template <ManagerKind K>
  void CreateKind(int nPlatformHandle);
  // What the handle lacks of its set, in creation order; m_mutex held exclusively.
  void CreateSet(int nPlatformHandle);
  // Unregisters from the host what is still registered and forgets the user
  // manager; an adding under way is left to its thread to undo.
  void Unregister();
  // Registers with the login manager of the handle unless already registered
  // with it (handles may share one), if no stop came after nStart was read.
  // Called without m_mutex: the host is called outside it.
  void ListenToLoginManagerOf(UserLogical::IUserManager& userManager, int nPlatformHandle, uint64_t nStart);
  // Under m_mutex: whether this thread is the one to add the login manager.
  bool ClaimLoginManager(const boost::shared_ptr<UserLogical::ILoginManager>& pLoginManager, uint64_t nStart);
  // Under m_mutex, after the adding (bAdded false: it failed): whether the registration stays.
  bool SettleLoginManager(const boost::shared_ptr<UserLogical::ILoginManager>& pLoginManager, bool bAdded);

  // Both host pointers, the start count and the login managers are written
  // and read under m_mutex, as the manager maps are; no host code is called
  // with it held.
  UserLogical::IUserManager* m_pUserManager = nullptr;
  GroupLogical::IGroupManager* m_pGroupManager = nullptr;
  uint64_t m_nStart = 0;  // counts the stops: a decision taken before one is void
  std::list<LoginRegistration> m_loginManagers;
  boost::shared_mutex m_mutex;
  Kinds m_kinds;
};

class CRemoteConfigManagerDelegate : public IRemoteConfigManager {
 public:
  CRemoteConfigManagerDelegate();

  std::string GetResourceManagerName() override;  // "RemoteConfigManager"
  std::string GetPluginName() override;           // "Orvane"

  boost::shared_ptr<IEventConfig> GetEventConfig(int nPlatformHandle) override;
  boost::shared_ptr<IRecordConfig> GetRecordConfig(int nPlatformHandle) override;
  boost::shared_ptr<ITimeTemplateConfig> GetTimeTemplateConfig(int nPlatformHandle) override;
  boost::shared_ptr<ISystemConfig> GetSystemConfig(int nPlatformHandle) override;
  boost::shared_ptr<IRemoteDevice> GetRemoteDevice(int nPlatformHandle) override;
  boost::shared_ptr<IStorageManager> GetStorageManager(int nPlatformHandle) override;
  boost::shared_ptr<IAudioFileManager> GetAudioFileManager(int nPlatformHandle) override;
  boost::shared_ptr<IEmapManager> GetEmapManager(int nPlatformHandle) override;
  boost::shared_ptr<IBussinessManager> GetBussinessManager(int nPlatformHandle) override;
  boost::shared_ptr<IRecordBackupConfig> GetRecordBackupConfig(int nPlatformHandle) override;
  boost::shared_ptr<IInvestigation> GetInvestigation(int nPlatformHandle) override;
  boost::shared_ptr<IServerConfig> GetServerConfig(int nPlatformHandle) override;
  boost::shared_ptr<IResourceConfig> GetResourceConfig(int nPlatformHandle) override;
  boost::shared_ptr<IDomainManager> GetDomainManager(int nPlatformHandle) override;
  boost::shared_ptr<IQuickCommand> GetQuickCommand(int nPlatformHandle) override;
  boost::shared_ptr<IP2PServerManager> GetP2PServerManager(int nPlatformHandle) override;
  boost::shared_ptr<IRealInspection> GetRealInspection(int nPlatformHandle) override;

  void Initialize(UserLogical::IUserManager* pUserManager, GroupLogical::IGroupManager* pGroupManager);
  const boost::shared_ptr<CRemoteConfigManager>& GetRemoteConfigManager() const { return m_pRegistry; }

 private:
  boost::shared_ptr<CRemoteConfigManager> m_pRegistry;
};

}  // namespace Orvane
