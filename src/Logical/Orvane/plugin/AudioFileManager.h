#pragma once
#include <string>

#include "Nimbra/NimbraTypes.h"
#include "Orvane/IAudioFileManager.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CAudioFileManager final : public CManagerBase<CAudioFileManager, IAudioFileManagerObserver> {
 public:
  static constexpr char kLogFile[] = "Logical/Orvane/AudioFileManager";
  explicit CAudioFileManager(int nPlatformHandle);

  virtual int GetAudioFileList(const std::string& strParam);
  virtual int UpdateAudioFileList(const std::string& strParam);

  int HandleGetAudioFileList(int nPlatformHandle, const std::string& strParam, int nRequestNum);
  int HandleUpdateAudioFileList(int nPlatformHandle, const std::string& strParam, int nRequestNum);

 private:
  using ListCall = int (*)(int, const char*, NimbraListCallback, void*);
  // Both handlers: call, log, notify with strEcho as the record's text.
  int RunListCall(ListCall pfnCall, const char* szFunction, int nOperation, int nPlatformHandle,
                  const std::string& strParam, const std::string& strEcho, int nRequestNum);
};

class CAudioFileManagerDelegate : public CDelegateBase<IAudioFileManager, CAudioFileManager> {
 public:
  using CDelegateBase::CDelegateBase;

  int GetAudioFileList(const std::string& strParam) override;
  int UpdateAudioFileList(const std::string& strParam) override;
};

}  // namespace Orvane
