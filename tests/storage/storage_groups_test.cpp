// Disk groups, channel checks, RAID and hot standby, storage positions and
// picture-storage warnings: request bytes, sizes, the shared RAID slot and the
// take getters.
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "device/RecordedBytes.h"
#include "storage/StorageFixture.h"
#include "support/FixedTextFields.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;

// The sizes follow 344 + 1024 * (disks + channels - 2) when both counts are nonzero: 3 disks and 2
// channels give 344 + 3 * 1024 = 3416. If either count is zero the size stays 344, so {0, 3} must
// not become 1368.
struct GroupSizeCase {
  size_t disks;
  size_t channels;
  long long size;
};

// Sends one add request per case and checks three things separately: the size passed as argument
// 2, the fixed 344-byte record, and the two id arrays its pointers refer to. The size argument may
// exceed 344 while the record itself stays at 344 bytes.
TEST_F(StorageTest, DiskGroupAddSizesAndIdArrays) {
  const std::vector<GroupSizeCase> cases = {{2, 1, 1368}, {2, 0, 344}, {0, 3, 344}, {0, 0, 344}, {3, 2, 3416}};
  for (const GroupSizeCase& c : cases) {
    // Clears the calls of the previous case; without this the check for exactly one recorded call
    // would fail from the second case on.
    NimbraStub::Reset();
    Orvane::DiskGroupInfo info;
    info.name = FullField('n', 300);
    info.serverId = "srv";
    // Each id is longer than its 1024-byte field, and the index at its front keeps the ids
    // distinct after the cut, so a swapped order would show.
    for (size_t i = 0; i < c.disks; ++i) info.diskIds.push_back("disk" + std::to_string(i) + FullField('d', 1100));
    for (size_t i = 0; i < c.channels; ++i) info.channelIds.push_back("ch" + std::to_string(i));
    const int number = storage->AddDiskGroup(info);
    const StorageParam result = Only();
    SCOPED_TRACE(std::to_string(c.disks) + " disks, " + std::to_string(c.channels) + " channels");
    EXPECT_EQ(result.operationType, Kind::eAddDiskGroup);
    EXPECT_EQ(result.requestNumber, number);
    const auto calls = NimbraStub::Calls("Nimbra_AddDiskGroup");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Int(0), kLoginHandle);
    EXPECT_EQ(calls[0].Int(2), c.size);
    const std::string& bytes = calls[0].At(1).bytes;
    // The record holds the name at 0, the server id at 250, the disk count at 316, the disk
    // pointer at 320, the channel count at 328 and the channel pointer at 336. With 8-byte
    // pointers that ends at 344.
    ASSERT_EQ(bytes.size(), 344u);
    // The 250-byte name field gives its last byte to the terminator, so 249 of the 300 characters
    // arrive.
    EXPECT_EQ(FieldAt(bytes, 0, 250), FullField('n', 249));
    EXPECT_EQ(FieldAt(bytes, 250, 64), "srv");
    EXPECT_EQ(ValueAt<int32_t>(bytes, 316), static_cast<int32_t>(c.disks));
    EXPECT_EQ(ValueAt<int32_t>(bytes, 328), static_cast<int32_t>(c.channels));
    // A pointer must be null exactly when its count is zero, so the receiver is not handed an
    // address for an empty array.
    EXPECT_EQ(ValueAt<const void*>(bytes, 320) == nullptr, c.disks == 0);
    EXPECT_EQ(ValueAt<const void*>(bytes, 336) == nullptr, c.channels == 0);
    // The arrays have different strides, 1024 bytes for a disk id and 64 for a channel id. Both
    // entries of extra must exist even when a list is empty, since at() is used without a check.
    const auto disks = TextFields(calls[0].At(1).extra.at(0), 1024);
    ASSERT_EQ(disks.size(), c.disks);
    for (size_t i = 0; i < c.disks; ++i) EXPECT_EQ(disks[i], info.diskIds[i].substr(0, 1023));
    EXPECT_EQ(TextFields(calls[0].At(1).extra.at(1), 64), info.channelIds);
  }
}

