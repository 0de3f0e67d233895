#pragma once
// The platform's plan answers of the recording manager: the storage plan
// record (1092 bytes), read the one way the channel plan lists and the single
// plan query need, the record-plan record (1300 bytes) and the pages, the
// status map and the new-device plan built on them.
#include <map>
#include <string>

#include "Orvane/RecordPlanRecords.h"
#include "collection/PlanPage.h"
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

// Code 204: the record configuration flags of channels, by channel id; a
// repeated channel keeps its last flags.
void ConvertChannelConfigStatusMap(CRecord record, std::map<std::string, ChannelRecordConfigStatus>& output);
// Code 205: a page of channels with their storage plans, the channel part first.
void ConvertStoragePlanPage(CRecord record, PlanPage<ChannelRecordPlanItem>& output);
// Code 208: one record plan with its channels.
void ConvertPlanDetail(CRecord record, BatchRecordPlanInfo& output);
// Code 209: a page of record plans without their channels.
void ConvertRecordPlanPage(CRecord record, PlanPage<BatchRecordPlanInfo>& output);
// Codes 215 and 222: a page of channels with their record plans, the plan part first.
void ConvertChannelPlanPage(CRecord record, PlanPage<ChannelRecordPlanItem>& output);
// Code 220: the settings and the day periods of a new-device plan; nothing else is touched.
void ConvertPlanSchedule(CRecord record, DeviceNewRecordInfo& output);

}  // namespace Orvane
