// Resource allocation: the two list queries into their caches, the getters,
// the guidance flag, the allocations and the progress reports of the server.
#include <cstring>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Nimbra/Nimbra.h"
#include "plugin/RemoteConfigManager.h"
#include "organisation/ResourceConfig.h"
#include "support/FixedTextFields.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

using Orvane::IResourceConfigObserver;
using Orvane::ResourceItem;
using Observer = RecordingObserver<IResourceConfigObserver>;
using NimbraStub::Answer;
using NimbraStub::Blob;

// Builds one item record as raw bytes. The offsets follow from the widths: two 4-byte integers,
// the 64-byte code from 8, and the 252-byte name from 8 + 64 = 72.
Blob Item(int nType, const std::string& strCode, const std::string& strName = "name", int nValue = 0) {
  Blob item(sizeof(NimbraResourceItem));
  item.Set<int32_t>(0, nType).Set<int32_t>(4, nValue).Text(8, 64, strCode).Text(72, 252, strName);
  return item;
}

// Builds one server record with its children behind a pointer. A negative nChildCount, the
// default, writes the real number of children; zero or more writes that number whatever the list
// holds.
Blob Server(const std::string& strCode, const std::vector<Blob>& children, int nChildCount = -1) {
  Blob server(sizeof(NimbraServerResource));
  server.Text(0, 64, "name of " + strCode).Text(64, 64, strCode).Text(128, 252, "info of " + strCode);
  // The three texts end at 64 + 64 + 252 = 380, where the integers start. The third integer ends
  // at 392, a multiple of 8, so the pointer follows without padding.
  server.Set<int32_t>(380, 11).Set<int32_t>(384, 12);
  server.Set<int32_t>(388, nChildCount >= 0 ? nChildCount : static_cast<int32_t>(children.size()));
  // Left unset for an empty list, which makes it possible to state a child count with no records
  // behind it.
  if (!children.empty()) server.Pointer(392, Blob::Array(children, sizeof(NimbraResourceItem)));
  return server;
}

Blob Servers(const std::vector<Blob>& servers) { return NimbraStub::PlainList(servers, sizeof(NimbraServerResource)); }
Blob Items(const std::vector<Blob>& items) { return NimbraStub::PlainList(items, sizeof(NimbraResourceItem)); }

// Keeps the order of the items, so comparing the result checks sequence as well as content.
std::vector<std::string> Codes(const std::vector<ResourceItem>& items) {
  std::vector<std::string> codes;
  for (const auto& item : items) codes.push_back(item.strCode);
  return codes;
}

class ResourceConfigTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // Requests are refused with -1 as long as the manager has no user manager.
    manager->SetUserManager(&user);
    config.AddObserver(&observer);
  }

  // Runs the server query and returns its notification.
  IResourceConfigObserver::Param QueryServers() {
    // An accepted list query returns a positive request number, and its notification must carry
    // the same number. The flag and allocation calls return 0 instead.
    const int nRequest = config.QueryServerResourceConfig();
    EXPECT_GT(nRequest, 0);
    EXPECT_TRUE(PumpIdle());
    EXPECT_FALSE(observer.params.empty());
    // The expectation above has already failed the test; the empty result only avoids calling
    // back() on an empty list.
    if (observer.params.empty()) return {};
    EXPECT_EQ(observer.params.back().nRequestNum, nRequest);
    return observer.params.back();
  }

  // The manager was made for handle 7; the user manager reports 9 now.
  FakeUserManager user{9};
  boost::shared_ptr<Orvane::CResourceConfig> manager = boost::make_shared<Orvane::CResourceConfig>(7);
  // Screens' requests go through this delegate, while the tests use the manager directly for
  // readiness and for reports from the server.
  Orvane::CResourceConfigDelegate config{manager};
  Observer observer;
};

