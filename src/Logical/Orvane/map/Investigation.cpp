#include "map/Investigation.h"

#include <utility>

namespace Orvane {

CInvestigation::CInvestigation(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CInvestigation") {}

void CInvestigation::OnRecordsDeleted(const void* pData, int nDataLen) {}

void CInvestigation::SetManagers(UserLogical::IUserManager* pUserManager, GroupLogical::IGroupManager* pGroupManager) {
  if (!pUserManager || !pGroupManager) return;
  m_pGroupManager.store(pGroupManager);
  SetUserManager(pUserManager);
}

void CInvestigation::ClearManagers() {
  ClearUserManager();
  m_pGroupManager.store(nullptr);
}

CInvestigationDelegate::CInvestigationDelegate(boost::shared_ptr<CInvestigation> pManager) : m_pManager(std::move(pManager)) {}

bool CInvestigationDelegate::AddObserver(IInvestigationObserver* pObserver) { return m_pManager->AddObserver(pObserver); }

bool CInvestigationDelegate::RemoveObserver(IInvestigationObserver* pObserver) { return m_pManager->RemoveObserver(pObserver); }

}  // namespace Orvane
