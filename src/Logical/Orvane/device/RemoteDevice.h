#pragma once
#include <boost/shared_ptr.hpp>

#include "Orvane/IRemoteDevice.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CRemoteDevice : public CManagerBase<CRemoteDevice, IRemoteDeviceObserver> {
 public:
  explicit CRemoteDevice(int nPlatformHandle);

  // Server messages the registry routes here.
  void OnServerMessage133(const void* pData, int nDataLen);  // 133
  void OnServerMessage134(const void* pData, int nDataLen);  // 134
  void OnServerMessage135(const void* pData, int nDataLen);  // 135
  void OnServerMessage287(const void* pData, int nDataLen);  // 287
};

class CRemoteDeviceDelegate : public IRemoteDevice {
 public:
  explicit CRemoteDeviceDelegate(boost::shared_ptr<CRemoteDevice> pManager);

  bool AddObserver(IRemoteDeviceObserver* pObserver) override;
  bool RemoveObserver(IRemoteDeviceObserver* pObserver) override;

 private:
  boost::shared_ptr<CRemoteDevice> m_pManager;
};

}  // namespace Orvane
