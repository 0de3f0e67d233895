// Disk groups, channel checks, RAID and hot standby, storage positions and
// picture-storage warnings: not served yet, every operation refuses.
#include "storage/StorageManager.h"

namespace Orvane {

int CStorageManager::AddDiskGroup(const DiskGroupInfo&) { return -1; }
int CStorageManager::GetDiskGroupList(const std::string&) { return -1; }
int CStorageManager::GetDiskGroup(const std::string&) { return -1; }
int CStorageManager::UpdateDiskGroup(const UpdateDiskGroupParam&) { return -1; }
int CStorageManager::DeleteDiskGroup(const std::vector<std::string>&) { return -1; }
int CStorageManager::CheckUnableRecordChannels(const CheckUnableRecordChannlesInfo&) { return -1; }
int CStorageManager::QueryBindingDiskGroupChannels(const std::string&) { return -1; }
int CStorageManager::QueryRaidTypeList() { return -1; }
int CStorageManager::QueryRaidDiskList(int, const std::string&) { return -1; }
int CStorageManager::AddRaidDisk(const RaidDiskAdd&) { return -1; }
int CStorageManager::GetRaidDetail(const RaidDiskDetail&) { return -1; }
int CStorageManager::DeleteRaidDisk(const RaidDiskDetail&) { return -1; }
int CStorageManager::QueryHotStandByRaids(const std::string&) { return -1; }
int CStorageManager::AddHotStandByRaid(const HotStandByAdd&) { return -1; }
int CStorageManager::DeleteHotStandByRaid(const HotStandByAdd&) { return -1; }
int CStorageManager::QueryStoragePicConfigWarning() { return -1; }
int CStorageManager::QueryDeviceStoragePosition(const std::string&) { return -1; }
int CStorageManager::QueryPageDeviceStoragePosition(const QueryRecoedPlansByPageParam&) { return -1; }
int CStorageManager::UpdateDeviceStoragePosition(const DeviceStoragePositionInfo&) { return -1; }

}  // namespace Orvane
