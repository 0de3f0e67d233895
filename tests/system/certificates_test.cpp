// HTTPS and Apple certificates: the nine operations, their records and
// buffers, the keyed results and the VoIP store, and the scan for the
// certificate texts, buffers and keys in log lines and notifications.
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/SecretScan.h"
#include "system/SystemConfigFixture.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::HttpCertDetailInfo;
using Orvane::HttpCertGenerateInfo;
using Orvane::HttpCertImportInfo;

// Checks how the nine certificate operations cut texts and size buffers on the way to the platform
// stub, and how results come back. Apple export and import outputs arrive in text2 of the
// notification, HTTPS details and exports wait under their request number and can be taken once,
// and the VoIP certificate sits in a store that can be read repeatedly. Most tests script an
// answer, start the operation, let Finish run it and then read. The last one keeps all
// notifications in the observer and scans them together with the log for certificate texts and
// keys.
class CertificateTest : public SystemConfigTest {
 protected:
  // The first four operations return 0 and notify request number 0. The other five draw a number,
  // which the keyed getters need later. The arguments must be ones that reach the platform: an
  // import length of INT_MAX, for example, would fail locally and break the check for exactly one
  // call.
  std::vector<SystemOperation> Operations() {
    return {
        {"Nimbra_SaveAppleCert", "HandleSetAppleCert", 63, false, [this] { return config->SetAppleCert("a", "b"); }},
        {"Nimbra_TestAppleCert", "HandleTestAppleCert", 64, false,
         [this] { return config->TestAppleCert("a", "b", "c"); }},
        {"Nimbra_ExportAppleCert", "HandleExportAppleCert", 65, false, [this] { return config->ExportAppleCert("a"); }},
        {"Nimbra_ImportAppleCert", "HandleImportAppleCert", 66, false,
         [this] { return config->ImportAppleCert("data", 4, "3"); }},
        {"Nimbra_GetAppleVoipCert", "HandleQueryAppleVoipCert", 109, true,
         [this] { return config->QueryAppleVoipCert(); }},
        {"Nimbra_ExportHttpsCert", "HandleExportHttpsCert", 114, true, [this] { return config->ExportHttpsCert(); }},
        {"Nimbra_GenerateHttpsCert", "HandleGenerateHttpsCert", 115, true,
         [this] { return config->GenerateHttpsCert(HttpCertGenerateInfo()); }},
        {"Nimbra_GetHttpsCertDetail", "HandleGetHttpsCertDetail", 116, true,
         [this] { return config->GetHttpsCertDetail(); }},
        {"Nimbra_ImportHttpsCert", "HandleImportHttpsCert", 117, true,
         [this] { return config->ImportHttpsCert(HttpCertImportInfo()); }},
    };
  }
};

TEST_F(CertificateTest, EachOperationCallsOnceAndNotifiesItsCode) {
  // Has to run on the untouched log and call record, and restores the user manager that the second
  // check relies on.
  ExpectRefusedWhenNotReady(Operations());
  ExpectEachCallsOnceAndNotifies(Operations());
}

// Every text cut to its field; the first text echoed whole, also on failure;
// the outputs notified as the platform left them, read within their width.
TEST_F(CertificateTest, AppleTextsGoInTheirFieldsAndOutputsComeBack) {
  // Scripted to fail, so that the echo of the first text is shown not to depend on success.
  NimbraStub::Script("Nimbra_SaveAppleCert", Answer().Return(-9));
  config->SetAppleCert(std::string(300, 'a'), std::string(100, 'b'));
  const SystemParam saved = Finish(0);
  EXPECT_EQ(saved.errorCode, -9);
  // The notification carries all 300 characters although the platform got 249, so the echo must
  // come from the caller's text and not from the cut field.
  EXPECT_EQ(saved.text2, std::string(300, 'a'));
  const auto save = NimbraStub::Calls("Nimbra_SaveAppleCert").at(0);
  // The last byte of a field stays free for the terminator, hence 249 and 63 characters from the
  // longer texts given.
  EXPECT_EQ(save.Text(1), std::string(249, 'a'));
  EXPECT_EQ(save.Text(2), std::string(63, 'b'));

  config->TestAppleCert(std::string(300, 'c'), std::string(300, 'd'), std::string(100, 'e'));
  Finish(0);
  const auto test = NimbraStub::Calls("Nimbra_TestAppleCert").at(0);
  EXPECT_EQ(test.Text(1), std::string(249, 'c'));
  EXPECT_EQ(test.Text(2), std::string(249, 'd'));
  EXPECT_EQ(test.Text(3), std::string(63, 'e'));

  // The first output fills its 1280 bytes without a terminator, so only the width can end the
  // read. The second comes with a failure and must be notified all the same.
  NimbraStub::Once("Nimbra_ExportAppleCert", Answer().Output(2, Blob(1280).Text(0, 1280, std::string(1280, 'x'))));
  NimbraStub::Once("Nimbra_ExportAppleCert", Answer().Return(-1).Output(2, Blob(1280).Text(0, 1280, "left")));
  config->ExportAppleCert(std::string(100, 'f'));
  EXPECT_EQ(Finish(0).text2, std::string(1280, 'x'));
  config->ExportAppleCert("g");
  EXPECT_EQ(Finish(0).text2, "left");
  EXPECT_EQ(NimbraStub::Calls("Nimbra_ExportAppleCert").at(0).Text(1), std::string(63, 'f'));
  EXPECT_EQ(NimbraStub::Calls("Nimbra_ExportAppleCert").at(0).Text(2), "");  // the output goes zeroed
}