// Calls the size function alone, because a real request with 2097152 disks of 1024 bytes each
// would need about 2 GiB.
TEST(StorageGroupSize, WorksInSixtyFourBitsPastTheThirtyTwoBitLimit) {
  EXPECT_EQ(Orvane::DiskGroupAddSize(2, 1), 1368);
  EXPECT_EQ(Orvane::DiskGroupAddSize(0, 0), 344);
  // 344 + 1024 * 2097151 = 2147482968, which is 679 below INT32_MAX. One more channel adds 1024
  // and gives 2147483992, which is 345 above it, so the pair brackets the limit.
  EXPECT_EQ(Orvane::DiskGroupAddSize(2097152, 1), 2147484672LL - 1704);  // fits
  EXPECT_LE(Orvane::DiskGroupAddSize(2097152, 1), INT32_MAX);
  EXPECT_EQ(Orvane::DiskGroupAddSize(2097152, 2), 2147485696LL - 1704);  // would wrap in 32 bits
  EXPECT_GT(Orvane::DiskGroupAddSize(2097152, 2), INT32_MAX);
}

// An update passes the plain record size whatever the lists hold. With one disk and two channels
// the add formula would give 344 + 1024 = 1368, so the expected 344 tells the two size rules
// apart.
TEST_F(StorageTest, UpdateSendsTheWholeNameAndTheBareRecordSize) {
  Orvane::UpdateDiskGroupParam param;
  param.diskGroupId = FullField('g', 80);
  // 100 characters fit the 250-byte name field but not a 64-byte one, so a name cut to the width
  // of an id would fail here.
  param.name = FullField('n', 100);
  param.serverId = "srv";
  param.diskIds = {"d1"};
  param.channelIds = {"c1", "c2"};
  const int number = storage->UpdateDiskGroup(param);
  const StorageParam result = Only();
  EXPECT_EQ(result.operationType, Kind::eUpdateDiskGroup);
  EXPECT_EQ(result.requestNumber, number);
  const auto calls = NimbraStub::Calls("Nimbra_UpdateDiskGroup");
  ASSERT_EQ(calls.size(), 1u);
  // The group id travels as an argument of its own, which moves the record to argument 2 and the
  // size to argument 3. Of its 80 characters 63 are kept.
  EXPECT_EQ(calls[0].Text(1), FullField('g', 63));
  EXPECT_EQ(calls[0].Int(3), 344);
  const std::string& bytes = calls[0].At(2).bytes;
  EXPECT_EQ(FieldAt(bytes, 0, 250), FullField('n', 100));
  EXPECT_EQ(FieldAt(bytes, 250, 64), "srv");
  EXPECT_EQ(TextFields(calls[0].At(2).extra.at(0), 1024), param.diskIds);
  EXPECT_EQ(TextFields(calls[0].At(2).extra.at(1), 64), param.channelIds);
}

// An empty list is a valid request for these two operations: it reaches the library with count 0
// and a null pointer. AddRaidDisk treats an empty disk list differently and makes no call.
TEST_F(StorageTest, EmptyDeleteAndCheckListsStillCallWithCountZero) {
  NimbraStub::Script("Nimbra_CheckUnableRecordChannels", Answer().Deliver(4009, NimbraStub::PlainList({}, 64)));
  const int removal = storage->DeleteDiskGroup({});
  StorageParam result = Only();
  EXPECT_EQ(result.operationType, Kind::eDeleteDiskGroup);
  EXPECT_EQ(result.requestNumber, removal);
  const auto deletes = NimbraStub::Calls("Nimbra_DeleteDiskGroups");
  ASSERT_EQ(deletes.size(), 1u);
  // The delete record is 16 bytes: the count at 0, then the array pointer at 8 after alignment.
  EXPECT_EQ(deletes[0].Int(2), 16);
  EXPECT_EQ(ValueAt<int32_t>(deletes[0].At(1).bytes, 0), 0);
  EXPECT_EQ(ValueAt<const void*>(deletes[0].At(1).bytes, 8), nullptr);

  const int check = storage->CheckUnableRecordChannels({3, {}});
  result = Only();
  EXPECT_EQ(result.operationType, Kind::eCheckUnableRecordChannels);
  EXPECT_EQ(result.requestNumber, check);
  const auto checks = NimbraStub::Calls("Nimbra_CheckUnableRecordChannels");
  ASSERT_EQ(checks.size(), 1u);
  // The check record places the caller's number at 0 and the channel count at 4, so the pointer is
  // still at 8. The value 3 differs from the count 0 and would expose swapped fields.
  EXPECT_EQ(ValueAt<int32_t>(checks[0].At(1).bytes, 0), 3);
  EXPECT_EQ(ValueAt<int32_t>(checks[0].At(1).bytes, 4), 0);
  EXPECT_EQ(ValueAt<const void*>(checks[0].At(1).bytes, 8), nullptr);
  const auto lines = LogLines("Orvane::CStorageManager::HandleCheckUnableRecordChannels");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Nimbra_CheckUnableRecordChannels success.");

  // No reset happened since the empty delete, so this second request is the recorded call at index
  // 1. The 70-character id is cut to 63 to leave room for the terminator.
  storage->DeleteDiskGroup({"g1", FullField('g', 70)});
  Only();
  EXPECT_EQ(TextFields(NimbraStub::Calls("Nimbra_DeleteDiskGroups").at(1).At(1).extra.at(0), 64),
            (std::vector<std::string>{"g1", FullField('g', 63)}));
}

