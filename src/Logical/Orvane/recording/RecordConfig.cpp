#include "recording/RecordConfig.h"

#include <utility>

namespace Orvane {

CRecordConfig::CRecordConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CRecordConfig") {}

CRecordConfigDelegate::CRecordConfigDelegate(boost::shared_ptr<CRecordConfig> pManager) : m_pManager(std::move(pManager)) {}

bool CRecordConfigDelegate::AddObserver(IRecordConfigObserver* pObserver) { return m_pManager->AddObserver(pObserver); }

bool CRecordConfigDelegate::RemoveObserver(IRecordConfigObserver* pObserver) { return m_pManager->RemoveObserver(pObserver); }

}  // namespace Orvane
