// P2P, POS, export-password, dictionary and data-sync settings, record quotas and device time.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "system/SystemConfigFixture.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;

class SystemSettingsTest : public SystemConfigTest {};

TEST_F(SystemSettingsTest, NotReadyRefusesEverySetting) {
  manager->ClearUserManager();
  Orvane::DeviceTimeParam time{};
  const std::vector<std::function<int()>> operations = {
      [&] { return config->QueryP2PConfig(); },
      [&] { return config->UpdateP2PConfig(true); },
      [&] { return config->QueryPosConfig(); },
      [&] { return config->SetPosConfig(Orvane::PosConfig()); },
      [&] { return config->QueryPasswordSafeParam(); },
      [&] { return config->SetPasswordSafeParam(Orvane::ExportPasswordSafeParam()); },
      [&] { return config->QueryDictionary(1); },
      [&] { return config->SetDataSyncTaskStatus(1, "t"); },
      [&] { return config->QueryChannelRecordQuota("c"); },
      [&] { return config->SetChannelRecordQuota("c", Orvane::ChannelRecordQuotaInfo()); },
      [&] { return config->SetNormalRecordQuotaStatus("c", 1); },
      [&] { return config->SetAlarmRecordQuotaStatus("c", 1); },
      [&] { return config->SetMotionDetectRecordQuotaStatus("c", 1); },
      [&] { return config->SyncTimeFromServer(); },
      [&] { return config->SetDeviceTimeSync(time); },
      [&] { return config->GetDeviceTimeSync("d"); },
  };
  for (const auto& operation : operations) EXPECT_EQ(operation(), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(LogLines().empty());
}

TEST_F(SystemSettingsTest, P2PNotifiesItsByteAsZeroOrOne) {
  struct Case {
    int ret;
    bool written;
    uint8_t byte;
    int expected;
  };
  for (const Case& c : {Case{0, true, 5, 1}, Case{0, true, 0, 0}, Case{-2, false, 0, 0}}) {
    Answer answer = Answer().Return(c.ret);
    if (c.written) answer.Output(1, Blob(1).Set<uint8_t>(0, c.byte));
    NimbraStub::Once("Nimbra_GetP2PConfig", answer);
    const int number = config->QueryP2PConfig();
    const SystemParam param = Finish(number);
    EXPECT_EQ(param.operation, 67);
    EXPECT_EQ(param.requestNumber, number);
    EXPECT_EQ(param.resultValue, c.expected);
  }
  const int number = config->UpdateP2PConfig(true);
  EXPECT_EQ(Finish(number).operation, 68);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_UpdateP2PConfig")[0].Record<NimbraByteFlag>(1).byValue, 1);
}

TEST_F(SystemSettingsTest, PosTextIsStoredOnSuccessAndSentAtItsWidth) {
  NimbraStub::Once("Nimbra_GetPosEnd", Answer().Output(1, Blob(256).Text(0, 256, std::string(255, 'p'))));
  NimbraStub::Once("Nimbra_GetPosEnd", Answer().Return(1).Output(1, Blob::Text("lost")));
  EXPECT_EQ(config->QueryPosConfig(), 0);
  EXPECT_EQ(Finish(0).operation, 49);
  config->QueryPosConfig();
  Finish(0);
  Orvane::PosConfig pos;
  EXPECT_EQ(config->GetPosConfig(pos), 0);
  EXPECT_EQ(pos.text, std::string(255, 'p'));
  pos.text = std::string(300, 's');
  EXPECT_EQ(config->SetPosConfig(pos), 0);
  EXPECT_EQ(Finish(0).operation, 50);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_SavePosEnd")[0].Text(1), std::string(255, 's'));
}

TEST_F(SystemSettingsTest, PasswordSwitchesStartTrueAndChangeOnlyOnSuccess) {
  Orvane::ExportPasswordSafeParam read;
  config->GetPasswordSafeSwitch(read);
  EXPECT_TRUE(read.flag1);
  EXPECT_TRUE(read.flag2);

  NimbraStub::Once("Nimbra_GetFileExportPasswordInfo", Answer().Return(-4).Output(1, Blob(2)));
  EXPECT_EQ(Finish(config->QueryPasswordSafeParam()).operation, 104);
  config->GetPasswordSafeSwitch(read);
  EXPECT_TRUE(read.flag1 && read.flag2);  // the failure kept them
  const auto sent = NimbraStub::Calls("Nimbra_GetFileExportPasswordInfo")[0].Record<NimbraTwoByteFlags>(1);
  EXPECT_EQ(sent.byFirst, 1);  // both 1 before the call
  EXPECT_EQ(sent.bySecond, 1);
  const auto lines = HandlerLines("HandleQueryPasswordSafeParam");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[0].text, "Nimbra_GetFileExportPasswordInfo failed. error code = -4");

  NimbraStub::Once("Nimbra_GetFileExportPasswordInfo", Answer().Output(1, Blob(2).Set<uint8_t>(1, 1)));
  Finish(config->QueryPasswordSafeParam());
  config->GetPasswordSafeSwitch(read);
  EXPECT_FALSE(read.flag1);
  EXPECT_TRUE(read.flag2);

  Orvane::ExportPasswordSafeParam set;
  set.flag1 = true;
  set.flag2 = false;
  NimbraStub::Once("Nimbra_UpdateFileExportPasswordInfo", Answer().Return(2));
  EXPECT_EQ(Finish(config->SetPasswordSafeParam(set)).operation, 103);
  config->GetPasswordSafeSwitch(read);
  EXPECT_FALSE(read.flag1);  // unchanged by the failed save
  Finish(config->SetPasswordSafeParam(set));
  config->GetPasswordSafeSwitch(read);
  EXPECT_TRUE(read.flag1);
  EXPECT_FALSE(read.flag2);
  const auto saved = NimbraStub::Calls("Nimbra_UpdateFileExportPasswordInfo")[1].Record<NimbraTwoByteFlags>(1);
  EXPECT_EQ(saved.byFirst, 1);
  EXPECT_EQ(saved.bySecond, 0);

  Orvane::ExportPasswordSafeParam local;
  local.flag1 = false;
  local.flag2 = false;
  EXPECT_EQ(config->SetPasswordSafeSwitch(local), 0);
  config->GetPasswordSafeSwitch(read);
  EXPECT_FALSE(read.flag1 || read.flag2);
}