// Builds an answer list of 64-byte text entries, the shape in which both channel queries receive
// their result. The stride given to PlainList must equal the size of each entry.
Blob ShortTexts(const std::vector<std::string>& texts) {
  std::vector<Blob> entries;
  for (const auto& text : texts) entries.push_back(Blob(64).Text(0, 64, text));
  return NimbraStub::PlainList(entries, 64);
}

// Both channel getters copy, so the stored answer survives repeated reads. A query that returns an
// error must leave the earlier answer in place, even though the library delivers a list before it
// returns.
TEST_F(StorageTest, ChannelListsAreCopiedAndAFailureKeepsThem) {
  // Answers queued with Once are used in call order: the first query stores c1 and c2, the second
  // fails with 4 while still delivering "late".
  NimbraStub::Once("Nimbra_CheckUnableRecordChannels", Answer().Deliver(4009, ShortTexts({"c1", "c2"})));
  NimbraStub::Once("Nimbra_CheckUnableRecordChannels", Answer().Return(4).Deliver(4009, ShortTexts({"late"})));
  NimbraStub::Script("Nimbra_GetBindingDiskGroupChannels", Answer().Deliver(4009, ShortTexts({"b1"})));
  storage->CheckUnableRecordChannels({1, {"c1", "c2", "c3"}});
  Only();
  EXPECT_EQ(TextFields(NimbraStub::Calls("Nimbra_CheckUnableRecordChannels").at(0).At(1).extra.at(0), 64),
            (std::vector<std::string>{"c1", "c2", "c3"}));
  storage->CheckUnableRecordChannels({1, {"c9"}});
  EXPECT_EQ(Only().errorCode, 4);
  // Each pass starts with a new vector, so the second pass can only succeed if the first one left
  // the stored channels alone.
  for (int i = 0; i < 2; ++i) {
    std::vector<std::string> channels;
    storage->GetCheckUnableRecordChannelsResult(channels);
    EXPECT_EQ(channels, (std::vector<std::string>{"c1", "c2"}));
  }
  const int number = storage->QueryBindingDiskGroupChannels("group");
  const StorageParam result = Only();
  EXPECT_EQ(result.operationType, Kind::eQueryBindingDiskGroupChannels);
  EXPECT_EQ(result.requestNumber, number);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetBindingDiskGroupChannels").at(0).Text(1), "group");
  std::vector<std::string> bound;
  storage->GetQueryBindingDiskGroupChannelsResult(bound);
  // Reading twice into the same vector checks two rules at once: a getter that took the answer
  // would leave it empty, and one that appended would give b1 twice.
  storage->GetQueryBindingDiskGroupChannelsResult(bound);
  EXPECT_EQ(bound, (std::vector<std::string>{"b1"}));
}

// A single 448-byte group entry with its id in the first 64 bytes, which is the only field these
// checks read.
Blob GroupList(const std::string& id) {
  return NimbraStub::PlainList({Blob(448).Text(0, 64, id)}, 448);
}

// The detail is a 656-byte record with the disk count at 628 and the pointer to 1322-byte disk
// entries at 632. For zero disks the pointer field is not written.
Blob GroupDetail(const std::string& id, size_t disks) {
  std::vector<Blob> entries(disks, Blob(1322));
  Blob detail(656);
  detail.Text(0, 64, id).Set<int32_t>(628, static_cast<int32_t>(disks));
  if (disks) detail.Pointer(632, Blob::Array(entries, 1322));
  return detail;
}

