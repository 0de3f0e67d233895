#include "system/ServerConfig.h"

#include <utility>

#include <boost/thread/locks.hpp>

#include "Nimbra/Nimbra.h"
#include "collection/RecordReader.h"
#include "collection/ServerConverters.h"
#include "frame/FixedTextArray.h"
#include "frame/KeyedStore.h"
#include "frame/Log.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

const char kSystemConfigQueue[] = "CSystemConfig";  // the export waits behind the system settings' calls

enum Operation : int {
  kQueryServer = 1,
  kQueryServerList = 2,
  kQueryServerDetail = 3,
  kDelServer = 4,
  kEnableServer = 5,
  kDisableServer = 6,
  kSetMainServerName = 7,
  kSetServerInfo = 8,
  kSwitchServer = 9,
  kServerTotal = 10,
  kQueryServerLogServerList = 11,
  kSetServiceLogStatus = 12,
  kExportServiceDebugLog = 13,
};

enum ResultType : unsigned int {
  kServerDetail = 10200,
  kServerPage = 10201,
  kServerPageAlso = 10202,
  kLogServerPage = 10204,
};

}  // namespace

CServerConfig::CServerConfig(int nRegistryKey) : CManagerBase(nRegistryKey, "CServerConfig") {}

int CServerConfig::QueryServer(const QueryServerParam& param) {
  return Request<&CServerConfig::HandleQueryServer>(CurrentPlatformHandle(), param);
}

int CServerConfig::QueryServerList() { return Request<&CServerConfig::HandleQueryServerList>(CurrentPlatformHandle()); }

int CServerConfig::QueryServerDetail(const std::string& strServerId) {
  return Request<&CServerConfig::HandleQueryServerDetail>(CurrentPlatformHandle(), strServerId);
}

int CServerConfig::SetMainServerName(const std::string& strName) {
  return RequestWithoutNumber<&CServerConfig::HandleSetMainServerName>(CurrentPlatformHandle(), strName);
}

int CServerConfig::SetServerInfo(const ServerOtherConfigInfo& info) {
  return RequestWithoutNumber<&CServerConfig::HandleSetServerInfo>(CurrentPlatformHandle(), info);
}

int CServerConfig::DelServer(const std::string& strServerId) {
  return RequestWithoutNumber<&CServerConfig::HandleDelServer>(CurrentPlatformHandle(), strServerId);
}

int CServerConfig::DisableServer(const std::string& strServerId) {
  return RequestWithoutNumber<&CServerConfig::HandleDisableServer>(CurrentPlatformHandle(), strServerId);
}

int CServerConfig::EnableServer(const std::string& strServerId) {
  return RequestWithoutNumber<&CServerConfig::HandleEnableServer>(CurrentPlatformHandle(), strServerId);
}

int CServerConfig::SwitchServer(const SwitchServerParam& param) {
  return RequestWithoutNumber<&CServerConfig::HandleSwitchServer>(CurrentPlatformHandle(), param);
}

int CServerConfig::QueryServerLogServerList(const QueryServerParam& param) {
  return Request<&CServerConfig::HandleQueryServerLogServerList>(CurrentPlatformHandle(), param);
}

int CServerConfig::SetServiceLogStatus(int nStatus, const std::string& strServerId) {
  return Request<&CServerConfig::HandleSetServiceLogStatus>(CurrentPlatformHandle(), nStatus, strServerId);
}

int CServerConfig::ExportServiceDebugLog(const ServiceDebugLogExportParam& param) {
  return RequestOn<&CServerConfig::HandleExportServiceDebugLog>(kSystemConfigQueue, CurrentPlatformHandle(), param);
}

// The page and the whole list share one cache, so each getter takes the other's numbers.
int CServerConfig::GetQueryServerResult(int nRequestNum, std::vector<ServerInfo>& servers) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  return TakeResult(m_serverListResults, nRequestNum, servers);
}

int CServerConfig::GetServerListResult(int nRequestNum, std::vector<ServerInfo>& servers) {
  return GetQueryServerResult(nRequestNum, servers);
}

int CServerConfig::GetServerDetailResult(int nRequestNum, ServerDetailInfo& detail) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  return TakeResult(m_serverDetailResults, nRequestNum, detail);
}

int CServerConfig::GetLogServerListResult(int nRequestNum, std::vector<LogServerInfo>& servers) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  return TakeResult(m_logServerListResults, nRequestNum, servers);
}

void CServerConfig::ServerConfigCallback(unsigned int nType, const void* pRecord, intptr_t nNumber, void* pUser) {
  if (!pRecord || !pUser || nNumber == 0) return;
  try {
    const CRecord record(pRecord);
    // A type added here joins the Shapes() table of fuzz/collector_fuzz.cpp
    // with its record's shape, and seeds in its corpus.
    switch (nType) {
      case kServerDetail:
        ConvertServerDetail(record, *static_cast<ServerDetailInfo*>(pUser));
        break;
      case kServerPage:
      case kServerPageAlso:
        ConvertServerPage(record, *static_cast<CollectedPage<ServerInfo>*>(pUser));
        break;
      case kLogServerPage:
        ConvertLogServerPage(record, *static_cast<CollectedPage<LogServerInfo>*>(pUser));
        break;
      default:
        break;
    }
  } catch (...) {
    // Nothing may unwind into the platform library; what was read stays.
  }
}

