// Converters of the system configuration manager's lists, run through the collector.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Orvane/SystemConfigRecords.h"
#include "collection/Collect.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Blob;

// Texts full to their widths, with the next field's bytes right behind them.
Blob AllowRecord(char id, char address, int32_t type) {
  // The widths 64 + 64 and the four-byte type fill the 132 bytes with no gap, so a text read past
  // its width would pick up letters of the address or bytes of the type.
  return Blob(132).Text(0, 64, std::string(64, id)).Text(64, 64, std::string(64, address)).Set<int32_t>(128, type);
}

TEST(SystemConvertersTest, FirewallEntriesAreReadWithinTheirFields) {
  std::vector<Orvane::FirewallIPAllow> list;
  // The second entry starts 132 bytes after the first, so its letters prove the step between
  // elements. Its type of -2 shows that the value is signed and passed on unchanged.
  Collect(10900, ListWithCount(2, {AllowRecord('a', 'b', 7), AllowRecord('c', 'd', -2)}, 132), list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, std::string(64, 'a'));
  EXPECT_EQ(list[0].address, std::string(64, 'b'));
  EXPECT_EQ(list[0].type, 7);
  EXPECT_EQ(list[1].id, std::string(64, 'c'));
  EXPECT_EQ(list[1].type, -2);
}

TEST(SystemConvertersTest, FirewallListsWithHostileCountsGiveNothing) {
  // The list does have an element here, so the count alone has to stop the reader. The sign must
  // be checked before the count becomes an unsigned size, where -1 would turn into a huge number.
  for (int32_t count : {0, -1, INT_MIN}) {
    std::vector<Orvane::FirewallIPAllow> list;
    Collect(10900, ListWithCount(count, {AllowRecord('a', 'b', 1)}, 132), list);
    EXPECT_TRUE(list.empty()) << count;
  }
  std::vector<Orvane::FirewallIPAllow> list;
  Collect(10900, ListWithCount(3, {}, 132), list);  // null element pointer
  EXPECT_TRUE(list.empty());
}

// The 1 holds for an entry built by hand; the converter replaces it with the record's value, such
// as the 7 above.
TEST(SystemConvertersTest, AFreshFirewallEntryHasTypeOne) { EXPECT_EQ(Orvane::FirewallIPAllow().type, 1); }

}  // namespace
}  // namespace OrvaneTest

