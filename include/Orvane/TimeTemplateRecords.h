#pragma once
// Records of the time template manager that the list collector fills.
#include <map>
#include <string>
#include <vector>

namespace Orvane {

// One period of a schedule: its begin and end as the platform's texts.
struct TimePeriod {
  std::string beginTime;
  std::string endTime;
};

// A named week schedule: per day number (1 to 7) the day's periods in the
// server's order.
struct TimeTemplateInfo {
  unsigned int timeTemplateId = 4294967295u;
  std::string name;
  int type = 1;  // reported by the server; add and modify send 0 in its place
  std::map<int, std::vector<TimePeriod>> periods;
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
