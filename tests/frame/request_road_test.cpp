#include <functional>
#include <new>
#include <set>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "RoadManager.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

using Observer = RecordingObserver<IRoadObserver>;

class RoadTest : public PlatformTest {
 protected:
  boost::shared_ptr<CRoadManager> manager = boost::make_shared<CRoadManager>(7);
  FakeUser user;
  Observer observer;
};

TEST_F(RoadTest, NotReadyReturnsMinusOneAndNeverNotifies) {
  manager->AddObserver(&observer);
  EXPECT_EQ(manager->Read("x"), -1);
  EXPECT_EQ(manager->Fire("x"), -1);
  manager->SetUserManager(&user);
  manager->ClearUserManager();
  EXPECT_EQ(manager->Read("x"), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_EQ(NimbraStub::Calls().size(), 0u);
}

TEST_F(RoadTest, EachRequestGetsItsOwnNumberAndNotification) {
  manager->SetUserManager(&user);
  manager->AddObserver(&observer);
  NimbraStub::Script("Nimbra_AudioGetFileListInfo", NimbraStub::Answer().Deliver(3500, NimbraStub::Blob(16)));
  const int first = manager->Read("one");
  const int second = manager->Read("two");
  EXPECT_NE(first, second);
  EXPECT_NE(first, -1);
  EXPECT_NE(first, 0);
  ASSERT_TRUE(PumpUntil([&] { return observer.params.size() == 2; }));
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  // One queue runs in order, so the notifications arrive in request order.
  EXPECT_EQ(observer.params[0].nRequestNum, first);
  EXPECT_EQ(observer.params[0].strParam, "one");
  EXPECT_EQ(observer.params[1].nRequestNum, second);
  EXPECT_EQ(observer.params[1].strParam, "two");
  EXPECT_EQ(observer.params[0].nPlatformHandle, 7);
  EXPECT_EQ(observer.params[0].vecCodes, std::vector<int>{3500});

  const auto calls = NimbraStub::Calls("Nimbra_AudioGetFileListInfo");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Int(0), 7);
  EXPECT_EQ(calls[0].Text(1), "one");
  EXPECT_EQ(calls[1].Text(1), "two");
}

TEST_F(RoadTest, RequestNumbersNeverRepeatOrTakeReservedValues) {
  manager->SetUserManager(&user);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int n = manager->Read("");
    EXPECT_NE(n, 0);
    EXPECT_NE(n, -1);
    EXPECT_TRUE(seen.insert(n).second);
  }
}

TEST_F(RoadTest, OperationWithoutNumberReturnsZeroAndStillNotifies) {
  manager->SetUserManager(&user);
  manager->AddObserver(&observer);
  EXPECT_EQ(manager->Fire("f"), 0);
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].nOperation, 1);
  EXPECT_EQ(observer.params[0].nRequestNum, 0);
}

TEST_F(RoadTest, FailedCallNotifiesExactlyOnceWithTheCode) {
  manager->SetUserManager(&user);
  manager->AddObserver(&observer);
  NimbraStub::Script("Nimbra_AudioGetFileListInfo", NimbraStub::Answer().Return(-42));
  manager->Read("x");
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].nErrorCode, -42);
}

