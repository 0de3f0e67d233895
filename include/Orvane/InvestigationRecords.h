#pragma once
// Records of the investigation manager that the list collector fills.
#include <string>
#include <vector>

namespace Orvane {

struct IncidentType {
  std::string typeId;
  std::string typeName;
};

struct IncidentLogo {
  int logoId = 0;
  std::string logoPicture;
};

// The platform's answer to changing a case: two lists of identifiers.
struct ModifyIncidentResult {
  std::vector<std::string> firstIds;
  std::vector<std::string> secondIds;
};

}  // namespace Orvane
