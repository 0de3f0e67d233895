#include "map/EmapManager.h"

#include <utility>

namespace Orvane {

CEmapManager::CEmapManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CEmapManager") {}

void CEmapManager::OnPlatformEvent(const void* pData, int nDataLen) {}

CEmapManagerDelegate::CEmapManagerDelegate(boost::shared_ptr<CEmapManager> pManager) : m_pManager(std::move(pManager)) {}

bool CEmapManagerDelegate::AddObserver(IEmapManagerObserver* pObserver) { return m_pManager->AddObserver(pObserver); }

bool CEmapManagerDelegate::RemoveObserver(IEmapManagerObserver* pObserver) { return m_pManager->RemoveObserver(pObserver); }

}  // namespace Orvane