// A worker's exception stays in the plug-in: the request is given up with one
// failure line naming the handler and no notification, and the queue goes on.
TEST_F(RoadTest, AThrowingCallIsGivenUpAndTheNextRequestIsAnswered) {
  struct Kind {
    const char* szPlatformFunction;
    std::function<void(CRoadManager&)> post;
    const char* szHandler;
    int nOperation;
  };
  const Kind kinds[] = {
      {"Nimbra_AudioGetFileListInfo", [](CRoadManager& m) { m.Read("x"); },
       "OrvaneTest::CRoadManagerT<(Common::ObserverOrder)0>::HandleRead", 0},
      {"Nimbra_AudioUpdateFileListInfo", [](CRoadManager& m) { m.Fire("x"); },
       "OrvaneTest::CRoadManagerT<(Common::ObserverOrder)0>::HandleFire", 1},
      {"Nimbra_AudioUpdateFileListInfo", [](CRoadManager& m) { m.Notice("x"); },
       "OrvaneTest::CRoadManagerT<(Common::ObserverOrder)0>::HandleNotice", 2},
  };
  manager->SetUserManager(&user);
  manager->AddObserver(&observer);
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.szHandler);
    NimbraStub::Reset();
    tovi::DPrintLog::instance()->Clear();
    observer.params.clear();
    NimbraStub::Once(kind.szPlatformFunction,
                     NimbraStub::Answer().Do([](const std::vector<void*>&) { throw std::bad_alloc(); }));
    NimbraStub::Script(kind.szPlatformFunction, NimbraStub::Answer().Return(5));
    kind.post(*manager);
    kind.post(*manager);
    ASSERT_TRUE(PumpIdle());
    EXPECT_EQ(NimbraStub::CallCount(kind.szPlatformFunction), 2u);
    ASSERT_EQ(observer.params.size(), 1u);
    EXPECT_EQ(observer.params[0].nOperation, kind.nOperation);
    EXPECT_EQ(observer.params[0].nErrorCode, 5);
    const auto lines = LogLines(kind.szHandler);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].file, "Logical/Orvane/RoadManager");
    EXPECT_EQ(lines[0].level, Orvane::kLogFailure);
    EXPECT_EQ(lines[0].text, std::bad_alloc().what());
  }
}

TEST_F(RoadTest, NewestObserverFirstAndDuplicatesCount) {
  manager->SetUserManager(&user);
  std::vector<char> order;
  OrderObserver a(order, 'A'), b(order, 'B');
  EXPECT_TRUE(manager->AddObserver(&a));
  EXPECT_TRUE(manager->AddObserver(&b));
  EXPECT_TRUE(manager->AddObserver(&a));
  manager->Read("x");
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(order, (std::vector<char>{'A', 'B', 'A'}));

  order.clear();
  EXPECT_TRUE(manager->RemoveObserver(&a));  // removes the front (newest) entry only
  manager->Read("x");
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(order, (std::vector<char>{'B', 'A'}));
}

TEST_F(RoadTest, NullAndUnknownObservers) {
  EXPECT_FALSE(manager->AddObserver(nullptr));
  EXPECT_EQ(manager->ObserverCount(), 0u);
  Observer stranger;
  manager->AddObserver(&observer);
  EXPECT_TRUE(manager->RemoveObserver(&stranger));
  EXPECT_TRUE(manager->RemoveObserver(nullptr));
  EXPECT_EQ(manager->ObserverCount(), 1u);
}

TEST_F(RoadTest, AppendingListNotifiesOldestFirst) {
  using Appending = CRoadManagerT<Common::ObserverOrder::OldestFirst>;
  auto appending = boost::make_shared<Appending>(7);
  appending->SetUserManager(&user);
  std::vector<char> order;
  OrderObserver a(order, 'A'), b(order, 'B');
  appending->AddObserver(&a);
  appending->AddObserver(&b);
  appending->Read("x");
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(order, (std::vector<char>{'A', 'B'}));
}

TEST_F(RoadTest, StoppedButHeldManagerStillDeliversQueuedRequests) {
  manager->SetUserManager(&user);
  manager->AddObserver(&observer);
  auto latch = std::make_shared<NimbraStub::Latch>();
  NimbraStub::Once("Nimbra_AudioGetFileListInfo", NimbraStub::Answer().Hold(latch));
  manager->Read("a");
  manager->Read("b");
  ASSERT_TRUE(latch->WaitEntered());
  manager->ClearUserManager();  // the registry stops; a screen still holds the manager
  EXPECT_EQ(manager->Read("c"), -1);
  latch->Release();
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(observer.params.size(), 2u);
}

}  // namespace
}  // namespace OrvaneTest
