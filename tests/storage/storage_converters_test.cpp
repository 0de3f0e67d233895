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
  member.Text(0, 250, Full(tag, 250)).Text(250, 24, Full('s', 24)).Text(274, 24, Full('t', 24));
  member.Text(298, 1024, Full('L', 1024)).Set<int32_t>(1324, 101).Text(1328, 252, Full('1', 252));
  member.Set<int32_t>(1580, 102).Text(1584, 252, Full('2', 252)).Text(1848, 252, Full('3', 252));
  member.Set<int32_t>(1836, static_cast<int32_t>(set1.size())).Set<int32_t>(2100, static_cast<int32_t>(set2.size()));
  if (!set1.empty()) member.Pointer(1840, Values(set1));
  if (!set2.empty()) member.Pointer(2104, Values(set2));
  member.Set<int32_t>(2112, 104).Set<int32_t>(2116, 108).Set<int32_t>(2120, 103).Set<int32_t>(2124, 105);
  member.Set<int32_t>(2128, 106).Set<int32_t>(2132, 107).Set<int32_t>(2136, 111);
  return member;
}

Blob LocalDisk(char tag, int32_t memberCount, const std::vector<Blob>& members) {
  Blob disk(488);
  disk.Text(0, 64, Full(tag, 64)).Text(64, 252, Full('d', 252));
  disk.Text(316, 24, Full('e', 24)).Text(340, 24, Full('f', 24)).Set<int32_t>(364, 11);
  disk.Text(368, 24, Full('g', 24)).Text(392, 24, Full('h', 24)).Set<int32_t>(416, 13);
  disk.Text(420, 24, Full('i', 24)).Text(444, 24, Full('j', 24)).Set<int32_t>(468, 14);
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
  EXPECT_EQ(disk.diskId, Full('A', 64));
  EXPECT_EQ(disk.diskText, Full('d', 252));
  EXPECT_EQ(disk.figures1.firstFigure, Full('e', 24));
  EXPECT_EQ(disk.figures1.secondFigure, Full('f', 24));
  EXPECT_EQ(disk.figures1.figureValue, 11);
  EXPECT_TRUE(disk.figures2.firstFigure.empty());
  EXPECT_TRUE(disk.figures2.secondFigure.empty());
  EXPECT_EQ(disk.figures2.figureValue, 0);
  EXPECT_EQ(disk.figures3.firstFigure, Full('g', 24));
  EXPECT_EQ(disk.figures3.figureValue, 13);
  EXPECT_EQ(disk.figures4.secondFigure, Full('j', 24));
  EXPECT_EQ(disk.figures4.figureValue, 14);
  ASSERT_EQ(disk.raidDisks.size(), 2u);
  const Orvane::RaidDiskItem& item = disk.raidDisks[0];
  EXPECT_EQ(item.itemId, Full('m', 250));
  EXPECT_EQ(item.shortText1, Full('s', 24));
  EXPECT_EQ(item.shortText2, Full('t', 24));
  EXPECT_EQ(item.longText, Full('L', 1024));
  EXPECT_EQ(item.text1, Full('1', 252));
  EXPECT_EQ(item.text2, Full('2', 252));
  EXPECT_EQ(item.text3, Full('3', 252));
  EXPECT_EQ(item.idSet1, (std::set<int>{-2, 3, 5}));
  EXPECT_EQ(item.idSet2, (std::set<int>{9}));
  const std::vector<int> values = {item.value1, item.value2, item.value3, item.value4, item.value5, item.value6,
                                   item.value7, item.value8, item.value9, item.value10, item.value11};
  EXPECT_EQ(values, (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108, -1, -1, 111}));
  EXPECT_TRUE(item.subItems.empty());
  EXPECT_TRUE(disk.raidDisks[1].idSet1.empty());
  EXPECT_EQ(disks[1].diskId, Full('B', 64));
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
  member.Text(0, 250, Full(tag, 250)).Text(250, 24, Full('s', 24)).Text(274, 24, Full('t', 24));
  member.Text(298, 1024, Full('L', 1024)).Set<int32_t>(1324, 21).Text(1328, 252, Full('1', 252));
  member.Set<int32_t>(1580, 22).Text(1584, 252, Full('2', 252));
  member.Set<int32_t>(1836, 23).Set<int32_t>(1840, 24).Set<int32_t>(1844, 25).Text(1848, 252, Full('3', 252));
  return member;
}

