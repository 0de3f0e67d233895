#pragma once
// Converters of the platform's storage answers: network and local disks with
// their member disks, unbound disks, disk groups, RAID disk lists, storage
// positions and picture-storage warnings. Same form as the other converters:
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
// Disk groups, 448-byte elements, each with its 344-byte disks.
void ConvertDiskGroupList(CRecord record, std::vector<DiskGroupSummary>& output);
// One disk group: the texts are assigned, both lists emptied and refilled
// (1322-byte disks at 628/632, 320-byte channels at 640/648).
void ConvertDiskGroupDetail(CRecord record, DiskGroupDetail& output);
// Disks available for a RAID, 1864-byte elements, no sub-items.
void ConvertDiskArrayList(CRecord record, std::vector<RaidDiskItem>& output);
// The disks of a RAID: count at 68, pointer at 72 of the header; 2104-byte
// elements with their 2096-byte members as sub-items.
void ConvertDiskArrayDetailList(CRecord record, std::vector<RaidDiskItem>& output);
// Picture-storage warnings: the flag byte at 0, then a list (count at 4,
// pointer at 8) of 384-byte entries.
void ConvertStorageTextList(CRecord record, StoragePicConfigWarning& output);
// A page of 708-byte storage positions (total at 0, count at 4, pointer at 8).
void ConvertStoragePositionPage(CRecord record, DeviceStoragePositionPage& output);

// One 708-byte storage position, into a record that holds its defaults.
void ReadStoragePosition(CRecord record, DeviceStoragePositionInfo& position);

}  // namespace Orvane
