// Disks: lists, types, unbound disks, statistics, the disk commands and
// formatting. Workers call the platform without a lock and take the result
// lock only to store, before notifying.
#include <climits>
#include <cstring>

#include "Nimbra/Nimbra.h"
#include "collection/RecordReader.h"
#include "frame/KeyedStore.h"
#include "frame/Log.h"
#include "storage/StorageManager.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {


// Reads the statistics into the two blocks: eight texts each, in field order;
// the values stay 0.
void ReadDiskStatistics(const NimbraDiskStatistics& statistics, DiskStatisticsBlock& first,
                        DiskStatisticsBlock& second) {
  const CRecord record(&statistics);
  const size_t width = NIMBRA_DISK_STATISTICS_TEXT_SIZE;
  size_t at = 0;
  for (DiskStatisticsBlock* block : {&first, &second}) {
    for (DiskStatisticsEntry* entry : {&block->figures1, &block->figures2, &block->figures3, &block->figures4}) {
      record.TextInto(at, width, entry->firstFigure);
      record.TextInto(at + width, width, entry->secondFigure);
      at += 2 * width;
    }
  }
}

}  // namespace

int64_t DiskFormatRequestSize(size_t nFixedSize, size_t nDiskCount) {
  if (nDiskCount == 0) return static_cast<int64_t>(nFixedSize);
  return static_cast<int64_t>(nFixedSize) + static_cast<int64_t>(nDiskCount - 1) * NIMBRA_DISK_SLOT_SIZE;
}

// ---- Public operations ----

int CStorageManager::QueryStorageNetDiskList(const std::string& strServerId) {
  return RequestWithoutNumber<&CStorageManager::HandleQueryStorageNetDiskList>(CurrentPlatformHandle(), strServerId);
}

int CStorageManager::QueryLocalDiskList(const std::string& strServerId) {
  return RequestWithoutNumber<&CStorageManager::HandleQueryLocalDiskList>(CurrentPlatformHandle(), strServerId);
}

int CStorageManager::QueryStorageLocalDiskTypeList(const std::string& strServerId) {
  return Request<&CStorageManager::HandleQueryStorageLocalDiskTypeList>(CurrentPlatformHandle(), strServerId);
}

int CStorageManager::QueryStorageNetDiskTypeList() {
  return Request<&CStorageManager::HandleQueryStorageNetDiskTypeList>(CurrentPlatformHandle());
}

int CStorageManager::QueryUnboundDiskList(const std::string& strServerId) {
  return Request<&CStorageManager::HandleQueryUnboundDiskList>(CurrentPlatformHandle(), strServerId);
}

int CStorageManager::QueryStorageDiskStatistics() {
  return RequestWithoutNumber<&CStorageManager::HandleQueryStorageDiskStatistics>(CurrentPlatformHandle());
}

int CStorageManager::AddStorageNetDisk(const AddStorageNetDiskParam& param) {
  return Request<&CStorageManager::HandleAddStorageNetDisk>(CurrentPlatformHandle(), param);
}

int CStorageManager::DeleteStorageNetDisk(const StorageNetDiskDelParam& param) {
  return Request<&CStorageManager::HandleDeleteStorageNetDisk>(CurrentPlatformHandle(), param);
}

int CStorageManager::ChangeStorageNetDisk(const StorageDiskChangeParam& param) {
  return Request<&CStorageManager::HandleChangeStorageNetDisk>(CurrentPlatformHandle(), param);
}

int CStorageManager::ChangeStorageLocalDisk(const StorageDiskChangeParam& param) {
  return Request<&CStorageManager::HandleChangeStorageLocalDisk>(CurrentPlatformHandle(), param);
}

int CStorageManager::RobStorageDisk(const StorageDiskRobParam& param) {
  return Request<&CStorageManager::HandleRobStorageDisk>(CurrentPlatformHandle(), param);
}

int CStorageManager::RobStorageLocalDisk(const StorageDiskRobParam& param) {
  return Request<&CStorageManager::HandleRobStorageLocalDisk>(CurrentPlatformHandle(), param);
}

int CStorageManager::DeleteLocalVirtualDisk(const DeleteLocalVirtualDiskInfo& info) {
  return Request<&CStorageManager::HandleDeleteLocalVirtualDisk>(CurrentPlatformHandle(), info);
}

int CStorageManager::FormatStorageLocalDisk(const StorageDiskFormat& format) {
  return Request<&CStorageManager::HandleFormatStorageLocalDisk>(CurrentPlatformHandle(), format);
}

