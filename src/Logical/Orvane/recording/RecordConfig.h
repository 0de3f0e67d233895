#pragma once
#include "Orvane/IRecordConfig.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CRecordConfig : public CManagerBase<CRecordConfig, IRecordConfigObserver, Common::ObserverOrder::NewestFirst,
                                          &IRecordConfigObserver::OnRecordConfigNotify> {
 public:
  explicit CRecordConfig(int nPlatformHandle);
};

class CRecordConfigDelegate : public CDelegateBase<IRecordConfig, CRecordConfig> {
 public:
  using CDelegateBase::CDelegateBase;
};

}  // namespace Orvane
