#pragma once
#include <boost/shared_ptr.hpp>

#include "Orvane/IResourceConfig.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CResourceConfig : public CManagerBase<CResourceConfig, IResourceConfigObserver> {
 public:
  explicit CResourceConfig(int nPlatformHandle);

  // Server messages the registry routes here.
  void OnAllocateBackInfo(const void* pData, int nDataLen);  // 331
};

class CResourceConfigDelegate : public IResourceConfig {
 public:
  explicit CResourceConfigDelegate(boost::shared_ptr<CResourceConfig> pManager);

  bool AddObserver(IResourceConfigObserver* pObserver) override;
  bool RemoveObserver(IResourceConfigObserver* pObserver) override;

 private:
  boost::shared_ptr<CResourceConfig> m_pManager;
};

}  // namespace Orvane
