#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "DeviceSetupFixture.h"
#include "Nimbra/NimbraTestPassword.h"

namespace OrvaneTest {
namespace {

namespace fs = std::filesystem;
using NimbraStub::Answer;
using NimbraStub::Blob;

const char kInit[] = "Orvane::CRemoteDevice::HandleInitDevice";
const char kImport[] = "Orvane::CRemoteDevice::HandleImportVideoIntercomDevice";
const char kExport[] = "Orvane::CRemoteDevice::HandleExportDeviceFile";
const char kTemplate[] = "Orvane::CRemoteDevice::HandleDownloadTemplate";
const char kEncode[] = "Orvane::CRemoteDevice::HandleEncoderPwd";

TEST_F(DeviceSetupTest, NotReadyRefusesEveryOperation) {
  manager->ClearUserManager();
  const std::vector<std::function<int()>> operations = {
      [&] { return device->InitDevice(Orvane::InitDeviceInfo()); },
      [&] { return device->IsDeviceIPValid("10.0.0.1"); },
      [&] { return device->ImportP2PDevice("a", "b"); },
      [&] { return device->ImportVideoIntercomDevice(Orvane::ImportVideoIntercomDevParam()); },
      [&] { return device->ExportDeviceFile({"d1"}); },
      [&] { return device->DownloadTemplate(); },
  };
  for (const auto& operation : operations) EXPECT_EQ(operation(), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

TEST_F(DeviceSetupTest, InitDeviceFillsItsRecordAndEchoesTheFirstTwoTexts) {
  Orvane::InitDeviceInfo info;
  info.strText1 = std::string(60, 'c');  // longer than its 56-byte field
  info.strText2 = "admin";
  info.strText3 = "t3";
  info.strText4 = "t4";
  info.strText5 = "t5";
  info.strText6 = std::string(30, '6');  // exactly its width: cut to 29
  info.strText7 = "t7";
  info.strText8 = "t8";
  EXPECT_EQ(device->InitDevice(info), 0);
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nOperation, Orvane::eInitDevice);
  EXPECT_EQ(param.nPlatformHandle, kOwnHandle);
  EXPECT_EQ(param.nErrorCode, 0);
  EXPECT_EQ(param.nRequestNum, 0);
  EXPECT_EQ(param.strParam1, info.strText1);
  EXPECT_EQ(param.strParam2, "admin");

  const NimbraStub::Call call = OnlyCall("Nimbra_InitDevice");
  EXPECT_EQ(call.Int(0), kCurrentHandle);
  const std::string& record = call.Text(1);
  ASSERT_EQ(record.size(), 980u);
  EXPECT_EQ(FieldAt(record, 0, 56), std::string(55, 'c'));
  EXPECT_TRUE(AllZero(record, 55, 5));  // the terminator and the four unused bytes
  const std::vector<std::pair<size_t, std::string>> fields = {
      {60, "admin"}, {124, "t3"}, {188, "t4"}, {252, "t5"}, {572, std::string(29, '6')}, {602, "t7"}, {852, "t8"}};
  for (const auto& field : fields) EXPECT_EQ(FieldAt(record, field.first, 250), field.second) << field.first;
  EXPECT_EQ(LogTexts(kInit, 4), std::vector<std::string>{"Nimbra_InitDevice success."});
  EXPECT_EQ(LogLines(kInit).at(0).file, "Logical/Orvane/RemoteDevice");
}

TEST_F(DeviceSetupTest, InitDeviceFailureIsLoggedAndNotified) {
  NimbraStub::Script("Nimbra_InitDevice", Answer().Return(12));
  device->InitDevice(Orvane::InitDeviceInfo());
  EXPECT_EQ(OnlyNotification().nErrorCode, 12);
  EXPECT_EQ(LogTexts(kInit, 6), std::vector<std::string>{"Nimbra_InitDevice failed. error code = 12"});
}

TEST_F(DeviceSetupTest, AddressCheckDeliversTheFlagAndEchoesTheText) {
  NimbraStub::Script("Nimbra_IsDeviceIPValid", Answer().Output(2, Blob::Of<uint8_t>(1)));
  EXPECT_EQ(device->IsDeviceIPValid("192.168.1.9"), 0);
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nOperation, Orvane::eIsDeviceIPValid);
  EXPECT_EQ(param.nResult, 1);
  EXPECT_EQ(param.strParam1, "192.168.1.9");
  EXPECT_EQ(OnlyCall("Nimbra_IsDeviceIPValid").Text(1), "192.168.1.9");
}

TEST_F(DeviceSetupTest, P2PImportPassesBothTexts) {
  NimbraStub::Script("Nimbra_ImportDevice", Answer().Return(5));
  EXPECT_EQ(device->ImportP2PDevice("code-1", "code-2"), 0);
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nOperation, Orvane::eImportP2PDevice);
  EXPECT_EQ(param.nErrorCode, 5);
  EXPECT_TRUE(param.strParam1.empty());
  const NimbraStub::Call call = OnlyCall("Nimbra_ImportDevice");
  EXPECT_EQ(call.Text(1), "code-1");
  EXPECT_EQ(call.Text(2), "code-2");
  EXPECT_EQ(LogTexts("Orvane::CRemoteDevice::HandleImportP2PDevice", 6),
            std::vector<std::string>{"Nimbra_ImportDevice failed. error code = 5"});
}

// ---- Export ----

std::vector<std::string> Codes(size_t n) {
  std::vector<std::string> codes;
  for (size_t i = 0; i < n; ++i) codes.push_back("dev" + std::to_string(i));
  return codes;
}

Answer ExportAnswer(int result, const Blob& data, int32_t length) {
  return Answer().Return(result).Buffer(3, data).Output(4, Blob::Of<int32_t>(length));
}

TEST_F(DeviceSetupTest, ExportOf101CodesSendsTheFirst100AndSaysSo) {
  NimbraStub::Script("Nimbra_ExportDeviceFile", ExportAnswer(0, Blob::Text("file"), 4));
  EXPECT_EQ(device->ExportDeviceFile(Codes(101)), 0);
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nOperation, Orvane::eExportDeviceFile);
  EXPECT_EQ(param.nErrorCode, 0);
  const NimbraStub::Call call = OnlyCall("Nimbra_ExportDeviceFile");
  EXPECT_EQ(call.Int(1), 100);
  const std::string& list = call.Text(2);
  ASSERT_EQ(list.size(), 5600u);
  EXPECT_EQ(FieldAt(list, 0, 56), "dev0");
  EXPECT_EQ(FieldAt(list, 99 * 56, 56), "dev99");
  std::string file;
  device->GetExportDeviceFile(file);
  EXPECT_EQ(file, "file");
  EXPECT_EQ(NimbraStub::ReleasedBuffers(), 1);
  EXPECT_EQ(NimbraStub::OutstandingBuffers(), 0);
}

