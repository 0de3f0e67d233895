#include "event/EventConfig.h"

namespace Orvane {

CEventConfig::CEventConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CEventConfig") {}

void CEventConfig::RefreshAlarmPlan(const void* pData, int nDataLen) {}

void CEventConfig::IgnoreAlarmPlanNotice(const void* pData, int nDataLen) {}

}  // namespace Orvane
