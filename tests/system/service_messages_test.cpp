// The backup, server and feature-analysis messages the registry hands the
// system configuration manager: taken from their record's size on, texts
// within their fields, each notified once with request number 0.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Common/DataServices.h"
#include "Common/Task.h"
#include "system/SystemConfigFixture.h"

namespace OrvaneTest {
namespace {

using Entry = void (Orvane::CSystemConfig::*)(const void*, int);

// A payload of the message's size with every text full to its field and the
// next field's bytes right behind it, one byte more past the end.
struct Message {
  int kind;
  Entry entry;
  size_t size;
  std::function<void(char*)> fill;
  std::function<void(const SystemParam&)> check;
};

template <class T>
void Put(char* at, T value) {
  std::memcpy(at, &value, sizeof(value));
}

const std::vector<Message>& Messages() {
  using M = Orvane::CSystemConfig;
  static const std::vector<Message> messages = {
      {224, &M::NotifyManualBackUp, 1352,
       [](char* p) {
         std::memset(p, 's', 64);
         std::memset(p + 64, 'u', 1280);
         Put<int32_t>(p + 1344, -21);
         Put<int32_t>(p + 1348, 22);
       },
       [](const SystemParam& param) {
         EXPECT_EQ(param.operation, 47);
         EXPECT_EQ(param.errorCode, -21);
         EXPECT_EQ(param.resultValue, 22);
         EXPECT_EQ(param.text2, std::string(64, 's'));
         EXPECT_EQ(param.text3, std::string(1280, 'u'));  // as received, not its display form
       }},
      {225, &M::OnAutoBackUpEvent, 8,
       [](char* p) {
         Put<int32_t>(p, 31);
         Put<int32_t>(p + 4, -32);
       },
       [](const SystemParam& param) {
         EXPECT_EQ(param.operation, 48);
         EXPECT_EQ(param.errorCode, 31);
         EXPECT_EQ(param.resultValue, -32);
       }},
      {132, &M::OnServerBaseInfoEvent, 260,
       [](char* p) {
         std::memset(p, 'n', 252);
         Put<int32_t>(p + 252, 41);
         Put<int32_t>(p + 256, 42);
       },
       [](const SystemParam& param) {
         EXPECT_EQ(param.operation, 44);
         EXPECT_EQ(param.errorCode, 0);
         EXPECT_EQ(param.serverText, std::string(252, 'n'));
         EXPECT_EQ(param.serverValue1, 41);
         EXPECT_EQ(param.serverValue2, 42);
       }},
      {383, &M::OnFeatureAnalyzeChangeEvent, 260,
       [](char* p) {
         std::memset(p, 'f', 256);
         Put<int32_t>(p + 256, 51);
       },
       [](const SystemParam& param) {
         EXPECT_EQ(param.operation, 77);
         EXPECT_EQ(param.errorCode, 0);
         EXPECT_EQ(param.text2, std::string(256, 'f'));
         EXPECT_EQ(param.resultValue, 51);
       }},
  };
  return messages;
}

class ServiceMessageTest : public SystemConfigTest {
 protected:
  std::vector<SystemParam> Push(const Message& message, const void* pData, int nDataLen) {
    observer.params.clear();
    ((*manager).*message.entry)(pData, nDataLen);
    EXPECT_TRUE(PumpIdle());
    return observer.params;
  }
};

TEST_F(ServiceMessageTest, EachMessageIsTakenFromItsSizeOnAndNotifiedOnce) {
  for (const Message& message : Messages()) {
    SCOPED_TRACE(message.kind);
    std::vector<char> data(message.size + 1, 'q');
    message.fill(data.data());
    const int size = static_cast<int>(message.size);
    EXPECT_TRUE(Push(message, data.data(), size - 1).empty());
    EXPECT_TRUE(Push(message, data.data(), 0).empty());
    EXPECT_TRUE(Push(message, data.data(), -1).empty());
    EXPECT_TRUE(Push(message, nullptr, size).empty());
    for (int length : {size, size + 1}) {
      const auto params = Push(message, data.data(), length);
      ASSERT_EQ(params.size(), 1u) << length;
      EXPECT_EQ(params[0].managerId, kRegistryKey);
      EXPECT_EQ(params[0].requestNumber, 0);
      message.check(params[0]);
    }
    // The payload need not outlive the entry: the task holds its own copy.
    std::vector<char> transient(message.size, 'q');
    message.fill(transient.data());
    observer.params.clear();
    ((*manager).*message.entry)(transient.data(), size);
    std::memset(transient.data(), 0, transient.size());
    ASSERT_TRUE(PumpIdle());
    ASSERT_EQ(observer.params.size(), 1u);
    message.check(observer.params[0]);
  }
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

// Only the manual-backup report logs, once per message, with the file
// address in its display form; a refused message logs nothing.
TEST_F(ServiceMessageTest, ManualBackUpReportLogsTheDisplayFormOfTheAddress) {
  NimbraManualBackUpEvent event{};
  std::strcpy(event.szSession, "session-1");
  std::strcpy(event.szFileUrl, "ftp://host/backup.bin");
  manager->NotifyManualBackUp(&event, static_cast<int>(sizeof(event) - 1));
  for (const Message& message : Messages()) {
    std::vector<char> data(message.size, 'q');
    message.fill(data.data());
    if (message.kind != 224) ((*manager).*message.entry)(data.data(), static_cast<int>(message.size));
  }
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(LogLines().empty());
  manager->NotifyManualBackUp(&event, static_cast<int>(sizeof(event)));
  ASSERT_TRUE(PumpIdle());
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].function, "Orvane::CSystemConfig::NotifyManualBackUp");
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[0].text,
            "pManualBackUpNotify->szSession =session-1,struParam.szFileUrl = SW6(ftp://host/backup.bin).\n");
  EXPECT_EQ(observer.params.back().text3, "ftp://host/backup.bin");
}