TEST_F(ResourceConfigTest, NotReadyRefusesEveryRequest) {
  manager->ClearUserManager();
  EXPECT_EQ(config.QueryServerResourceConfig(), -1);
  EXPECT_EQ(config.QueryOrgDeviceList({}), -1);
  EXPECT_EQ(config.QueryGuidanceFlag(), -1);
  EXPECT_EQ(config.SetGuidanceFlag(1), -1);
  EXPECT_EQ(config.AllocateDevices({}), -1);
  EXPECT_EQ(config.AutoAllocateDevices({}), -1);
  // Lets wrongly queued work run before checking that nothing was notified and no platform
  // function was called.
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

TEST_F(ResourceConfigTest, ServerChildrenAreSortedByTypeAndCounted) {
  // Nine children in mixed order: one for each of the seven lists, a second one of type 34, and
  // one of type 2, which has no list.
  NimbraStub::Script("Nimbra_ResourceAllocateGetServers",
                     Answer().Deliver(NIMBRA_RESOURCE_SERVERS,
                                      Servers({Server("S1", {Item(1, "a"), Item(5, "b"), Item(8, "c"), Item(34, "d"),
                                                             Item(21, "e"), Item(43, "f"), Item(51, "g"), Item(2, "x"),
                                                             Item(34, "d2")})})));
  const auto param = QueryServers();
  EXPECT_EQ(param.nOperation, IResourceConfigObserver::eQueryServerResourceConfig);
  EXPECT_EQ(param.nErrorCode, 0);
  // The notification names the handle the manager was made for, not the 9 passed to the platform
  // below.
  EXPECT_EQ(param.nPlatformHandle, 7);
  const auto calls = NimbraStub::Calls("Nimbra_ResourceAllocateGetServers");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), 9);  // the handle the user manager reported

  Orvane::ServerResourceLists lists;
  config.GetServerResources("S1", lists);
  EXPECT_EQ(Codes(lists.vecType1), std::vector<std::string>{"a"});
  EXPECT_EQ(Codes(lists.vecType5), std::vector<std::string>{"b"});
  EXPECT_EQ(Codes(lists.vecType8), std::vector<std::string>{"c"});
  // Children of the same type keep the order in which the server sent them.
  EXPECT_EQ(Codes(lists.vecType34), (std::vector<std::string>{"d", "d2"}));
  EXPECT_EQ(Codes(lists.vecType21), std::vector<std::string>{"e"});
  EXPECT_EQ(Codes(lists.vecType43), std::vector<std::string>{"f"});
  EXPECT_EQ(Codes(lists.vecType51), std::vector<std::string>{"g"});
  EXPECT_EQ(lists.vecType34[0].nType, 34);
  EXPECT_EQ(lists.vecType34[0].strName, "name");

  std::vector<Orvane::ServerResourceSummary> summaries;
  config.GetServerResourceSummaries(summaries);
  ASSERT_EQ(summaries.size(), 1u);
  const auto& s = summaries[0];
  EXPECT_EQ(s.strCode, "S1");
  EXPECT_EQ(s.strName, "name of S1");
  EXPECT_EQ(s.strInfo, "info of S1");
  EXPECT_EQ(s.nValue1, 11);
  EXPECT_EQ(s.nValue2, 12);
  EXPECT_EQ(s.nCountType1, 1);
  EXPECT_EQ(s.nCountType5, 1);
  EXPECT_EQ(s.nCountType8, 1);
  EXPECT_EQ(s.nCountType34, 2);
  EXPECT_EQ(s.nCountType21, 1);
  EXPECT_EQ(s.nCountType43, 1);
  EXPECT_EQ(s.nCountType51, 1);
  // 1 + 1 + 1 + 2 + 1 + 1 + 1 = 8 of the nine children delivered.
  EXPECT_EQ(s.nTotal, 8);  // the child of type 2 is in no list and not counted

  EXPECT_TRUE(config.IsResourceAllocated("S1", "g"));
  // The server did send "x", but a child whose type has no list is not found afterwards.
  EXPECT_FALSE(config.IsResourceAllocated("S1", "x"));
}

