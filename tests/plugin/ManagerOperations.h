#pragma once
// One public operation of each manager, reached through the registry's getter
// as a screen reaches it. Each runs on the manager's own queue, makes one call
// of its platform function and sends one notification.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "plugin/RemoteConfigManager.h"
#include "support/NotifyOperations.h"
#include "support/Platform.h"

namespace OrvaneTest {

struct ManagerOperation {
  Orvane::ManagerKind kind;
  const char* name;      // the manager's class, for failure messages
  const char* function;  // the platform function the worker calls
  // Adds observers 'a' then 'b' to the manager of the handle; they write their
  // names into the list until the returned object is released.
  std::function<std::shared_ptr<void>(Orvane::IRemoteConfigManager&, int, std::vector<char>&)> observe;
  // Makes the request of the manager of the handle and returns its result (-1
  // when the handle has no such manager).
  std::function<int(Orvane::IRemoteConfigManager&, int)> request;
};

namespace Detail {

template <class Interface, class Observer>
Observer* ObserverArgument(bool (Interface::*)(Observer*));
template <class Interface>
using ObserverOf = std::remove_pointer_t<decltype(ObserverArgument(&Interface::AddObserver))>;

template <class Interface>
class ObserverPair {
 public:
  ObserverPair(boost::shared_ptr<Interface> pManager, std::vector<char>& calls)
      : m_pManager(std::move(pManager)), m_a(calls, 'a'), m_b(calls, 'b') {
    if (!m_pManager) return;
    m_pManager->AddObserver(&m_a);
    m_pManager->AddObserver(&m_b);
  }
  ~ObserverPair() {
    if (!m_pManager) return;
    m_pManager->RemoveObserver(&m_b);
    m_pManager->RemoveObserver(&m_a);
  }
  ObserverPair(const ObserverPair&) = delete;
  ObserverPair& operator=(const ObserverPair&) = delete;

