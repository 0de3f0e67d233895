// The collector's disk answers: network disks with their members, local disks
// with their disks and value sets, unbound disks. Every text fills its field,
// so a width or offset one off shows.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Orvane/StorageRecords.h"
#include "collection/Collect.h"
#include "storage/StorageFixture.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Blob;

Blob Values(const std::vector<int32_t>& values) {
  Blob blob(values.size() * 4);
  for (size_t i = 0; i < values.size(); ++i) blob.Set<int32_t>(i * 4, values[i]);
  return blob;
}

// One 2144-byte disk below a local disk; every field distinct, gaps non-zero.
Blob LocalMember(char tag, const std::vector<int32_t>& set1, const std::vector<int32_t>& set2) {
  Blob member(2144);
  for (size_t at : {1322, 2140}) member.Text(at, 2, "##");
  member.Text(0, 250, FullField(tag, 250)).Text(250, 24, FullField('s', 24)).Text(274, 24, FullField('t', 24));
  member.Text(298, 1024, FullField('L', 1024)).Set<int32_t>(1324, 101).Text(1328, 252, FullField('1', 252));
  member.Set<int32_t>(1580, 102).Text(1584, 252, FullField('2', 252)).Text(1848, 252, FullField('3', 252));
  member.Set<int32_t>(1836, static_cast<int32_t>(set1.size())).Set<int32_t>(2100, static_cast<int32_t>(set2.size()));
  if (!set1.empty()) member.Pointer(1840, Values(set1));
  if (!set2.empty()) member.Pointer(2104, Values(set2));
  member.Set<int32_t>(2112, 104).Set<int32_t>(2116, 108).Set<int32_t>(2120, 103).Set<int32_t>(2124, 105);
  member.Set<int32_t>(2128, 106).Set<int32_t>(2132, 107).Set<int32_t>(2136, 111);
  return member;
}

Blob LocalDisk(char tag, int32_t memberCount, const std::vector<Blob>& members) {
  Blob disk(488);
  disk.Text(0, 64, FullField(tag, 64)).Text(64, 252, FullField('d', 252));
  disk.Text(316, 24, FullField('e', 24)).Text(340, 24, FullField('f', 24)).Set<int32_t>(364, 11);
  disk.Text(368, 24, FullField('g', 24)).Text(392, 24, FullField('h', 24)).Set<int32_t>(416, 13);
  disk.Text(420, 24, FullField('i', 24)).Text(444, 24, FullField('j', 24)).Set<int32_t>(468, 14);
  disk.Set<int32_t>(472, memberCount);
  if (!members.empty()) disk.Pointer(480, Blob::Array(members, 2144));
  return disk;
}

TEST(StorageConverters, LocalDisksCarryTheirFiguresDisksAndSets) {
  std::vector<Orvane::LocalDiskInfo> disks;
  Collect(4002,
          NimbraStub::PlainList(
              {LocalDisk('A', 2, {LocalMember('m', {5, 3, 5, -2}, {9, 9}), LocalMember('n', {}, {})}),
               LocalDisk('B', 3, {})},  // a positive count without a pointer: no disks
              488),
          disks);
  ASSERT_EQ(disks.size(), 2u);
  const Orvane::LocalDiskInfo& disk = disks[0];
  EXPECT_EQ(disk.diskId, FullField('A', 64));
  EXPECT_EQ(disk.diskText, FullField('d', 252));
  EXPECT_EQ(disk.figures1.firstFigure, FullField('e', 24));
  EXPECT_EQ(disk.figures1.secondFigure, FullField('f', 24));
  EXPECT_EQ(disk.figures1.figureValue, 11);
  EXPECT_TRUE(disk.figures2.firstFigure.empty());
  EXPECT_TRUE(disk.figures2.secondFigure.empty());
  EXPECT_EQ(disk.figures2.figureValue, 0);
  EXPECT_EQ(disk.figures3.firstFigure, FullField('g', 24));
  EXPECT_EQ(disk.figures3.figureValue, 13);
  EXPECT_EQ(disk.figures4.secondFigure, FullField('j', 24));
  EXPECT_EQ(disk.figures4.figureValue, 14);
  ASSERT_EQ(disk.raidDisks.size(), 2u);
  const Orvane::RaidDiskItem& item = disk.raidDisks[0];
  EXPECT_EQ(item.itemId, FullField('m', 250));
  EXPECT_EQ(item.shortText1, FullField('s', 24));
  EXPECT_EQ(item.shortText2, FullField('t', 24));
  EXPECT_EQ(item.longText, FullField('L', 1024));
  EXPECT_EQ(item.text1, FullField('1', 252));
  EXPECT_EQ(item.text2, FullField('2', 252));
  EXPECT_EQ(item.text3, FullField('3', 252));
  EXPECT_EQ(item.idSet1, (std::set<int>{-2, 3, 5}));
  EXPECT_EQ(item.idSet2, (std::set<int>{9}));
  const std::vector<int> values = {item.value1, item.value2, item.value3, item.value4, item.value5, item.value6,
                                   item.value7, item.value8, item.value9, item.value10, item.value11};
  EXPECT_EQ(values, (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108, -1, -1, 111}));
  EXPECT_TRUE(item.subItems.empty());
  EXPECT_TRUE(disk.raidDisks[1].idSet1.empty());
  EXPECT_EQ(disks[1].diskId, FullField('B', 64));
  EXPECT_TRUE(disks[1].raidDisks.empty());
}

