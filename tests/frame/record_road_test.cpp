// A converted list on its way from the worker to the observers and into a
// cache: built once, never copied on the way, the same record shown to every
// observer; the getter alone copies.
#include <atomic>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "ListManager.h"
#include "frame/HeldTask.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

class RecordRoadTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    manager->SetUserManager(&user);
    manager->AddObserver(&first);
    manager->AddObserver(&second);
    NimbraStub::Script("Nimbra_AudioGetFileListInfo", NimbraStub::Answer().Deliver(3500, Quads(kCount)));
    CountedList::nCopies = 0;
  }

  static constexpr size_t kCount = 40;
  boost::shared_ptr<CListManager> manager = boost::make_shared<CListManager>(7);
  FakeUserManager user;
  ListObserver first;
  ListObserver second;
};

TEST_F(RecordRoadTest, MovedRecordReachesBothObserversWithoutACopy) {
  const int n = manager->Read("x");
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(CountedList::nCopies, 0);
  ASSERT_EQ(first.records.size(), 1u);
  ASSERT_EQ(second.records.size(), 1u);
  EXPECT_EQ(first.records[0], second.records[0]);  // one record, shown to both
  EXPECT_EQ(first.requests[0], n);
  EXPECT_EQ(first.shown[0], ExpectedTexts(kCount));
  EXPECT_EQ(second.shown[0], first.shown[0]);
}

TEST_F(RecordRoadTest, CacheAndNotificationShareOneListAndTheGetterCopies) {
  // The first observer reads the cache inside its notification: the observer
  // lock is held, the cache lock is taken after it.
  second.pReadCache = manager.get();
  manager->Keep("x");
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(first.records.size(), 1u);
  ASSERT_EQ(second.records.size(), 1u);
  EXPECT_EQ(first.records[0], second.records[0]);
  EXPECT_EQ(first.shown[0], ExpectedTexts(kCount));
  EXPECT_EQ(second.shown[0], first.shown[0]);
  // The getter's copy inside the notification is the only one.
  EXPECT_EQ(second.cached, std::vector<size_t>{kCount});
  EXPECT_EQ(CountedList::nCopies, 1);

  CountedList copy;
  manager->GetKept(copy);
  EXPECT_EQ(CountedList::nCopies, 2);
  ASSERT_EQ(copy.items.size(), kCount);
  // A copy indeed: changing it leaves the cache as it was.
  copy.items.clear();
  CountedList again;
  manager->GetKept(again);
  EXPECT_EQ(again.items.size(), kCount);
}

TEST_F(RecordRoadTest, NamedRecordIsCopiedExactlyOnce) {
  manager->Named("x");
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(CountedList::nCopies, 1);
  ASSERT_EQ(first.shown.size(), 1u);
  EXPECT_EQ(first.shown[0], ExpectedTexts(kCount));
  EXPECT_EQ(first.records[0], second.records[0]);
}

TEST_F(RecordRoadTest, RequestArgumentIsCopiedOnceFromTheCallerAndMovedFromATemporary) {
  CountedList list;
  list.items.resize(3);
  manager->Send(list);
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(CountedList::nCopies, 1);
  manager->SendTemporary(std::move(list));
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(CountedList::nCopies, 1);
  ASSERT_EQ(first.shown.size(), 2u);
  EXPECT_EQ(first.shown[1].size(), 3u);
}

// ---- A record that can only be moved ----

struct IMoveOnlyObserver {
  struct Param {
    int sdkHandle = 0;
    int operationType = 0;
    int errorCode = 0;
    int requestNumber = 0;
    std::unique_ptr<std::vector<std::string>> pNames;
  };
  virtual ~IMoveOnlyObserver() = default;
  virtual void OnMoveOnlyNotify(const Param& param) = 0;
};
static_assert(!std::is_copy_constructible<IMoveOnlyObserver::Param>::value, "the record must be move-only");

