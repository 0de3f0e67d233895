// Shops: the page query into the cache and its getter, batch delete and move.
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Nimbra/Nimbra.h"
#include "organisation/BussinessManager.h"
#include "support/FixedTextFields.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

using Orvane::IBussinessManagerObserver;
using Orvane::ShopPageInfo;
using Observer = RecordingObserver<IBussinessManagerObserver>;
using NimbraStub::Answer;
using NimbraStub::Blob;

Blob Shop(const std::string& strId) {
  Blob shop(sizeof(NimbraShopInfo));
  shop.Text(0, 64, strId).Text(64, 256, strId + "-2").Text(320, 128, strId + "-3").Text(448, 256, strId + "-4");
  shop.Text(704, 1024, strId + "-5");
  return shop;
}

// The page answer the library writes into the caller's record.
Answer Page(int nTotal, const std::vector<Blob>& shops, int nReturn = 0) {
  return Answer().Return(nReturn).Output(2, NimbraStub::PagedList(nTotal, shops, sizeof(NimbraShopInfo)));
}

class ShopManagerTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    manager->SetUserManager(&user);
    shops.AddObserver(&observer);
  }

  ShopPageInfo Cached() {
    ShopPageInfo page;
    EXPECT_EQ(shops.GetPageShops(page), 0);
    return page;
  }

  // The manager was made for handle 7; the user manager reports 9 now.
  FakeUserManager user{9};
  boost::shared_ptr<Orvane::CBussinessManager> manager = boost::make_shared<Orvane::CBussinessManager>(7);
  Orvane::CBussinessManagerDelegate shops{manager};
  Observer observer;
};

TEST_F(ShopManagerTest, NotReadyRefusesEveryRequest) {
  manager->ClearUserManager();
  EXPECT_EQ(shops.QueryPageShops({}), -1);
  EXPECT_EQ(shops.DeleteShops({"a"}), -1);
  EXPECT_EQ(shops.MoveShops("org", {"a"}), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  const ShopPageInfo page = Cached();
  EXPECT_EQ(page.nTotal, 0);
  EXPECT_EQ(page.nCount, 0);
  EXPECT_TRUE(page.vecShops.empty());
}

TEST_F(ShopManagerTest, EachPageReplacesTheCache) {
  std::vector<Blob> twenty;
  for (int i = 0; i < 20; ++i) twenty.push_back(Shop("shop" + std::to_string(i)));
  NimbraStub::Once("Nimbra_GetShopInfos", Page(57, twenty));
  NimbraStub::Once("Nimbra_GetShopInfos", Page(3, {Shop("only")}));
  NimbraStub::Once("Nimbra_GetShopInfos", Page(4, {}));

  const int first = shops.QueryPageShops({});
  ASSERT_TRUE(PumpIdle());
  ShopPageInfo page = Cached();
  EXPECT_EQ(page.nTotal, 57);
  EXPECT_EQ(page.nCount, 20);
  ASSERT_EQ(page.vecShops.size(), 20u);
  EXPECT_EQ(page.vecShops[19].strText1, "shop19");
  EXPECT_EQ(page.vecShops[0].strText2, "shop0-2");
  EXPECT_EQ(page.vecShops[0].strText3, "shop0-3");
  EXPECT_EQ(page.vecShops[0].strText4, "shop0-4");
  EXPECT_EQ(page.vecShops[0].strText5, "shop0-5");

  shops.QueryPageShops({});
  ASSERT_TRUE(PumpIdle());
  page = Cached();
  EXPECT_EQ(page.nTotal, 3);
  ASSERT_EQ(page.vecShops.size(), 1u);
  EXPECT_EQ(page.vecShops[0].strText1, "only");

  // An empty page empties the cache.
  shops.QueryPageShops({});
  ASSERT_TRUE(PumpIdle());
  page = Cached();
  EXPECT_EQ(page.nTotal, 4);
  EXPECT_EQ(page.nCount, 0);
  EXPECT_TRUE(page.vecShops.empty());

  ASSERT_EQ(observer.params.size(), 3u);
  const auto& param = observer.params[0];
  EXPECT_EQ(param.nRequestNum, first);
  EXPECT_EQ(param.nOperation, IBussinessManagerObserver::eQueryPageShops);
  EXPECT_EQ(param.nPlatformHandle, 7);
  EXPECT_EQ(param.strParam, "");
  EXPECT_EQ(param.nValue1, 1);
  // The library's shop arrays are handed back once read.
  EXPECT_EQ(NimbraStub::ReleasedBuffers(), 2);
  EXPECT_EQ(NimbraStub::OutstandingBuffers(), 0);
}

TEST_F(ShopManagerTest, FailedPageKeepsTheCache) {
  NimbraStub::Once("Nimbra_GetShopInfos", Page(1, {Shop("kept")}));
  NimbraStub::Once("Nimbra_GetShopInfos", Page(9, {Shop("lost")}, -3));
  shops.QueryPageShops({});
  shops.QueryPageShops({});
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  EXPECT_EQ(observer.params[1].nErrorCode, -3);
  EXPECT_EQ(observer.params[1].nOperation, IBussinessManagerObserver::eQueryPageShops);
  const ShopPageInfo page = Cached();
  EXPECT_EQ(page.nTotal, 1);
  ASSERT_EQ(page.vecShops.size(), 1u);
  EXPECT_EQ(page.vecShops[0].strText1, "kept");
  EXPECT_EQ(NimbraStub::OutstandingBuffers(), 0);

  const auto lines = LogLines("Orvane::CBussinessManager::HandleQueryPageShops");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].text, "Nimbra_GetShopInfos success.");
  EXPECT_EQ(lines[3].level, 6);
  EXPECT_EQ(lines[3].text, "Nimbra_GetShopInfos failed. error code = -3");
  EXPECT_EQ(lines[3].file, "Logical/Orvane/BussinessManager");
}