int CStorageManager::FormatStorageNetDisk(const StorageDiskFormat& format) {
  return Request<&CStorageManager::HandleFormatStorageNetDisk>(CurrentPlatformHandle(), format);
}

// ---- Lists and statistics ----

void CStorageManager::HandleQueryStorageNetDiskList(int nPlatformHandle, const std::string& strServerId) {
  const CIdText serverId(strServerId);
  RunListQuery({"Orvane::CStorageManager::HandleQueryStorageNetDiskList", "Nimbra_GetNetDiskList success.",
                "Nimbra_GetNetDiskList failed. error code = %d"},
               IStorageManagerObserver::eQueryStorageNetDiskList, 0, m_netDiskList,
               [&](NimbraListCallback pfn, void* pOut) {
                 return Nimbra_GetNetDiskList(nPlatformHandle, serverId.Get(), pfn, pOut);
               });
}

void CStorageManager::HandleQueryLocalDiskList(int nPlatformHandle, const std::string& strServerId) {
  const CIdText serverId(strServerId);
  RunListQuery({"Orvane::CStorageManager::HandleQueryLocalDiskList", "Nimbra_GetLocalDiskList success.",
                "Nimbra_GetLocalDiskList failed. error code = %d"},
               IStorageManagerObserver::eQueryLocalDiskList, 0, m_localDiskList,
               [&](NimbraListCallback pfn, void* pOut) {
                 return Nimbra_GetLocalDiskList(nPlatformHandle, serverId.Get(), pfn, pOut);
               });
}

void CStorageManager::HandleQueryStorageLocalDiskTypeList(int nPlatformHandle, const std::string& strServerId,
                                                          int nRequestNum) {
  const CIdText serverId(strServerId);
  RunListQuery({"Orvane::CStorageManager::HandleQueryStorageLocalDiskTypeList", "Nimbra_GetLocalDiskTypeList success.",
                "Nimbra_GetLocalDiskTypeList failed. error code = %d"},
               IStorageManagerObserver::eQueryStorageLocalDiskTypeList, nRequestNum, m_localDiskTypes,
               [&](NimbraListCallback pfn, void* pOut) {
                 return Nimbra_GetLocalDiskTypeList(nPlatformHandle, serverId.Get(), pfn, pOut);
               });
}

void CStorageManager::HandleQueryStorageNetDiskTypeList(int nPlatformHandle, int nRequestNum) {
  RunListQuery(
      {"Orvane::CStorageManager::HandleQueryStorageNetDiskTypeList", "Nimbra_GetNetDiskTypeList success.",
       "Nimbra_GetNetDiskTypeList failed. error code = %d"},
      IStorageManagerObserver::eQueryStorageNetDiskTypeList, nRequestNum, m_netDiskTypes,
      [&](NimbraListCallback pfn, void* pOut) { return Nimbra_GetNetDiskTypeList(nPlatformHandle, pfn, pOut); });
}

void CStorageManager::HandleQueryUnboundDiskList(int nPlatformHandle, const std::string& strServerId, int nRequestNum) {
  const CIdText serverId(strServerId);
  RunListQuery({"Orvane::CStorageManager::HandleQueryUnboundDiskList", "Nimbra_GetUnboundDiskList success.",
                "Nimbra_GetUnboundDiskList failed. error code = %d"},
               IStorageManagerObserver::eQueryUnboundDiskList, nRequestNum, m_unboundDisks,
               [&](NimbraListCallback pfn, void* pOut) {
                 return Nimbra_GetUnboundDiskList(nPlatformHandle, serverId.Get(), pfn, pOut);
               });
}

// Both outcome lines of the statistics are written at the success level.
void CStorageManager::HandleQueryStorageDiskStatistics(int nPlatformHandle) {
  NimbraDiskStatistics statistics;
  std::memset(&statistics, 0, sizeof(statistics));
  const int ret = Nimbra_GetDiskStatistics(nPlatformHandle, &statistics);
  Param param = NewParam(IStorageManagerObserver::eQueryStorageDiskStatistics, ret);
  const char* szWorker = "Orvane::CStorageManager::HandleQueryStorageDiskStatistics";
  if (ret == 0) {
    ORVANE_LOG(kLogFile, szWorker, kLogSuccess, "%s", "Nimbra_GetDiskStatistics succeed.");
    ReadDiskStatistics(statistics, param.firstStatistics, param.secondStatistics);
  } else {
    ORVANE_LOG(kLogFile, szWorker, kLogSuccess, "Nimbra_GetDiskStatistics failed, error code = %d.", ret);
  }
  Notify(param);
}

// ---- Commands ----