// The two group getters differ: the list is handed over once and then gone, while the detail can
// be read again. In both, an answer delivered by a failing call must not replace the stored one.
TEST_F(StorageTest, GroupListIsTakenAndGroupDetailCopied) {
  NimbraStub::Once("Nimbra_GetDiskGroupList", Answer().Deliver(4004, GroupList("g1")));
  NimbraStub::Once("Nimbra_GetDiskGroupList", Answer().Return(6).Deliver(4004, GroupList("late")));
  NimbraStub::Once("Nimbra_GetDiskGroup", Answer().Deliver(4005, GroupDetail("g1", 2)));
  NimbraStub::Once("Nimbra_GetDiskGroup", Answer().Deliver(4005, GroupDetail("g2", 1)));
  NimbraStub::Once("Nimbra_GetDiskGroup", Answer().Return(2).Deliver(4005, GroupDetail("late", 3)));
  const int list = storage->GetDiskGroupList(FullField('f', 70));
  StorageParam result = Only();
  EXPECT_EQ(result.operationType, Kind::eGetDiskGroupList);
  EXPECT_EQ(result.requestNumber, list);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetDiskGroupList").at(0).Text(1), FullField('f', 63));
  // This second query fails after delivering "late", so the getter below must still find g1 from
  // the first query.
  storage->GetDiskGroupList("");
  EXPECT_EQ(Only().errorCode, 6);
  std::vector<Orvane::DiskGroupSummary> groups;
  storage->GetDiskGroupListResult(groups);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].diskGroupId, "g1");
  // The vector still holds g1 from the read above, so the getter has to replace its contents even
  // when nothing is left to take.
  storage->GetDiskGroupListResult(groups);
  EXPECT_TRUE(groups.empty());

  // Three queries run before any read: g1 with 2 disks, g2 with 1 disk, then a failure carrying 3
  // disks.
  for (int i = 0; i < 3; ++i) {
    storage->GetDiskGroup("g");
    EXPECT_EQ(Only().operationType, Kind::eGetDiskGroup);
  }
  Orvane::DiskGroupDetail detail;
  for (int i = 0; i < 2; ++i) {
    storage->GetDiskGroupResult(detail);
    EXPECT_EQ(detail.diskGroupId, "g2");
    // One disk means that g2 replaced g1. Appending would give 2 + 1 = 3, and it would also grow
    // on the second read into the same object.
    EXPECT_EQ(detail.disks.size(), 1u);
  }
}

// ---- RAID and hot standby ----

Blob ArrayDisks(const std::vector<std::string>& ids) {
  // Available disks arrive as a plain list of 1864-byte entries with the id in the first 250
  // bytes.
  std::vector<Blob> entries;
  for (const auto& id : ids) entries.push_back(Blob(1864).Text(0, 250, id));
  return NimbraStub::PlainList(entries, 1864);
}

Blob DetailDisks(const std::vector<std::string>& ids) {
  // Detail disks use larger entries of 2104 bytes behind an 80-byte header, with the count at 68
  // and the pointer at 72. The id again takes the first 250 bytes, so both answers can be compared
  // by id.
  std::vector<Blob> entries;
  for (const auto& id : ids) entries.push_back(Blob(2104).Text(0, 250, id));
  Blob header(80);
  header.Set<int32_t>(68, static_cast<int32_t>(ids.size()));
  if (!ids.empty()) header.Pointer(72, Blob::Array(entries, 2104));
  return header;
}

// Reads the shared slot through the one getter that serves both queries. The vector is new on each
// call, so the ids returned come from the slot alone.
std::vector<std::string> RaidIds(Orvane::IStorageManager& storage) {
  std::vector<Orvane::RaidDiskItem> disks;
  storage.GetRaidDiskListResult(disks);
  std::vector<std::string> ids;
  for (const auto& disk : disks) ids.push_back(disk.itemId);
  return ids;
}

