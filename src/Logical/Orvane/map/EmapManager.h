#pragma once
#include <boost/shared_ptr.hpp>

#include "Orvane/IEmapManager.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CEmapManager : public CManagerBase<CEmapManager, IEmapManagerObserver, Common::ObserverOrder::OldestFirst> {
 public:
  explicit CEmapManager(int nPlatformHandle);

  // Server messages the registry routes here.
  void OnPlatformEvent(const void* pData, int nDataLen);  // 366
};

class CEmapManagerDelegate : public IEmapManager {
 public:
  explicit CEmapManagerDelegate(boost::shared_ptr<CEmapManager> pManager);

  bool AddObserver(IEmapManagerObserver* pObserver) override;
  bool RemoveObserver(IEmapManagerObserver* pObserver) override;

 private:
  boost::shared_ptr<CEmapManager> m_pManager;
};

}  // namespace Orvane
