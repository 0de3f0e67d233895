// The storage manager's road and result slots: readiness, the login handle
// read at posting, the getters' copy and take, the zero-returning operations
// and the server's storage messages.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/RecordedBytes.h"
#include "storage/StorageFixture.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;

// Numbers the types from 1 in list order, so the second name gets code 2. Here the number comes
// first and the 252-byte text starts at byte 4.
Blob DiskTypes(const std::vector<std::string>& names) {
  std::vector<Blob> entries;
  for (size_t i = 0; i < names.size(); ++i)
    entries.push_back(Blob(256).Set<int32_t>(0, static_cast<int32_t>(i) + 1).Text(4, 252, names[i]));
  return NimbraStub::PlainList(entries, 256);
}

// Each 504-byte entry carries just its id, which is enough to tell answers apart. An empty vector
// gives a valid list without entries.
Blob NetDisks(const std::vector<std::string>& ids) {
  std::vector<Blob> entries;
  for (const auto& id : ids) entries.push_back(Blob(504).Text(0, 64, id));
  return NimbraStub::PlainList(entries, 504);
}

// Without a user manager each operation listed returns -1 at once, with no notification and no
// library call. This differs from a locally refused request, which returns a positive number and
// notifies. Getters need no readiness and return 0 with an empty or default result.
TEST_F(StorageTest, NotReadyRefusesEveryOperationButAnswersGetters) {
  auto idle = boost::make_shared<Orvane::CStorageManager>(kManagerKey);
  Orvane::CStorageManagerDelegate delegate(idle);
  // The idle manager reports to the fixture's observer, so an unwanted notification from it would
  // show up in observer.params.
  delegate.AddObserver(&observer);
  idle->SetUserManager(nullptr);
  // AddRaidDisk gets one disk on purpose. Its empty-list refusal returns a positive number, so the
  // -1 expected here has to come from the readiness check.
  const std::vector<std::function<int()>> operations = {
      [&] { return delegate.QueryStorageNetDiskList("s"); },
      [&] { return delegate.QueryLocalDiskList("s"); },
      [&] { return delegate.QueryStorageLocalDiskTypeList("s"); },
      [&] { return delegate.QueryStorageNetDiskTypeList(); },
      [&] { return delegate.QueryUnboundDiskList("s"); },
      [&] { return delegate.QueryStorageDiskStatistics(); },
      [&] { return delegate.AddStorageNetDisk({}); },
      [&] { return delegate.DeleteStorageNetDisk({}); },
      [&] { return delegate.ChangeStorageNetDisk({}); },
      [&] { return delegate.ChangeStorageLocalDisk({}); },
      [&] { return delegate.RobStorageDisk({}); },
      [&] { return delegate.RobStorageLocalDisk({}); },
      [&] { return delegate.DeleteLocalVirtualDisk({}); },
      [&] { return delegate.FormatStorageLocalDisk({}); },
      [&] { return delegate.FormatStorageNetDisk({}); },
      [&] { return delegate.AddDiskGroup({}); },
      [&] { return delegate.GetDiskGroupList("f"); },
      [&] { return delegate.GetDiskGroup("g"); },
      [&] { return delegate.UpdateDiskGroup({}); },
      [&] { return delegate.DeleteDiskGroup({}); },
      [&] { return delegate.CheckUnableRecordChannels({}); },
      [&] { return delegate.QueryBindingDiskGroupChannels("g"); },
      [&] { return delegate.QueryRaidTypeList(); },
      [&] { return delegate.QueryRaidDiskList(0, "s"); },
      [&] { return delegate.AddRaidDisk({"s", 1, {"d"}}); },
      [&] { return delegate.GetRaidDetail({}); },
      [&] { return delegate.DeleteRaidDisk({}); },
      [&] { return delegate.QueryHotStandByRaids("s"); },
      [&] { return delegate.AddHotStandByRaid({}); },
      [&] { return delegate.DeleteHotStandByRaid({}); },
      [&] { return delegate.QueryStoragePicConfigWarning(); },
      [&] { return delegate.QueryDeviceStoragePosition("d"); },
      [&] { return delegate.QueryPageDeviceStoragePosition({}); },
      [&] { return delegate.UpdateDeviceStoragePosition({}); },
  };
  for (size_t i = 0; i < operations.size(); ++i) EXPECT_EQ(operations[i](), -1) << "operation " << i;
  // The vector starts with one element and value3 with 5, so the checks prove that the getters
  // overwrite what the caller passed in.
  std::vector<Orvane::NetDiskInfo> disks(1);
  EXPECT_EQ(delegate.GetQueryStorageNetDiskListResult(disks), 0);
  EXPECT_TRUE(disks.empty());
  Orvane::DeviceStoragePositionInfo position;
  position.value3 = 5;
  EXPECT_EQ(delegate.GetQueryDeviceStoragePositionResult(position), 0);
  EXPECT_EQ(position.value3, -1);
  // Pending work has to run before the observer is checked; otherwise a posted notification could
  // go unnoticed.
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

// Two different identifiers are in play: the library call uses the login handle, while the
// notification carries the manager's own key. Mixing them up would address the wrong session or
// leave observers unable to match the sender.
TEST_F(StorageTest, CallsWithTheUserManagersHandleAndNotifiesWithItsOwnKey) {
  NimbraStub::Script("Nimbra_GetLocalDiskTypeList", Answer().Deliver(4003, DiskTypes({"sata"})));
  const int number = storage->QueryStorageLocalDiskTypeList(FullField('s', 70));
  EXPECT_GT(number, 0);
  const StorageParam param = Only();
  EXPECT_EQ(param.sdkHandle, kManagerKey);
  EXPECT_EQ(param.operationType, Kind::eQueryStorageLocalDiskTypeList);
  EXPECT_EQ(param.errorCode, 0);
  EXPECT_EQ(param.requestNumber, number);
  EXPECT_EQ(param.resultFlag, 1);
  EXPECT_TRUE(param.text.empty());
  const auto calls = NimbraStub::Calls("Nimbra_GetLocalDiskTypeList");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), kLoginHandle);
  EXPECT_EQ(calls[0].Text(1), FullField('s', 63));  // the 64-byte field keeps its NUL
}