// A successful page tells its total first (request number 0), then the request's own result.
int CServerConfig::HandleQueryServer(int nPlatformHandle, const QueryServerParam& param, int nRequestNum) {
  NimbraServerPageRequest page{};
  page.nPageFirst = param.pageFirst;
  page.nPageSecond = param.pageSecond;
  char szQueryText[512] = {};
  tovi::DStr::strcpy_x(szQueryText, sizeof(szQueryText), param.queryText);
  CollectedPage<ServerInfo> collected;
  const int ret = Nimbra_GetServerInfosByPage(nPlatformHandle, &page, szQueryText, ServerConfigCallback, &collected);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CServerConfig::HandleQueryServer", ret, "Nimbra_GetServerInfosByPage success.",
                    "Nimbra_GetServerInfosByPage failed. error code = %d");
  if (ret == 0) {
    {
      boost::lock_guard<boost::mutex> lock(m_cacheMutex);
      StoreEntry(m_serverListResults, nRequestNum, std::move(collected.items));
    }
    Param total = NewParam(kServerTotal, 0);
    total.resultValue = collected.total;
    Notify(total);
  }
  NotifyResult(kQueryServer, ret, nRequestNum);
  return ret;
}

int CServerConfig::HandleQueryServerList(int nPlatformHandle, int nRequestNum) {
  CollectedPage<ServerInfo> collected;
  const int ret = Nimbra_GetServerInfos(nPlatformHandle, ServerConfigCallback, &collected);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CServerConfig::HandleQueryServerList", ret, "Nimbra_GetServerInfos success.",
                    "Nimbra_GetServerInfos failed. error code = %d");
  if (ret == 0) {
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    StoreEntry(m_serverListResults, nRequestNum, std::move(collected.items));
  }
  NotifyResult(kQueryServerList, ret, nRequestNum);
  return ret;
}

int CServerConfig::HandleQueryServerDetail(int nPlatformHandle, const std::string& strServerId, int nRequestNum) {
  char szServerId[64] = {};
  tovi::DStr::strcpy_x(szServerId, sizeof(szServerId), strServerId);
  ServerDetailInfo detail;
  const int ret = Nimbra_GetServerInfo(nPlatformHandle, szServerId, ServerConfigCallback, &detail);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CServerConfig::HandleQueryServerDetail", ret, "Nimbra_GetServerInfo success.",
                    "Nimbra_GetServerInfo failed. error code = %d");
  if (ret == 0) {
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    StoreEntry(m_serverDetailResults, nRequestNum, std::move(detail));
  }
  NotifyResult(kQueryServerDetail, ret, nRequestNum);
  return ret;
}

int CServerConfig::CallWithServerId(int (*pfnCall)(int, const char*), int nPlatformHandle,
                                    const std::string& strServerId, const char* szFunction, const char* szOk,
                                    const char* szFailed, int nOperation) {
  char szServerId[64] = {};
  tovi::DStr::strcpy_x(szServerId, sizeof(szServerId), strServerId);
  const int ret = pfnCall(nPlatformHandle, szServerId);
  ORVANE_LOG_RESULT(kLogFile, szFunction, ret, szOk, szFailed);
  NotifyResult(nOperation, ret, 0);
  return ret;
}

int CServerConfig::HandleDelServer(int nPlatformHandle, const std::string& strServerId) {
  return CallWithServerId(Nimbra_DeleteServerInfo, nPlatformHandle, strServerId,
                          "Orvane::CServerConfig::HandleDelServer", "Nimbra_DeleteServerInfo success.",
                          "Nimbra_DeleteServerInfo failed. error code = %d", kDelServer);
}

int CServerConfig::HandleEnableServer(int nPlatformHandle, const std::string& strServerId) {
  return CallWithServerId(Nimbra_EnableServer, nPlatformHandle, strServerId,
                          "Orvane::CServerConfig::HandleEnableServer", "Nimbra_EnableServer success.",
                          "Nimbra_EnableServer failed. error code = %d", kEnableServer);
}

int CServerConfig::HandleDisableServer(int nPlatformHandle, const std::string& strServerId) {
  return CallWithServerId(Nimbra_DisableServer, nPlatformHandle, strServerId,
                          "Orvane::CServerConfig::HandleDisableServer", "Nimbra_DisableServer success.",
                          "Nimbra_DisableServer failed. error code = %d", kDisableServer);
}

int CServerConfig::HandleSetMainServerName(int nPlatformHandle, const std::string& strName) {
  char szName[256] = {};
  tovi::DStr::strcpy_x(szName, sizeof(szName), strName);
  const int ret = Nimbra_UpdateMainServerName(nPlatformHandle, szName);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CServerConfig::HandleSetMainServerName", ret,
                    "Nimbra_UpdateMainServerName success.", "Nimbra_UpdateMainServerName failed. error code = %d");
  NotifyResult(kSetMainServerName, ret, 0);
  return ret;
}

