#pragma once
// The plan requests and the arrays they point to, owned for the length of one
// platform call: plan ids, periods as zero-filled 40-byte entries, and the
// record of a channel's backup plan.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Nimbra/NimbraBackup.h"
#include "Nimbra/NimbraRecording.h"
#include "Orvane/BackupPlanRecords.h"
#include "Orvane/TimeTemplateRecords.h"
#include "frame/FixedTextArray.h"
#include "tovi/DStr.h"

namespace Orvane {

// A channel or device id as the platform takes it.
using CChannelField = CFixedField<64>;
using CDeviceField = CFixedField<56>;

// The plan id list record over a copy of the ids, in list order.
class CPlanIdList {
 public:
  explicit CPlanIdList(const std::vector<unsigned int>& planIds) : m_ids(planIds.begin(), planIds.end()) {
    m_list.nCount = static_cast<int32_t>(m_ids.size());
    m_list.pPlanIds = m_ids.empty() ? nullptr : m_ids.data();
  }
  CPlanIdList(const CPlanIdList&) = delete;
  CPlanIdList& operator=(const CPlanIdList&) = delete;

  const NimbraPlanIdList* Get() const { return &m_list; }

 private:
  std::vector<uint32_t> m_ids;
  NimbraPlanIdList m_list{};
};

// One zero-filled entry per period, texts cut to their 20-byte fields; for no
// periods an allocation of none, never null: a platform may test the pointer
// before the count.
std::unique_ptr<NimbraPlanPeriod[]> PlanPeriodEntries(const std::vector<TimePeriod>& periods);

// The period entries of a plan record with their count.
class CPlanPeriodArray {
 public:
  explicit CPlanPeriodArray(const std::vector<TimePeriod>& periods)
      : m_nCount(static_cast<int32_t>(periods.size())), m_entries(PlanPeriodEntries(periods)) {}
  CPlanPeriodArray(const CPlanPeriodArray&) = delete;
  CPlanPeriodArray& operator=(const CPlanPeriodArray&) = delete;

  int32_t Count() const { return m_nCount; }
  const NimbraPlanPeriod* Data() const { return m_entries.get(); }

 private:
  int32_t m_nCount;
  std::unique_ptr<NimbraPlanPeriod[]> m_entries;
};

// The record that adding and changing a channel's backup plan send: the
// period entries go to `periods`, which must outlive the platform call. A
// null record is left alone.
void FillBackupPlan(const ChannelBackupPlan& plan, NimbraChannelPatchPlan* pRecord,
                    std::unique_ptr<NimbraPlanPeriod[]>& periods);

// One page of a plan's operation logs (storage plans and backup plans).
inline NimbraPlanLogQuery PlanLogQuery(unsigned int planId, int pageIndex, int pageSize) {
  NimbraPlanLogQuery query{};
  query.nPageIndex = pageIndex;
  query.nPageSize = pageSize;
  query.nPlanId = planId;
  return query;
}

// The page query with a filter and a search text (channel backup plans, file backup plans).
inline NimbraFilteredPageQuery FilteredPageQuery(int pageIndex, int pageSize, const std::string& filterText,
                                                 const std::string& searchText) {
  NimbraFilteredPageQuery query{};
  query.nPageIndex = pageIndex;
  query.nPageSize = pageSize;
  tovi::DStr::strcpy_x(query.szFilterText, sizeof(query.szFilterText), filterText);
  tovi::DStr::strcpy_x(query.szSearchText, sizeof(query.szSearchText), searchText);
  return query;
}

}  // namespace Orvane
