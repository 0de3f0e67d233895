#pragma once
// What the screens see of the manager of system-wide server settings.
#include <boost/enable_shared_from_this.hpp>
#include <string>

namespace Orvane {

class ISystemConfigObserver {
 public:
  struct Param {
    int managerId = 0;
    int operation = 0;
    int errorCode = 0;
    int requestNumber = 0;
    int resultValue = 0;
    std::string text1;
    std::string text2;
    std::string text3;
    std::string serverText;
    int serverValue1 = 0;
    int serverValue2 = 0;
    std::string keyText1;
    std::string keyText2;
    std::string syncTaskText1;
    std::string syncTaskText2;
    int syncTaskValue1 = 0;
    int syncTaskValue2 = 0;
    int syncTaskValue3 = 0;
    int syncTaskValue4 = 0;
    bool syncTaskFlag = false;
    std::string upgradeTaskId;
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~ISystemConfigObserver() = default;
};

class ISystemConfig : public boost::enable_shared_from_this<ISystemConfig> {
 public:
  virtual ~ISystemConfig() = default;
  virtual bool AddObserver(ISystemConfigObserver* pObserver) = 0;
  virtual bool RemoveObserver(ISystemConfigObserver* pObserver) = 0;
};

}  // namespace Orvane
