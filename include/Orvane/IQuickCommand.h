#pragma once
// What the screens see of the manager of the quick commands kept in the server's user data.
#include <boost/enable_shared_from_this.hpp>
#include <string>
#include <vector>

namespace Orvane {

// One quick command (the record's name is spelled so).
struct QucikComandInfo {
  int nMethod = 0;
  std::string strName;
  std::string strUrl;
};

class IQuickCommandObserver {
 public:
  enum Operation { eSaveQuickCommandInfo = 0, eQueryQuickCommandInfo = 1 };

  struct Param {
    int nPlatformHandle = 0;
    int nOperation = 0;
    int nErrorCode = 0;
    int nRequestNum = 0;  // always 0: neither operation draws a number
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IQuickCommandObserver() = default;
};

class IQuickCommand : public boost::enable_shared_from_this<IQuickCommand> {
 public:
  virtual ~IQuickCommand() = default;
  // Both return 0, or -1 when the manager is not ready. Saving leaves the
  // cached list alone; a successful query replaces it.
  virtual int SaveQuickCommandInfo(const std::vector<QucikComandInfo>& vecCommands) = 0;
  virtual int QueryQuickCommandInfo() = 0;
  // The list of the last successful query, replacing the content of `out`.
  virtual void GetQuickCommandInfo(std::vector<QucikComandInfo>& out) = 0;
  virtual bool AddObserver(IQuickCommandObserver* pObserver) = 0;
  virtual bool RemoveObserver(IQuickCommandObserver* pObserver) = 0;
};

}  // namespace Orvane