// QueryRaidDiskList and GetRaidDetail write the same result slot, so the getter returns whichever
// succeeded last. The order here is a1 and a2, then r1, a failure that keeps r1, and finally a3. A
// caller must read one result before starting the other query.
TEST_F(StorageTest, AvailableDisksAndRaidDetailShareOneSlot) {
  NimbraStub::Once("Nimbra_GetAvailableRaidDisks", Answer().Deliver(4011, ArrayDisks({"a1", "a2"})));
  NimbraStub::Once("Nimbra_GetAvailableRaidDisks", Answer().Deliver(4011, ArrayDisks({"a3"})));
  NimbraStub::Once("Nimbra_GetRaidDetail", Answer().Deliver(4012, DetailDisks({"r1"})));
  NimbraStub::Once("Nimbra_GetRaidDetail", Answer().Return(7).Deliver(4012, DetailDisks({"late"})));
  const int available = storage->QueryRaidDiskList(1, "srv");
  StorageParam result = Only();
  EXPECT_EQ(result.operationType, Kind::eQueryRaidDiskList);
  EXPECT_EQ(result.requestNumber, available);
  EXPECT_EQ(RaidIds(*storage), (std::vector<std::string>{"a1", "a2"}));
  // The second identical read shows that the getter copies and leaves the slot filled.
  EXPECT_EQ(RaidIds(*storage), (std::vector<std::string>{"a1", "a2"}));

  Orvane::RaidDiskDetail raid{5, FullField('s', 70), "not sent", FullField('r', 1100), "not sent either"};
  const int detail = storage->GetRaidDetail(raid);
  result = Only();
  EXPECT_EQ(result.operationType, Kind::eGetRaidDetail);
  EXPECT_EQ(result.requestNumber, detail);
  EXPECT_EQ(RaidIds(*storage), (std::vector<std::string>{"r1"}));
  const std::string bytes = NimbraStub::Calls("Nimbra_GetRaidDetail").at(0).At(1).bytes;
  // The request is 64 bytes of server id, a 4-byte number and 1024 bytes of the fourth member: 64
  // + 4 + 1024 = 1092. No room remains for the other two texts.
  ASSERT_EQ(bytes.size(), 1092u);
  EXPECT_EQ(FieldAt(bytes, 0, 64), FullField('s', 63));
  EXPECT_EQ(ValueAt<int32_t>(bytes, 64), 5);
  EXPECT_EQ(FieldAt(bytes, 68, 1024), FullField('r', 1023));
  // One search covers both omitted members, because "not sent either" also begins with "not sent".
  EXPECT_EQ(bytes.find("not sent"), std::string::npos);

  storage->GetRaidDetail(raid);
  EXPECT_EQ(Only().errorCode, 7);
  EXPECT_EQ(RaidIds(*storage), (std::vector<std::string>{"r1"}));
  storage->QueryRaidDiskList(2, "srv");
  Only();
  EXPECT_EQ(RaidIds(*storage), (std::vector<std::string>{"a3"}));
  const auto calls = NimbraStub::Calls("Nimbra_GetAvailableRaidDisks");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Text(1), "srv");
  EXPECT_EQ(calls[1].Text(1), "srv");
  // The two queries differ in their number and not in their server. Both calls must have the same
  // server text and the same count of arguments.
  EXPECT_EQ(calls[0].args.size(), calls[1].args.size());
}

// Types are stored in a map by code, and a later entry overwrites an earlier one. Code 5 arrives
// as RAID5 and then as RAID5E, so RAID5E remains; map::insert would keep RAID5 instead. The
// repeated read also shows that this getter copies.
TEST_F(StorageTest, RaidTypesKeepTheLastNameOfARepeatedCode) {
  std::vector<Blob> entries;
  for (const auto& entry : std::vector<std::pair<int, std::string>>{{5, "RAID5"}, {1, "RAID1"}, {5, "RAID5E"}})
    entries.push_back(Blob(256).Text(0, 252, entry.second).Set<int32_t>(252, entry.first));
  NimbraStub::Script("Nimbra_GetRaidTypes", Answer().Deliver(4013, NimbraStub::PlainList(entries, 256)));
  const int number = storage->QueryRaidTypeList();
  const StorageParam result = Only();
  EXPECT_EQ(result.operationType, Kind::eQueryRaidTypeList);
  EXPECT_EQ(result.requestNumber, number);
  std::map<int, std::string> types;
  storage->GetQueryRaidTypeListResult(types);
  storage->GetQueryRaidTypeListResult(types);
  EXPECT_EQ(types, (std::map<int, std::string>{{1, "RAID1"}, {5, "RAID5E"}}));
}

