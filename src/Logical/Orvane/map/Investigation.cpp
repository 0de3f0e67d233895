#include "map/Investigation.h"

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

}  // namespace Orvane
