#pragma once
#include "Orvane/IRealInspection.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CRealInspection
    : public CManagerBase<CRealInspection, IRealInspectionObserver, Common::ObserverOrder::OldestFirst> {
 public:
  explicit CRealInspection(int nPlatformHandle);
};

class CRealInspectionDelegate : public CDelegateBase<IRealInspection, CRealInspection> {
 public:
  using CDelegateBase::CDelegateBase;
};

}  // namespace Orvane
