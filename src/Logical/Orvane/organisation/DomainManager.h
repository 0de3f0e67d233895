#pragma once
#include "Orvane/IDomainManager.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CDomainManager : public CManagerBase<CDomainManager, IDomainManagerObserver> {
 public:
  explicit CDomainManager(int nPlatformHandle);
};

class CDomainManagerDelegate : public CDelegateBase<IDomainManager, CDomainManager> {
 public:
  using CDelegateBase::CDelegateBase;
};

}  // namespace Orvane