TEST_F(ResourceConfigTest, EveryBatchOfOneCallIsKeptAndGettersAppend) {
  // The platform may call back several times within one call. The batches of two servers and one
  // server must add up to three, not overwrite each other.
  NimbraStub::Script("Nimbra_ResourceAllocateGetServers",
                     Answer()
                         .Deliver(NIMBRA_RESOURCE_SERVERS, Servers({Server("S1", {Item(1, "a")}), Server("S2", {})}))
                         .Deliver(NIMBRA_RESOURCE_SERVERS, Servers({Server("S3", {Item(1, "b")})})));
  QueryServers();
  std::vector<Orvane::ServerBriefInfo> brief;
  config.GetServerList(brief);
  // Called twice on the same vector: 3 + 3 = 6 entries, in the same order both times. A caller
  // that refreshes a list has to clear it first.
  config.GetServerList(brief);
  ASSERT_EQ(brief.size(), 6u);
  const char* expected[] = {"S1", "S2", "S3", "S1", "S2", "S3"};
  for (size_t i = 0; i < brief.size(); ++i) EXPECT_EQ(brief[i].strCode, expected[i]);
  EXPECT_EQ(brief[2].strName, "name of S3");
  EXPECT_EQ(brief[2].strInfo, "info of S3");

  // Starts with one entry, so appending three servers gives four.
  std::vector<Orvane::ServerResourceSummary> summaries(1);
  config.GetServerResourceSummaries(summaries);
  EXPECT_EQ(summaries.size(), 4u);

  // An item of another server is not allocated to this one.
  EXPECT_FALSE(config.IsResourceAllocated("S3", "a"));
  EXPECT_TRUE(config.IsResourceAllocated("S3", "b"));
  EXPECT_FALSE(config.IsResourceAllocated("S9", "a"));

  // A code no cached server has leaves the output as passed in.
  Orvane::ServerResourceLists lists;
  // Two placeholder entries make it visible whether the call cleared, filled or left the list.
  lists.vecType43.resize(2);
  config.GetServerResources("S9", lists);
  EXPECT_EQ(lists.vecType43.size(), 2u);
  EXPECT_TRUE(lists.vecType1.empty());
  // A match replaces all seven lists.
  config.GetServerResources("S2", lists);
  // S2 has no children, so a match on it empties the lists, placeholders included.
  EXPECT_TRUE(lists.vecType43.empty());
}

TEST_F(ResourceConfigTest, TheSmallerOfTheTwoCountsBoundsTheRecords) {
  // The list always states two servers, and only the count given to the callback varies. 5 is cut
  // to 2, 1 leaves the second server out, and 0 or -1 gives none.
  const struct {
    long long nCallbackCount;
    size_t nServers;
  } cases[] = {{1, 1}, {2, 2}, {5, 2}, {0, 0}, {-1, 0}};
  for (const auto& c : cases) {
    NimbraStub::Once("Nimbra_ResourceAllocateGetServers",
                     Answer().Deliver(NIMBRA_RESOURCE_SERVERS, Servers({Server("S1", {}), Server("S2", {})}),
                                      c.nCallbackCount));
    // Each successful query replaces the cached servers, so the rounds do not add up: after the
    // round with two servers, the one with count 0 leaves an empty cache.
    QueryServers();
    std::vector<Orvane::ServerBriefInfo> brief;
    config.GetServerList(brief);
    EXPECT_EQ(brief.size(), c.nServers) << "callback count " << c.nCallbackCount;
  }
}

