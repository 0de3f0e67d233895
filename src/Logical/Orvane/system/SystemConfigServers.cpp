// Server lists and server settings of the system configuration manager.
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "collection/SystemConverters.h"
#include "frame/Log.h"
#include "system/SystemConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

enum Operation : int {
  kQueryServerList = 32,
  kChangeServerStatue = 35,
  kConfigServerPort = 36,
  kQueryVideoServerList = 37,
  kQueryPicServerList = 38,
  kQueryServerFunction = 42,
  kSetServerFunction = 43,
  kQueryHotSpareStatus = 72,
  kQueryAvailableServers = 80,
  kQueryServersList = 113,
};

enum ResultType : unsigned int {
  kServersList = 10205,
  kFaultLogPage = 15001,
};

const char kAvailableServersQueue[] = "CStorageManager";
const size_t kFunctionRoom = 10;             // entries the query's buffer holds
const size_t kFunctionEntry = sizeof(NimbraServerFunctionEntry);
const int kFunctionNameWidth = 250;          // written narrower than it is read

}  // namespace

int64_t ServerFunctionSetSize(size_t nCount) {
  return static_cast<int64_t>(sizeof(int32_t)) + static_cast<int64_t>(nCount) * static_cast<int64_t>(kFunctionEntry);
}

int CSystemConfig::QueryHotSpareStatus() {
  return Request<&CSystemConfig::HandleQueryHotSpareStatus>(CurrentPlatformHandle());
}

int CSystemConfig::QueryServersList() {
  return Request<&CSystemConfig::HandleQueryServersList>(CurrentPlatformHandle());
}

int CSystemConfig::GetServersList(int nRequestNum, std::vector<ServersListEntry>& list) {
  return TakeStore(m_serversListResults, nRequestNum, list);
}

int CSystemConfig::QueryServerList() {
  return RequestWithoutNumber<&CSystemConfig::HandleQueryServerList>(CurrentPlatformHandle());
}

int CSystemConfig::QueryAvailableServers() {
  return RequestOn<&CSystemConfig::HandleQueryAvailableServers>(kAvailableServersQueue, CurrentPlatformHandle());
}

int CSystemConfig::GetAvailableServers(std::vector<TextPairInfo>& list) { return CopyStore(m_availableServers, list); }

int CSystemConfig::GetServerList(std::vector<ServerBaseInfo>& list) { return CopyAndEmptyStore(m_serverList, list); }

int CSystemConfig::ConfigServerPort(const std::string& strText, int nNumber) {
  return RequestWithoutNumber<&CSystemConfig::HandleConfigServerPort>(CurrentPlatformHandle(), strText, nNumber);
}

int CSystemConfig::ChangeServerStatue(bool bStatus) {
  return RequestWithoutNumber<&CSystemConfig::HandleChangeServerStatue>(CurrentPlatformHandle(), bStatus);
}

int CSystemConfig::QueryServerFunction() {
  return RequestWithoutNumber<&CSystemConfig::HandleQueryServerFunction>(CurrentPlatformHandle());
}

int CSystemConfig::GetServerFunction(std::vector<ServerFunction>& list) {
  return CopyAndEmptyStore(m_serverFunctions, list);
}

int CSystemConfig::SetServerFunction(const std::vector<ServerFunction>& functions) {
  return RequestWithoutNumber<&CSystemConfig::HandleSetServerFunction>(CurrentPlatformHandle(), functions);
}

int CSystemConfig::QueryVideoServerList(const std::string& strText) {
  return RequestWithoutNumber<&CSystemConfig::HandleQueryVideoServerList>(CurrentPlatformHandle(), strText);
}

int CSystemConfig::GetVideoServerList(std::vector<MediaServerEntry>& list) {
  return CopyAndEmptyStore(m_videoServerList, list);
}

int CSystemConfig::QueryPicServerList(const std::string& strText) {
  return RequestWithoutNumber<&CSystemConfig::HandleQueryPicServerList>(CurrentPlatformHandle(), strText);
}

int CSystemConfig::GetPicServerList(std::vector<MediaServerEntry>& list) {
  return CopyAndEmptyStore(m_picServerList, list);
}

