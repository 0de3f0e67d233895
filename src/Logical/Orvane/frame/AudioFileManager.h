/*
 * Declares a manager that requests audio file lists from the platform, and the delegate that
 * offers it through the public interface. Both Handle methods share one private routine, which
 * receives the platform function to call as a parameter.
 */
#pragma once
#include <string>

#include <boost/shared_ptr.hpp>

#include "Nimbra/NimbraTypes.h"
#include "Orvane/IAudioFileManager.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CAudioFileManager final : public CManagerBase<CAudioFileManager, IAudioFileManagerObserver> {
 public:
  explicit CAudioFileManager(int nPlatformHandle);

  virtual int GetAudioFileList(const std::string& strParam);
  virtual int UpdateAudioFileList(const std::string& strParam);

  // Handle first, request number last: CManagerBase passes a queued handler its values in this
  // order.
  int HandleGetAudioFileList(int nPlatformHandle, const std::string& strParam, int nRequestNum);
  int HandleUpdateAudioFileList(int nPlatformHandle, const std::string& strParam, int nRequestNum);

 private:
  using ListCall = int (*)(int, const char*, NimbraListCallback, void*);
  // Both handlers: call, log, notify with strEcho as the record's text.
  int RunListCall(ListCall pfnCall, const char* szFunction, int nOperation, int nPlatformHandle,
                  const std::string& strParam, const std::string& strEcho, int nRequestNum);
};

class CAudioFileManagerDelegate : public IAudioFileManager {
 public:
  explicit CAudioFileManagerDelegate(boost::shared_ptr<CAudioFileManager> pManager);

  int GetAudioFileList(const std::string& strParam) override;
  int UpdateAudioFileList(const std::string& strParam) override;
  bool AddObserver(IAudioFileManagerObserver* pObserver) override;
  bool RemoveObserver(IAudioFileManagerObserver* pObserver) override;

 private:
  // Shared ownership keeps the manager alive for as long as a delegate is held.
  boost::shared_ptr<CAudioFileManager> m_pManager;
};

}  // namespace Orvane
