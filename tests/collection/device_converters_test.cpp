// Converters of the platform's device answers, reached through the collector.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Collect.h"
#include "Orvane/IRemoteDevice.h"
#include "Orvane/ValueRecords.h"
#include "support/DeviceRecords.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Blob;

TEST(DeviceDetailConverter, TopLevelFieldsWithAllListsEmpty) {
  // Both codes get the same default record and must give the same fields, so a top-level offset
  // changed for just one of them fails here. The expected values are the defaults of
  // DeviceDetailRecord, and a change to that builder has to be repeated in this list.
  for (unsigned int code : {102u, 112u}) {
    SCOPED_TRACE(code);
    Orvane::DeviceDetailInfo info;
    Collect(code, DeviceDetailRecord(), info);
    EXPECT_EQ(info.strText1, "DEV-1");
    EXPECT_EQ(info.nValue1, 5);
    EXPECT_EQ(info.strText2, "name");
    EXPECT_EQ(info.nValue2, 6);
    EXPECT_EQ(info.nValue3, 7);
    EXPECT_EQ(info.strText3, "t3");
    EXPECT_EQ(info.strText4, "t4");
    EXPECT_EQ(info.nValue6, 10);
    EXPECT_EQ(info.strText10, "t10");
    EXPECT_EQ(info.nValue7, 11);
    EXPECT_EQ(info.strText6, "t6");
    EXPECT_EQ(info.strText7, "t7");
    EXPECT_EQ(info.strText8, "t8");
    EXPECT_TRUE(info.bFlag1);
    EXPECT_FALSE(info.bFlag2);  // 2 is not 1
    EXPECT_FALSE(info.bFlag3);
    EXPECT_TRUE(info.bFlag4);
    EXPECT_EQ(info.strText15, "t15");
    EXPECT_EQ(info.strText19, "t19");
    EXPECT_EQ(info.strText24, "t24");
    EXPECT_EQ(info.nValue17, 0);  // the platform's value replaces the default 1
    EXPECT_EQ(info.nValue15, 0);
    EXPECT_EQ(info.strText27, std::string(16, 'w'));
    EXPECT_EQ(info.nValue18, 18);
    EXPECT_EQ(info.strText21, "t21");
    EXPECT_EQ(info.strText20, "t20");
    EXPECT_EQ(info.nValue11, 21);
    EXPECT_EQ(info.strText25, "t25");
    EXPECT_TRUE(info.vecList1.empty() && info.vecList2.empty() && info.vecList6.empty() && info.vecList11.empty() &&
                info.vecList15.empty() && info.vecList17.empty() && info.vecList20.empty());
  }
}

TEST(DeviceDetailConverter, FifthFlagOnlyForExactlyOne) {
  // A plain nonzero test would turn 2 and -1 into true, and a greater-than-zero test would turn 2
  // into true. Just the comparison with 1 passes all four pairs.
  for (const auto& c : std::vector<std::pair<int32_t, bool>>{{0, false}, {1, true}, {2, false}, {-1, false}}) {
    Orvane::DeviceDetailInfo info;
    Collect(102, DeviceDetailRecord().Set<int32_t>(2136, c.first), info);
    EXPECT_EQ(info.bFlag5, c.second) << c.first;
  }
}

