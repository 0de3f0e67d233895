#include "storage/StorageManager.h"

namespace Orvane {

CStorageManager::CStorageManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CStorageManager") {}

void CStorageManager::OnStorageNotice125(const void* pData, int nDataLen) {}

void CStorageManager::OnStorageNotice126(const void* pData, int nDataLen) {}

void CStorageManager::OnStorageNotice127(const void* pData, int nDataLen) {}

void CStorageManager::OnStorageNotice128(const void* pData, int nDataLen) {}

void CStorageManager::OnStorageNotice129(const void* pData, int nDataLen) {}

void CStorageManager::OnStorageNotice130(const void* pData, int nDataLen) {}

}  // namespace Orvane
