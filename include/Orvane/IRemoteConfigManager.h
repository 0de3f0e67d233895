#pragma once
// The plug-in's resource manager: hands out every manager's interface by
// platform handle. A getter returns an empty pointer for a handle without managers.
#include <boost/shared_ptr.hpp>

#include "Orvane/IAudioFileManager.h"
#include "Orvane/IBussinessManager.h"
#include "Orvane/IDomainManager.h"
#include "Orvane/IEmapManager.h"
#include "Orvane/IEventConfig.h"
#include "Orvane/IInvestigation.h"
#include "Orvane/IP2PServerManager.h"
#include "Orvane/IQuickCommand.h"
#include "Orvane/IRealInspection.h"
#include "Orvane/IRecordBackupConfig.h"
#include "Orvane/IRecordConfig.h"
#include "Orvane/IRemoteDevice.h"
#include "Orvane/IResourceConfig.h"
#include "Orvane/IServerConfig.h"
#include "Orvane/IStorageManager.h"
#include "Orvane/ISystemConfig.h"
#include "Orvane/ITimeTemplateConfig.h"
#include "VexoPluginAPI/PluginAPI.h"

namespace Orvane {

class IRemoteConfigManager : public VexoPluginAPI::IAbstractResourceManager {
 public:
  virtual boost::shared_ptr<IEventConfig> GetEventConfig(int nPlatformHandle) = 0;
  virtual boost::shared_ptr<IRecordConfig> GetRecordConfig(int nPlatformHandle) = 0;
  virtual boost::shared_ptr<ITimeTemplateConfig> GetTimeTemplateConfig(int nPlatformHandle) = 0;
  virtual boost::shared_ptr<ISystemConfig> GetSystemConfig(int nPlatformHandle) = 0;
  virtual boost::shared_ptr<IRemoteDevice> GetRemoteDevice(int nPlatformHandle) = 0;
  virtual boost::shared_ptr<IStorageManager> GetStorageManager(int nPlatformHandle) = 0;
  virtual boost::shared_ptr<IAudioFileManager> GetAudioFileManager(int nPlatformHandle) = 0;
  virtual boost::shared_ptr<IEmapManager> GetEmapManager(int nPlatformHandle) = 0;
  virtual boost::shared_ptr<IBussinessManager> GetBussinessManager(int nPlatformHandle) = 0;
  virtual boost::shared_ptr<IRecordBackupConfig> GetRecordBackupConfig(int nPlatformHandle) = 0;
  virtual boost::shared_ptr<IInvestigation> GetInvestigation(int nPlatformHandle) = 0;
  virtual boost::shared_ptr<IServerConfig> GetServerConfig(int nPlatformHandle) = 0;
  virtual boost::shared_ptr<IResourceConfig> GetResourceConfig(int nPlatformHandle) = 0;
  virtual boost::shared_ptr<IDomainManager> GetDomainManager(int nPlatformHandle) = 0;
  virtual boost::shared_ptr<IQuickCommand> GetQuickCommand(int nPlatformHandle) = 0;
  virtual boost::shared_ptr<IP2PServerManager> GetP2PServerManager(int nPlatformHandle) = 0;
  virtual boost::shared_ptr<IRealInspection> GetRealInspection(int nPlatformHandle) = 0;
};

}  // namespace Orvane
