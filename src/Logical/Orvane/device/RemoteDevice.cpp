#include "device/RemoteDevice.h"

#include <utility>

namespace Orvane {

CRemoteDevice::CRemoteDevice(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CRemoteDevice") {}

void CRemoteDevice::OnServerMessage133(const void* pData, int nDataLen) {}

void CRemoteDevice::OnServerMessage134(const void* pData, int nDataLen) {}

void CRemoteDevice::OnServerMessage135(const void* pData, int nDataLen) {}

void CRemoteDevice::OnServerMessage287(const void* pData, int nDataLen) {}

CRemoteDeviceDelegate::CRemoteDeviceDelegate(boost::shared_ptr<CRemoteDevice> pManager) : m_pManager(std::move(pManager)) {}

bool CRemoteDeviceDelegate::AddObserver(IRemoteDeviceObserver* pObserver) { return m_pManager->AddObserver(pObserver); }

bool CRemoteDeviceDelegate::RemoveObserver(IRemoteDeviceObserver* pObserver) { return m_pManager->RemoveObserver(pObserver); }

}  // namespace Orvane
