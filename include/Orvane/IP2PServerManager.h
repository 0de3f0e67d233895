#pragma once
// What the screens see of the manager of P2P port mappings of devices.
#include <string>

#include <boost/enable_shared_from_this.hpp>

namespace Orvane {

struct DeviceBaseInfo {
  std::string strLabel;       // echoed in the notification
  std::string strDeviceCode;  // the device of the mapping; a request without it is dropped
  std::string strExtra1;
  std::string strExtra2;
  std::string strExtra3;
  int nParam1 = 0;
  int nParam2 = 0;
  int nParam3 = 0;
  int nParam4 = 0;     // echoed in the notification
  bool bParam = false;  // echoed in the notification
};

class IP2PServerManagerObserver {
 public:
  enum Operation { eAddP2PPortMapping = 0, eDelP2PPortMapping = 1 };

  struct Param {
    int nPlatformHandle = 0;
    int nOperation = 0;
    int nErrorCode = 0;
    std::string strMappingCode;  // the code of a removal
    int nRequestNum = 0;         // adding only
    std::string strLabel;
    std::string strResult;  // the platform's answer to a successful add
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
  // Returns the request number, or -1 when the manager is not ready.
  virtual int AddP2PPortMapping(const DeviceBaseInfo& info) = 0;
  // Returns 0, or -1 when the manager is not ready.
  virtual int DelP2PPortMapping(const std::string& strCode) = 0;
  virtual bool AddObserver(IP2PServerManagerObserver* pObserver) = 0;
  virtual bool RemoveObserver(IP2PServerManagerObserver* pObserver) = 0;
};

}  // namespace Orvane
