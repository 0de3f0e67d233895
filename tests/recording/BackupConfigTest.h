#pragma once
// The backup plan manager under test, ready and observed, and the platform's
// backup plan records as the stand-in delivers them.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Nimbra/Nimbra.h"
#include "recording/RecordBackupConfig.h"
#include "support/ManagerTest.h"
#include "support/NotifyOperations.h"

namespace OrvaneTest {

const size_t kPeriodSize = 40;

// 40-byte period entries, each text full to its 20 bytes when long enough.
inline NimbraStub::Blob Periods(const std::vector<std::pair<std::string, std::string>>& periods) {
  std::vector<NimbraStub::Blob> entries;
  for (const auto& period : periods) entries.push_back(NimbraStub::Blob(kPeriodSize).Text(0, 20, period.first).Text(20, 20, period.second));
  return NimbraStub::Blob::Array(entries, kPeriodSize);
}

// A 96-byte channel backup plan record with two periods.
inline NimbraStub::Blob ChannelPlanRecord(uint32_t planId, const std::string& channelId, int32_t enable = 1) {
  NimbraStub::Blob record(96);
  record.Set<uint32_t>(0, planId)
      .Set<int32_t>(4, 44)
      .Text(8, 64, channelId)
      .Set<int32_t>(72, enable)
      .Set<int32_t>(76, 33)
      .Set<int32_t>(80, 2)
      .Pointer(88, Periods({{channelId + "-b1", "e1"}, {"b2", "e2"}}));
  return record;
}

inline std::vector<std::pair<std::string, std::string>> PeriodTexts(const std::vector<Orvane::TimePeriod>& periods) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& period : periods) texts.emplace_back(period.beginTime, period.endTime);
  return texts;
}

// The periods a request pointed to, read back from the captured bytes.
inline std::vector<std::pair<std::string, std::string>> SentPeriods(const std::string& bytes) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (size_t at = 0; at + kPeriodSize <= bytes.size(); at += kPeriodSize) {
    const std::string begin = bytes.substr(at, 20);
    const std::string end = bytes.substr(at + 20, 20);
    texts.emplace_back(begin.substr(0, begin.find('\0')), end.substr(0, end.find('\0')));
  }
  return texts;
}

inline std::vector<uint32_t> SentIds(const std::string& bytes) {
  std::vector<uint32_t> ids(bytes.size() / sizeof(uint32_t));
  if (!ids.empty()) std::memcpy(ids.data(), bytes.data(), ids.size() * sizeof(uint32_t));
  return ids;
}

inline std::vector<Orvane::TimePeriod> TwoPeriods() {
  Orvane::TimePeriod first;
  first.beginTime = "08:00:00";
  first.endTime = std::string(25, 'x');  // cut to 19 and a NUL
  Orvane::TimePeriod second;
  second.beginTime = "20:00:00";
  second.endTime = "23:59:59";
  return {first, second};
}

class BackupConfigTest
    : public ManagerTest<Orvane::CRecordBackupConfig, Orvane::IRecordBackupConfig, Orvane::CRecordBackupConfigDelegate,
                         Orvane::IRecordBackupConfigObserver> {
 protected:
  // An operation that returns 0 and notifies without a number.
  Param FinishZero(int nResult) {
    EXPECT_EQ(nResult, 0);
    return Finish(nResult, -1);
  }
  void Restart() {
    NimbraStub::Reset();
    tovi::DPrintLog::instance()->Clear();
    observer.params.clear();
  }
};

}  // namespace OrvaneTest