TEST(DeviceDetailConverter, GroupListsWithTheirMembers) {
  // The record is built from the inside out: a member is filled before PutList puts it into its
  // group, and the group is complete before it goes into d. Keep that order when adding a list.
  Blob d = DeviceDetailRecord();
  // vecList2: group A with one member whose sixth value is the platform's.
  Blob memberA(676);
  // The third text lies at 56 and the second at 316, so offset order is not member order. The
  // words name the member each text must reach, which makes a swap visible in the checks below.
  memberA.Text(0, 56, "code").Text(56, 260, "third").Text(316, 56, "second").Set<int32_t>(372, 1);
  memberA.Set<int32_t>(648, 0).Set<int32_t>(672, 12).Text(388, 256, "fourth");
  Blob groupA(32);
  groupA.Set<int32_t>(0, 1).Set<int32_t>(4, 2).Set<int32_t>(8, 3).Set<int32_t>(12, 4);
  PutList(groupA, 16, 24, {memberA}, 676);
  PutList(d, 2824, 2832, {groupA}, 32);
  // vecList6: group C; the third flag comes from 280.
  Blob memberC(392);
  memberC.Text(0, 56, "c1").Text(56, 260, "c2").Text(316, 64, "c3");
  PutList(memberC, 380, 384, {Blob(128).Text(0, 128, "x"), Blob(128).Text(0, 128, "y")}, 128);
  Blob groupC(296);
  // The flag offsets 12, 16, 20 and 280 hold 1, 0, 0, 1, yet the flags must come out true, false,
  // true, false. Reading them in offset order would give true, false, false, true.
  groupC.Set<int32_t>(12, 1).Set<int32_t>(16, 0).Set<int32_t>(20, 0).Set<int32_t>(280, 1).Text(24, 256, "gc");
  // PutList takes the offset of the count, then that of the pointer, then the elements and their
  // size. Here the four-byte count at 284 ends where the eight-byte pointer at 288 begins, and the
  // pointer ends at 296, the size of the group.
  PutList(groupC, 284, 288, {memberC}, 392);
  PutList(d, 2888, 2896, {groupC}, 296);
  // vecList8: members carry numbered texts.
  Blob member8(328);
  member8.Text(0, 56, "m8");
  // An item is a four-byte number followed by a 256-byte text, 260 bytes together, and 260 is also
  // the step from one item to the next.
  PutList(member8, 316, 320, {Blob(260).Set<int32_t>(0, 77).Text(4, 256, "seventy-seven")}, 260);
  PutList(d, 2920, 2928, {DeviceGroupRecord(8, 9, {member8}, 328)}, 24);
  // vecList15: four texts in the order 250, 0, 314, 378.
  Blob member15(628);
  member15.Text(0, 250, "b").Text(250, 64, "a").Text(314, 64, "c").Text(378, 250, "d");
  Blob groupD(24);
  groupD.Set<int32_t>(8, 40);
  PutList(groupD, 12, 16, {member15}, 628);
  PutList(d, 2952, 2960, {groupD}, 24);
  // vecList17: group E with its text; vecList16: pairs from 250 and 0.
  Blob groupE(272);
  groupE.Text(8, 252, "ge");
  // Two pair layouts share the size 314. In this one the 64-byte text comes first and the 250-byte
  // text follows at 64; in the vecList16 record below the 250-byte text comes first and the other
  // follows at 250. One reader for both lists would mix up the texts.
  PutList(groupE, 260, 264, {Blob(314).Text(0, 64, "p").Text(64, 250, "q")}, 314);
  PutList(d, 2968, 2976, {groupE}, 272);
  PutList(d, 3000, 3008, {DeviceGroupRecord(0, 0, {Blob(314).Text(0, 250, "second").Text(250, 64, "first")}, 314)}, 24);

  Orvane::DeviceDetailInfo info;
  Collect(102, d, info);

  // The size checks that use ASSERT stop the test before an index into an empty vector, which
  // would be undefined behaviour.
  ASSERT_EQ(info.vecList2.size(), 1u);
  const auto& a = info.vecList2[0];
  EXPECT_EQ(a.nValue1, 1);
  EXPECT_EQ(a.nValue2, 2);
  EXPECT_EQ(a.nValue3, 3);
  EXPECT_EQ(a.nValue4, 4);
  EXPECT_EQ(a.nCount, 1);
  ASSERT_EQ(a.vecMembers.size(), 1u);
  EXPECT_EQ(a.vecMembers[0].strText1, "code");
  EXPECT_EQ(a.vecMembers[0].strText2, "second");
  EXPECT_EQ(a.vecMembers[0].strText3, "third");
  EXPECT_EQ(a.vecMembers[0].strText4, "fourth");
  EXPECT_EQ(a.vecMembers[0].nValue1, 1);
  EXPECT_EQ(a.vecMembers[0].nValue6, 0);
  EXPECT_EQ(a.vecMembers[0].nValue12, 12);

  ASSERT_EQ(info.vecList6.size(), 1u);
  const auto& c = info.vecList6[0];
  EXPECT_TRUE(c.bFlag1);
  EXPECT_FALSE(c.bFlag2);
  EXPECT_TRUE(c.bFlag3);
  EXPECT_FALSE(c.bFlag4);
  EXPECT_EQ(c.strText1, "gc");
  ASSERT_EQ(c.vecMembers.size(), 1u);
  EXPECT_EQ(c.vecMembers[0].strText3, "c3");
  EXPECT_EQ(c.vecMembers[0].vecTexts, (std::vector<std::string>{"x", "y"}));

  ASSERT_EQ(info.vecList8.size(), 1u);
  EXPECT_EQ(info.vecList8[0].nValue1, 8);
  ASSERT_EQ(info.vecList8[0].vecMembers.size(), 1u);
  EXPECT_EQ(info.vecList8[0].vecMembers[0].nCount, 1);
  ASSERT_EQ(info.vecList8[0].vecMembers[0].vecItems.size(), 1u);
  EXPECT_EQ(info.vecList8[0].vecMembers[0].vecItems[0].nId, 77);
  EXPECT_EQ(info.vecList8[0].vecMembers[0].vecItems[0].strText, "seventy-seven");

  ASSERT_EQ(info.vecList15.size(), 1u);
  EXPECT_EQ(info.vecList15[0].nValue4, 40);
  EXPECT_EQ(info.vecList15[0].nValue3, 0);
  ASSERT_EQ(info.vecList15[0].vecMembers.size(), 1u);
  const Orvane::TextQuadInfo& quad = info.vecList15[0].vecMembers[0];
  // Joining the four texts checks their order in one comparison: texts taken in offset order would
  // read "bacd".
  EXPECT_EQ(quad.strFirst + quad.strSecond + quad.strThird + quad.strFourth, "abcd");

  ASSERT_EQ(info.vecList17.size(), 1u);
  EXPECT_EQ(info.vecList17[0].strText1, "ge");
  ASSERT_EQ(info.vecList17[0].vecMembers.size(), 1u);
  EXPECT_EQ(info.vecList17[0].vecMembers[0].strSecond, "q");
  ASSERT_EQ(info.vecList16.size(), 1u);
  // The call at(0) throws on an empty vector and so fails the test without a size check of its
  // own.
  EXPECT_EQ(info.vecList16[0].vecMembers.at(0).strFirst, "first");
  EXPECT_EQ(info.vecList16[0].vecMembers.at(0).strSecond, "second");
  // No step above fills this list, so it must stay empty although others around it are filled.
  EXPECT_TRUE(info.vecList19.empty());
}