TEST(StorageConverters, LocalDiskListWithoutElementsAddsNothing) {
  std::vector<Orvane::LocalDiskInfo> disks;
  Collect(4002, ListWithCount(4, {}, 488), disks);
  Collect(4002, ListWithCount(-1, {LocalDisk('A', 0, {})}, 488), disks);
  EXPECT_TRUE(disks.empty());
}

Blob NetMember(char tag) {
  Blob member(2100);
  member.Text(1322, 2, "##");
  member.Text(0, 250, FullField(tag, 250)).Text(250, 24, FullField('s', 24)).Text(274, 24, FullField('t', 24));
  member.Text(298, 1024, FullField('L', 1024)).Set<int32_t>(1324, 21).Text(1328, 252, FullField('1', 252));
  member.Set<int32_t>(1580, 22).Text(1584, 252, FullField('2', 252));
  member.Set<int32_t>(1836, 23).Set<int32_t>(1840, 24).Set<int32_t>(1844, 25).Text(1848, 252, FullField('3', 252));
  return member;
}

TEST(StorageConverters, NetworkDisksCarryTheirMembers) {
  Blob disk(504);
  disk.Text(0, 64, FullField('A', 64)).Text(64, 256, FullField('b', 256)).Text(320, 64, FullField('c', 64));
  disk.Text(384, 24, FullField('e', 24)).Text(408, 24, FullField('f', 24)).Set<int32_t>(432, 31);
  disk.Text(436, 24, FullField('g', 24)).Text(460, 24, FullField('h', 24)).Set<int32_t>(484, 33);
  disk.Set<int32_t>(488, 2).Pointer(496, Blob::Array({NetMember('m'), NetMember('n')}, 2100));
  Blob bare(504);
  bare.Text(0, 64, "bare").Set<int32_t>(488, 5);  // members counted but not given
  std::vector<Orvane::NetDiskInfo> disks;
  Collect(4000, NimbraStub::PlainList({disk, bare}, 504), disks);
  ASSERT_EQ(disks.size(), 2u);
  EXPECT_EQ(disks[0].diskId, FullField('A', 64));
  EXPECT_EQ(disks[0].diskText, FullField('b', 256));
  EXPECT_EQ(disks[0].diskText2, FullField('c', 64));
  EXPECT_EQ(disks[0].figures1.secondFigure, FullField('f', 24));
  EXPECT_EQ(disks[0].figures1.figureValue, 31);
  EXPECT_TRUE(disks[0].figures2.firstFigure.empty());
  EXPECT_EQ(disks[0].figures2.figureValue, 0);
  EXPECT_EQ(disks[0].figures3.firstFigure, FullField('g', 24));
  EXPECT_EQ(disks[0].figures3.figureValue, 33);
  ASSERT_EQ(disks[0].members.size(), 2u);
  const Orvane::NetDiskMemberInfo& member = disks[0].members[0];
  EXPECT_EQ(member.itemId, FullField('m', 250));
  EXPECT_EQ(member.shortText1, FullField('s', 24));
  EXPECT_EQ(member.shortText2, FullField('t', 24));
  EXPECT_EQ(member.longText, FullField('L', 1024));
  EXPECT_EQ(member.text1, FullField('1', 252));
  EXPECT_EQ(member.text2, FullField('2', 252));
  EXPECT_EQ(member.text3, FullField('3', 252));
  EXPECT_EQ((std::vector<int>{member.value1, member.value2, member.memberValue1, member.memberValue2,
                              member.memberValue3}),
            (std::vector<int>{21, 22, 23, 24, 25}));
  EXPECT_EQ(disks[0].members[1].itemId, FullField('n', 250));
  EXPECT_EQ(disks[1].diskId, "bare");
  EXPECT_TRUE(disks[1].members.empty());
}

