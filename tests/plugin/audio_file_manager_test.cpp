#include <new>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "plugin/AudioFileManager.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

using Orvane::IAudioFileManagerObserver;
using Observer = RecordingObserver<IAudioFileManagerObserver>;

const size_t kRecordSize = 442;

NimbraStub::Blob AudioFile(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
  NimbraStub::Blob record(kRecordSize);
  record.Text(0, 64, a).Text(64, 64, b).Text(128, 250, c).Text(378, 64, d);
  return record;
}

class AudioFileManagerTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    manager->SetUserManager(&user);
    files->AddObserver(&observer);
  }

  FakeUserManager user;
  boost::shared_ptr<Orvane::CAudioFileManager> manager = boost::make_shared<Orvane::CAudioFileManager>(7);
  boost::shared_ptr<Orvane::IAudioFileManager> files = boost::make_shared<Orvane::CAudioFileManagerDelegate>(manager);
  Observer observer;
};

TEST_F(AudioFileManagerTest, NotReadyReturnsMinusOneAndNeverCalls) {
  auto idle = boost::make_shared<Orvane::CAudioFileManager>(7);
  Orvane::CAudioFileManagerDelegate delegate(idle);
  delegate.AddObserver(&observer);
  idle->SetUserManager(nullptr);  // a null user manager does not make it ready
  EXPECT_EQ(delegate.GetAudioFileList("all"), -1);
  EXPECT_EQ(delegate.UpdateAudioFileList("all"), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

TEST_F(AudioFileManagerTest, EmptyTextGetsANumberButIsNeverAnswered) {
  const int read = files->GetAudioFileList("");
  const int refresh = files->UpdateAudioFileList("");
  EXPECT_NE(read, -1);
  EXPECT_NE(refresh, -1);
  EXPECT_NE(read, refresh);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(LogLines().empty());
}

TEST_F(AudioFileManagerTest, ReadDeliversTheConvertedFiles) {
  NimbraStub::Script("Nimbra_AudioGetFileListInfo",
                     NimbraStub::Answer().Deliver(
                         3500, NimbraStub::PlainList({AudioFile("1", "chime", "/a/chime.wav", "wav"),
                                                      AudioFile("2", "alarm", "/a/alarm.mp3", "mp3")},
                                                     kRecordSize)));
  const int number = files->GetAudioFileList("all");
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  const auto& param = observer.params[0];
  EXPECT_EQ(param.nPlatformHandle, 7);
  EXPECT_EQ(param.nOperation, 0);
  EXPECT_EQ(param.nErrorCode, 0);
  EXPECT_EQ(param.strParam, "all");
  EXPECT_EQ(param.nRequestNum, number);
  ASSERT_EQ(param.vecAudioFiles.size(), 2u);
  EXPECT_EQ(param.vecAudioFiles[0].strFirst, "1");
  EXPECT_EQ(param.vecAudioFiles[0].strSecond, "chime");
  EXPECT_EQ(param.vecAudioFiles[0].strThird, "/a/chime.wav");
  EXPECT_EQ(param.vecAudioFiles[0].strFourth, "wav");
  EXPECT_EQ(param.vecAudioFiles[1].strSecond, "alarm");

  const auto calls = NimbraStub::Calls("Nimbra_AudioGetFileListInfo");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), 7);
  EXPECT_EQ(calls[0].Text(1), "all");
}

TEST_F(AudioFileManagerTest, SuccessfulReadWithoutFilesNotifiesAnEmptyList) {
  NimbraStub::Script("Nimbra_AudioGetFileListInfo",
                     NimbraStub::Answer().Deliver(3500, NimbraStub::PlainList({}, kRecordSize)));
  files->GetAudioFileList("none");
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].nErrorCode, 0);
  EXPECT_TRUE(observer.params[0].vecAudioFiles.empty());
}

TEST_F(AudioFileManagerTest, RefreshHasOperationOneAndAnEmptyText) {
  NimbraStub::Script("Nimbra_AudioUpdateFileListInfo",
                     NimbraStub::Answer().Deliver(
                         3501, NimbraStub::PlainList({AudioFile("9", "new", "/a/new.wav", "wav")}, kRecordSize)));
  const int number = files->UpdateAudioFileList("everything");
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].nOperation, 1);
  EXPECT_EQ(observer.params[0].strParam, "");
  EXPECT_EQ(observer.params[0].nRequestNum, number);
  ASSERT_EQ(observer.params[0].vecAudioFiles.size(), 1u);
  EXPECT_EQ(observer.params[0].vecAudioFiles[0].strFirst, "9");
  const auto calls = NimbraStub::Calls("Nimbra_AudioUpdateFileListInfo");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Text(1), "everything");
  EXPECT_TRUE(NimbraStub::Calls("Nimbra_AudioGetFileListInfo").empty());
}

