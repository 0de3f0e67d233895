// The manager base across the records' spellings of their opening fields,
// observers whose operation is not OnNotify, other queues and the keyed stores.
#include <map>
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Nimbra/Nimbra.h"
#include "frame/KeyedStore.h"
#include "frame/ManagerBase.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {

// The three spellings, and one record with no error code nor request number.
struct IHandleObserver {
  struct Param {
    int sdkHandle = 0;
    int operationType = 0;
    int errorCode = 0;
    int requestNumber = 0;
  };
  virtual ~IHandleObserver() = default;
  virtual void OnHandleNotify(const Param& param) = 0;
};
struct IKeyObserver {
  struct Param {
    int managerId = 0;
    int operation = 0;
    int errorCode = 0;
    int requestNumber = 0;
  };
  virtual ~IKeyObserver() = default;
  virtual void OnNotify(const Param& param) = 0;
};
struct ILiveObserver {
  struct Param {
    int sdkHandle = 0;
    int operationType = 0;
    std::string name;
  };
  virtual ~ILiveObserver() = default;
  virtual void OnLiveNotify(const Param& param) = 0;
};

}  // namespace OrvaneTest

ORVANE_TEST_NOTIFY_OPERATION(OrvaneTest::IHandleObserver, OnHandleNotify)
ORVANE_TEST_NOTIFY_OPERATION(OrvaneTest::ILiveObserver, OnLiveNotify)

namespace OrvaneTest {
namespace {

template <class ObserverT, void (ObserverT::*pfnNotify)(const typename ObserverT::Param&)>
class CSpellingManager
    : public Orvane::CManagerBase<CSpellingManager<ObserverT, pfnNotify>, ObserverT,
                                  Common::ObserverOrder::OldestFirst, pfnNotify> {
  using Base = Orvane::CManagerBase<CSpellingManager, ObserverT, Common::ObserverOrder::OldestFirst, pfnNotify>;

 public:
  static constexpr char kLogFile[] = "Logical/Orvane/SpellingManager";
  explicit CSpellingManager(int nKey) : Base(nKey, "CSpellingManager") {}

  int Fail(int nCode) { return this->template Request<&CSpellingManager::HandleFail>(this->CurrentPlatformHandle(), nCode); }
  // Runs on another queue than the manager's own.
  int FailOn(const std::string& strQueue, int nCode) {
    return this->template RequestOn<&CSpellingManager::HandleFail>(strQueue, this->CurrentPlatformHandle(), nCode);
  }
  int FailWithoutNumberOn(const std::string& strQueue, int nCode) {
    return this->template RequestWithoutNumberOn<&CSpellingManager::HandleFailWithoutNumber>(strQueue, this->CurrentPlatformHandle(), nCode);
  }
  void HandleFail(int nPlatformHandle, int nCode, int nRequestNum) {
    const int ret = Nimbra_AudioUpdateFileListInfo(nPlatformHandle, "x", nullptr, nullptr);
    this->NotifyResult(nCode, ret, nRequestNum);
  }
  void HandleFailWithoutNumber(int nPlatformHandle, int nCode) { HandleFail(nPlatformHandle, nCode, 0); }
  typename ObserverT::Param Opening(int nOperation, int nErrorCode) const {
    return this->NewParam(nOperation, nErrorCode);
  }
};

using HandleManager = CSpellingManager<IHandleObserver, &IHandleObserver::OnHandleNotify>;
using KeyManager = CSpellingManager<IKeyObserver, &IKeyObserver::OnNotify>;

class ManagerBaseTest : public PlatformTest {
 protected:
  FakeUserManager user{31};  // the platform handle differs from the managers' keys
};

TEST_F(ManagerBaseTest, EachSpellingCarriesKeyOperationCodeAndNumber) {
  NimbraStub::Script("Nimbra_AudioUpdateFileListInfo", NimbraStub::Answer().Return(-7));
  auto handleManager = boost::make_shared<HandleManager>(5);
  auto keyManager = boost::make_shared<KeyManager>(6);
  handleManager->SetUserManager(&user);
  keyManager->SetUserManager(&user);
  RecordingObserver<IHandleObserver> handleObserver;
  RecordingObserver<IKeyObserver> keyObserver;
  handleManager->AddObserver(&handleObserver);
  keyManager->AddObserver(&keyObserver);

  const int handleNumber = handleManager->Fail(3);
  const int keyNumber = keyManager->Fail(4);
  ASSERT_TRUE(PumpIdle());

  ASSERT_EQ(handleObserver.params.size(), 1u);
  EXPECT_EQ(handleObserver.params[0].sdkHandle, 5);
  EXPECT_EQ(handleObserver.params[0].operationType, 3);
  EXPECT_EQ(handleObserver.params[0].errorCode, -7);
  EXPECT_EQ(handleObserver.params[0].requestNumber, handleNumber);
  ASSERT_EQ(keyObserver.params.size(), 1u);
  EXPECT_EQ(keyObserver.params[0].managerId, 6);
  EXPECT_EQ(keyObserver.params[0].operation, 4);
  EXPECT_EQ(keyObserver.params[0].errorCode, -7);
  EXPECT_EQ(keyObserver.params[0].requestNumber, keyNumber);
  // The platform call took the user manager's handle, not the key.
  for (const auto& call : NimbraStub::Calls("Nimbra_AudioUpdateFileListInfo")) EXPECT_EQ(call.Int(0), 31);
}

TEST_F(ManagerBaseTest, RecordWithoutErrorCodeGetsHandleAndOperation) {
  class CLive : public Orvane::CManagerBase<CLive, ILiveObserver, Common::ObserverOrder::NewestFirst,
                                            &ILiveObserver::OnLiveNotify> {
   public:
    CLive() : CManagerBase(9, "CLive") {}
    using CManagerBase::NewParam;
  };
  auto live = boost::make_shared<CLive>();
  const ILiveObserver::Param param = live->NewParam(1, -3);
  EXPECT_EQ(param.sdkHandle, 9);
  EXPECT_EQ(param.operationType, 1);
  RecordingObserver<ILiveObserver> observer;
  live->AddObserver(&observer);
  live->Notify(param);
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].operationType, 1);
}

