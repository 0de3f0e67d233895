#include "organisation/ResourceConfig.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "Nimbra/Nimbra.h"
#include "collection/RecordReader.h"
#include "frame/FixedTextArray.h"
#include "frame/KeyedStore.h"
#include "frame/Log.h"

namespace Orvane {
namespace {

const size_t kAnswerSize = 64;  // the allocations' answer text

using Param = IResourceConfigObserver::Param;

// Calls f(type, list) for the seven typed lists of a server record, in their order.
template <class Record, class F>
void ForEachTypedList(Record& record, F&& f) {
  f(1, record.vecType1);
  f(5, record.vecType5);
  f(8, record.vecType8);
  f(34, record.vecType34);
  f(21, record.vecType21);
  f(43, record.vecType43);
  f(51, record.vecType51);
}

// The texts a server's summary and brief share with it.
template <class To>
void CopyServerTexts(const ServerResourceInfo& from, To& to) {
  to.strCode = from.strCode;
  to.strName = from.strName;
  to.strInfo = from.strInfo;
}

template <class From, class To>
void CopyTypedLists(const From& from, To& to) {
  to.vecType1 = from.vecType1;
  to.vecType5 = from.vecType5;
  to.vecType8 = from.vecType8;
  to.vecType34 = from.vecType34;
  to.vecType21 = from.vecType21;
  to.vecType43 = from.vecType43;
  to.vecType51 = from.vecType51;
}

void ReadItem(CRecord item, ResourceItem& out) {
  out.nType = item.Int(offsetof(NimbraResourceItem, nType));
  out.nValue = item.Int(offsetof(NimbraResourceItem, nValue));
  out.strCode = item.Text(offsetof(NimbraResourceItem, szCode), sizeof(NimbraResourceItem::szCode));
  out.strName = item.Text(offsetof(NimbraResourceItem, szName), sizeof(NimbraResourceItem::szName));
}

void ReadServer(CRecord server, ServerResourceInfo& info) {
  info.strName = server.Text(offsetof(NimbraServerResource, szName), sizeof(NimbraServerResource::szName));
  info.strCode = server.Text(offsetof(NimbraServerResource, szCode), sizeof(NimbraServerResource::szCode));
  info.strInfo = server.Text(offsetof(NimbraServerResource, szInfo), sizeof(NimbraServerResource::szInfo));
  info.nValue1 = server.Int(offsetof(NimbraServerResource, nValue1));
  info.nValue2 = server.Int(offsetof(NimbraServerResource, nValue2));
  const ListForm children = ListAt(offsetof(NimbraServerResource, nChildCount),
                                   offsetof(NimbraServerResource, pChildren), sizeof(NimbraResourceItem));
  for (CRecord child : Elements(server, children)) {
    ResourceItem item;
    ReadItem(child, item);
    // A type without a list of its own is dropped.
    ForEachTypedList(info, [&item](int nType, std::vector<ResourceItem>& typed) {
      if (nType == item.nType) typed.push_back(item);
    });
  }
}

// Appends one record per element of a list answer that both its own count and
// the callback's count cover: the platform gives the two, and neither may be
// trusted past the other.
template <class PlatformRecord, class Record, class Read>
void AppendAnswered(const CRecord& list, int nCount, std::vector<Record>& out, Read read) {
  const size_t nBound = nCount > 0 ? static_cast<size_t>(nCount) : 0;
  AppendRecords(Elements(list, PlainList(sizeof(PlatformRecord))).First(nBound), out, read);
}

void ConvertOrgResourceItems(const CRecord& list, int nCount, std::vector<ResourceItem>& out) {
  AppendAnswered<NimbraResourceItem>(list, nCount, out, ReadItem);
}

void ConvertServerResources(const CRecord& list, int nCount, std::vector<ServerResourceInfo>& out) {
  AppendAnswered<NimbraServerResource>(list, nCount, out, ReadServer);
}

}  // namespace

CResourceConfig::CResourceConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CResourceConfig") {}

int CResourceConfig::QueryServerResourceConfig() {
  return Request<&CResourceConfig::HandleQueryServerResourceConfig>(CurrentPlatformHandle());
}

int CResourceConfig::QueryOrgDeviceList(const QueryOrgParam& param) {
  return Request<&CResourceConfig::HandleQueryOrgDeviceList>(CurrentPlatformHandle(), param);
}

int CResourceConfig::QueryGuidanceFlag() {
  return RequestWithoutNumber<&CResourceConfig::HandleQueryGuidanceFlag>(CurrentPlatformHandle());
}

int CResourceConfig::SetGuidanceFlag(int nFlag) {
  return RequestWithoutNumber<&CResourceConfig::HandleSetGuidanceFlag>(CurrentPlatformHandle(), nFlag);
}

int CResourceConfig::AllocateDevices(const std::vector<AllocateParam>& vecParams) {
  return RequestWithoutNumber<&CResourceConfig::HandleAllocateDevices>(CurrentPlatformHandle(), vecParams);
}

int CResourceConfig::AutoAllocateDevices(const AutoAllocate& param) {
  return RequestWithoutNumber<&CResourceConfig::HandleAutoAllocateDevices>(CurrentPlatformHandle(), param);
}

int CResourceConfig::HandleQueryServerResourceConfig(int nPlatformHandle, int nRequestNum) {
  std::vector<ServerResourceInfo> vecServers;
  const int ret = Nimbra_ResourceAllocateGetServers(nPlatformHandle, &CResourceConfig::ResourceListCallback, &vecServers);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CResourceConfig::HandleQueryServerResourceConfig", ret,
                    "Nimbra_ResourceAllocateGetServers success.",
                    "Nimbra_ResourceAllocateGetServers failed. error code = %d");
  if (ret == 0) {
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    m_vecServers = std::move(vecServers);
  }
  NotifyResult(IResourceConfigObserver::eQueryServerResourceConfig, ret, nRequestNum);
  return ret;
}