// Empty identifier lists go as count 0 and a null array.
int CServerConfig::HandleSetServerInfo(int nPlatformHandle, const ServerOtherConfigInfo& info) {
  const CFixedTextsFor<decltype(NimbraServerUpdateRequest::pFirstIds)> firstIds(info.firstIdList);
  const CFixedTextsFor<decltype(NimbraServerUpdateRequest::pSecondIds)> secondIds(info.secondIdList);
  NimbraServerUpdateRequest request{};
  tovi::DStr::strcpy_x(request.szServerId, sizeof(request.szServerId), info.serverId);
  tovi::DStr::strcpy_x(request.szConfigText, sizeof(request.szConfigText), info.configText);
  request.nConfigValue = info.configValue;
  request.nFirstCount = firstIds.Count();
  request.pFirstIds = firstIds.Data();
  request.nSecondCount = secondIds.Count();
  request.pSecondIds = secondIds.Data();
  const int ret = Nimbra_UpdateServerInfo(nPlatformHandle, &request);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CServerConfig::HandleSetServerInfo", ret, "Nimbra_UpdateServerInfo success.",
                    "Nimbra_UpdateServerInfo failed. error code = %d");
  NotifyResult(kSetServerInfo, ret, 0);
  return ret;
}

// The record's third member goes first, at 4; its second at 68.
int CServerConfig::HandleSwitchServer(int nPlatformHandle, const SwitchServerParam& param) {
  NimbraServerSwitchRequest request{};
  request.nSwitchValue = param.switchValue;
  tovi::DStr::strcpy_x(request.szFirstText, sizeof(request.szFirstText), param.firstText);
  tovi::DStr::strcpy_x(request.szSecondText, sizeof(request.szSecondText), param.secondText);
  const int ret = Nimbra_SwitchServer(nPlatformHandle, &request);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CServerConfig::HandleSwitchServer", ret, "Nimbra_SwitchServer success.",
                    "Nimbra_SwitchServer failed. error code = %d");
  NotifyResult(kSwitchServer, ret, 0);
  return ret;
}

int CServerConfig::HandleQueryServerLogServerList(int nPlatformHandle, const QueryServerParam& param,
                                                  int nRequestNum) {
  NimbraLogServerPageRequest page{};
  page.nPageFirst = param.pageFirst;
  page.nPageSecond = param.pageSecond;
  tovi::DStr::strcpy_x(page.szQueryText, sizeof(page.szQueryText), param.queryText);
  CollectedPage<LogServerInfo> collected;
  const int ret = Nimbra_GetPageServerLogServerInfo(nPlatformHandle, &page, ServerConfigCallback, &collected);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CServerConfig::HandleQueryServerLogServerList", ret,
                    "Nimbra_GetPageServerLogServerInfo success.",
                    "Nimbra_GetPageServerLogServerInfo failed. error code = %d");
  if (ret == 0) {
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    StoreEntry(m_logServerListResults, nRequestNum, std::move(collected.items));
  }
  Param result = NewParam(kQueryServerLogServerList, ret);
  result.requestNumber = nRequestNum;
  result.resultValue = collected.total;
  Notify(result);
  return ret;
}

// The identifier goes as the caller's own text.
int CServerConfig::HandleSetServiceLogStatus(int nPlatformHandle, int nStatus, const std::string& strServerId,
                                             int nRequestNum) {
  const int ret = Nimbra_SetServerDebugStatus(nPlatformHandle, nStatus, strServerId.c_str());
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CServerConfig::HandleSetServiceLogStatus", ret,
                    "Nimbra_SetServerDebugStatus success.", "Nimbra_SetServerDebugStatus failed. error code = %d");
  NotifyResult(kSetServiceLogStatus, ret, nRequestNum);
  return ret;
}

// The zero-filled answer is read whatever the outcome.
int CServerConfig::HandleExportServiceDebugLog(int nPlatformHandle, const ServiceDebugLogExportParam& param,
                                               int nRequestNum) {
  NimbraDebugLogExportRequest request{};
  tovi::DStr::strcpy_x(request.szText1, sizeof(request.szText1), param.exportText1);
  request.nExportValue = param.exportValue;
  tovi::DStr::strcpy_x(request.szText2, sizeof(request.szText2), param.exportText2);
  NimbraExportAnswer result{};
  const int ret = Nimbra_ExportServiceDebugLog(nPlatformHandle, &request, &result);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CServerConfig::HandleExportServiceDebugLog", ret,
                    "Nimbra_ExportServiceDebugLog success.", "Nimbra_ExportServiceDebugLog failed. error code = %d");
  const CRecord answer(&result);
  Param notice = NewParam(kExportServiceDebugLog, ret);
  notice.requestNumber = nRequestNum;
  notice.text1 = answer.Text(1280, 64);
  notice.text2 = answer.Text(0, 1280);
  Notify(notice);
  return ret;
}

}  // namespace Orvane