TEST_F(DeviceSetupTest, ExportCountIsTheNumberOfCodesWhenFewer) {
  device->ExportDeviceFile(Codes(3));
  OnlyNotification();
  const NimbraStub::Call call = OnlyCall("Nimbra_ExportDeviceFile");
  EXPECT_EQ(call.Int(1), 3);
  EXPECT_TRUE(AllZero(call.Text(2), 3 * 56, 97 * 56));
}

TEST_F(DeviceSetupTest, ASecondExportWithNoDataKeepsTheFirstText) {
  NimbraStub::Once("Nimbra_ExportDeviceFile", ExportAnswer(0, Blob::Text("first"), 5));
  NimbraStub::Once("Nimbra_ExportDeviceFile", Answer());                                   // no buffer, length 0
  NimbraStub::Once("Nimbra_ExportDeviceFile", ExportAnswer(0, Blob::Text("ignored"), 0));  // buffer, length 0
  device->ExportDeviceFile(Codes(1));
  device->ExportDeviceFile(Codes(1));
  device->ExportDeviceFile(Codes(1));
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 3u);
  std::string file = "before";
  device->GetExportDeviceFile(file);
  EXPECT_EQ(file, "first");
  EXPECT_EQ(NimbraStub::OutstandingBuffers(), 0);
}