int CResourceConfig::HandleQueryOrgDeviceList(int nPlatformHandle, const QueryOrgParam& param, int nRequestNum) {
  const CFixedTextsFor<decltype(NimbraOrgDeviceRequest::pOrgCodes)> orgCodes(param.vecOrgCodes);
  NimbraOrgDeviceRequest request = {};
  request.nValue = param.nValue;
  request.nOrgCount = orgCodes.Count();
  request.pOrgCodes = orgCodes.Data();
  std::vector<ResourceItem> vecItems;
  const int ret = Nimbra_ResourceAllocateGetOrgDevices(nPlatformHandle, &request, &CResourceConfig::ResourceListCallback,
                                                       &vecItems);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CResourceConfig::HandleQueryOrgDeviceList", ret,
                    "Nimbra_ResourceAllocateGetOrgDevices success.",
                    "Nimbra_ResourceAllocateGetOrgDevices failed. error code = %d");
  if (ret == 0) {
    // Only the last answer is kept.
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    m_mapOrgDevices.clear();
    StoreEntry(m_mapOrgDevices, nRequestNum, std::move(vecItems));
  }
  NotifyResult(IResourceConfigObserver::eQueryOrgDeviceList, ret, nRequestNum);
  return ret;
}

int CResourceConfig::HandleQueryGuidanceFlag(int nPlatformHandle) {
  int nFlag = 0;
  const int ret = Nimbra_ResourceAllocateGetGuidanceFlag(nPlatformHandle, &nFlag);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CResourceConfig::HandleQueryGuidanceFlag", ret,
                    "Nimbra_ResourceAllocateGetGuidanceFlag success.",
                    "Nimbra_ResourceAllocateGetGuidanceFlag failed. error code = %d");
  Param param = NewParam(IResourceConfigObserver::eQueryGuidanceFlag, ret);
  param.nFlag = nFlag;
  Notify(std::move(param));
  return ret;
}

int CResourceConfig::HandleSetGuidanceFlag(int nPlatformHandle, int nFlag) {
  const int ret = Nimbra_ResourceAllocateSetGuidanceFlag(nPlatformHandle, nFlag);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CResourceConfig::HandleSetGuidanceFlag", ret,
                    "Nimbra_ResourceAllocateSetGuidanceFlag success.",
                    "Nimbra_ResourceAllocateSetGuidanceFlag failed. error code = %d");
  NotifyResult(IResourceConfigObserver::eSetGuidanceFlag, ret, 0);
  return ret;
}