namespace OrvaneTest {
namespace {

TEST(SystemConvertersTest, LogTypesCarryTheirIdentifierAsDecimalTextAndTheirSubTypes) {
  auto type = [](int32_t id, std::vector<NimbraStub::Blob> subs) {
    NimbraStub::Blob record(280);
    // The name fills 4 to 259 without a NUL and the value 7 starts right behind it at 260, so
    // reading past the width would change the name.
    record.Set<int32_t>(0, id).Text(4, 256, std::string(256, 'n')).Set<int32_t>(260, 7);
    record.Set<int32_t>(264, static_cast<int32_t>(subs.size()));
    if (!subs.empty()) record.Pointer(272, NimbraStub::Blob::Array(subs, 324));
    return record;
  };
  const NimbraStub::Blob sub =
      NimbraStub::Blob(324).Text(0, 64, std::string(64, 's')).Text(64, 256, std::string(256, 't')).Set<int32_t>(320, 5);
  std::vector<Orvane::OpeEventTypeInfo> types;
  Collect(10300, ListWithCount(3, {type(-42, {sub, sub}), type(0, {}), type(INT_MIN, {})}, 280), types);
  ASSERT_EQ(types.size(), 3u);
  EXPECT_EQ(types[0].strId, "-42");
  EXPECT_EQ(types[0].strName, std::string(256, 'n'));
  EXPECT_EQ(types[0].nValue, 7);
  ASSERT_EQ(types[0].vecSubTypes.size(), 2u);
  EXPECT_EQ(types[0].vecSubTypes[0].typeId, std::string(64, 's'));
  EXPECT_EQ(types[0].vecSubTypes[0].typeName, std::string(256, 't'));
  EXPECT_EQ(types[0].vecSubTypes[0].typeValue, 5);
  EXPECT_EQ(types[1].strId, "0");
  EXPECT_TRUE(types[1].vecSubTypes.empty());
  // INT_MIN has no positive counterpart in 32 bits. A conversion that first negates the number and
  // then writes the digits would overflow here.
  EXPECT_EQ(types[2].strId, "-2147483648");
}

TEST(SystemConvertersTest, UpgradePlansAreCountedAtEightWithTheirPointerAtZero) {
  NimbraStub::Blob plan(592);
  plan.Text(0, 64, std::string(64, 'a')).Text(64, 256, std::string(256, 'b')).Text(320, 256, std::string(256, 'c'));
  plan.Set<int32_t>(576, 1).Set<int32_t>(580, 2).Set<int32_t>(584, 3).Set<int32_t>(588, 4);
  for (int32_t count : {1, 0, -1}) {
    NimbraStub::Blob header(16);
    header.Pointer(0, NimbraStub::Blob::Array({plan}, 592)).Set<int32_t>(8, count).Set<int32_t>(4, 99);
    std::vector<Orvane::UpgradePlanInfo> plans;
    Collect(10701, header, plans);
    // A count of 1 gives one plan, while 0 and -1 give none although the plan itself is in place.
    ASSERT_EQ(plans.size(), count > 0 ? 1u : 0u) << count;
    if (plans.empty()) continue;
    EXPECT_EQ(plans[0].strFirst, std::string(64, 'a'));
    EXPECT_EQ(plans[0].strSecond, std::string(256, 'b'));
    EXPECT_EQ(plans[0].strThird, std::string(256, 'c'));
    EXPECT_EQ(plans[0].nValue1, 1);
    EXPECT_EQ(plans[0].nValue4, 4);
  }
}

TEST(SystemConvertersTest, TaskPagesAndSoftVersionsReadWithinTheirFields) {
  NimbraStub::Blob task(1932);
  task.Text(832, 64, std::string(64, 'h')).Text(896, 1024, std::string(1024, 'i')).Set<int32_t>(1920, 8);
  Orvane::UpgradeTaskPage page;
  Collect(10702, NimbraStub::PagedList(12, {task}, 1932), page);
  // The total of 12 comes from the page header and is independent of the one task on this page, so
  // it must not be derived from the number of tasks.
  EXPECT_EQ(page.total, 12);
  ASSERT_EQ(page.tasks.size(), 1u);
  EXPECT_EQ(page.tasks[0].strText8, std::string(64, 'h'));
  EXPECT_EQ(page.tasks[0].strText9, std::string(1024, 'i'));
  EXPECT_EQ(page.tasks[0].nValue1, 8);

  NimbraStub::Blob version(200);
  // The second text ends at 72 + 128 = 200, the last byte of the record, so there is no NUL and no
  // further field behind it to stop a reader that ignores the width.
  version.Set<int32_t>(0, 1).Set<int32_t>(4, 2).Text(8, 64, std::string(64, 'x')).Text(72, 128, std::string(128, 'y'));
  std::vector<Orvane::DeviceSoftVersionInfo> versions;
  Collect(10703, ListWithCount(1, {version}, 200), versions);
  ASSERT_EQ(versions.size(), 1u);
  EXPECT_EQ(versions[0].nValue1, 1);
  EXPECT_EQ(versions[0].strFirst, std::string(64, 'x'));
  EXPECT_EQ(versions[0].strSecond, std::string(128, 'y'));
}

}  // namespace
}  // namespace OrvaneTest

namespace OrvaneTest {
namespace {

TEST(SystemConvertersTest, DictionaryEntriesWithoutReadableItemsAddNothing) {
  NimbraStub::Blob item(896);
  item.Text(0, 128, std::string(128, '7')).Set<int32_t>(892, 3);  // a number full to its field
  auto entry = [&](int32_t count, bool items) {
    NimbraStub::Blob outer(288);
    outer.Set<int32_t>(276, count);
    if (items) outer.Pointer(280, NimbraStub::Blob::Array({item}, 896));
    return outer;
  };
  std::vector<Orvane::DictionaryItem> list;
  // Of the four entries just the last has both a positive count and a pointer. The three before it
  // leave no placeholder in the list and do not end the walk, and the result holds items, not
  // entries.
  Collect(9800, ListWithCount(4, {entry(0, true), entry(-1, true), entry(2, false), entry(1, true)}, 288), list);
  ASSERT_EQ(list.size(), 1u);
  // A number of 128 sevens is far beyond the range of int and comes out as INT_MAX instead of
  // wrapping or throwing.
  EXPECT_EQ(list[0].number1, INT_MAX);
  EXPECT_EQ(list[0].number2, 3);
}

}  // namespace
}  // namespace OrvaneTest