// These two list queries return 0 and notify with request number 0, on success and on failure
// alike. The notification can be matched by operation type, not by number.
TEST_F(StorageTest, ZeroReturningQueriesNotifyWithoutANumber) {
  NimbraStub::Script("Nimbra_GetNetDiskList", Answer().Deliver(4000, NetDisks({"n1"})));
  NimbraStub::Script("Nimbra_GetLocalDiskList", Answer().Return(4));
  EXPECT_EQ(storage->QueryStorageNetDiskList("server"), 0);
  StorageParam param = Only();
  EXPECT_EQ(param.operationType, Kind::eQueryStorageNetDiskList);
  EXPECT_EQ(param.requestNumber, 0);
  EXPECT_EQ(storage->QueryLocalDiskList("server"), 0);
  param = Only();
  EXPECT_EQ(param.operationType, Kind::eQueryLocalDiskList);
  EXPECT_EQ(param.errorCode, 4);
  EXPECT_EQ(param.requestNumber, 0);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetLocalDiskList")[0].Text(1), "server");
}

// The net disk getter copies. Its slot changes only when a query succeeds: error 9 leaves n1 and
// n2 in place although "late" was delivered, while a successful empty answer clears them.
TEST_F(StorageTest, CopyGetterKeepsTheAnswerAndAFailedQueryLeavesIt) {
  NimbraStub::Once("Nimbra_GetNetDiskList", Answer().Deliver(4000, NetDisks({"n1", "n2"})));
  NimbraStub::Once("Nimbra_GetNetDiskList", Answer().Return(9).Deliver(4000, NetDisks({"late"})));
  storage->QueryStorageNetDiskList("s");
  Only();
  storage->QueryStorageNetDiskList("s");
  EXPECT_EQ(Only().errorCode, 9);
  for (int i = 0; i < 2; ++i) {
    // A new vector on each pass means that both entries must come from the slot again, not from
    // the previous read.
    std::vector<Orvane::NetDiskInfo> disks;
    EXPECT_EQ(storage->GetQueryStorageNetDiskListResult(disks), 0);
    ASSERT_EQ(disks.size(), 2u);
    EXPECT_EQ(disks[1].diskId, "n2");
  }
  // A successful answer without entries empties the slot.
  NimbraStub::Once("Nimbra_GetNetDiskList", Answer().Deliver(4000, NetDisks({})));
  storage->QueryStorageNetDiskList("s");
  Only();
  // Starting with one element makes the empty result meaningful: the getter must clear the vector
  // when the slot is empty.
  std::vector<Orvane::NetDiskInfo> disks(1);
  storage->GetQueryStorageNetDiskListResult(disks);
  EXPECT_TRUE(disks.empty());
}

