#pragma once
// Time templates in both directions: the platform's 376-byte record read into
// a TimeTemplateInfo, and a TimeTemplateInfo written into the record that add
// and modify send.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "Nimbra/NimbraTimeTemplate.h"
#include "Orvane/TimeTemplateRecords.h"
#include "collection/RecordReader.h"

namespace Orvane {

// Appends the periods of one 16-byte day slot to the day's list.
void AppendDaySections(CRecord daySlot, std::vector<TimePeriod>& periods);
// Days 1 to 7 from the record's seven slots; each day's entry is created even
// when the slot holds no period.
void FillWeekSections(CRecord record, std::map<int, std::vector<TimePeriod>>& week);
// One template record (code 3005).
void ConvertTimeTemplate(CRecord record, TimeTemplateInfo& info);
// A plain list of template records (code 3004): one fresh record per element.
void ConvertTimeTemplateList(CRecord record, std::vector<TimeTemplateInfo>& output);

// The period arrays the seven day slots of a sent record point to.
using DayPeriodArrays = std::array<std::unique_ptr<NimbraTimePeriod[]>, NIMBRA_WEEK_DAYS>;

// The platform record that add and modify send, with the period arrays its day
// slots point to; the arrays live as long as the form.
class CTimeTemplateForm {
 public:
  // The most periods of one day the platform takes; a longer day is cut.
  static constexpr size_t kMaxDayPeriods = 100;

  // Add form: name and periods; id and type stay 0.
  static CTimeTemplateForm ForAdd(const TimeTemplateInfo& info);
  // Modify form: the id as well.
  static CTimeTemplateForm ForModify(const TimeTemplateInfo& info);

  CTimeTemplateForm(CTimeTemplateForm&&) = default;
  const NimbraTimeTemplate* Record() const { return &m_record; }

 private:
  explicit CTimeTemplateForm(const TimeTemplateInfo& info);

  NimbraTimeTemplate m_record;
  DayPeriodArrays m_days;
};

// Writes the day slots of the record from the week: days 1 to 7, a day the
// week lacks gets count 0 and keeps its pointer; other keys are not sent.
void FillTimeTemplateWeek(const std::map<int, std::vector<TimePeriod>>& week, NimbraTimeTemplate* pRecord,
                          DayPeriodArrays& arrays);
// One day: at most kMaxDayPeriods entries, the count matching what is sent; a
// day without periods still points to an array (of none).
void FillDayPeriods(const std::vector<TimePeriod>& periods, NimbraDayPeriods& slot,
                    std::unique_ptr<NimbraTimePeriod[]>& array);

}  // namespace Orvane