TEST_F(DeviceSetupTest, AFailedExportReleasesItsBufferAndStoresNothing) {
  NimbraStub::Script("Nimbra_ExportDeviceFile", ExportAnswer(9, Blob::Text("partial"), 7));
  device->ExportDeviceFile(Codes(2));
  EXPECT_EQ(OnlyNotification().nErrorCode, 9);
  std::string file;
  device->GetExportDeviceFile(file);
  EXPECT_TRUE(file.empty());
  EXPECT_EQ(NimbraStub::ReleasedBuffers(), 1);
  EXPECT_EQ(NimbraStub::OutstandingBuffers(), 0);
  EXPECT_EQ(LogTexts(kExport, 6), std::vector<std::string>{"Nimbra_ExportDeviceFile failed. error code = 9"});
}

TEST_F(DeviceSetupTest, ExportTextIsReadWithinItsStatedLength) {
  struct Case {
    Blob data;
    int32_t length;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {Blob(5).Bytes(0, "abcde", 5), 5, "abcde"},  // no NUL in the buffer
      {Blob::Text("abcdef"), 3, "abc"},
      {Blob(5).Bytes(0, "ab\0cd", 5), 5, "ab"},
      {Blob::Text("neg"), -4, "ab"},  // a negative length stores nothing: the text before stays
  };
  for (const Case& c : cases) {
    NimbraStub::Once("Nimbra_ExportDeviceFile", ExportAnswer(0, c.data, c.length));
    device->ExportDeviceFile(Codes(1));
    ASSERT_TRUE(PumpIdle());
    std::string file;
    device->GetExportDeviceFile(file);
    EXPECT_EQ(file, c.expected) << c.length;
  }
  EXPECT_EQ(NimbraStub::OutstandingBuffers(), 0);
}

// ---- Video-intercom import ----

class IntercomImportTest : public DeviceSetupTest {
 protected:
  void SetUp() override {
    DeviceSetupTest::SetUp();
    dir = fs::temp_directory_path() / ("orvane_intercom_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    DeviceSetupTest::TearDown();
  }

  std::wstring Write(const std::string& name, const std::string& content) {
    const fs::path path = dir / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.wstring();
  }

  Orvane::ImportVideoIntercomDevParam Param(const std::wstring& path) {
    Orvane::ImportVideoIntercomDevParam param;
    param.strText1 = "unused";
    param.wstrFilePath = path;
    param.strText2 = "group";
    param.nValue = 4;
    return param;
  }

  // One notification with the failure code, no platform call, no success line.
  void ExpectRefused() {
    const DeviceParam param = OnlyNotification();
    EXPECT_EQ(param.nOperation, Orvane::eImportVideoIntercomDevice);
    EXPECT_EQ(param.nErrorCode, -1);
    EXPECT_EQ(param.nImportValue1, 0);
    EXPECT_EQ(param.nImportValue2, 0);
    EXPECT_EQ(NimbraStub::CallCount("Nimbra_ImportVideoIntercomDev"), 0u);
    EXPECT_TRUE(LogTexts(kImport, 4).empty());
  }

  fs::path dir;
};

Blob ImportAnswer(int32_t value1, int32_t value2) { return Blob(72).Set<int32_t>(64, value1).Set<int32_t>(68, value2); }

TEST_F(IntercomImportTest, TheWholeFileGoesWithItsLength) {
  const std::string content("line1\nline2\0tail", 16);
  NimbraStub::Script("Nimbra_ImportVideoIntercomDev", Answer().Output(2, ImportAnswer(11, 22)));
  EXPECT_EQ(device->ImportVideoIntercomDevice(Param(Write("devices.csv", content))), 0);
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nErrorCode, 0);
  EXPECT_EQ(param.nImportValue1, 11);
  EXPECT_EQ(param.nImportValue2, 22);
  EXPECT_EQ(param.nPlatformHandle, kOwnHandle);
  const NimbraStub::Call call = OnlyCall("Nimbra_ImportVideoIntercomDev");
  EXPECT_EQ(call.Int(0), kCurrentHandle);
  const std::string& record = call.Text(1);
  EXPECT_EQ(ValueAt<int32_t>(record, 0), 4);
  EXPECT_EQ(FieldAt(record, 4, 64), "group");
  EXPECT_EQ(ValueAt<int32_t>(record, 68), 16);
  ASSERT_EQ(call.At(1).extra.size(), 1u);
  EXPECT_EQ(call.At(1).extra[0], content);
  EXPECT_EQ(LogTexts(kImport, 4), std::vector<std::string>{"Nimbra_ImportVideoIntercomDev success."});
}

