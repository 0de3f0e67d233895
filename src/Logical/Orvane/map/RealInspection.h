#pragma once
#include <boost/shared_ptr.hpp>

#include "Orvane/IRealInspection.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CRealInspection : public CManagerBase<CRealInspection, IRealInspectionObserver, Common::ObserverOrder::OldestFirst> {
 public:
  explicit CRealInspection(int nPlatformHandle);
};

class CRealInspectionDelegate : public IRealInspection {
 public:
  explicit CRealInspectionDelegate(boost::shared_ptr<CRealInspection> pManager);

  bool AddObserver(IRealInspectionObserver* pObserver) override;
  bool RemoveObserver(IRealInspectionObserver* pObserver) override;

 private:
  boost::shared_ptr<CRealInspection> m_pManager;
};

}  // namespace Orvane
