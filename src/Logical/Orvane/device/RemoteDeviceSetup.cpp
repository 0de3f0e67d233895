// Device initialisation, import, export and password encoding.
// TEMPORARY: placeholder bodies until these operations are written; the
// public operations refuse (-1) and the workers do nothing.
#include "device/RemoteDevice.h"

namespace Orvane {

int CRemoteDevice::InitDevice(const InitDeviceInfo& info) { return -1; }

int CRemoteDevice::IsDeviceIPValid(const std::string& strText) { return -1; }

int CRemoteDevice::ImportP2PDevice(const std::string& strText1, const std::string& strText2) { return -1; }

int CRemoteDevice::ImportVideoIntercomDevice(const ImportVideoIntercomDevParam& param) { return -1; }

int CRemoteDevice::ExportDeviceFile(const std::vector<std::string>& vecDeviceCodes) { return -1; }

int CRemoteDevice::DownloadTemplate() { return -1; }

void CRemoteDevice::HandleEncoderPwd(const std::string& strPassword, std::string& strEncoded) {}

void CRemoteDevice::HandleInitDevice(int nPlatformHandle, const InitDeviceInfo& info) {}

void CRemoteDevice::HandleIsDeviceIPValid(int nPlatformHandle, const std::string& strText) {}

void CRemoteDevice::HandleImportP2PDevice(int nPlatformHandle, const std::string& strText1,
                                          const std::string& strText2) {}

void CRemoteDevice::HandleImportVideoIntercomDevice(int nPlatformHandle, const ImportVideoIntercomDevParam& param) {}

void CRemoteDevice::HandleExportDeviceFile(int nPlatformHandle, const std::vector<std::string>& vecDeviceCodes) {}

void CRemoteDevice::HandleDownloadTemplate(int nPlatformHandle, int nRequestNum) {}

}  // namespace Orvane
