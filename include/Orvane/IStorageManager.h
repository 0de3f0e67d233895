#pragma once
// What the screens see of the manager of disks, disk groups, RAID and storage positions.
#include <map>
#include <string>
#include <vector>

#include <boost/enable_shared_from_this.hpp>

#include "Orvane/PlanPageRecords.h"
#include "Orvane/StorageRecords.h"

namespace Orvane {

class IStorageManagerObserver {
 public:
  // Operation kinds of the notifications (15 to 20: server messages 125, 127,
  // 126, 128, 129 and 130).
  enum OperationType {
    eQueryStorageNetDiskList = 0,
    eAddStorageNetDisk = 1,
    eFormatStorageNetDisk = 2,
    eDeleteStorageNetDisk = 3,
    eRobStorageDisk = 4,
    eRobStorageLocalDisk = 5,
    eChangeStorageNetDisk = 6,
    eQueryLocalDiskList = 7,
    eDeleteLocalVirtualDisk = 8,
    eFormatStorageLocalDisk = 9,
    eChangeStorageLocalDisk = 10,
    eQueryStorageNetDiskTypeList = 11,
    eQueryStorageLocalDiskTypeList = 12,
    eQueryUnboundDiskList = 13,
    eQueryStorageDiskStatistics = 14,
    eStorageNotice125 = 15,
    eStorageNotice127 = 16,
    eStorageNotice126 = 17,
    eStorageNotice128 = 18,
    eStorageNotice129 = 19,
    eStorageNotice130 = 20,
    eGetDiskGroupList = 21,
    eGetDiskGroup = 22,
    eUpdateDiskGroup = 23,
    eDeleteDiskGroup = 24,
    eQueryBindingDiskGroupChannels = 26,
    eAddDiskGroup = 27,
    eQueryRaidDiskList = 28,
    eQueryRaidTypeList = 29,
    eGetRaidDetail = 30,
    eAddRaidDisk = 31,
    eDeleteRaidDisk = 32,
    eQueryHotStandByRaids = 33,
    eAddHotStandByRaid = 34,
    eDeleteHotStandByRaid = 35,
    eQueryStoragePicConfigWarning = 36,
    eQueryDeviceStoragePosition = 37,
    eQueryPageDeviceStoragePosition = 38,
    eUpdateDeviceStoragePosition = 39,
    eCheckUnableRecordChannels = 40,
  };

