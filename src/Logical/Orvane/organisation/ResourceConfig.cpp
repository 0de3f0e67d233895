#include "organisation/ResourceConfig.h"

#include <utility>

namespace Orvane {

CResourceConfig::CResourceConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CResourceConfig") {}

void CResourceConfig::OnAllocateBackInfo(const void* pData, int nDataLen) {}

CResourceConfigDelegate::CResourceConfigDelegate(boost::shared_ptr<CResourceConfig> pManager) : m_pManager(std::move(pManager)) {}

bool CResourceConfigDelegate::AddObserver(IResourceConfigObserver* pObserver) { return m_pManager->AddObserver(pObserver); }

bool CResourceConfigDelegate::RemoveObserver(IResourceConfigObserver* pObserver) { return m_pManager->RemoveObserver(pObserver); }

}  // namespace Orvane
