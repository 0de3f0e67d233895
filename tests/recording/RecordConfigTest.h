#pragma once
// The recording plan manager under test, ready and observed, and the
// platform's storage plan record as the stand-in delivers it.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "Nimbra/Nimbra.h"
#include "recording/RecordConfig.h"
#include "support/ManagerTest.h"
#include "support/NotifyOperations.h"

namespace OrvaneTest {

const size_t kStoragePlanRecord = 1092;

// A storage plan record; texts are the tag with a field suffix.
struct PlanFields {
  int planId = 1;
  std::string channelId = "ch";
  int planType = 1;
  int setting1 = 11;
  int setting2 = 22;
  uint8_t enable = 1;
  std::string tag = "p";
};

inline NimbraStub::Blob StoragePlan(const PlanFields& f) {
  NimbraStub::Blob record(kStoragePlanRecord);
  record.Set<int32_t>(0, f.planId)
      .Text(4, 64, f.channelId)
      .Set<int32_t>(68, f.planType)
      .Text(72, 250, f.tag + "-text2")
      .Set<int32_t>(324, f.setting2)
      .Text(328, 250, f.tag + "-text5")
      .Set<int32_t>(580, f.setting1)
      .Text(584, 250, f.tag + "-text4")
      .Set<uint8_t>(834, f.enable)
      .Text(835, 256, f.tag + "-text3");
  return record;
}

inline NimbraStub::Blob StoragePlan(int planId, const std::string& channelId, int planType = 1) {
  PlanFields f;
  f.planId = planId;
  f.channelId = channelId;
  f.planType = planType;
  f.tag = channelId + "/" + std::to_string(planId);
  return StoragePlan(f);
}

class RecordConfigTest : public ManagerTest<Orvane::CRecordConfig, Orvane::IRecordConfig, Orvane::CRecordConfigDelegate,
                                             Orvane::IRecordConfigObserver> {
 protected:
  // Runs the posted work of an operation that notifies without a number.
  Param FinishUnnumbered(int nResult) {
    EXPECT_EQ(nResult, 0);
    EXPECT_TRUE(PumpIdle());
    EXPECT_EQ(observer.params.size(), 1u);
    if (observer.params.empty()) return Param();
    EXPECT_EQ(observer.params.back().requestNumber, -1);
    return observer.params.back();
  }
};

}  // namespace OrvaneTest
