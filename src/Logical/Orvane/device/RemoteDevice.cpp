#include "device/RemoteDevice.h"

namespace Orvane {

CRemoteDevice::CRemoteDevice(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CRemoteDevice") {}

void CRemoteDevice::OnServerMessage133(const void* pData, int nDataLen) {}

void CRemoteDevice::OnServerMessage134(const void* pData, int nDataLen) {}

void CRemoteDevice::OnServerMessage135(const void* pData, int nDataLen) {}

void CRemoteDevice::OnServerMessage287(const void* pData, int nDataLen) {}

}  // namespace Orvane