TEST_F(ShopManagerTest, QueryRecordAndShopTextsStayWithinTheirFields) {
  Blob full(sizeof(NimbraShopInfo));
  full.Text(0, 64, std::string(64, '1')).Text(64, 256, std::string(256, '2')).Text(320, 128, std::string(128, '3'));
  full.Text(448, 256, std::string(256, '4')).Text(704, 1024, std::string(1024, '5'));
  NimbraStub::Once("Nimbra_GetShopInfos", Page(1, {full}));
  Orvane::QueryShopParam query;
  query.nValue1 = 2;
  query.nValue2 = 30;
  query.strOrgCode = std::string(130, 'o');
  query.strText1 = std::string(60, 't');
  shops.QueryPageShops(query);
  ASSERT_TRUE(PumpIdle());
  const ShopPageInfo page = Cached();
  ASSERT_EQ(page.vecShops.size(), 1u);
  EXPECT_EQ(page.vecShops[0].strText1, std::string(64, '1'));
  EXPECT_EQ(page.vecShops[0].strText2, std::string(256, '2'));
  EXPECT_EQ(page.vecShops[0].strText3, std::string(128, '3'));
  EXPECT_EQ(page.vecShops[0].strText4, std::string(256, '4'));
  EXPECT_EQ(page.vecShops[0].strText5, std::string(1024, '5'));

  const auto calls = NimbraStub::Calls("Nimbra_GetShopInfos");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), 9);
  const auto sent = calls[0].Record<NimbraShopQuery>(1);
  EXPECT_EQ(sent.nValue1, 2);
  EXPECT_EQ(sent.nValue2, 30);
  EXPECT_EQ(std::string(sent.szOrgCode), std::string(127, 'o'));
  EXPECT_EQ(std::string(sent.szText), std::string(49, 't'));
  const auto lines = LogLines("Orvane::CBussinessManager::HandleQueryPageShops");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[0].text, "struShopParam.szOrgCode =" + std::string(127, 'o') + ".");
}

TEST_F(ShopManagerTest, PageWithoutItsShopsConvertsNone) {
  Blob header(16);
  header.Set<int32_t>(0, 8).Set<int32_t>(4, 2);  // a count but no shops
  NimbraStub::Once("Nimbra_GetShopInfos", Answer().Output(2, header));
  shops.QueryPageShops({});
  ASSERT_TRUE(PumpIdle());
  const ShopPageInfo page = Cached();
  EXPECT_EQ(page.nTotal, 8);
  EXPECT_TRUE(page.vecShops.empty());
}