TEST_F(ResourceConfigTest, MissingPointersConvertNothing) {
  Blob noRecords(16);
  noRecords.Set<int32_t>(0, 3);  // a count with a null record pointer
  // The first batch has no records at all. In the second, S1 states four children but has no child
  // pointer, so the pointer has to be checked before the count is used.
  NimbraStub::Script("Nimbra_ResourceAllocateGetServers",
                     Answer()
                         .Deliver(NIMBRA_RESOURCE_SERVERS, noRecords)
                         .Deliver(NIMBRA_RESOURCE_SERVERS, Servers({Server("S1", {}, 4), Server("S2", {}, -2)})));
  QueryServers();
  std::vector<Orvane::ServerResourceSummary> summaries;
  config.GetServerResourceSummaries(summaries);
  ASSERT_EQ(summaries.size(), 2u);  // the servers are kept, with no children
  EXPECT_EQ(summaries[0].nTotal, 0);
  EXPECT_EQ(summaries[1].nTotal, 0);

  // The callback itself ignores a missing answer, a missing output and other types.
  std::vector<ResourceItem> items;
  const Blob list = Items({Item(1, "a")});
  // Called directly with the output vector as its last argument. The first call lacks the answer,
  // the second the output, and the third has a type that is neither of the two list types.
  Orvane::CResourceConfig::ResourceListCallback(NIMBRA_RESOURCE_ORG_ITEMS, nullptr, 1, &items);
  Orvane::CResourceConfig::ResourceListCallback(NIMBRA_RESOURCE_ORG_ITEMS, list.Raw().data(), 1, nullptr);
  Orvane::CResourceConfig::ResourceListCallback(10254, list.Raw().data(), 1, &items);
  EXPECT_TRUE(items.empty());
}

TEST_F(ResourceConfigTest, TextsAreReadWithinTheirFields) {
  // Texts as long as their fields leave no room for a terminating null. A read that looked for one
  // would run on into the next field, for example from the code into the name.
  const std::string full64(64, 'c');
  const std::string full252(252, 'n');
  Blob server = Server("S", {Item(1, full64, full252)});
  // Overwrites the short texts written by Server, so the server's code is now the 64 characters
  // used for the lookup below.
  server.Text(0, 64, std::string(64, 'N')).Text(64, 64, full64).Text(128, 252, full252);
  NimbraStub::Script("Nimbra_ResourceAllocateGetServers", Answer().Deliver(NIMBRA_RESOURCE_SERVERS, Servers({server})));
  QueryServers();
  std::vector<Orvane::ServerResourceSummary> summaries;
  config.GetServerResourceSummaries(summaries);
  ASSERT_EQ(summaries.size(), 1u);
  EXPECT_EQ(summaries[0].strName, std::string(64, 'N'));
  EXPECT_EQ(summaries[0].strCode, full64);
  EXPECT_EQ(summaries[0].strInfo, full252);
  Orvane::ServerResourceLists lists;
  // The lookup uses all 64 characters; a cached code cut to 63 would not match.
  config.GetServerResources(full64, lists);
  ASSERT_EQ(lists.vecType1.size(), 1u);
  EXPECT_EQ(lists.vecType1[0].strCode, full64);
  EXPECT_EQ(lists.vecType1[0].strName, full252);
}

TEST_F(ResourceConfigTest, FailedServerQueryKeepsTheEarlierAnswer) {
  NimbraStub::Once("Nimbra_ResourceAllocateGetServers",
                   Answer().Deliver(NIMBRA_RESOURCE_SERVERS, Servers({Server("S1", {})})));
  QueryServers();
  // This call delivers S2 and then returns -12. Delivered records may therefore reach the cache
  // only after the return value is known to be 0.
  NimbraStub::Once("Nimbra_ResourceAllocateGetServers",
                   Answer().Return(-12).Deliver(NIMBRA_RESOURCE_SERVERS, Servers({Server("S2", {})})));
  const auto param = QueryServers();
  EXPECT_EQ(param.nErrorCode, -12);
  std::vector<Orvane::ServerBriefInfo> brief;
  config.GetServerList(brief);
  ASSERT_EQ(brief.size(), 1u);
  EXPECT_EQ(brief[0].strCode, "S1");

  const auto lines = LogLines("Orvane::CResourceConfig::HandleQueryServerResourceConfig");
  // One line for each query, the success first.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[0].text, "Nimbra_ResourceAllocateGetServers success.");
  EXPECT_EQ(lines[1].level, 6);
  EXPECT_EQ(lines[1].text, "Nimbra_ResourceAllocateGetServers failed. error code = -12");
  EXPECT_EQ(lines[1].file, "Logical/Orvane/ResourceConfig");
  EXPECT_EQ(lines[1].module, "");
}