int CResourceConfig::HandleAllocateDevices(int nPlatformHandle, const std::vector<AllocateParam>& vecParams) {
  using DeviceCodes = CFixedTextsFor<decltype(NimbraAllocateEntry::pDeviceCodes)>;
  std::vector<DeviceCodes> vecDeviceCodes;
  vecDeviceCodes.reserve(vecParams.size());
  std::vector<NimbraAllocateEntry> vecEntries(vecParams.size());
  for (size_t i = 0; i < vecParams.size(); ++i) {
    NimbraAllocateEntry& entry = vecEntries[i];
    tovi::DStr::strcpy_x(entry.szServerCode, sizeof(entry.szServerCode), vecParams[i].strServerCode);
    vecDeviceCodes.emplace_back(vecParams[i].vecDeviceCodes);
    entry.nDeviceCount = vecDeviceCodes.back().Count();
    entry.pDeviceCodes = vecDeviceCodes.back().Data();
  }
  NimbraAllocateRequest request = {};
  request.nCount = static_cast<int32_t>(vecEntries.size());
  request.pEntries = vecEntries.empty() ? nullptr : vecEntries.data();
  char szAnswer[kAnswerSize] = {};
  const int ret = Nimbra_ResourceAllocateDevices(nPlatformHandle, &request, szAnswer, sizeof(szAnswer));
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CResourceConfig::HandleAllocateDevices", ret,
                    "Nimbra_ResourceAllocateDevices success.", "Nimbra_ResourceAllocateDevices failed. error code = %d");
  NotifyAllocation(IResourceConfigObserver::eAllocateDevices, ret, szAnswer, sizeof(szAnswer));
  return ret;
}

int CResourceConfig::HandleAutoAllocateDevices(int nPlatformHandle, const AutoAllocate& param) {
  const CFixedTextsFor<decltype(NimbraAutoAllocateRequest::pCodes)> codes(param.vecCodes);
  const std::vector<int32_t> vecIds(param.vecIds.begin(), param.vecIds.end());
  NimbraAutoAllocateRequest request = {};
  request.nIdCount = static_cast<int32_t>(vecIds.size());
  request.pIds = vecIds.empty() ? nullptr : vecIds.data();
  request.nCodeCount = codes.Count();
  request.pCodes = codes.Data();
  char szAnswer[kAnswerSize] = {};
  const int ret = Nimbra_ResourceAutoAllocateDevices(nPlatformHandle, &request, szAnswer, sizeof(szAnswer));
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CResourceConfig::HandleAutoAllocateDevices", ret,
                    "Nimbra_ResourceAutoAllocateDevices success.",
                    "Nimbra_ResourceAutoAllocateDevices failed. error code = %d");
  NotifyAllocation(IResourceConfigObserver::eAutoAllocateDevices, ret, szAnswer, sizeof(szAnswer));
  return ret;
}

void CResourceConfig::ResourceListCallback(int nType, const void* pList, int nCount, void* pUser) {
  if (!pList || !pUser || nCount == 0) return;
  const CRecord list(pList);
  try {
    // A list type added here joins fuzz/resource_list_fuzz.cpp with its
    // answer's shape and vector, and seeds in its corpus.
    if (nType == NIMBRA_RESOURCE_ORG_ITEMS) {
      ConvertOrgResourceItems(list, nCount, *static_cast<std::vector<ResourceItem>*>(pUser));
    } else if (nType == NIMBRA_RESOURCE_SERVERS) {
      ConvertServerResources(list, nCount, *static_cast<std::vector<ServerResourceInfo>*>(pUser));
    }
  } catch (...) {
    // Nothing may unwind into the platform library; what was converted stays.
  }
}

void CResourceConfig::OnAllocateBackInfo(const void* pData, int nDataLen) {
  // The report is read up to its last integer: anything shorter is not one.
  if (!pData || nDataLen < static_cast<int>(sizeof(NimbraAllocateBackInfo))) return;
  const CRecord report(pData);
  AllocateBackInfo info;
  info.strInfo = report.Text(offsetof(NimbraAllocateBackInfo, szInfo), sizeof(NimbraAllocateBackInfo::szInfo));
  for (size_t i = 0; i < 5; ++i) info.anInfo[i] = report.Int(offsetof(NimbraAllocateBackInfo, anInfo) + i * sizeof(int32_t));
  Queue<&CResourceConfig::NotifyAllocateBackInfo>(info);
}

void CResourceConfig::NotifyAllocateBackInfo(const AllocateBackInfo& info) {
  Param param = NewParam(IResourceConfigObserver::eAllocateBackInfo, 0);
  param.strInfo = info.strInfo;
  std::copy(std::begin(info.anInfo), std::end(info.anInfo), std::begin(param.anInfo));
  Notify(std::move(param));
}

