/*
 * Checks case data in both directions: filling the platform's C records from request structs, and
 * turning raw record blocks back into structs through Collect. The request tests start from a
 * zeroed record, fill it, read it and then release the nested arrays that filling attached to it.
 * The converter tests build blocks of patterned bytes, plant counts and pointers at fixed offsets,
 * and compare the members with the bytes at their offsets. Nested blocks are completed from the
 * inside out, because an outer list is made from copies of its elements.
 */
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collection/CaseConverters.h"
#include "collection/CaseRequests.h"
#include "Nimbra/NimbraInspection.h"
#include "collection/Collect.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Blob;
using Orvane::AddCaseInfo;
using Orvane::ModifyCaseInfo;

// A block whose every byte is non-zero and differs from its neighbours, so a
// text read one byte off or past its width shows.
Blob Patterned(size_t size, unsigned seed) {
  Blob blob(size);
  std::string bytes(size, '\0');
  // The values run from 1 to 251, so no text meets a terminator early. With seed 3 the first bytes
  // are 4, 11 and 18; at index 36 the sum 255 wraps to 4 and gives 5.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + seed) % 251 + 1);
  blob.Bytes(0, bytes.data(), size);
  return blob;
}
// Returns the full width with no byte set aside for a terminator, so a converter passes just when
// it reads a completely filled field to its last byte.
std::string Field(const Blob& blob, size_t offset, size_t width) { return blob.Raw().substr(offset, width); }
template <class T>
T ValueAt(const Blob& blob, size_t offset) {
  // Copied byte by byte because the offset need not be aligned for T.
  T value;
  std::memcpy(&value, blob.Raw().data() + offset, sizeof(T));
  return value;
}
// Sets a nested list of the element: count and pointer to `count` elements.
void SetList(Blob& blob, size_t countAt, size_t pointerAt, const std::vector<Blob>& elements, size_t stride) {
  // The stride must be the platform's element size, since the converter steps through the array by
  // it.
  blob.Set<int32_t>(countAt, static_cast<int32_t>(elements.size()));
  if (elements.empty()) {
    // Overwrites the pattern bytes, which would otherwise be left as a meaningless non-null
    // pointer.
    blob.Set<const void*>(pointerAt, nullptr);
  } else {
    blob.Pointer(pointerAt, Blob::Array(elements, stride));
  }
}

TEST(CaseRequestForm, EmptyListsSendZeroCountsAndNullPointers) {
  AddCaseInfo info;
  // Both long texts are cut to leave room for the terminator: 80 characters arrive as 63 and 300
  // as 249.
  info.caseId = std::string(80, 'i');
  info.caseText2 = "never sent";
  info.caseText3 = std::string(300, 't');
  info.caseValue1 = 5;
  info.caseValue2 = -7;
  // Needs more than 32 bits, so a value narrowed on the way would arrive as 0.
  info.caseValue3 = 1LL << 40;
  NimbraCaseRecord record = {};
  Orvane::FillCaseAdd(info, &record);
  EXPECT_EQ(std::string(record.szCaseId), std::string(63, 'i'));
  EXPECT_EQ(std::string(record.szText3), std::string(249, 't'));
  EXPECT_EQ(record.nValue1, 5);
  EXPECT_EQ(record.llValue2, -7);
  EXPECT_EQ(record.llValue3, 1LL << 40);
  for (const NimbraCaseItemList& list : record.struItems) {
    EXPECT_EQ(list.nCount, 0);
    EXPECT_EQ(list.pItems, nullptr);
  }
  EXPECT_EQ(record.struAttachments.nCount, 0);
  EXPECT_EQ(record.struAttachments.pItems, nullptr);
  // Releasing must also work when filling attached no arrays, and the next call shows that filling
  // accepts a null record.
  Orvane::ReleaseCaseRequestBuffers(&record);
  Orvane::FillCaseAdd(info, nullptr);
}