void CStorageManager::HandleAddStorageNetDisk(int nPlatformHandle, const AddStorageNetDiskParam& param,
                                              int nRequestNum) {
  NimbraNetDiskAddRequest request;
  std::memset(&request, 0, sizeof(request));
  tovi::DStr::strcpy_x(request.szServerId, sizeof(request.szServerId), param.serverId);
  tovi::DStr::strcpy_x(request.szDiskId, sizeof(request.szDiskId), param.diskId);
  request.nDiskValue = param.diskValue;
  tovi::DStr::strcpy_x(request.szDiskText, sizeof(request.szDiskText), param.diskText);
  tovi::DStr::strcpy_x(request.szDiskText2, sizeof(request.szDiskText2), param.diskText2);
  const int ret = Nimbra_AddNetDisk(nPlatformHandle, &request);
  LogOutcome({"Orvane::CStorageManager::HandleAddStorageNetDisk", "Nimbra_AddNetDisk success.",
              "Nimbra_AddNetDisk failed. error code = %d"},
             ret);
  NotifyResult(IStorageManagerObserver::eAddStorageNetDisk, ret, nRequestNum);
}

void CStorageManager::HandleDeleteStorageNetDisk(int nPlatformHandle, const StorageNetDiskDelParam& param,
                                                 int nRequestNum) {
  NimbraNetDiskDeleteRequest request;
  std::memset(&request, 0, sizeof(request));
  tovi::DStr::strcpy_x(request.szServerId, sizeof(request.szServerId), param.serverId);
  tovi::DStr::strcpy_x(request.szDiskId, sizeof(request.szDiskId), param.diskId);
  const int ret = Nimbra_DeleteNetDisk(nPlatformHandle, &request);
  LogOutcome({"Orvane::CStorageManager::HandleDeleteStorageNetDisk", "Nimbra_DeleteNetDisk success.",
              "Nimbra_DeleteNetDisk failed. error code = %d"},
             ret);
  NotifyWithText(IStorageManagerObserver::eDeleteStorageNetDisk, ret, nRequestNum, param.diskId);
}

void CStorageManager::HandleChangeStorageNetDisk(int nPlatformHandle, const StorageDiskChangeParam& param,
                                                 int nRequestNum) {
  RunDiskChange(Nimbra_ChangeNetDiskType,
                {"Orvane::CStorageManager::HandleChangeStorageNetDisk", "Nimbra_ChangeNetDiskType success.",
                 "Nimbra_ChangeNetDiskType failed. error code = %d"},
                IStorageManagerObserver::eChangeStorageNetDisk, nPlatformHandle, param.diskType, param.serverId,
                param.diskId, std::string(), nRequestNum);
}

void CStorageManager::HandleChangeStorageLocalDisk(int nPlatformHandle, const StorageDiskChangeParam& param,
                                                   int nRequestNum) {
  RunDiskChange(Nimbra_ChangeLocalDiskType,
                {"Orvane::CStorageManager::HandleChangeStorageLocalDisk", "Nimbra_ChangeLocalDiskType success.",
                 "Nimbra_ChangeLocalDiskType failed. error code = %d"},
                IStorageManagerObserver::eChangeStorageLocalDisk, nPlatformHandle, param.diskType, param.serverId,
                param.diskId, std::string(), nRequestNum);
}

void CStorageManager::HandleRobStorageDisk(int nPlatformHandle, const StorageDiskRobParam& param, int nRequestNum) {
  RunDiskChange(Nimbra_RobNetDisk,
                {"Orvane::CStorageManager::HandleRobStorageDisk", "Nimbra_RobNetDisk success.",
                 "Nimbra_RobNetDisk failed. error code = %d"},
                IStorageManagerObserver::eRobStorageDisk, nPlatformHandle, param.robType, param.serverId, param.diskId,
                param.diskId, nRequestNum);
}

void CStorageManager::HandleRobStorageLocalDisk(int nPlatformHandle, const StorageDiskRobParam& param,
                                                int nRequestNum) {
  RunDiskChange(Nimbra_RobLocalDisk,
                {"Orvane::CStorageManager::HandleRobStorageLocalDisk", "Nimbra_RobLocalDisk success.",
                 "Nimbra_RobLocalDisk failed. error code = %d"},
                IStorageManagerObserver::eRobStorageLocalDisk, nPlatformHandle, param.robType, param.serverId,
                param.diskId, param.diskId, nRequestNum);
}