TEST(StorageConverters, UnboundDisksReplaceTheList) {
  Blob disk(1636);
  disk.Text(0, 64, FullField('a', 64)).Text(64, 250, FullField('b', 250)).Text(314, 250, FullField('c', 250));
  disk.Text(564, 24, FullField('e', 24)).Text(588, 24, FullField('f', 24)).Text(612, 1024, FullField('d', 1024));
  std::vector<Orvane::UnboundDiskInfo> disks(3);
  Collect(4006, NimbraStub::PlainList({disk}, 1636), disks);
  ASSERT_EQ(disks.size(), 1u);
  EXPECT_EQ(disks[0].diskId, FullField('a', 64));
  EXPECT_EQ(disks[0].text1, FullField('b', 250));
  EXPECT_EQ(disks[0].text2, FullField('c', 250));
  EXPECT_EQ(disks[0].text3, FullField('d', 1024));
  EXPECT_EQ(disks[0].shortText1, FullField('e', 24));
  EXPECT_EQ(disks[0].shortText2, FullField('f', 24));
  Collect(4006, NimbraStub::PlainList({}, 1636), disks);
  EXPECT_TRUE(disks.empty());
}

// ---- Disk groups ----

TEST(StorageConverters, DiskGroupsCarryTheirDisks) {
  Blob disk(344);
  disk.Text(0, 64, FullField('i', 64))
      .Text(64, 250, FullField('n', 250))
      .Text(314, 26, FullField('t', 26))
      .Set<int32_t>(340, 42);
  Blob group(448);
  group.Text(0, 64, FullField('g', 64)).Text(64, 256, FullField('N', 256)).Text(320, 64, FullField('s', 64));
  group.Set<int32_t>(384, 7).Text(388, 24, FullField('a', 24)).Text(412, 24, FullField('b', 24));
  group.Set<int32_t>(436, 1).Pointer(440, Blob::Array({disk}, 344));
  std::vector<Orvane::DiskGroupSummary> groups;
  Collect(4004, NimbraStub::PlainList({group}, 448), groups);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].diskGroupId, FullField('g', 64));
  EXPECT_EQ(groups[0].name, FullField('N', 256));
  EXPECT_EQ(groups[0].serverId, FullField('s', 64));
  EXPECT_EQ(groups[0].state, 7);
  EXPECT_EQ(groups[0].text1, FullField('a', 24));
  EXPECT_EQ(groups[0].text2, FullField('b', 24));
  ASSERT_EQ(groups[0].disks.size(), 1u);
  EXPECT_EQ(groups[0].disks[0].diskId, FullField('i', 64));
  EXPECT_EQ(groups[0].disks[0].name, FullField('n', 250));
  EXPECT_EQ(groups[0].disks[0].text, FullField('t', 26));
  EXPECT_EQ(groups[0].disks[0].value, 42);
}

Blob GroupDetail(char tag, size_t disks, size_t channels) {
  std::vector<Blob> diskEntries, channelEntries;
  for (size_t i = 0; i < disks; ++i)
    diskEntries.push_back(Blob(1322)
                              .Text(0, 250, FullField(tag, 250))
                              .Text(250, 24, FullField('1', 24))
                              .Text(274, 24, FullField('2', 24))
                              .Text(298, 1024, FullField('d', 1024)));
  for (size_t i = 0; i < channels; ++i)
    channelEntries.push_back(Blob(320).Text(0, 64, FullField(tag, 64)).Text(64, 256, FullField('c', 256)));
  Blob detail(656);
  detail.Text(0, 64, FullField(tag, 64)).Text(64, 250, FullField('n', 250)).Text(314, 64, FullField('s', 64));
  detail.Text(378, 250, FullField('S', 250));
  detail.Set<int32_t>(628, static_cast<int32_t>(disks)).Set<int32_t>(640, static_cast<int32_t>(channels));
  if (disks) detail.Pointer(632, Blob::Array(diskEntries, 1322));
  if (channels) detail.Pointer(648, Blob::Array(channelEntries, 320));
  return detail;
}

