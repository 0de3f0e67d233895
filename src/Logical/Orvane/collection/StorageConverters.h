#pragma once
// Converters of the platform's storage answers: network and local disks with
// their member disks, and unbound disks. Same form as the other converters:
// platform record, caller's output.
#include <vector>

#include "Orvane/StorageRecords.h"
#include "collection/RecordReader.h"

namespace Orvane {

// Network disks, 504-byte elements, each with its 2100-byte members.
void ConvertNetDiskList(CRecord record, std::vector<NetDiskInfo>& output);
// Local disks, 488-byte elements, each with its 2144-byte disks; only when the
// list has elements.
void ConvertLocalDiskList(CRecord record, std::vector<LocalDiskInfo>& output);
// Unbound disks, 1636-byte elements; the output is emptied first.
void ConvertUnboundDiskList(CRecord record, std::vector<UnboundDiskInfo>& output);

}  // namespace Orvane
