// Backup and restore: the six operations, their records, the two stores and
// the manual-backup file getter that nothing fills.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "system/SystemConfigFixture.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::AutoBackUpFileInfo;
using Orvane::AutoBackUpInfo;

// Drives the six backup and restore operations against a scripted platform stub and checks the
// text or record each call receives, the notification it gives and what the getters return
// afterwards. Answers are scripted before the call and used up in that order. An operation only
// queues its work and returns 0, so a test runs Finish, which takes the single notification,
// before it reads results. The file list is a store that is emptied when a new query starts and
// again when it is read, while the queried settings stay in theirs.
class BackupTest : public SystemConfigTest {
 protected:
  // Takes the list rather than copying it: a second call right after the first returns nothing, so
  // a test that needs the entries twice keeps the returned vector. The getter's result is 0 for an
  // empty list too.
  std::vector<AutoBackUpFileInfo> Files() {
    std::vector<AutoBackUpFileInfo> files;
    EXPECT_EQ(config->GetAutoBackUpFiles(files), 0);
    return files;
  }

  // None draws a request number.
  std::vector<SystemOperation> Operations() {
    // The number in each row is the operation code expected in the notification. The false flag
    // makes the shared check expect a return of 0 and a request number of 0. The lambdas capture
    // the fixture, so the rows must not outlive the test.
    return {
        {"Nimbra_GetManualBackUpFile", "HandleManualBackUp", 0, false, [this] { return config->ManualBackUp("b"); }},
        {"Nimbra_AutoBackUp", "HandleAutoBackUp", 1, false, [this] { return config->AutoBackUp(AutoBackUpInfo()); }},
        {"Nimbra_ManualRestore", "HandleManualRestore", 2, false,
         [this] { return config->ManualRestore("a", "b", "c"); }},
        {"Nimbra_GetAutoBackUpFileList", "HandleGetAutoBackUpFile", 3, false,
         [this] { return config->GetAutoBackUpFile(); }},
        {"Nimbra_AutoFileRestore", "HandleAutoBackUpFileRestore", 4, false,
         [this] { return config->AutoBackUpFileRestore("a", "b"); }},
        {"Nimbra_GetAutoBackUp", "HandleQueryAutoBackUp", 45, false, [this] { return config->QueryAutoBackUp(); }},
    };
  }
};

TEST_F(BackupTest, EachOperationCallsOnceAndNotifiesItsCode) {
  // Runs first because it expects no recorded call and no log line at all. It also puts the user
  // manager back at its end, without which every call of the second check would be refused.
  ExpectRefusedWhenNotReady(Operations());
  ExpectEachCallsOnceAndNotifies(Operations());
}

// A refused file query leaves the list as it was.
TEST_F(BackupTest, NotReadyFileQueryKeepsTheFileList) {
  // One blank entry is enough here, as only the number of entries is checked later.
  NimbraStub::Once("Nimbra_GetAutoBackUpFileList", Answer().Deliver(4500, NimbraStub::PlainList({Blob(1560)}, 1560)));
  Finish(config->GetAutoBackUpFile());
  manager->ClearUserManager();
  // The refusal has to come before the list is emptied. A query that is accepted empties it at
  // once on the caller's thread, so the other order would lose the entry stored above.
  EXPECT_EQ(config->GetAutoBackUpFile(), -1);
  EXPECT_EQ(Files().size(), 1u);
}

