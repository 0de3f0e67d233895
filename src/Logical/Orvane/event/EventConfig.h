#pragma once
#include <boost/shared_ptr.hpp>

#include "Orvane/IEventConfig.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CEventConfig : public CManagerBase<CEventConfig, IEventConfigObserver, Common::ObserverOrder::NewestFirst, &IEventConfigObserver::OnEventConfigNotify> {
 public:
  explicit CEventConfig(int nPlatformHandle);

  // Server messages the registry routes here.
  void RefreshAlarmPlan(const void* pData, int nDataLen);  // 121 and 122
  void IgnoreAlarmPlanNotice(const void* pData, int nDataLen);  // 123
};

class CEventConfigDelegate : public IEventConfig {
 public:
  explicit CEventConfigDelegate(boost::shared_ptr<CEventConfig> pManager);

  bool AddObserver(IEventConfigObserver* pObserver) override;
  bool RemoveObserver(IEventConfigObserver* pObserver) override;

 private:
  boost::shared_ptr<CEventConfig> m_pManager;
};

}  // namespace Orvane