TEST(StorageConverters, NetworkDisksCarryTheirMembers) {
  Blob disk(504);
  disk.Text(0, 64, Full('A', 64)).Text(64, 256, Full('b', 256)).Text(320, 64, Full('c', 64));
  disk.Text(384, 24, Full('e', 24)).Text(408, 24, Full('f', 24)).Set<int32_t>(432, 31);
  disk.Text(436, 24, Full('g', 24)).Text(460, 24, Full('h', 24)).Set<int32_t>(484, 33);
  disk.Set<int32_t>(488, 2).Pointer(496, Blob::Array({NetMember('m'), NetMember('n')}, 2100));
  Blob bare(504);
  bare.Text(0, 64, "bare").Set<int32_t>(488, 5);  // members counted but not given
  std::vector<Orvane::NetDiskInfo> disks;
  Collect(4000, NimbraStub::PlainList({disk, bare}, 504), disks);
  ASSERT_EQ(disks.size(), 2u);
  EXPECT_EQ(disks[0].diskId, Full('A', 64));
  EXPECT_EQ(disks[0].diskText, Full('b', 256));
  EXPECT_EQ(disks[0].diskText2, Full('c', 64));
  EXPECT_EQ(disks[0].figures1.secondFigure, Full('f', 24));
  EXPECT_EQ(disks[0].figures1.figureValue, 31);
  EXPECT_TRUE(disks[0].figures2.firstFigure.empty());
  EXPECT_EQ(disks[0].figures2.figureValue, 0);
  EXPECT_EQ(disks[0].figures3.firstFigure, Full('g', 24));
  EXPECT_EQ(disks[0].figures3.figureValue, 33);
  ASSERT_EQ(disks[0].members.size(), 2u);
  const Orvane::NetDiskMemberInfo& member = disks[0].members[0];
  EXPECT_EQ(member.itemId, Full('m', 250));
  EXPECT_EQ(member.shortText1, Full('s', 24));
  EXPECT_EQ(member.shortText2, Full('t', 24));
  EXPECT_EQ(member.longText, Full('L', 1024));
  EXPECT_EQ(member.text1, Full('1', 252));
  EXPECT_EQ(member.text2, Full('2', 252));
  EXPECT_EQ(member.text3, Full('3', 252));
  EXPECT_EQ((std::vector<int>{member.value1, member.value2, member.memberValue1, member.memberValue2,
                              member.memberValue3}),
            (std::vector<int>{21, 22, 23, 24, 25}));
  EXPECT_EQ(disks[0].members[1].itemId, Full('n', 250));
  EXPECT_EQ(disks[1].diskId, "bare");
  EXPECT_TRUE(disks[1].members.empty());
}

TEST(StorageConverters, UnboundDisksReplaceTheList) {
  Blob disk(1636);
  disk.Text(0, 64, Full('a', 64)).Text(64, 250, Full('b', 250)).Text(314, 250, Full('c', 250));
  disk.Text(564, 24, Full('e', 24)).Text(588, 24, Full('f', 24)).Text(612, 1024, Full('d', 1024));
  std::vector<Orvane::UnboundDiskInfo> disks(3);
  Collect(4006, NimbraStub::PlainList({disk}, 1636), disks);
  ASSERT_EQ(disks.size(), 1u);
  EXPECT_EQ(disks[0].diskId, Full('a', 64));
  EXPECT_EQ(disks[0].text1, Full('b', 250));
  EXPECT_EQ(disks[0].text2, Full('c', 250));
  EXPECT_EQ(disks[0].text3, Full('d', 1024));
  EXPECT_EQ(disks[0].shortText1, Full('e', 24));
  EXPECT_EQ(disks[0].shortText2, Full('f', 24));
  Collect(4006, NimbraStub::PlainList({}, 1636), disks);
  EXPECT_TRUE(disks.empty());
}

}  // namespace
}  // namespace OrvaneTest