// The identifier buffer: 64 zeroed bytes, logged first and notified whatever
// the outcome, read within its width.
TEST_F(BackupTest, ManualBackUpSendsItsTextAndNotifiesTheIdentifier) {
  // The first answer fills all 64 bytes and leaves no room for a terminator, so a read that looked
  // for one would run past the buffer. The second pairs a failure with a text, to show that the
  // identifier does not depend on the outcome.
  NimbraStub::Once("Nimbra_GetManualBackUpFile", Answer().Output(2, Blob(64).Text(0, 64, std::string(64, 'i'))));
  NimbraStub::Once("Nimbra_GetManualBackUpFile", Answer().Return(-2).Output(2, Blob(64).Text(0, 64, "half")));
  ASSERT_EQ(config->ManualBackUp(std::string(300, 't')), 0);
  EXPECT_EQ(Finish(0).text2, std::string(64, 'i'));
  const auto lines = HandlerLines("HandleManualBackUp");
  ASSERT_EQ(lines.size(), 2u);
  // The identifier line precedes the outcome line, which keeps the outcome last, as the shared
  // check of all operations also demands.
  EXPECT_EQ(lines[0].text, "struId.szId=" + std::string(64, 'i') + ".");
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[1].text, "Nimbra_GetManualBackUpFile success.");

  // Drops the lines of the first call, so that index 0 below is the identifier line of the second.
  tovi::DPrintLog::instance()->Clear();
  config->ManualBackUp("");
  const SystemParam failed = Finish(0);
  EXPECT_EQ(failed.errorCode, -2);
  EXPECT_EQ(failed.text2, "half");
  EXPECT_EQ(HandlerLines("HandleManualBackUp")[0].text, "struId.szId=half.");

  const auto calls = NimbraStub::Calls("Nimbra_GetManualBackUpFile");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Text(1), std::string(300, 't'));  // passed as the caller's text
  EXPECT_EQ(calls[0].Int(3), 64);
  EXPECT_EQ(calls[1].Text(1), "");
}

// Even after a finished backup the getter returns -1 and leaves the caller's text alone. The
// identifier is available only from text2 of the notification.
TEST_F(BackupTest, ManualBackUpFileIsNeverThereAndTheOutTextStays) {
  Finish(config->ManualBackUp("b"));
  std::string file = "kept";
  EXPECT_EQ(config->GetManualBackUpFile(file), -1);
  EXPECT_EQ(file, "kept");
}

// Texts cut to their fields; the second text and the third number are not sent.
TEST_F(BackupTest, AutoBackUpSendsItsSettingsRecord) {
  // Each member gets its own value, so the record shows which one landed where: number1, number2
  // and number4 come first, then text3, then text1. A 99 or "not sent" in the record would break
  // the checks below.
  AutoBackUpInfo info;
  info.text1 = std::string(200, 'a');
  info.text2 = "not sent";
  info.number1 = 11;
  info.number2 = -12;
  info.text3 = std::string(30, 'c');
  info.number3 = 99;
  info.number4 = 14;
  config->AutoBackUp(info);
  Finish(0);
  // The second call uses a short and an empty text, to show what the record holds behind a text
  // that does not fill its field.
  info.text1 = "short";
  info.text3 = "";
  config->AutoBackUp(info);
  Finish(0);
  const auto calls = NimbraStub::Calls("Nimbra_AutoBackUp");
  ASSERT_EQ(calls.size(), 2u);
  const auto full = calls[0].Record<NimbraAutoBackUpSetting>(1);
  EXPECT_EQ(full.nValue0, 11);
  EXPECT_EQ(full.nValue4, -12);
  EXPECT_EQ(full.nValue8, 14);
  // One byte of each field is kept for the terminator: 30 characters become 19 in the 20-byte
  // field, and 200 become 127 in the 128-byte field.
  EXPECT_EQ(std::string(full.szText12, 20), std::string(19, 'c') + '\0');
  EXPECT_EQ(std::string(full.szText32, 128), std::string(127, 'a') + '\0');
  const std::string bytes = calls[1].At(1).bytes;
  EXPECT_EQ(bytes.substr(12, 20), std::string(20, '\0'));  // an empty text is an all-zero field
  EXPECT_EQ(bytes.substr(32, 6), std::string("short") + '\0');
  // "short" and its terminator take bytes 32 to 37, so everything from 38 on must be zero.
  // Comparing up to the end also fixes the record's length at 160 bytes.
  EXPECT_EQ(bytes.substr(38), std::string(160 - 38, '\0'));
  AutoBackUpInfo stored;
  config->GetAutoBackUpConfig(stored);
  EXPECT_EQ(stored.number1, 0);  // setting does not change the queried settings
}

