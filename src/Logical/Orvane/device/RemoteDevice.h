#pragma once
#include "Orvane/IRemoteDevice.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CRemoteDevice : public CManagerBase<CRemoteDevice, IRemoteDeviceObserver> {
 public:
  explicit CRemoteDevice(int nPlatformHandle);

  // Server messages the registry routes here.
  void OnServerMessage133(const void* pData, int nDataLen);
  void OnServerMessage134(const void* pData, int nDataLen);
  void OnServerMessage135(const void* pData, int nDataLen);
  void OnServerMessage287(const void* pData, int nDataLen);
};

class CRemoteDeviceDelegate : public CDelegateBase<IRemoteDevice, CRemoteDevice> {
 public:
  using CDelegateBase::CDelegateBase;
};

}  // namespace Orvane