TEST_F(ResourceConfigTest, OnlyTheLastOrganisationAnswerIsFound) {
  // The scripted answers are used up in order, so the first query gets one item and the second
  // gets two.
  NimbraStub::Once("Nimbra_ResourceAllocateGetOrgDevices",
                   Answer().Deliver(NIMBRA_RESOURCE_ORG_ITEMS, Items({Item(5, "first", "one", 3)})));
  NimbraStub::Once("Nimbra_ResourceAllocateGetOrgDevices",
                   Answer().Deliver(NIMBRA_RESOURCE_ORG_ITEMS, Items({Item(8, "second"), Item(9, "third")})));
  Orvane::QueryOrgParam query;
  query.nValue = 4;
  // The second code is longer than its 128-byte field: 127 characters and the null are sent.
  query.vecOrgCodes = {"org-a", std::string(200, 'o')};
  const int first = config.QueryOrgDeviceList(query);
  // Both queries are queued before the pump runs, so each has to carry its own request number to
  // its notification.
  const int second = config.QueryOrgDeviceList({});
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  EXPECT_EQ(observer.params[0].nRequestNum, first);
  EXPECT_EQ(observer.params[1].nRequestNum, second);
  EXPECT_EQ(observer.params[1].nOperation, IResourceConfigObserver::eQueryOrgDeviceList);

  // A marked entry, because a cleared list and an untouched one must be told apart.
  std::vector<ResourceItem> out(1);
  out[0].strCode = "untouched";
  // The second answer has taken the place of the first, so the first number finds nothing and the
  // output is left alone.
  config.GetOrgDeviceList(first, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].strCode, "untouched");
  config.GetOrgDeviceList(second, out);
  // Two and not three: a match replaces the output, unlike the server getters, which append.
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].strCode, "second");
  EXPECT_EQ(out[0].nType, 8);
  // This item was sent with type 9, which has no list among the server resources. Organisation
  // items are kept without sorting them by type.
  EXPECT_EQ(out[1].strCode, "third");

  const auto calls = NimbraStub::Calls("Nimbra_ResourceAllocateGetOrgDevices");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Int(0), 9);
  // Reads back the request structure the platform received as its second argument.
  const auto request = calls[0].Record<NimbraOrgDeviceRequest>(1);
  EXPECT_EQ(request.nValue, 4);
  EXPECT_EQ(request.nOrgCount, 2);
  // The codes lie behind a pointer in the request; the stub keeps those bytes separately in extra,
  // one 128-byte field per code.
  EXPECT_EQ(TextFields(calls[0].args[1].extra.at(0), 128), (std::vector<std::string>{"org-a", std::string(127, 'o')}));
  const auto empty = calls[1].Record<NimbraOrgDeviceRequest>(1);
  EXPECT_EQ(empty.nOrgCount, 0);
  // An empty list is sent as count 0 with a null pointer.
  EXPECT_EQ(empty.pOrgCodes, nullptr);
}

TEST_F(ResourceConfigTest, FailedOrganisationQueryKeepsTheEarlierAnswer) {
  NimbraStub::Once("Nimbra_ResourceAllocateGetOrgDevices",
                   Answer().Deliver(NIMBRA_RESOURCE_ORG_ITEMS, Items({Item(5, "kept")})));
  // A positive return value is a failure just like a negative one; only 0 counts as success.
  NimbraStub::Once("Nimbra_ResourceAllocateGetOrgDevices",
                   Answer().Return(3).Deliver(NIMBRA_RESOURCE_ORG_ITEMS, Items({Item(5, "lost")})));
  const int first = config.QueryOrgDeviceList({});
  const int second = config.QueryOrgDeviceList({});
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  EXPECT_EQ(observer.params[1].nErrorCode, 3);
  std::vector<ResourceItem> out;
  // The failed query's number finds nothing, while the earlier number still finds its answer, so a
  // failure changes neither the stored items nor the number they belong to.
  config.GetOrgDeviceList(second, out);
  EXPECT_TRUE(out.empty());
  config.GetOrgDeviceList(first, out);
  EXPECT_EQ(Codes(out), std::vector<std::string>{"kept"});
}

