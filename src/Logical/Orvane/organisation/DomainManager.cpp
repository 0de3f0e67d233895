#include "organisation/DomainManager.h"

#include <utility>

namespace Orvane {

CDomainManager::CDomainManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CDomainManager") {}

CDomainManagerDelegate::CDomainManagerDelegate(boost::shared_ptr<CDomainManager> pManager) : m_pManager(std::move(pManager)) {}

bool CDomainManagerDelegate::AddObserver(IDomainManagerObserver* pObserver) { return m_pManager->AddObserver(pObserver); }

bool CDomainManagerDelegate::RemoveObserver(IDomainManagerObserver* pObserver) { return m_pManager->RemoveObserver(pObserver); }

}  // namespace Orvane
