#pragma once
// What the screens see of the manager of weekly time templates.
#include <string>
#include <vector>

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

#include "Orvane/ITimeTemplate.h"
#include "Orvane/TimeTemplateRecords.h"

namespace Orvane {

class ITimeTemplateConfigObserver {
 public:
  enum Operation {
    eTemplateDeleted = 1,  // a server notice, once per deleted id
    eAddTimeTemplate = 2,
    eDelTimeTemplate = 3,
    eModifyTimeTemplate = 4,
    eQueryTimeTemplate = 6,
  };

  struct Param {
    int sdkHandle = 0;
    int operationType = 0;
    unsigned int timeTemplateId = 0;
    int errorCode = 0;
    std::vector<std::string> textList1;  // the four lists of the delete answer
    std::vector<std::string> textList2;
    std::vector<std::string> textList3;
    std::vector<std::string> textList4;
    int requestNumber = 0;
  };
  virtual void OnTimeTemplateConfigNotify(const Param& param) = 0;
  virtual ~ITimeTemplateConfigObserver() = default;
};

class ITimeTemplateConfig : public boost::enable_shared_from_this<ITimeTemplateConfig> {
 public:
  virtual ~ITimeTemplateConfig() = default;
  // Appends the id of every live template, in ascending order.
  virtual void GetTimeTemplateIds(std::vector<int>& ids) = 0;
  // The operations return the request number, or -1 when the manager is not ready.
  virtual int AddTimeTemplate(const TimeTemplateInfo& info) = 0;
  virtual int DelTimeTemplate(const unsigned int& timeTemplateId) = 0;
  // Hands a query's list out once; false (output untouched) when there is none.
  virtual bool GetQueryTimeTemplateResult(int nRequestNum, std::vector<TimeTemplateInfo>& templates) = 0;
  // The live template of the id, or an empty pointer.
  virtual boost::shared_ptr<ITimeTemplate> GetTimeTemplate(const unsigned int& timeTemplateId) = 0;
  virtual int ModifyTimeTemplate(const TimeTemplateInfo& info) = 0;
  virtual int QueryTimeTemplate(std::string strName) = 0;
  virtual bool AddObserver(ITimeTemplateConfigObserver* pObserver) = 0;
  virtual bool RemoveObserver(ITimeTemplateConfigObserver* pObserver) = 0;
};

}  // namespace Orvane
