#pragma once
#include "Orvane/IQuickCommand.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CQuickCommand : public CManagerBase<CQuickCommand, IQuickCommandObserver> {
 public:
  explicit CQuickCommand(int nPlatformHandle);
};

class CQuickCommandDelegate : public CDelegateBase<IQuickCommand, CQuickCommand> {
 public:
  using CDelegateBase::CDelegateBase;
};

}  // namespace Orvane
