#pragma once
// What the screens see of the manager of the domains the server knows.
#include <boost/enable_shared_from_this.hpp>
#include <string>

namespace Orvane {

class IDomainManagerObserver {
 public:
  struct Param {
    int nPlatformHandle = 0;
    int nOperation = 0;
    int nErrorCode = 0;
    std::string strParam;
    int nValue1 = 1;
    int nRequestNum = 0;
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IDomainManagerObserver() = default;
};

class IDomainManager : public boost::enable_shared_from_this<IDomainManager> {
 public:
  virtual ~IDomainManager() = default;
  virtual bool AddObserver(IDomainManagerObserver* pObserver) = 0;
  virtual bool RemoveObserver(IDomainManagerObserver* pObserver) = 0;
};

}  // namespace Orvane