void CResourceConfig::NotifyAllocation(int nOperation, int nErrorCode, const char* szAnswer, size_t nAnswerSize) {
  Param param = NewParam(nOperation, nErrorCode);
  param.strResult = CRecord(szAnswer).Text(0, nAnswerSize);
  Notify(std::move(param));
}

const ServerResourceInfo* CResourceConfig::FindServer(const std::string& strCode) const {
  for (const ServerResourceInfo& server : m_vecServers)
    if (server.strCode == strCode) return &server;
  return nullptr;
}

void CResourceConfig::GetServerResourceSummaries(std::vector<ServerResourceSummary>& out) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  for (const ServerResourceInfo& server : m_vecServers) {
    ServerResourceSummary summary;
    CopyServerTexts(server, summary);
    summary.nValue1 = server.nValue1;
    summary.nValue2 = server.nValue2;
    summary.nCountType1 = static_cast<int>(server.vecType1.size());
    summary.nCountType5 = static_cast<int>(server.vecType5.size());
    summary.nCountType8 = static_cast<int>(server.vecType8.size());
    summary.nCountType34 = static_cast<int>(server.vecType34.size());
    summary.nCountType21 = static_cast<int>(server.vecType21.size());
    summary.nCountType43 = static_cast<int>(server.vecType43.size());
    summary.nCountType51 = static_cast<int>(server.vecType51.size());
    ForEachTypedList(server, [&summary](int, const std::vector<ResourceItem>& typed) {
      summary.nTotal += static_cast<int>(typed.size());
    });
    out.push_back(std::move(summary));
  }
}

void CResourceConfig::GetServerList(std::vector<ServerBriefInfo>& out) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  for (const ServerResourceInfo& server : m_vecServers) {
    ServerBriefInfo brief;
    CopyServerTexts(server, brief);
    out.push_back(std::move(brief));
  }
}

void CResourceConfig::GetServerResources(const std::string& strCode, ServerResourceLists& out) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  if (const ServerResourceInfo* server = FindServer(strCode)) CopyTypedLists(*server, out);
}

void CResourceConfig::GetOrgDeviceList(int nRequestNum, std::vector<ResourceItem>& out) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  auto found = m_mapOrgDevices.find(nRequestNum);
  if (found != m_mapOrgDevices.end()) out = found->second;
}

bool CResourceConfig::IsResourceAllocated(const std::string& strServerCode, const std::string& strCode) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  const ServerResourceInfo* server = FindServer(strServerCode);
  if (!server) return false;
  bool bFound = false;
  ForEachTypedList(*server, [&](int, const std::vector<ResourceItem>& typed) {
    bFound = bFound || std::any_of(typed.begin(), typed.end(),
                                   [&strCode](const ResourceItem& item) { return item.strCode == strCode; });
  });
  return bFound;
}

int CResourceConfigDelegate::QueryServerResourceConfig() { return m_pManager->QueryServerResourceConfig(); }

int CResourceConfigDelegate::QueryOrgDeviceList(const QueryOrgParam& param) { return m_pManager->QueryOrgDeviceList(param); }

int CResourceConfigDelegate::QueryGuidanceFlag() { return m_pManager->QueryGuidanceFlag(); }

int CResourceConfigDelegate::SetGuidanceFlag(int nFlag) { return m_pManager->SetGuidanceFlag(nFlag); }

int CResourceConfigDelegate::AllocateDevices(const std::vector<AllocateParam>& vecParams) {
  return m_pManager->AllocateDevices(vecParams);
}

int CResourceConfigDelegate::AutoAllocateDevices(const AutoAllocate& param) { return m_pManager->AutoAllocateDevices(param); }

void CResourceConfigDelegate::GetServerResourceSummaries(std::vector<ServerResourceSummary>& out) {
  m_pManager->GetServerResourceSummaries(out);
}

void CResourceConfigDelegate::GetServerList(std::vector<ServerBriefInfo>& out) { m_pManager->GetServerList(out); }

void CResourceConfigDelegate::GetServerResources(const std::string& strCode, ServerResourceLists& out) {
  m_pManager->GetServerResources(strCode, out);
}

void CResourceConfigDelegate::GetOrgDeviceList(int nRequestNum, std::vector<ResourceItem>& out) {
  m_pManager->GetOrgDeviceList(nRequestNum, out);
}

bool CResourceConfigDelegate::IsResourceAllocated(const std::string& strServerCode, const std::string& strCode) {
  return m_pManager->IsResourceAllocated(strServerCode, strCode);
}

}  // namespace Orvane
