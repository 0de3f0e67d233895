#pragma once
// A live time template: the latest record the manager has seen for one id,
// telling its observers when a refresh changes its name or its periods.
#include <map>
#include <string>
#include <vector>

#include <boost/enable_shared_from_this.hpp>

#include "Orvane/TimeTemplateRecords.h"

namespace Orvane {

class ITimeTemplateObserver {
 public:
  enum Operation { eNameChanged = 0, ePeriodsChanged = 1 };

  struct Param {
    int sdkHandle = 0;
    int operationType = 0;
    unsigned int timeTemplateId = 0;
    std::string name;  // the new name for eNameChanged, else empty
    int reserved = 0;
  };
  virtual void OnTimeTemplateNotify(const Param& param) = 0;
  virtual ~ITimeTemplateObserver() = default;
};

class ITimeTemplate : public boost::enable_shared_from_this<ITimeTemplate> {
 public:
  virtual ~ITimeTemplate() = default;
  virtual unsigned int GetId() = 0;
  virtual std::string GetName() = 0;
  virtual int GetType() = 0;
  // Copies the day's periods into the output; a day the template lacks leaves it as it was.
  virtual void GetDayPeriods(int nDay, std::vector<TimePeriod>& periods) = 0;
  virtual void GetPeriods(std::map<int, std::vector<TimePeriod>>& periods) = 0;
  virtual bool AddObserver(ITimeTemplateObserver* pObserver) = 0;
  virtual bool RemoveObserver(ITimeTemplateObserver* pObserver) = 0;
};

}  // namespace Orvane