TEST_F(ResourceConfigTest, GuidanceFlagIsReadAndSet) {
  NimbraStub::Once("Nimbra_ResourceAllocateGetGuidanceFlag", Answer().Output(1, Blob::Of<int32_t>(5)));
  // This answer writes no flag, and the notification must then carry 0 rather than the 5 read just
  // before.
  NimbraStub::Once("Nimbra_ResourceAllocateGetGuidanceFlag", Answer().Return(-4));
  // 0 only says that the request was accepted. The flag or the error arrives with the
  // notification, so the second query returns 0 here although the platform call fails.
  EXPECT_EQ(config.QueryGuidanceFlag(), 0);
  EXPECT_EQ(config.QueryGuidanceFlag(), 0);
  EXPECT_EQ(config.SetGuidanceFlag(3), 0);
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 3u);
  EXPECT_EQ(observer.params[0].nOperation, IResourceConfigObserver::eQueryGuidanceFlag);
  EXPECT_EQ(observer.params[0].nFlag, 5);
  EXPECT_EQ(observer.params[0].nErrorCode, 0);
  EXPECT_EQ(observer.params[1].nFlag, 0);
  EXPECT_EQ(observer.params[1].nErrorCode, -4);
  EXPECT_EQ(observer.params[2].nOperation, IResourceConfigObserver::eSetGuidanceFlag);
  // These operations have no request number; an observer tells them apart by nOperation and by
  // their order.
  for (const auto& param : observer.params) EXPECT_EQ(param.nRequestNum, 0);
  const auto set = NimbraStub::Calls("Nimbra_ResourceAllocateSetGuidanceFlag");
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set[0].Int(0), 9);
  EXPECT_EQ(set[0].Int(1), 3);
}

TEST_F(ResourceConfigTest, AllocationRequestAndAnswer) {
  NimbraStub::Once("Nimbra_ResourceAllocateDevices", Answer().Output(2, Blob::Text("allocated")));
  // An answer that fills its whole buffer is read no further.
  NimbraStub::Once("Nimbra_ResourceAllocateDevices", Answer().Return(8).Output(2, Blob(64).Text(0, 64, std::string(64, 'r'))));
  Orvane::AllocateParam one;
  // One entry has two devices, the second of them too long for its field; the other has an
  // overlong server code and no devices.
  one.strServerCode = "server-1";
  one.vecDeviceCodes = {"dev-a", std::string(60, 'd')};
  Orvane::AllocateParam two;
  two.strServerCode = std::string(70, 's');
  EXPECT_EQ(config.AllocateDevices({one, two}), 0);
  EXPECT_EQ(config.AllocateDevices({}), 0);
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  EXPECT_EQ(observer.params[0].nOperation, IResourceConfigObserver::eAllocateDevices);
  EXPECT_EQ(observer.params[0].strResult, "allocated");
  EXPECT_EQ(observer.params[0].nRequestNum, 0);
  EXPECT_EQ(observer.params[1].nErrorCode, 8);
  // All 64 characters arrive although there is no null after them; the error code 8 does not
  // suppress the text.
  EXPECT_EQ(observer.params[1].strResult, std::string(64, 'r'));

  const auto calls = NimbraStub::Calls("Nimbra_ResourceAllocateDevices");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Int(0), 9);
  // The size of the result buffer, passed along with it.
  EXPECT_EQ(calls[0].Int(3), 64);
  EXPECT_EQ(calls[0].Record<NimbraAllocateRequest>(1).nCount, 2);
  const auto& extra = calls[0].args[1].extra;
  // The stub's copies of the data behind the pointers: the entry array comes first, followed by
  // the device codes of the first entry.
  ASSERT_EQ(extra.size(), 3u);
  ASSERT_EQ(extra[0].size(), 2 * sizeof(NimbraAllocateEntry));
  NimbraAllocateEntry entries[2];
  // The captured data is plain bytes, so it is copied into real entries before fields are read.
  // Pointers inside them are only compared with null; what they led to is read from extra.
  std::memcpy(static_cast<void*>(entries), extra[0].data(), sizeof(entries));
  EXPECT_STREQ(entries[0].szServerCode, "server-1");
  EXPECT_EQ(entries[0].nDeviceCount, 2);
  // 70 characters are cut to 63, so that the 64-byte field still ends in a null.
  EXPECT_EQ(std::string(entries[1].szServerCode), std::string(63, 's'));
  EXPECT_EQ(entries[1].nDeviceCount, 0);
  EXPECT_EQ(entries[1].pDeviceCodes, nullptr);
  // Device codes have fields of 56 bytes, hence 60 characters become 55.
  EXPECT_EQ(TextFields(extra[1], 56), (std::vector<std::string>{"dev-a", std::string(55, 'd')}));

  const auto empty = calls[1].Record<NimbraAllocateRequest>(1);
  EXPECT_EQ(empty.nCount, 0);
  EXPECT_EQ(empty.pEntries, nullptr);
}

