// The channel binding relation answers (codes 117 and 118), reached through the collector.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Collect.h"
#include "Orvane/SystemSettingsRecords.h"
#include "support/DeviceRecords.h"
#include "support/FixedTextFields.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Blob;
using Orvane::ChannelBindingRelation;
using Orvane::ChannelBindingRelationPage;

// A 708-byte item with every text full to its width.
Blob BindingItem(char tag, int32_t number) {
  // The fields lie back to back: 64 + 256 + 128 + 256 = 704, where the number takes the last 4
  // bytes. As a full text has no NUL before the next field, a converter that reads past a width
  // picks up foreign characters and the comparison fails.
  Blob item(708);
  item.Text(0, 64, FullField(tag, 64)).Text(64, 256, FullField('2', 256)).Text(320, 128, FullField('3', 128));
  item.Text(448, 256, FullField('4', 256)).Set<int32_t>(704, number);
  return item;
}

// A 1288-byte relation record with every text full to its width and the given items.
Blob RelationRecord(char tag, const std::vector<Blob>& items) {
  // Offsets again leave no gap: the texts up to 1016, the number there, a text at 1020 that ends
  // at 1276, then the item count at 1276 and the item pointer at 1280.
  Blob record(1288);
  record.Text(0, 56, FullField('a', 56)).Text(56, 256, FullField('b', 256)).Text(312, 64, FullField(tag, 64));
  record.Text(376, 256, FullField('d', 256)).Text(632, 128, FullField('e', 128)).Text(760, 256, FullField('f', 256));
  record.Set<int32_t>(1016, 6).Text(1020, 256, FullField('g', 256));
  if (!items.empty()) PutList(record, 1276, 1280, items, 708);
  return record;
}

TEST(ChannelBindingConverters, OneChannelsRelationGivesCountOneWithItsChannelAndItemsOnly) {
  ChannelBindingRelationPage page;
  // A start value other than 1 shows that the converter writes the count itself.
  page.count = 40;
  Collect(117, RelationRecord('c', {BindingItem('x', 7), BindingItem('y', -1)}), page);
  EXPECT_EQ(page.count, 1);
  ASSERT_EQ(page.relations.size(), 1u);
  const ChannelBindingRelation& relation = page.relations[0];
  EXPECT_EQ(relation.channelId, FullField('c', 64));
  // The record carries all six texts and the number 6, so empty texts and -1 mean that code 117
  // skips those fields, not that the answer lacked them.
  for (const std::string* text :
       {&relation.text1, &relation.text2, &relation.text3, &relation.text4, &relation.text5, &relation.text6})
    EXPECT_EQ(*text, "");
  EXPECT_EQ(relation.number1, -1);
  ASSERT_EQ(relation.items.size(), 2u);
  EXPECT_EQ(relation.items[0].boundId, FullField('x', 64));
  EXPECT_EQ(relation.items[0].itemText1, FullField('2', 256));
  // The second item text comes from offset 448. The 128-byte text at 320 belongs to itemText3,
  // which code 117 leaves empty and code 118 fills.
  EXPECT_EQ(relation.items[0].itemText2, FullField('4', 256));
  EXPECT_EQ(relation.items[0].itemText3, "");
  EXPECT_EQ(relation.items[0].itemNumber, 7);
  EXPECT_EQ(relation.items[1].boundId, FullField('y', 64));

  // A second answer appends a second relation.
  Collect(117, RelationRecord('d', {}), page);
  ASSERT_EQ(page.relations.size(), 2u);
  EXPECT_TRUE(page.relations[1].items.empty());
}

TEST(ChannelBindingConverters, PageGivesTheTotalAndEveryRelationWhole) {
  ChannelBindingRelationPage page;
  // The total of 40 differs from the two relations delivered, so the page must take its count from
  // the header and not from the array. The second relation is left at zero bytes.
  Collect(118, NimbraStub::PagedList(40, {RelationRecord('c', {BindingItem('x', 9)}), Blob(1288)}, 1288), page);
  EXPECT_EQ(page.count, 40);
  ASSERT_EQ(page.relations.size(), 2u);
  const ChannelBindingRelation& a = page.relations[0];
  EXPECT_EQ(a.text1, FullField('a', 56));
  EXPECT_EQ(a.text2, FullField('b', 256));
  EXPECT_EQ(a.channelId, FullField('c', 64));
  EXPECT_EQ(a.text3, FullField('d', 256));
  EXPECT_EQ(a.text4, FullField('e', 128));
  EXPECT_EQ(a.text5, FullField('f', 256));
  EXPECT_EQ(a.number1, 6);
  EXPECT_EQ(a.text6, FullField('g', 256));
  ASSERT_EQ(a.items.size(), 1u);
  EXPECT_EQ(a.items[0].boundId, FullField('x', 64));
  EXPECT_EQ(a.items[0].itemText1, FullField('2', 256));
  EXPECT_EQ(a.items[0].itemText2, FullField('4', 256));
  EXPECT_EQ(a.items[0].itemText3, FullField('3', 128));
  EXPECT_EQ(a.items[0].itemNumber, 9);
  EXPECT_EQ(page.relations[1].number1, 0);  // the platform's value, not the default
  EXPECT_TRUE(page.relations[1].items.empty());
  EXPECT_EQ(ChannelBindingRelation().number1, -1);
}

TEST(ChannelBindingConverters, HostileCountsConvertNothing) {
  for (int32_t count : {0, -1, INT_MIN}) {
    ChannelBindingRelationPage page;
    // The record is built without items and then given one, so the item pointer is valid and only
    // the overwritten count can keep the converter from reading it.
    Blob record = RelationRecord('c', {});
    PutList(record, 1276, 1280, {BindingItem('x', 1)}, 708);
    record.Set<int32_t>(1276, count);
    Collect(117, record, page);
    // A refused item list does not drop the relation that holds it.
    ASSERT_EQ(page.relations.size(), 1u);
    EXPECT_TRUE(page.relations[0].items.empty()) << count;

    Blob header(16);
    // The paged header keeps the total at 0, the element count at 4 and the pointer at 8. The
    // total of 12 is still taken when the element count is refused.
    header.Set<int32_t>(0, 12).Set<int32_t>(4, count).Pointer(8, Blob(1288));
    ChannelBindingRelationPage paged;
    Collect(118, header, paged);
    EXPECT_EQ(paged.count, 12);
    EXPECT_TRUE(paged.relations.empty()) << count;
  }
  Blob pointerless(16);
  // The reverse case: the count is as large as it can be and the pointer at 8 stays null, so the
  // pointer check alone has to stop the loop.
  pointerless.Set<int32_t>(0, 3).Set<int32_t>(4, INT_MAX);
  ChannelBindingRelationPage page;
  Collect(118, pointerless, page);
  EXPECT_TRUE(page.relations.empty());
}

}  // namespace
}  // namespace OrvaneTest
