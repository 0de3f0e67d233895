#include "organisation/QuickCommand.h"

#include <utility>

namespace Orvane {

CQuickCommand::CQuickCommand(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CQuickCommand") {}

CQuickCommandDelegate::CQuickCommandDelegate(boost::shared_ptr<CQuickCommand> pManager) : m_pManager(std::move(pManager)) {}

bool CQuickCommandDelegate::AddObserver(IQuickCommandObserver* pObserver) { return m_pManager->AddObserver(pObserver); }

bool CQuickCommandDelegate::RemoveObserver(IQuickCommandObserver* pObserver) { return m_pManager->RemoveObserver(pObserver); }

}  // namespace Orvane
