// The operation-log pages of the record and backup plans (codes 207 and 212):
// every text of a log entry full to its width, with bytes that are not NUL
// right after it.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collection/Collect.h"
#include "collection/PlanPage.h"
#include "Orvane/PlanPageRecords.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Blob;

const size_t kLogEntry = 840;

// The texts of one entry, each in its own letter, and its two integers.
struct LogFill {
  char text1;
  char text2;
  char text3;
  char text4;
  int32_t logCode;
  int64_t logValue;  // its first byte follows the fourth text: never 0
};

// Each text fills its field and runs on into the next field; the padding
// after the third text is not NUL either.
Blob FullLogEntry(const LogFill& f) {
  Blob entry(kLogEntry);
  return entry.Text(0, 250, std::string(250, f.text1))
      .Text(250, 64, std::string(64, f.text2))
      .Text(314, 256, std::string(256, f.text3))
      .Bytes(570, "##", 2)
      .Set<int32_t>(572, f.logCode)
      .Text(576, 256, std::string(256, f.text4))
      .Set<int64_t>(832, f.logValue);
}

TEST(PlanLogConverterTest, EveryTextIsReadWholeAndNoFurther) {
  const std::vector<LogFill> fills = {
      {'a', 'b', 'c', 'd', 0x41424344, 0x0102030405060708LL},
      {'e', 'f', 'g', 'h', -7, -2},
      {'i', 'j', 'k', 'l', 0x7F7F7F7F, 0x11LL},
  };
  std::vector<Blob> entries;
  for (const LogFill& f : fills) entries.push_back(FullLogEntry(f));
  for (unsigned int code : {207u, 212u}) {
    SCOPED_TRACE(code);
    Orvane::PlanPage<Orvane::PlanOperationLog> page;
    Collect(code, NimbraStub::PagedList(31, entries, kLogEntry), page);
    EXPECT_EQ(page.total, 31);
    ASSERT_EQ(page.rows.size(), fills.size());
    for (size_t i = 0; i < fills.size(); ++i) {
      SCOPED_TRACE(i);
      const Orvane::PlanOperationLog& log = page.rows[i];
      EXPECT_EQ(log.text1, std::string(250, fills[i].text1));
      EXPECT_EQ(log.text2, std::string(64, fills[i].text2));
      EXPECT_EQ(log.text3, std::string(256, fills[i].text3));
      EXPECT_EQ(log.logCode, fills[i].logCode);
      EXPECT_EQ(log.text4, std::string(256, fills[i].text4));
      EXPECT_EQ(log.logValue, fills[i].logValue);
    }
  }
}

}  // namespace
}  // namespace OrvaneTest
