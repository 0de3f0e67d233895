#pragma once
// What the screens see of the manager of weekly time templates.
#include <boost/enable_shared_from_this.hpp>
#include <string>
#include <vector>

namespace Orvane {

class ITimeTemplateConfigObserver {
 public:
  struct Param {
    int sdkHandle = 0;
    int operationType = 0;
    unsigned int timeTemplateId = 0;
    int errorCode = 0;
    std::vector<std::string> textList1;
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
  virtual bool AddObserver(ITimeTemplateConfigObserver* pObserver) = 0;
  virtual bool RemoveObserver(ITimeTemplateConfigObserver* pObserver) = 0;
};

}  // namespace Orvane
