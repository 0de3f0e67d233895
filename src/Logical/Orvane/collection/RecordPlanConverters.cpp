/*
 * Converts plan answers from two platform layouts, the storage plan and the longer record plan,
 * into the same RecordPlanInfo. Small readers each fill one plan, and the converters combine them
 * with list walks, page totals and channel fields. Lists and page rows are appended without
 * clearing, so a caller that reuses an output keeps its earlier rows, whereas totals and
 * single-plan fields are overwritten. The new-device schedule stands apart: it updates settings by
 * key and replaces periods day by day.
 */
#include "collection/RecordPlanConverters.h"

#include <cstddef>
#include <vector>

#include "Nimbra/NimbraRecording.h"

namespace Orvane {
namespace {

using Record = NimbraStoragePlanRecord;

// text2 and text5 are read with the two padding bytes that follow them, and
// text3 with the record's last byte: the answer is read at these widths.
constexpr size_t kText2Width = sizeof(Record::szText2) + sizeof(Record::szPad322);
constexpr size_t kText5Width = sizeof(Record::szText5) + sizeof(Record::szPad578);
constexpr size_t kText3Width = sizeof(Record::szText3) + sizeof(Record::szPad1091);
// The widths assume that each pad directly follows its text; a resized member stops the build here
// instead of silently changing what is read.
static_assert(kText2Width == 252 && kText5Width == 252 && kText3Width == 257, "storage plan text widths");

void AppendChannelPlans(CRecord record, ChannelRecordPlans& output, bool bMotion) {
  for (CRecord element : Elements(record, PlainList(sizeof(Record)))) {
    RecordPlanInfo plan;
    ReadStoragePlan(element, plan);
    // Must come after ReadStoragePlan, which writes the platform's own type into planType.
    if (bMotion) plan.planType = 5;
    // Copied before the move below, which leaves plan.channelId unspecified. With several
    // elements, the last one's channel stays.
    output.channelId = plan.channelId;
    output.plans.push_back(std::move(plan));
  }
}

// The record-plan record (1300 bytes) into a plan; channelId is not in it.
// text3 is read with the padding after it, 259 wide.
const size_t kRecordPlanSize = 1300;
// Also reads the front of larger records, as long as the plan starts at offset 0. The last text
// ends the plan: 1041 + 259 = 1300.
void ReadRecordPlan(CRecord record, RecordPlanInfo& plan) {
  plan.planId = record.Int(0);
  record.TextInto(4, 256, plan.text1);
  plan.planType = record.Int(260);
  record.TextInto(264, 256, plan.text2);
  plan.setting2 = record.Int(520);
  record.TextInto(524, 256, plan.text5);
  plan.setting1 = record.Int(780);
  record.TextInto(784, 256, plan.text4);
  plan.enable = record.Byte(1040) != 0;
  record.TextInto(1041, 259, plan.text3);
}

void ReadBatchPlan(CRecord record, BatchRecordPlanInfo& output) {
  // The id is kept twice, unsigned here and signed in the plan; a platform value of -1 becomes
  // 4294967295 here.
  output.planId = static_cast<unsigned int>(record.Int(0));
  ReadRecordPlan(record, output.plan);
}

// Both row layouts have this size: 1016 bytes of channel fields and a 1300-byte plan, in either
// order.
const size_t kChannelPlanRowSize = 2316;

}  // namespace

void ReadStoragePlan(CRecord record, RecordPlanInfo& plan) {
  plan.planId = record.Int(offsetof(Record, nPlanId));
  record.TextInto(offsetof(Record, szChannelId), sizeof(Record::szChannelId), plan.channelId);
  plan.planType = record.Int(offsetof(Record, nPlanType));
  record.TextInto(offsetof(Record, szText2), kText2Width, plan.text2);
  plan.setting2 = record.Int(offsetof(Record, nSetting2));
  record.TextInto(offsetof(Record, szText5), kText5Width, plan.text5);
  plan.setting1 = record.Int(offsetof(Record, nSetting1));
  record.TextInto(offsetof(Record, szText4), sizeof(Record::szText4), plan.text4);
  plan.enable = record.Byte(offsetof(Record, byEnable)) != 0;
  record.TextInto(offsetof(Record, szText3), kText3Width, plan.text3);
}

void ConvertChannelConfigStatusMap(CRecord record, std::map<std::string, ChannelRecordConfigStatus>& output) {
  for (CRecord entry : Elements(record, PlainList(76))) {
    const std::string channelId = entry.Text(0, 64);
    ChannelRecordConfigStatus& status = output[channelId];
    // Only the value 1 sets a flag; 2 or -1 gives false, unlike the enable byte of a plan, where
    // any nonzero value counts.
    status.status1 = entry.Int(64) == 1;
    status.status2 = entry.Int(68) == 1;
    status.status3 = entry.Int(72) == 1;
    status.channelId = channelId;
  }
}

void ConvertStoragePlanPage(CRecord record, PlanPage<ChannelRecordPlanItem>& output) {
  output.total = record.Int(0);
  AppendRecords(Elements(record, PagedList(kChannelPlanRowSize)), output.rows, [](CRecord row, ChannelRecordPlanItem& item) {
    row.TextInto(0, 64, item.channelId);
    row.TextInto(64, 256, item.text1);
    row.TextInto(320, 56, item.deviceId);
    row.TextInto(376, 256, item.text2);
    row.TextInto(632, 128, item.text3);
    RecordPlanInfo& plan = item.plan;
    // This text lies in the channel part; the plan starts at 1016, with each field at its
    // record-plan offset plus 1016, so enable is at 1040 + 1016 = 2056.
    row.TextInto(760, 256, plan.channelId);
    plan.planId = row.Int(1016);
    row.TextInto(1020, 256, plan.text1);
    plan.planType = row.Int(1276);
    row.TextInto(1280, 256, plan.text2);
    plan.setting2 = row.Int(1536);
    row.TextInto(1540, 256, plan.text5);
    plan.setting1 = row.Int(1796);
    row.TextInto(1800, 256, plan.text4);
    plan.enable = row.Byte(2056) != 0;
    row.TextInto(2057, 259, plan.text3);
  });
}

// The channel list header follows the 1300 plan bytes, with its count at 1300 and its pointer at
// 1304.
void ConvertPlanDetail(CRecord record, BatchRecordPlanInfo& output) {
  ReadBatchPlan(record, output);
  // Only the text at the start of each 832-byte channel entry is read.
  AppendTexts(Elements(record, ListAt(1300, 1304, 832)), 832, output.channelIds);
}

void ConvertRecordPlanPage(CRecord record, PlanPage<BatchRecordPlanInfo>& output) {
  output.total = record.Int(0);
  AppendRecords(Elements(record, PagedList(kRecordPlanSize)), output.rows, ReadBatchPlan);
}

void ConvertChannelPlanPage(CRecord record, PlanPage<ChannelRecordPlanItem>& output) {
  // This header keeps the row pointer at 0, the total at 8 and the row count at 12.
  output.total = record.Int(8);
  AppendRecords(Elements(record, ListAt(12, 0, kChannelPlanRowSize)), output.rows,
                [](CRecord row, ChannelRecordPlanItem& item) {
                  // The plan opens the row, so the record-plan reader works on it directly; it
                  // leaves plan.channelId unset, which is why that is read separately at 1300.
                  ReadRecordPlan(row, item.plan);
                  row.TextInto(1300, 256, item.plan.channelId);
                  row.TextInto(1556, 128, item.text3);
                  row.TextInto(1684, 256, item.text2);
                  row.TextInto(1940, 56, item.deviceId);
                  row.TextInto(1996, 256, item.text1);
                  row.TextInto(2252, 64, item.channelId);
                });
}

void ConvertPlanSchedule(CRecord record, DeviceNewRecordInfo& output) {
  // Each 8-byte pair is a key and its value; a repeated key keeps the last value, and keys not
  // delivered keep their old one.
  for (CRecord pair : Elements(record, ListAt(0, 8, 8))) output.settings[pair.Int(0)] = pair.Int(4);
  int day = 1;
  for (CRecord slot : Elements(record, ListAt(16, 24, 16))) {
    // Days are numbered from 1 by position, so the third slot is day 3; a slot without periods
    // still takes its number and leaves that day empty.
    std::vector<TimePeriod>& periods = output.periods[day++];
    periods.clear();
    AppendRecords(Elements(slot, ListAt(0, 8, 30)), periods, [](CRecord entry, TimePeriod& period) {
      entry.TextInto(0, 15, period.beginTime);
      entry.TextInto(15, 15, period.endTime);
    });
  }
}

void ConvertChannelPlanList(CRecord record, ChannelRecordPlans& output) { AppendChannelPlans(record, output, false); }

void ConvertChannelPlanListOfKind5(CRecord record, ChannelRecordPlans& output) {
  AppendChannelPlans(record, output, true);
}

}  // namespace Orvane
