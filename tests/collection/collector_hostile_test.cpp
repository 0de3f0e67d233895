// Hostile list answers to the collector: a count of zero, below zero or huge
// with no element array behind it asks for nothing and adds nothing, and a
// huge count over a one-element array is not what the collector sizes by.
#include <climits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collection/Collect.h"

namespace OrvaneTest {
namespace {

const int32_t kHostileCounts[] = {0, -1, INT_MIN, INT_MAX, 50000000};

TEST(CollectorHostileTest, ACountWithoutElementsAddsNothing) {
  for (int32_t count : kHostileCounts) {
    SCOPED_TRACE(count);
    for (unsigned int code : {206u, 211u, 218u, 223u, 3009u, 3028u, 4007u, 4008u, 4009u}) {
      std::vector<std::string> texts{"earlier"};
      Collect(code, ListWithCount(count, {}, 0), texts);
      EXPECT_LE(texts.size(), 1u) << code;  // one code clears the list first
    }
    std::set<int> numbers{1};
    Collect(8500, ListWithCount(count, {}, 0), numbers);
    EXPECT_EQ(numbers, std::set<int>{1});
    std::vector<int> integers{1};
    Collect(10601, ListWithCount(count, {}, 0), integers);
    EXPECT_EQ(integers, std::vector<int>{1});
  }
}

TEST(CollectorHostileTest, ZeroOrNegativeCountsOverElementsAddNothing) {
  for (int32_t count : {0, -1, INT_MIN}) {
    std::vector<std::string> texts;
    Collect(3028, ListWithCount(count, TextElements(256, 256, {std::string(256, 't')}), 256), texts);
    EXPECT_TRUE(texts.empty()) << count;
  }
  // A text full to its width, no NUL after it, is read to its width.
  std::vector<std::string> texts;
  Collect(3028, ListWithCount(1, TextElements(256, 256, {std::string(256, 't')}), 256), texts);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], std::string(256, 't'));
}

}  // namespace
}  // namespace OrvaneTest
