#pragma once
// Host user manager, as far as the plug-in uses it.

namespace UserLogical {

class IUserManager {
 public:
  virtual ~IUserManager() = default;
  virtual int GetPlatformHandle() = 0;
};

}  // namespace UserLogical
