#pragma once
#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Nimbra/NimbraStorage.h"
#include "Orvane/IStorageManager.h"
#include "collection/ListCollector.h"
#include "frame/DelegateBase.h"
#include "frame/FixedTextArray.h"
#include "frame/ManagerBase.h"
#include "tovi/DStr.h"

namespace Orvane {

// Size argument of a format request: the fixed part holds the first disk slot,
// every further disk adds one; worked out in 64 bits so a long list cannot wrap.
int64_t DiskFormatRequestSize(size_t nFixedSize, size_t nDiskCount);

// An id or filter text as the platform takes it: a zero-filled 64-byte field.
// Disk ids in 1024-byte slots, other ids in 64-byte fields, as the requests point to them.
using DiskSlotArray = CFixedTextArray<NIMBRA_DISK_SLOT_SIZE>;
using IdTextArray = CFixedTextArray<NIMBRA_STORAGE_ID_SIZE>;

// Size argument of a disk group add: both id lists in, or the bare record when
// either is empty; in 64 bits so long lists cannot wrap.
int64_t DiskGroupAddSize(size_t nDiskCount, size_t nChannelCount);
// Bytes of the two id arrays a disk group update points to; in 64 bits so long
// lists cannot wrap.
int64_t DiskGroupUpdateSize(size_t nDiskCount, size_t nChannelCount);
// Bytes of the disk id array a RAID creation points to; in 64 bits so a long
// list cannot wrap.
int64_t RaidAddSize(size_t nDiskCount);

class CIdText {
 public:
  explicit CIdText(const std::string& strText) { tovi::DStr::strcpy_x(m_szText, sizeof(m_szText), strText); }
  const char* Get() const { return m_szText; }

