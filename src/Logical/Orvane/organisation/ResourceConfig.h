#pragma once
#include "Orvane/IResourceConfig.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CResourceConfig : public CManagerBase<CResourceConfig, IResourceConfigObserver> {
 public:
  explicit CResourceConfig(int nPlatformHandle);

  // Server messages the registry routes here.
  void OnAllocateBackInfo(const void* pData, int nDataLen);  // 331
};

class CResourceConfigDelegate : public CDelegateBase<IResourceConfig, CResourceConfig> {
 public:
  using CDelegateBase::CDelegateBase;
};

}  // namespace Orvane
