#include "map/EmapManager.h"

namespace Orvane {

CEmapManager::CEmapManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CEmapManager") {}

void CEmapManager::OnPlatformEvent(const void* pData, int nDataLen) {}

}  // namespace Orvane
