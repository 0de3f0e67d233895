#include "system/ServerConfig.h"

#include <utility>

namespace Orvane {

CServerConfig::CServerConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CServerConfig") {}

CServerConfigDelegate::CServerConfigDelegate(boost::shared_ptr<CServerConfig> pManager) : m_pManager(std::move(pManager)) {}

bool CServerConfigDelegate::AddObserver(IServerConfigObserver* pObserver) { return m_pManager->AddObserver(pObserver); }

bool CServerConfigDelegate::RemoveObserver(IServerConfigObserver* pObserver) { return m_pManager->RemoveObserver(pObserver); }

}  // namespace Orvane