void CSystemConfig::SystemConfigCallback(unsigned int nType, const void* pRecord, intptr_t, void* pUser) {
  if (!pRecord || !pUser) return;
  try {
    // A type added here joins the Shapes() table of fuzz/collector_fuzz.cpp
    // with its record's shape, and seeds in its corpus.
    switch (nType) {
      case kServersList:
        ConvertServersList(CRecord(pRecord), *static_cast<std::vector<ServersListEntry>*>(pUser));
        break;
      case kFaultLogPage:
        ConvertFaultLogPage(CRecord(pRecord), *static_cast<FaultLogPage*>(pUser));
        break;
      default:
        break;
    }
  } catch (...) {
    // Nothing may unwind into the platform library; what was read stays.
  }
}

// The status byte is notified whatever the outcome (0 when the platform leaves it).
int CSystemConfig::HandleQueryHotSpareStatus(int nPlatformHandle, int nRequestNum) {
  NimbraByteFlag status{};
  const int ret = Nimbra_GetHotSpareStatus(nPlatformHandle, &status);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryHotSpareStatus", ret,
                    "Nimbra_GetHotSpareStatus success", "Nimbra_GetHotSpareStatus failed. error code = %d");
  Param param = NewParam(kQueryHotSpareStatus, ret);
  param.requestNumber = nRequestNum;
  param.resultValue = status.byValue != 0 ? 1 : 0;
  Notify(param);
  return ret;
}

int CSystemConfig::HandleQueryServersList(int nPlatformHandle, int nRequestNum) {
  std::vector<ServersListEntry> list;
  const int ret = Nimbra_GetServersList(nPlatformHandle, SystemConfigCallback, &list);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryServersList", ret, "Nimbra_GetServersList success.",
                    "Nimbra_GetServersList failed. error code = %d");
  if (ret == 0) FileResult(m_serversListResults, nRequestNum, std::move(list));
  NotifyResult(kQueryServersList, ret, nRequestNum);
  return ret;
}

int CSystemConfig::HandleQueryServerList(int nPlatformHandle) {
  std::vector<char> buffer(NIMBRA_SERVER_BASE_LIST_SIZE, '\0');
  const int ret = Nimbra_GetServerList(nPlatformHandle, buffer.data(), static_cast<int>(buffer.size()));
  ORVANE_LOG_RESULT_AT(kLogFile, "Orvane::CSystemConfig::HandleQueryServerList", ret, "Nimbra_GetServerList success.",
                       "Nimbra_GetServerList failed[%d].", kLogSuccess);
  if (ret == 0) {
    std::vector<ServerBaseInfo> list;
    ReadServerBaseList(CRecord(buffer.data()), list);
    Store(m_serverList, std::move(list));
  }
  NotifyResult(kQueryServerList, ret, 0);
  return ret;
}

int CSystemConfig::HandleQueryAvailableServers(int nPlatformHandle, int nRequestNum) {
  std::vector<TextPairInfo> list;
  const int ret = Nimbra_GetAvailableServers(nPlatformHandle, CollectListResult, &list);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryAvailableServers", ret,
                    "Nimbra_GetAvailableServers success.", "Nimbra_GetAvailableServers failed. error code = %d");
  if (ret == 0) Store(m_availableServers, std::move(list));
  NotifyResult(kQueryAvailableServers, ret, nRequestNum);
  return ret;
}

// The text goes as the caller's own characters.
int CSystemConfig::HandleConfigServerPort(int nPlatformHandle, const std::string& strText, int nNumber) {
  const int ret = Nimbra_ConfigServerPort(nPlatformHandle, strText.c_str(), nNumber);
  ORVANE_LOG_RESULT_AT(kLogFile, "Orvane::CSystemConfig::HandleConfigServerPort", ret,
                       "Nimbra_ConfigServerPort succeed.", "Nimbra_ConfigServerPort failed, error code = %d.",
                       kLogSuccess);
  NotifyResult(kConfigServerPort, ret, 0);
  return ret;
}

int CSystemConfig::HandleChangeServerStatue(int nPlatformHandle, bool bStatus) {
  NimbraByteFlag status{};
  status.byValue = bStatus ? 1 : 0;
  const int ret = Nimbra_ChangeServerStatus(nPlatformHandle, &status);
  ORVANE_LOG_RESULT_AT(kLogFile, "Orvane::CSystemConfig::HandleChangeServerStatue", ret,
                       "Nimbra_ChangeServerStatus succeed.", "Nimbra_ChangeServerStatus failed, error code = %d.",
                       kLogSuccess);
  NotifyResult(kChangeServerStatue, ret, 0);
  return ret;
}