 private:
  boost::shared_ptr<Interface> m_pManager;
  NamedObserver<ObserverOf<Interface>> m_a, m_b;
};

template <class Interface, class Operate>
ManagerOperation Operation(Orvane::ManagerKind kind, const char* name, const char* function,
                           boost::shared_ptr<Interface> (Orvane::IRemoteConfigManager::*pfnGet)(int),
                           Operate operate) {
  ManagerOperation operation{kind, name, function, nullptr, nullptr};
  operation.observe = [pfnGet](Orvane::IRemoteConfigManager& registry, int nHandle,
                               std::vector<char>& calls) -> std::shared_ptr<void> {
    return std::make_shared<ObserverPair<Interface>>((registry.*pfnGet)(nHandle), calls);
  };
  operation.request = [pfnGet, operate](Orvane::IRemoteConfigManager& registry, int nHandle) {
    boost::shared_ptr<Interface> pManager = (registry.*pfnGet)(nHandle);
    return pManager ? operate(*pManager) : -1;
  };
  return operation;
}

}  // namespace Detail

// One operation of every kind, in member order.
inline const std::vector<ManagerOperation>& EveryManagerOperation() {
  using Orvane::IRemoteConfigManager;
  using Orvane::ManagerKind;
  using Detail::Operation;
  static const std::vector<ManagerOperation> operations = {
      Operation(ManagerKind::EventConfig, "CEventConfig", "Nimbra_DeleteCustomAlarmCodeType",
                &IRemoteConfigManager::GetEventConfig,
                [](Orvane::IEventConfig& m) { return m.DeleteCustomAlarmCodeType("type-1"); }),
      Operation(ManagerKind::RecordConfig, "CRecordConfig", "Nimbra_GetExistRecordPlanChannels",
                &IRemoteConfigManager::GetRecordConfig,
                [](Orvane::IRecordConfig& m) { return m.QueryExistRecordPlanChannels(Orvane::RecordPostion(1)); }),
      Operation(ManagerKind::TimeTemplateConfig, "CTimeTemplateConfig", "Nimbra_GetTimeTemplateBaseInfoList",
                &IRemoteConfigManager::GetTimeTemplateConfig,
                [](Orvane::ITimeTemplateConfig& m) { return m.QueryTimeTemplate("weekdays"); }),
      Operation(ManagerKind::SystemConfig, "CSystemConfig", "Nimbra_GetP2PConfig",
                &IRemoteConfigManager::GetSystemConfig, [](Orvane::ISystemConfig& m) { return m.QueryP2PConfig(); }),
      Operation(ManagerKind::RemoteDevice, "CRemoteDevice", "Nimbra_RebootDevice",
                &IRemoteConfigManager::GetRemoteDevice,
                [](Orvane::IRemoteDevice& m) { return m.RebootDevice("device-1"); }),
      Operation(ManagerKind::StorageManager, "CStorageManager", "Nimbra_GetNetDiskTypeList",
                &IRemoteConfigManager::GetStorageManager,
                [](Orvane::IStorageManager& m) { return m.QueryStorageNetDiskTypeList(); }),
      Operation(ManagerKind::AudioFileManager, "CAudioFileManager", "Nimbra_AudioGetFileListInfo",
                &IRemoteConfigManager::GetAudioFileManager,
                [](Orvane::IAudioFileManager& m) { return m.GetAudioFileList("all"); }),
      Operation(ManagerKind::EmapManager, "CEmapManager", "Nimbra_SetVectorMapStatus",
                &IRemoteConfigManager::GetEmapManager,
                [](Orvane::IEmapManager& m) { return m.SetVectorMapStatus(true); }),
      Operation(ManagerKind::BussinessManager, "CBussinessManager", "Nimbra_BatchDeleteShops",
                &IRemoteConfigManager::GetBussinessManager,
                [](Orvane::IBussinessManager& m) { return m.DeleteShops({"shop-1"}); }),
      Operation(ManagerKind::RecordBackupConfig, "CRecordBackupConfig", "Nimbra_GetExistPatchPlanChannels",
                &IRemoteConfigManager::GetRecordBackupConfig,
                [](Orvane::IRecordBackupConfig& m) { return m.QueryExistBackupPlanChannels(); }),
      Operation(ManagerKind::Investigation, "CInvestigation", "Nimbra_GetCaseTypeList",
                &IRemoteConfigManager::GetInvestigation, [](Orvane::IInvestigation& m) { return m.QueryIncidentType(); }),
      Operation(ManagerKind::ServerConfig, "CServerConfig", "Nimbra_GetServerInfos",
                &IRemoteConfigManager::GetServerConfig, [](Orvane::IServerConfig& m) { return m.QueryServerList(); }),
      Operation(ManagerKind::ResourceConfig, "CResourceConfig", "Nimbra_ResourceAllocateGetGuidanceFlag",
                &IRemoteConfigManager::GetResourceConfig,
                [](Orvane::IResourceConfig& m) { return m.QueryGuidanceFlag(); }),
      Operation(ManagerKind::DomainManager, "CDomainManager", "Nimbra_GetDomainInfo",
                &IRemoteConfigManager::GetDomainManager,
                [](Orvane::IDomainManager& m) { return m.QueryDomainInfo("domain-1"); }),
      Operation(ManagerKind::QuickCommand, "CQuickCommand", "Nimbra_GetUserData",
                &IRemoteConfigManager::GetQuickCommand,
                [](Orvane::IQuickCommand& m) { return m.QueryQuickCommandInfo(); }),
      Operation(ManagerKind::P2PServerManager, "CP2PServerManager", "Nimbra_DelP2PMapping",
                &IRemoteConfigManager::GetP2PServerManager,
                [](Orvane::IP2PServerManager& m) { return m.DelP2PPortMapping("mapping-1"); }),
      Operation(ManagerKind::RealInspection, "CRealInspection", "Nimbra_GetInspectPagePlans",
                &IRemoteConfigManager::GetRealInspection,
                [](Orvane::IRealInspection& m) { return m.QueryInspectPlanPagePlans(Orvane::QueryInspectPlanParam()); }),
  };
  return operations;
}

// The operation of one kind.
inline const ManagerOperation& OperationOf(Orvane::ManagerKind kind) {
  for (const ManagerOperation& operation : EveryManagerOperation())
    if (operation.kind == kind) return operation;
  throw std::out_of_range("no operation for manager kind " + std::to_string(static_cast<int>(kind)));
}

}  // namespace OrvaneTest
