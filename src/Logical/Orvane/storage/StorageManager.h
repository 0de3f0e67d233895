#pragma once
#include <boost/shared_ptr.hpp>

#include "Orvane/IStorageManager.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CStorageManager : public CManagerBase<CStorageManager, IStorageManagerObserver, Common::ObserverOrder::NewestFirst, &IStorageManagerObserver::OnStorageManagerNotify> {
 public:
  explicit CStorageManager(int nPlatformHandle);

  // Server messages the registry routes here.
  void OnStorageNotice125(const void* pData, int nDataLen);  // 125
  void OnStorageNotice126(const void* pData, int nDataLen);  // 126
  void OnStorageNotice127(const void* pData, int nDataLen);  // 127
  void OnStorageNotice128(const void* pData, int nDataLen);  // 128
  void OnStorageNotice129(const void* pData, int nDataLen);  // 129
  void OnStorageNotice130(const void* pData, int nDataLen);  // 130
};

class CStorageManagerDelegate : public IStorageManager {
 public:
  explicit CStorageManagerDelegate(boost::shared_ptr<CStorageManager> pManager);

  bool AddObserver(IStorageManagerObserver* pObserver) override;
  bool RemoveObserver(IStorageManagerObserver* pObserver) override;

 private:
  boost::shared_ptr<CStorageManager> m_pManager;
};

}  // namespace Orvane
