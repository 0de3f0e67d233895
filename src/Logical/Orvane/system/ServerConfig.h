#pragma once
#include <boost/shared_ptr.hpp>

#include "Orvane/IServerConfig.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CServerConfig : public CManagerBase<CServerConfig, IServerConfigObserver, Common::ObserverOrder::OldestFirst> {
 public:
  explicit CServerConfig(int nPlatformHandle);
};

class CServerConfigDelegate : public IServerConfig {
 public:
  explicit CServerConfigDelegate(boost::shared_ptr<CServerConfig> pManager);

  bool AddObserver(IServerConfigObserver* pObserver) override;
  bool RemoveObserver(IServerConfigObserver* pObserver) override;

 private:
  boost::shared_ptr<CServerConfig> m_pManager;
};

}  // namespace Orvane
