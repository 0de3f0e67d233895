#include "organisation/DomainManager.h"

namespace Orvane {

CDomainManager::CDomainManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CDomainManager") {}

}  // namespace Orvane