TEST(StorageConverters, DiskGroupDetailReplacesItsLists) {
  Orvane::DiskGroupDetail detail;
  Collect(4005, GroupDetail('x', 2, 3), detail);
  ASSERT_EQ(detail.disks.size(), 2u);
  ASSERT_EQ(detail.channels.size(), 3u);
  Collect(4005, GroupDetail('y', 1, 1), detail);
  EXPECT_EQ(detail.diskGroupId, FullField('y', 64));
  EXPECT_EQ(detail.name, FullField('n', 250));
  EXPECT_EQ(detail.serverId, FullField('s', 64));
  EXPECT_EQ(detail.serverName, FullField('S', 250));
  ASSERT_EQ(detail.disks.size(), 1u);
  EXPECT_EQ(detail.disks[0].name, FullField('y', 250));
  EXPECT_EQ(detail.disks[0].text1, FullField('1', 24));
  EXPECT_EQ(detail.disks[0].text2, FullField('2', 24));
  EXPECT_EQ(detail.disks[0].diskId, FullField('d', 1024));
  ASSERT_EQ(detail.channels.size(), 1u);
  EXPECT_EQ(detail.channels[0].channelId, FullField('y', 64));
  EXPECT_EQ(detail.channels[0].channelName, FullField('c', 256));
}

// ---- RAID disk lists ----

TEST(StorageConverters, AvailableRaidDisksKeepTheDefaultsTheyDoNotCarry) {
  Blob disk(1864);
  disk.Text(1322, 2, "##");
  disk.Text(0, 250, FullField('i', 250)).Text(250, 24, FullField('s', 24)).Text(274, 24, FullField('t', 24));
  disk.Text(298, 1024, FullField('L', 1024)).Set<int32_t>(1324, 202).Text(1328, 252, FullField('2', 252));
  disk.Set<int32_t>(1580, 3).Pointer(1584, Values({4, 4, 1})).Text(1592, 252, FullField('3', 252));
  disk.Set<int32_t>(1844, 1).Pointer(1848, Values({8})).Set<int32_t>(1856, 205).Set<int32_t>(1860, 208);
  std::vector<Orvane::RaidDiskItem> disks;
  Collect(4011, NimbraStub::PlainList({disk}, 1864), disks);
  ASSERT_EQ(disks.size(), 1u);
  const Orvane::RaidDiskItem& item = disks[0];
  EXPECT_EQ(item.itemId, FullField('i', 250));
  EXPECT_EQ(item.shortText1, FullField('s', 24));
  EXPECT_EQ(item.shortText2, FullField('t', 24));
  EXPECT_EQ(item.longText, FullField('L', 1024));
  EXPECT_TRUE(item.text1.empty());
  EXPECT_EQ(item.text2, FullField('2', 252));
  EXPECT_EQ(item.text3, FullField('3', 252));
  EXPECT_EQ(item.idSet1, (std::set<int>{1, 4}));
  EXPECT_EQ(item.idSet2, (std::set<int>{8}));
  const std::vector<int> values = {item.value1, item.value2, item.value3, item.value4, item.value5, item.value6,
                                   item.value7, item.value8, item.value9, item.value10, item.value11};
  EXPECT_EQ(values, (std::vector<int>{1, 202, 0, 0, 205, -1, 0, 208, -1, -1, -1}));
  EXPECT_TRUE(item.subItems.empty());
}

