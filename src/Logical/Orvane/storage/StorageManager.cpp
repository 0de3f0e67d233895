#include "storage/StorageManager.h"

#include <utility>

namespace Orvane {

CStorageManager::CStorageManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CStorageManager") {}

void CStorageManager::OnStorageNotice125(const void* pData, int nDataLen) {}

void CStorageManager::OnStorageNotice126(const void* pData, int nDataLen) {}

void CStorageManager::OnStorageNotice127(const void* pData, int nDataLen) {}

void CStorageManager::OnStorageNotice128(const void* pData, int nDataLen) {}

void CStorageManager::OnStorageNotice129(const void* pData, int nDataLen) {}

void CStorageManager::OnStorageNotice130(const void* pData, int nDataLen) {}

CStorageManagerDelegate::CStorageManagerDelegate(boost::shared_ptr<CStorageManager> pManager) : m_pManager(std::move(pManager)) {}

bool CStorageManagerDelegate::AddObserver(IStorageManagerObserver* pObserver) { return m_pManager->AddObserver(pObserver); }

bool CStorageManagerDelegate::RemoveObserver(IStorageManagerObserver* pObserver) { return m_pManager->RemoveObserver(pObserver); }

}  // namespace Orvane
