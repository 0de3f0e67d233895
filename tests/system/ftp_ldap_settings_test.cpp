/*
 * Exercises the FTP and LDAP settings: what each request sends, what is kept and what the
 * notification carries. These requests return 0 and not a number of their own, so the tests finish
 * each one with Finish(0) before issuing the next. An LDAP query fills a cache that can be read
 * and saved again, whereas FTP settings are sent and not kept. The sample password and FTP texts
 * are constants that the secret scan also looks for, and the last test checks that scan by
 * planting pieces of them.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "SettingsSecrets.h"
#include "support/FixedTextFields.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::FTPConfig;
using Orvane::LdapConfigInfo;

// All three flags are true, so one that is dropped on the way shows as 0. The fourth text is 20
// characters long to exceed what a save sends.
LdapConfigInfo SampleLdap() {
  LdapConfigInfo config;
  config.enabled = true;
  config.text1 = "base";
  config.flag1 = true;
  config.text2 = "host";
  config.number1 = 389;
  config.text3 = "bind";
  config.password = kLdapPassword;
  config.flag2 = true;
  config.text4 = std::string(20, 'f');
  return config;
}

// Looks at every byte of a password or padding field, where a text comparison would stop at the
// first NUL. A size of 0 counts as all zero.
bool AllZero(const void* bytes, size_t size) {
  const unsigned char* p = static_cast<const unsigned char*>(bytes);
  for (size_t i = 0; i < size; ++i)
    if (p[i]) return false;
  return true;
}

using FtpLdapSettingsTest = SettingsTest;

// An accepted request returns 0 in this group, so -1 is the caller's only sign of refusal; no
// notification follows it.
TEST_F(FtpLdapSettingsTest, NotReadyRefusesEveryRequest) {
  manager->ClearUserManager();
  EXPECT_EQ(config->SetFTPConfig(FTPConfig()), -1);
  EXPECT_EQ(config->QueryLdapConfig(), -1);
  EXPECT_EQ(config->SetLdapConfig(SampleLdap()), -1);
  EXPECT_EQ(config->QueryLdapDN(SampleLdap()), -1);
  EXPECT_EQ(config->TestLdapConfig(SampleLdap()), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
}

TEST_F(FtpLdapSettingsTest, FtpSettingsAreSentButNeverKept) {
  FTPConfig ftp{kFtpTexts[0], kFtpTexts[1], kFtpTexts[2], std::string(kFtpTexts[3]) + std::string(200, 'x')};
  // Only the first save is scripted to fail. The request still returns 0, which means accepted and
  // not done; the -7 arrives with the notification.
  NimbraStub::Once("Nimbra_SaveFtpConfig", Answer().Return(-7));
  EXPECT_EQ(config->SetFTPConfig(ftp), 0);
  const SystemParam param = Finish(0);
  EXPECT_EQ(param.operation, 12);
  EXPECT_EQ(param.errorCode, -7);
  EXPECT_EQ(config->SetFTPConfig(ftp), 0);
  Finish(0);
  // Index 1 is the second save, the one that succeeded. Its fourth text, longer than 200
  // characters, goes out as the first 127.
  const auto record = NimbraStub::Calls("Nimbra_SaveFtpConfig").at(1).Record<NimbraFtpRecord>(1);
  EXPECT_STREQ(record.szText1, kFtpTexts[0]);
  EXPECT_STREQ(record.szText2, kFtpTexts[1]);
  EXPECT_STREQ(record.szText3, kFtpTexts[2]);
  EXPECT_EQ(std::string(record.szText4), ftp.text4.substr(0, 127));
  // Prefilled so that an untouched field would show. All four come back empty even after a
  // successful save, and the joined text is empty only if each one is.
  FTPConfig cached{"a", "b", "c", "d"};
  EXPECT_EQ(config->GetFTPConfig(cached), 0);
  EXPECT_EQ(cached.text1 + cached.text2 + cached.text3 + cached.text4, "");
  EXPECT_EQ(HandlerLines("HandleSetFTPConfig").at(0).text, "Nimbra_SaveFtpConfig failed. error code = -7");
}

// Every field full to its width with non-NUL padding; no password comes back.
TEST_F(FtpLdapSettingsTest, QueryCachesTheServersSettingsWithAnEmptyPassword) {
  // The z bytes sit directly behind the first text (1 + 128 = 129) and the fourth (439 + 15 =
  // 454). Behind the second and third come a non-zero number and a flag. A read that ran past any
  // of the four would therefore pick up extra characters.
  Blob record(456);
  record.Set<uint8_t>(0, 1).Text(1, 128, FullField('a', 128)).Text(129, 3, "zzz").Set<uint8_t>(132, 1);
  record.Text(133, 51, FullField('b', 51)).Set<int32_t>(184, 636).Text(188, 250, FullField('c', 250)).Set<uint8_t>(438, 1);
  record.Text(439, 15, FullField('d', 15)).Text(454, 2, "zz");
  NimbraStub::Once("Nimbra_GetLdapConfig", Answer().Output(1, record));
  EXPECT_EQ(config->QueryLdapConfig(), 0);
  EXPECT_EQ(Finish(0).operation, 59);
  // The failing query hands back an all-zero record. Had it been cached, every value checked below
  // would be gone.
  NimbraStub::Once("Nimbra_GetLdapConfig", Answer().Return(-1).Output(1, Blob(456)));
  EXPECT_EQ(config->QueryLdapConfig(), 0);
  EXPECT_EQ(Finish(0).errorCode, -1);

  LdapConfigInfo cached;
  EXPECT_EQ(config->GetLdapConfig(cached), 0);
  EXPECT_TRUE(cached.enabled);
  EXPECT_EQ(cached.text1, FullField('a', 128));
  EXPECT_TRUE(cached.flag1);
  EXPECT_EQ(cached.text2, FullField('b', 51));
  EXPECT_EQ(cached.number1, 636);
  EXPECT_EQ(cached.text3, FullField('c', 250));
  EXPECT_EQ(cached.password, "");
  EXPECT_TRUE(cached.flag2);
  EXPECT_EQ(cached.text4, FullField('d', 15));

  // Saved unchanged, the read-back settings send an empty password.
  EXPECT_EQ(config->SetLdapConfig(cached), 0);
  Finish(0);
  const auto saved = NimbraStub::Calls("Nimbra_SaveLdapConfig").at(0).Record<NimbraLdapSaveRecord>(1);
  // The whole field is checked, so nothing may be left behind a leading NUL either.
  EXPECT_TRUE(AllZero(saved.szPassword, sizeof(saved.szPassword)));
}

TEST_F(FtpLdapSettingsTest, SaveSendsEveryFieldAndCutsTheFourthText) {
  EXPECT_EQ(config->SetLdapConfig(SampleLdap()), 0);
  EXPECT_EQ(Finish(0).operation, 60);
  const auto record = NimbraStub::Calls("Nimbra_SaveLdapConfig").at(0).Record<NimbraLdapSaveRecord>(1);
  EXPECT_EQ(record.bEnabled, 1);
  EXPECT_STREQ(record.szPassword, kLdapPassword);
  EXPECT_STREQ(record.szText1, "base");
  // Padding belongs to the bytes handed to the platform, so it has to be cleared and not left with
  // whatever the memory held.
  EXPECT_TRUE(AllZero(record.abyPad257, sizeof(record.abyPad257)));
  EXPECT_EQ(record.bFlag1, 1);
  EXPECT_STREQ(record.szText2, "host");
  EXPECT_EQ(record.nNumber1, 389);
  EXPECT_STREQ(record.szText3, "bind");
  EXPECT_EQ(record.bFlag2, 1);
  // Of the 20 letters in the sample, the first 14 go out.
  EXPECT_EQ(std::string(record.szText4), std::string(14, 'f'));
  EXPECT_TRUE(AllZero(record.abyPad582, sizeof(record.abyPad582)));
}

// The test omits enabled, flag2 and text4: changing only those sends the same bytes.
TEST_F(FtpLdapSettingsTest, TestSendsNeitherEnabledNorSecondFlagNorFourthText) {
  // A copy of the sample that differs in exactly the three omitted fields, so any difference
  // between the two recorded calls would have to come from one of them.
  LdapConfigInfo other = SampleLdap();
  other.enabled = false;
  other.flag2 = false;
  other.text4 = "changed";
  NimbraStub::Script("Nimbra_TestLdapConfig", Answer().Return(-5));
  EXPECT_EQ(config->TestLdapConfig(SampleLdap()), 0);
  const SystemParam param = Finish(0);
  EXPECT_EQ(param.operation, 62);
  EXPECT_EQ(param.errorCode, -5);
  EXPECT_EQ(config->TestLdapConfig(other), 0);
  Finish(0);
  const auto calls = NimbraStub::Calls("Nimbra_TestLdapConfig");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Text(1), calls[1].Text(1));
  const auto record = calls[0].Record<NimbraLdapTestRecord>(1);
  EXPECT_STREQ(record.szPassword, kLdapPassword);
  EXPECT_STREQ(record.szText1, "base");
  EXPECT_EQ(record.bFlag1, 1);
  EXPECT_STREQ(record.szText2, "host");
  EXPECT_EQ(record.nNumber1, 389);
  EXPECT_STREQ(record.szText3, "bind");
  // The bytes behind the last text are zero as well, so none of the omitted values travels there.
  EXPECT_TRUE(AllZero(record.abyTail562, sizeof(record.abyTail562)));
}

// The DN arrives in text2 on success, and on failure as the platform left it.
TEST_F(FtpLdapSettingsTest, DistinguishedNameIsNotifiedOnSuccessAndFailure) {
  NimbraStub::Once("Nimbra_GetLdapDN", Answer().Output(2, Blob::Text("cn=found,dc=example")));
  // This answer writes no DN at all. The empty text2 below therefore shows that the buffer starts
  // out empty and that the DN of the first query does not carry over.
  NimbraStub::Once("Nimbra_GetLdapDN", Answer().Return(-8));
  EXPECT_EQ(config->QueryLdapDN(SampleLdap()), 0);
  const SystemParam found = Finish(0);
  EXPECT_EQ(found.operation, 61);
  EXPECT_EQ(found.text2, "cn=found,dc=example");
  EXPECT_EQ(config->QueryLdapDN(SampleLdap()), 0);
  const SystemParam failed = Finish(0);
  EXPECT_EQ(failed.errorCode, -8);
  EXPECT_EQ(failed.text2, "");

  const auto request = NimbraStub::Calls("Nimbra_GetLdapDN").at(0).Record<NimbraLdapDNRequest>(1);
  EXPECT_STREQ(request.szPassword, kLdapPassword);
  EXPECT_EQ(request.bFlag1, 1);
  EXPECT_STREQ(request.szText2, "host");
  EXPECT_EQ(request.nNumber1, 389);
  EXPECT_STREQ(request.szText3, "bind");
  // The DN request ends earlier than the test record, with zeros from offset 434 on, yet it
  // carries the same password, flag, host, number and third text.
  EXPECT_TRUE(AllZero(request.abyTail434, sizeof(request.abyTail434)));

  // A DN the platform fills to all 128 bytes is read within them.
  NimbraStub::Once("Nimbra_GetLdapDN", Answer().Output(2, Blob(128).Text(0, 128, FullField('n', 128))));
  EXPECT_EQ(config->QueryLdapDN(SampleLdap()), 0);
  EXPECT_EQ(Finish(0).text2, FullField('n', 128));
}

// The settings scan covers every settings secret: a planted piece of one is
// found in a log line and in a notification.
TEST(SettingsSecretScanTest, FindsAPieceOfAnySecret) {
  const CSecretScan& scan = SettingsSecretScan();
  EXPECT_EQ(scan.FindPiece("nothing to see"), "");
  EXPECT_EQ(scan.FindPiece("test-encoded:"), "");  // the prefix alone is no secret
  // Six characters from the middle of the password, with other letters on both sides: a match may
  // need neither the whole secret nor its start or end.
  EXPECT_NE(scan.FindPiece(std::string("x") + std::string(kLdapPassword).substr(3, 6) + "y"), "");
  const std::string encoded = NimbraStub::TestEncodeDevicePassword(kDataBasePassword);
  // The encoded form of a password counts as a secret too. The piece is taken from the end, so it
  // does not rest on the prefix that was ruled out above.
  EXPECT_NE(scan.FindPiece(encoded.substr(encoded.size() - 7)), "");
  EXPECT_NE(scan.FindPiece(std::string(kFtpTexts[3]).substr(0, 6)), "");

  tovi::LogLine line;
  line.text = std::string("sent ") + std::string(kMailPassword).substr(0, 7);
  SystemParam param;
  param.text2 = std::string(kAttachmentBytes).substr(5, 8);
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(::testing::ScopedFakeTestPartResultReporter::
                                                             INTERCEPT_ONLY_CURRENT_THREAD,
                                                         &failures);
    // Both calls are meant to fail. The reporter collects these failures for the current thread,
    // which keeps them from failing this test.
    ExpectNoSettingsSecret({line}, {});
    ExpectNoSettingsSecret({}, {param});
  }
  // One failure for the log line and one for the notification. The count is checked after the
  // reporter's scope has closed, so a mismatch here is reported as a real failure.
  EXPECT_EQ(failures.size(), 2);
}

}  // namespace
}  // namespace OrvaneTest
