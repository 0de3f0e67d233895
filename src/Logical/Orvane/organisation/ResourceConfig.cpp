#include "organisation/ResourceConfig.h"

namespace Orvane {

CResourceConfig::CResourceConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CResourceConfig") {}

void CResourceConfig::OnAllocateBackInfo(const void* pData, int nDataLen) {}

}  // namespace Orvane
