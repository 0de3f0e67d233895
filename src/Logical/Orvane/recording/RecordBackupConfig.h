#pragma once
#include "Orvane/IRecordBackupConfig.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CRecordBackupConfig
    : public CManagerBase<CRecordBackupConfig, IRecordBackupConfigObserver, Common::ObserverOrder::NewestFirst,
                          &IRecordBackupConfigObserver::OnRecordBackupConfigNotify> {
 public:
  explicit CRecordBackupConfig(int nPlatformHandle);
};

class CRecordBackupConfigDelegate : public CDelegateBase<IRecordBackupConfig, CRecordBackupConfig> {
 public:
  using CDelegateBase::CDelegateBase;
};

}  // namespace Orvane
