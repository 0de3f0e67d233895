#include "collection/TimeTemplateConverters.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "tovi/DStr.h"

namespace Orvane {
namespace {

constexpr size_t kTemplateSize = sizeof(NimbraTimeTemplate);
constexpr size_t kDaysAt = offsetof(NimbraTimeTemplate, struDays);
constexpr size_t kDaySlotSize = sizeof(NimbraDayPeriods);
constexpr size_t kPeriodSize = sizeof(NimbraTimePeriod);
constexpr size_t kPeriodTextWidth = sizeof(NimbraTimePeriod::szBegin);
// The name is copied as the platform's field allows, short of its last bytes.
constexpr int kNameWidth = 250;

}  // namespace

void AppendDaySections(CRecord daySlot, std::vector<TimePeriod>& periods) {
  for (CRecord entry : Elements(daySlot, PlainList(kPeriodSize))) {
    TimePeriod period;
    entry.TextInto(0, kPeriodTextWidth, period.beginTime);
    entry.TextInto(kPeriodTextWidth, kPeriodTextWidth, period.endTime);
    periods.push_back(std::move(period));
  }
}

void FillWeekSections(CRecord record, std::map<int, std::vector<TimePeriod>>& week) {
  for (int day = 1; day <= NIMBRA_WEEK_DAYS; ++day)
    AppendDaySections(record.At(kDaysAt + kDaySlotSize * static_cast<size_t>(day - 1)), week[day]);
}

void ConvertTimeTemplate(CRecord record, TimeTemplateInfo& info) {
  info.timeTemplateId = record.Value<uint32_t>(offsetof(NimbraTimeTemplate, nId));
  record.TextInto(offsetof(NimbraTimeTemplate, szName), sizeof(NimbraTimeTemplate::szName), info.name);
  info.type = record.Int(offsetof(NimbraTimeTemplate, nType));
  FillWeekSections(record, info.periods);
}

void ConvertTimeTemplateList(CRecord record, std::vector<TimeTemplateInfo>& output) {
  AppendRecords(Elements(record, PlainList(kTemplateSize)), output, ConvertTimeTemplate);
}

void FillDayPeriods(const std::vector<TimePeriod>& periods, NimbraDayPeriods& slot,
                    std::unique_ptr<NimbraTimePeriod[]>& array) {
  const size_t count = std::min(periods.size(), CTimeTemplateForm::kMaxDayPeriods);
  array = std::make_unique<NimbraTimePeriod[]>(count);
  for (size_t i = 0; i < count; ++i) {
    tovi::DStr::strcpy_x(array[i].szBegin, sizeof(array[i].szBegin), periods[i].beginTime);
    tovi::DStr::strcpy_x(array[i].szEnd, sizeof(array[i].szEnd), periods[i].endTime);
  }
  slot.nCount = static_cast<int32_t>(count);
  slot.pPeriods = array.get();
}

void FillTimeTemplateWeek(const std::map<int, std::vector<TimePeriod>>& week, NimbraTimeTemplate* pRecord,
                          DayPeriodArrays& arrays) {
  if (!pRecord) return;
  for (int day = 1; day <= NIMBRA_WEEK_DAYS; ++day) {
    NimbraDayPeriods& slot = pRecord->struDays[day - 1];
    auto found = week.find(day);
    if (found == week.end()) {
      slot.nCount = 0;
      continue;
    }
    FillDayPeriods(found->second, slot, arrays[static_cast<size_t>(day - 1)]);
  }
}

CTimeTemplateForm::CTimeTemplateForm(const TimeTemplateInfo& info) {
  std::memset(&m_record, 0, sizeof(m_record));
  tovi::DStr::strcpy_x(m_record.szName, kNameWidth, info.name);
  FillTimeTemplateWeek(info.periods, &m_record, m_days);
}

CTimeTemplateForm CTimeTemplateForm::ForAdd(const TimeTemplateInfo& info) { return CTimeTemplateForm(info); }

CTimeTemplateForm CTimeTemplateForm::ForModify(const TimeTemplateInfo& info) {
  CTimeTemplateForm form(info);
  form.m_record.nId = info.timeTemplateId;
  return form;
}

}  // namespace Orvane
