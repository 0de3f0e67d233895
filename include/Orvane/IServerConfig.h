#pragma once
// What the screens see of the manager of the server roster and its services.
#include <boost/enable_shared_from_this.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace Orvane {

// One page of servers, or of log servers, asked for by text.
struct QueryServerParam {
  std::string queryText;
  int pageSecond = 0;
  int pageFirst = 0;
};

struct SwitchServerParam {
  int switchValue = 0;
  std::string secondText;
  std::string firstText;
};

struct ServerOtherConfigInfo {
  std::string serverId;
  std::string configText;
  int configValue = 0;
  std::vector<std::string> firstIdList;
  std::vector<std::string> secondIdList;
};

struct ServiceDebugLogExportParam {
  std::string exportText1;
  int64_t exportValue = 0;  // passed to the server unchanged
  std::string exportText2;
};

// One server of a list.
struct ServerInfo {
  std::string serverId;
  std::string textA;
  std::string textB;
  std::string textC;
  int valueB = 3;
  int valueA = 1;
  int valueC = 0;
  int valueD = 0;
};

// One entry of the two lists of a server's details.
struct ServerDetailEntry {
  std::string serverId;
  std::string textB;
  std::string textC;
  int valueA = 2;
  std::string textD;
  std::string textE;
};

// One server's details.
struct ServerDetailInfo {
  std::string serverId;
  std::string textB;
  std::string textC;
  int valueB = 1;
  int valueA = 2;
  int valueC = 0;
  std::vector<ServerDetailEntry> firstEntries;
  std::vector<ServerDetailEntry> secondEntries;
};

// One server that keeps server logs.
struct LogServerInfo {
  std::string logText1;
  std::string logText2;
  std::string serverId;
  std::string logText3;
  std::string logText4;
  int logValue1 = 0;
  int logValue2 = 0;
};

class IServerConfigObserver {
 public:
  struct Param {
    int managerId = 0;
    int operation = 2;
    int errorCode = 0;
    int requestNumber = 0;
    int resultValue = 0;
    std::string text1;
    std::string text2;
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IServerConfigObserver() = default;
};

// Asynchronous operations return their request number, 0 where they draw
// none, or -1 when the manager is not ready. A result getter returns 0 when
// the request number has an entry (taken once), else -1 with the output untouched.
class IServerConfig : public boost::enable_shared_from_this<IServerConfig> {
 public:
  virtual ~IServerConfig() = default;
  virtual int QueryServer(const QueryServerParam& param) = 0;                                    // 1
  virtual int GetQueryServerResult(int requestNumber, std::vector<ServerInfo>& servers) = 0;     // 2
  virtual int QueryServerList() = 0;                                                             // 3
  virtual int GetServerListResult(int requestNumber, std::vector<ServerInfo>& servers) = 0;      // 4
  virtual int QueryServerDetail(std::string serverId) = 0;                                       // 5
  virtual int GetServerDetailResult(int requestNumber, ServerDetailInfo& detail) = 0;            // 6
  virtual int SetMainServerName(std::string name) = 0;                                           // 7
  virtual int SetServerInfo(const ServerOtherConfigInfo& info) = 0;                              // 8
  virtual int DelServer(std::string serverId) = 0;                                               // 9
  virtual int DisableServer(std::string serverId) = 0;                                           // 10
  virtual int EnableServer(std::string serverId) = 0;                                            // 11
  virtual int SwitchServer(const SwitchServerParam& param) = 0;                                  // 12
  virtual int QueryServerLogServerList(const QueryServerParam& param) = 0;                       // 13
  virtual int GetLogServerListResult(int requestNumber, std::vector<LogServerInfo>& servers) = 0;  // 14
  virtual int SetServiceLogStatus(int status, std::string serverId) = 0;                         // 15
  virtual int ExportServiceDebugLog(const ServiceDebugLogExportParam& param) = 0;                // 16
  virtual bool AddObserver(IServerConfigObserver* pObserver) = 0;                                // 17
  virtual bool RemoveObserver(IServerConfigObserver* pObserver) = 0;                             // 18
};

}  // namespace Orvane