int CSystemConfig::HandleQueryServerFunction(int nPlatformHandle) {
  std::vector<char> buffer(NIMBRA_SERVER_FUNCTION_QUERY_SIZE, '\0');
  const int ret = Nimbra_GetServerFunction(nPlatformHandle, buffer.data(), static_cast<int>(buffer.size()));
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryServerFunction", ret,
                    "Nimbra_GetServerFunction success.", "Nimbra_GetServerFunction failed. error code = %d");
  if (ret == 0) {
    std::vector<ServerFunction> list;
    ReadServerFunctions(CRecord(buffer.data()), kFunctionRoom, list);
    Store(m_serverFunctions, std::move(list));
  }
  NotifyResult(kQueryServerFunction, ret, 0);
  return ret;
}

// Exactly count entries after the count; an empty list sends the count alone.
// A size past the platform's 32-bit argument is refused before anything is
// allocated.
int CSystemConfig::HandleSetServerFunction(int nPlatformHandle, const std::vector<ServerFunction>& functions) {
  const int64_t nSize = ServerFunctionSetSize(functions.size());
  if (nSize > INT32_MAX) {
    NotifyResult(kSetServerFunction, kLocalFailure, 0);
    return kLocalFailure;
  }
  std::vector<char> buffer(static_cast<size_t>(nSize), '\0');
  const int32_t nCount = static_cast<int32_t>(functions.size());
  std::memcpy(buffer.data(), &nCount, sizeof(nCount));
  for (size_t i = 0; i < functions.size(); ++i) {
    char* entry = buffer.data() + sizeof(int32_t) + i * kFunctionEntry;
    tovi::DStr::strcpy_x(entry, kFunctionNameWidth, functions[i].functionName);
    const int32_t nValue = functions[i].functionValue;
    std::memcpy(entry + offsetof(NimbraServerFunctionEntry, nValue252), &nValue, sizeof(nValue));
  }
  const int ret = Nimbra_SetServerFunction(nPlatformHandle, buffer.data(), static_cast<int>(buffer.size()));
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleSetServerFunction", ret,
                    "Nimbra_SetServerFunction success.", "Nimbra_SetServerFunction failed. error code = %d");
  NotifyResult(kSetServerFunction, ret, 0);
  return ret;
}

int CSystemConfig::QueryMediaServers(int (*pfnCall)(int, const char*, void*, int), int nPlatformHandle,
                                     const std::string& strText, std::vector<MediaServerEntry>& store, int nOperation,
                                     const char* szFunction, const char* szOk, const char* szFailed) {
  std::vector<char> buffer(NIMBRA_MEDIA_SERVER_LIST_SIZE, '\0');
  const int ret = pfnCall(nPlatformHandle, strText.c_str(), buffer.data(), static_cast<int>(buffer.size()));
  ORVANE_LOG_RESULT_AT(kLogFile, szFunction, ret, szOk, szFailed, kLogSuccess);
  if (ret == 0) {
    std::vector<MediaServerEntry> list;
    ReadMediaServerList(CRecord(buffer.data()), list);
    Store(store, std::move(list));
  }
  NotifyResult(nOperation, ret, 0);
  return ret;
}

int CSystemConfig::HandleQueryVideoServerList(int nPlatformHandle, const std::string& strText) {
  return QueryMediaServers(Nimbra_GetVideoServerList, nPlatformHandle, strText, m_videoServerList,
                           kQueryVideoServerList, "Orvane::CSystemConfig::HandleQueryVideoServerList",
                           "Nimbra_GetVideoServerList succeed.", "Nimbra_GetVideoServerList failed, error code = %d.");
}

int CSystemConfig::HandleQueryPicServerList(int nPlatformHandle, const std::string& strText) {
  return QueryMediaServers(Nimbra_GetPicServerList, nPlatformHandle, strText, m_picServerList, kQueryPicServerList,
                           "Orvane::CSystemConfig::HandleQueryPicServerList", "Nimbra_GetPicServerList succeed.",
                           "Nimbra_GetPicServerList failed, error code = %d.");
}

}  // namespace Orvane
