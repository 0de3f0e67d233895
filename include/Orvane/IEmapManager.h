#pragma once
// What the screens see of the manager of raster and vector maps and radar cameras.
#include <boost/enable_shared_from_this.hpp>
#include <string>

namespace Orvane {

class IEmapManagerObserver {
 public:
  struct Param {
    int managerId = 0;
    int operation = 0;
    int errorCode = 0;
    std::string queryKey;
    int resultState = 1;
    int requestNumber = 0;
    bool userFlag = true;
    std::string eventText;
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IEmapManagerObserver() = default;
};

class IEmapManager : public boost::enable_shared_from_this<IEmapManager> {
 public:
  virtual ~IEmapManager() = default;
  virtual bool AddObserver(IEmapManagerObserver* pObserver) = 0;
  virtual bool RemoveObserver(IEmapManagerObserver* pObserver) = 0;
};

}  // namespace Orvane
