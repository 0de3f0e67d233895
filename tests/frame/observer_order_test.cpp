// The managers' observer lists: each manager calls its observers' own
// notification operation, newest first or in the order they were added.
#include <iterator>
#include <set>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "plugin/ManagerOperations.h"
#include "plugin/RegistryFixture.h"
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

using Orvane::ManagerKind;
using Common::ObserverOrder;

struct OrderCase {
  ManagerKind kind;
  ObserverOrder order;
};

// The managers of the recording, event, storage, device and organisation
// screens, and the audio-file manager, call the newest observer first; those
// of the system, server, map, investigation and inspection screens call them
// in the order they were added.
const OrderCase kOrders[] = {
    {ManagerKind::EventConfig, ObserverOrder::NewestFirst},
    {ManagerKind::RecordConfig, ObserverOrder::NewestFirst},
    {ManagerKind::TimeTemplateConfig, ObserverOrder::NewestFirst},
    {ManagerKind::SystemConfig, ObserverOrder::OldestFirst},
    {ManagerKind::RemoteDevice, ObserverOrder::NewestFirst},
    {ManagerKind::StorageManager, ObserverOrder::NewestFirst},
    {ManagerKind::AudioFileManager, ObserverOrder::NewestFirst},
    {ManagerKind::EmapManager, ObserverOrder::OldestFirst},
    {ManagerKind::BussinessManager, ObserverOrder::NewestFirst},
    {ManagerKind::RecordBackupConfig, ObserverOrder::NewestFirst},
    {ManagerKind::Investigation, ObserverOrder::OldestFirst},
    {ManagerKind::ServerConfig, ObserverOrder::OldestFirst},
    {ManagerKind::ResourceConfig, ObserverOrder::NewestFirst},
    {ManagerKind::DomainManager, ObserverOrder::NewestFirst},
    {ManagerKind::QuickCommand, ObserverOrder::NewestFirst},
    {ManagerKind::P2PServerManager, ObserverOrder::NewestFirst},
    {ManagerKind::RealInspection, ObserverOrder::OldestFirst},
};

using ObserverOrderTableTest = RegistryTest;

TEST_F(ObserverOrderTableTest, EveryManagerOfTheRegistryCallsItsObserversInItsOwnOrder) {
  Start();
  user.ReportLogin(7);
  std::set<ManagerKind> covered;
  for (const OrderCase& c : kOrders) {
    const ManagerOperation& operation = OperationOf(c.kind);
    SCOPED_TRACE(operation.name);
    covered.insert(c.kind);
    std::vector<char> calls;
    {
      // Observer a is added before b.
      const auto observers = operation.observe(*delegate, 7, calls);
      EXPECT_NE(operation.request(*delegate, 7), -1);
      ASSERT_TRUE(PumpIdle());
    }
    EXPECT_EQ(NimbraStub::CallCount(operation.function), 1u);
    const std::vector<char> expected =
        c.order == ObserverOrder::NewestFirst ? std::vector<char>{'b', 'a'} : std::vector<char>{'a', 'b'};
    EXPECT_EQ(calls, expected);
  }
  EXPECT_EQ(covered.size(), kManagerKinds);
  EXPECT_EQ(std::size(kOrders), kManagerKinds);
}

}  // namespace
}  // namespace OrvaneTest