 private:
  char m_szText[NIMBRA_STORAGE_ID_SIZE] = {};
};

class CStorageManager
    : public CManagerBase<CStorageManager, IStorageManagerObserver, Common::ObserverOrder::NewestFirst,
                          &IStorageManagerObserver::OnStorageManagerNotify> {
 public:
  // The source path every log line of the manager names.
  static constexpr char kLogFile[] = "Logical/Orvane/StorageManager";

  explicit CStorageManager(int nPlatformHandle);

  // Server messages the registry routes here; each reads only its (data, length).
  void OnStorageNotice125(const void* pData, int nDataLen);
  void OnStorageNotice126(const void* pData, int nDataLen);
  void OnStorageNotice127(const void* pData, int nDataLen);
  void OnStorageNotice128(const void* pData, int nDataLen);
  void OnStorageNotice129(const void* pData, int nDataLen);
  void OnStorageNotice130(const void* pData, int nDataLen);

  // ---- Disks ----
  int QueryStorageNetDiskList(const std::string& strServerId);
  int QueryLocalDiskList(const std::string& strServerId);
  int QueryStorageLocalDiskTypeList(const std::string& strServerId);
  int QueryStorageNetDiskTypeList();
  int QueryUnboundDiskList(const std::string& strServerId);
  int QueryStorageDiskStatistics();
  int AddStorageNetDisk(const AddStorageNetDiskParam& param);
  int DeleteStorageNetDisk(const StorageNetDiskDelParam& param);
  int ChangeStorageNetDisk(const StorageDiskChangeParam& param);
  int ChangeStorageLocalDisk(const StorageDiskChangeParam& param);
  int RobStorageDisk(const StorageDiskRobParam& param);
  int RobStorageLocalDisk(const StorageDiskRobParam& param);
  int DeleteLocalVirtualDisk(const DeleteLocalVirtualDiskInfo& info);
  int FormatStorageLocalDisk(const StorageDiskFormat& format);
  int FormatStorageNetDisk(const StorageDiskFormat& format);

  // ---- Disk groups, channel checks, RAID, storage positions ----
  int AddDiskGroup(const DiskGroupInfo& info);
  int GetDiskGroupList(const std::string& strFilter);
  int GetDiskGroup(const std::string& strDiskGroupId);
  int UpdateDiskGroup(const UpdateDiskGroupParam& param);
  int DeleteDiskGroup(const std::vector<std::string>& vecDiskGroupIds);
  int CheckUnableRecordChannels(const CheckUnableRecordChannlesInfo& info);
  int QueryBindingDiskGroupChannels(const std::string& strDiskGroupId);
  int QueryRaidTypeList();
  int QueryRaidDiskList(int nUnused, const std::string& strServerId);
  int AddRaidDisk(const RaidDiskAdd& raid);
  int GetRaidDetail(const RaidDiskDetail& raid);
  int DeleteRaidDisk(const RaidDiskDetail& raid);
  int QueryHotStandByRaids(const std::string& strServerId);
  int AddHotStandByRaid(const HotStandByAdd& standby);
  int DeleteHotStandByRaid(const HotStandByAdd& standby);
  int QueryStoragePicConfigWarning();
  int QueryDeviceStoragePosition(const std::string& strDeviceId);
  int QueryPageDeviceStoragePosition(const QueryRecoedPlansByPageParam& query);
  int UpdateDeviceStoragePosition(const DeviceStoragePositionInfo& position);

  // ---- Getters: copy, or take (the slot is emptied after the copy) ----
  int GetQueryStorageNetDiskListResult(std::vector<NetDiskInfo>& vecDisks);
  int GetQueryLocalDiskListResult(std::vector<LocalDiskInfo>& vecDisks);
  int GetQueryStorageNetDiskTypeListResult(std::vector<DiskTypeInfo>& vecTypes);
  int GetQueryStorageLocalDiskTypeListResult(std::vector<DiskTypeInfo>& vecTypes);
  int GetQueryUnboundDiskListResult(std::vector<UnboundDiskInfo>& vecDisks);
  int GetDiskGroupListResult(std::vector<DiskGroupSummary>& vecGroups);
  int GetDiskGroupResult(DiskGroupDetail& detail);
  int GetQueryBindingDiskGroupChannelsResult(std::vector<std::string>& vecChannelIds);
  int GetQueryRaidTypeListResult(std::map<int, std::string>& mapTypes);
  int GetQueryHotStandByRaidsResult(std::vector<HotStandByRaidItem>& vecRaids);
  int GetRaidDiskListResult(std::vector<RaidDiskItem>& vecDisks);
  // The texts of that format request, once; empty when none are stored.
  std::vector<std::string> GetFormatStorageDiskResult(int nRequestNum);
  int GetQueryStoragePicConfigWarningResult(StoragePicConfigWarning& warning);
  int GetQueryDeviceStoragePositionResult(DeviceStoragePositionInfo& position);
  int GetQueryPageDeviceStoragePositionResult(DeviceStoragePositionPage& page);
  int GetCheckUnableRecordChannelsResult(std::vector<std::string>& vecChannelIds);

  // ---- Workers ----
  void HandleStorageNotice(int nOperation, const std::string& strText);
  void HandleQueryStorageNetDiskList(int nPlatformHandle, const std::string& strServerId);
  void HandleQueryLocalDiskList(int nPlatformHandle, const std::string& strServerId);
  void HandleQueryStorageLocalDiskTypeList(int nPlatformHandle, const std::string& strServerId, int nRequestNum);
  void HandleQueryStorageNetDiskTypeList(int nPlatformHandle, int nRequestNum);
  void HandleQueryUnboundDiskList(int nPlatformHandle, const std::string& strServerId, int nRequestNum);
  void HandleQueryStorageDiskStatistics(int nPlatformHandle);
  void HandleAddStorageNetDisk(int nPlatformHandle, const AddStorageNetDiskParam& param, int nRequestNum);
  void HandleDeleteStorageNetDisk(int nPlatformHandle, const StorageNetDiskDelParam& param, int nRequestNum);
  void HandleChangeStorageNetDisk(int nPlatformHandle, const StorageDiskChangeParam& param, int nRequestNum);
  void HandleChangeStorageLocalDisk(int nPlatformHandle, const StorageDiskChangeParam& param, int nRequestNum);
  void HandleRobStorageDisk(int nPlatformHandle, const StorageDiskRobParam& param, int nRequestNum);
  void HandleRobStorageLocalDisk(int nPlatformHandle, const StorageDiskRobParam& param, int nRequestNum);
  void HandleDeleteLocalVirtualDisk(int nPlatformHandle, const DeleteLocalVirtualDiskInfo& info, int nRequestNum);
  void HandleFormatStorageLocalDisk(int nPlatformHandle, const StorageDiskFormat& format, int nRequestNum);
  void HandleFormatStorageNetDisk(int nPlatformHandle, const StorageDiskFormat& format, int nRequestNum);
  void HandleAddDiskGroup(int nPlatformHandle, const DiskGroupInfo& info, int nRequestNum);
  void HandleGetDiskGroupList(int nPlatformHandle, const std::string& strFilter, int nRequestNum);
  void HandleGetDiskGroup(int nPlatformHandle, const std::string& strDiskGroupId, int nRequestNum);
  void HandleUpdateDiskGroup(int nPlatformHandle, const UpdateDiskGroupParam& param, int nRequestNum);
  void HandleDeleteDiskGroup(int nPlatformHandle, const std::vector<std::string>& vecDiskGroupIds, int nRequestNum);
  void HandleCheckUnableRecordChannels(int nPlatformHandle, const CheckUnableRecordChannlesInfo& info,
                                       int nRequestNum);
  void HandleQueryBindingDiskGroupChannels(int nPlatformHandle, const std::string& strDiskGroupId, int nRequestNum);
  void HandleQueryRaidTypeList(int nPlatformHandle, int nRequestNum);
  void HandleQueryRaidDiskList(int nPlatformHandle, const std::string& strServerId, int nRequestNum);
  void HandleAddRaidDisk(int nPlatformHandle, const RaidDiskAdd& raid, int nRequestNum);
  void HandleGetRaidDetail(int nPlatformHandle, const RaidDiskDetail& raid, int nRequestNum);
  void HandleDeleteRaidDisk(int nPlatformHandle, const RaidDiskDetail& raid, int nRequestNum);
  void HandleQueryHotStandByRaids(int nPlatformHandle, const std::string& strServerId, int nRequestNum);
  void HandleAddHotStandByRaid(int nPlatformHandle, const HotStandByAdd& standby, int nRequestNum);
  void HandleDeleteHotStandByRaid(int nPlatformHandle, const HotStandByAdd& standby, int nRequestNum);
  void HandQueryStoragePicConfigWarning(int nPlatformHandle);
  void HandQueryDeviceStoragePosition(int nPlatformHandle, const std::string& strDeviceId, int nRequestNum);
  void HandQueryPageDeviceStoragePosition(int nPlatformHandle, const QueryRecoedPlansByPageParam& query,
                                          int nRequestNum);
  void HandUpdateDeviceStoragePosition(int nPlatformHandle, const DeviceStoragePositionInfo& position);

 private:
  // The log lines of one platform call: the worker's qualified name, the
  // success text and the failure format (with %d).
  struct CallLog {
    const char* szWorker;
    const char* szSuccess;
    const char* szFailure;
  };
  static void LogOutcome(const CallLog& log, int ret);

  // A list query: collects into a fresh answer, replaces the slot on success
  // only, then notifies. call(callback, answer) makes the platform call.
  template <class Slot, class Call>
  void RunListQuery(const CallLog& log, int nOperation, int nRequestNum, Slot& slot, Call call);

  // Type change and take-over share one request; echo is the notification's text.
  using DiskChangeCall = int (*)(int, const NimbraDiskChangeRequest*);
  void RunDiskChange(DiskChangeCall pfnCall, const CallLog& log, int nOperation, int nPlatformHandle, int nValue,
                     const std::string& strServerId, const std::string& strDiskId, const std::string& strEcho,
                     int nRequestNum);
  // Both formats: refuses a size beyond 32 bits, stores any answer texts, notifies.
  template <class FormatRequest>
  void RunFormat(int (*pfnCall)(int, const FormatRequest*, int32_t, NimbraListCallback, void*), const CallLog& log,
                 int nOperation, int nPlatformHandle, FormatRequest& request,
                 const std::vector<std::string>& vecDiskIds, int nRequestNum);

  // Hot standby add and delete share one request.
  using HotStandbyCall = int (*)(int, const NimbraHotStandbyRequest*);
  void RunHotStandby(HotStandbyCall pfnCall, const CallLog& log, int nOperation, int nPlatformHandle,
                     const HotStandByAdd& standby, int nRequestNum);
  // Add and update fill the same group record.
  static void FillDiskGroupRecord(NimbraDiskGroupRecord& record, const std::string& strName,
                                  const std::string& strServerId, const DiskSlotArray& disks, const IdTextArray& channels);

  void NotifyWithText(int nOperation, int nErrorCode, int nRequestNum, const std::string& strText);
  void PostNotice(int nOperation, const void* pData, int nDataLen, int nTextAt);

  template <class T>
  int CopySlot(const T& slot, T& output);
  template <class T>
  int TakeSlot(T& slot, T& output);
  template <class T>
  void StoreSlot(T& slot, T&& answer);

  // Guards every slot below; never held during a platform call.
  boost::mutex m_resultMutex;
  std::vector<NetDiskInfo> m_netDiskList;
  std::vector<LocalDiskInfo> m_localDiskList;
  std::vector<DiskTypeInfo> m_netDiskTypes;
  std::vector<DiskTypeInfo> m_localDiskTypes;
  std::vector<UnboundDiskInfo> m_unboundDisks;
  std::vector<DiskGroupSummary> m_diskGroupList;
  DiskGroupDetail m_diskGroupDetail;
  std::vector<std::string> m_boundChannels;
  std::map<int, std::string> m_raidTypes;
  std::vector<HotStandByRaidItem> m_hotStandByRaids;
  std::vector<RaidDiskItem> m_raidDisks;                    // available disks and RAID detail alike
  std::map<int, std::vector<std::string>> m_formatResults;  // by request number
  StoragePicConfigWarning m_picConfigWarning;
  DeviceStoragePositionInfo m_deviceStoragePosition;
  DeviceStoragePositionPage m_deviceStoragePositionPage;
  std::vector<std::string> m_unableRecordChannels;
};

template <class T>
void CStorageManager::StoreSlot(T& slot, T&& answer) {
  boost::lock_guard<boost::mutex> lock(m_resultMutex);
  slot = std::move(answer);
}

template <class Slot, class Call>
void CStorageManager::RunListQuery(const CallLog& log, int nOperation, int nRequestNum, Slot& slot, Call call) {
  Slot answer{};
  const int ret = call(CollectListResult, static_cast<void*>(&answer));
  LogOutcome(log, ret);
  if (ret == 0) StoreSlot(slot, std::move(answer));
  NotifyResult(nOperation, ret, nRequestNum);
}

class CStorageManagerDelegate : public CDelegateBase<IStorageManager, CStorageManager> {
 public:
  using CDelegateBase::CDelegateBase;