// The lists share one item type but differ in what they send. List n lands in struItems[n - 1]:
// here the first and seventh send the first text alone, the second adds the second text, and the
// fifth adds the number as well.
TEST(CaseRequestForm, EachListSendsItsFields) {
  AddCaseInfo info;
  const Orvane::CaseItem item{9, "id", "name"};
  info.caseList1 = {item};
  info.caseList2 = {item};
  // Two entries, so that the second one also checks the step from element to element.
  info.caseList5 = {item, {4, "second", "n2"}};
  info.caseList7 = {item};
  info.caseAttachments = {{"file", "text", 11, 22}};
  NimbraCaseRecord record = {};
  Orvane::FillCaseAdd(info, &record);
  const NimbraCaseItem& first = record.struItems[0].pItems[0];
  EXPECT_EQ(first.nId, 0);  // only the fifth list sends the number
  EXPECT_STREQ(first.szFirst, "id");
  EXPECT_STREQ(first.szSecond, "");
  EXPECT_STREQ(record.struItems[1].pItems[0].szSecond, "name");
  ASSERT_EQ(record.struItems[4].nCount, 2);
  EXPECT_EQ(record.struItems[4].pItems[0].nId, 9);
  EXPECT_EQ(record.struItems[4].pItems[1].nId, 4);
  EXPECT_STREQ(record.struItems[4].pItems[1].szSecond, "n2");
  EXPECT_STREQ(record.struItems[6].pItems[0].szSecond, "");
  EXPECT_EQ(record.struItems[3].pItems, nullptr);
  ASSERT_EQ(record.struAttachments.nCount, 1);
  const NimbraCaseAttachment& attachment = record.struAttachments.pItems[0];
  EXPECT_STREQ(attachment.szName, "file");
  EXPECT_STREQ(attachment.szText, "text");
  // The two numbers change places: 11, given third, is at byte 1536, and 22, given fourth, is
  // before it at 1532. Reading by raw offset pins the layout without relying on the record's
  // member names.
  int32_t at1536 = 0;
  int32_t at1532 = 0;
  std::memcpy(&at1536, reinterpret_cast<const char*>(&attachment) + 1536, 4);
  std::memcpy(&at1532, reinterpret_cast<const char*>(&attachment) + 1532, 4);
  EXPECT_EQ(at1536, 11);
  EXPECT_EQ(at1532, 22);
  // Both `first` and `attachment` refer into the arrays given back here, so every check through
  // them has to come before this call. Release also sets the pointers to null, which is what makes
  // a second call harmless.
  Orvane::ReleaseCaseRequestBuffers(&record);
  EXPECT_EQ(record.struItems[0].pItems, nullptr);
  Orvane::ReleaseCaseRequestBuffers(&record);  // a second release finds nothing to give back
}

// The update record holds a whole case record plus eight change lists. Lists 1 to 6 would follow
// their number, as list 1 does in slot 0, but slot 6 takes list 8 and slot 7 takes list 7. The two
// lists have different lengths, so an exchange shows in the counts too.
TEST(CaseRequestForm, ModifySwapsTheLastTwoChangeLists) {
  ModifyCaseInfo info;
  info.caseId = "case";
  info.caseList3 = {{1, "x", "y"}};
  info.changeList1 = {"one"};
  info.changeList7 = {"seven"};
  info.changeList8 = {"eight", "again"};
  NimbraCaseUpdateRecord record = {};
  Orvane::FillCaseModify(info, &record);
  EXPECT_STREQ(record.struCase.szCaseId, "case");
  EXPECT_STREQ(record.struCase.struItems[2].pItems[0].szSecond, "y");
  EXPECT_STREQ(record.struChanges[0].pTexts[0], "one");
  ASSERT_EQ(record.struChanges[6].nCount, 2);  // at 2928: the eighth list
  EXPECT_STREQ(record.struChanges[6].pTexts[1], "again");
  ASSERT_EQ(record.struChanges[7].nCount, 1);  // at 2944: the seventh
  EXPECT_STREQ(record.struChanges[7].pTexts[0], "seven");
  EXPECT_EQ(record.struChanges[1].pTexts, nullptr);
  // One call gives back both the change lists and the arrays of the case record inside; the last
  // check looks at the latter.
  Orvane::ReleaseCaseUpdateRequestBuffers(&record);
  Orvane::ReleaseCaseUpdateRequestBuffers(&record);
  EXPECT_EQ(record.struCase.struItems[2].pItems, nullptr);
}

