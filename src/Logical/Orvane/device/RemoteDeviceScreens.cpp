// Device display-screen configuration.
// TEMPORARY: placeholder bodies until these operations are written; the
// public operations refuse (-1) and the workers do nothing.
#include "device/RemoteDevice.h"

namespace Orvane {

int CRemoteDevice::QueryDisplayScreenConfigurationList(const std::string& strDeviceCode) { return -1; }

int CRemoteDevice::SetDisplayScreenConfiguration(const std::string& strDeviceCode,
                                                 const DisplayScreenConfigInfo& info) {
  return -1;
}

void CRemoteDevice::QueryDisplayScreenConfigurationListInfo(int nPlatformHandle, const std::string& strDeviceCode,
                                                            int nRequestNum) {}

void CRemoteDevice::SetDisplayScreenConfigurationInfo(int nPlatformHandle, const std::string& strDeviceCode,
                                                      const DisplayScreenConfigInfo& info, int nRequestNum) {}

}  // namespace Orvane
