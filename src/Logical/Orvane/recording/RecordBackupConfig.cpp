#include "recording/RecordBackupConfig.h"

namespace Orvane {

CRecordBackupConfig::CRecordBackupConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CRecordBackupConfig") {}

}  // namespace Orvane
