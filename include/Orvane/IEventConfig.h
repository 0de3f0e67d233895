#pragma once
// What the screens see of the manager of alarm plans and the templates and types they use.
#include <boost/enable_shared_from_this.hpp>
#include <string>
#include <vector>

namespace Orvane {

class IEventConfigObserver {
 public:
  struct Param {
    int sdkHandle = 0;
    int operationType = 1;
    std::string text;
    int errorCode = 0;
    int requestNumber = -1;
    std::vector<std::string> data;
  };
  virtual void OnEventConfigNotify(const Param& param) = 0;
  virtual ~IEventConfigObserver() = default;
};

class IEventConfig : public boost::enable_shared_from_this<IEventConfig> {
 public:
  virtual ~IEventConfig() = default;
  virtual bool AddObserver(IEventConfigObserver* pObserver) = 0;
  virtual bool RemoveObserver(IEventConfigObserver* pObserver) = 0;
};

}  // namespace Orvane
