#pragma once
// What the screens see of the manager of the quick commands kept in the server's user data.

#include <boost/enable_shared_from_this.hpp>

namespace Orvane {

class IQuickCommandObserver {
 public:
  struct Param {
    int nPlatformHandle = 0;
    int nOperation = 0;
    int nErrorCode = 0;
    int nRequestNum = 0;
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IQuickCommandObserver() = default;
};

class IQuickCommand : public boost::enable_shared_from_this<IQuickCommand> {
 public:
  virtual ~IQuickCommand() = default;
  virtual bool AddObserver(IQuickCommandObserver* pObserver) = 0;
  virtual bool RemoveObserver(IQuickCommandObserver* pObserver) = 0;
};

}  // namespace Orvane
