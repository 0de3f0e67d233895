// The code-9608 converter as the collector reaches it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Orvane/IDomainManager.h"
#include "collection/Collect.h"

namespace {

using NimbraStub::Blob;
using Orvane::DomainPageInfo;
using OrvaneTest::Collect;

const size_t kRecord = 2848;

Blob Domain(const std::string& id, const std::string& number) {
  return Blob(kRecord).Text(0, 64, id).Text(448, 24, number).Set<int32_t>(1240, 5).Text(1566, 1024, id + "-9");
}

// A paged header with a count that need not match its elements (none: null pointer).
Blob Page(int32_t total, int32_t count, const std::vector<Blob>& elements) {
  Blob header(16);
  header.Set<int32_t>(0, total).Set<int32_t>(4, count);
  if (!elements.empty()) header.Pointer(8, Blob::Array(elements, kRecord));
  return header;
}

TEST(DomainPageConverterTest, TakesTheTotalAndAppendsOneDomainPerElement) {
  DomainPageInfo page;
  page.vecDomains.resize(1);
  page.vecDomains[0].strDomainId = "earlier";
  Collect(9608, Page(12, 2, {Domain("a", " -7x"), Domain("b", "15")}), page);
  EXPECT_EQ(page.nTotal, 12);
  ASSERT_EQ(page.vecDomains.size(), 3u);
  EXPECT_EQ(page.vecDomains[0].strDomainId, "earlier");
  EXPECT_EQ(page.vecDomains[1].strDomainId, "a");
  EXPECT_EQ(page.vecDomains[1].nValue3, -7);
  EXPECT_EQ(page.vecDomains[1].nValue1, 5);
  EXPECT_EQ(page.vecDomains[1].strText9, "a-9");
  EXPECT_EQ(page.vecDomains[2].strDomainId, "b");
  EXPECT_EQ(page.vecDomains[2].nValue3, 15);
}

TEST(DomainPageConverterTest, NumbersThatCannotBeConvertedGiveZeroOrClamp) {
  DomainPageInfo page;
  Collect(9608, Page(3, 3, {Domain("a", "x1"), Domain("b", "4294967296"), Domain("c", std::string(24, '-'))}), page);
  ASSERT_EQ(page.vecDomains.size(), 3u);
  EXPECT_EQ(page.vecDomains[0].nValue3, 0);
  EXPECT_EQ(page.vecDomains[1].nValue3, 2147483647);
  EXPECT_EQ(page.vecDomains[2].nValue3, 0);
}

TEST(DomainPageConverterTest, WithoutElementsThePageIsLeftAlone) {
  DomainPageInfo page;
  page.nTotal = 4;
  Collect(9608, Page(12, 2, {}), page);
  EXPECT_EQ(page.nTotal, 4);
  EXPECT_TRUE(page.vecDomains.empty());
}

TEST(DomainPageConverterTest, ZeroOrNegativeCountsTakeTheTotalOnly) {
  for (int32_t count : {0, -1}) {
    DomainPageInfo page;
    Collect(9608, Page(8, count, {Domain("a", "1")}), page);
    EXPECT_EQ(page.nTotal, 8) << count;
    EXPECT_TRUE(page.vecDomains.empty()) << count;
  }
}

}  // namespace
