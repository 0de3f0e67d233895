#pragma once
// The secrets the settings tests hand to the system configuration manager
// (mail, LDAP and outside-database passwords, the four FTP texts, the texts
// and attachment bytes of a mail), and the shared secret scan that every
// settings test runs over the log and the notifications at its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Nimbra/NimbraTestPassword.h"
#include "Orvane/ISystemConfig.h"
#include "support/Platform.h"
#include "support/SecretScan.h"
#include "system/SystemConfigFixture.h"

namespace OrvaneTest {

const char kMailPassword[] = "Mail#Secret-4711";
const char kLdapPassword[] = "Ldap#Secret-0815";
const char kDataBasePassword[] = "Base#Secret-2024";  // as the server holds it
const char kFtpTexts[4][24] = {"ftpOne-Kilo", "ftpTwo-Lima", "ftpThree-Mike", "ftpFour-November"};
const char kMailFirstText[] = "Bodyone-Oscar";
const char kMailSecondText[] = "Bodytwo-Papa";
const char kAttachmentBytes[] = "Qrx#Quebec-77";

// The scan of every settings secret, and of the database password's encoded
// form with and without its prefix (support/SecretScan.h).
inline const CSecretScan& SettingsSecretScan() {
  static const CSecretScan scan = [] {
    CSecretScan all;
    for (const char* secret : {kMailPassword, kLdapPassword, kMailFirstText, kMailSecondText, kAttachmentBytes})
      all.Secret(secret);
    for (const char* text : kFtpTexts) all.Secret(text);
    all.Secret(kDataBasePassword).Encoded(NimbraStub::TestEncodeDevicePassword(kDataBasePassword), "test-encoded:");
    return all;
  }();
  return scan;
}

// Every text field of a system notification, by name.
inline CSecretScan::Fields SystemNotificationFields(const SystemParam& p) {
  CSecretScan::Fields fields = {{"text1", p.text1},
                                {"text2", p.text2},
                                {"text3", p.text3},
                                {"serverText", p.serverText},
                                {"keyText1", p.keyText1},
                                {"keyText2", p.keyText2},
                                {"syncTaskText1", p.syncTaskText1},
                                {"syncTaskText2", p.syncTaskText2},
                                {"upgradeTaskId", p.upgradeTaskId},
                                {"deviceLogEvent.text1", p.deviceLogEvent.text1},
                                {"deviceLogEvent.text2", p.deviceLogEvent.text2}};
  for (const auto& state : p.upgradeDeviceStates) {
    fields.push_back({"upgradeDeviceStates.stateText", state.stateText});
    fields.push_back({"upgradeDeviceStates.deviceId", state.deviceId});
  }
  for (const auto& entry : p.deviceLogEvent.entries)
    for (const std::string* text : {&entry.text1, &entry.text2, &entry.text3, &entry.text4})
      fields.push_back({"deviceLogEvent.entries", *text});
  return fields;
}

// No log line and no notification field holds a piece of a settings secret
// (no field carries one by design).
inline void ExpectNoSettingsSecret(const std::vector<tovi::LogLine>& lines, const std::vector<SystemParam>& params) {
  EXPECT_TRUE(SettingsSecretScan().LogIsClean(lines));
  for (const SystemParam& param : params)
    EXPECT_TRUE(SettingsSecretScan().NotificationIsClean(SystemNotificationFields(param)))
        << "operation " << param.operation;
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
