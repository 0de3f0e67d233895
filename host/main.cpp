// The small host: loads the plug-in library the way the client's host does,
// hands it the host's user and group managers, reports a login, reads the
// audio-file list through the plug-in from the stand-in platform, prints each
// notification, then stops and unloads the plug-in.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "Common/MessageLoop.h"
#include "GroupLogical/GroupManager.h"
#include "Nimbra/NimbraStub.h"
#include "Orvane/IRemoteConfigManager.h"
#include "UserLogical/UserManager.h"
#include "VexoPluginAPI/PluginAPI.h"
#include "tovi/DPrintLog.h"

namespace {

const int kPlatformHandle = 7;
const size_t kAudioFileRecordSize = 442;

// One platform audio-file record: four texts in fields of 64, 64, 250 and 64 bytes.
NimbraStub::Blob AudioFile(const std::string& id, const std::string& name, const std::string& path,
                           const std::string& kind) {
  NimbraStub::Blob record(kAudioFileRecordSize);
  record.Text(0, 64, id).Text(64, 64, name).Text(128, 250, path).Text(378, 64, kind);
  return record;
}

// The stand-in platform answers a read with three files and a refresh with two.
void ScriptPlatform() {
  NimbraStub::Script("Nimbra_AudioGetFileListInfo",
                     NimbraStub::Answer().Deliver(
                         3500, NimbraStub::PlainList({AudioFile("1", "door-chime", "/audio/door-chime.wav", "wav"),
                                                      AudioFile("2", "evacuate", "/audio/evacuate.mp3", "mp3"),
                                                      AudioFile("3", "closing-time", "/audio/closing.wav", "wav")},
                                                     kAudioFileRecordSize)));
  NimbraStub::Script("Nimbra_AudioUpdateFileListInfo",
                     NimbraStub::Answer().Deliver(
                         3501, NimbraStub::PlainList({AudioFile("1", "door-chime", "/audio/door-chime.wav", "wav"),
                                                      AudioFile("4", "welcome", "/audio/welcome.wav", "wav")},
                                                     kAudioFileRecordSize)));
}

class PrintingObserver : public Orvane::IAudioFileManagerObserver {
 public:
  void OnNotify(const Param& param) override {
    ++m_nCount;
    std::printf("notify: operation %d, request %d, handle %d, error %d, text \"%s\", %zu audio files\n",
                param.nOperation, param.nRequestNum, param.nPlatformHandle, param.nErrorCode, param.strParam.c_str(),
                param.vecAudioFiles.size());
    for (const Orvane::TextQuadInfo& file : param.vecAudioFiles)
      std::printf("  audio file: %s | %s | %s | %s\n", file.strFirst.c_str(), file.strSecond.c_str(),
                  file.strThird.c_str(), file.strFourth.c_str());
  }
  int Count() const { return m_nCount; }

 private:
  int m_nCount = 0;
};

// The host's user-interface loop: runs what the plug-in posted until the condition holds.
bool PumpUiLoop(const PrintingObserver& observer, int nExpected, std::chrono::seconds timeout) {
  Common::CBaseMessageLoop* pLoop = Common::CSingleton<Common::CMessageLoopForUI>::GetInstance();
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (observer.Count() < nExpected) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    pLoop->WaitForTask(std::chrono::milliseconds(50));
    pLoop->RunPending();
  }
  return true;
}

int Fail(const char* szWhat) {
  std::fprintf(stderr, "host: %s\n", szWhat);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const char* szPluginPath = argc > 1 ? argv[1] : ORVANE_PLUGIN_PATH;
  void* pLibrary = dlopen(szPluginPath, RTLD_NOW | RTLD_LOCAL);
  if (!pLibrary) return Fail(dlerror());
  std::printf("host: loaded %s\n", szPluginPath);

  auto pfnGetInstance = reinterpret_cast<VexoPluginAPI::PluginInstanceFunction>(
      dlsym(pLibrary, VexoPluginAPI::kPluginInstanceFunctionName));
  if (!pfnGetInstance) return Fail("the plug-in exports no entry point");
  VexoPluginAPI::IPluginAPI* pPlugin = pfnGetInstance();
  auto* pLogical = dynamic_cast<VexoPluginAPI::IClientLogicalPluginAPI*>(pPlugin);
  if (!pLogical) return Fail("the plug-in is not a logic plug-in");
  std::printf("host: plug-in \"%s\", registered %d time(s)\n", pPlugin->GetPluginName().c_str(),
              VexoPluginAPI::Testing::RegistrationCount());

  ScriptPlatform();
  UserLogical::CUserManager userManager;
  GroupLogical::CGroupManager groupManager;
  pLogical->AddResourceManager(&userManager);
  pLogical->AddResourceManager(&groupManager);
  pLogical->Start();
  userManager.ReportLogin(kPlatformHandle);
  std::printf("host: login reported for platform handle %d\n", kPlatformHandle);

  auto* pRegistry = dynamic_cast<Orvane::IRemoteConfigManager*>(pLogical->GetResourceManager());
  if (!pRegistry) return Fail("the plug-in's resource manager is not the registry");
  std::printf("host: resource manager \"%s\"\n", pRegistry->GetResourceManagerName().c_str());
  boost::shared_ptr<Orvane::IAudioFileManager> pAudioFiles = pRegistry->GetAudioFileManager(kPlatformHandle);
  if (!pAudioFiles) return Fail("no audio-file manager for the login");

  PrintingObserver observer;
  pAudioFiles->AddObserver(&observer);
  std::printf("host: GetAudioFileList(\"all\") -> request %d\n", pAudioFiles->GetAudioFileList("all"));
  std::printf("host: UpdateAudioFileList(\"all\") -> request %d\n", pAudioFiles->UpdateAudioFileList("all"));
  const bool bAnswered = PumpUiLoop(observer, 2, std::chrono::seconds(10));
  pAudioFiles->RemoveObserver(&observer);
  pAudioFiles.reset();
  for (const tovi::LogLine& line : tovi::DPrintLog::instance()->Lines())
    std::printf("log: level %d, %s: %s\n", line.level, line.function.c_str(), line.text.c_str());
  if (!bAnswered) return Fail("the notifications did not arrive");

  pLogical->Stop();
  std::printf("host: stopped, audio-file manager after stop: %s\n",
              pRegistry->GetAudioFileManager(kPlatformHandle) ? "present" : "none");
  delete pPlugin;
  // Nothing of the plug-in may run once it is unloaded.
  Common::CSingleton<Common::CMessageLoopPoolForSDK>::GetInstance()->WaitIdle(std::chrono::seconds(10));
  Common::CSingleton<Common::CMessageLoopForUI>::GetInstance()->RunPending();
  if (dlclose(pLibrary) != 0) return Fail(dlerror());
  std::printf("host: plug-in unloaded\n");
  return 0;
}
