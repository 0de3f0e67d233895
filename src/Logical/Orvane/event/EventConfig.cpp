#include "event/EventConfig.h"

#include <utility>

namespace Orvane {

CEventConfig::CEventConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CEventConfig") {}

void CEventConfig::RefreshAlarmPlan(const void* pData, int nDataLen) {}

void CEventConfig::IgnoreAlarmPlanNotice(const void* pData, int nDataLen) {}

CEventConfigDelegate::CEventConfigDelegate(boost::shared_ptr<CEventConfig> pManager) : m_pManager(std::move(pManager)) {}

bool CEventConfigDelegate::AddObserver(IEventConfigObserver* pObserver) { return m_pManager->AddObserver(pObserver); }

bool CEventConfigDelegate::RemoveObserver(IEventConfigObserver* pObserver) { return m_pManager->RemoveObserver(pObserver); }

}  // namespace Orvane
