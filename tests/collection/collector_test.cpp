#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Collect.h"
#include "collection/ListCollector.h"
#include "support/AllocationFailure.h"

namespace {

using NimbraStub::Blob;
using Orvane::CollectListResult;
using Orvane::FindListConverter;
using OrvaneTest::Collect;
using OrvaneTest::CPlacedRecord;
using OrvaneTest::DisarmAllocationFailure;
using OrvaneTest::FailAllocationAfter;
using OrvaneTest::TextElements;

std::vector<unsigned int> KnownCodes() {
  std::vector<unsigned int> codes;
  for (unsigned int code = 0; code <= 0xFFFF; ++code)
    if (FindListConverter(code)) codes.push_back(code);
  return codes;
}

TEST(ListCollectorTest, KnowsTheInlineAndTheConvertedCodes) {
  const std::vector<unsigned int> codes = KnownCodes();
  for (unsigned int code : {103u, 8500u, 206u, 3013u, 3500u, 4001u, 4007u, 10601u, 11100u, 11101u})
    EXPECT_NE(codes.end(), std::find(codes.begin(), codes.end(), code)) << code;
}

TEST(ListCollectorTest, NullRecordLeavesTheOutputAloneForEveryCode) {
  unsigned char output[4096];
  std::memset(output, 0xAB, sizeof(output));
  for (unsigned int code : KnownCodes()) {
    CollectListResult(code, nullptr, 0, output);
    for (unsigned char byte : output) ASSERT_EQ(0xAB, byte) << "code " << code;
  }
}

// A converter run with a null output writes through it and the process dies;
// the collector refuses a null output before any converter runs, so it lives.
TEST(ListCollectorTest, NullOutputIsNeverTouchedForEveryCode) {
  // Every header form a converter may read holds one element in one of two
  // records (the list whose element pointer comes first needs the second),
  // and the first element holds one nested element where a list of servers
  // keeps its members: so each converter reaches its output.
  std::vector<char> items(8192, 0);
  const void* pointer = items.data();
  const int32_t one = 1;
  auto header = [&](std::initializer_list<size_t> counts, std::initializer_list<size_t> pointers) {
    std::vector<char> record(4096, 0);
    for (size_t at : counts) std::memcpy(&record[at], &one, sizeof(one));
    for (size_t at : pointers) std::memcpy(&record[at], &pointer, sizeof(pointer));
    return record;
  };
  const std::vector<char> countsFirst = header({0, 4, 16, 32, 48, 68, 320}, {8, 24, 40, 56, 72, 328});
  const std::vector<char> pointerFirst = header({8}, {0});
  std::memcpy(&items[276], &one, sizeof(one));
  std::memcpy(&items[280], &pointer, sizeof(pointer));
  const std::set<unsigned int> kPointerFirstCodes = {10701};

  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::vector<unsigned int> codes = KnownCodes();
  // The fixture does reach every converter's output: run bare, each dies.
  for (unsigned int code : codes) {
    const void* record = kPointerFirstCodes.count(code) ? pointerFirst.data() : countsFirst.data();
    EXPECT_DEATH(FindListConverter(code)(record, nullptr), "") << code;
  }
  EXPECT_EXIT(
      {
        for (unsigned int code : codes) {
          CollectListResult(code, countsFirst.data(), 0, nullptr);
          CollectListResult(code, pointerFirst.data(), 0, nullptr);
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(ListCollectorTest, UnknownCodeLeavesTheOutputAlone) {
  const Blob record = NimbraStub::PlainList(TextElements(56, 56, {"a", "b"}), 56);
  for (unsigned int code : {0u, 104u, 4002u, 4006u, 99999u}) {
    if (FindListConverter(code)) continue;  // a later converter took the code
    std::vector<std::string> output{"keep"};
    Collect(code, record, output);
    EXPECT_EQ(std::vector<std::string>{"keep"}, output) << code;
  }
  EXPECT_EQ(nullptr, FindListConverter(104));
}

TEST(ListCollectorTest, PairedCodesShareTheirConverterAndNeighboursDoNot) {
  ASSERT_NE(nullptr, FindListConverter(4001));
  EXPECT_EQ(FindListConverter(4001), FindListConverter(4003));
  EXPECT_NE(FindListConverter(4001), FindListConverter(4002));
  ASSERT_NE(nullptr, FindListConverter(4007));
  EXPECT_EQ(FindListConverter(4007), FindListConverter(4008));
  EXPECT_NE(FindListConverter(4007), FindListConverter(4006));
  EXPECT_NE(FindListConverter(4007), FindListConverter(4009));
  EXPECT_NE(FindListConverter(4007), FindListConverter(4005));
}

TEST(ListCollectorTest, InlineTextsFollowTheCountInsideTheRecord) {
  const std::string full(56, 'z');  // fills its field, no NUL, at the record's end
  Blob record(4 + 3 * 56);
  record.Set<int32_t>(0, 3).Text(4, 56, "first").Text(60, 56, "second").Text(116, 56, full);
  std::vector<std::string> output{"earlier"};
  Collect(103, record, output);
  EXPECT_EQ((std::vector<std::string>{"earlier", "first", "second", full}), output);
}

TEST(ListCollectorTest, InlineTextsWithoutAPositiveCountAppendNothing) {
  for (int32_t count : {0, -1, INT_MIN}) {
    Blob record(4);  // nothing follows the count: reading a text would overrun
    record.Set<int32_t>(0, count);
    std::vector<std::string> output{"earlier"};
    Collect(103, record, output);
    EXPECT_EQ(std::vector<std::string>{"earlier"}, output) << count;
  }
}

TEST(ListCollectorTest, NumberTextsBecomeASetOfNumbers) {
  struct Case {
    std::vector<std::string> texts;
    std::set<int> expected;
  };
  const Case cases[] = {
      {{"7", "3", "7"}, {3, 7}},
      {{"-12", "abc", ""}, {-12, 0}},
      {{std::string(20, '9')}, {INT_MAX}},  // 20 digits, no NUL: bounded and clamped
  };
  for (const Case& c : cases) {
    std::set<int> output;
    Collect(8500, NimbraStub::PlainList(TextElements(20, 20, c.texts), 20), output);
    EXPECT_EQ(c.expected, output);
  }
  std::set<int> output{3};
  Collect(8500, NimbraStub::PlainList(TextElements(20, 20, {"3", "4"}), 20), output);
  EXPECT_EQ((std::set<int>{3, 4}), output);
}

TEST(ListCollectorTest, AnAllocationFailureStaysInsideAndKeepsWhatWasConverted) {
  const std::vector<std::string> texts{std::string(40, 'a'), std::string(50, 'b'), std::string(60, 'c')};
  const CPlacedRecord record(NimbraStub::PlainList(TextElements(320, 320, texts), 320));
  int failures = 0;
  for (long after = 0; after < 64; ++after) {
    std::vector<std::string> output;
    FailAllocationAfter(after);
    CollectListResult(206, record.Get(), 0, &output);  // a throw here fails the test
    const bool failed = DisarmAllocationFailure();
    ASSERT_LE(output.size(), texts.size());
    for (size_t i = 0; i < output.size(); ++i) EXPECT_EQ(texts[i], output[i]);
    if (!failed) {
      EXPECT_EQ(texts, output);
      break;
    }
    ++failures;
  }
  EXPECT_GT(failures, 2);
}

}  // namespace
