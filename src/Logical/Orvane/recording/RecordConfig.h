#pragma once
#include <boost/shared_ptr.hpp>

#include "Orvane/IRecordConfig.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CRecordConfig : public CManagerBase<CRecordConfig, IRecordConfigObserver, Common::ObserverOrder::NewestFirst, &IRecordConfigObserver::OnRecordConfigNotify> {
 public:
  explicit CRecordConfig(int nPlatformHandle);
};

class CRecordConfigDelegate : public IRecordConfig {
 public:
  explicit CRecordConfigDelegate(boost::shared_ptr<CRecordConfig> pManager);

  bool AddObserver(IRecordConfigObserver* pObserver) override;
  bool RemoveObserver(IRecordConfigObserver* pObserver) override;

 private:
  boost::shared_ptr<CRecordConfig> m_pManager;
};

}  // namespace Orvane
