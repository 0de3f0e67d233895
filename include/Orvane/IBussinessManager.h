#pragma once
// What the screens see of the manager of the shops of an organisation.
#include <boost/enable_shared_from_this.hpp>
#include <string>

namespace Orvane {

class IBussinessManagerObserver {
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
  virtual ~IBussinessManagerObserver() = default;
};

class IBussinessManager : public boost::enable_shared_from_this<IBussinessManager> {
 public:
  virtual ~IBussinessManager() = default;
  virtual bool AddObserver(IBussinessManagerObserver* pObserver) = 0;
  virtual bool RemoveObserver(IBussinessManagerObserver* pObserver) = 0;
};

}  // namespace Orvane