TEST(StorageConverters, RaidDetailDisksCarryTheirMembers) {
  Blob member(2096);
  member.Text(0, 250, FullField('m', 250)).Text(250, 24, FullField('t', 24)).Text(274, 250, FullField('1', 250));
  member.Set<int32_t>(524, 302).Text(528, 252, FullField('2', 252)).Set<int32_t>(780, 309);
  member.Set<int32_t>(784, 2).Pointer(792, Values({6, 5})).Text(800, 252, FullField('3', 252));
  member.Set<int32_t>(1052, 1).Pointer(1056, Values({7})).Set<int32_t>(1064, 308).Set<int32_t>(1068, 310);
  member.Text(1072, 1024, FullField('L', 1024));
  Blob disk(2104);
  disk.Text(0, 250, FullField('d', 250)).Text(250, 24, FullField('t', 24)).Text(274, 1024, FullField('L', 1024));
  disk.Text(1298, 250, FullField('1', 250)).Set<int32_t>(1548, 402).Text(1552, 252, FullField('2', 252));
  disk.Set<int32_t>(1804, 1).Pointer(1808, Values({3})).Text(1816, 252, FullField('3', 252));
  disk.Set<int32_t>(2068, 0).Set<int32_t>(2080, 409).Set<int32_t>(2084, 408).Set<int32_t>(2088, 410);
  disk.Set<int32_t>(2092, 1).Pointer(2096, Blob::Array({member}, 2096));
  Blob header(80);
  header.Set<int32_t>(0, 99).Set<int32_t>(68, 1).Pointer(72, Blob::Array({disk}, 2104));
  std::vector<Orvane::RaidDiskItem> disks;
  Collect(4012, header, disks);
  ASSERT_EQ(disks.size(), 1u);
  const Orvane::RaidDiskItem& item = disks[0];
  EXPECT_EQ(item.itemId, FullField('d', 250));
  EXPECT_TRUE(item.shortText1.empty());
  EXPECT_EQ(item.shortText2, FullField('t', 24));
  EXPECT_EQ(item.longText, FullField('L', 1024));
  EXPECT_EQ(item.text1, FullField('1', 250));
  EXPECT_EQ(item.text2, FullField('2', 252));
  EXPECT_EQ(item.text3, FullField('3', 252));
  EXPECT_EQ(item.idSet1, (std::set<int>{3}));
  EXPECT_TRUE(item.idSet2.empty());
  EXPECT_EQ((std::vector<int>{item.value1, item.value2, item.value8, item.value9, item.value10}),
            (std::vector<int>{1, 402, 408, 409, 410}));
  ASSERT_EQ(item.subItems.size(), 1u);
  const Orvane::RaidDiskSubItem& sub = item.subItems[0];
  EXPECT_EQ(sub.itemId, FullField('m', 250));
  EXPECT_EQ(sub.shortText2, FullField('t', 24));
  EXPECT_EQ(sub.text1, FullField('1', 250));
  EXPECT_EQ(sub.text2, FullField('2', 252));
  EXPECT_EQ(sub.text3, FullField('3', 252));
  EXPECT_EQ(sub.longText, FullField('L', 1024));
  EXPECT_EQ(sub.idSet1, (std::set<int>{5, 6}));
  EXPECT_EQ(sub.idSet2, (std::set<int>{7}));
  EXPECT_EQ((std::vector<int>{sub.value1, sub.value2, sub.value6, sub.value8, sub.value9, sub.value10}),
            (std::vector<int>{1, 302, -1, 308, 309, 310}));
}

// ---- Positions and warnings ----

Blob Position(char tag) {
  Blob position(708);
  position.Text(0, 56, FullField(tag, 56)).Text(56, 250, FullField('1', 250)).Text(306, 128, FullField('2', 128));
  position.Text(434, 256, FullField('3', 256)).Set<uint8_t>(690, 1).Set<int32_t>(692, 11).Set<int32_t>(696, 12);
  position.Set<uint8_t>(700, 1).Set<int32_t>(704, 13);
  return position;
}

TEST(StorageConverters, PositionPagesKeepTheirTotal) {
  Orvane::DeviceStoragePositionPage page;
  Blob bare(708);
  bare.Set<int32_t>(704, -1);
  Collect(4015, NimbraStub::PagedList(40, {Position('p'), bare}, 708), page);
  EXPECT_EQ(page.totalCount, 40);
  ASSERT_EQ(page.positions.size(), 2u);
  const Orvane::DeviceStoragePositionInfo& position = page.positions[0];
  EXPECT_EQ(position.deviceId, FullField('p', 56));
  EXPECT_EQ(position.text1, FullField('1', 250));
  EXPECT_EQ(position.text2, FullField('2', 128));
  EXPECT_EQ(position.text3, FullField('3', 256));
  EXPECT_TRUE(position.flag1);
  EXPECT_EQ(position.value1, 11);
  EXPECT_EQ(position.value2, 12);
  EXPECT_TRUE(position.flag2);
  EXPECT_EQ(position.value3, 13);
  EXPECT_TRUE(page.positions[1].deviceId.empty());
  EXPECT_FALSE(page.positions[1].flag1);
  EXPECT_EQ(page.positions[1].value3, -1);
}

TEST(StorageConverters, PictureWarningsCarryTheirFlagAndTexts) {
  Blob entry(384);
  entry.Text(0, 64, FullField('a', 64)).Text(64, 256, FullField('b', 256)).Text(320, 64, FullField('c', 64));
  Blob header(16);
  header.Set<uint8_t>(0, 1).Set<int32_t>(4, 1).Pointer(8, Blob::Array({entry}, 384));
  Orvane::StoragePicConfigWarning warning;
  Collect(4014, header, warning);
  EXPECT_TRUE(warning.flag);
  ASSERT_EQ(warning.items.size(), 1u);
  EXPECT_EQ(warning.items[0].firstText, FullField('a', 64));
  EXPECT_EQ(warning.items[0].secondText, FullField('b', 256));
  EXPECT_EQ(warning.items[0].thirdText, FullField('c', 64));
}

}  // namespace
}  // namespace OrvaneTest
