// Hostile answers to the resource manager's list callback: its own count and
// the list's count each zero, below zero or huge, a huge count with no
// elements, a server whose children count says more than it has, texts full
// to their width with no NUL after them.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Nimbra/NimbraResourceAllocation.h"
#include "collection/Collect.h"
#include "organisation/ResourceConfig.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Blob;
using Orvane::CResourceConfig;

// Every byte 'x': each text fills its field and runs on into the next.
Blob FullItem() {
  Blob item(sizeof(NimbraResourceItem));
  item.Text(0, sizeof(NimbraResourceItem), std::string(sizeof(NimbraResourceItem), 'x'));
  return item.Set<int32_t>(0, 1);
}

// A list of `elements` full items (none: a null pointer) under `listCount`.
Blob ItemList(int32_t listCount, size_t elements) {
  Blob list(16);
  list.Set<int32_t>(0, listCount);
  if (elements) list.Pointer(8, Blob::Array(std::vector<Blob>(elements, FullItem()), sizeof(NimbraResourceItem)));
  return list;
}

struct Case {
  int32_t listCount;
  size_t elements;
  int callbackCount;
  size_t expected;
};

const Case kCases[] = {
    {2, 2, 2, 2},         {2, 2, 1, 1},       {2, 2, INT_MAX, 2},  {2, 2, 0, 0},        {2, 2, -1, 0},
    {2, 2, INT_MIN, 0},   {0, 2, 2, 0},       {-1, 2, 2, 0},       {INT_MIN, 2, 2, 0},  {INT_MAX, 0, INT_MAX, 0},
    {50000000, 0, 50000000, 0},
};

TEST(ResourceListHostileTest, ItemsAreNoMoreThanBothCountsAndTheAnswerCarry) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.listCount) + "/" + std::to_string(c.callbackCount));
    CPlacedRecord placed(ItemList(c.listCount, c.elements));
    std::vector<Orvane::ResourceItem> items;
    CResourceConfig::ResourceListCallback(NIMBRA_RESOURCE_ORG_ITEMS, placed.Get(), c.callbackCount, &items);
    ASSERT_EQ(items.size(), c.expected);
    if (c.expected) {
      EXPECT_EQ(items[0].strCode, std::string(64, 'x'));
      EXPECT_EQ(items[0].strName, std::string(252, 'x'));
    }
  }
}

TEST(ResourceListHostileTest, ServersTakeNoMoreChildrenThanTheyCarry) {
  for (int32_t children : {INT_MAX, 50000000, -1, INT_MIN}) {
    SCOPED_TRACE(children);
    Blob server(sizeof(NimbraServerResource));
    server.Text(0, 388, std::string(388, 'x'));  // name, code and info full, no NUL
    server.Set<int32_t>(offsetof(NimbraServerResource, nChildCount), children);  // and no pointer
    Blob list(16);
    list.Set<int32_t>(0, 1).Pointer(8, server);
    CPlacedRecord placed(list);
    std::vector<Orvane::ServerResourceInfo> servers;
    CResourceConfig::ResourceListCallback(NIMBRA_RESOURCE_SERVERS, placed.Get(), INT_MAX, &servers);
    ASSERT_EQ(servers.size(), 1u);
    EXPECT_EQ(servers[0].strName, std::string(64, 'x'));
    EXPECT_EQ(servers[0].strInfo, std::string(252, 'x'));
  }
}

}  // namespace
}  // namespace OrvaneTest
