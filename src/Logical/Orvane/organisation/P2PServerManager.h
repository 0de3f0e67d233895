#pragma once
#include <string>

#include "Orvane/IP2PServerManager.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CP2PServerManager final : public CManagerBase<CP2PServerManager, IP2PServerManagerObserver> {
 public:
  static constexpr char kLogFile[] = "Logical/Orvane/P2PServerManager";
  explicit CP2PServerManager(int nPlatformHandle);

  virtual int AddP2PPortMapping(const DeviceBaseInfo& info);
  virtual int DelP2PPortMapping(const std::string& strCode);

  int HandleAddP2PPortMapping(int nPlatformHandle, const DeviceBaseInfo& info, int nRequestNum);
  int HandleDelP2PPortMapping(int nPlatformHandle, const std::string& strCode);
};

class CP2PServerManagerDelegate : public CDelegateBase<IP2PServerManager, CP2PServerManager> {
 public:
  using CDelegateBase::CDelegateBase;

  int AddP2PPortMapping(const DeviceBaseInfo& info) override;
  int DelP2PPortMapping(const std::string& strCode) override;
};

}  // namespace Orvane