// The length sent is the content size plus one: 0 gives 1, and INT32_MAX - 1 gives INT32_MAX. One
// byte more is refused.
TEST(CaseRequestForm, LogContentLengthFitsThirtyTwoBits) {
  int32_t length = -5;
  EXPECT_TRUE(Orvane::CaseLogContentLength(0, length));
  EXPECT_EQ(length, 1);
  EXPECT_TRUE(Orvane::CaseLogContentLength(static_cast<size_t>(INT32_MAX) - 1, length));
  EXPECT_EQ(length, INT32_MAX);
  length = -5;
  EXPECT_FALSE(Orvane::CaseLogContentLength(static_cast<size_t>(INT32_MAX), length));
  // Adding one to SIZE_MAX would wrap to 0, so the limit has to be tested before the addition. A
  // refusal leaves the caller's value alone, hence the -5 afterwards.
  EXPECT_FALSE(Orvane::CaseLogContentLength(SIZE_MAX, length));
  EXPECT_EQ(length, -5);
}

// Length and pointer are set independently, so a test can make them disagree.
Blob LogEntry(int32_t length, const Blob* content) {
  Blob entry = Patterned(472, 3);
  entry.Set<int32_t>(452, length);
  if (content) {
    entry.Pointer(456, *content);
  } else {
    entry.Set<const void*>(456, nullptr);
  }
  return entry;
}

TEST(CaseConverters, OperationLogContentIsExactlyItsLength) {
  // The explicit count of 5 is needed: built from the literal alone, the string would end at the
  // NUL after "ab".
  std::string bytes("ab\0cd", 5);
  Blob content(5);
  content.Bytes(0, bytes.data(), 5);
  // Entries 2 and 3 have content but a length of 0 or -3, entry 4 claims 9 bytes with a null
  // pointer, and entry 5 asks for 3 of the 5 bytes. The middle three must give empty content
  // without following the pointer or failing the whole list.
  const std::vector<Blob> entries = {LogEntry(5, &content), LogEntry(0, &content), LogEntry(-3, &content),
                                     LogEntry(9, nullptr), LogEntry(3, &content)};
  std::vector<Orvane::IncidentLog> logs;
  Collect(10006, NimbraStub::PlainList(entries, 472), logs);
  ASSERT_EQ(logs.size(), 5u);
  EXPECT_EQ(logs[0].logContent, bytes);  // the NUL and what follows it are kept
  EXPECT_EQ(logs[1].logContent, "");
  EXPECT_EQ(logs[2].logContent, "");
  EXPECT_EQ(logs[3].logContent, "");
  EXPECT_EQ(logs[4].logContent, std::string("ab\0", 3));
  const Blob& e = entries[0];
  EXPECT_EQ(logs[0].logText1, Field(e, 0, 64));
  EXPECT_EQ(logs[0].caseId, Field(e, 64, 64));
  EXPECT_EQ(logs[0].logText2, Field(e, 128, 64));
  EXPECT_EQ(logs[0].logText3, Field(e, 192, 260));
  // The texts, length, pointer and time account for all 472 bytes of an entry, so this text and
  // the kind below have no bytes of their own in it.
  EXPECT_EQ(logs[0].logText4, "");
  EXPECT_EQ(logs[0].logTime, ValueAt<int64_t>(e, 464));
  EXPECT_EQ(logs[0].logKind, 1);
}

TEST(CaseConverters, CasePageNeedsItsList) {
  const Blob page = NimbraStub::PagedList(30, {Patterned(720, 1), Patterned(720, 2)}, 720);
  Orvane::IncidentSummaryPage none;
  // A marker value: without a list to fill, the converter must leave the total alone too, not just
  // skip the summaries.
  none.totalCount = -4;
  Collect(10007, page, none);
  EXPECT_EQ(none.totalCount, -4);
  std::vector<Orvane::IncidentSummary> summaries;
  Orvane::IncidentSummaryPage holder;
  // The page only points to the caller's vector, so the vector must exist before Collect is called
  // and outlive its use.
  holder.summaries = &summaries;
  Collect(10007, page, holder);
  EXPECT_EQ(holder.totalCount, 30);
  ASSERT_EQ(summaries.size(), 2u);
}

