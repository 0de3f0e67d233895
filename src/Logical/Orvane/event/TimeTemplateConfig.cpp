#include "event/TimeTemplateConfig.h"

namespace Orvane {

CTimeTemplateConfig::CTimeTemplateConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CTimeTemplateConfig") {}

void CTimeTemplateConfig::OnTimeTemplateChanged(const void* pData, int nDataLen) {}

void CTimeTemplateConfig::OnTimeTemplatesDeleted(const void* pData, int nDataLen) {}

int CTimeTemplateConfig::QueryTimeTemplate(const std::string& strName) {
  return Request(&CTimeTemplateConfig::HandleQueryTimeTemplate, m_nPlatformHandle, strName);
}

int CTimeTemplateConfig::HandleQueryTimeTemplate(int nPlatformHandle, const std::string& strName, int nRequestNum) {
  return 0;
}

}  // namespace Orvane