// Both handlers log under their own names, but with the read's texts.
struct LogCase {
  bool bRefresh;
  int nReturn;
  const char* szFunction;
  int nLevel;
  const char* szText;
};

class AudioFileLogTest : public AudioFileManagerTest, public ::testing::WithParamInterface<LogCase> {};

TEST_P(AudioFileLogTest, LogsOneLineAndNotifiesTheReturnValue) {
  const LogCase& c = GetParam();
  const char* szPlatformFunction = c.bRefresh ? "Nimbra_AudioUpdateFileListInfo" : "Nimbra_AudioGetFileListInfo";
  // A failed call still passes on what the platform delivered.
  NimbraStub::Script(szPlatformFunction,
                     NimbraStub::Answer().Return(c.nReturn).Deliver(
                         c.bRefresh ? 3501 : 3500, NimbraStub::PlainList({AudioFile("1", "x", "y", "z")}, kRecordSize)));
  if (c.bRefresh) {
    files->UpdateAudioFileList("all");
  } else {
    files->GetAudioFileList("all");
  }
  ASSERT_TRUE(PumpIdle());
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].file, "Logical/Orvane/AudioFileManager");
  EXPECT_EQ(lines[0].function, c.szFunction);
  EXPECT_EQ(lines[0].module, "");
  EXPECT_EQ(lines[0].level, c.nLevel);
  EXPECT_EQ(lines[0].text, c.szText);
  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].nErrorCode, c.nReturn);
  EXPECT_EQ(observer.params[0].vecAudioFiles.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioFileLogTest,
    ::testing::Values(LogCase{false, 0, "Orvane::CAudioFileManager::HandleGetAudioFileList", 4,
                              "Nimbra_AudioGetFileList return succeed."},
                      LogCase{false, 17, "Orvane::CAudioFileManager::HandleGetAudioFileList", 6,
                              "Nimbra_AudioGetFileList return failed, iRet = 17."},
                      LogCase{true, 0, "Orvane::CAudioFileManager::HandleUpdateAudioFileList", 4,
                              "Nimbra_AudioGetFileList return succeed."},
                      LogCase{true, -3, "Orvane::CAudioFileManager::HandleUpdateAudioFileList", 6,
                              "Nimbra_AudioGetFileList return failed, iRet = -3."}));

// Running out of memory inside the platform call gives the request up: its
// handler is named in one failure line, nobody is notified, the next request
// is answered.
TEST_F(AudioFileManagerTest, OutOfMemoryInTheCallGivesTheRequestUp) {
  NimbraStub::Once("Nimbra_AudioGetFileListInfo",
                   NimbraStub::Answer().Do([](const std::vector<void*>&) { throw std::bad_alloc(); }));
  const int lost = files->GetAudioFileList("all");
  const int answered = files->GetAudioFileList("all");
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].nRequestNum, answered);
  EXPECT_NE(lost, answered);
  const auto lines = LogLines("Orvane::CAudioFileManager::HandleGetAudioFileList");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].file, "Logical/Orvane/AudioFileManager");
  EXPECT_EQ(lines[0].level, 6);
  EXPECT_EQ(lines[0].text, std::bad_alloc().what());
  EXPECT_EQ(lines[1].text, "Nimbra_AudioGetFileList return succeed.");
}

TEST_F(AudioFileManagerTest, DelegateObserverSlotsWorkOnTheManagersList) {
  Observer second;
  EXPECT_FALSE(files->AddObserver(nullptr));
  EXPECT_TRUE(files->AddObserver(&second));
  EXPECT_EQ(manager->ObserverCount(), 2u);
  EXPECT_TRUE(files->RemoveObserver(&second));
  EXPECT_TRUE(files->RemoveObserver(&second));
  EXPECT_EQ(manager->ObserverCount(), 1u);
}

}  // namespace
}  // namespace OrvaneTest
