#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "collection/RecordReader.h"

namespace {

using Orvane::CElements;
using Orvane::CRecord;

TEST(RecordReaderTest, TextStopsAtTheNulOrAtTheFieldWidth) {
  struct Case {
    const char* bytes;
    size_t size;
    size_t width;
    std::string expected;
  };
  const Case cases[] = {
      {"abc\0xyz", 7, 7, "abc"},       // bytes after the NUL are not text
      {"\0bc", 3, 3, ""},              // starts with NUL
      {"abcdefgh", 8, 8, "abcdefgh"},  // full to its width: width bytes
      {"abcdefgh", 8, 5, "abcde"},     // never more than the width
  };
  for (const Case& c : cases) {
    // Exact-size block, so that reading past the field is caught.
    std::unique_ptr<char[]> block(new char[c.size]);
    std::memcpy(block.get(), c.bytes, c.size);
    const CRecord record(block.get());
    EXPECT_EQ(c.expected, record.Text(0, c.width));
    std::string target = "earlier";
    record.TextInto(0, c.width, target);
    EXPECT_EQ(c.expected, target);
  }
}

TEST(RecordReaderTest, IntegersAreReadAtAnyOffset) {
  std::vector<char> bytes(32, 0);
  const int32_t value = -123456;
  const int64_t wide = -9876543210LL;
  std::memcpy(&bytes[1], &value, sizeof(value));
  std::memcpy(&bytes[7], &wide, sizeof(wide));
  bytes[20] = static_cast<char>(0xFE);
  const CRecord record(bytes.data());
  EXPECT_EQ(value, record.Int(1));
  EXPECT_EQ(wide, record.Long(7));
  EXPECT_EQ(0xFE, record.Byte(20));
}

TEST(RecordReaderTest, PointedTextIsReadWithinItsLengthAndEmptyWithoutOne) {
  struct Case {
    const char* bytes;  // the pointed block, exactly its size (none: a null pointer)
    size_t size;
    int32_t length;
    std::string expected;
  };
  const Case cases[] = {
      {"abcdefgh", 8, 3, "abc"},       // text bytes right after the length are not read
      {"abcdefgh", 8, 8, "abcdefgh"},  // no NUL within the length: the length itself
      {"ab\0defgh", 8, 8, "ab"},       // a NUL within the length ends the text
      {"abcdefgh", 8, 0, ""},
      {"abcdefgh", 8, -1, ""},
      {"abcdefgh", 8, INT_MIN, ""},
      {nullptr, 0, 5, ""},
  };
  for (const Case& c : cases) {
    // Exact-size block, so that reading past the length is caught.
    std::unique_ptr<char[]> block;
    if (c.bytes) {
      block.reset(new char[c.size]);
      std::memcpy(block.get(), c.bytes, c.size);
    }
    const char* text = block.get();
    char bytes[8];
    std::memcpy(bytes, &text, sizeof(text));
    EXPECT_EQ(c.expected, CRecord(bytes).PointedText(0, c.length)) << c.length;
  }
}

TEST(RecordReaderTest, DecimalTextIsBoundedAndNeverThrows) {
  struct Case {
    const char* bytes;
    int expected;
  };
  const Case cases[] = {
      {"42\0\0\0\0\0\0", 42}, {"-17\0\0\0\0\0", -17}, {"12345678", 12345678},  // no NUL in the field
      {"abc\0\0\0\0\0", 0},   {"99999999", 99999999},
  };
  for (const Case& c : cases) {
    std::unique_ptr<char[]> block(new char[8]);
    std::memcpy(block.get(), c.bytes, 8);
    EXPECT_EQ(c.expected, CRecord(block.get()).Decimal(0, 8)) << c.bytes;
  }
  std::unique_ptr<char[]> huge(new char[20]);
  std::memset(huge.get(), '9', 20);
  EXPECT_EQ(INT_MAX, CRecord(huge.get()).Decimal(0, 20));
}

// A header with a count at `countAt` and a pointer at `pointerAt`.
std::vector<char> Header(size_t size, size_t countAt, int32_t count, size_t pointerAt, const void* items) {
  std::vector<char> header(size, 0);
  std::memcpy(&header[countAt], &count, sizeof(count));
  std::memcpy(&header[pointerAt], &items, sizeof(items));
  return header;
}

TEST(RecordReaderTest, ListsWithoutElementsYieldNone) {
  const int32_t items[3] = {1, 2, 3};
  struct Case {
    int32_t count;
    const void* items;
  };
  const Case cases[] = {{0, items}, {-1, items}, {INT_MIN, items}, {3, nullptr}};
  for (const Case& c : cases) {
    const std::vector<char> header = Header(16, 0, c.count, 8, c.items);
    const CElements elements = Orvane::Elements(CRecord(header.data()), Orvane::PlainList(4));
    EXPECT_TRUE(elements.empty()) << c.count;
    EXPECT_EQ(elements.begin(), elements.end());
  }
  EXPECT_TRUE(Orvane::Elements(CRecord(nullptr), Orvane::PlainList(4)).empty());
}

TEST(RecordReaderTest, ListFormsPlaceCountAndPointer) {
  const int32_t items[3] = {10, 20, 30};
  struct Case {
    Orvane::ListForm form;
    size_t countAt;
    size_t pointerAt;
  };
  const Case cases[] = {
      {Orvane::PlainList(4), 0, 8},
      {Orvane::PagedList(4), 4, 8},
      {Orvane::ListAt(8, 0, 4), 8, 0},      // pointer first, count after it
      {Orvane::ListAt(24, 16, 4), 24, 16},  // a list further into the header
  };
  for (const Case& c : cases) {
    const std::vector<char> header = Header(32, c.countAt, 3, c.pointerAt, items);
    std::vector<int32_t> read;
    for (CRecord item : Orvane::Elements(CRecord(header.data()), c.form)) read.push_back(item.Int(0));
    EXPECT_EQ((std::vector<int32_t>{10, 20, 30}), read) << c.countAt << "/" << c.pointerAt;
  }
}

TEST(RecordReaderTest, InlineListAndIndexingFollowTheStride) {
  std::vector<char> record(4 + 3 * 6, 0);
  const int32_t count = 3;
  std::memcpy(record.data(), &count, sizeof(count));
  std::memcpy(&record[4], "ab", 2);
  std::memcpy(&record[10], "cdefgh", 6);  // full to the width
  const CElements elements = Orvane::Elements(CRecord(record.data()), Orvane::InlineList(0, 4, 6));
  ASSERT_EQ(3u, elements.size());
  EXPECT_EQ("ab", elements[0].Text(0, 6));
  EXPECT_EQ("cdefgh", elements[1].Text(0, 6));
  EXPECT_EQ("", elements[2].Text(0, 6));
  std::vector<std::string> texts{"earlier"};
  Orvane::AppendTexts(elements, 6, texts);
  EXPECT_EQ((std::vector<std::string>{"earlier", "ab", "cdefgh", ""}), texts);
}

}  // namespace
