/*
 * Checks the conversion of time templates in both directions: platform records read into
 * TimeTemplateInfo values, and such values laid out by CTimeTemplateForm as the record a request
 * sends. Reading goes through Collect with a result code, 3005 for a single record and 3004 for a
 * list, while the form tests look straight at the record the form holds. Days have the keys 1 to 7
 * on one side and the slots 0 to 6 on the other, so the two differ by one throughout.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collection/TimeTemplateConverters.h"
#include "event/TimeTemplateFixtures.h"
#include "collection/Collect.h"

namespace OrvaneTest {
namespace {

using Orvane::CTimeTemplateForm;
using Orvane::TimePeriod;
using Orvane::TimeTemplateInfo;

const std::string k15 = "ABCDEFGHIJKLMNO";  // fills a 15-byte period text with no NUL

TEST(TimeTemplateConversion, RecordReadsEveryFieldToItsFullWidth) {
  const std::string name256(256, 'n');
  // The id is above 2147483647, so reading it as signed would show. The end text starts with "Z",
  // so a begin text read past its 15 bytes would show it too.
  NimbraStub::Blob record = PlatformTemplate(5, 4000000000u, name256, {{2, {{k15, "Z" + k15.substr(1)}}}});
  TimeTemplateInfo info;
  Collect(3005, record, info);
  EXPECT_EQ(info.timeTemplateId, 4000000000u);
  EXPECT_EQ(info.name, name256);
  EXPECT_EQ(info.type, 5);
  ASSERT_EQ(info.periods.size(), 7u);
  ASSERT_EQ(info.periods[2].size(), 1u);
  EXPECT_EQ(info.periods[2][0].beginTime, k15);
  EXPECT_EQ(info.periods[2][0].endTime, "Z" + k15.substr(1));
  for (int day : {1, 3, 4, 5, 6, 7}) EXPECT_TRUE(info.periods[day].empty()) << day;
}

TEST(TimeTemplateConversion, ZeroCountsGiveSevenEmptyDays) {
  TimeTemplateInfo info;
  Collect(3005, PlatformTemplate(0, 1, "x", {}), info);
  ASSERT_EQ(info.periods.size(), 7u);
  // Uses at(), which throws for a missing key, where operator[] would add the day and hide that it
  // was not there.
  for (int day = 1; day <= 7; ++day) EXPECT_TRUE(info.periods.at(day).empty());
}

TEST(TimeTemplateConversion, ListGivesOneFreshRecordPerElement) {
  const NimbraStub::Blob list = NimbraStub::PlainList(
      {PlatformTemplate(3, 11, "first", {{1, {{"08:00", "09:00"}, {"10:00", "11:00"}}}}),
       PlatformTemplate(4, 12, "second", {{7, {{"00:00", "23:59"}}}})},
      kTemplateSize);
  std::vector<TimeTemplateInfo> templates;
  Collect(3004, list, templates);
  ASSERT_EQ(templates.size(), 2u);
  EXPECT_EQ(templates[0].name, "first");
  EXPECT_EQ(templates[0].periods[1].size(), 2u);
  EXPECT_EQ(templates[0].periods[1][1].beginTime, "10:00");
  // The second record starts afresh: nothing of the first is carried over.
  EXPECT_EQ(templates[1].timeTemplateId, 12u);
  EXPECT_EQ(templates[1].type, 4);
  EXPECT_TRUE(templates[1].periods[1].empty());
  EXPECT_EQ(templates[1].periods[7].size(), 1u);

  std::vector<TimeTemplateInfo> none;
  Collect(3004, ListWithCount(-3, {}, kTemplateSize), none);
  // An element lies behind the count of 0, so the count must decide and not the pointer.
  Collect(3004, ListWithCount(0, {PlatformTemplate(0, 1, "x", {})}, kTemplateSize), none);
  EXPECT_TRUE(none.empty());
}

TEST(TimeTemplateConversion, DaySectionsAppendToWhatTheDayHolds) {
  NimbraStub::Blob slot(16);
  slot.Set<int32_t>(0, 1).Pointer(8, PlatformPeriod("b", "e"));
  CPlacedRecord placed(slot);
  std::vector<TimePeriod> periods{{"a", "z"}};
  Orvane::AppendDaySections(Orvane::CRecord(placed.Get()), periods);
  ASSERT_EQ(periods.size(), 2u);
  EXPECT_EQ(periods[0].beginTime, "a");
  EXPECT_EQ(periods[1].endTime, "e");
}

// The period array a day slot of the form points to.
const NimbraTimePeriod* DayArray(const CTimeTemplateForm& form, int day) {
  return form.Record()->struDays[day - 1].pPeriods;
}

TEST(TimeTemplateForm, OnlyKeyThreeLeavesTheOtherSlotsEmpty) {
  const CTimeTemplateForm form = CTimeTemplateForm::ForAdd(Template(9, "t", {{3, {{"01:00", "02:00"}}}}));
  for (int day = 1; day <= 7; ++day) {
    const NimbraDayPeriods& slot = form.Record()->struDays[day - 1];
    if (day == 3) {
      ASSERT_EQ(slot.nCount, 1);
      EXPECT_STREQ(slot.pPeriods[0].szBegin, "01:00");
      EXPECT_STREQ(slot.pPeriods[0].szEnd, "02:00");
    } else {
      EXPECT_EQ(slot.nCount, 0) << day;
      EXPECT_EQ(slot.pPeriods, nullptr) << day;
    }
  }
}

TEST(TimeTemplateForm, KeysOutsideTheWeekAreNotSent) {
  // Taking 1 from the keys 0, 8 and -1 gives the slots -1, 7 and -2, all outside the array of
  // seven. Key 7 is the last that fits.
  const CTimeTemplateForm form = CTimeTemplateForm::ForAdd(
      Template(9, "t", {{0, {{"a", "b"}}}, {8, {{"c", "d"}}}, {-1, {{"e", "f"}}}, {7, {{"g", "h"}}}}));
  for (int day = 1; day <= 6; ++day) EXPECT_EQ(form.Record()->struDays[day - 1].nCount, 0);
  ASSERT_EQ(form.Record()->struDays[6].nCount, 1);
  EXPECT_STREQ(DayArray(form, 7)[0].szBegin, "g");
}

TEST(TimeTemplateForm, ADayOfMoreThanAHundredPeriodsSendsAHundred) {
  std::vector<TimePeriod> many;
  for (int i = 0; i < 150; ++i) many.push_back({std::to_string(i), std::to_string(i + 1)});
  const CTimeTemplateForm form = CTimeTemplateForm::ForAdd(Template(1, "t", {{5, many}}));
  // The first hundred are kept in order: the last one sent has index 99 and begins with "99".
  EXPECT_EQ(form.Record()->struDays[4].nCount, 100);
  EXPECT_STREQ(DayArray(form, 5)[99].szBegin, "99");
}

TEST(TimeTemplateForm, TextsAreCutToTheirFields) {
  const std::string name(300, 'q');
  const CTimeTemplateForm form =
      CTimeTemplateForm::ForAdd(Template(1, name, {{1, {{"0123456789ABCDEFGHI", "12:00"}}}}));
  const NimbraTimeTemplate& record = *form.Record();
  // Sending cuts the name to 249 characters although the field holds 256 and reading takes them
  // all. The seven bytes left over must be zero.
  EXPECT_EQ(std::string(record.szName), std::string(249, 'q'));
  for (size_t i = 249; i < sizeof(record.szName); ++i) EXPECT_EQ(record.szName[i], '\0') << i;
  // The 19 characters are cut to 14, which leaves the last of the 15 bytes for the NUL.
  EXPECT_STREQ(DayArray(form, 1)[0].szBegin, "0123456789ABCD");
  EXPECT_STREQ(DayArray(form, 1)[0].szEnd, "12:00");
}

TEST(TimeTemplateForm, AddSendsIdAndTypeZeroModifySendsTheId) {
  const TimeTemplateInfo info = Template(77, "t", {}, 9);
  const CTimeTemplateForm add = CTimeTemplateForm::ForAdd(info);
  // Both differ from the 77 and 9 in the info. The type goes out as 0 from a modify as well, so
  // the id is what tells the two forms apart.
  EXPECT_EQ(add.Record()->nId, 0u);
  EXPECT_EQ(add.Record()->nType, 0);
  const CTimeTemplateForm modify = CTimeTemplateForm::ForModify(info);
  EXPECT_EQ(modify.Record()->nId, 77u);
  EXPECT_EQ(modify.Record()->nType, 0);
}

}  // namespace
}  // namespace OrvaneTest