TEST_F(ManagerBaseTest, AnotherQueueRunsBesideTheManagersOwn) {
  // The manager's own queue is held inside a call; a request on another queue still completes.
  auto latch = std::make_shared<NimbraStub::Latch>();
  NimbraStub::Once("Nimbra_AudioUpdateFileListInfo", NimbraStub::Answer().Hold(latch));
  auto manager = boost::make_shared<KeyManager>(6);
  manager->SetUserManager(&user);
  CountingObserver<IKeyObserver> observer;
  manager->AddObserver(&observer);
  ASSERT_GT(manager->Fail(1), 0);
  ASSERT_TRUE(latch->WaitEntered());
  ASSERT_GT(manager->FailOn("CStorageManager", 2), 0);
  EXPECT_EQ(manager->FailWithoutNumberOn("CStorageManager", 3), 0);
  EXPECT_TRUE(PumpUntil([&] { return observer.nNotified == 2; }));
  latch->Release();
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(observer.nNotified, 3);
  manager->ClearUserManager();
  EXPECT_EQ(manager->FailOn("CStorageManager", 2), -1);
  EXPECT_EQ(manager->FailWithoutNumberOn("CStorageManager", 2), -1);
}

TEST(KeyedStore, StoreReplacesTakeEmptiesReadKeeps) {
  std::map<int, std::string> store;
  Orvane::StoreEntry(store, 4, std::string("first"));
  Orvane::StoreEntry(store, 4, std::string("second"));
  std::string out = "untouched";
  EXPECT_EQ(Orvane::TakeResult(store, 5, out), -1);
  EXPECT_EQ(out, "untouched");
  EXPECT_TRUE(Orvane::ReadEntry(store, 4, out));
  EXPECT_EQ(out, "second");
  out.clear();
  EXPECT_EQ(Orvane::TakeResult(store, 4, out), 0);
  EXPECT_EQ(out, "second");
  out = "untouched";
  EXPECT_EQ(Orvane::TakeResult(store, 4, out), -1);
  EXPECT_FALSE(Orvane::ReadEntry(store, 4, out));
  EXPECT_EQ(out, "untouched");
}

}  // namespace
}  // namespace OrvaneTest
