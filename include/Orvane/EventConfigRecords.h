#pragma once
// Records of the event configuration manager that the list collector fills.
#include <string>
#include <vector>

namespace Orvane {

// One plan the platform could not save or switch, as it reports it.
struct EventFailInfo {
  std::string id;
  std::string name;
  std::string detail;
  int code = 0;
};

// Answer of adding or changing an alarm plan.
struct EventOperateResult {
  std::vector<EventFailInfo> failures;
  std::vector<std::string> ids;
};

struct AlarmProtocolTemplateInfo {
  std::string templateId;
  std::string name;
  std::string content;
};

}  // namespace Orvane