Blob DictionaryItem(const std::string& number, char tag) {
  return Blob(896)
      .Text(0, 128, number)
      .Text(128, 250, std::string(250, tag))
      .Text(378, 256, std::string(256, tag))
      .Text(634, 258, std::string(258, tag))
      .Set<int32_t>(892, tag);
}

Blob DictionaryEntry(const std::vector<Blob>& items) {
  Blob entry(288);
  entry.Set<int32_t>(276, static_cast<int32_t>(items.size()));
  if (!items.empty()) entry.Pointer(280, Blob::Array(items, 896));
  return entry;
}

TEST_F(SystemSettingsTest, DictionarySendsItsTypeAsTextAndFilesTheFlatList) {
  NimbraStub::Once("Nimbra_GetDictionaryList",
                   Answer().Deliver(9800, NimbraStub::PlainList(
                                              {DictionaryEntry({DictionaryItem("12x", 'a'), DictionaryItem("x", 'b')}),
                                               DictionaryEntry({DictionaryItem("-3", 'c'), DictionaryItem(" 4", 'd')})},
                                              288)));
  const int number = config->QueryDictionary(-5);
  const SystemParam param = Finish(number);
  EXPECT_EQ(param.operation, 30);
  EXPECT_EQ(param.resultValue, -5);
  const auto calls = NimbraStub::Calls("Nimbra_GetDictionaryList");
  EXPECT_EQ(calls[0].Record<NimbraDictionaryRequest>(1).nCount, 1);
  EXPECT_EQ(calls[0].args[1].extra, (std::vector<std::string>{"-5"}));
  std::vector<Orvane::DictionaryItem> list;
  ASSERT_EQ(config->GetDictionary(number, list), 0);
  ASSERT_EQ(list.size(), 4u);
  const int numbers[] = {12, 0, -3, 4};
  for (size_t i = 0; i < 4; ++i) {
    const char tag = static_cast<char>('a' + i);
    EXPECT_EQ(list[i].number1, numbers[i]);
    EXPECT_EQ(list[i].text1, std::string(250, tag));
    EXPECT_EQ(list[i].text2, std::string(256, tag));
    EXPECT_EQ(list[i].text3, std::string(258, tag));
    EXPECT_EQ(list[i].number2, tag);
  }
  EXPECT_EQ(config->GetDictionary(number, list), -1);
}

