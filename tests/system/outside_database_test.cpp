#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SettingsSecrets.h"
#include "support/FixedTextFields.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::MessageStorageConfig;
using Orvane::OutsideDataBaseInfo;

// The database record as the server returns it: every field full to its width.
Blob DataBaseRecord(const std::string& password) {
  Blob record(456);
  record.Set<uint8_t>(0, 1).Text(1, 3, "zzz").Set<int32_t>(4, 11).Set<int32_t>(8, 12);
  record.Text(12, 64, FullField('a', 64)).Text(76, 250, FullField('b', 250)).Text(326, 128, password).Text(454, 2, "zz");
  return record;
}

// An answer for either password function that fills the whole 123-byte buffer, no NUL.
Answer FullBufferAnswer(char c, int result = 0) {
  return Answer().Return(result).Do([c](const std::vector<void*>& raw) {
    if (raw.size() > 1 && raw[1]) std::memset(raw[1], c, NIMBRA_DEVICE_PWD_SIZE);
  });
}

using OutsideDataBaseTest = SettingsTest;

TEST_F(OutsideDataBaseTest, NotReadyRefusesEveryRequest) {
  manager->ClearUserManager();
  EXPECT_EQ(config->QueryMessageStorageConfig(), -1);
  EXPECT_EQ(config->SetMessageStorageConfig(MessageStorageConfig()), -1);
  EXPECT_EQ(config->QuerySupportDataBaseType(), -1);
  EXPECT_EQ(config->QueryOutsideDataBaseConfig(), -1);
  EXPECT_EQ(config->UpdateOutsideDataBaseConfig(OutsideDataBaseInfo()), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
}

TEST_F(OutsideDataBaseTest, GetterBeforeAnyQueryDecodesTheEmptyText) {
  NimbraStub::Script("Nimbra_DecodeDevicePWD", NimbraStub::DecodeDevicePasswordAnswer());
  OutsideDataBaseInfo info;
  info.text1 = "caller's";
  EXPECT_EQ(config->GetOutsideDataBaseConfig(info), 0);
  EXPECT_FALSE(info.enabled);
  EXPECT_EQ(info.number1, 0);
  EXPECT_EQ(info.text1, "");
  EXPECT_EQ(info.password, "");
  const auto decodes = NimbraStub::Calls("Nimbra_DecodeDevicePWD");
  ASSERT_EQ(decodes.size(), 1u);
  EXPECT_EQ(decodes[0].Text(0), "");
  EXPECT_EQ(decodes[0].Int(2), NIMBRA_DEVICE_PWD_SIZE);
}

// The cache holds the encoder's form; each caller gets the decoder's.
TEST_F(OutsideDataBaseTest, QueryStoresTheEncodedPasswordAndTheGetterHandsOutTheDecodedOne) {
  NimbraStub::Script("Nimbra_EncodeDevicePWD", NimbraStub::EncodeDevicePasswordAnswer());
  NimbraStub::Script("Nimbra_DecodeDevicePWD", NimbraStub::DecodeDevicePasswordAnswer());
  NimbraStub::Once("Nimbra_GetOutsideDataBaseConfig", Answer().Output(1, DataBaseRecord(kDataBasePassword)));
  EXPECT_EQ(config->QueryOutsideDataBaseConfig(), 0);
  const SystemParam param = Finish(0);
  EXPECT_EQ(param.operation, 70);
  EXPECT_EQ(HandlerLines("HandleQueryOutsideDataBaseConfig").at(0).text, "Nimbra_GetOutsideDataBaseConfig success");

  ASSERT_EQ(NimbraStub::Calls("Nimbra_EncodeDevicePWD").size(), 1u);
  OutsideDataBaseInfo info;
  EXPECT_EQ(config->GetOutsideDataBaseConfig(info), 0);
  EXPECT_TRUE(info.enabled);
  EXPECT_EQ(info.number1, 11);
  EXPECT_EQ(info.number2, 12);
  EXPECT_EQ(info.text1, FullField('a', 64));
  EXPECT_EQ(info.text2, FullField('b', 250));
  EXPECT_EQ(info.password, kDataBasePassword);
  const auto decodes = NimbraStub::Calls("Nimbra_DecodeDevicePWD");
  ASSERT_EQ(decodes.size(), 1u);
  EXPECT_EQ(decodes[0].Text(0), NimbraStub::TestEncodeDevicePassword(kDataBasePassword));

  // A failed query keeps the cache.
  NimbraStub::Once("Nimbra_GetOutsideDataBaseConfig", Answer().Return(-3).Output(1, DataBaseRecord("other")));
  EXPECT_EQ(config->QueryOutsideDataBaseConfig(), 0);
  EXPECT_EQ(Finish(0).errorCode, -3);
  config->GetOutsideDataBaseConfig(info);
  EXPECT_EQ(info.password, kDataBasePassword);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_EncodeDevicePWD").size(), 1u);
}

// Failures store and hand out what the buffer holds, read within its 123 bytes.
TEST_F(OutsideDataBaseTest, PasswordFunctionFailuresKeepWhatTheBufferHolds) {
  NimbraStub::Script("Nimbra_GetOutsideDataBaseConfig", Answer().Output(1, DataBaseRecord(FullField('p', 128))));
  NimbraStub::Once("Nimbra_EncodeDevicePWD", FullBufferAnswer('e', -1));
  NimbraStub::Once("Nimbra_DecodeDevicePWD", FullBufferAnswer('d', -2));
  EXPECT_EQ(config->QueryOutsideDataBaseConfig(), 0);
  EXPECT_EQ(Finish(0).errorCode, 0);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_EncodeDevicePWD").at(0).Text(0), FullField('p', 128));
  OutsideDataBaseInfo info;
  EXPECT_EQ(config->GetOutsideDataBaseConfig(info), 0);
  EXPECT_EQ(info.password, FullField('d', NIMBRA_DEVICE_PWD_SIZE));
  EXPECT_EQ(NimbraStub::Calls("Nimbra_DecodeDevicePWD").at(0).Text(0), FullField('e', NIMBRA_DEVICE_PWD_SIZE));

  EXPECT_EQ(HandlerLines("HandleQueryOutsideDataBaseConfig").at(0).text, "Nimbra_EncodeDevicePWD failed.");
  const auto getter = LogLines("Orvane::CSystemConfig::GetOutsideDataBaseConfig");
  ASSERT_EQ(getter.size(), 1u);
  EXPECT_EQ(getter[0].level, 6);
  EXPECT_EQ(getter[0].text, "Nimbra_DecodeDevicePWD failed.");

  // An encoder that wrote nothing leaves an empty stored password.
  NimbraStub::Once("Nimbra_EncodeDevicePWD", Answer().Return(-1));
  EXPECT_EQ(config->QueryOutsideDataBaseConfig(), 0);
  Finish(0);
  NimbraStub::Once("Nimbra_DecodeDevicePWD", Answer());
  config->GetOutsideDataBaseConfig(info);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_DecodeDevicePWD").back().Text(0), "");
}

TEST_F(OutsideDataBaseTest, UpdateSendsThePasswordAsGivenCutToItsField) {
  OutsideDataBaseInfo info;
  info.enabled = true;
  info.number1 = 1;
  info.number2 = 2;
  info.text1 = "t1";
  info.text2 = std::string(300, 't');
  info.password = kDataBasePassword;
  EXPECT_EQ(config->UpdateOutsideDataBaseConfig(info), 0);
  EXPECT_EQ(Finish(0).operation, 71);
  info.password = std::string(200, 'q');
  EXPECT_EQ(config->UpdateOutsideDataBaseConfig(info), 0);
  Finish(0);
  const auto calls = NimbraStub::Calls("Nimbra_UpdateOutsideDataBaseConfig");
  ASSERT_EQ(calls.size(), 2u);
  const auto first = calls[0].Record<NimbraOutsideDataBaseRecord>(1);
  EXPECT_EQ(first.bEnabled, 1);
  EXPECT_EQ(first.nNumber1, 1);
  EXPECT_EQ(first.nNumber2, 2);
  EXPECT_STREQ(first.szText1, "t1");
  EXPECT_EQ(std::string(first.szText2), std::string(249, 't'));
  EXPECT_STREQ(first.szPassword, kDataBasePassword);
  EXPECT_EQ(std::string(calls[1].Record<NimbraOutsideDataBaseRecord>(1).szPassword), std::string(127, 'q'));
  EXPECT_TRUE(NimbraStub::Calls("Nimbra_EncodeDevicePWD").empty());
}

TEST_F(OutsideDataBaseTest, SupportedTypesReplaceTheListOnlyOnSuccess) {
  Blob types(16);
  types.Set<int32_t>(0, 3).Pointer(8, Blob(12).Set<int32_t>(0, 5).Set<int32_t>(4, -1).Set<int32_t>(8, 7));
  NimbraStub::Once("Nimbra_GetSupportOutsideDataBaseType", Answer().Deliver(10601, types));
  NimbraStub::Once("Nimbra_GetSupportOutsideDataBaseType", Answer().Return(-2).Deliver(10601, types));
  EXPECT_EQ(config->QuerySupportDataBaseType(), 0);
  EXPECT_EQ(Finish(0).operation, 69);
  EXPECT_EQ(config->QuerySupportDataBaseType(), 0);
  EXPECT_EQ(Finish(0).errorCode, -2);
  std::vector<int> list;
  EXPECT_EQ(config->GetSupportDataBaseType(list), 0);
  EXPECT_EQ(list, (std::vector<int>{5, -1, 7}));
  EXPECT_EQ(HandlerLines("HandleQuerySupportDataBaseType").at(0).text, "Nimbra_GetSupportOutsideDataBaseType success");
}

// Positions 12 to 14 are exchanged both ways: a record read and saved unchanged goes back as it came.
TEST_F(OutsideDataBaseTest, MessageStorageRoundTripKeepsEveryPlatformPosition) {
  Blob record(84);
  for (int i = 0; i < 21; ++i) record.Set<int32_t>(static_cast<size_t>(i) * 4, 100 + i + 1);
  NimbraStub::Once("Nimbra_GetStorageConfig", Answer().Output(1, record));
  EXPECT_EQ(config->QueryMessageStorageConfig(), 0);
  EXPECT_EQ(Finish(0).operation, 10);
  MessageStorageConfig stored;
  EXPECT_EQ(config->GetMessageStorageConfig(stored), 0);
  EXPECT_EQ(stored.storageValue11, 111);
  EXPECT_EQ(stored.storageValue12, 114);
  EXPECT_EQ(stored.storageValue13, 112);
  EXPECT_EQ(stored.storageValue14, 113);
  EXPECT_EQ(stored.storageValue15, 115);
  EXPECT_EQ(stored.storageValue21, 121);

  EXPECT_EQ(config->SetMessageStorageConfig(stored), 0);
  EXPECT_EQ(Finish(0).operation, 11);
  const auto saved = NimbraStub::Calls("Nimbra_SaveStorageConfig").at(0).Record<NimbraMessageStorageRecord>(1);
  for (int i = 0; i < 21; ++i) EXPECT_EQ(saved.anValues[i], 100 + i + 1) << "value " << i + 1;

  // A failed query keeps the values.
  NimbraStub::Once("Nimbra_GetStorageConfig", Answer().Return(-1).Output(1, Blob(84)));
  EXPECT_EQ(config->QueryMessageStorageConfig(), 0);
  Finish(0);
  config->GetMessageStorageConfig(stored);
  EXPECT_EQ(stored.storageValue1, 101);
}

}  // namespace
}  // namespace OrvaneTest
