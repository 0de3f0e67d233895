#pragma once
#include "Orvane/IServerConfig.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CServerConfig : public CManagerBase<CServerConfig, IServerConfigObserver, Common::ObserverOrder::OldestFirst> {
 public:
  explicit CServerConfig(int nPlatformHandle);
};

class CServerConfigDelegate : public CDelegateBase<IServerConfig, CServerConfig> {
 public:
  using CDelegateBase::CDelegateBase;
};

}  // namespace Orvane
