#pragma once
// What the screens see of the manager of backup plans of channels and devices.
#include <boost/enable_shared_from_this.hpp>
#include <string>
#include <vector>

namespace Orvane {

class IRecordBackupConfigObserver {
 public:
  struct Param {
    int sdkHandle = 0;
    int operationType = 0;
    std::string text;
    int planId = -1;
    int errorCode = 0;
    int requestNumber = -1;
    int totalCount = 0;
    std::vector<std::string> data;
  };
  virtual void OnRecordBackupConfigNotify(const Param& param) = 0;
  virtual ~IRecordBackupConfigObserver() = default;
};

class IRecordBackupConfig : public boost::enable_shared_from_this<IRecordBackupConfig> {
 public:
  virtual ~IRecordBackupConfig() = default;
  virtual bool AddObserver(IRecordBackupConfigObserver* pObserver) = 0;
  virtual bool RemoveObserver(IRecordBackupConfigObserver* pObserver) = 0;
};

}  // namespace Orvane
