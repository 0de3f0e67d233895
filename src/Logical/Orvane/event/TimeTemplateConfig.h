#pragma once
#include <string>

#include "Orvane/ITimeTemplateConfig.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CTimeTemplateConfig
    : public CManagerBase<CTimeTemplateConfig, ITimeTemplateConfigObserver, Common::ObserverOrder::NewestFirst,
                          &ITimeTemplateConfigObserver::OnTimeTemplateConfigNotify> {
 public:
  explicit CTimeTemplateConfig(int nPlatformHandle);

  // Server messages the registry routes here.
  void OnTimeTemplateChanged(const void* pData, int nDataLen);   // 115 and 116
  void OnTimeTemplatesDeleted(const void* pData, int nDataLen);  // 117

  // Re-reads the templates; the registry calls it with an empty name for server messages 0 and 2.
  int QueryTimeTemplate(const std::string& strName);
  int HandleQueryTimeTemplate(int nPlatformHandle, const std::string& strName, int nRequestNum);
};

class CTimeTemplateConfigDelegate : public CDelegateBase<ITimeTemplateConfig, CTimeTemplateConfig> {
 public:
  using CDelegateBase::CDelegateBase;
};

}  // namespace Orvane