TEST_F(BackupTest, RestoresSendTheirTextsInTheRestoreRecord) {
  // The two manual restores differ in their second text only, so equal record bytes prove that it
  // has no influence.
  config->ManualRestore(std::string(200, 'f'), "ignored", std::string(300, 't'));
  Finish(0);
  config->ManualRestore(std::string(200, 'f'), "", std::string(300, 't'));
  Finish(0);
  config->AutoBackUpFileRestore(std::string(300, 'x'), std::string(200, 'y'));
  Finish(0);
  const auto manual = NimbraStub::Calls("Nimbra_ManualRestore");
  ASSERT_EQ(manual.size(), 2u);
  EXPECT_EQ(manual[0].At(1).bytes, manual[1].At(1).bytes);  // the second text is not used
  const auto record = manual[0].Record<NimbraRestoreRecord>(1);
  // The manual restore swaps its texts: the third argument goes into the leading 256-byte field
  // and the first into the 128-byte field behind it.
  EXPECT_EQ(std::string(record.szText0, 256), std::string(255, 't') + '\0');
  EXPECT_EQ(std::string(record.szText256, 128), std::string(127, 'f') + '\0');
  const auto file = NimbraStub::Calls("Nimbra_AutoFileRestore").at(0).Record<NimbraRestoreRecord>(1);
  // The file restore uses the same record but keeps its argument order, the first text leading.
  EXPECT_EQ(std::string(file.szText0, 256), std::string(255, 'x') + '\0');
  EXPECT_EQ(std::string(file.szText256, 128), std::string(127, 'y') + '\0');
}

// The answer's four fields replace theirs; the others keep their values; a failure keeps all.
TEST_F(BackupTest, QueryAutoBackUpFillsTheFieldsItReads) {
  Blob answer(32);
  // The text fills bytes 12 to 31 up to the end of the answer, without a terminator, so it must be
  // read by its width.
  answer.Set<int32_t>(0, 5).Set<int32_t>(4, 6).Set<int32_t>(8, 7).Text(12, 20, std::string(20, 'z'));
  NimbraStub::Once("Nimbra_GetAutoBackUp", Answer().Output(1, answer));
  // The failing answer still carries 50 as its first number. Copying it before checking the result
  // would turn the stored 5 into 50.
  NimbraStub::Once("Nimbra_GetAutoBackUp", Answer().Return(-1).Output(1, Blob(32).Set<int32_t>(0, 50)));
  config->QueryAutoBackUp();
  Finish(0);
  AutoBackUpInfo info;
  // Values set by the caller must not survive, since the getter replaces the whole structure with
  // the stored one.
  info.text1 = info.text2 = "caller";
  info.number3 = 3;
  config->GetAutoBackUpConfig(info);
  EXPECT_EQ(info.number1, 5);
  EXPECT_EQ(info.number2, 6);
  EXPECT_EQ(info.number4, 7);
  EXPECT_EQ(info.text3, std::string(20, 'z'));
  EXPECT_EQ(info.text1, "");  // the store's own, never filled
  EXPECT_EQ(info.text2, "");
  EXPECT_EQ(info.number3, 0);
  config->QueryAutoBackUp();
  EXPECT_EQ(Finish(0).errorCode, -1);
  AutoBackUpInfo after;
  config->GetAutoBackUpConfig(after);
  EXPECT_EQ(after.number1, 5);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetAutoBackUp")[0].At(1).bytes, std::string(32, '\0'));
}

// Builds one list entry: a number at 0, four filler bytes, a 64-bit number at 8, a double at 16,
// and texts at 24 and 280 that run to the end at 1560. Both texts are full and unterminated. The
// second uses the character after `fill`, so 'a' gives a's and then b's, and a read past the first
// text shows up as a wrong letter.
Blob BackupFile(int32_t number1, int64_t number2, double number3, char fill) {
  Blob file(1560);
  file.Set<int32_t>(0, number1).Set<int32_t>(4, 0x7a7a7a7a).Set<int64_t>(8, number2).Set<double>(16, number3);
  file.Text(24, 256, std::string(256, fill)).Text(280, 1280, std::string(1280, static_cast<char>(fill + 1)));
  return file;
}

