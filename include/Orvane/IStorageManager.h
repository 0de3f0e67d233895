#pragma once
// What the screens see of the manager of disks, disk groups, RAID and storage positions.
#include <boost/enable_shared_from_this.hpp>
#include <string>

namespace Orvane {

class IStorageManagerObserver {
 public:
  struct Param {
    int sdkHandle = 0;
    int operationType = 0;
    int errorCode = 0;
    std::string text;
    int resultFlag = 1;
    int requestNumber = 0;
  };
  virtual void OnStorageManagerNotify(const Param& param) = 0;
  virtual ~IStorageManagerObserver() = default;
};

class IStorageManager : public boost::enable_shared_from_this<IStorageManager> {
 public:
  virtual ~IStorageManager() = default;
  virtual bool AddObserver(IStorageManagerObserver* pObserver) = 0;
  virtual bool RemoveObserver(IStorageManagerObserver* pObserver) = 0;
};

}  // namespace Orvane
