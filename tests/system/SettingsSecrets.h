#pragma once
// The secrets the settings tests hand to the system configuration manager
// (mail, LDAP and outside-database passwords, the four FTP texts, the texts
// and attachment bytes of a mail), and the scan that every settings test runs
// at its end: no run of six or more characters of a secret, of its encoded
// form or of that form without its prefix, may stand in a log line or in a
// notification.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Nimbra/NimbraTestPassword.h"
#include "Orvane/ISystemConfig.h"
#include "support/Platform.h"
#include "system/SystemConfigFixture.h"

namespace OrvaneTest {

const char kMailPassword[] = "Mail#Secret-4711";
const char kLdapPassword[] = "Ldap#Secret-0815";
const char kDataBasePassword[] = "Base#Secret-2024";  // as the server holds it
const char kFtpTexts[4][24] = {"ftpOne-Kilo", "ftpTwo-Lima", "ftpThree-Mike", "ftpFour-November"};
const char kMailFirstText[] = "Bodyone-Oscar";
const char kMailSecondText[] = "Bodytwo-Papa";
const char kAttachmentBytes[] = "Qrx#Quebec-77";

inline const std::vector<std::string>& SettingsSecrets() {
  static const std::vector<std::string> secrets = [] {
    std::vector<std::string> all = {kMailPassword, kLdapPassword,  kMailFirstText,
                                    kMailSecondText, kAttachmentBytes};
    for (const char* text : kFtpTexts) all.push_back(text);
    const std::string encoded = NimbraStub::TestEncodeDevicePassword(kDataBasePassword);
    all.push_back(kDataBasePassword);
    all.push_back(encoded);
    all.push_back(encoded.substr(std::string("test-encoded:").size()));
    return all;
  }();
  return secrets;
}

// The first run of six characters of a secret found in the text, or empty.
inline std::string FindSecretPiece(const std::string& text) {
  const size_t kRun = 6;
  for (const std::string& secret : SettingsSecrets())
    for (size_t at = 0; at + kRun <= secret.size(); ++at) {
      const std::string piece = secret.substr(at, kRun);
      if (text.find(piece) != std::string::npos) return piece;
    }
  return std::string();
}

// Every text a system notification carries.
inline std::vector<std::string> NotificationTexts(const SystemParam& param) {
  std::vector<std::string> texts = {param.text1,         param.text2,         param.text3,
                                    param.serverText,    param.keyText1,      param.keyText2,
                                    param.syncTaskText1, param.syncTaskText2, param.upgradeTaskId,
                                    param.deviceLogEvent.text1, param.deviceLogEvent.text2};
  for (const auto& state : param.upgradeDeviceStates) {
    texts.push_back(state.stateText);
    texts.push_back(state.deviceId);
  }
  for (const auto& entry : param.deviceLogEvent.entries)
    for (const std::string* text : {&entry.text1, &entry.text2, &entry.text3, &entry.text4}) texts.push_back(*text);
  return texts;
}

inline void ExpectNoSettingsSecret(const std::vector<tovi::LogLine>& lines, const std::vector<SystemParam>& params) {
  for (const tovi::LogLine& line : lines)
    for (const std::string* text : {&line.text, &line.function, &line.module, &line.file})
      EXPECT_EQ(FindSecretPiece(*text), "") << line.function << ": " << line.text;
  for (const SystemParam& param : params)
    for (const std::string& text : NotificationTexts(param))
      EXPECT_EQ(FindSecretPiece(text), "") << "operation " << param.operation;
}

// The system configuration fixture with the scan over every log line and
// every notification of the test.
class SettingsTest : public SystemConfigTest {
 protected:
  void SetUp() override {
    SystemConfigTest::SetUp();
    config->AddObserver(&everything);
  }
  void TearDown() override {
    EXPECT_TRUE(PumpIdle());
    ExpectNoSettingsSecret(LogLines(), everything.params);
    SystemConfigTest::TearDown();
  }

  RecordingObserver<Orvane::ISystemConfigObserver> everything;  // never cleared
};

}  // namespace OrvaneTest
