#pragma once
// What the screens see of the manager of storage plans and record plans of channels.
#include <boost/enable_shared_from_this.hpp>
#include <string>
#include <vector>

namespace Orvane {

class IRecordConfigObserver {
 public:
  struct Param {
    int sdkHandle = 0;
    int operationType = 0;
    std::string text;
    int planId = -1;
    std::vector<std::string> data;
    int errorCode = 0;
    int requestNumber = -1;
    int totalCount = 0;
  };
  virtual void OnRecordConfigNotify(const Param& param) = 0;
  virtual ~IRecordConfigObserver() = default;
};

class IRecordConfig : public boost::enable_shared_from_this<IRecordConfig> {
 public:
  virtual ~IRecordConfig() = default;
  virtual bool AddObserver(IRecordConfigObserver* pObserver) = 0;
  virtual bool RemoveObserver(IRecordConfigObserver* pObserver) = 0;
};

}  // namespace Orvane
