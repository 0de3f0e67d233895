#include "organisation/P2PServerManager.h"

#include <utility>

namespace Orvane {

CP2PServerManager::CP2PServerManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CP2PServerManager") {}

CP2PServerManagerDelegate::CP2PServerManagerDelegate(boost::shared_ptr<CP2PServerManager> pManager) : m_pManager(std::move(pManager)) {}

bool CP2PServerManagerDelegate::AddObserver(IP2PServerManagerObserver* pObserver) { return m_pManager->AddObserver(pObserver); }

bool CP2PServerManagerDelegate::RemoveObserver(IP2PServerManagerObserver* pObserver) { return m_pManager->RemoveObserver(pObserver); }

}  // namespace Orvane