// A case detail record with one entry in each of its eight lists.
struct DetailFixture {
  // Builds the innermost texts first, then the eight entries, then the header. Each entry has its
  // own seed, so a converter that mixes up two lists reads different bytes.
  DetailFixture() : header(Patterned(3920, 0)) {
    // Entry sizes in the order of detailList1 to detailList8; the header lists below use the same
    // order.
    const size_t strides[] = {2136, 4648, 1512, 4360, 3864, 6064, 4032, 2504};
    for (unsigned i = 0; i < 8; ++i) entries.push_back(Patterned(strides[i], 10 + i));
    // The lists inside the entries: one 1280-byte text each, one sub-record.
    text1280 = Patterned(1280, 40);
    text512 = Patterned(512, 41);
    SetList(entries[1], 2888, 2896, {text1280}, 1280);
    SetList(entries[2], 1468, 1472, {text1280}, 1280);
    SetList(entries[2], 1500, 1504, {Patterned(540, 42)}, 540);
    SetList(entries[3], 4296, 4304, {text1280}, 1280);
    SetList(entries[4], 2248, 2256, {text1280}, 1280);
    SetList(entries[4], 2264, 2272, {text512}, 512);
    // Left empty on purpose between two filled lists, so the test can see that an empty inner list
    // doesn't shift its neighbours.
    SetList(entries[4], 2280, 2288, {}, 512);
    SetList(entries[5], 3968, 3976, {text1280}, 1280);
    SetList(entries[6], 128, 136, {text1280}, 1280);
    // Count and pointer offsets. A pointer sits at a multiple of 8, so a count at 3888 is followed
    // by four unused bytes before 3896, while the count at 3796 has its pointer directly after it
    // at 3800.
    const size_t lists[8][2] = {{3888, 3896}, {3840, 3848}, {3796, 3800}, {3808, 3816},
                                {3824, 3832}, {3856, 3864}, {3872, 3880}, {3904, 3912}};
    // Must come last: the braces copy entries[i], so an inner list set after this would not reach
    // the header.
    for (unsigned i = 0; i < 8; ++i) SetList(header, lists[i][0], lists[i][1], {entries[i]}, strides[i]);
  }
  Blob header;
  std::vector<Blob> entries;
  Blob text1280;
  Blob text512;
};

TEST(CaseConverters, DetailWithOneEntryInEachList) {
  DetailFixture f;
  Orvane::IncidentDetail detail;
  Collect(10009, f.header, detail);
  EXPECT_EQ(detail.caseId, Field(f.header, 0, 64));
  EXPECT_EQ(detail.caseText3, Field(f.header, 128, 250));
  EXPECT_EQ(detail.caseText4, Field(f.header, 378, 64));
  // Stays empty although the header has no zero byte, so the text isn't taken from there.
  EXPECT_EQ(detail.caseText5, "");
  EXPECT_EQ(detail.caseValue2, ValueAt<int64_t>(f.header, 448));
  EXPECT_EQ(detail.caseText8, Field(f.header, 2512, 1280));
  EXPECT_TRUE(detail.caseValue4);
  // These sizes are asserted, not just expected, because the code below indexes element 0 of every
  // list.
  ASSERT_EQ(detail.detailList1.size(), 1u);
  ASSERT_EQ(detail.detailList2.size(), 1u);
  ASSERT_EQ(detail.detailList3.size(), 1u);
  ASSERT_EQ(detail.detailList4.size(), 1u);
  ASSERT_EQ(detail.detailList5.size(), 1u);
  ASSERT_EQ(detail.detailList6.size(), 1u);
  ASSERT_EQ(detail.detailList7.size(), 1u);
  ASSERT_EQ(detail.detailList8.size(), 1u);
  const std::string full1280 = f.text1280.Raw();

  const auto& d1 = detail.detailList1[0];
  EXPECT_EQ(d1.detailText2, Field(f.entries[0], 320, 512));
  // A patterned four-byte number is at least 0x01010101, so this 2 can't be one read straight from
  // the entry.
  EXPECT_EQ(d1.detailValue3, 2);
  EXPECT_EQ(d1.detailValue4, ValueAt<int64_t>(f.entries[0], 2120));
  const auto& d2 = detail.detailList2[0];
  EXPECT_EQ(d2.detailText18, Field(f.entries[1], 4550, 30));
  EXPECT_EQ(d2.detailText19, Field(f.entries[1], 4580, 68));  // to the entry's end
  EXPECT_EQ(d2.detailTexts1, std::vector<std::string>{full1280});
  const auto& d3 = detail.detailList3[0];
  EXPECT_EQ(d3.detailText4, Field(f.entries[2], 954, 512));
  ASSERT_EQ(d3.subRecords.size(), 1u);
  // The pattern depends on size and seed alone, so building the block again gives the same bytes
  // as the one in the fixture.
  EXPECT_EQ(d3.subRecords[0].subValue7, ValueAt<int32_t>(Patterned(540, 42), 536));
  EXPECT_EQ(d3.detailTexts1.size(), 1u);
  const auto& d4 = detail.detailList4[0];
  EXPECT_EQ(d4.detailValue13, ValueAt<int32_t>(f.entries[3], 4324));
  EXPECT_EQ(d4.detailText5, Field(f.entries[3], 3016, 1280));
  const auto& d5 = detail.detailList5[0];
  EXPECT_EQ(d5.detailText5, Field(f.entries[4], 3736, 128));
  EXPECT_EQ(d5.detailTexts3, std::vector<std::string>{f.text512.Raw()});
  EXPECT_TRUE(d5.detailTexts2.empty());
  const auto& d6 = detail.detailList6[0];
  EXPECT_EQ(d6.detailText7, Field(f.entries[5], 6020, 8));
  EXPECT_EQ(d6.detailValue4, ValueAt<int32_t>(f.entries[5], 6040));
  EXPECT_EQ(d6.detailText15, Field(f.entries[5], 4612, 768));
  const auto& d7 = detail.detailList7[0];
  // The width is the distance to the end offset: 650 - 144 is 506 bytes, and the next text spans
  // 3768 - 964, or 2804.
  EXPECT_EQ(d7.detailText5, Field(f.entries[6], 144, 650 - 144));
  EXPECT_EQ(d7.detailText6, Field(f.entries[6], 964, 3768 - 964));
  EXPECT_EQ(d7.detailValue1, ValueAt<int64_t>(f.entries[6], 3768));
  const auto& d8 = detail.detailList8[0];
  EXPECT_EQ(d8.detailText4, Field(f.entries[7], 184, 754 - 184));
  EXPECT_EQ(d8.detailValue6, ValueAt<int32_t>(f.entries[7], 2468));
}

