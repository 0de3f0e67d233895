#pragma once
// What the screens see of the audio-file manager: the platform's list of audio
// files, read or refreshed.
#include <boost/enable_shared_from_this.hpp>
#include <string>
#include <vector>

#include "Orvane/ValueRecords.h"

namespace Orvane {

class IAudioFileManagerObserver {
 public:
  enum Operation { eGetAudioFileList = 0, eUpdateAudioFileList = 1 };

  struct Param {
    int nPlatformHandle = 0;
    int nOperation = 0;
    int nErrorCode = 0;
    std::string strParam;  // the read's text; empty for a refresh
    int nRequestNum = 0;
    std::vector<TextQuadInfo> vecAudioFiles;
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IAudioFileManagerObserver() = default;
};

class IAudioFileManager : public boost::enable_shared_from_this<IAudioFileManager> {
 public:
  virtual ~IAudioFileManager() = default;
  // Each returns the request number, or -1 when the manager is not ready.
  virtual int GetAudioFileList(const std::string& strParam) = 0;
  virtual int UpdateAudioFileList(const std::string& strParam) = 0;
  virtual bool AddObserver(IAudioFileManagerObserver* pObserver) = 0;
  virtual bool RemoveObserver(IAudioFileManagerObserver* pObserver) = 0;
};

}  // namespace Orvane
