#include "recording/RecordConfig.h"

namespace Orvane {

CRecordConfig::CRecordConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CRecordConfig") {}

}  // namespace Orvane
