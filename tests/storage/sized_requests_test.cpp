// Requests sized from the caller's lists: a list whose request would pass the
// platform's signed 32 bits is answered with the local failure code, before
// anything is allocated or called; the manager then answers the next request
// as usual. The system configuration manager's server-function change is one
// of them, so its manager stands beside the storage manager here.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "storage/StorageFixture.h"
#include "system/SystemConfig.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using Orvane::ServerFunction;

// The first list lengths past 32 bits: 1024-byte disk slots, 256-byte server functions.
constexpr size_t kDiskSlotsPast = 2097152;       // 2^31 bytes of slots
constexpr size_t kServerFunctionsPast = 8388608;  // 4 + 2^31 bytes

// What a notification of either manager says.
struct Notified {
  int operation = -1;
  int errorCode = 0;
  int requestNumber = -1;
};

class SizedRequestTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    systemManager->SetUserManager(&user);
    system->AddObserver(&systemObserver);
  }

  // Runs the queued work; the one notification it gave, of either manager.
  Notified OnlyNotified() {
    EXPECT_TRUE(PumpIdle());
    EXPECT_EQ(observer.params.size() + systemObserver.params.size(), 1u);
    Notified notified;
    if (!observer.params.empty()) {
      const StorageParam& param = observer.params.back();
      notified = {param.operationType, param.errorCode, param.requestNumber};
    } else if (!systemObserver.params.empty()) {
      const Orvane::ISystemConfigObserver::Param& param = systemObserver.params.back();
      notified = {param.operation, param.errorCode, param.requestNumber};
    }
    observer.params.clear();
    systemObserver.params.clear();
    return notified;
  }

  boost::shared_ptr<Orvane::CSystemConfig> systemManager = boost::make_shared<Orvane::CSystemConfig>(kManagerKey);
  boost::shared_ptr<Orvane::ISystemConfig> system = boost::make_shared<Orvane::CSystemConfigDelegate>(systemManager);
  RecordingObserver<Orvane::ISystemConfigObserver> systemObserver;
};

struct SizedCase {
  const char* function;
  int operation;
  std::function<int()> past;   // a request of a list past 32 bits (its entries empty)
  std::function<int()> usual;  // the same operation with a short list
};

TEST_F(SizedRequestTest, AListPastThirtyTwoBitsIsRefusedWithoutACallAndTheNextIsAnswered) {
  const std::vector<SizedCase> cases = {
      {"Nimbra_AddDiskGroup", Kind::eAddDiskGroup,
       [&] { return storage->AddDiskGroup({"g", "srv", std::vector<std::string>(kDiskSlotsPast), {"c1", "c2"}}); },
       [&] { return storage->AddDiskGroup({"g", "srv", {"d1"}, {"c1"}}); }},
      {"Nimbra_UpdateDiskGroup", Kind::eUpdateDiskGroup,
       [&] { return storage->UpdateDiskGroup({"id", "g", "srv", std::vector<std::string>(kDiskSlotsPast), {}}); },
       [&] { return storage->UpdateDiskGroup({"id", "g", "srv", {"d1"}, {"c1"}}); }},
      {"Nimbra_AddRaidDisk", Kind::eAddRaidDisk,
       [&] { return storage->AddRaidDisk({"srv", 5, std::vector<std::string>(kDiskSlotsPast)}); },
       [&] { return storage->AddRaidDisk({"srv", 5, {"d1", "d2"}}); }},
      {"Nimbra_SetServerFunction", 43,
       [&] { return system->SetServerFunction(std::vector<ServerFunction>(kServerFunctionsPast)); },
       [&] { return system->SetServerFunction({ServerFunction{"f", 1}}); }},
  };
  for (const SizedCase& c : cases) {
    SCOPED_TRACE(c.function);
    NimbraStub::Reset();
    tovi::DPrintLog::instance()->Clear();
    const int refused = c.past();
    EXPECT_NE(refused, -1);
    Notified notified = OnlyNotified();
    EXPECT_EQ(notified.operation, c.operation);
    EXPECT_EQ(notified.errorCode, Orvane::kLocalFailure);
    EXPECT_EQ(notified.requestNumber, refused);
    EXPECT_TRUE(NimbraStub::Calls().empty());
    EXPECT_TRUE(LogLines().empty());

    NimbraStub::Script(c.function, Answer().Return(5));
    const int answered = c.usual();
    notified = OnlyNotified();
    EXPECT_EQ(notified.operation, c.operation);
    EXPECT_EQ(notified.errorCode, 5);
    EXPECT_EQ(notified.requestNumber, answered);
    const auto calls = NimbraStub::Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, c.function);
    EXPECT_EQ(calls[0].Int(0), kLoginHandle);
  }
}

TEST(SizedRequestSize, WorksInSixtyFourBitsPastTheThirtyTwoBitLimit) {
  EXPECT_EQ(Orvane::DiskGroupUpdateSize(2, 3), 2 * 1024 + 3 * 64);
  EXPECT_EQ(Orvane::DiskGroupUpdateSize(0, 0), 0);
  EXPECT_LE(Orvane::DiskGroupUpdateSize(2097151, 15), INT32_MAX);  // 2147483584
  EXPECT_EQ(Orvane::DiskGroupUpdateSize(2097151, 16), 2147483648LL);
  EXPECT_EQ(Orvane::DiskGroupUpdateSize(kDiskSlotsPast, 0), 2147483648LL);
  EXPECT_EQ(Orvane::RaidAddSize(3), 3 * 1024);
  EXPECT_LE(Orvane::RaidAddSize(kDiskSlotsPast - 1), INT32_MAX);
  EXPECT_EQ(Orvane::RaidAddSize(kDiskSlotsPast), 2147483648LL);
  EXPECT_EQ(Orvane::ServerFunctionSetSize(0), 4);
  EXPECT_EQ(Orvane::ServerFunctionSetSize(2), 4 + 2 * 256);
  EXPECT_LE(Orvane::ServerFunctionSetSize(kServerFunctionsPast - 1), INT32_MAX);  // 2147483396
  EXPECT_EQ(Orvane::ServerFunctionSetSize(kServerFunctionsPast), 2147483652LL);
}

}  // namespace
}  // namespace OrvaneTest
