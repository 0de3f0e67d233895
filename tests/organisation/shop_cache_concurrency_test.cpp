// The shop page cache is rewritten on workers while screens read it, also from
// inside their notifications.
#include <atomic>
#include <thread>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Nimbra/Nimbra.h"
#include "organisation/BussinessManager.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

using Orvane::IBussinessManagerObserver;

struct ReadingObserver : IBussinessManagerObserver {
  explicit ReadingObserver(Orvane::CBussinessManager& shops) : shops(shops) {}
  void OnNotify(const Param&) override {
    Orvane::ShopPageInfo page;
    shops.GetPageShops(page);
    if (page.vecShops.size() == 2) ++nSeen;
    ++nNotified;
  }
  Orvane::CBussinessManager& shops;
  std::atomic<int> nNotified{0};
  std::atomic<int> nSeen{0};
};

class ShopCacheTest : public PlatformTest {};

TEST_F(ShopCacheTest, PagesAreReadWhileTheyAreRewritten) {
  FakeUserManager user{7};
  auto manager = boost::make_shared<Orvane::CBussinessManager>(7);
  manager->SetUserManager(&user);
  ReadingObserver observer(*manager);
  manager->AddObserver(&observer);
  NimbraStub::Blob shop(sizeof(NimbraShopInfo));
  shop.Text(0, 64, "shop");
  NimbraStub::Script("Nimbra_GetShopInfos",
                     NimbraStub::Answer().Output(2, NimbraStub::PagedList(2, {shop, shop}, sizeof(NimbraShopInfo))));
  constexpr int kQueries = 40;
  std::atomic<bool> done{false};
  std::thread reader([&] {
    while (!done) {
      Orvane::ShopPageInfo page;
      manager->GetPageShops(page);
    }
  });
  for (int i = 0; i < kQueries; ++i) manager->QueryPageShops({});
  EXPECT_TRUE(PumpUntil([&] { return observer.nNotified == kQueries; }));
  done = true;
  reader.join();
  EXPECT_TRUE(PumpIdle());
  EXPECT_EQ(observer.nSeen, kQueries);
  EXPECT_EQ(NimbraStub::OutstandingBuffers(), 0);
  manager->RemoveObserver(&observer);
}

}  // namespace
}  // namespace OrvaneTest
