#include "map/RealInspection.h"

namespace Orvane {

CRealInspection::CRealInspection(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CRealInspection") {}

}  // namespace Orvane
