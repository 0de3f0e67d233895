#pragma once
#include <atomic>

#include <boost/shared_ptr.hpp>

#include "GroupLogical/IGroupManager.h"
#include "Orvane/IInvestigation.h"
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

class CInvestigationDelegate : public IInvestigation {
 public:
  explicit CInvestigationDelegate(boost::shared_ptr<CInvestigation> pManager);

  bool AddObserver(IInvestigationObserver* pObserver) override;
  bool RemoveObserver(IInvestigationObserver* pObserver) override;

 private:
  boost::shared_ptr<CInvestigation> m_pManager;
};

}  // namespace Orvane
