#pragma once
// Records of the time template manager that the list collector fills.
#include <string>
#include <vector>

namespace Orvane {

// One period of a schedule: its begin and end as the platform's texts.
struct TimePeriod {
  std::string beginTime;
  std::string endTime;
};

// The platform's answer to deleting a time template: four lists of texts that
// the delete notification carries as they are.
struct TimeTemplateDeleteAnswer {
  std::vector<std::string> textList1;
  std::vector<std::string> textList2;
  std::vector<std::string> textList3;
  std::vector<std::string> textList4;
};

}  // namespace Orvane
