// Hostile answers to the resource manager's list callback: its own count and
// the list's count each zero, below zero or huge, a huge count with no
// elements, a server whose children count says more than it has, texts full
// to their width with no NUL after them; an allocation that fails inside.
#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Nimbra/NimbraResourceAllocation.h"
#include "collection/Collect.h"
#include "organisation/ResourceConfig.h"
#include "support/AllocationFailure.h"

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

// An item of type `type` whose texts fill their fields, each run on into the
// next record's first byte (the type, never NUL).
Blob Item(int32_t type, int32_t value, char code, char name) {
  Blob item(sizeof(NimbraResourceItem));
  return item.Set<int32_t>(offsetof(NimbraResourceItem, nType), type)
      .Set<int32_t>(offsetof(NimbraResourceItem, nValue), value)
      .Text(offsetof(NimbraResourceItem, szCode), 64, std::string(64, code))
      .Text(offsetof(NimbraResourceItem, szName), 252, std::string(252, name));
}

void ExpectItem(const Orvane::ResourceItem& item, int type, int value, char code, char name) {
  EXPECT_EQ(item.nType, type);
  EXPECT_EQ(item.nValue, value);
  EXPECT_EQ(item.strCode, std::string(64, code));
  EXPECT_EQ(item.strName, std::string(252, name));
}

// A server with a child of type 1 and one of type 5, its texts full to their fields.
Blob Server(size_t i) {
  const char c = static_cast<char>('a' + i);
  Blob server(sizeof(NimbraServerResource));
  server.Text(offsetof(NimbraServerResource, szName), 64, std::string(64, c))
      .Text(offsetof(NimbraServerResource, szCode), 64, std::string(64, static_cast<char>(c + 10)))
      .Text(offsetof(NimbraServerResource, szInfo), 252, std::string(252, static_cast<char>(c + 20)))
      .Set<int32_t>(offsetof(NimbraServerResource, nValue1), static_cast<int32_t>(30 + i))
      .Set<int32_t>(offsetof(NimbraServerResource, nValue2), static_cast<int32_t>(40 + i))
      .Set<int32_t>(offsetof(NimbraServerResource, nChildCount), 2);
  return server.Pointer(offsetof(NimbraServerResource, pChildren),
                        Blob::Array({Item(1, 50, c, 'p'), Item(5, 51, c, 'q')}, sizeof(NimbraResourceItem)));
}

void ExpectServer(const Orvane::ServerResourceInfo& server, size_t i) {
  const char c = static_cast<char>('a' + i);
  EXPECT_EQ(server.strName, std::string(64, c));
  EXPECT_EQ(server.strCode, std::string(64, static_cast<char>(c + 10)));
  EXPECT_EQ(server.strInfo, std::string(252, static_cast<char>(c + 20)));
  EXPECT_EQ(server.nValue1, static_cast<int>(30 + i));
  EXPECT_EQ(server.nValue2, static_cast<int>(40 + i));
  ASSERT_EQ(server.vecType1.size(), 1u);
  ExpectItem(server.vecType1[0], 1, 50, c, 'p');
  ASSERT_EQ(server.vecType5.size(), 1u);
  ExpectItem(server.vecType5[0], 5, 51, c, 'q');
}

// Fails the first, second, ... allocation of the callback until it needs no
// more: every call returns, and keeps in order the records it finished before
// the failure, each whole; the run without a failure converts them all.
template <class Record, class Check>
void ExpectAllocationFailuresStayInside(int type, const std::vector<Blob>& records, size_t stride, Check check) {
  const CPlacedRecord placed(NimbraStub::PlainList(records, stride));
  int failures = 0;
  bool completed = false;
  for (long after = 0; after < 256 && !completed; ++after) {
    std::vector<Record> output;
    FailAllocationAfter(after);
    CResourceConfig::ResourceListCallback(type, placed.Get(), INT_MAX, &output);  // a throw here fails the test
    const bool failed = DisarmAllocationFailure();
    ASSERT_LE(output.size(), records.size());
    for (size_t i = 0; i < output.size(); ++i) check(output[i], i);
    if (failed) {
      ++failures;
    } else {
      EXPECT_EQ(output.size(), records.size());
      completed = true;
    }
  }
  EXPECT_TRUE(completed);
  EXPECT_GT(failures, 2);
}

TEST(ResourceListHostileTest, AnAllocationFailureStaysInsideAndKeepsWhatWasConverted) {
  {
    SCOPED_TRACE("organisation items");
    std::vector<Blob> items;
    for (size_t i = 0; i < 3; ++i)
      items.push_back(Item(1, static_cast<int32_t>(10 + i), static_cast<char>('a' + i), static_cast<char>('n' + i)));
    ExpectAllocationFailuresStayInside<Orvane::ResourceItem>(
        NIMBRA_RESOURCE_ORG_ITEMS, items, sizeof(NimbraResourceItem), [](const Orvane::ResourceItem& item, size_t i) {
          ExpectItem(item, 1, static_cast<int>(10 + i), static_cast<char>('a' + i), static_cast<char>('n' + i));
        });
  }
  {
    SCOPED_TRACE("servers");
    ExpectAllocationFailuresStayInside<Orvane::ServerResourceInfo>(
        NIMBRA_RESOURCE_SERVERS, {Server(0), Server(1)}, sizeof(NimbraServerResource), ExpectServer);
  }
}

}  // namespace
}  // namespace OrvaneTest
