#pragma once
// The platform forms of the alarm plan requests. Each request object owns the
// record it fills and every array the record points to: the arrays are
// zero-filled whole, left null at count 0, and freed with the object, however
// the handler ends.
#include <cstddef>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "Nimbra/Nimbra.h"
#include "Orvane/EventConfigRecords.h"
#include "frame/FixedTextArray.h"

namespace Orvane {

// A platform record with every byte zero, padding included.
template <class T>
T ZeroedRecord() {
  T record;
  std::memset(&record, 0, sizeof(record));
  return record;
}

// Arrays lent to one platform call.
class CRequestArrays {
 public:
  // count zeroed items, or null for none.
  template <class Item>
  Item* Zeroed(size_t count) {
    if (count == 0) return nullptr;
    m_blocks.emplace_back(count * sizeof(Item), '\0');
    return reinterpret_cast<Item*>(m_blocks.back().data());
  }

  // The texts as zeroed 64-byte fields; sets the count, returns null for none.
  const char (*Texts64(const std::vector<std::string>& texts, int32_t& count))[64] {
    m_texts.emplace_back(texts);
    count = m_texts.back().Count();
    return m_texts.back().Data();
  }

 private:
  std::deque<std::vector<char>> m_blocks;
  std::deque<CFixedTextArray<64>> m_texts;
};

// The fill routines of the plan requests. Each writes the platform record the
// caller zero-filled, taking the arrays the record points to from `arrays`,
// which must outlive the platform call; a null record is left alone.
//
// Adding a plan: no id, the platform assigns it.
void FillAlarmPlanAdd(const AddEventInfo& info, NimbraAlarmPlan* pRecord, CRequestArrays& arrays);
// Updating a plan: its id, and each source as its code alone.
void FillAlarmPlanModify(const EventInfo& info, NimbraAlarmPlan* pRecord, CRequestArrays& arrays);
// A list of 64-byte texts (plan ids, source codes, resource ids).
void FillTextArray64(const std::vector<std::string>& texts, NimbraAlarmPlanIdList* pList, CRequestArrays& arrays);
// A page of plans: the codes travel as decimal texts.
void FillAlarmPlanQuery(const QueryEventListParam& param, NimbraAlarmPlanPageQuery* pQuery, CRequestArrays& arrays);

// Adding or updating a plan.
class CAlarmPlanRequest {
 public:
  explicit CAlarmPlanRequest(const AddEventInfo& info);
  explicit CAlarmPlanRequest(const EventInfo& info);
  CAlarmPlanRequest(const CAlarmPlanRequest&) = delete;
  CAlarmPlanRequest& operator=(const CAlarmPlanRequest&) = delete;

  const NimbraAlarmPlan* Get() const { return &m_record; }

 private:
  CRequestArrays m_arrays;
  NimbraAlarmPlan m_record{};
};

// Plan ids or source codes for the batch deletes (and any other 64-byte id list).
class CAlarmPlanIdList {
 public:
  explicit CAlarmPlanIdList(const std::vector<std::string>& ids);
  CAlarmPlanIdList(const CAlarmPlanIdList&) = delete;
  CAlarmPlanIdList& operator=(const CAlarmPlanIdList&) = delete;
  const NimbraAlarmPlanIdList* Get() const { return &m_list; }

 private:
  CRequestArrays m_arrays;
  NimbraAlarmPlanIdList m_list{};
};

// Switching plans on or off.
class CAlarmPlanStatusRequest {
 public:
  CAlarmPlanStatusRequest(const std::vector<std::string>& ids, bool bEnable, bool bSecondFlag);
  const NimbraAlarmPlanStatus* Get() const { return &m_status; }

 private:
  CFixedTextArray<64> m_ids;
  NimbraAlarmPlanStatus m_status{};
};

// A page of plans.
class CAlarmPlanPageRequest {
 public:
  explicit CAlarmPlanPageRequest(const QueryEventListParam& param);
  CAlarmPlanPageRequest(const CAlarmPlanPageRequest&) = delete;
  CAlarmPlanPageRequest& operator=(const CAlarmPlanPageRequest&) = delete;
  const NimbraAlarmPlanPageQuery* Get() const { return &m_query; }

 private:
  CRequestArrays m_arrays;
  NimbraAlarmPlanPageQuery m_query{};
};

// Adding (no id: the platform assigns it) or updating a vacation template.
class CAlarmVacationTemplateRequest {
 public:
  CAlarmVacationTemplateRequest(const AlarmVacationTemplateInfo& info, bool bWithId);
  CAlarmVacationTemplateRequest(const CAlarmVacationTemplateRequest&) = delete;
  CAlarmVacationTemplateRequest& operator=(const CAlarmVacationTemplateRequest&) = delete;
  const NimbraAlarmVacationTemplate* Get() const { return &m_record; }

 private:
  CRequestArrays m_arrays;
  NimbraAlarmVacationTemplate m_record{};
};

// A page of the sources of a combination rule.
NimbraAlarmCombinationSourceQuery CombinationSourceQuery(const CombintionAlarmSourceParam& param);

}  // namespace Orvane
