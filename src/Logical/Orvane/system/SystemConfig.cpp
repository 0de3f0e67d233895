#include "system/SystemConfig.h"

namespace Orvane {

CSystemConfig::CSystemConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CSystemConfig") {}

void CSystemConfig::OnServerBaseInfoEvent(const void* pData, int nDataLen) {}

void CSystemConfig::NotifyManualBackUp(const void* pData, int nDataLen) {}

void CSystemConfig::OnAutoBackUpEvent(const void* pData, int nDataLen) {}

void CSystemConfig::OnDeviceLogEvent(const void* pData, int nDataLen) {}

void CSystemConfig::OnNumberEvent(const void* pData, int nDataLen) {}

void CSystemConfig::NotifyExportOperateLogs(const void* pData, int nDataLen) {}

void CSystemConfig::OnSyncTaskEvent344(const void* pData, int nDataLen) {}

void CSystemConfig::OnSyncTaskEvent345(const void* pData, int nDataLen) {}

void CSystemConfig::OnUpgradeProgressEvent(const void* pData, int nDataLen) {}

void CSystemConfig::OnFeatureAnalyzeChangeEvent(const void* pData, int nDataLen) {}

}  // namespace Orvane