// A creation request without disks is answered locally. It still gets a positive request number
// and a notification with kLocalFailure, so a caller waiting for that number is not left hanging,
// but nothing reaches the library.
TEST_F(StorageTest, RaidWithoutDisksIsRefusedWithoutACall) {
  const int number = storage->AddRaidDisk({"srv", 5, {}});
  EXPECT_GT(number, 0);
  const StorageParam result = Only();
  EXPECT_EQ(result.operationType, Kind::eAddRaidDisk);
  EXPECT_EQ(result.errorCode, Orvane::kLocalFailure);
  EXPECT_EQ(result.requestNumber, number);
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

TEST_F(StorageTest, RaidCreationAndDeletionRequests) {
  NimbraStub::Script("Nimbra_AddRaidDisk", Answer().Return(3));
  // 64 characters are exactly the width of the server field, yet 63 arrive: the terminator is kept
  // at the boundary too, not just for longer texts.
  const int create = storage->AddRaidDisk({FullField('s', 64), 6, {"d1", FullField('d', 1100)}});
  StorageParam result = Only();
  EXPECT_EQ(result.errorCode, 3);
  EXPECT_EQ(result.requestNumber, create);
  const auto adds = NimbraStub::Calls("Nimbra_AddRaidDisk");
  ASSERT_EQ(adds.size(), 1u);
  const std::string& bytes = adds[0].At(1).bytes;
  // Server id at 0, the number at 64, the disk count at 68 and the array pointer at 72 make 80
  // bytes. The disk ids lie outside the record with a stride of 1024.
  ASSERT_EQ(bytes.size(), 80u);
  EXPECT_EQ(FieldAt(bytes, 0, 64), FullField('s', 63));
  EXPECT_EQ(ValueAt<int32_t>(bytes, 64), 6);
  EXPECT_EQ(ValueAt<int32_t>(bytes, 68), 2);
  EXPECT_EQ(TextFields(adds[0].At(1).extra.at(0), 1024), (std::vector<std::string>{"d1", FullField('d', 1023)}));

  const int removal = storage->DeleteRaidDisk({5, "srv", "disk", FullField('r', 1024), "text"});
  result = Only();
  EXPECT_EQ(result.operationType, Kind::eDeleteRaidDisk);
  EXPECT_EQ(result.requestNumber, removal);
  const std::string removed = NimbraStub::Calls("Nimbra_DeleteRaidDisk").at(0).At(1).bytes;
  // Deletion sends just two texts, 64 + 1024 = 1088 bytes. The number 5 has no place in this
  // record, and the search below confirms that the third member is left out.
  ASSERT_EQ(removed.size(), 1088u);
  EXPECT_EQ(FieldAt(removed, 0, 64), "srv");
  EXPECT_EQ(FieldAt(removed, 64, 1024), FullField('r', 1023));
  EXPECT_EQ(removed.find("disk"), std::string::npos);
}

// Adding and deleting a hot standby must build byte-identical records. Comparing the whole buffers
// also covers the bytes behind each terminator, so the unused parts of the fields need a defined
// content.
TEST_F(StorageTest, HotStandbyAddAndDeleteSendTheSameRequest) {
  // The answer entry puts the number at 0 and the name at 4, and both are read back below as value
  // and raidName.
  NimbraStub::Script("Nimbra_GetAvailableHotStandbyRaids",
                     Answer().Deliver(4010, NimbraStub::PlainList({Blob(1092).Set<int32_t>(0, 4).Text(4, 1024, "r1")},
                                                                  1092)));
  const Orvane::HotStandByAdd standby{9, "srv", FullField('d', 1100), FullField('r', 1100), "text"};
  const int add = storage->AddHotStandByRaid(standby);
  StorageParam result = Only();
  EXPECT_EQ(result.operationType, Kind::eAddHotStandByRaid);
  EXPECT_EQ(result.requestNumber, add);
  storage->DeleteHotStandByRaid(standby);
  EXPECT_EQ(Only().operationType, Kind::eDeleteHotStandByRaid);
  const std::string added = NimbraStub::Calls("Nimbra_AddRaidHotStandbyDisk").at(0).At(1).bytes;
  EXPECT_EQ(added, NimbraStub::Calls("Nimbra_DeleteRaidHotStandbyDisk").at(0).At(1).bytes);
  // 64 for the server, 4 for the number and two 1024-byte texts make 2116. The second text starts
  // at 68 + 1024 = 1092.
  ASSERT_EQ(added.size(), 2116u);
  EXPECT_EQ(FieldAt(added, 0, 64), "srv");
  EXPECT_EQ(ValueAt<int32_t>(added, 64), 9);
  EXPECT_EQ(FieldAt(added, 68, 1024), FullField('d', 1023));
  EXPECT_EQ(FieldAt(added, 1092, 1024), FullField('r', 1023));

  const int query = storage->QueryHotStandByRaids("srv");
  result = Only();
  EXPECT_EQ(result.operationType, Kind::eQueryHotStandByRaids);
  EXPECT_EQ(result.requestNumber, query);
  std::vector<Orvane::HotStandByRaidItem> raids;
  storage->GetQueryHotStandByRaidsResult(raids);
  // A second read into the same vector must still give one raid: this getter copies and replaces,
  // it does not take or append.
  storage->GetQueryHotStandByRaidsResult(raids);
  ASSERT_EQ(raids.size(), 1u);
  EXPECT_EQ(raids[0].raidName, "r1");
  EXPECT_EQ(raids[0].value, 4);
}

// ---- Storage positions and warnings ----

Blob Position(const std::string& device, int32_t value3) {
  // The incoming position record is 708 bytes, with the device id in the first 56 and a 250-byte
  // text directly behind it. The last number, at 704, is the one the callers vary.
  Blob position(708);
  position.Text(0, 56, device).Text(56, 250, "t1").Set<uint8_t>(690, 1).Set<int32_t>(692, 1);
  position.Set<int32_t>(696, 2).Set<uint8_t>(700, 1).Set<int32_t>(704, value3);
  return position;
}

// The position comes back through an output argument, not a delivered list. The getter hands it
// over once and then returns a default position, in which value3 is -1 and not 0.
TEST_F(StorageTest, PositionIsTakenOnceAndAFailureLeavesTheDefault) {
  // The id fills all 56 bytes and so has no terminator. Reading must stop at the field width, or
  // the text "t1" that follows at byte 56 would be joined to it.
  NimbraStub::Once("Nimbra_GetDeviceStoragePosition", Answer().Output(2, Position(FullField('p', 56), 3)));
  NimbraStub::Once("Nimbra_GetDeviceStoragePosition", Answer().Return(5).Output(2, Position("late", 8)));
  const int number = storage->QueryDeviceStoragePosition("dev");
  StorageParam result = Only();
  EXPECT_EQ(result.operationType, Kind::eQueryDeviceStoragePosition);
  EXPECT_EQ(result.requestNumber, number);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetDeviceStoragePosition").at(0).Text(1), "dev");
  Orvane::DeviceStoragePositionInfo position;
  storage->GetQueryDeviceStoragePositionResult(position);
  EXPECT_EQ(position.deviceId, FullField('p', 56));
  EXPECT_EQ(position.text1, "t1");
  EXPECT_TRUE(position.flag1);
  EXPECT_TRUE(position.flag2);
  EXPECT_EQ(position.value3, 3);
  storage->GetQueryDeviceStoragePositionResult(position);
  EXPECT_TRUE(position.deviceId.empty());
  EXPECT_FALSE(position.flag1);
  EXPECT_EQ(position.value1, 0);
  EXPECT_EQ(position.value3, -1);
  // The failing call fills its output as well. The slot was emptied by the reads above, so finding
  // "late" or 8 afterwards would mean that a failed answer had been stored.
  storage->QueryDeviceStoragePosition("dev");
  EXPECT_EQ(Only().errorCode, 5);
  storage->GetQueryDeviceStoragePositionResult(position);
  EXPECT_TRUE(position.deviceId.empty());
  EXPECT_EQ(position.value3, -1);
}

// Taking a page moves the positions out but leaves the total behind, so a second read gives 12
// with an empty list. The total describes the whole result and need not match the one entry
// delivered.
TEST_F(StorageTest, PositionPageKeepsItsTotalWhenTaken) {
  NimbraStub::Script("Nimbra_GetPageDeviceStoragePositionList",
                     Answer().Deliver(4015, NimbraStub::PagedList(12, {Position("d1", 0)}, 708)));
  Orvane::QueryRecoedPlansByPageParam query;
  query.pageIndex = 2;
  query.pageSize = 30;
  query.filterText = FullField('f', 200);
  query.searchText = FullField('s', 600);
  query.queryType = 77;
  const int number = storage->QueryPageDeviceStoragePosition(query);
  const StorageParam result = Only();
  EXPECT_EQ(result.operationType, Kind::eQueryPageDeviceStoragePosition);
  EXPECT_EQ(result.requestNumber, number);
  const std::string bytes = NimbraStub::Calls("Nimbra_GetPageDeviceStoragePositionList").at(0).At(1).bytes;
  // Two 4-byte numbers, 128 bytes of filter and 512 bytes of search text make 8 + 128 + 512 = 648.
  // Each text loses its last byte to the terminator, giving 127 and 511 characters.
  ASSERT_EQ(bytes.size(), 648u);
  EXPECT_EQ(ValueAt<int32_t>(bytes, 0), 2);
  EXPECT_EQ(ValueAt<int32_t>(bytes, 4), 30);
  EXPECT_EQ(FieldAt(bytes, 8, 128), FullField('f', 127));
  EXPECT_EQ(FieldAt(bytes, 136, 512), FullField('s', 511));
  Orvane::DeviceStoragePositionPage page;
  storage->GetQueryPageDeviceStoragePositionResult(page);
  EXPECT_EQ(page.totalCount, 12);
  ASSERT_EQ(page.positions.size(), 1u);
  EXPECT_EQ(page.positions[0].deviceId, "d1");
  storage->GetQueryPageDeviceStoragePositionResult(page);
  EXPECT_EQ(page.totalCount, 12);
  EXPECT_TRUE(page.positions.empty());
}

// The method returns 0 instead of a request number, and its notification carries 0 too. Callers
// can recognise the outcome only by operation type and error code, here 14.
TEST_F(StorageTest, PositionUpdateSendsFiveFieldsAndReturnsZero) {
  NimbraStub::Script("Nimbra_UpdateDeviceStoragePosition", Answer().Return(14));
  Orvane::DeviceStoragePositionInfo position;
  position.deviceId = FullField('d', 60);
  position.text1 = "not sent";
  position.flag1 = true;
  position.value1 = 21;
  position.value2 = 22;
  position.flag2 = true;
  position.value3 = 23;
  EXPECT_EQ(storage->UpdateDeviceStoragePosition(position), 0);
  const StorageParam result = Only();
  EXPECT_EQ(result.operationType, Kind::eUpdateDeviceStoragePosition);
  EXPECT_EQ(result.errorCode, 14);
  EXPECT_EQ(result.requestNumber, 0);
  const std::string bytes = NimbraStub::Calls("Nimbra_UpdateDeviceStoragePosition").at(0).At(1).bytes;
  // The update record is much smaller than the 708-byte answer: 56 + 4 + 4 + 1 + 4 bytes plus 3
  // for alignment before the last number make 72.
  ASSERT_EQ(bytes.size(), 72u);
  // An outgoing id keeps room for its terminator, so 55 characters are sent, although an incoming
  // id may use all 56.
  EXPECT_EQ(FieldAt(bytes, 0, 56), FullField('d', 55));
  EXPECT_EQ(ValueAt<int32_t>(bytes, 56), 21);
  EXPECT_EQ(ValueAt<int32_t>(bytes, 60), 22);
  EXPECT_EQ(ValueAt<uint8_t>(bytes, 64), 1);
  EXPECT_EQ(ValueAt<int32_t>(bytes, 68), 23);
  // The log name must be matched exactly, including "Hand" where other handlers are logged as
  // "Handle".
  const auto lines = LogLines("Orvane::CStorageManager::HandUpdateDeviceStoragePosition");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, 6);
  EXPECT_EQ(lines[0].text, "Nimbra_UpdateDeviceStoragePosition failed. error code = 14");
}