TEST_F(ResourceConfigTest, AutomaticAllocationRequest) {
  NimbraStub::Once("Nimbra_ResourceAutoAllocateDevices", Answer().Return(2).Output(2, Blob::Text("partly")));
  Orvane::AutoAllocate param;
  // The -1 must reach the platform unchanged; ids are not filtered.
  param.vecIds = {4, -1, 7};
  param.vecCodes = {"c1"};
  EXPECT_EQ(config.AutoAllocateDevices(param), 0);
  EXPECT_EQ(config.AutoAllocateDevices({}), 0);
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  EXPECT_EQ(observer.params[0].nOperation, IResourceConfigObserver::eAutoAllocateDevices);
  EXPECT_EQ(observer.params[0].nErrorCode, 2);
  EXPECT_EQ(observer.params[0].strResult, "partly");  // carried whether or not the call succeeded
  // The second request has no scripted result text, and nothing of the first one may be left in
  // it.
  EXPECT_EQ(observer.params[1].strResult, "");

  const auto calls = NimbraStub::Calls("Nimbra_ResourceAutoAllocateDevices");
  ASSERT_EQ(calls.size(), 2u);
  const auto request = calls[0].Record<NimbraAutoAllocateRequest>(1);
  EXPECT_EQ(request.nIdCount, 3);
  EXPECT_EQ(request.nCodeCount, 1);
  int32_t ids[3];
  // The size is asserted before the copy, as memcpy would otherwise read past a shorter block:
  // three ids of 4 bytes make 12.
  ASSERT_EQ(calls[0].args[1].extra.at(0).size(), sizeof(ids));
  std::memcpy(ids, calls[0].args[1].extra[0].data(), sizeof(ids));
  EXPECT_EQ(ids[0], 4);
  EXPECT_EQ(ids[1], -1);
  EXPECT_EQ(ids[2], 7);
  // Ids and codes are two separate arrays, captured in that order.
  EXPECT_EQ(TextFields(calls[0].args[1].extra.at(1), 64), std::vector<std::string>{"c1"});
  const auto empty = calls[1].Record<NimbraAutoAllocateRequest>(1);
  EXPECT_EQ(empty.pIds, nullptr);
  EXPECT_EQ(empty.pCodes, nullptr);
}

