#include "plugin/AudioFileManager.h"

#include <vector>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "frame/Log.h"

namespace Orvane {
namespace {

// The refresh logs with the read's texts.
const char kLogSucceeded[] = "Nimbra_AudioGetFileList return succeed.";
const char kLogFailed[] = "Nimbra_AudioGetFileList return failed, iRet = %d.";

using Param = IAudioFileManagerObserver::Param;

}  // namespace

CAudioFileManager::CAudioFileManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CAudioFileManager") {}

int CAudioFileManager::GetAudioFileList(const std::string& strParam) {
  return Request<&CAudioFileManager::HandleGetAudioFileList>(m_nPlatformHandle, strParam);
}

int CAudioFileManager::UpdateAudioFileList(const std::string& strParam) {
  return Request<&CAudioFileManager::HandleUpdateAudioFileList>(m_nPlatformHandle, strParam);
}

int CAudioFileManager::HandleGetAudioFileList(int nPlatformHandle, const std::string& strParam, int nRequestNum) {
  return RunListCall(Nimbra_AudioGetFileListInfo, "Orvane::CAudioFileManager::HandleGetAudioFileList",
                     IAudioFileManagerObserver::eGetAudioFileList, nPlatformHandle, strParam, strParam, nRequestNum);
}

int CAudioFileManager::HandleUpdateAudioFileList(int nPlatformHandle, const std::string& strParam, int nRequestNum) {
  return RunListCall(Nimbra_AudioUpdateFileListInfo, "Orvane::CAudioFileManager::HandleUpdateAudioFileList",
                     IAudioFileManagerObserver::eUpdateAudioFileList, nPlatformHandle, strParam, std::string(),
                     nRequestNum);
}

int CAudioFileManager::RunListCall(ListCall pfnCall, const char* szFunction, int nOperation, int nPlatformHandle,
                                   const std::string& strParam, const std::string& strEcho, int nRequestNum) {
  // An empty text is never answered: no call, no log line, no notification.
  if (strParam.empty()) return 0;
  std::vector<TextQuadInfo> vecAudioFiles;
  const int ret = pfnCall(nPlatformHandle, strParam.c_str(), CollectListResult, &vecAudioFiles);
  ORVANE_LOG_RESULT(kLogFile, szFunction, ret, kLogSucceeded, kLogFailed);
  Param param = NewParam(nOperation, ret);
  param.strParam = strEcho;
  param.nRequestNum = nRequestNum;
  param.vecAudioFiles = std::move(vecAudioFiles);
  Notify(std::move(param));
  return ret;
}

int CAudioFileManagerDelegate::GetAudioFileList(const std::string& strParam) {
  return m_pManager->GetAudioFileList(strParam);
}

int CAudioFileManagerDelegate::UpdateAudioFileList(const std::string& strParam) {
  return m_pManager->UpdateAudioFileList(strParam);
}

}  // namespace Orvane
