#include "organisation/BussinessManager.h"

#include <utility>

namespace Orvane {

CBussinessManager::CBussinessManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CBussinessManager") {}

CBussinessManagerDelegate::CBussinessManagerDelegate(boost::shared_ptr<CBussinessManager> pManager) : m_pManager(std::move(pManager)) {}

bool CBussinessManagerDelegate::AddObserver(IBussinessManagerObserver* pObserver) { return m_pManager->AddObserver(pObserver); }

bool CBussinessManagerDelegate::RemoveObserver(IBussinessManagerObserver* pObserver) { return m_pManager->RemoveObserver(pObserver); }

}  // namespace Orvane
