#pragma once
#include <boost/shared_ptr.hpp>

#include "Orvane/IRecordBackupConfig.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CRecordBackupConfig : public CManagerBase<CRecordBackupConfig, IRecordBackupConfigObserver, Common::ObserverOrder::NewestFirst, &IRecordBackupConfigObserver::OnRecordBackupConfigNotify> {
 public:
  explicit CRecordBackupConfig(int nPlatformHandle);
};

class CRecordBackupConfigDelegate : public IRecordBackupConfig {
 public:
  explicit CRecordBackupConfigDelegate(boost::shared_ptr<CRecordBackupConfig> pManager);

  bool AddObserver(IRecordBackupConfigObserver* pObserver) override;
  bool RemoveObserver(IRecordBackupConfigObserver* pObserver) override;

 private:
  boost::shared_ptr<CRecordBackupConfig> m_pManager;
};

}  // namespace Orvane
