#include "recording/RecordBackupConfig.h"

#include <utility>

namespace Orvane {

CRecordBackupConfig::CRecordBackupConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CRecordBackupConfig") {}

CRecordBackupConfigDelegate::CRecordBackupConfigDelegate(boost::shared_ptr<CRecordBackupConfig> pManager) : m_pManager(std::move(pManager)) {}

bool CRecordBackupConfigDelegate::AddObserver(IRecordBackupConfigObserver* pObserver) { return m_pManager->AddObserver(pObserver); }

bool CRecordBackupConfigDelegate::RemoveObserver(IRecordBackupConfigObserver* pObserver) { return m_pManager->RemoveObserver(pObserver); }

}  // namespace Orvane
