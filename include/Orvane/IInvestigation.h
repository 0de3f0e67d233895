#pragma once
// What the screens see of the manager of investigation cases.
#include <boost/enable_shared_from_this.hpp>
#include <string>
#include <vector>

namespace Orvane {

class IInvestigationObserver {
 public:
  struct Param {
    int managerId = 0;
    int operation = 0;
    std::string spareText;
    int errorCode = 0;
    int requestNumber = 0;
    std::string recordId;
    int result1 = 0;
    int result2 = 0;
    int result3 = 0;
    int deletedKind = 0;
    std::vector<std::string> deletedIds;
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IInvestigationObserver() = default;
};

class IInvestigation : public boost::enable_shared_from_this<IInvestigation> {
 public:
  virtual ~IInvestigation() = default;
  virtual bool AddObserver(IInvestigationObserver* pObserver) = 0;
  virtual bool RemoveObserver(IInvestigationObserver* pObserver) = 0;
};

}  // namespace Orvane
