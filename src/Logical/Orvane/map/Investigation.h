#pragma once
#include <atomic>

#include "GroupLogical/IGroupManager.h"
#include "Orvane/IInvestigation.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CInvestigation : public CManagerBase<CInvestigation, IInvestigationObserver, Common::ObserverOrder::OldestFirst> {
 public:
  explicit CInvestigation(int nPlatformHandle);

  // Server messages the registry routes here.
  void OnRecordsDeleted(const void* pData, int nDataLen);  // 387

  // Readiness needs both host managers: stored only when both are given.
  void SetManagers(UserLogical::IUserManager* pUserManager, GroupLogical::IGroupManager* pGroupManager);
  void ClearManagers();
  GroupLogical::IGroupManager* GroupManager() const { return m_pGroupManager.load(); }

 private:
  using CManagerBase::ClearUserManager;
  using CManagerBase::SetUserManager;

  std::atomic<GroupLogical::IGroupManager*> m_pGroupManager{nullptr};
};

class CInvestigationDelegate : public CDelegateBase<IInvestigation, CInvestigation> {
 public:
  using CDelegateBase::CDelegateBase;
};

}  // namespace Orvane