// Read within their fields, the double bit for bit; none for a count of zero
// or below or a null list.
TEST_F(BackupTest, BackupFilesAreReadWithinTheirFields) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  uint64_t nanBits = 0;
  std::memcpy(&nanBits, &nan, sizeof(nan));
  // Setting low mantissa bits keeps the value a NaN. A NaN never equals itself, so the test
  // compares the bits instead of the doubles.
  nanBits |= 0x5a5a5;  // a payload a conversion through float arithmetic would not keep
  double payloadNan = 0;
  std::memcpy(&payloadNan, &nanBits, sizeof(payloadNan));
  // Minus two to the 40th does not fit in 32 bits, so a narrowed read would change it. The second
  // entry's -0.0 compares equal to 0.0, which is why its sign bit is checked.
  NimbraStub::Once("Nimbra_GetAutoBackUpFileList",
                   Answer().Deliver(4500, NimbraStub::PlainList({BackupFile(1, -(int64_t(1) << 40), payloadNan, 'a'),
                                                                 BackupFile(2, 3, -0.0, 'c')},
                                                                1560)));
  Finish(config->GetAutoBackUpFile());
  const std::vector<AutoBackUpFileInfo> files = Files();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].number1, 1);
  EXPECT_EQ(files[0].number2, -(int64_t(1) << 40));
  uint64_t bits = 0;
  std::memcpy(&bits, &files[0].number3, sizeof(bits));
  EXPECT_EQ(bits, nanBits);
  EXPECT_EQ(files[0].text1, std::string(256, 'a'));
  EXPECT_EQ(files[0].text2, std::string(1280, 'b'));
  EXPECT_EQ(files[1].number1, 2);
  EXPECT_TRUE(std::signbit(files[1].number3));
  EXPECT_EQ(files[1].text1, std::string(256, 'c'));

  // Only the count is overwritten and a real entry stays behind it, so the reader has to go by the
  // count and not by the list.
  for (int32_t count : {0, -1}) {
    Blob list = NimbraStub::PlainList({BackupFile(1, 1, 1, 'a')}, 1560);
    list.Set<int32_t>(0, count);
    NimbraStub::Once("Nimbra_GetAutoBackUpFileList", Answer().Deliver(4500, list));
    Finish(config->GetAutoBackUpFile());
    EXPECT_TRUE(Files().empty()) << count;
  }
  // The opposite case: the count says three but the rest of the answer is zero, so there is no
  // list to follow.
  NimbraStub::Once("Nimbra_GetAutoBackUpFileList", Answer().Deliver(4500, Blob(16).Set<int32_t>(0, 3)));
  Finish(config->GetAutoBackUpFile());
  EXPECT_TRUE(Files().empty());
}

// Empty from the call until its query succeeds, then the list once, then empty again.
TEST_F(BackupTest, FileListIsEmptyUntilTheQuerySucceedsAndReadOnce) {
  const Blob list = NimbraStub::PlainList({BackupFile(1, 1, 1, 'a'), BackupFile(2, 2, 2, 'b')}, 1560);
  NimbraStub::Once("Nimbra_GetAutoBackUpFileList", Answer().Deliver(4500, list));
  // Left unread on purpose. With an empty store the next check could not tell whether the new call
  // emptied it.
  Finish(config->GetAutoBackUpFile());  // a list from before

  auto latch = std::make_shared<NimbraStub::Latch>();
  // The latch keeps the platform call from returning until it is released, so the store can be
  // read while the query is under way.
  NimbraStub::Once("Nimbra_GetAutoBackUpFileList", Answer().Deliver(4500, list).Hold(latch));
  ASSERT_EQ(config->GetAutoBackUpFile(), 0);
  EXPECT_TRUE(Files().empty());  // emptied on the caller's thread, before the call runs
  ASSERT_TRUE(latch->WaitEntered());
  EXPECT_TRUE(Files().empty());
  // Must come before Finish, because the notification follows only once the held call has
  // returned.
  latch->Release();
  EXPECT_EQ(Finish(0).operation, 3);
  EXPECT_EQ(Files().size(), 2u);
  EXPECT_TRUE(Files().empty());

  // Fills the store again without reading it. The failing query then delivers two entries as well,
  // so the empty result shows both that the old list is gone and that the delivered one was
  // ignored.
  NimbraStub::Once("Nimbra_GetAutoBackUpFileList", Answer().Deliver(4500, list));
  Finish(config->GetAutoBackUpFile());
  NimbraStub::Once("Nimbra_GetAutoBackUpFileList", Answer().Return(-4).Deliver(4500, list));
  EXPECT_EQ(Finish(config->GetAutoBackUpFile()).errorCode, -4);
  EXPECT_TRUE(Files().empty());  // a failed query leaves the list empty
}

}  // namespace
}  // namespace OrvaneTest
