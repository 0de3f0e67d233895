// The storage manager's frame: result slots and their getters, the server's
// storage messages, and the delegate. The operations live in StorageDisks.cpp
// and StorageGroups.cpp.
#include "storage/StorageManager.h"

#include <boost/thread/locks.hpp>

#include "collection/RecordReader.h"
#include "frame/KeyedStore.h"
#include "frame/Log.h"

namespace Orvane {
namespace {


// What a take getter leaves behind: lists cleared, a position back to its
// default, a warning's flag and a page's count kept.
template <class E>
void Vacate(std::vector<E>& list) {
  list.clear();
}
void Vacate(DeviceStoragePositionInfo& position) { position = DeviceStoragePositionInfo(); }
void Vacate(StoragePicConfigWarning& warning) { warning.items.clear(); }
void Vacate(DeviceStoragePositionPage& page) { page.positions.clear(); }

}  // namespace

CStorageManager::CStorageManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CStorageManager") {}

void CStorageManager::LogOutcome(const CallLog& log, int ret) {
  ORVANE_LOG_RESULT(kLogFile, log.szWorker, ret, log.szSuccess, log.szFailure);
}

void CStorageManager::NotifyWithText(int nOperation, int nErrorCode, int nRequestNum, const std::string& strText) {
  Param param = NewParam(nOperation, nErrorCode);
  param.requestNumber = nRequestNum;
  param.text = strText;
  Notify(param);
}

// ---- Server messages ----

// Ignores a message without data or whose data ends before its text; the
// text runs to its NUL or to the end of the data, never further. A negative
// offset means the message carries no text.
void CStorageManager::PostNotice(int nOperation, const void* pData, int nDataLen, int nTextAt) {
  if (!pData || nDataLen <= 0) return;
  std::string strText;
  if (nTextAt >= 0) {
    if (nDataLen <= nTextAt) return;
    strText = CRecord(pData).Text(static_cast<size_t>(nTextAt), static_cast<size_t>(nDataLen - nTextAt));
  }
  Queue<&CStorageManager::HandleStorageNotice>(nOperation, strText);
}

void CStorageManager::OnStorageNotice125(const void* pData, int nDataLen) {
  PostNotice(IStorageManagerObserver::eStorageNotice125, pData, nDataLen, -1);
}

void CStorageManager::OnStorageNotice126(const void* pData, int nDataLen) {
  PostNotice(IStorageManagerObserver::eStorageNotice126, pData, nDataLen, 64);
}

void CStorageManager::OnStorageNotice127(const void* pData, int nDataLen) {
  PostNotice(IStorageManagerObserver::eStorageNotice127, pData, nDataLen, -1);
}

void CStorageManager::OnStorageNotice128(const void* pData, int nDataLen) {
  PostNotice(IStorageManagerObserver::eStorageNotice128, pData, nDataLen, 4);
}

void CStorageManager::OnStorageNotice129(const void* pData, int nDataLen) {
  PostNotice(IStorageManagerObserver::eStorageNotice129, pData, nDataLen, 0);
}

void CStorageManager::OnStorageNotice130(const void* pData, int nDataLen) {
  PostNotice(IStorageManagerObserver::eStorageNotice130, pData, nDataLen, 4);
}

void CStorageManager::HandleStorageNotice(int nOperation, const std::string& strText) {
  NotifyWithText(nOperation, 0, 0, strText);
}

// ---- Slots ----

template <class T>
int CStorageManager::CopySlot(const T& slot, T& output) {
  boost::lock_guard<boost::mutex> lock(m_resultMutex);
  output = slot;
  return 0;
}

template <class T>
int CStorageManager::TakeSlot(T& slot, T& output) {
  boost::lock_guard<boost::mutex> lock(m_resultMutex);
  output = slot;
  Vacate(slot);
  return 0;
}

int CStorageManager::GetQueryStorageNetDiskListResult(std::vector<NetDiskInfo>& vecDisks) {
  return CopySlot(m_netDiskList, vecDisks);
}

int CStorageManager::GetQueryLocalDiskListResult(std::vector<LocalDiskInfo>& vecDisks) {
  return CopySlot(m_localDiskList, vecDisks);
}

int CStorageManager::GetQueryStorageNetDiskTypeListResult(std::vector<DiskTypeInfo>& vecTypes) {
  return TakeSlot(m_netDiskTypes, vecTypes);
}

int CStorageManager::GetQueryStorageLocalDiskTypeListResult(std::vector<DiskTypeInfo>& vecTypes) {
  return TakeSlot(m_localDiskTypes, vecTypes);
}

int CStorageManager::GetQueryUnboundDiskListResult(std::vector<UnboundDiskInfo>& vecDisks) {
  return TakeSlot(m_unboundDisks, vecDisks);
}

int CStorageManager::GetDiskGroupListResult(std::vector<DiskGroupSummary>& vecGroups) {
  return TakeSlot(m_diskGroupList, vecGroups);
}

int CStorageManager::GetDiskGroupResult(DiskGroupDetail& detail) { return CopySlot(m_diskGroupDetail, detail); }

int CStorageManager::GetQueryBindingDiskGroupChannelsResult(std::vector<std::string>& vecChannelIds) {
  return CopySlot(m_boundChannels, vecChannelIds);
}

int CStorageManager::GetQueryRaidTypeListResult(std::map<int, std::string>& mapTypes) {
  return CopySlot(m_raidTypes, mapTypes);
}

int CStorageManager::GetQueryHotStandByRaidsResult(std::vector<HotStandByRaidItem>& vecRaids) {
  return CopySlot(m_hotStandByRaids, vecRaids);
}

int CStorageManager::GetRaidDiskListResult(std::vector<RaidDiskItem>& vecDisks) {
  return CopySlot(m_raidDisks, vecDisks);
}

std::vector<std::string> CStorageManager::GetFormatStorageDiskResult(int nRequestNum) {
  std::vector<std::string> texts;
  boost::lock_guard<boost::mutex> lock(m_resultMutex);
  TakeEntry(m_formatResults, nRequestNum, texts);
  return texts;
}

int CStorageManager::GetQueryStoragePicConfigWarningResult(StoragePicConfigWarning& warning) {
  return TakeSlot(m_picConfigWarning, warning);
}

int CStorageManager::GetQueryDeviceStoragePositionResult(DeviceStoragePositionInfo& position) {
  return TakeSlot(m_deviceStoragePosition, position);
}

int CStorageManager::GetQueryPageDeviceStoragePositionResult(DeviceStoragePositionPage& page) {
  return TakeSlot(m_deviceStoragePositionPage, page);
}

int CStorageManager::GetCheckUnableRecordChannelsResult(std::vector<std::string>& vecChannelIds) {
  return CopySlot(m_unableRecordChannels, vecChannelIds);
}

// ---- Delegate ----

int CStorageManagerDelegate::QueryStorageNetDiskList(std::string strServerId) {
  return m_pManager->QueryStorageNetDiskList(strServerId);
}
int CStorageManagerDelegate::QueryStorageLocalDiskTypeList(std::string strServerId) {
  return m_pManager->QueryStorageLocalDiskTypeList(strServerId);
}
int CStorageManagerDelegate::QueryStorageNetDiskTypeList() { return m_pManager->QueryStorageNetDiskTypeList(); }
int CStorageManagerDelegate::QueryStorageDiskStatistics() { return m_pManager->QueryStorageDiskStatistics(); }
int CStorageManagerDelegate::GetQueryStorageNetDiskListResult(std::vector<NetDiskInfo>& vecDisks) {
  return m_pManager->GetQueryStorageNetDiskListResult(vecDisks);
}
int CStorageManagerDelegate::GetQueryStorageLocalDiskTypeListResult(std::vector<DiskTypeInfo>& vecTypes) {
  return m_pManager->GetQueryStorageLocalDiskTypeListResult(vecTypes);
}
int CStorageManagerDelegate::GetQueryStorageNetDiskTypeListResult(std::vector<DiskTypeInfo>& vecTypes) {
  return m_pManager->GetQueryStorageNetDiskTypeListResult(vecTypes);
}
int CStorageManagerDelegate::AddStorageNetDisk(const AddStorageNetDiskParam& param) {
  return m_pManager->AddStorageNetDisk(param);
}
int CStorageManagerDelegate::AddDiskGroup(const DiskGroupInfo& info) { return m_pManager->AddDiskGroup(info); }
int CStorageManagerDelegate::FormatStorageNetDisk(const StorageDiskFormat& format) {
  return m_pManager->FormatStorageNetDisk(format);
}
int CStorageManagerDelegate::FormatStorageLocalDisk(const StorageDiskFormat& format) {
  return m_pManager->FormatStorageLocalDisk(format);
}
int CStorageManagerDelegate::DeleteStorageNetDisk(const StorageNetDiskDelParam& param) {
  return m_pManager->DeleteStorageNetDisk(param);
}
int CStorageManagerDelegate::RobStorageDisk(const StorageDiskRobParam& param) {
  return m_pManager->RobStorageDisk(param);
}
int CStorageManagerDelegate::RobStorageLocalDisk(const StorageDiskRobParam& param) {
  return m_pManager->RobStorageLocalDisk(param);
}
int CStorageManagerDelegate::ChangeStorageNetDisk(const StorageDiskChangeParam& param) {
  return m_pManager->ChangeStorageNetDisk(param);
}
int CStorageManagerDelegate::ChangeStorageLocalDisk(const StorageDiskChangeParam& param) {
  return m_pManager->ChangeStorageLocalDisk(param);
}
int CStorageManagerDelegate::DeleteLocalVirtualDisk(const DeleteLocalVirtualDiskInfo& info) {
  return m_pManager->DeleteLocalVirtualDisk(info);
}
int CStorageManagerDelegate::QueryLocalDiskList(std::string strServerId) {
  return m_pManager->QueryLocalDiskList(strServerId);
}
int CStorageManagerDelegate::QueryUnboundDiskList(std::string strServerId) {
  return m_pManager->QueryUnboundDiskList(strServerId);
}
int CStorageManagerDelegate::GetQueryLocalDiskListResult(std::vector<LocalDiskInfo>& vecDisks) {
  return m_pManager->GetQueryLocalDiskListResult(vecDisks);
}
int CStorageManagerDelegate::GetQueryUnboundDiskListResult(std::vector<UnboundDiskInfo>& vecDisks) {
  return m_pManager->GetQueryUnboundDiskListResult(vecDisks);
}
int CStorageManagerDelegate::GetDiskGroupList(std::string strFilter) { return m_pManager->GetDiskGroupList(strFilter); }
int CStorageManagerDelegate::GetDiskGroupListResult(std::vector<DiskGroupSummary>& vecGroups) {
  return m_pManager->GetDiskGroupListResult(vecGroups);
}
int CStorageManagerDelegate::GetDiskGroup(std::string strDiskGroupId) {
  return m_pManager->GetDiskGroup(strDiskGroupId);
}
int CStorageManagerDelegate::GetDiskGroupResult(DiskGroupDetail& detail) {
  return m_pManager->GetDiskGroupResult(detail);
}
int CStorageManagerDelegate::UpdateDiskGroup(const UpdateDiskGroupParam& param) {
  return m_pManager->UpdateDiskGroup(param);
}
int CStorageManagerDelegate::DeleteDiskGroup(std::vector<std::string> vecDiskGroupIds) {
  return m_pManager->DeleteDiskGroup(vecDiskGroupIds);
}
std::vector<std::string> CStorageManagerDelegate::GetFormatStorageDiskResult(int nRequestNum) {
  return m_pManager->GetFormatStorageDiskResult(nRequestNum);
}
int CStorageManagerDelegate::CheckUnableRecordChannels(const CheckUnableRecordChannlesInfo& info) {
  return m_pManager->CheckUnableRecordChannels(info);
}
int CStorageManagerDelegate::GetCheckUnableRecordChannelsResult(std::vector<std::string>& vecChannelIds) {
  return m_pManager->GetCheckUnableRecordChannelsResult(vecChannelIds);
}
int CStorageManagerDelegate::QueryBindingDiskGroupChannels(std::string strDiskGroupId) {
  return m_pManager->QueryBindingDiskGroupChannels(strDiskGroupId);
}
int CStorageManagerDelegate::GetQueryBindingDiskGroupChannelsResult(std::vector<std::string>& vecChannelIds) {
  return m_pManager->GetQueryBindingDiskGroupChannelsResult(vecChannelIds);
}
int CStorageManagerDelegate::QueryRaidTypeList() { return m_pManager->QueryRaidTypeList(); }
int CStorageManagerDelegate::GetQueryRaidTypeListResult(std::map<int, std::string>& mapTypes) {
  return m_pManager->GetQueryRaidTypeListResult(mapTypes);
}
int CStorageManagerDelegate::QueryRaidDiskList(int nUnused, const std::string& strServerId) {
  return m_pManager->QueryRaidDiskList(nUnused, strServerId);
}
int CStorageManagerDelegate::GetRaidDiskListResult(std::vector<RaidDiskItem>& vecDisks) {
  return m_pManager->GetRaidDiskListResult(vecDisks);
}
int CStorageManagerDelegate::AddRaidDisk(const RaidDiskAdd& raid) { return m_pManager->AddRaidDisk(raid); }
int CStorageManagerDelegate::GetRaidDetail(const RaidDiskDetail& raid) { return m_pManager->GetRaidDetail(raid); }
int CStorageManagerDelegate::DeleteRaidDisk(const RaidDiskDetail& raid) { return m_pManager->DeleteRaidDisk(raid); }
int CStorageManagerDelegate::QueryHotStandByRaids(const std::string& strServerId) {
  return m_pManager->QueryHotStandByRaids(strServerId);
}
int CStorageManagerDelegate::GetQueryHotStandByRaidsResult(std::vector<HotStandByRaidItem>& vecRaids) {
  return m_pManager->GetQueryHotStandByRaidsResult(vecRaids);
}
int CStorageManagerDelegate::AddHotStandByRaid(const HotStandByAdd& standby) {
  return m_pManager->AddHotStandByRaid(standby);
}
int CStorageManagerDelegate::DeleteHotStandByRaid(const HotStandByAdd& standby) {
  return m_pManager->DeleteHotStandByRaid(standby);
}
int CStorageManagerDelegate::QueryStoragePicConfigWarning() { return m_pManager->QueryStoragePicConfigWarning(); }
int CStorageManagerDelegate::GetQueryStoragePicConfigWarningResult(StoragePicConfigWarning& warning) {
  return m_pManager->GetQueryStoragePicConfigWarningResult(warning);
}
int CStorageManagerDelegate::QueryDeviceStoragePosition(const std::string& strDeviceId) {
  return m_pManager->QueryDeviceStoragePosition(strDeviceId);
}
int CStorageManagerDelegate::GetQueryDeviceStoragePositionResult(DeviceStoragePositionInfo& position) {
  return m_pManager->GetQueryDeviceStoragePositionResult(position);
}
int CStorageManagerDelegate::QueryPageDeviceStoragePosition(const QueryRecoedPlansByPageParam& query) {
  return m_pManager->QueryPageDeviceStoragePosition(query);
}
int CStorageManagerDelegate::GetQueryPageDeviceStoragePositionResult(DeviceStoragePositionPage& page) {
  return m_pManager->GetQueryPageDeviceStoragePositionResult(page);
}
int CStorageManagerDelegate::UpdateDeviceStoragePosition(const DeviceStoragePositionInfo& position) {
  return m_pManager->UpdateDeviceStoragePosition(position);
}

}  // namespace Orvane
