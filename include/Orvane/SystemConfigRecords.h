#pragma once
// Records of the system configuration manager that the list collector fills.
#include <string>

namespace Orvane {

// One address associated with a mail user.
struct AssociateMailUser {
  std::string user;
  std::string mailAddress;
};

// One system event type of the log catalogues.
struct EventTypeItem {
  std::string typeId;
  std::string typeName;
  int typeValue = 0;
};

}  // namespace Orvane
