#pragma once
// What the screens see of the manager of the devices the platform manages and their channels.
#include <boost/enable_shared_from_this.hpp>
#include <string>

namespace Orvane {

class IRemoteDeviceObserver {
 public:
  struct Param {
    int nPlatformHandle = 0;
    int nOperation = 0;
    int nErrorCode = 0;
    int nResult = 0;
    int nRequestNum = 0;
    std::string strParam1;
    std::string strParam2;
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IRemoteDeviceObserver() = default;
};

class IRemoteDevice : public boost::enable_shared_from_this<IRemoteDevice> {
 public:
  virtual ~IRemoteDevice() = default;
  virtual bool AddObserver(IRemoteDeviceObserver* pObserver) = 0;
  virtual bool RemoveObserver(IRemoteDeviceObserver* pObserver) = 0;
};

}  // namespace Orvane