class CMoveOnlyManager
    : public Orvane::CManagerBase<CMoveOnlyManager, IMoveOnlyObserver, Common::ObserverOrder::OldestFirst,
                                  &IMoveOnlyObserver::OnMoveOnlyNotify> {
 public:
  static constexpr char kLogFile[] = "Logical/Orvane/MoveOnlyManager";
  CMoveOnlyManager() : CManagerBase(9, "CMoveOnlyManager") {}

  int Names() { return Request<&CMoveOnlyManager::HandleNames>(m_nPlatformHandle); }
  int Plain(int nCode) { return Request<&CMoveOnlyManager::HandlePlain>(m_nPlatformHandle, nCode); }
  int Shared() { return Request<&CMoveOnlyManager::HandleShared>(m_nPlatformHandle); }

  void HandleNames(int, int nRequestNum) {
    Param param = NewParam(1, 0);
    param.requestNumber = nRequestNum;
    param.pNames = std::make_unique<std::vector<std::string>>(std::vector<std::string>{"north", "south"});
    pSent = param.pNames.get();
    Notify(std::move(param));
  }
  void HandlePlain(int, int nCode, int nRequestNum) { NotifyResult(2, nCode, nRequestNum); }
  void HandleShared(int, int nRequestNum) {
    Param param = NewParam(3, 0);
    param.requestNumber = nRequestNum;
    param.pNames = std::make_unique<std::vector<std::string>>(1, "east");
    Notify(std::make_shared<const Param>(std::move(param)));
  }

  std::atomic<const std::vector<std::string>*> pSent{nullptr};
};

struct MoveOnlyObserver : IMoveOnlyObserver {
  void OnMoveOnlyNotify(const Param& param) override {
    operations.push_back(param.operationType);
    requests.push_back(param.requestNumber);
    lists.push_back(param.pNames.get());
    names.push_back(param.pNames ? *param.pNames : std::vector<std::string>());
  }
  std::vector<int> operations;
  std::vector<int> requests;
  std::vector<const std::vector<std::string>*> lists;
  std::vector<std::vector<std::string>> names;
};

TEST_F(PlatformTest, MoveOnlyRecordArrivesAtEveryObserverInEachForm) {
  auto manager = boost::make_shared<CMoveOnlyManager>();
  FakeUserManager user;
  MoveOnlyObserver a, b;
  manager->SetUserManager(&user);
  manager->AddObserver(&a);
  manager->AddObserver(&b);
  const int nNames = manager->Names();
  ASSERT_TRUE(PumpIdle());
  const int nPlain = manager->Plain(-5);
  ASSERT_TRUE(PumpIdle());
  manager->Shared();
  ASSERT_TRUE(PumpIdle());

  for (const MoveOnlyObserver* observer : {&a, &b}) {
    ASSERT_EQ(observer->operations, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(observer->requests[0], nNames);
    EXPECT_EQ(observer->requests[1], nPlain);
    // The list the worker built is the one the observers read.
    EXPECT_EQ(observer->lists[0], manager->pSent.load());
    EXPECT_EQ(observer->names[0], (std::vector<std::string>{"north", "south"}));
    EXPECT_EQ(observer->lists[1], nullptr);
    EXPECT_EQ(observer->names[2], std::vector<std::string>{"east"});
  }
  EXPECT_EQ(a.lists, b.lists);
}

// ---- The task under the road ----

TEST(HeldTaskTest, CallableIsMovedInOnceAndRunsWithItsCaptures) {
  CountedList::nCopies = 0;
  CountedList list;
  list.items.resize(5);
  size_t nSeen = 0;
  std::unique_ptr<Common::CTask> task(
      Orvane::NewHeldTask([list = std::move(list), &nSeen]() { nSeen = list.items.size(); }));
  std::unique_ptr<Common::CTask> moveOnly(
      Orvane::NewHeldTask([owned = std::make_unique<int>(4), &nSeen]() { nSeen += static_cast<size_t>(*owned); }));
  task->Exec();
  moveOnly->Exec();
  EXPECT_EQ(nSeen, 9u);
  EXPECT_EQ(CountedList::nCopies, 0);
}

}  // namespace
}  // namespace OrvaneTest
