#pragma once
#include <vector>

#include <boost/thread/mutex.hpp>

#include "Orvane/IQuickCommand.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

// Reads and saves the quick-command list as the server's user data
// "quickcmd.xml"; the list read last is cached for GetQuickCommandInfo.
class CQuickCommand : public CManagerBase<CQuickCommand, IQuickCommandObserver> {
 public:
  static constexpr char kLogFile[] = "Logical/Orvane/QuickCommand";
  explicit CQuickCommand(int nPlatformHandle);

  int SaveQuickCommandInfo(const std::vector<QucikComandInfo>& vecCommands);
  int QueryQuickCommandInfo();
  void GetQuickCommandInfo(std::vector<QucikComandInfo>& out);

  int HandleSaveQuickCommandInfo(int nPlatformHandle, const std::vector<QucikComandInfo>& vecCommands);
  int HandleQueryQuickCommandInfo(int nPlatformHandle);

 private:
  boost::mutex m_cacheMutex;  // guards vecQuickCommands
  std::vector<QucikComandInfo> vecQuickCommands;
};

class CQuickCommandDelegate : public CDelegateBase<IQuickCommand, CQuickCommand> {
 public:
  using CDelegateBase::CDelegateBase;

  int SaveQuickCommandInfo(const std::vector<QucikComandInfo>& vecCommands) override;
  int QueryQuickCommandInfo() override;
  void GetQuickCommandInfo(std::vector<QucikComandInfo>& out) override;
};

}  // namespace Orvane
