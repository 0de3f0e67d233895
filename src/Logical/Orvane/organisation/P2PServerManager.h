#pragma once
#include "Orvane/IP2PServerManager.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CP2PServerManager : public CManagerBase<CP2PServerManager, IP2PServerManagerObserver> {
 public:
  explicit CP2PServerManager(int nPlatformHandle);
};

class CP2PServerManagerDelegate : public CDelegateBase<IP2PServerManager, CP2PServerManager> {
 public:
  using CDelegateBase::CDelegateBase;
};

}  // namespace Orvane