void CStorageManager::RunDiskChange(DiskChangeCall pfnCall, const CallLog& log, int nOperation, int nPlatformHandle,
                                    int nValue, const std::string& strServerId, const std::string& strDiskId,
                                    const std::string& strEcho, int nRequestNum) {
  NimbraDiskChangeRequest request;
  std::memset(&request, 0, sizeof(request));
  tovi::DStr::strcpy_x(request.szServerId, sizeof(request.szServerId), strServerId);
  request.nValue = nValue;
  tovi::DStr::strcpy_x(request.szDiskId, sizeof(request.szDiskId), strDiskId);
  const int ret = pfnCall(nPlatformHandle, &request);
  LogOutcome(log, ret);
  NotifyWithText(nOperation, ret, nRequestNum, strEcho);
}

void CStorageManager::HandleDeleteLocalVirtualDisk(int nPlatformHandle, const DeleteLocalVirtualDiskInfo& info,
                                                   int nRequestNum) {
  NimbraLocalVirtualDiskDeleteRequest request;
  std::memset(&request, 0, sizeof(request));
  tovi::DStr::strcpy_x(request.szServerId, sizeof(request.szServerId), info.serverId);
  tovi::DStr::strcpy_x(request.szDiskId, sizeof(request.szDiskId), info.diskId);
  const int ret = Nimbra_DeleteLocalVirtualDisk(nPlatformHandle, &request);
  LogOutcome({"Orvane::CStorageManager::HandleDeleteLocalVirtualDisk", "Nimbra_DeleteLocalVirtualDisk success.",
              "Nimbra_DeleteLocalVirtualDisk failed. error code = %d"},
             ret);
  NotifyResult(IStorageManagerObserver::eDeleteLocalVirtualDisk, ret, nRequestNum);
}

// ---- Formatting ----

void CStorageManager::HandleFormatStorageLocalDisk(int nPlatformHandle, const StorageDiskFormat& format,
                                                   int nRequestNum) {
  NimbraLocalFormatRequest request;
  std::memset(&request, 0, sizeof(request));
  tovi::DStr::strcpy_x(request.szServerId, sizeof(request.szServerId), format.serverId);
  RunFormat(Nimbra_FormatLocalDisk,
            {"Orvane::CStorageManager::HandleFormatStorageLocalDisk", "Nimbra_FormatLocalDisk success.",
             "Nimbra_FormatLocalDisk failed. error code = %d"},
            IStorageManagerObserver::eFormatStorageLocalDisk, nPlatformHandle, request, format.diskIds, nRequestNum);
}

void CStorageManager::HandleFormatStorageNetDisk(int nPlatformHandle, const StorageDiskFormat& format,
                                                 int nRequestNum) {
  NimbraNetFormatRequest request;
  std::memset(&request, 0, sizeof(request));
  tovi::DStr::strcpy_x(request.szServerId, sizeof(request.szServerId), format.serverId);
  tovi::DStr::strcpy_x(request.szNetDiskId, sizeof(request.szNetDiskId), format.netDiskId);
  RunFormat(Nimbra_FormatNetDisk,
            {"Orvane::CStorageManager::HandleFormatStorageNetDisk", "Nimbra_FormatNetDisk success.",
             "Nimbra_FormatNetDisk failed. error code = %d"},
            IStorageManagerObserver::eFormatStorageNetDisk, nPlatformHandle, request, format.diskIds, nRequestNum);
}

// A size beyond what the platform's 32-bit argument holds is refused before
// anything is allocated. Answer texts are kept whatever the code, when there are any.
template <class FormatRequest>
void CStorageManager::RunFormat(int (*pfnCall)(int, const FormatRequest*, int32_t, NimbraListCallback, void*),
                                const CallLog& log, int nOperation, int nPlatformHandle, FormatRequest& request,
                                const std::vector<std::string>& vecDiskIds, int nRequestNum) {
  const int64_t nSize = DiskFormatRequestSize(sizeof(FormatRequest), vecDiskIds.size());
  if (nSize > INT32_MAX) {
    NotifyResult(nOperation, kLocalFailure, nRequestNum);
    return;
  }
  const DiskSlotArray disks(vecDiskIds);
  request.nCount = disks.Count();
  request.pDisks = disks.Data();
  std::vector<std::string> texts;
  const int ret = pfnCall(nPlatformHandle, &request, static_cast<int32_t>(nSize), CollectListResult, &texts);
  LogOutcome(log, ret);
  if (!texts.empty()) {
    boost::lock_guard<boost::mutex> lock(m_resultMutex);
    StoreEntry(m_formatResults, nRequestNum, std::move(texts));
  }
  NotifyResult(nOperation, ret, nRequestNum);
}

}  // namespace Orvane