TEST(CaseConverters, DetailWithEmptyListsHasOnlyItsHead) {
  // The list pointers keep their pattern bytes and point nowhere valid, so the converter has to
  // look at the count before it touches a pointer.
  Blob header = Patterned(3920, 5);
  const size_t counts[] = {3796, 3808, 3824, 3840, 3856, 3872, 3888, 3904};
  for (size_t at : counts) header.Set<int32_t>(at, 0);
  // Offset 3888 is the count of detailList1; a negative count must read as an empty list.
  header.Set<int32_t>(3888, -2);
  Orvane::IncidentDetail detail;
  Collect(10009, header, detail);
  EXPECT_EQ(detail.caseText7, Field(header, 1744, 768));
  EXPECT_TRUE(detail.detailList1.empty());
  EXPECT_TRUE(detail.detailList3.empty());
  EXPECT_TRUE(detail.detailList8.empty());
}

TEST(CaseConverters, PlanProgressGroupsWithTheirItems) {
  Blob item = Patterned(sizeof(NimbraInspectPointItem), 7);
  Blob group = Patterned(sizeof(NimbraInspectPointGroup), 8);
  // The group is finished before it is copied into the progress block. The item appears twice so
  // that the checks on items[1] also test the step between items.
  SetList(group, 324, 328, {item, item}, sizeof(NimbraInspectPointItem));
  Blob progress(16);
  progress.Set<int32_t>(0, 66);
  SetList(progress, 4, 8, {group}, sizeof(NimbraInspectPointGroup));
  Orvane::InspectPlanProgressInfo info;
  Collect(NIMBRA_PLAN_PROGRESS_RESULT, progress, info);
  EXPECT_EQ(info.number, 66);
  ASSERT_EQ(info.groups.size(), 1u);
  EXPECT_EQ(info.groups[0].text2, Field(group, 64, 256));
  EXPECT_EQ(info.groups[0].number, ValueAt<int32_t>(group, 320));
  ASSERT_EQ(info.groups[0].items.size(), 2u);
  EXPECT_EQ(info.groups[0].items[1].number3, ValueAt<int32_t>(item, 8));
  EXPECT_EQ(info.groups[0].items[1].text4, Field(item, 396, 256));
}

}  // namespace
}  // namespace OrvaneTest
