#pragma once
#include <boost/shared_ptr.hpp>

#include "Orvane/IP2PServerManager.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CP2PServerManager : public CManagerBase<CP2PServerManager, IP2PServerManagerObserver> {
 public:
  explicit CP2PServerManager(int nPlatformHandle);
};

class CP2PServerManagerDelegate : public IP2PServerManager {
 public:
  explicit CP2PServerManagerDelegate(boost::shared_ptr<CP2PServerManager> pManager);

  bool AddObserver(IP2PServerManagerObserver* pObserver) override;
  bool RemoveObserver(IP2PServerManagerObserver* pObserver) override;

 private:
  boost::shared_ptr<CP2PServerManager> m_pManager;
};

}  // namespace Orvane
