#pragma once
// Records of the storage manager: what its operations take, what the list
// collector fills and what its getters hand out. Field names describe places;
// the meaning of the texts and values is the server's.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Orvane {

// ---- Disks ----

// Two texts and a value; four of them form a statistics block.
struct DiskStatisticsEntry {
  std::string firstFigure;
  std::string secondFigure;
  int figureValue = 0;
};

struct DiskStatisticsBlock {
  DiskStatisticsEntry figures1;
  DiskStatisticsEntry figures2;
  DiskStatisticsEntry figures3;
  DiskStatisticsEntry figures4;
};

// One disk below a local disk or in a RAID list, without a list of its own.
struct RaidDiskSubItem {
  std::string itemId;
  std::string shortText1;
  std::string shortText2;
  int value1 = 1;
  std::string text1;
  std::set<int> idSet1;
  std::string text3;
  int value2 = 0;
  std::string text2;
  std::set<int> idSet2;
  int value3 = 0;
  std::string longText;
  int value4 = 0;
  int value5 = 0;
  int value6 = -1;
  int value7 = 0;
  int value8 = -1;
  int value9 = -1;
  int value10 = -1;
  int value11 = -1;
};

// One entry of the RAID disk lists (and of a local disk's disks).
struct RaidDiskItem : RaidDiskSubItem {
  std::vector<RaidDiskSubItem> subItems;
};

struct LocalDiskInfo {
  std::string diskId;
  std::string diskText;
  DiskStatisticsEntry figures1;
  DiskStatisticsEntry figures2;
  DiskStatisticsEntry figures3;
  DiskStatisticsEntry figures4;
  std::vector<RaidDiskItem> raidDisks;
};

struct NetDiskMemberInfo {
  std::string itemId;
  std::string shortText1;
  std::string shortText2;
  int value1 = 1;
  std::string text1;
  int value2 = 0;
  std::string text2;
  std::string longText;
  int memberValue1 = 0;
  int memberValue2 = 0;
  int memberValue3 = 0;
  std::string text3;
};

struct NetDiskInfo {
  std::string diskId;
  std::string diskText;
  std::string diskText2;
  DiskStatisticsEntry figures1;
  DiskStatisticsEntry figures2;
  DiskStatisticsEntry figures3;
  std::vector<NetDiskMemberInfo> members;
};

// One entry of a local or network disk-type list.
struct DiskTypeInfo {
  int diskType = 1;
  std::string name;
};

struct UnboundDiskInfo {
  std::string diskId;
  std::string text1;
  std::string text2;
  std::string text3;
  std::string shortText1;
  std::string shortText2;
};

// ---- Disk commands and formatting ----

struct AddStorageNetDiskParam {
  std::string serverId;
  std::string diskId;
  int diskValue = 0;
  std::string diskText;
  std::string diskText2;
};

struct StorageNetDiskDelParam {
  std::string serverId;
  std::string diskId;
};

struct StorageDiskChangeParam {
  int diskType = 0;
  std::string serverId;
  std::string diskId;
};

struct StorageDiskRobParam {
  std::string diskId;
  std::string serverId;
  int robType = 0;
};

struct DeleteLocalVirtualDiskInfo {
  std::string serverId;
  std::string diskId;
};

struct StorageDiskFormat {
  std::vector<std::string> diskIds;
  std::string serverId;
  std::string netDiskId;  // the network variant only
};

// ---- Disk groups and channel checks ----

struct DiskGroupInfo {
  std::string name;
  std::string serverId;
  std::vector<std::string> diskIds;
  std::vector<std::string> channelIds;
};

struct UpdateDiskGroupParam {
  std::string diskGroupId;
  std::string name;
  std::string serverId;
  std::vector<std::string> diskIds;
  std::vector<std::string> channelIds;
};

struct DiskGroupSummaryDisk {
  std::string diskId;
  std::string name;
  std::string text;
  int value = 0;
};

struct DiskGroupSummary {
  std::string diskGroupId;
  std::string name;
  std::string serverId;
  std::string text1;
  std::string text2;
  int state = 0;
  std::vector<DiskGroupSummaryDisk> disks;
};

struct DiskGroupDetailDisk {
  std::string name;
  std::string text1;
  std::string text2;
  std::string diskId;
};

struct DiskGroupDetailChannel {
  std::string channelId;
  std::string channelName;
};

struct DiskGroupDetail {
  std::string diskGroupId;
  std::string name;
  std::string serverId;
  std::string serverName;
  std::vector<DiskGroupDetailDisk> disks;
  std::vector<DiskGroupDetailChannel> channels;
};

struct CheckUnableRecordChannlesInfo {
  int checkType = 0;
  std::vector<std::string> channelIds;
};

// ---- RAID and hot standby ----

struct RaidDiskAdd {
  std::string serverId;
  int raidType = 0;
  std::vector<std::string> diskIds;
};

struct RaidDiskDetail {
  int value = 0;
  std::string serverId;
  std::string diskId;
  std::string raidName;
  std::string text;  // not sent
};

struct HotStandByAdd {
  int value = 0;
  std::string serverId;
  std::string diskId;
  std::string raidName;
  std::string text;  // not sent
};

// One entry of the hot standby RAID list.
struct HotStandByRaidItem {
  std::string raidName;
  std::string serverId;
  int value = 0;
};

// ---- Storage positions and picture-storage warnings ----

struct DeviceStoragePositionInfo {
  std::string deviceId;
  std::string text1;
  std::string text2;
  std::string text3;
  bool flag1 = false;
  int value1 = 0;
  int value2 = 0;
  bool flag2 = false;
  int value3 = -1;
};

struct DeviceStoragePositionPage {
  int totalCount = 0;
  std::vector<DeviceStoragePositionInfo> positions;
};

struct StoragePicConfigWarningItem {
  std::string firstText;
  std::string secondText;
  std::string thirdText;
};

struct StoragePicConfigWarning {
  bool flag = false;
  std::vector<StoragePicConfigWarningItem> items;
};

}  // namespace Orvane
