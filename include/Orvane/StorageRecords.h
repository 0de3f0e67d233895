#pragma once
// Records of the storage manager that the list collector fills.
#include <string>

namespace Orvane {

// One entry of a local or network disk-type list.
struct DiskTypeInfo {
  int diskType = 1;
  std::string name;
};

// One entry of the hot standby RAID list.
struct HotStandByRaidItem {
  std::string raidName;
  std::string serverId;
  int value = 0;
};

}  // namespace Orvane