  int QueryStorageNetDiskList(std::string strServerId) override;
  int QueryStorageLocalDiskTypeList(std::string strServerId) override;
  int QueryStorageNetDiskTypeList() override;
  int QueryStorageDiskStatistics() override;
  int GetQueryStorageNetDiskListResult(std::vector<NetDiskInfo>& vecDisks) override;
  int GetQueryStorageLocalDiskTypeListResult(std::vector<DiskTypeInfo>& vecTypes) override;
  int GetQueryStorageNetDiskTypeListResult(std::vector<DiskTypeInfo>& vecTypes) override;
  int AddStorageNetDisk(const AddStorageNetDiskParam& param) override;
  int AddDiskGroup(const DiskGroupInfo& info) override;
  int FormatStorageNetDisk(const StorageDiskFormat& format) override;
  int FormatStorageLocalDisk(const StorageDiskFormat& format) override;
  int DeleteStorageNetDisk(const StorageNetDiskDelParam& param) override;
  int RobStorageDisk(const StorageDiskRobParam& param) override;
  int RobStorageLocalDisk(const StorageDiskRobParam& param) override;
  int ChangeStorageNetDisk(const StorageDiskChangeParam& param) override;
  int ChangeStorageLocalDisk(const StorageDiskChangeParam& param) override;
  int DeleteLocalVirtualDisk(const DeleteLocalVirtualDiskInfo& info) override;
  int QueryLocalDiskList(std::string strServerId) override;
  int QueryUnboundDiskList(std::string strServerId) override;
  int GetQueryLocalDiskListResult(std::vector<LocalDiskInfo>& vecDisks) override;
  int GetQueryUnboundDiskListResult(std::vector<UnboundDiskInfo>& vecDisks) override;
  int GetDiskGroupList(std::string strFilter) override;
  int GetDiskGroupListResult(std::vector<DiskGroupSummary>& vecGroups) override;
  int GetDiskGroup(std::string strDiskGroupId) override;
  int GetDiskGroupResult(DiskGroupDetail& detail) override;
  int UpdateDiskGroup(const UpdateDiskGroupParam& param) override;
  int DeleteDiskGroup(std::vector<std::string> vecDiskGroupIds) override;
  std::vector<std::string> GetFormatStorageDiskResult(int nRequestNum) override;
  int CheckUnableRecordChannels(const CheckUnableRecordChannlesInfo& info) override;
  int GetCheckUnableRecordChannelsResult(std::vector<std::string>& vecChannelIds) override;
  int QueryBindingDiskGroupChannels(std::string strDiskGroupId) override;
  int GetQueryBindingDiskGroupChannelsResult(std::vector<std::string>& vecChannelIds) override;
  int QueryRaidTypeList() override;
  int GetQueryRaidTypeListResult(std::map<int, std::string>& mapTypes) override;
  int QueryRaidDiskList(int nUnused, const std::string& strServerId) override;
  int GetRaidDiskListResult(std::vector<RaidDiskItem>& vecDisks) override;
  int AddRaidDisk(const RaidDiskAdd& raid) override;
  int GetRaidDetail(const RaidDiskDetail& raid) override;
  int DeleteRaidDisk(const RaidDiskDetail& raid) override;
  int QueryHotStandByRaids(const std::string& strServerId) override;
  int GetQueryHotStandByRaidsResult(std::vector<HotStandByRaidItem>& vecRaids) override;
  int AddHotStandByRaid(const HotStandByAdd& standby) override;
  int DeleteHotStandByRaid(const HotStandByAdd& standby) override;
  int QueryStoragePicConfigWarning() override;
  int GetQueryStoragePicConfigWarningResult(StoragePicConfigWarning& warning) override;
  int QueryDeviceStoragePosition(const std::string& strDeviceId) override;
  int GetQueryDeviceStoragePositionResult(DeviceStoragePositionInfo& position) override;
  int QueryPageDeviceStoragePosition(const QueryRecoedPlansByPageParam& query) override;
  int GetQueryPageDeviceStoragePositionResult(DeviceStoragePositionPage& page) override;
  int UpdateDeviceStoragePosition(const DeviceStoragePositionInfo& position) override;
};

}  // namespace Orvane