TEST(DeviceDetailConverter, ChannelMembersWithTheirFlaggedPairs) {
  Blob member(1400);
  member.Text(0, 56, "ch").Set<int32_t>(316, 1).Text(320, 512, "c3").Set<int32_t>(848, 2).Text(852, 512, "c4");
  // Eight values follow the text that ends at 852 + 512 = 1364. The last one, 17, goes to 1364 + 4
  // * 7 = 1392, inside the 1400 bytes. They become nValue3 to nValue10, and checking the first and
  // the last below pins both ends of the run.
  for (int i = 0; i < 8; ++i) member.Set<int32_t>(1364 + 4 * i, 10 + i);
  // A pair holds a 64-byte text, a 512-byte text and its flag at 64 + 512 = 576. The second pair
  // has 2 there, which must read as false.
  PutList(member, 832, 840,
          {Blob(580).Text(0, 64, "on").Set<int32_t>(576, 1), Blob(580).Text(64, 512, "off").Set<int32_t>(576, 2)}, 580);
  Blob d = DeviceDetailRecord();
  PutList(d, 3048, 3056, {DeviceGroupRecord(0, 0, {member}, 1400)}, 24);
  Orvane::DeviceDetailInfo info;
  Collect(112, d, info);
  ASSERT_EQ(info.vecList11.size(), 1u);
  ASSERT_EQ(info.vecList11[0].vecMembers.size(), 1u);
  const Orvane::DeviceChannelMember& m = info.vecList11[0].vecMembers[0];
  EXPECT_EQ(m.strText3, "c3");
  EXPECT_EQ(m.nValue2, 2);
  EXPECT_EQ(m.strText4, "c4");
  EXPECT_EQ(m.nValue3, 10);
  EXPECT_EQ(m.nValue10, 17);
  ASSERT_EQ(m.vecItems.size(), 2u);
  EXPECT_EQ(m.vecItems[0].strText1, "on");
  EXPECT_TRUE(m.vecItems[0].bFlag);
  EXPECT_EQ(m.vecItems[1].strText2, "off");
  EXPECT_FALSE(m.vecItems[1].bFlag);
}

