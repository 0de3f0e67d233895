#pragma once
#include <boost/shared_ptr.hpp>

#include "Orvane/IQuickCommand.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CQuickCommand : public CManagerBase<CQuickCommand, IQuickCommandObserver> {
 public:
  explicit CQuickCommand(int nPlatformHandle);
};

class CQuickCommandDelegate : public IQuickCommand {
 public:
  explicit CQuickCommandDelegate(boost::shared_ptr<CQuickCommand> pManager);

  bool AddObserver(IQuickCommandObserver* pObserver) override;
  bool RemoveObserver(IQuickCommandObserver* pObserver) override;

 private:
  boost::shared_ptr<CQuickCommand> m_pManager;
};

}  // namespace Orvane
