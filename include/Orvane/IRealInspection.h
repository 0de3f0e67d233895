#pragma once
// What the screens see of the manager of real-time inspection plans and point records.
#include <boost/enable_shared_from_this.hpp>
#include <string>

namespace Orvane {

class IRealInspectionObserver {
 public:
  struct Param {
    int managerId = 0;
    int operation = 0;
    int errorCode = 0;
    int requestNumber = 0;
    int totalCount = 0;
    std::string planId;
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IRealInspectionObserver() = default;
};

class IRealInspection : public boost::enable_shared_from_this<IRealInspection> {
 public:
  virtual ~IRealInspection() = default;
  virtual bool AddObserver(IRealInspectionObserver* pObserver) = 0;
  virtual bool RemoveObserver(IRealInspectionObserver* pObserver) = 0;
};

}  // namespace Orvane
