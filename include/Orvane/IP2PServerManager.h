#pragma once
// What the screens see of the manager of P2P port mappings.
#include <boost/enable_shared_from_this.hpp>
#include <string>

namespace Orvane {

class IP2PServerManagerObserver {
 public:
  struct Param {
    int nPlatformHandle = 0;
    int nOperation = 0;
    int nErrorCode = 0;
    std::string strMappingCode;
    int nRequestNum = 0;
    std::string strLabel;
    std::string strResult;
    int nResult1 = 0;
    int nResult2 = 0;
    int nResult3 = 0;
    int nResult4 = 0;
    long long llExtra = 0;
    bool bExtra = false;
    int nParam4 = 0;
    bool bParam = false;
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IP2PServerManagerObserver() = default;
};

class IP2PServerManager : public boost::enable_shared_from_this<IP2PServerManager> {
 public:
  virtual ~IP2PServerManager() = default;
  virtual bool AddObserver(IP2PServerManagerObserver* pObserver) = 0;
  virtual bool RemoveObserver(IP2PServerManagerObserver* pObserver) = 0;
};

}  // namespace Orvane
