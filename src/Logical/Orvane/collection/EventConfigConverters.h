#pragma once
// Converters of the event configuration answers: alarm plans, plan pages,
// configuration status, vacation templates, combination rules and sources,
// event sources, alarm types and mail templates. Same form as the simple list
// converters: platform record, caller's output (never null).
#include "Orvane/EventConfigRecords.h"
#include "collection/RecordReader.h"

namespace Orvane {

// One plan with its sources and its eleven blocks; the plan's own flag is not read.
void ConvertAlarmPlanDetail(CRecord record, EventInfo& output);

}  // namespace Orvane
