// The managers' observer lists: each manager calls its observers' own
// notification operation, newest first or in the order they were added.
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "storage/StorageManager.h"
#include "system/SystemConfig.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

struct StorageObserver : Orvane::IStorageManagerObserver {
  StorageObserver(std::vector<char>& order, char name) : order(order), name(name) {}
  void OnStorageManagerNotify(const Param& param) override {
    order.push_back(name);
    last = param;
  }
  std::vector<char>& order;
  char name;
  Param last;
};

struct SystemObserver : Orvane::ISystemConfigObserver {
  SystemObserver(std::vector<char>& order, char name) : order(order), name(name) {}
  void OnNotify(const Param&) override { order.push_back(name); }
  std::vector<char>& order;
  char name;
};

using ObserverOrderTest = PlatformTest;

TEST_F(ObserverOrderTest, StorageManagerCallsItsOwnOperationNewestFirst) {
  auto manager = boost::make_shared<Orvane::CStorageManager>(7);
  Orvane::CStorageManagerDelegate delegate(manager);
  std::vector<char> order;
  StorageObserver a(order, 'a'), b(order, 'b');
  delegate.AddObserver(&a);
  delegate.AddObserver(&b);
  Orvane::IStorageManagerObserver::Param param;
  param.sdkHandle = 7;
  param.operationType = 3;
  manager->Notify(param);
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(order, (std::vector<char>{'b', 'a'}));
  EXPECT_EQ(a.last.operationType, 3);
  EXPECT_EQ(a.last.resultFlag, 1);
}

TEST_F(ObserverOrderTest, SystemConfigCallsObserversInTheOrderAdded) {
  auto manager = boost::make_shared<Orvane::CSystemConfig>(7);
  Orvane::CSystemConfigDelegate delegate(manager);
  std::vector<char> order;
  SystemObserver a(order, 'a'), b(order, 'b');
  delegate.AddObserver(&a);
  delegate.AddObserver(&b);
  manager->Notify(Orvane::ISystemConfigObserver::Param());
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(order, (std::vector<char>{'a', 'b'}));
}

}  // namespace
}  // namespace OrvaneTest
