#include "organisation/P2PServerManager.h"

namespace Orvane {

CP2PServerManager::CP2PServerManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CP2PServerManager") {}

}  // namespace Orvane