// The host configures its one sensitive-word guard; the messages that log a
// file address show it as that guard does. The guard's setting is put back
// whatever the test's outcome.
TEST_F(ServiceMessageTest, FileAddressesAreLoggedAsTheHostsConfiguredGuardShowsThem) {
  Common::CSensitiveWordsGuardGlobal& guard = *Common::CSingleton<Common::CSensitiveWordsGuardGlobal>::GetInstance();
  struct Restore {
    Common::CSensitiveWordsGuardGlobal& guard;
    std::string mark;
    ~Restore() { guard.SetMark(mark); }
  } restore{guard, guard.Mark()};
  guard.SetMark("host-mask:");
  ASSERT_NE(Common::CSensitiveWordsGuardGlobal().GetDisplayStr("x", 6), guard.GetDisplayStr("x", 6));

  NimbraManualBackUpEvent backup{};
  std::strcpy(backup.szSession, "session-1");
  std::strcpy(backup.szFileUrl, "ftp://host/backup.bin");
  NimbraExportFinishedEvent exported{};
  std::strcpy(exported.szSession, "session-2");
  std::strcpy(exported.szFileUrl, "ftp://host/logs.zip");
  struct Case {
    std::function<void()> push;
    const char* function;
    std::string text;
  };
  const Case cases[] = {
      {[&] { manager->NotifyManualBackUp(&backup, static_cast<int>(sizeof(backup))); },
       "Orvane::CSystemConfig::NotifyManualBackUp",
       "pManualBackUpNotify->szSession =session-1,struParam.szFileUrl = host-mask:6(ftp://host/backup.bin).\n"},
      {[&] { manager->NotifyExportOperateLogs(&exported, static_cast<int>(sizeof(exported))); },
       "Orvane::CSystemConfig::NotifyExportOperateLogs",
       "szSession =session-2,struParam.szFileUrl = host-mask:6(ftp://host/logs.zip).\n"},
  };
  for (const Case& c : cases) {
    c.push();
    ASSERT_TRUE(PumpIdle());
    const auto lines = LogLines(c.function);
    ASSERT_EQ(lines.size(), 1u) << c.function;
    EXPECT_EQ(lines[0].text, c.text);
  }
}

}  // namespace
}  // namespace OrvaneTest
