#include "recording/PlanRequests.h"

#include <memory>

namespace Orvane {

std::unique_ptr<NimbraPlanPeriod[]> PlanPeriodEntries(const std::vector<TimePeriod>& periods) {
  std::unique_ptr<NimbraPlanPeriod[]> entries = std::make_unique<NimbraPlanPeriod[]>(periods.size());
  for (size_t i = 0; i < periods.size(); ++i) {
    tovi::DStr::strcpy_x(entries[i].szBegin, sizeof(entries[i].szBegin), periods[i].beginTime);
    tovi::DStr::strcpy_x(entries[i].szEnd, sizeof(entries[i].szEnd), periods[i].endTime);
  }
  return entries;
}

void FillBackupPlan(const ChannelBackupPlan& plan, NimbraChannelPatchPlan* pRecord,
                    std::unique_ptr<NimbraPlanPeriod[]>& periods) {
  if (!pRecord) return;
  pRecord->nSetting1 = plan.plan.setting1;
  pRecord->nPlanId = plan.plan.planId;
  pRecord->nEnable = plan.plan.enable ? 1 : 0;
  pRecord->nSetting2 = plan.plan.setting2;
  tovi::DStr::strcpy_x(pRecord->szChannelId, sizeof(pRecord->szChannelId), plan.channelId);
  periods = PlanPeriodEntries(plan.plan.periods);
  pRecord->nPeriodCount = static_cast<int32_t>(plan.plan.periods.size());
  pRecord->pPeriods = periods.get();
}

}  // namespace Orvane
