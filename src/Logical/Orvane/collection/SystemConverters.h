#pragma once
// Converters of the system configuration manager's platform lists. Each takes
// the platform record and the caller's output object (never null: the
// collector checks both) and appends to it.
#include <vector>

#include "Orvane/SystemConfigRecords.h"
#include "collection/RecordReader.h"

namespace Orvane {

// Firewall allow entries: texts at 0 (64) and 64 (64), value at 128.
void ConvertTextValueTextList(CRecord record, std::vector<FirewallIPAllow>& output);

}  // namespace Orvane