TEST_F(IntercomImportTest, AnEmptyFileIsStillImported) {
  NimbraStub::Capture("Nimbra_ImportVideoIntercomDev", [](NimbraStub::Call& call, const std::vector<void*>& raw) {
    const auto* record = static_cast<const NimbraVideoIntercomImportRecord*>(raw[1]);
    call.args[1].extra.push_back(record->pFileContent ? std::string(record->pFileContent, 1) : std::string("null"));
  });
  device->ImportVideoIntercomDevice(Param(Write("empty.csv", "")));
  EXPECT_EQ(OnlyNotification().nErrorCode, 0);
  const NimbraStub::Call call = OnlyCall("Nimbra_ImportVideoIntercomDev");
  EXPECT_EQ(ValueAt<int32_t>(call.Text(1), 68), 0);
  ASSERT_EQ(call.At(1).extra.size(), 2u);
  EXPECT_EQ(call.At(1).extra[1], std::string(1, '\0'));  // a one-byte buffer holding NUL
}

TEST_F(IntercomImportTest, PlatformFailureIsLoggedAndNotified) {
  NimbraStub::Script("Nimbra_ImportVideoIntercomDev", Answer().Return(31).Output(2, ImportAnswer(1, 2)));
  device->ImportVideoIntercomDevice(Param(Write("devices.csv", "x")));
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nErrorCode, 31);
  EXPECT_EQ(param.nImportValue1, 1);
  EXPECT_EQ(LogTexts(kImport, 6), std::vector<std::string>{"Nimbra_ImportVideoIntercomDev failed. error code = 31"});
}

TEST_F(IntercomImportTest, AMissingFileIsRefusedWithoutALogLine) {
  device->ImportVideoIntercomDevice(Param((dir / "missing.csv").wstring()));
  ExpectRefused();
  EXPECT_TRUE(LogLines(kImport).empty());
}

TEST_F(IntercomImportTest, AFileThatCannotBeSizedIsRefused) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ASSERT_EQ(::write(fds[1], "abc", 3), 3);
  const std::wstring path = L"/proc/self/fd/" + std::to_wstring(fds[0]);
  device->ImportVideoIntercomDevice(Param(path));
  ExpectRefused();
  EXPECT_EQ(LogTexts(kImport, 6), std::vector<std::string>{"HandleImportVideoIntercomDevice ftell return error."});
  ::close(fds[0]);
  ::close(fds[1]);
}

TEST_F(IntercomImportTest, AFileOf2GiBIsRefused) {
  const fs::path path = dir / "huge.csv";
  std::ofstream(path, std::ios::binary).put('x');
  fs::resize_file(path, uintmax_t{1} << 31);  // sparse: one byte past the signed 32-bit range
  device->ImportVideoIntercomDevice(Param(path.wstring()));
  ExpectRefused();
  EXPECT_EQ(LogTexts(kImport, 6), std::vector<std::string>{"HandleImportVideoIntercomDevice file too large."});
}

TEST_F(IntercomImportTest, AShortReadIsRefused) {
  // A kernel attribute file claims a size it never delivers.
  const fs::path path = "/sys/devices/system/cpu/online";
  std::error_code error;
  const uintmax_t claimed = fs::file_size(path, error);
  std::string content;
  if (!error) std::getline(std::ifstream(path), content);
  if (error || claimed <= content.size() + 1) GTEST_SKIP() << "no file that reads shorter than its size here";
  device->ImportVideoIntercomDevice(Param(path.wstring()));
  ExpectRefused();
  EXPECT_EQ(LogTexts(kImport, 6), std::vector<std::string>{"fread struVideointercomparam.pDeviceFile fail."});
}

