#pragma once
#include "Orvane/IEventConfig.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CEventConfig : public CManagerBase<CEventConfig, IEventConfigObserver, Common::ObserverOrder::NewestFirst,
                                         &IEventConfigObserver::OnEventConfigNotify> {
 public:
  explicit CEventConfig(int nPlatformHandle);

  // Server messages the registry routes here.
  void RefreshAlarmPlan(const void* pData, int nDataLen);       // 121 and 122
  void IgnoreAlarmPlanNotice(const void* pData, int nDataLen);  // 123
};

class CEventConfigDelegate : public CDelegateBase<IEventConfig, CEventConfig> {
 public:
  using CDelegateBase::CDelegateBase;
};

}  // namespace Orvane
