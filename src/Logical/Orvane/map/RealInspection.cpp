#include "map/RealInspection.h"

#include <utility>

namespace Orvane {

CRealInspection::CRealInspection(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CRealInspection") {}

CRealInspectionDelegate::CRealInspectionDelegate(boost::shared_ptr<CRealInspection> pManager) : m_pManager(std::move(pManager)) {}

bool CRealInspectionDelegate::AddObserver(IRealInspectionObserver* pObserver) { return m_pManager->AddObserver(pObserver); }

bool CRealInspectionDelegate::RemoveObserver(IRealInspectionObserver* pObserver) { return m_pManager->RemoveObserver(pObserver); }

}  // namespace Orvane
