// Device commands and queries.
// TEMPORARY: placeholder bodies until these operations are written; the
// public operations refuse (-1) and the workers do nothing.
#include "device/RemoteDevice.h"

namespace Orvane {

int CRemoteDevice::RebootDevice(const std::string& strDeviceCode) { return -1; }

int CRemoteDevice::ResetDevice(const std::string& strText1, const std::string& strText2) { return -1; }

int CRemoteDevice::UpgradeDevice(const std::string& strDeviceCode, const std::string& strFilePath) { return -1; }

int CRemoteDevice::ModifyDeviceIP(const std::string& strText1, const std::string& strText2, const std::string& strText3,
                                  const std::string& strText4, const std::string& strText5,
                                  const std::string& strText6) {
  return -1;
}

int CRemoteDevice::QueryDeviceInfo(const QueryDeviceParam& param) { return -1; }

int CRemoteDevice::QueryDeviceRestInfo(const std::string& strDeviceCode) { return -1; }

int CRemoteDevice::QueryChannelCapabilites() { return -1; }

int CRemoteDevice::QueryDeviceExtCommunicationInfo(int nPlatformHandle, const std::string& strDeviceCode) { return -1; }

int CRemoteDevice::QueryDeviceTypeInfo(const std::string& strText) { return -1; }

int CRemoteDevice::QueryDeviceOfflineReason(const std::vector<std::string>& vecDeviceCodes) { return -1; }

void CRemoteDevice::HandleRebootDevice(int nPlatformHandle, const std::string& strDeviceCode) {}

void CRemoteDevice::HandleResetDevice(int nPlatformHandle, const std::string& strText1, const std::string& strText2) {}

void CRemoteDevice::HandleUpgradeDevice(int nPlatformHandle, const std::string& strDeviceCode,
                                        const std::string& strFilePath) {}

void CRemoteDevice::HandleModifyDeviceIP(int nPlatformHandle, const std::string& strText1, const std::string& strText2,
                                         const std::string& strText3, const std::string& strText4,
                                         const std::string& strText5, const std::string& strText6) {}

void CRemoteDevice::HandleQueryDeviceInfo(int nPlatformHandle, const QueryDeviceParam& param, int nRequestNum) {}

void CRemoteDevice::HandleQueryDeviceRestInfo(int nPlatformHandle, const std::string& strDeviceCode) {}

void CRemoteDevice::HandleQueryChannelCapabilites(int nPlatformHandle, int nRequestNum) {}

void CRemoteDevice::HandleQueryDeviceExtCommunicationInfo(int nPlatformHandle, int nRequestNum,
                                                          const std::string& strDeviceCode) {}

void CRemoteDevice::HandleQueryDeviceTypeInfo(int nPlatformHandle, const std::string& strText) {}

void CRemoteDevice::HandleQueryDeviceOfflineReason(int nPlatformHandle,
                                                   const std::vector<std::string>& vecDeviceCodes) {}

}  // namespace Orvane