// What one import sent: the size, the buffer bytes (empty when null), and the third text.
struct AppleImportCase {
  const char* name;
  std::string data;
  int length;
  std::string text;
  // False where the length plus one does not fit an int. No record is sent then, so `size` and
  // `buffer` are not compared.
  bool called;
  // The given length plus one, with or without a buffer: -5 gives -4, and 0 gives 1.
  int32_t size;
  std::string buffer;
  // The third text read as a number, with 0 for one that is not numeric, such as "x". It is
  // notified even when the platform is not called.
  int resultValue;
};

TEST_F(CertificateTest, AppleImportSizesItsBufferFromTheGivenLength) {
  // A buffer exists only for a length above 0, and the copy stops at the shorter of text and
  // length. Length 3 of "abcdef" gives "abc" and a zero, size 4. Length 5 of "ab" gives "ab" and
  // four zeros, size 6, so nothing is read beyond the two characters there are.
  const std::vector<AppleImportCase> cases = {
      {"length 0 with data", "data", 0, "42", true, 1, "", 42},
      {"length below 0", "data", -5, "x", true, -4, "", 0},
      {"length shorter than the data", "abcdef", 3, "7", true, 4, std::string("abc") + '\0', 7},
      {"length longer than the data", "ab", 5, "-8", true, 6, std::string("ab") + std::string(4, '\0'), -8},
      {"length that overflows the size", "data", INT_MAX, "5", false, 0, "", 5},
  };
  for (const AppleImportCase& c : cases) {
    SCOPED_TRACE(c.name);
    NimbraStub::Reset();
    NimbraStub::Script("Nimbra_ImportAppleCert", Answer().Output(3, Blob(250).Text(0, 250, std::string(250, 'o'))));
    // Returns 0 for the overflowing length too. The caller learns of that failure only from the
    // notification.
    EXPECT_EQ(config->ImportAppleCert(c.data, c.length, c.text), 0);
    const SystemParam param = Finish(0);
    EXPECT_EQ(param.operation, 66);
    EXPECT_EQ(param.resultValue, c.resultValue);
    const auto calls = NimbraStub::Calls("Nimbra_ImportAppleCert");
    if (!c.called) {
      EXPECT_TRUE(calls.empty());
      EXPECT_EQ(param.errorCode, Orvane::kLocalFailure);
      // The output buffer was never handed to the platform, so there is nothing to report in it.
      EXPECT_EQ(param.text2, "");
      continue;
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(param.errorCode, 0);
    EXPECT_EQ(param.text2, std::string(250, 'o'));
    const auto record = calls[0].Record<NimbraAppleCertData>(1);
    EXPECT_EQ(record.nSize, c.size);
    EXPECT_EQ(record.pBuffer == nullptr, c.buffer.empty());
    // `extra` holds the bytes behind the record's pointer. The pointer itself is only compared
    // with null, as the buffer need not exist any longer at this point.
    EXPECT_EQ(calls[0].At(1).extra.at(0), c.buffer);
    EXPECT_EQ(calls[0].Text(2), c.text);
    // The argument as it was sent, before the scripted answer filled it: the output buffer starts
    // out empty.
    EXPECT_EQ(calls[0].Text(3), "");
  }
}

// Carries no expected sizes, because they follow from the buffers, terminator included. Where
// `called` is false the buffers are not compared.
struct HttpsImportCase {
  const char* name;
  HttpCertImportInfo info;
  bool called;
  std::string buffer1;  // empty: null pointer and size 0
  std::string buffer2;
};

// Takes lengths apart from the texts so that the two can disagree. The third text is 600
// characters long, so every case that reaches the platform also checks the cut to 511 in its
// 512-byte field.
HttpCertImportInfo Import(const std::string& text1, int length1, const std::string& text2, int length2) {
  HttpCertImportInfo info;
  info.text1 = text1;
  info.length1 = length1;
  info.text2 = text2;
  info.length2 = length2;
  info.text3 = std::string(600, 'p');
  return info;
}

TEST_F(CertificateTest, HttpsImportSendsZeroedBuffersOfTheGivenLengths) {
  // Length 4 of "certificate" gives "cert" and a zero, 5 bytes; length 4 of "ab" gives "ab" and
  // three zeros, also 5. The two buffers are independent for zero or negative lengths: -1 drops
  // the first and the second still goes out. An overflowing length on either side stops the whole
  // call, even if the other is fine.
  const std::vector<HttpsImportCase> cases = {
      {"both lengths 0 with texts", Import("cert", 0, "key", 0), true, "", ""},
      {"lengths shorter than the texts", Import("certificate", 4, "privatekey", 2), true, std::string("cert") + '\0',
       std::string("pr") + '\0'},
      {"lengths longer than the texts", Import("ab", 4, "cd", 6), true, std::string("ab") + std::string(3, '\0'),
       std::string("cd") + std::string(5, '\0')},
      {"a negative length", Import("ab", -1, "cd", 2), true, "", std::string("cd") + '\0'},
      {"first length overflows the size", Import("ab", INT_MAX, "cd", 2), false, "", ""},
      {"second length overflows the size", Import("ab", 2, "cd", INT_MAX), false, "", ""},
  };
  for (const HttpsImportCase& c : cases) {
    SCOPED_TRACE(c.name);
    NimbraStub::Reset();
    const int number = config->ImportHttpsCert(c.info);
    const SystemParam param = Finish(number);
    EXPECT_EQ(param.operation, 117);
    // Holds for the local failures as well: the number is drawn before the sizes are found to
    // overflow, so the caller can still match the notification to its request.
    EXPECT_EQ(param.requestNumber, number);
    const auto calls = NimbraStub::Calls("Nimbra_ImportHttpsCert");
    if (!c.called) {
      EXPECT_TRUE(calls.empty());
      EXPECT_EQ(param.errorCode, Orvane::kLocalFailure);
      continue;
    }
    ASSERT_EQ(calls.size(), 1u);
    const auto record = calls[0].Record<NimbraHttpsCertImport>(1);
    EXPECT_EQ(record.pBuffer1 == nullptr, c.buffer1.empty());
    // Without a buffer the size is 0, unlike the Apple import, whose size stays the length plus
    // one.
    EXPECT_EQ(record.nSize1, static_cast<int32_t>(c.buffer1.size()));
    EXPECT_EQ(record.pBuffer2 == nullptr, c.buffer2.empty());
    EXPECT_EQ(record.nSize2, static_cast<int32_t>(c.buffer2.size()));
    EXPECT_EQ(calls[0].At(1).extra.at(0), c.buffer1);
    EXPECT_EQ(calls[0].At(1).extra.at(1), c.buffer2);
    EXPECT_EQ(std::string(record.szText28, 512), std::string(511, 'p') + '\0');
  }
}

TEST_F(CertificateTest, GenerateSendsAtMostTwentyItemsAndTheNumberSent) {
  HttpCertGenerateInfo info;
  // 25 items of 70 characters, each with its own letter, so both the limit of twenty and the cut
  // to 63 characters come into play. 'A' to 'T' are sent, 'U' to 'Y' are dropped.
  for (int i = 0; i < 25; ++i) info.items.push_back(std::string(70, static_cast<char>('A' + i)));
  // A different digit for each text shows which field it reached. The first field is narrower than
  // the others, 20 bytes against 64.
  info.text1 = std::string(30, '1');
  info.text2 = std::string(70, '2');
  info.text3 = std::string(70, '3');
  info.text4 = std::string(70, '4');
  info.text5 = std::string(70, '5');
  info.text6 = std::string(70, '6');
  Finish(config->GenerateHttpsCert(info));
  info.items.resize(3);
  Finish(config->GenerateHttpsCert(info));
  const auto calls = NimbraStub::Calls("Nimbra_GenerateHttpsCert");
  ASSERT_EQ(calls.size(), 2u);
  const auto full = calls[0].Record<NimbraHttpsCertGenerate>(1);
  // The count must match the slots filled, not the 25 items given. Twenty slots of 64 bytes behind
  // a 4-byte count end at 1284, where the first text starts, so one more item would overwrite it.
  EXPECT_EQ(full.nItemCount, 20);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(std::string(full.szItems[i], 64), std::string(63, static_cast<char>('A' + i)) + '\0') << i;
  EXPECT_EQ(std::string(full.szText1284, 20), std::string(19, '1') + '\0');
  EXPECT_EQ(std::string(full.szText1304, 64), std::string(63, '2') + '\0');
  EXPECT_EQ(std::string(full.szText1368, 64), std::string(63, '3') + '\0');
  EXPECT_EQ(std::string(full.szText1432, 64), std::string(63, '4') + '\0');
  EXPECT_EQ(std::string(full.szText1496, 64), std::string(63, '5') + '\0');
  EXPECT_EQ(std::string(full.szText1560, 64), std::string(63, '6') + '\0');
  const auto few = calls[1].Record<NimbraHttpsCertGenerate>(1);
  EXPECT_EQ(few.nItemCount, 3);
  // The first slot after the three items must be zero, so the receiver finds no leftover bytes
  // there.
  EXPECT_EQ(std::string(few.szItems[3], 64), std::string(64, '\0'));
}

// A detail answer with every text full to its field and every slot filled.
Blob DetailAnswer(int32_t count) {
  // The slots start at 74 and end at 74 + 20 * 64 = 1354, and the count follows at 1356. All
  // twenty are filled whatever the count says, so an item read beyond the count would be noticed.
  // No text has a terminator.
  Blob answer(1360);
  answer.Set<int32_t>(0, 12).Text(4, 20, std::string(20, 't')).Text(24, 50, std::string(50, 'u'));
  for (size_t i = 0; i < 20; ++i) answer.Text(74 + 64 * i, 64, std::string(64, static_cast<char>('a' + i)));
  answer.Set<int32_t>(1356, count);
  return answer;
}

TEST_F(CertificateTest, DetailReadsAtMostItsTwentySlotsAndIsTakenOnce) {
  struct Case {
    int32_t count;
    size_t items;
  };
  // A count of 25 is held to the twenty slots that exist. Negative counts have to be caught before
  // any conversion to an unsigned size, which would turn -1 into a huge number.
  for (const Case& c : {Case{25, 20}, Case{20, 20}, Case{3, 3}, Case{0, 0}, Case{-1, 0}, Case{INT_MIN, 0}}) {
    SCOPED_TRACE(c.count);
    NimbraStub::Once("Nimbra_GetHttpsCertDetail", Answer().Output(1, DetailAnswer(c.count)));
    const int number = config->GetHttpsCertDetail();
    Finish(number);
    HttpCertDetailInfo detail;
    ASSERT_EQ(config->GetHttpsCertDetailResult(number, detail), 0);
    EXPECT_EQ(detail.number1, 12);
    EXPECT_EQ(detail.text1, std::string(20, 't'));
    EXPECT_EQ(detail.text2, std::string(50, 'u'));
    ASSERT_EQ(detail.items.size(), c.items);
    for (size_t i = 0; i < c.items; ++i) EXPECT_EQ(detail.items[i], std::string(64, static_cast<char>('a' + i)));
    // A marker value: the second read finds nothing under the number and must leave the caller's
    // structure alone.
    detail.number1 = -5;
    EXPECT_EQ(config->GetHttpsCertDetailResult(number, detail), -1);
    EXPECT_EQ(detail.number1, -5);  // untouched
  }
  // The failing answer is completely filled, so the -1 below shows that a failed query stores
  // nothing, not that there was nothing to store.
  NimbraStub::Once("Nimbra_GetHttpsCertDetail", Answer().Return(-2).Output(1, DetailAnswer(1)));
  const int failed = config->GetHttpsCertDetail();
  Finish(failed);
  HttpCertDetailInfo detail;
  EXPECT_EQ(config->GetHttpsCertDetailResult(failed, detail), -1);
}

TEST_F(CertificateTest, ExportedHttpsCertIsKeptPerRequestAndTakenOnce) {
  // The answers go to the three calls in this order: a full buffer without terminator, a short
  // text, and a failure that still leaves a text behind.
  NimbraStub::Once("Nimbra_ExportHttpsCert", Answer().Output(1, Blob(1280).Text(0, 1280, std::string(1280, 'c'))));
  NimbraStub::Once("Nimbra_ExportHttpsCert", Answer().Output(1, Blob(1280).Text(0, 1280, "second")));
  NimbraStub::Once("Nimbra_ExportHttpsCert", Answer().Return(-6).Output(1, Blob(1280).Text(0, 1280, "failed")));
  const int first = config->ExportHttpsCert();
  Finish(first);
  const int second = config->ExportHttpsCert();
  Finish(second);
  const int failed = config->ExportHttpsCert();
  Finish(failed);
  std::string cert = "kept";
  // Results are read in the reverse order of the requests. A single shared store would have lost
  // the first certificate to the second, and the failed request must not disturb either.
  EXPECT_EQ(config->GetExportedHttpsCert(failed, cert), -1);
  EXPECT_EQ(cert, "kept");
  ASSERT_EQ(config->GetExportedHttpsCert(second, cert), 0);
  EXPECT_EQ(cert, "second");
  ASSERT_EQ(config->GetExportedHttpsCert(first, cert), 0);
  EXPECT_EQ(cert, std::string(1280, 'c'));
  // The successful read just above removed the entry, so the same number now finds nothing.
  EXPECT_EQ(config->GetExportedHttpsCert(first, cert), -1);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_ExportHttpsCert").at(0).Text(1), "");  // the output goes zeroed
}

TEST_F(CertificateTest, AppleVoipCertIsCopiedWholeAndKeptOnFailure) {
  // Before any query the store gives zeros and false, and the getter can already be called.
  Orvane::AppleVoipCertInfo cert;
  config->GetAppleVoipCert(cert);
  EXPECT_EQ(cert.number1, 0);
  EXPECT_FALSE(cert.flag);
  EXPECT_EQ(cert.number2, 0);
  Blob answer(16);
  // The first number needs more than 32 bits, so a narrowed read would change it. The flag is the
  // single byte at 8; the 'z' next to it belongs to no value checked here, and the second number
  // starts at 12.
  answer.Set<int64_t>(0, -(int64_t(3) << 33)).Set<uint8_t>(8, 1).Set<uint8_t>(9, 'z').Set<int32_t>(12, 77);
  NimbraStub::Once("Nimbra_GetAppleVoipCert", Answer().Output(1, answer));
  // Carries a 5 where the stored value is 77, so copying from a failed answer would be seen at the
  // end.
  NimbraStub::Once("Nimbra_GetAppleVoipCert", Answer().Return(-1).Output(1, Blob(16).Set<int32_t>(12, 5)));
  Finish(config->QueryAppleVoipCert());
  for (int pass = 0; pass < 2; ++pass) {
    config->GetAppleVoipCert(cert);  // a copy: reading twice gives the same
    EXPECT_EQ(cert.number1, -(int64_t(3) << 33));
    EXPECT_TRUE(cert.flag);
    EXPECT_EQ(cert.number2, 77);
  }
  EXPECT_EQ(Finish(config->QueryAppleVoipCert()).errorCode, -1);
  config->GetAppleVoipCert(cert);
  EXPECT_EQ(cert.number2, 77);
}

// The string members of a notification, by name.
std::vector<std::pair<std::string, std::string>> Texts(const SystemParam& param) {
  // The names matter: the scan exempts fields by name, so the two key fields must be called
  // exactly what the test below passes as carriers.
  return {{"text1", param.text1},           {"text2", param.text2},
          {"text3", param.text3},           {"serverText", param.serverText},
          {"keyText1", param.keyText1},     {"keyText2", param.keyText2},
          {"syncTaskText1", param.syncTaskText1}, {"syncTaskText2", param.syncTaskText2},
          {"upgradeTaskId", param.upgradeTaskId}};
}

// Accepted and refused: the certificate texts and buffers and the generated
// keys reach no log line; the imported texts reach no notification; the keys
// reach the observers in the key fields only.
TEST_F(CertificateTest, CertificatesAndKeysReachNoLogLine) {
  // No two texts share a run of six characters, so each scan names only its own.
  const std::vector<std::string> imported = {"cert7a1fQzw", "key93bdWyx", "pass55e0Rvu", "data4cd2Tst",
                                             "word0b8eUrq"};
  // Generated by the platform, these may appear in keyText1 and keyText2 but nowhere else in a
  // notification.
  const std::vector<std::string> keys = {"pub1d9aKpo", "priv6f2cLnm"};
  // The echoed first text and the three outputs. Notifications carry them by design, so they are
  // searched for in the log only.
  const std::vector<std::string> notified = {"apple3e7aJkl", "expo41bbHij", "https8d0cGfe", "outp2f6eDcb"};
  // The key answer is two 64-byte halves, one for each key field of the notification.
  Blob key(128);
  key.Text(0, 64, keys[0]).Text(64, 64, keys[1]);
  // The outputs are scripted for the refused pass as well, so a failure path that logged its
  // buffers would be caught.
  for (int ret : {0, 14}) {
    NimbraStub::Script("Nimbra_SaveAppleCert", Answer().Return(ret));
    NimbraStub::Script("Nimbra_TestAppleCert", Answer().Return(ret));
    NimbraStub::Script("Nimbra_ExportAppleCert", Answer().Return(ret).Output(2, Blob::Text(notified[1])));
    NimbraStub::Script("Nimbra_ImportAppleCert", Answer().Return(ret).Output(3, Blob::Text(notified[3])));
    NimbraStub::Script("Nimbra_ExportHttpsCert", Answer().Return(ret).Output(1, Blob::Text(notified[2])));
    NimbraStub::Script("Nimbra_ImportHttpsCert", Answer().Return(ret));
    NimbraStub::Script("Nimbra_GenerateHttpsCert", Answer().Return(ret));
    NimbraStub::Script("Nimbra_GenerateQuilloKey", Answer().Return(ret).Output(2, key));
    config->SetAppleCert(notified[0], imported[4]);
    config->TestAppleCert(notified[0], imported[3], imported[4]);
    config->ExportAppleCert(imported[4]);
    config->ImportAppleCert(imported[3], 40, "1");
    // Fails on the size before any platform call, which puts the local failure path under the scan
    // too.
    config->ImportAppleCert(imported[3], INT_MAX, "1");
    config->ExportHttpsCert();
    HttpCertImportInfo info = Import(imported[0], 40, imported[1], 40);
    info.text3 = imported[2];
    config->ImportHttpsCert(info);
    info.length2 = INT_MAX;
    config->ImportHttpsCert(info);
    HttpCertGenerateInfo generate;
    generate.items = {imported[1]};
    generate.text2 = imported[2];
    config->GenerateHttpsCert(generate);
    // Not one of the nine operations, but it is the one that puts generated keys into a
    // notification.
    config->GenerateQuilloKey("key-name");
    // Finish would not do here, as it expects exactly one notification and clears the observer,
    // while the scans below need them all.
    ASSERT_TRUE(PumpIdle());
  }
  // Ten operations in each of two passes, the two overflowing imports included, since they notify
  // as well.
  ASSERT_EQ(observer.params.size(), 20u);
  // Eight operations per pass reach the platform, and each should log at least one line. Without
  // this lower bound the log scan could pass on an empty log.
  EXPECT_GE(LogLines().size(), 16u);
  // Neither the certificate texts nor the keys are logged; the texts reach no
  // notification, the keys only their two fields.
  CSecretScan all;
  // Separate from `all` because the rules differ: the log may hold none of the texts, while a
  // notification is barred only from the imported ones.
  CSecretScan certificates;
  for (const std::string& text : imported) {
    all.Secret(text);
    certificates.Secret(text);
  }
  for (const std::string& text : keys) all.Secret(text);
  for (const std::string& text : notified) all.Secret(text);
  // Kept apart so that the exemption for the key fields covers the keys alone. An imported text in
  // those fields still fails the certificate scan.
  CSecretScan keyScan;
  for (const std::string& text : keys) keyScan.Secret(text);
  EXPECT_TRUE(all.LogIsClean(LogLines()));
  size_t keysSeen = 0;
  for (const SystemParam& param : observer.params) {
    const CSecretScan::Fields fields = Texts(param);
    EXPECT_TRUE(certificates.NotificationIsClean(fields));
    EXPECT_TRUE(keyScan.NotificationIsClean(fields, {"keyText1", "keyText2"}));
    // Both keys must sit in their own fields. This also shows that the keys were really delivered,
    // so the scan for them had something to find.
    if (param.keyText1 == keys[0] && param.keyText2 == keys[1]) ++keysSeen;
  }
  EXPECT_EQ(keysSeen, 1u);  // the accepted generation only
}

}  // namespace
}  // namespace OrvaneTest
