#pragma once
#include "Orvane/IBussinessManager.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CBussinessManager : public CManagerBase<CBussinessManager, IBussinessManagerObserver> {
 public:
  explicit CBussinessManager(int nPlatformHandle);
};

class CBussinessManagerDelegate : public CDelegateBase<IBussinessManager, CBussinessManager> {
 public:
  using CDelegateBase::CDelegateBase;
};

}  // namespace Orvane
