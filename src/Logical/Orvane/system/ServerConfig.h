#pragma once
// The manager of the server roster: lists (whole or by page), details,
// log servers, and the changes to servers. Query answers go into three caches
// keyed by request number, taken once by their getters.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <boost/thread/mutex.hpp>

#include "Orvane/IServerConfig.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CServerConfig : public CManagerBase<CServerConfig, IServerConfigObserver, Common::ObserverOrder::OldestFirst> {
 public:
  static constexpr char kLogFile[] = "Logical/Orvane/ServerConfig";
  explicit CServerConfig(int nRegistryKey);

  int QueryServer(const QueryServerParam& param);
  int GetQueryServerResult(int nRequestNum, std::vector<ServerInfo>& servers);
  int QueryServerList();
  int GetServerListResult(int nRequestNum, std::vector<ServerInfo>& servers);
  int QueryServerDetail(const std::string& strServerId);
  int GetServerDetailResult(int nRequestNum, ServerDetailInfo& detail);
  int SetMainServerName(const std::string& strName);
  int SetServerInfo(const ServerOtherConfigInfo& info);
  int DelServer(const std::string& strServerId);
  int DisableServer(const std::string& strServerId);
  int EnableServer(const std::string& strServerId);
  int SwitchServer(const SwitchServerParam& param);
  int QueryServerLogServerList(const QueryServerParam& param);
  int GetLogServerListResult(int nRequestNum, std::vector<LogServerInfo>& servers);
  int SetServiceLogStatus(int nStatus, const std::string& strServerId);
  int ExportServiceDebugLog(const ServiceDebugLogExportParam& param);

  int HandleQueryServer(int nPlatformHandle, const QueryServerParam& param, int nRequestNum);
  int HandleQueryServerList(int nPlatformHandle, int nRequestNum);
  int HandleQueryServerDetail(int nPlatformHandle, const std::string& strServerId, int nRequestNum);
  int HandleDelServer(int nPlatformHandle, const std::string& strServerId);
  int HandleEnableServer(int nPlatformHandle, const std::string& strServerId);
  int HandleDisableServer(int nPlatformHandle, const std::string& strServerId);
  int HandleSetMainServerName(int nPlatformHandle, const std::string& strName);
  int HandleSetServerInfo(int nPlatformHandle, const ServerOtherConfigInfo& info);
  int HandleSwitchServer(int nPlatformHandle, const SwitchServerParam& param);
  int HandleQueryServerLogServerList(int nPlatformHandle, const QueryServerParam& param, int nRequestNum);
  int HandleSetServiceLogStatus(int nPlatformHandle, int nStatus, const std::string& strServerId, int nRequestNum);
  int HandleExportServiceDebugLog(int nPlatformHandle, const ServiceDebugLogExportParam& param, int nRequestNum);

  // The list callback of the four list calls: 10200 fills a ServerDetailInfo,
  // 10201 and 10202 a page of ServerInfo, 10204 a page of LogServerInfo (the
  // user data the call passed); other types, null pointers and a zero third
  // value are ignored. Nothing escapes it: it runs inside a C library.
  static void ServerConfigCallback(unsigned int nType, const void* pRecord, intptr_t nNumber, void* pUser);

 private:
  // The three calls that take a server identifier alone.
  int CallWithServerId(int (*pfnCall)(int, const char*), int nPlatformHandle, const std::string& strServerId,
                       const char* szFunction, const char* szOk, const char* szFailed, int nOperation);

  boost::mutex m_cacheMutex;  // guards the three caches below
  std::map<int, std::vector<ServerInfo>> m_serverListResults;
  std::map<int, ServerDetailInfo> m_serverDetailResults;
  std::map<int, std::vector<LogServerInfo>> m_logServerListResults;
};

class CServerConfigDelegate : public CDelegateBase<IServerConfig, CServerConfig> {
 public:
  using CDelegateBase::CDelegateBase;

  int QueryServer(const QueryServerParam& param) override { return m_pManager->QueryServer(param); }
  int GetQueryServerResult(int nRequestNum, std::vector<ServerInfo>& servers) override {
    return m_pManager->GetQueryServerResult(nRequestNum, servers);
  }
  int QueryServerList() override { return m_pManager->QueryServerList(); }
  int GetServerListResult(int nRequestNum, std::vector<ServerInfo>& servers) override {
    return m_pManager->GetServerListResult(nRequestNum, servers);
  }
  int QueryServerDetail(std::string strServerId) override { return m_pManager->QueryServerDetail(strServerId); }
  int GetServerDetailResult(int nRequestNum, ServerDetailInfo& detail) override {
    return m_pManager->GetServerDetailResult(nRequestNum, detail);
  }
  int SetMainServerName(std::string strName) override { return m_pManager->SetMainServerName(strName); }
  int SetServerInfo(const ServerOtherConfigInfo& info) override { return m_pManager->SetServerInfo(info); }
  int DelServer(std::string strServerId) override { return m_pManager->DelServer(strServerId); }
  int DisableServer(std::string strServerId) override { return m_pManager->DisableServer(strServerId); }
  int EnableServer(std::string strServerId) override { return m_pManager->EnableServer(strServerId); }
  int SwitchServer(const SwitchServerParam& param) override { return m_pManager->SwitchServer(param); }
  int QueryServerLogServerList(const QueryServerParam& param) override {
    return m_pManager->QueryServerLogServerList(param);
  }
  int GetLogServerListResult(int nRequestNum, std::vector<LogServerInfo>& servers) override {
    return m_pManager->GetLogServerListResult(nRequestNum, servers);
  }
  int SetServiceLogStatus(int nStatus, std::string strServerId) override {
    return m_pManager->SetServiceLogStatus(nStatus, strServerId);
  }
  int ExportServiceDebugLog(const ServiceDebugLogExportParam& param) override {
    return m_pManager->ExportServiceDebugLog(param);
  }
};

}  // namespace Orvane