TEST(DeviceTypeConverters, TwoItemLayouts) {
  struct Case {
    unsigned int code;
    int id;
    std::string text;
  };
  // The two codes deliver the same 272-byte type record but differ in the layout of its items, so
  // the builder is given the code to lay the item out for.
  for (const Case& c : {Case{109, 3, "wide"}, Case{9903, 4, "narrow"}}) {
    SCOPED_TRACE(c.code);
    std::vector<Orvane::DeviceTypeInfo> types(1);  // appended to
    Collect(c.code, NimbraStub::PlainList({DeviceTypeRecordWithItem(c.code, 1, "camera", c.id, c.text)}, 272), types);
    ASSERT_EQ(types.size(), 2u);
    ASSERT_EQ(types[1].vecItems.size(), 1u);
    EXPECT_EQ(types[1].vecItems[0].nId, c.id);
    EXPECT_EQ(types[1].vecItems[0].strText, c.text);
    EXPECT_EQ(types[1].nCount, 1);
  }
}

TEST(DeviceTypeConverters, NullItemPointerKeepsTheCount) {
  std::vector<Orvane::DeviceTypeInfo> types;
  Collect(109, NimbraStub::PlainList({DeviceTypeRecord(5, "nvr", 3)}, 272), types);
  ASSERT_EQ(types.size(), 1u);
  EXPECT_EQ(types[0].nType, 5);
  EXPECT_EQ(types[0].strName, "nvr");
  // The count is the platform's own number, copied as it stands. It can be 3 while vecItems is
  // empty, so a loop over the items has to use the vector's size and not nCount.
  EXPECT_EQ(types[0].nCount, 3);
  EXPECT_TRUE(types[0].vecItems.empty());
  // No elements at all: nothing.
  Collect(9903, ListWithCount(2, {}, 272), types);
  // The entry from the first Collect is still there: a count of 2 without elements adds nothing
  // and does not clear the list either.
  EXPECT_EQ(types.size(), 1u);
}

TEST(DisplayScreenConverter, ConfigurationWithScreensAndSubItems) {
  // The 600 letters must come out as 512, the width of the field. With no NUL inside that width
  // the reader has to stop by the width alone, and the second text must still arrive whole.
  const Blob sub = ScreenSubItemRecord(7, std::string(600, 'l'), "right", 8);
  const Blob screen = ScreenRecord("s1", "s2", "s3", {1, 2, 3, 4}, {sub});
  const Blob config = ScreenConfigRecord("c1", "c2", "c3", {11, 12, 13, 14, 15, 16}, {screen});
  Orvane::DisplayScreenConfigInfo info;
  Collect(9143, config, info);
  EXPECT_EQ(info.strText1 + info.strText2 + info.strText3, "c1c2c3");
  EXPECT_EQ(info.nValue1, 11);
  EXPECT_EQ(info.nValue2, 12);
  EXPECT_EQ(info.nValue3, 13);
  EXPECT_EQ(info.nValue6, 16);
  ASSERT_EQ(info.vecScreens.size(), 1u);
  const Orvane::DisplayScreenItemInfo& s = info.vecScreens[0];
  EXPECT_EQ(s.strText1 + s.strText2 + s.strText3, "s1s2s3");
  EXPECT_EQ(s.nValue1, 1);
  EXPECT_EQ(s.nValue2, 2);
  EXPECT_EQ(s.nValue3, 3);
  EXPECT_EQ(s.nValue4, 4);
  ASSERT_EQ(s.vecSubItems1.size(), 1u);
  // The record carries a single list of sub-items, which must land in the first vector and not be
  // copied to the second.
  EXPECT_TRUE(s.vecSubItems2.empty());
  EXPECT_EQ(s.vecSubItems1[0].nValue1, 7);
  EXPECT_EQ(s.vecSubItems1[0].strText1, std::string(512, 'l'));
  EXPECT_EQ(s.vecSubItems1[0].strText2, "right");
  EXPECT_EQ(s.vecSubItems1[0].nValue2, 8);
}

TEST(TextTripleValueConverter, CapabilityList) {
  std::vector<Orvane::TextTripleValueInfo> list;
  Collect(9902, NimbraStub::PlainList({CapabilityRecord("a", "b", "c", 5)}, 580), list);
  ASSERT_EQ(list.size(), 1u);
  // The joined texts show a swapped field at once, for example as "bac".
  EXPECT_EQ(list[0].strFirst + list[0].strSecond + list[0].strThird, "abc");
  EXPECT_EQ(list[0].nValue, 5);
}

}  // namespace
}  // namespace OrvaneTest
