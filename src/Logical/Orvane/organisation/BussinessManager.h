#pragma once
#include <boost/shared_ptr.hpp>

#include "Orvane/IBussinessManager.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CBussinessManager : public CManagerBase<CBussinessManager, IBussinessManagerObserver> {
 public:
  explicit CBussinessManager(int nPlatformHandle);
};

class CBussinessManagerDelegate : public IBussinessManager {
 public:
  explicit CBussinessManagerDelegate(boost::shared_ptr<CBussinessManager> pManager);

  bool AddObserver(IBussinessManagerObserver* pObserver) override;
  bool RemoveObserver(IBussinessManagerObserver* pObserver) override;

 private:
  boost::shared_ptr<CBussinessManager> m_pManager;
};

}  // namespace Orvane
