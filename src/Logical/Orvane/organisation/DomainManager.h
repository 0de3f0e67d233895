#pragma once
#include <boost/shared_ptr.hpp>

#include "Orvane/IDomainManager.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CDomainManager : public CManagerBase<CDomainManager, IDomainManagerObserver> {
 public:
  explicit CDomainManager(int nPlatformHandle);
};

class CDomainManagerDelegate : public IDomainManager {
 public:
  explicit CDomainManagerDelegate(boost::shared_ptr<CDomainManager> pManager);

  bool AddObserver(IDomainManagerObserver* pObserver) override;
  bool RemoveObserver(IDomainManagerObserver* pObserver) override;

 private:
  boost::shared_ptr<CDomainManager> m_pManager;
};

}  // namespace Orvane
