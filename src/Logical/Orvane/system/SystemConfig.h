#pragma once
#include "Orvane/ISystemConfig.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CSystemConfig : public CManagerBase<CSystemConfig, ISystemConfigObserver, Common::ObserverOrder::OldestFirst> {
 public:
  explicit CSystemConfig(int nPlatformHandle);

  // Server messages the registry routes here.
  void OnServerBaseInfoEvent(const void* pData, int nDataLen);        // 132
  void NotifyManualBackUp(const void* pData, int nDataLen);           // 224
  void OnAutoBackUpEvent(const void* pData, int nDataLen);            // 225
  void OnDeviceLogEvent(const void* pData, int nDataLen);             // 278
  void OnNumberEvent(const void* pData, int nDataLen);                // 311 and 312
  void NotifyExportOperateLogs(const void* pData, int nDataLen);      // 332
  void OnSyncTaskEvent344(const void* pData, int nDataLen);           // 344
  void OnSyncTaskEvent345(const void* pData, int nDataLen);           // 345
  void OnUpgradeProgressEvent(const void* pData, int nDataLen);       // 351
  void OnFeatureAnalyzeChangeEvent(const void* pData, int nDataLen);  // 383
};

class CSystemConfigDelegate : public CDelegateBase<ISystemConfig, CSystemConfig> {
 public:
  using CDelegateBase::CDelegateBase;
};

}  // namespace Orvane