// The 16-byte header has the flag at 0, the count at 4 and the pointer at 8. It refers to 384-byte
// entries whose first 64 bytes hold the text; without texts the pointer is not written.
Blob Warning(bool flag, const std::vector<std::string>& texts) {
  std::vector<Blob> entries;
  for (const auto& text : texts) entries.push_back(Blob(384).Text(0, 64, text));
  Blob header(16);
  header.Set<uint8_t>(0, flag ? 1 : 0).Set<int32_t>(4, static_cast<int32_t>(texts.size()));
  if (!texts.empty()) header.Pointer(8, Blob::Array(entries, 384));
  return header;
}

// Taking the warning empties its items but keeps the flag. The second answer fails while
// delivering a false flag and "late", so the true flag and empty items read afterwards show both
// that the flag outlived the take and that the failure stored nothing.
TEST_F(StorageTest, WarningKeepsItsFlagWhenTaken) {
  NimbraStub::Once("Nimbra_GetStoragePicConfigWarning", Answer().Deliver(4014, Warning(true, {"w1", "w2"})));
  NimbraStub::Once("Nimbra_GetStoragePicConfigWarning", Answer().Return(1).Deliver(4014, Warning(false, {"late"})));
  EXPECT_EQ(storage->QueryStoragePicConfigWarning(), 0);
  StorageParam result = Only();
  EXPECT_EQ(result.operationType, Kind::eQueryStoragePicConfigWarning);
  EXPECT_EQ(result.requestNumber, 0);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetStoragePicConfigWarning").at(0).Int(0), kLoginHandle);
  Orvane::StoragePicConfigWarning warning;
  storage->GetQueryStoragePicConfigWarningResult(warning);
  EXPECT_TRUE(warning.flag);
  ASSERT_EQ(warning.items.size(), 2u);
  EXPECT_EQ(warning.items[1].firstText, "w2");
  storage->QueryStoragePicConfigWarning();
  EXPECT_EQ(Only().errorCode, 1);
  storage->GetQueryStoragePicConfigWarningResult(warning);
  EXPECT_TRUE(warning.flag);
  EXPECT_TRUE(warning.items.empty());
  const auto lines = LogLines("Orvane::CStorageManager::HandQueryStoragePicConfigWarning");
  // Both queries log under this name, so the lines add up; index 0 belongs to the successful one.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "Nimbra_GetStoragePicConfigWarning success.");
}

}  // namespace
}  // namespace OrvaneTest
