#include "collection/RecordPlanConverters.h"

#include <cstddef>

#include "Nimbra/NimbraRecording.h"

namespace Orvane {
namespace {

using Record = NimbraStoragePlanRecord;

// text2 and text5 are read with the two padding bytes that follow them, and
// text3 with the record's last byte: the answer is read at these widths.
constexpr size_t kText2Width = sizeof(Record::szText2) + sizeof(Record::szPad322);
constexpr size_t kText5Width = sizeof(Record::szText5) + sizeof(Record::szPad578);
constexpr size_t kText3Width = sizeof(Record::szText3) + sizeof(Record::szPad1091);
static_assert(kText2Width == 252 && kText5Width == 252 && kText3Width == 257, "storage plan text widths");

void AppendChannelPlans(CRecord record, ChannelRecordPlans& output, bool bMotion) {
  for (CRecord element : Elements(record, PlainList(sizeof(Record)))) {
    RecordPlanInfo plan;
    ReadStoragePlan(element, plan);
    if (bMotion) plan.planType = 5;
    output.channelId = plan.channelId;
    output.plans.push_back(std::move(plan));
  }
}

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

void ConvertChannelPlanList(CRecord record, ChannelRecordPlans& output) { AppendChannelPlans(record, output, false); }

void ConvertChannelPlanListOfKind5(CRecord record, ChannelRecordPlans& output) {
  AppendChannelPlans(record, output, true);
}

}  // namespace Orvane