TEST_F(ResourceConfigTest, ProgressReportIsReadOnlyWhenWhole) {
  NimbraAllocateBackInfo report = {};
  // Leaves no terminating null: a read without a bound would continue into the integers that
  // follow.
  std::memset(report.szInfo, 'p', sizeof(report.szInfo));  // full to its width
  for (int i = 0; i < 5; ++i) report.anInfo[i] = 10 + i;
  manager->OnAllocateBackInfo(&report, sizeof(report));
  // One byte short is already too short. The report is then dropped as a whole, without notifying
  // the part that did arrive.
  manager->OnAllocateBackInfo(&report, sizeof(report) - 1);
  manager->OnAllocateBackInfo(&report, 0);
  // The length is signed. Compared with sizeof without care, -84 would turn into a huge unsigned
  // number and count as long enough.
  manager->OnAllocateBackInfo(&report, -84);
  manager->OnAllocateBackInfo(nullptr, sizeof(report));
  ASSERT_TRUE(PumpIdle());
  // Five reports went in, and only the complete one is notified.
  ASSERT_EQ(observer.params.size(), 1u);
  const auto& param = observer.params[0];
  EXPECT_EQ(param.nOperation, IResourceConfigObserver::eAllocateBackInfo);
  EXPECT_EQ(param.nErrorCode, 0);
  EXPECT_EQ(param.nPlatformHandle, 7);
  EXPECT_EQ(param.strInfo, std::string(64, 'p'));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(param.anInfo[i], 10 + i);
  // A report needs no readiness: it comes from the server, not a screen.
  manager->ClearUserManager();
  // A longer message is accepted, but only the first sizeof(report) bytes may be read, since the
  // 16 extra bytes announced here do not exist.
  manager->OnAllocateBackInfo(&report, sizeof(report) + 16);
  ASSERT_TRUE(PumpIdle());
  // One more than before: the report got through although requests would now be refused.
  EXPECT_EQ(observer.params.size(), 2u);
}

// Takes the manager from the registry instead of making one, so the path from a pushed message to
// the observer is covered.
class ResourceConfigRoutingTest : public PlatformTest {};

TEST_F(ResourceConfigRoutingTest, MessageOfCode331ReachesTheManagerOfItsHandle) {
  FakeUserManager user{7};
  GroupLogical::CGroupManager group;
  boost::shared_ptr<Orvane::CRemoteConfigManagerDelegate> registry(new Orvane::CRemoteConfigManagerDelegate());
  user.LoginManager(7);  // the registry listens to the login manager there is when it starts
  registry->Initialize(&user, &group);
  user.ReportLogin(7);
  // Asked for after the login on handle 7 has been reported, and checked before use because the
  // observer is added through it.
  const auto config = registry->GetResourceConfig(7);
  ASSERT_TRUE(config);
  Observer observer;
  config->AddObserver(&observer);
  NimbraAllocateBackInfo report = {};
  std::strcpy(report.szInfo, "half");
  report.anInfo[4] = 50;
  // Push answers true for the short message below as well, so its result says nothing about
  // whether the report was complete.
  EXPECT_TRUE(user.Push(331, 7, &report, sizeof(report)));
  EXPECT_TRUE(user.Push(331, 7, &report, sizeof(report) - 4));  // the last integer missing
  ASSERT_TRUE(PumpIdle());
  // The short message has reached the manager's length check and was dropped there, leaving one
  // notification.
  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].nOperation, IResourceConfigObserver::eAllocateBackInfo);
  // Here the text is shorter than its field and ends at the null.
  EXPECT_EQ(observer.params[0].strInfo, "half");
  EXPECT_EQ(observer.params[0].anInfo[4], 50);
  // The observer is a local object destroyed before config and registry, so it has to be taken off
  // while it still exists.
  config->RemoveObserver(&observer);
  // Done while user and group are alive, because the registry was initialised with pointers to
  // both.
  registry->GetRemoteConfigManager()->Uninitialize();
}

}  // namespace
}  // namespace OrvaneTest
