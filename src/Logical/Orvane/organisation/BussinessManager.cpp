#include "organisation/BussinessManager.h"

namespace Orvane {

CBussinessManager::CBussinessManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CBussinessManager") {}

}  // namespace Orvane
