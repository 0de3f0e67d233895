#pragma once
#include "Orvane/IEmapManager.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CEmapManager : public CManagerBase<CEmapManager, IEmapManagerObserver, Common::ObserverOrder::OldestFirst> {
 public:
  explicit CEmapManager(int nPlatformHandle);

  // Server messages the registry routes here.
  void OnPlatformEvent(const void* pData, int nDataLen);  // 366
};

class CEmapManagerDelegate : public CDelegateBase<IEmapManager, CEmapManager> {
 public:
  using CDelegateBase::CDelegateBase;
};

}  // namespace Orvane
