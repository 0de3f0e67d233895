#include "organisation/QuickCommand.h"

namespace Orvane {

CQuickCommand::CQuickCommand(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CQuickCommand") {}

}  // namespace Orvane