  struct Param {
    int sdkHandle = 0;
    int operationType = 0;
    int errorCode = 0;
    std::string text;
    int resultFlag = 1;
    int requestNumber = 0;
    // Only the statistics query fills these.
    DiskStatisticsBlock firstStatistics;
    DiskStatisticsBlock secondStatistics;
  };
  virtual void OnStorageManagerNotify(const Param& param) = 0;
  virtual ~IStorageManagerObserver() = default;
};

// Asynchronous operations return a request number (0 for the five that draw
// none), or -1 while the manager is not ready; answers wait in the manager's
// result slots until a getter reads (or takes) them.
class IStorageManager : public boost::enable_shared_from_this<IStorageManager> {
 public:
  virtual ~IStorageManager() = default;
  virtual int QueryStorageNetDiskList(std::string strServerId) = 0;
  virtual int QueryStorageLocalDiskTypeList(std::string strServerId) = 0;
  virtual int QueryStorageNetDiskTypeList() = 0;
  virtual int QueryStorageDiskStatistics() = 0;
  virtual int GetQueryStorageNetDiskListResult(std::vector<NetDiskInfo>& vecDisks) = 0;
  virtual int GetQueryStorageLocalDiskTypeListResult(std::vector<DiskTypeInfo>& vecTypes) = 0;
  virtual int GetQueryStorageNetDiskTypeListResult(std::vector<DiskTypeInfo>& vecTypes) = 0;
  virtual int AddStorageNetDisk(const AddStorageNetDiskParam& param) = 0;
  virtual int AddDiskGroup(const DiskGroupInfo& info) = 0;
  virtual int FormatStorageNetDisk(const StorageDiskFormat& format) = 0;
  virtual int FormatStorageLocalDisk(const StorageDiskFormat& format) = 0;
  virtual int DeleteStorageNetDisk(const StorageNetDiskDelParam& param) = 0;
  virtual int RobStorageDisk(const StorageDiskRobParam& param) = 0;
  virtual int RobStorageLocalDisk(const StorageDiskRobParam& param) = 0;
  virtual int ChangeStorageNetDisk(const StorageDiskChangeParam& param) = 0;
  virtual int ChangeStorageLocalDisk(const StorageDiskChangeParam& param) = 0;
  virtual int DeleteLocalVirtualDisk(const DeleteLocalVirtualDiskInfo& info) = 0;
  virtual int QueryLocalDiskList(std::string strServerId) = 0;
  virtual int QueryUnboundDiskList(std::string strServerId) = 0;
  virtual int GetQueryLocalDiskListResult(std::vector<LocalDiskInfo>& vecDisks) = 0;
  virtual int GetQueryUnboundDiskListResult(std::vector<UnboundDiskInfo>& vecDisks) = 0;
  virtual int GetDiskGroupList(std::string strFilter) = 0;
  virtual int GetDiskGroupListResult(std::vector<DiskGroupSummary>& vecGroups) = 0;
  virtual int GetDiskGroup(std::string strDiskGroupId) = 0;
  virtual int GetDiskGroupResult(DiskGroupDetail& detail) = 0;
  virtual int UpdateDiskGroup(const UpdateDiskGroupParam& param) = 0;
  virtual int DeleteDiskGroup(std::vector<std::string> vecDiskGroupIds) = 0;
  virtual std::vector<std::string> GetFormatStorageDiskResult(int nRequestNum) = 0;
  virtual int CheckUnableRecordChannels(const CheckUnableRecordChannlesInfo& info) = 0;
  virtual int GetCheckUnableRecordChannelsResult(std::vector<std::string>& vecChannelIds) = 0;
  virtual int QueryBindingDiskGroupChannels(std::string strDiskGroupId) = 0;
  virtual int GetQueryBindingDiskGroupChannelsResult(std::vector<std::string>& vecChannelIds) = 0;
  virtual int QueryRaidTypeList() = 0;
  virtual int GetQueryRaidTypeListResult(std::map<int, std::string>& mapTypes) = 0;
  virtual int QueryRaidDiskList(int nUnused, const std::string& strServerId) = 0;
  virtual int GetRaidDiskListResult(std::vector<RaidDiskItem>& vecDisks) = 0;
  virtual int AddRaidDisk(const RaidDiskAdd& raid) = 0;
  virtual int GetRaidDetail(const RaidDiskDetail& raid) = 0;
  virtual int DeleteRaidDisk(const RaidDiskDetail& raid) = 0;
  virtual int QueryHotStandByRaids(const std::string& strServerId) = 0;
  virtual int GetQueryHotStandByRaidsResult(std::vector<HotStandByRaidItem>& vecRaids) = 0;
  virtual int AddHotStandByRaid(const HotStandByAdd& standby) = 0;
  virtual int DeleteHotStandByRaid(const HotStandByAdd& standby) = 0;
  virtual int QueryStoragePicConfigWarning() = 0;
  virtual int GetQueryStoragePicConfigWarningResult(StoragePicConfigWarning& warning) = 0;
  virtual int QueryDeviceStoragePosition(const std::string& strDeviceId) = 0;
  virtual int GetQueryDeviceStoragePositionResult(DeviceStoragePositionInfo& position) = 0;
  virtual int QueryPageDeviceStoragePosition(const QueryRecoedPlansByPageParam& query) = 0;
  virtual int GetQueryPageDeviceStoragePositionResult(DeviceStoragePositionPage& page) = 0;
  virtual int UpdateDeviceStoragePosition(const DeviceStoragePositionInfo& position) = 0;
  virtual bool AddObserver(IStorageManagerObserver* pObserver) = 0;
  virtual bool RemoveObserver(IStorageManagerObserver* pObserver) = 0;
};

}  // namespace Orvane