TEST_F(SystemSettingsTest, DataSyncStatusNotifiesTheNumberItReturned) {
  const std::string task("task\0with-nul", 13);
  const int number = config->SetDataSyncTaskStatus(3, task);
  EXPECT_GT(number, 0);
  const SystemParam param = Finish(number);
  EXPECT_EQ(param.operation, 91);
  EXPECT_EQ(param.requestNumber, number);
  const auto call = NimbraStub::Calls("Nimbra_DataSyncSetTaskStatus")[0];
  EXPECT_EQ(call.Text(1), "task");  // the caller's own characters, up to their end
  EXPECT_EQ(call.Int(2), 3);
}

TEST_F(SystemSettingsTest, QuotasAreTakenOnceAndChangesNotifyTheirChannel) {
  NimbraStub::Once("Nimbra_GetChannelQuotaInfo", Answer().Output(2, Blob(24).Set<int32_t>(0, 1).Set<int32_t>(20, 6)));
  NimbraStub::Once("Nimbra_GetChannelQuotaInfo", Answer().Output(2, Blob(24).Set<int32_t>(0, 9)));
  NimbraStub::Once("Nimbra_GetChannelQuotaInfo", Answer().Return(-1));
  const int first = config->QueryChannelRecordQuota(std::string(70, 'c'));
  EXPECT_EQ(Finish(first).operation, 81);
  const int second = config->QueryChannelRecordQuota("c");
  Finish(second);
  const int failed = config->QueryChannelRecordQuota("c");
  Finish(failed);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetChannelQuotaInfo")[0].Text(1), std::string(63, 'c'));
  Orvane::ChannelRecordQuotaInfo quota;
  ASSERT_EQ(config->GetChannelRecordQuota(first, quota), 0);
  EXPECT_EQ(quota.quotaValue1, 1);
  EXPECT_EQ(quota.quotaValue6, 6);
  EXPECT_EQ(config->GetChannelRecordQuota(first, quota), -1);
  ASSERT_EQ(config->GetChannelRecordQuota(second, quota), 0);
  EXPECT_EQ(quota.quotaValue1, 9);
  EXPECT_EQ(config->GetChannelRecordQuota(failed, quota), -1);

  struct Case {
    const char* function;
    int code;
    std::function<int()> run;
  };
  Orvane::ChannelRecordQuotaInfo values;
  values.quotaValue1 = 11;
  values.quotaValue6 = 16;
  const std::vector<Case> cases = {
      {"Nimbra_SetChannelQuotaInfo", 82, [&] { return config->SetChannelRecordQuota("ch", values); }},
      {"Nimbra_SetNormalRecordQuotaStatus", 83, [&] { return config->SetNormalRecordQuotaStatus("ch", 7); }},
      {"Nimbra_SetAlarmRecordQuotaStatus", 84, [&] { return config->SetAlarmRecordQuotaStatus("ch", 7); }},
      {"Nimbra_SetMotionDetectRecordQuotaStatus", 85,
       [&] { return config->SetMotionDetectRecordQuotaStatus("ch", 7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    EXPECT_EQ(c.run(), 0);
    const SystemParam param = Finish(0);
    EXPECT_EQ(param.operation, c.code);
    EXPECT_EQ(param.text1, "ch");
    EXPECT_EQ(param.requestNumber, 0);
    const auto call = NimbraStub::Calls(c.function)[0];
    EXPECT_EQ(call.Text(1), "ch");
    if (c.code == 82) {
      const auto record = call.Record<NimbraChannelQuota>(2);
      EXPECT_EQ(record.nValues[0], 11);
      EXPECT_EQ(record.nValues[5], 16);
    } else {
      EXPECT_EQ(call.Int(2), 7);
    }
  }
}

Blob TimeRecord(const std::string& dateTime, const std::string& zone) {
  return Blob(50).Text(0, 30, dateTime).Text(30, 20, zone);
}

TEST_F(SystemSettingsTest, TimesAreGivenOnceThenEmpty) {
  NimbraStub::Once("Nimbra_GetSyncServerTime", Answer().Output(1, TimeRecord(std::string(30, 't'), "zone")));
  EXPECT_EQ(config->SyncTimeFromServer(), 0);
  EXPECT_EQ(Finish(0).operation, 56);
  Orvane::PlatformTimeRecord time;
  std::memset(&time, 'x', sizeof(time));
  config->GetServerTime(time);
  EXPECT_EQ(std::string(time.szDateTime), std::string(29, 't'));  // a full field, kept to the store's width
  EXPECT_STREQ(time.szTimeZone, "zone");
  config->GetServerTime(time);
  EXPECT_EQ(std::string(time.szDateTime, 30), std::string(30, '\0'));
  EXPECT_EQ(std::string(time.szTimeZone, 20), std::string(20, '\0'));
  const auto lines = HandlerLines("HandleSyncTimeFromServer");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Nimbra_SyncTime success");

  NimbraStub::Once("Nimbra_GetDeviceTime", Answer().Output(2, TimeRecord("2026-12-31 05:00:00", "UTC")));
  NimbraStub::Once("Nimbra_GetDeviceTime", Answer().Return(-9).Output(2, TimeRecord("lost", "lost")));
  EXPECT_EQ(config->GetDeviceTimeSync(std::string(60, 'd')), 0);
  EXPECT_EQ(Finish(0).operation, 58);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetDeviceTime")[0].Text(1), std::string(55, 'd'));
  const SystemParam failed = Finish(config->GetDeviceTimeSync("d"));
  EXPECT_EQ(failed.operation, 58);
  EXPECT_EQ(failed.errorCode, -9);
  config->GetDeviceTime(time);
  EXPECT_STREQ(time.szDateTime, "2026-12-31 05:00:00");  // the failure left the earlier time
  EXPECT_STREQ(time.szTimeZone, "UTC");
}

// The caller's arrays may be full to their widths with no terminator.
TEST_F(SystemSettingsTest, SetDeviceTimeReadsEachArrayWithinItsWidth) {
  Orvane::DeviceTimeParam param;
  std::memset(param.szDateTime, 'a', sizeof(param.szDateTime));
  std::memset(param.szTimeZone, 'b', sizeof(param.szTimeZone));
  std::memset(param.szDeviceCode, 'c', sizeof(param.szDeviceCode));
  EXPECT_EQ(config->SetDeviceTimeSync(param), 0);
  EXPECT_EQ(Finish(0).operation, 57);
  const auto call = NimbraStub::Calls("Nimbra_SetDeviceTime")[0];
  EXPECT_EQ(call.Text(1), std::string(55, 'c'));
  const auto time = call.Record<NimbraTimeRecord>(2);
  EXPECT_EQ(std::string(time.szDateTime), std::string(29, 'a'));
  EXPECT_EQ(std::string(time.szTimeZone), std::string(19, 'b'));
  const auto lines = HandlerLines("HandleSetDeviceTimeSync");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[0].text, "szDeviceCode = " + std::string(55, 'c') + ",szTimeZone = " + std::string(19, 'b') +
                               ",szDateTime = " + std::string(29, 'a') + "\n");
  EXPECT_EQ(lines[1].text, "szDeviceCode = " + std::string(55, 'c'));
  EXPECT_EQ(lines[2].text, "Nimbra_SetDeviceTime success");
}

}  // namespace
}  // namespace OrvaneTest