// The type list is handed over on the first read and the slot is empty afterwards. A later query
// that fails with 3 must not put its delivered entries there.
TEST_F(StorageTest, TakeGetterEmptiesTheSlotAndAFailureDoesNotRefillIt) {
  NimbraStub::Once("Nimbra_GetNetDiskTypeList", Answer().Deliver(4001, DiskTypes({"nfs", "iscsi"})));
  NimbraStub::Once("Nimbra_GetNetDiskTypeList", Answer().Return(3).Deliver(4001, DiskTypes({"late"})));
  const int number = storage->QueryStorageNetDiskTypeList();
  EXPECT_EQ(Only().requestNumber, number);
  const auto calls = NimbraStub::Calls("Nimbra_GetNetDiskTypeList");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args.size(), 3u);  // handle, collector, list: no text
  std::vector<Orvane::DiskTypeInfo> types;
  storage->GetQueryStorageNetDiskTypeListResult(types);
  ASSERT_EQ(types.size(), 2u);
  // DiskTypes numbers entries from 1, so "iscsi", the second name, has type 2.
  EXPECT_EQ(types[1].diskType, 2);
  EXPECT_EQ(types[1].name, "iscsi");
  storage->GetQueryStorageNetDiskTypeListResult(types);
  EXPECT_TRUE(types.empty());
  storage->QueryStorageNetDiskTypeList();
  Only();
  storage->GetQueryStorageNetDiskTypeListResult(types);
  EXPECT_TRUE(types.empty());
}

// The unbound disk list also follows the take rule: the first read gets u1, and the second empties
// the caller's vector because nothing is left.
TEST_F(StorageTest, UnboundDisksAreTakenOnce) {
  Blob disk(1636);
  disk.Text(0, 64, "u1");
  NimbraStub::Script("Nimbra_GetUnboundDiskList", Answer().Deliver(4006, NimbraStub::PlainList({disk}, 1636)));
  const int number = storage->QueryUnboundDiskList("srv");
  const StorageParam param = Only();
  EXPECT_EQ(param.operationType, Kind::eQueryUnboundDiskList);
  EXPECT_EQ(param.requestNumber, number);
  std::vector<Orvane::UnboundDiskInfo> disks;
  storage->GetQueryUnboundDiskListResult(disks);
  ASSERT_EQ(disks.size(), 1u);
  EXPECT_EQ(disks[0].diskId, "u1");
  storage->GetQueryUnboundDiskListResult(disks);
  EXPECT_TRUE(disks.empty());
}

// Statistics have no getter; their texts are carried in the notification itself. A failed query
// must therefore notify with empty texts, even though the library has filled its output.
TEST_F(StorageTest, StatisticsTravelInTheNotification) {
  Blob answer(384);
  // Sixteen 24-byte texts fill the 384 bytes with no terminator between them. A read that ignored
  // the field width would run from the a's straight into the b's.
  for (size_t i = 0; i < 16; ++i) answer.Text(i * 24, 24, FullField(static_cast<char>('a' + i), 24));
  NimbraStub::Once("Nimbra_GetDiskStatistics", Answer().Output(1, answer));
  NimbraStub::Once("Nimbra_GetDiskStatistics", Answer().Return(12).Output(1, answer));
  EXPECT_EQ(storage->QueryStorageDiskStatistics(), 0);
  StorageParam param = Only();
  EXPECT_EQ(param.operationType, Kind::eQueryStorageDiskStatistics);
  EXPECT_EQ(param.errorCode, 0);
  EXPECT_EQ(param.requestNumber, 0);
  std::vector<std::string> texts;
  // The walk follows the byte order: two blocks of four entries with two texts each. For example,
  // the second text of figures1 in the second block is index 8 + 1 = 9, at byte 216, and must
  // consist of j's.
  for (const Orvane::DiskStatisticsBlock* block : {&param.firstStatistics, &param.secondStatistics}) {
    for (const Orvane::DiskStatisticsEntry* entry : {&block->figures1, &block->figures2, &block->figures3,
                                                     &block->figures4}) {
      texts.push_back(entry->firstFigure);
      texts.push_back(entry->secondFigure);
      // The record has no bytes left for a number, so figureValue keeps 0.
      EXPECT_EQ(entry->figureValue, 0);
    }
  }
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(texts[i], FullField(static_cast<char>('a' + i), 24)) << i;
  const auto lines = LogLines("Orvane::CStorageManager::HandleQueryStorageDiskStatistics");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[0].text, "Nimbra_GetDiskStatistics succeed.");

  storage->QueryStorageDiskStatistics();
  param = Only();
  EXPECT_EQ(param.errorCode, 12);
  EXPECT_TRUE(param.firstStatistics.figures1.firstFigure.empty());
  EXPECT_TRUE(param.secondStatistics.figures4.secondFigure.empty());
  const auto failed = LogLines("Orvane::CStorageManager::HandleQueryStorageDiskStatistics");
  ASSERT_EQ(failed.size(), 2u);
  // Failure is logged at level 4 just like success; only the text tells them apart.
  EXPECT_EQ(failed[1].level, 4);
  EXPECT_EQ(failed[1].text, "Nimbra_GetDiskStatistics failed, error code = 12.");
}

