#include "system/ServerConfig.h"

namespace Orvane {

CServerConfig::CServerConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CServerConfig") {}

}  // namespace Orvane
