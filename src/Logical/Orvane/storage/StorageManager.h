#pragma once
#include "Orvane/IStorageManager.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CStorageManager
    : public CManagerBase<CStorageManager, IStorageManagerObserver, Common::ObserverOrder::NewestFirst,
                          &IStorageManagerObserver::OnStorageManagerNotify> {
 public:
  explicit CStorageManager(int nPlatformHandle);

  // Server messages the registry routes here.
  void OnStorageNotice125(const void* pData, int nDataLen);
  void OnStorageNotice126(const void* pData, int nDataLen);
  void OnStorageNotice127(const void* pData, int nDataLen);
  void OnStorageNotice128(const void* pData, int nDataLen);
  void OnStorageNotice129(const void* pData, int nDataLen);
  void OnStorageNotice130(const void* pData, int nDataLen);
};

class CStorageManagerDelegate : public CDelegateBase<IStorageManager, CStorageManager> {
 public:
  using CDelegateBase::CDelegateBase;
};

}  // namespace Orvane
