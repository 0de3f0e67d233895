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
  return Blob(132).Text(0, 64, std::string(64, id)).Text(64, 64, std::string(64, address)).Set<int32_t>(128, type);
}

TEST(SystemConvertersTest, FirewallEntriesAreReadWithinTheirFields) {
  std::vector<Orvane::FirewallIPAllow> list;
  Collect(10900, ListWithCount(2, {AllowRecord('a', 'b', 7), AllowRecord('c', 'd', -2)}, 132), list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, std::string(64, 'a'));
  EXPECT_EQ(list[0].address, std::string(64, 'b'));
  EXPECT_EQ(list[0].type, 7);
  EXPECT_EQ(list[1].id, std::string(64, 'c'));
  EXPECT_EQ(list[1].type, -2);
}

TEST(SystemConvertersTest, FirewallListsWithHostileCountsGiveNothing) {
  for (int32_t count : {0, -1, INT_MIN}) {
    std::vector<Orvane::FirewallIPAllow> list;
    Collect(10900, ListWithCount(count, {AllowRecord('a', 'b', 1)}, 132), list);
    EXPECT_TRUE(list.empty()) << count;
  }
  std::vector<Orvane::FirewallIPAllow> list;
  Collect(10900, ListWithCount(3, {}, 132), list);  // null element pointer
  EXPECT_TRUE(list.empty());
}

TEST(SystemConvertersTest, AFreshFirewallEntryHasTypeOne) { EXPECT_EQ(Orvane::FirewallIPAllow().type, 1); }

}  // namespace
}  // namespace OrvaneTest