// ---- Template ----

TEST_F(DeviceSetupTest, TemplateArrivesWithTheRequestNumber) {
  NimbraStub::Script("Nimbra_GetIntercomDeviceTemplate", Answer().Output(1, Blob::Text("name,code\n")));
  const int number = device->DownloadTemplate();
  EXPECT_GT(number, 0);
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nOperation, Orvane::eDownloadTemplate);
  EXPECT_EQ(param.nRequestNum, number);
  EXPECT_EQ(param.strParam1, "name,code\n");
  EXPECT_EQ(OnlyCall("Nimbra_GetIntercomDeviceTemplate").Int(0), kCurrentHandle);
}

TEST_F(DeviceSetupTest, AFailedTemplateLogsAtLevelFourAndStillNotifies) {
  NimbraStub::Script("Nimbra_GetIntercomDeviceTemplate", Answer().Return(8));
  device->DownloadTemplate();
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nErrorCode, 8);
  EXPECT_TRUE(param.strParam1.empty());
  EXPECT_EQ(LogTexts(kTemplate, 4),
            std::vector<std::string>{"Nimbra_GetIntercomDeviceTemplate failed. error code = 8"});
  EXPECT_TRUE(LogTexts(kTemplate, 6).empty());
}

TEST_F(DeviceSetupTest, ATemplateFillingItsBufferIsReadWithinIt) {
  NimbraStub::Script("Nimbra_GetIntercomDeviceTemplate", Answer().Output(1, FullField(1280, 't')));
  device->DownloadTemplate();
  EXPECT_EQ(OnlyNotification().strParam1, std::string(1280, 't'));
}

// ---- Password encoding ----

TEST_F(DeviceSetupTest, EncodingHandsOutThePlatformsForm) {
  NimbraStub::Script("Nimbra_EncodeDevicePWD", NimbraStub::EncodeDevicePasswordAnswer());
  std::string encoded;
  device->HandleEncoderPwd(DevicePasswords()[5], encoded);
  EXPECT_EQ(encoded, NimbraStub::TestEncodeDevicePassword(DevicePasswords()[5]));
  EXPECT_EQ(NimbraStub::TestDecodeDevicePassword(encoded), DevicePasswords()[5]);
  const NimbraStub::Call call = OnlyCall("Nimbra_EncodeDevicePWD");
  EXPECT_EQ(call.Text(0), DevicePasswords()[5]);
  EXPECT_EQ(call.Int(2), 123);
  EXPECT_TRUE(LogLines().empty());
  EXPECT_TRUE(observer.params.empty());
}

TEST_F(DeviceSetupTest, EncodingThatFailsOrGivesNothingLeavesTheOutput) {
  struct Case {
    const char* what;
    Answer answer;
    size_t failureLines;
  };
  const std::vector<Case> cases = {
      {"failure", Answer().Return(3).Output(1, Blob::Text("half")), 1},
      {"empty result", Answer(), 0},
  };
  for (const Case& c : cases) {
    tovi::DPrintLog::instance()->Clear();
    NimbraStub::Once("Nimbra_EncodeDevicePWD", c.answer);
    std::string encoded = "x";
    device->HandleEncoderPwd(DevicePasswords()[4], encoded);
    EXPECT_EQ(encoded, "x") << c.what;
    EXPECT_EQ(LogTexts(kEncode, 6), std::vector<std::string>(c.failureLines, "Nimbra_EncodeDevicePWD failed."))
        << c.what;
  }
}

TEST_F(DeviceSetupTest, EncodingOutputIsReadWithinIts123Bytes) {
  NimbraStub::Script("Nimbra_EncodeDevicePWD", Answer().Output(1, FullField(123, 'e')));
  std::string encoded;
  device->HandleEncoderPwd(DevicePasswords()[4], encoded);
  EXPECT_EQ(encoded, std::string(123, 'e'));
}

}  // namespace
}  // namespace OrvaneTest
