// Disk groups, channel checks, RAID and hot standby, storage positions and
// picture-storage warnings. Workers call the platform without a lock and take
// the result lock only to store, before notifying.
#include <climits>
#include <cstring>

#include "Nimbra/Nimbra.h"
#include "collection/StorageConverters.h"
#include "frame/Log.h"
#include "storage/StorageManager.h"
#include "tovi/DStr.h"

namespace Orvane {

// The size of the bare group record; with ids, the platform's own count of
// both lists less what the record already holds.
int64_t DiskGroupAddSize(size_t nDiskCount, size_t nChannelCount) {
  if (nDiskCount == 0 || nChannelCount == 0) return static_cast<int64_t>(sizeof(NimbraDiskGroupRecord));
  return (static_cast<int64_t>(nDiskCount) + static_cast<int64_t>(nChannelCount)) * NIMBRA_DISK_SLOT_SIZE - 1704;
}

int64_t DiskGroupUpdateSize(size_t nDiskCount, size_t nChannelCount) {
  return static_cast<int64_t>(nDiskCount) * NIMBRA_DISK_SLOT_SIZE +
         static_cast<int64_t>(nChannelCount) * NIMBRA_STORAGE_ID_SIZE;
}

int64_t RaidAddSize(size_t nDiskCount) { return static_cast<int64_t>(nDiskCount) * NIMBRA_DISK_SLOT_SIZE; }

// ---- Public operations ----

int CStorageManager::AddDiskGroup(const DiskGroupInfo& info) {
  return Request<&CStorageManager::HandleAddDiskGroup>(CurrentPlatformHandle(), info);
}

int CStorageManager::GetDiskGroupList(const std::string& strFilter) {
  return Request<&CStorageManager::HandleGetDiskGroupList>(CurrentPlatformHandle(), strFilter);
}

int CStorageManager::GetDiskGroup(const std::string& strDiskGroupId) {
  return Request<&CStorageManager::HandleGetDiskGroup>(CurrentPlatformHandle(), strDiskGroupId);
}

int CStorageManager::UpdateDiskGroup(const UpdateDiskGroupParam& param) {
  return Request<&CStorageManager::HandleUpdateDiskGroup>(CurrentPlatformHandle(), param);
}

int CStorageManager::DeleteDiskGroup(const std::vector<std::string>& vecDiskGroupIds) {
  return Request<&CStorageManager::HandleDeleteDiskGroup>(CurrentPlatformHandle(), vecDiskGroupIds);
}

int CStorageManager::CheckUnableRecordChannels(const CheckUnableRecordChannlesInfo& info) {
  return Request<&CStorageManager::HandleCheckUnableRecordChannels>(CurrentPlatformHandle(), info);
}

int CStorageManager::QueryBindingDiskGroupChannels(const std::string& strDiskGroupId) {
  return Request<&CStorageManager::HandleQueryBindingDiskGroupChannels>(CurrentPlatformHandle(), strDiskGroupId);
}

int CStorageManager::QueryRaidTypeList() {
  return Request<&CStorageManager::HandleQueryRaidTypeList>(CurrentPlatformHandle());
}

// The integer is not sent.
int CStorageManager::QueryRaidDiskList(int, const std::string& strServerId) {
  return Request<&CStorageManager::HandleQueryRaidDiskList>(CurrentPlatformHandle(), strServerId);
}

int CStorageManager::AddRaidDisk(const RaidDiskAdd& raid) {
  return Request<&CStorageManager::HandleAddRaidDisk>(CurrentPlatformHandle(), raid);
}

int CStorageManager::GetRaidDetail(const RaidDiskDetail& raid) {
  return Request<&CStorageManager::HandleGetRaidDetail>(CurrentPlatformHandle(), raid);
}

int CStorageManager::DeleteRaidDisk(const RaidDiskDetail& raid) {
  return Request<&CStorageManager::HandleDeleteRaidDisk>(CurrentPlatformHandle(), raid);
}

int CStorageManager::QueryHotStandByRaids(const std::string& strServerId) {
  return Request<&CStorageManager::HandleQueryHotStandByRaids>(CurrentPlatformHandle(), strServerId);
}

int CStorageManager::AddHotStandByRaid(const HotStandByAdd& standby) {
  return Request<&CStorageManager::HandleAddHotStandByRaid>(CurrentPlatformHandle(), standby);
}

int CStorageManager::DeleteHotStandByRaid(const HotStandByAdd& standby) {
  return Request<&CStorageManager::HandleDeleteHotStandByRaid>(CurrentPlatformHandle(), standby);
}

int CStorageManager::QueryStoragePicConfigWarning() {
  return RequestWithoutNumber<&CStorageManager::HandQueryStoragePicConfigWarning>(CurrentPlatformHandle());
}

int CStorageManager::QueryDeviceStoragePosition(const std::string& strDeviceId) {
  return Request<&CStorageManager::HandQueryDeviceStoragePosition>(CurrentPlatformHandle(), strDeviceId);
}

int CStorageManager::QueryPageDeviceStoragePosition(const QueryRecoedPlansByPageParam& query) {
  return Request<&CStorageManager::HandQueryPageDeviceStoragePosition>(CurrentPlatformHandle(), query);
}

int CStorageManager::UpdateDeviceStoragePosition(const DeviceStoragePositionInfo& position) {
  return RequestWithoutNumber<&CStorageManager::HandUpdateDeviceStoragePosition>(CurrentPlatformHandle(), position);
}

// ---- Disk groups ----

void CStorageManager::FillDiskGroupRecord(NimbraDiskGroupRecord& record, const std::string& strName,
                                          const std::string& strServerId, const DiskSlotArray& disks,
                                          const IdTextArray& channels) {
  std::memset(&record, 0, sizeof(record));
  tovi::DStr::strcpy_x(record.szName, sizeof(record.szName), strName);
  tovi::DStr::strcpy_x(record.szServerId, sizeof(record.szServerId), strServerId);
  record.nDiskCount = disks.Count();
  record.pDiskIds = disks.Data();
  record.nChannelCount = channels.Count();
  record.pChannelIds = channels.Data();
}

// A size beyond the platform's 32-bit argument is refused before anything is
// allocated. The group id the platform writes back is not used.
void CStorageManager::HandleAddDiskGroup(int nPlatformHandle, const DiskGroupInfo& info, int nRequestNum) {
  const int64_t nSize = DiskGroupAddSize(info.diskIds.size(), info.channelIds.size());
  if (nSize > INT32_MAX) {
    NotifyResult(IStorageManagerObserver::eAddDiskGroup, kLocalFailure, nRequestNum);
    return;
  }
  const DiskSlotArray disks(info.diskIds);
  const IdTextArray channels(info.channelIds);
  NimbraDiskGroupRecord record;
  FillDiskGroupRecord(record, info.name, info.serverId, disks, channels);
  char szDiskGroupId[NIMBRA_STORAGE_ID_SIZE] = {};
  const int ret = Nimbra_AddDiskGroup(nPlatformHandle, &record, static_cast<int32_t>(nSize), szDiskGroupId);
  LogOutcome({"Orvane::CStorageManager::HandleAddDiskGroup", "Nimbra_AddDiskGroup success.",
              "Nimbra_AddDiskGroup failed. error code = %d"},
             ret);
  NotifyResult(IStorageManagerObserver::eAddDiskGroup, ret, nRequestNum);
}

// The name goes whole into its 250-byte field, as in the add. Id arrays past
// the platform's 32 bits are refused before anything is allocated.
void CStorageManager::HandleUpdateDiskGroup(int nPlatformHandle, const UpdateDiskGroupParam& param, int nRequestNum) {
  if (DiskGroupUpdateSize(param.diskIds.size(), param.channelIds.size()) > INT32_MAX) {
    NotifyResult(IStorageManagerObserver::eUpdateDiskGroup, kLocalFailure, nRequestNum);
    return;
  }
  const CIdText diskGroupId(param.diskGroupId);
  const DiskSlotArray disks(param.diskIds);
  const IdTextArray channels(param.channelIds);
  NimbraDiskGroupRecord record;
  FillDiskGroupRecord(record, param.name, param.serverId, disks, channels);
  const int ret = Nimbra_UpdateDiskGroup(nPlatformHandle, diskGroupId.Get(), &record,
                                         static_cast<int32_t>(sizeof(NimbraDiskGroupRecord)));
  LogOutcome({"Orvane::CStorageManager::HandleUpdateDiskGroup", "Nimbra_UpdateDiskGroup success.",
              "Nimbra_UpdateDiskGroup failed. error code = %d"},
             ret);
  NotifyResult(IStorageManagerObserver::eUpdateDiskGroup, ret, nRequestNum);
}

// An empty list is sent as it is, with count 0.
void CStorageManager::HandleDeleteDiskGroup(int nPlatformHandle, const std::vector<std::string>& vecDiskGroupIds,
                                            int nRequestNum) {
  const IdTextArray ids(vecDiskGroupIds);
  NimbraDiskGroupIdList list;
  std::memset(&list, 0, sizeof(list));
  list.nCount = ids.Count();
  list.pIds = ids.Data();
  const int ret = Nimbra_DeleteDiskGroups(nPlatformHandle, &list, static_cast<int32_t>(sizeof(list)));
  LogOutcome({"Orvane::CStorageManager::HandleDeleteDiskGroup", "Nimbra_DeleteDiskGroups success.",
              "Nimbra_DeleteDiskGroups failed. error code = %d"},
             ret);
  NotifyResult(IStorageManagerObserver::eDeleteDiskGroup, ret, nRequestNum);
}

void CStorageManager::HandleGetDiskGroupList(int nPlatformHandle, const std::string& strFilter, int nRequestNum) {
  const CIdText filter(strFilter);
  RunListQuery({"Orvane::CStorageManager::HandleGetDiskGroupList", "Nimbra_GetDiskGroupList success.",
                "Nimbra_GetDiskGroupList failed. error code = %d"},
               IStorageManagerObserver::eGetDiskGroupList, nRequestNum, m_diskGroupList,
               [&](NimbraListCallback pfn, void* pOut) {
                 return Nimbra_GetDiskGroupList(nPlatformHandle, filter.Get(), pfn, pOut);
               });
}

void CStorageManager::HandleGetDiskGroup(int nPlatformHandle, const std::string& strDiskGroupId, int nRequestNum) {
  const CIdText diskGroupId(strDiskGroupId);
  RunListQuery({"Orvane::CStorageManager::HandleGetDiskGroup", "Nimbra_GetDiskGroup success.",
                "Nimbra_GetDiskGroup failed. error code = %d"},
               IStorageManagerObserver::eGetDiskGroup, nRequestNum, m_diskGroupDetail,
               [&](NimbraListCallback pfn, void* pOut) {
                 return Nimbra_GetDiskGroup(nPlatformHandle, diskGroupId.Get(), pfn, pOut);
               });
}

// ---- Channel checks ----

void CStorageManager::HandleQueryBindingDiskGroupChannels(int nPlatformHandle, const std::string& strDiskGroupId,
                                                          int nRequestNum) {
  const CIdText diskGroupId(strDiskGroupId);
  RunListQuery(
      {"Orvane::CStorageManager::HandleQueryBindingDiskGroupChannels", "Nimbra_GetBindingDiskGroupChannels success.",
       "Nimbra_GetBindingDiskGroupChannels failed. error code = %d"},
      IStorageManagerObserver::eQueryBindingDiskGroupChannels, nRequestNum, m_boundChannels,
      [&](NimbraListCallback pfn, void* pOut) {
        return Nimbra_GetBindingDiskGroupChannels(nPlatformHandle, diskGroupId.Get(), pfn, pOut);
      });
}

// An empty channel list is sent as it is, with count 0.
void CStorageManager::HandleCheckUnableRecordChannels(int nPlatformHandle, const CheckUnableRecordChannlesInfo& info,
                                                      int nRequestNum) {
  const IdTextArray channels(info.channelIds);
  NimbraChannelCheckRequest request;
  std::memset(&request, 0, sizeof(request));
  request.nCheckType = info.checkType;
  request.nCount = channels.Count();
  request.pChannelIds = channels.Data();
  RunListQuery({"Orvane::CStorageManager::HandleCheckUnableRecordChannels", "Nimbra_CheckUnableRecordChannels success.",
                "Nimbra_CheckUnableRecordChannels failed. error code = %d"},
               IStorageManagerObserver::eCheckUnableRecordChannels, nRequestNum, m_unableRecordChannels,
               [&](NimbraListCallback pfn, void* pOut) {
                 return Nimbra_CheckUnableRecordChannels(nPlatformHandle, &request, pfn, pOut);
               });
}

// ---- RAID and hot standby ----

void CStorageManager::HandleQueryRaidTypeList(int nPlatformHandle, int nRequestNum) {
  RunListQuery({"Orvane::CStorageManager::HandleQueryRaidTypeList", "Nimbra_GetRaidTypes success.",
                "Nimbra_GetRaidTypes failed. error code = %d"},
               IStorageManagerObserver::eQueryRaidTypeList, nRequestNum, m_raidTypes,
               [&](NimbraListCallback pfn, void* pOut) { return Nimbra_GetRaidTypes(nPlatformHandle, pfn, pOut); });
}

void CStorageManager::HandleQueryRaidDiskList(int nPlatformHandle, const std::string& strServerId, int nRequestNum) {
  const CIdText serverId(strServerId);
  RunListQuery({"Orvane::CStorageManager::HandleQueryRaidDiskList", "Nimbra_GetAvailableRaidDisks success.",
                "Nimbra_GetAvailableRaidDisks failed. error code = %d"},
               IStorageManagerObserver::eQueryRaidDiskList, nRequestNum, m_raidDisks,
               [&](NimbraListCallback pfn, void* pOut) {
                 return Nimbra_GetAvailableRaidDisks(nPlatformHandle, serverId.Get(), pfn, pOut);
               });
}

// A RAID of no disks, or of more than the platform's 32 bits of disk ids, is
// refused here before anything is allocated: no call, and the request is
// answered with the local failure code.
void CStorageManager::HandleAddRaidDisk(int nPlatformHandle, const RaidDiskAdd& raid, int nRequestNum) {
  if (raid.diskIds.empty() || RaidAddSize(raid.diskIds.size()) > INT32_MAX) {
    NotifyResult(IStorageManagerObserver::eAddRaidDisk, kLocalFailure, nRequestNum);
    return;
  }
  const DiskSlotArray disks(raid.diskIds);
  NimbraRaidCreateRequest request;
  std::memset(&request, 0, sizeof(request));
  tovi::DStr::strcpy_x(request.szServerId, sizeof(request.szServerId), raid.serverId);
  request.nRaidType = raid.raidType;
  request.nCount = disks.Count();
  request.pDiskIds = disks.Data();
  const int ret = Nimbra_AddRaidDisk(nPlatformHandle, &request);
  LogOutcome({"Orvane::CStorageManager::HandleAddRaidDisk", "Nimbra_AddRaidDisk success.",
              "Nimbra_AddRaidDisk failed. error code = %d"},
             ret);
  NotifyResult(IStorageManagerObserver::eAddRaidDisk, ret, nRequestNum);
}

void CStorageManager::HandleGetRaidDetail(int nPlatformHandle, const RaidDiskDetail& raid, int nRequestNum) {
  NimbraRaidDetailRequest request;
  std::memset(&request, 0, sizeof(request));
  tovi::DStr::strcpy_x(request.szServerId, sizeof(request.szServerId), raid.serverId);
  request.nValue = raid.value;
  tovi::DStr::strcpy_x(request.szRaidName, sizeof(request.szRaidName), raid.raidName);
  RunListQuery(
      {"Orvane::CStorageManager::HandleGetRaidDetail", "Nimbra_GetRaidDetail success.",
       "Nimbra_GetRaidDetail failed. error code = %d"},
      IStorageManagerObserver::eGetRaidDetail, nRequestNum, m_raidDisks,
      [&](NimbraListCallback pfn, void* pOut) { return Nimbra_GetRaidDetail(nPlatformHandle, &request, pfn, pOut); });
}

void CStorageManager::HandleDeleteRaidDisk(int nPlatformHandle, const RaidDiskDetail& raid, int nRequestNum) {
  NimbraRaidDeleteRequest request;
  std::memset(&request, 0, sizeof(request));
  tovi::DStr::strcpy_x(request.szServerId, sizeof(request.szServerId), raid.serverId);
  tovi::DStr::strcpy_x(request.szRaidName, sizeof(request.szRaidName), raid.raidName);
  const int ret = Nimbra_DeleteRaidDisk(nPlatformHandle, &request);
  LogOutcome({"Orvane::CStorageManager::HandleDeleteRaidDisk", "Nimbra_DeleteRaidDisk success.",
              "Nimbra_DeleteRaidDisk failed. error code = %d"},
             ret);
  NotifyResult(IStorageManagerObserver::eDeleteRaidDisk, ret, nRequestNum);
}

void CStorageManager::HandleQueryHotStandByRaids(int nPlatformHandle, const std::string& strServerId, int nRequestNum) {
  const CIdText serverId(strServerId);
  RunListQuery({"Orvane::CStorageManager::HandleQueryHotStandByRaids", "Nimbra_GetAvailableHotStandbyRaids success.",
                "Nimbra_GetAvailableHotStandbyRaids failed. error code = %d"},
               IStorageManagerObserver::eQueryHotStandByRaids, nRequestNum, m_hotStandByRaids,
               [&](NimbraListCallback pfn, void* pOut) {
                 return Nimbra_GetAvailableHotStandbyRaids(nPlatformHandle, serverId.Get(), pfn, pOut);
               });
}

void CStorageManager::HandleAddHotStandByRaid(int nPlatformHandle, const HotStandByAdd& standby, int nRequestNum) {
  RunHotStandby(Nimbra_AddRaidHotStandbyDisk,
                {"Orvane::CStorageManager::HandleAddHotStandByRaid", "Nimbra_AddRaidHotStandbyDisk success.",
                 "Nimbra_AddRaidHotStandbyDisk failed. error code = %d"},
                IStorageManagerObserver::eAddHotStandByRaid, nPlatformHandle, standby, nRequestNum);
}

void CStorageManager::HandleDeleteHotStandByRaid(int nPlatformHandle, const HotStandByAdd& standby, int nRequestNum) {
  RunHotStandby(Nimbra_DeleteRaidHotStandbyDisk,
                {"Orvane::CStorageManager::HandleDeleteHotStandByRaid", "Nimbra_DeleteRaidHotStandbyDisk success.",
                 "Nimbra_DeleteRaidHotStandbyDisk failed. error code = %d"},
                IStorageManagerObserver::eDeleteHotStandByRaid, nPlatformHandle, standby, nRequestNum);
}

void CStorageManager::RunHotStandby(HotStandbyCall pfnCall, const CallLog& log, int nOperation, int nPlatformHandle,
                                    const HotStandByAdd& standby, int nRequestNum) {
  NimbraHotStandbyRequest request;
  std::memset(&request, 0, sizeof(request));
  tovi::DStr::strcpy_x(request.szServerId, sizeof(request.szServerId), standby.serverId);
  request.nValue = standby.value;
  tovi::DStr::strcpy_x(request.szDiskId, sizeof(request.szDiskId), standby.diskId);
  tovi::DStr::strcpy_x(request.szRaidName, sizeof(request.szRaidName), standby.raidName);
  const int ret = pfnCall(nPlatformHandle, &request);
  LogOutcome(log, ret);
  NotifyResult(nOperation, ret, nRequestNum);
}

// ---- Storage positions and picture-storage warnings ----

void CStorageManager::HandQueryStoragePicConfigWarning(int nPlatformHandle) {
  RunListQuery(
      {"Orvane::CStorageManager::HandQueryStoragePicConfigWarning", "Nimbra_GetStoragePicConfigWarning success.",
       "Nimbra_GetStoragePicConfigWarning failed. error code = %d"},
      IStorageManagerObserver::eQueryStoragePicConfigWarning, 0, m_picConfigWarning,
      [&](NimbraListCallback pfn, void* pOut) {
        return Nimbra_GetStoragePicConfigWarning(nPlatformHandle, pfn, pOut);
      });
}

void CStorageManager::HandQueryDeviceStoragePosition(int nPlatformHandle, const std::string& strDeviceId,
                                                     int nRequestNum) {
  NimbraStoragePosition answer;
  std::memset(&answer, 0, sizeof(answer));
  const int ret = Nimbra_GetDeviceStoragePosition(nPlatformHandle, strDeviceId.c_str(), &answer);
  LogOutcome({"Orvane::CStorageManager::HandQueryDeviceStoragePosition", "Nimbra_GetDeviceStoragePosition success.",
              "Nimbra_GetDeviceStoragePosition failed. error code = %d"},
             ret);
  if (ret == 0) {
    DeviceStoragePositionInfo position;
    ReadStoragePosition(CRecord(&answer), position);
    StoreSlot(m_deviceStoragePosition, std::move(position));
  }
  NotifyResult(IStorageManagerObserver::eQueryDeviceStoragePosition, ret, nRequestNum);
}

// The query type is not sent.
void CStorageManager::HandQueryPageDeviceStoragePosition(int nPlatformHandle, const QueryRecoedPlansByPageParam& query,
                                                         int nRequestNum) {
  NimbraStoragePositionPageQuery request;
  std::memset(&request, 0, sizeof(request));
  request.nPageIndex = query.pageIndex;
  request.nPageSize = query.pageSize;
  tovi::DStr::strcpy_x(request.szFilterText, sizeof(request.szFilterText), query.filterText);
  tovi::DStr::strcpy_x(request.szSearchText, sizeof(request.szSearchText), query.searchText);
  RunListQuery({"Orvane::CStorageManager::HandQueryPageDeviceStoragePosition",
                "Nimbra_GetPageDeviceStoragePositionList success.",
                "Nimbra_GetPageDeviceStoragePositionList failed. error code = %d"},
               IStorageManagerObserver::eQueryPageDeviceStoragePosition, nRequestNum, m_deviceStoragePositionPage,
               [&](NimbraListCallback pfn, void* pOut) {
                 return Nimbra_GetPageDeviceStoragePositionList(nPlatformHandle, &request, pfn, pOut);
               });
}

// Only the device and the last four fields are sent; no slot changes.
void CStorageManager::HandUpdateDeviceStoragePosition(int nPlatformHandle, const DeviceStoragePositionInfo& position) {
  NimbraStoragePositionUpdate update;
  std::memset(&update, 0, sizeof(update));
  tovi::DStr::strcpy_x(update.szDeviceId, sizeof(update.szDeviceId), position.deviceId);
  update.nValue1 = position.value1;
  update.nValue2 = position.value2;
  update.bFlag2 = position.flag2 ? 1 : 0;
  update.nValue3 = position.value3;
  const int ret = Nimbra_UpdateDeviceStoragePosition(nPlatformHandle, &update);
  LogOutcome({"Orvane::CStorageManager::HandUpdateDeviceStoragePosition", "Nimbra_UpdateDeviceStoragePosition success.",
              "Nimbra_UpdateDeviceStoragePosition failed. error code = %d"},
             ret);
  NotifyResult(IStorageManagerObserver::eUpdateDeviceStoragePosition, ret, 0);
}

}  // namespace Orvane