// ---- Server messages ----

struct NoticeCase {
  int code;
  std::string data;  // exactly the notified bytes
  // When this is false, no notification may arrive, and kind and text are not looked at.
  bool notified;
  int kind;
  std::string text;
};

// Routes a message code to its own handler so that the tests can run over codes in a table. A code
// outside 125 to 130 does nothing.
void Deliver(Orvane::CStorageManager& manager, int code, const void* data, int length) {
  switch (code) {
    case 125: return manager.OnStorageNotice125(data, length);
    case 126: return manager.OnStorageNotice126(data, length);
    case 127: return manager.OnStorageNotice127(data, length);
    case 128: return manager.OnStorageNotice128(data, length);
    case 129: return manager.OnStorageNotice129(data, length);
    case 130: return manager.OnStorageNotice130(data, length);
  }
}

// Each message has its own text position: 126 starts at byte 64, 128 and 130 at byte 4, 129 at
// byte 0, while 125 and 127 give no text. Where a text follows a prefix, data that ends with the
// prefix or earlier is dropped: 64 bytes of 126 give nothing, 65 give "d". A NUL ends the text
// early, otherwise the length does.
TEST_F(StorageTest, NoticesReadTheirTextOnlyWithinTheirLength) {
  const std::string head64(64, 'H');
  // Kinds do not follow the order of the codes: 126 maps to 17 and 127 to 16. Strings with an
  // inner NUL are built with an explicit length, since they would otherwise end at that NUL.
  const std::vector<NoticeCase> cases = {
      {125, "x", true, 15, ""},
      {125, "some text", true, 15, ""},
      {127, "some text", true, 16, ""},
      {126, head64, false, 0, ""},
      {126, head64 + "d", true, 17, "d"},
      {126, head64 + std::string("disk\0zz", 7), true, 17, "disk"},
      {126, head64 + "diskdisk", true, 17, "diskdisk"},
      {128, "abcd", false, 0, ""},
      {128, "abcdEFG", true, 18, "EFG"},
      {129, "t", true, 19, "t"},
      {129, std::string("id\0more", 7), true, 19, "id"},
      {130, "abc", false, 0, ""},
      {130, "abcdXY", true, 20, "XY"},
  };
  for (const NoticeCase& c : cases) {
    // The buffer has exactly the notified size and no terminator, so a read beyond the length
    // leaves the allocation and a memory checker can report it.
    std::unique_ptr<char[]> data(new char[c.data.size()]);
    std::memcpy(data.get(), c.data.data(), c.data.size());
    Deliver(*manager, c.code, data.get(), static_cast<int>(c.data.size()));
    data.reset();  // the entry may not keep the server's buffer
    ASSERT_TRUE(PumpIdle());
    SCOPED_TRACE(std::to_string(c.code) + " length " + std::to_string(c.data.size()));
    ASSERT_EQ(observer.params.size(), c.notified ? 1u : 0u);
    if (c.notified) {
      const StorageParam& param = observer.params[0];
      EXPECT_EQ(param.sdkHandle, kManagerKey);
      EXPECT_EQ(param.operationType, c.kind);
      EXPECT_EQ(param.errorCode, 0);
      EXPECT_EQ(param.requestNumber, 0);
      EXPECT_EQ(param.text, c.text);
    }
    // The next case counts notifications from zero, so this one's must be removed first.
    observer.params.clear();
  }
}

// A message is ignored when its pointer is null, whatever the length says, and when its length is
// zero or negative, even with a valid pointer. Operations need a user manager, but messages do
// not: one still arrives after ClearUserManager.
TEST_F(StorageTest, NoticesWithoutDataAreIgnoredAndNeedNoReadiness) {
  // The array has no terminator, so the text "abcdefgh" expected at the end must be limited by the
  // length 8.
  const char data[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  for (int code = 125; code <= 130; ++code) {
    Deliver(*manager, code, nullptr, 8);
    Deliver(*manager, code, data, 0);
    Deliver(*manager, code, data, -5);
  }
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  manager->ClearUserManager();
  Deliver(*manager, 129, data, 8);
  const StorageParam param = Only();
  EXPECT_EQ(param.operationType, Kind::eStorageNotice129);
  EXPECT_EQ(param.text, "abcdefgh");
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

}  // namespace
}  // namespace OrvaneTest
