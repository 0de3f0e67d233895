// The storage plan lists of codes 201 and 221.
#include <string>
#include <vector>

#include "collection/Collect.h"
#include "recording/RecordConfigTest.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Blob;
using NimbraStub::PlainList;
using Orvane::ChannelRecordPlans;

// Every field, each text full to the width it is read at and followed by a byte that is not NUL.
Blob FullRecord(int planId, const std::string& channel) {
  Blob record(kStoragePlanRecord);
  record.Set<int32_t>(0, planId)
      .Text(4, 64, channel + std::string(64 - channel.size(), 'c'))
      .Set<int32_t>(68, 0x31313131)
      .Text(72, 252, std::string(252, 'b'))
      .Set<int32_t>(324, 0x32323232)
      .Text(328, 252, std::string(252, 'e'))
      .Set<int32_t>(580, 0x33333333)
      .Text(584, 250, std::string(250, 'd'))
      .Set<uint8_t>(834, 2)
      .Text(835, 257, std::string(257, 't'));
  return record;
}

TEST(StoragePlanConverterTest, ReadsEveryFieldAtItsWidthAndNamesTheChannelOfEachPlan) {
  ChannelRecordPlans answer;
  Collect(201, PlainList({FullRecord(17, "x"), FullRecord(18, "y")}, kStoragePlanRecord), answer);
  ASSERT_EQ(answer.plans.size(), 2u);
  EXPECT_EQ(answer.channelId, "y" + std::string(63, 'c'));
  const Orvane::RecordPlanInfo& plan = answer.plans[0];
  EXPECT_EQ(plan.planId, 17);
  EXPECT_EQ(plan.channelId, "x" + std::string(63, 'c'));
  EXPECT_EQ(plan.text1, "");
  EXPECT_EQ(plan.planType, 0x31313131);
  EXPECT_EQ(plan.text2, std::string(252, 'b'));
  EXPECT_EQ(plan.setting2, 0x32323232);
  EXPECT_EQ(plan.text5, std::string(252, 'e'));
  EXPECT_EQ(plan.setting1, 0x33333333);
  EXPECT_EQ(plan.text4, std::string(250, 'd'));
  EXPECT_TRUE(plan.enable);  // byte 2
  EXPECT_EQ(plan.text3, std::string(257, 't'));
  EXPECT_EQ(answer.plans[1].planId, 18);
}

TEST(StoragePlanConverterTest, MotionPlansAreOfType5WhateverThePlatformSays) {
  PlanFields off;
  off.planType = 3;
  off.enable = 0;
  ChannelRecordPlans plain;
  ChannelRecordPlans motion;
  const Blob list = PlainList({StoragePlan(off), StoragePlan(1, "ch", 1)}, kStoragePlanRecord);
  Collect(201, list, plain);
  Collect(221, list, motion);
  ASSERT_EQ(plain.plans.size(), 2u);
  ASSERT_EQ(motion.plans.size(), 2u);
  EXPECT_EQ(plain.plans[0].planType, 3);
  EXPECT_EQ(plain.plans[1].planType, 1);
  EXPECT_FALSE(plain.plans[0].enable);
  for (const auto& plan : motion.plans) EXPECT_EQ(plan.planType, 5);
  EXPECT_EQ(motion.plans[1].text3, "ch/1-text3");
}

TEST(StoragePlanConverterTest, AnEmptyOrCountlessListChangesNothing) {
  for (const Blob& list : {PlainList({}, kStoragePlanRecord), ListWithCount(-1, {FullRecord(1, "a")}, kStoragePlanRecord),
                           ListWithCount(3, {}, kStoragePlanRecord)}) {
    ChannelRecordPlans answer;
    answer.channelId = "before";
    answer.plans.emplace_back();
    Collect(201, list, answer);
    Collect(221, list, answer);
    EXPECT_EQ(answer.channelId, "before");
    ASSERT_EQ(answer.plans.size(), 1u);
    EXPECT_EQ(answer.plans[0].planId, -1);
  }
}

}  // namespace
}  // namespace OrvaneTest