// Reads the cache from inside its notification, as a screen does.
struct ReadingObserver : IBussinessManagerObserver {
  explicit ReadingObserver(Orvane::IBussinessManager& shops) : shops(shops) {}
  void OnNotify(const Param& param) override {
    ShopPageInfo page;
    shops.GetPageShops(page);
    seen.push_back(page.vecShops.empty() ? std::string() : page.vecShops[0].strText1);
    requests.push_back(param.nRequestNum);
  }
  Orvane::IBussinessManager& shops;
  std::vector<std::string> seen;
  std::vector<int> requests;
};

TEST_F(ShopManagerTest, ObserverReadsTheNewPageFromItsNotification) {
  ReadingObserver reader(shops);
  shops.AddObserver(&reader);
  NimbraStub::Once("Nimbra_GetShopInfos", Page(1, {Shop("fresh")}));
  const int request = shops.QueryPageShops({});
  ASSERT_TRUE(PumpUntil([&] { return !reader.seen.empty(); }));
  EXPECT_EQ(reader.seen, std::vector<std::string>{"fresh"});
  EXPECT_EQ(reader.requests, std::vector<int>{request});
  shops.RemoveObserver(&reader);
}

TEST_F(ShopManagerTest, DeleteRecords) {
  NimbraStub::Once("Nimbra_BatchDeleteShops", Answer());
  NimbraStub::Once("Nimbra_BatchDeleteShops", Answer());
  NimbraStub::Once("Nimbra_BatchDeleteShops", Answer().Return(5));
  const int first = shops.DeleteShops({"s1", std::string(70, 'x')});
  const int second = shops.DeleteShops({});
  shops.DeleteShops({"s3"});
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 3u);
  EXPECT_EQ(observer.params[0].nOperation, IBussinessManagerObserver::eDeleteShops);
  EXPECT_EQ(observer.params[0].nRequestNum, first);
  EXPECT_EQ(observer.params[1].nRequestNum, second);
  EXPECT_EQ(observer.params[2].nErrorCode, 5);

  const auto calls = NimbraStub::Calls("Nimbra_BatchDeleteShops");
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].Int(0), 9);
  EXPECT_EQ(calls[0].Record<NimbraShopList>(1).nCount, 2);
  EXPECT_EQ(TextFields(calls[0].args[1].extra.at(0), 64), (std::vector<std::string>{"s1", std::string(63, 'x')}));
  const auto empty = calls[1].Record<NimbraShopList>(1);
  EXPECT_EQ(empty.nCount, 0);
  EXPECT_EQ(empty.pShopIds, nullptr);
  EXPECT_EQ(LogLines("Orvane::CBussinessManager::HandleDeleteShops").back().text,
            "Nimbra_BatchDeleteShops failed. error code = 5");
}

TEST_F(ShopManagerTest, MoveRecord) {
  NimbraStub::Once("Nimbra_BatchMoveShops", Answer());
  NimbraStub::Once("Nimbra_BatchMoveShops", Answer().Return(-1));
  const int request = shops.MoveShops(std::string(140, 'd'), {"s1", "s2", "s3"});
  shops.MoveShops("dest", {});
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  EXPECT_EQ(observer.params[0].nOperation, IBussinessManagerObserver::eMoveShops);
  EXPECT_EQ(observer.params[0].nRequestNum, request);
  EXPECT_EQ(observer.params[0].nErrorCode, 0);
  EXPECT_EQ(observer.params[1].nErrorCode, -1);

  const auto calls = NimbraStub::Calls("Nimbra_BatchMoveShops");
  ASSERT_EQ(calls.size(), 2u);
  const auto move = calls[0].Record<NimbraShopMove>(1);
  EXPECT_EQ(std::string(move.szDestOrgCode), std::string(127, 'd'));
  EXPECT_EQ(move.struShops.nCount, 3);
  EXPECT_EQ(TextFields(calls[0].args[1].extra.at(0), 64), (std::vector<std::string>{"s1", "s2", "s3"}));
  const auto empty = calls[1].Record<NimbraShopMove>(1);
  EXPECT_STREQ(empty.szDestOrgCode, "dest");
  EXPECT_EQ(empty.struShops.nCount, 0);
  EXPECT_EQ(empty.struShops.pShopIds, nullptr);
  const auto lines = LogLines("Orvane::CBussinessManager::HandleMoveShops");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "Nimbra_BatchMoveShops success.");
  EXPECT_EQ(lines[1].text, "Nimbra_BatchMoveShops failed. error code = -1");
}

}  // namespace
}  // namespace OrvaneTest
