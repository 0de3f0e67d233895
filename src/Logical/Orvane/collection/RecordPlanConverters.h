#pragma once
// The platform's storage plan record (1092 bytes), read the one way the
// channel plan lists and the single plan query need.
#include "Orvane/RecordPlanRecords.h"
#include "collection/RecordReader.h"

namespace Orvane {

// Fills the plan's fields from one platform storage plan record; text1 is not
// in the record and is left as it was.
void ReadStoragePlan(CRecord record, RecordPlanInfo& plan);

// Code 201: the storage plans of a channel. Each plan is appended and names
// the channel of the answer; an empty list leaves the answer as it was.
void ConvertChannelPlanList(CRecord record, ChannelRecordPlans& output);
// Code 221: the same for motion-detection plans, each of type 5 whatever the
// platform reports.
void ConvertChannelPlanListOfKind5(CRecord record, ChannelRecordPlans& output);

}  // namespace Orvane
