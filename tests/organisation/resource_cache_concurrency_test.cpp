// The resource caches are written on workers and read by the getters at the
// same time; an observer may read them from its notification.
#include <atomic>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Nimbra/Nimbra.h"
#include "organisation/ResourceConfig.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

using Orvane::IResourceConfigObserver;

NimbraStub::Blob OneServer() {
  NimbraStub::Blob child(sizeof(NimbraResourceItem));
  child.Set<int32_t>(0, 1).Text(8, 64, "item");
  NimbraStub::Blob server(sizeof(NimbraServerResource));
  server.Text(64, 64, "S").Set<int32_t>(388, 1).Pointer(392, child);
  return NimbraStub::PlainList({server}, sizeof(NimbraServerResource));
}

// Reads every cache from inside the notification.
struct ReadingObserver : IResourceConfigObserver {
  explicit ReadingObserver(Orvane::CResourceConfig& config) : config(config) {}
  void OnNotify(const Param& param) override {
    std::vector<Orvane::ServerBriefInfo> brief;
    config.GetServerList(brief);
    std::vector<Orvane::ResourceItem> items;
    config.GetOrgDeviceList(param.nRequestNum, items);
    if (!brief.empty() && config.IsResourceAllocated("S", "item")) ++nSeen;
    ++nNotified;
  }
  Orvane::CResourceConfig& config;
  std::atomic<int> nNotified{0};
  std::atomic<int> nSeen{0};
};

class ResourceCacheTest : public PlatformTest {};

TEST_F(ResourceCacheTest, GettersRunWhileQueriesRewriteTheCaches) {
  FakeUserManager user{7};
  auto manager = boost::make_shared<Orvane::CResourceConfig>(7);
  manager->SetUserManager(&user);
  ReadingObserver observer(*manager);
  manager->AddObserver(&observer);
  NimbraStub::Script("Nimbra_ResourceAllocateGetServers", NimbraStub::Answer().Deliver(NIMBRA_RESOURCE_SERVERS, OneServer()));
  constexpr int kQueries = 40;
  std::atomic<bool> done{false};
  std::thread reader([&] {
    while (!done) {
      std::vector<Orvane::ServerResourceSummary> summaries;
      manager->GetServerResourceSummaries(summaries);
      Orvane::ServerResourceLists lists;
      manager->GetServerResources("S", lists);
    }
  });
  for (int i = 0; i < kQueries; ++i) {
    manager->QueryServerResourceConfig();
    manager->QueryOrgDeviceList({});
  }
  EXPECT_TRUE(PumpUntil([&] { return observer.nNotified == 2 * kQueries; }));
  done = true;
  reader.join();
  EXPECT_TRUE(PumpIdle());
  EXPECT_EQ(observer.nSeen, 2 * kQueries);  // the cache is written before the notification leaves
  manager->RemoveObserver(&observer);
}

}  // namespace
}  // namespace OrvaneTest
