#pragma once
// What the screens see of the manager of the server roster and its services.
#include <boost/enable_shared_from_this.hpp>
#include <string>

namespace Orvane {

class IServerConfigObserver {
 public:
  struct Param {
    int managerId = 0;
    int operation = 2;
    int errorCode = 0;
    int requestNumber = 0;
    int resultValue = 0;
    std::string text1;
    std::string text2;
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IServerConfigObserver() = default;
};

class IServerConfig : public boost::enable_shared_from_this<IServerConfig> {
 public:
  virtual ~IServerConfig() = default;
  virtual bool AddObserver(IServerConfigObserver* pObserver) = 0;
  virtual bool RemoveObserver(IServerConfigObserver* pObserver) = 0;
};

}  // namespace Orvane
