#pragma once
// Time template records for the tests, in the program's and in the platform's
// form, and the observers of the manager and of the live objects.
#include <map>
#include <string>
#include <vector>

#include "Nimbra/NimbraStub.h"
#include "Orvane/ITimeTemplateConfig.h"
#include "support/NotifyOperations.h"
#include "support/Platform.h"

namespace Orvane {
inline bool operator==(const TimePeriod& a, const TimePeriod& b) {
  return a.beginTime == b.beginTime && a.endTime == b.endTime;
}
}  // namespace Orvane

namespace OrvaneTest {

using Week = std::map<int, std::vector<Orvane::TimePeriod>>;

inline Orvane::TimeTemplateInfo Template(unsigned int id, const std::string& name, Week week, int type = 1) {
  Orvane::TimeTemplateInfo info;
  info.timeTemplateId = id;
  info.name = name;
  info.type = type;
  info.periods = std::move(week);
  return info;
}

const size_t kTemplateSize = 376;
const size_t kPeriodSize = 30;

// A 30-byte platform period.
inline NimbraStub::Blob PlatformPeriod(const std::string& begin, const std::string& end) {
  return NimbraStub::Blob(kPeriodSize).Text(0, 15, begin).Text(15, 15, end);
}

// A platform template record; days absent from the week keep count 0 and a null pointer.
inline NimbraStub::Blob PlatformTemplate(int type, uint32_t id, const std::string& name, const Week& week) {
  NimbraStub::Blob record(kTemplateSize);
  record.Set<int32_t>(0, type).Set<uint32_t>(4, id).Text(8, 256, name);
  for (const auto& day : week) {
    const size_t slot = 264 + 16 * static_cast<size_t>(day.first - 1);
    std::vector<NimbraStub::Blob> periods;
    for (const auto& period : day.second) periods.push_back(PlatformPeriod(period.beginTime, period.endTime));
    record.Set<int32_t>(slot, static_cast<int32_t>(periods.size()));
    if (!periods.empty()) record.Pointer(slot + 8, NimbraStub::Blob::Array(periods, kPeriodSize));
  }
  return record;
}

using ConfigObserver = RecordingObserver<Orvane::ITimeTemplateConfigObserver>;
using TemplateObserver = RecordingObserver<Orvane::ITimeTemplateObserver>;

}  // namespace OrvaneTest
