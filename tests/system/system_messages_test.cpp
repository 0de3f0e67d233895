// Server messages 344, 345 and 351, pushed by the host and routed by the
// registry to the system configuration manager of their key.
#include <cstring>
#include <string>
#include <vector>

#include "Nimbra/Nimbra.h"
#include "Orvane/ISystemConfig.h"
#include "plugin/RegistryFixture.h"

namespace OrvaneTest {
namespace {

using Param = Orvane::ISystemConfigObserver::Param;

class SystemMessageTest : public RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    user.LoginManager(7);
    Start();
    user.ReportLogin(7);
    config = delegate->GetSystemConfig(7);
    ASSERT_TRUE(config);
    config->AddObserver(&observer);
  }
  void TearDown() override {
    config->RemoveObserver(&observer);
    RegistryTest::TearDown();
  }

  std::vector<Param> Push(int nCode, const void* pData, size_t nLength) {
    observer.params.clear();
    EXPECT_TRUE(user.Push(nCode, 7, pData, static_cast<int>(nLength)));
    EXPECT_TRUE(PumpIdle());
    return observer.params;
  }

  boost::shared_ptr<Orvane::ISystemConfig> config;
  RecordingObserver<Orvane::ISystemConfigObserver> observer;
};

// Every text full to its width, with the next field's bytes right behind it.
NimbraSyncTaskEvent SyncTaskEvent() {
  NimbraSyncTaskEvent event;
  std::memset(&event, 'z', sizeof(event));
  event.nValue4 = 1;
  std::memset(event.szText8, 'a', sizeof(event.szText8));
  event.nValue72 = 2;
  std::memset(event.szText76, 'b', sizeof(event.szText76));
  event.nValue1356 = 4;
  event.nValue1360 = 3;
  event.bFlag1364 = 1;
  return event;
}

TEST_F(SystemMessageTest, SyncTaskMessagesAreTakenOnlyAtTheirSize) {
  std::vector<char> data(sizeof(NimbraSyncTaskEvent) + 1, 'q');
  const NimbraSyncTaskEvent event = SyncTaskEvent();
  std::memcpy(data.data(), &event, sizeof(event));
  for (int code : {344, 345}) {
    SCOPED_TRACE(code);
    for (size_t length : {size_t(1367), size_t(1369), size_t(0)}) EXPECT_TRUE(Push(code, data.data(), length).empty());
    EXPECT_TRUE(Push(code, nullptr, 1368).empty());
    const auto params = Push(code, data.data(), 1368);
    ASSERT_EQ(params.size(), 1u);
    const Param& param = params[0];
    EXPECT_EQ(param.managerId, 7);
    EXPECT_EQ(param.operation, code == 344 ? 92 : 93);
    EXPECT_EQ(param.errorCode, 0);
    EXPECT_EQ(param.requestNumber, 0);
    EXPECT_EQ(param.syncTaskText1, std::string(64, 'a'));
    EXPECT_EQ(param.syncTaskText2, std::string(1280, 'b'));
    EXPECT_EQ(param.syncTaskValue1, 1);
    EXPECT_EQ(param.syncTaskValue2, 2);
    EXPECT_EQ(param.syncTaskValue3, 3);
    EXPECT_EQ(param.syncTaskValue4, 4);
    EXPECT_TRUE(param.syncTaskFlag);
  }
}

NimbraUpgradeDeviceState DeviceState(char fill, int value64, int value68) {
  NimbraUpgradeDeviceState state;
  std::memset(&state, fill, sizeof(state));  // both texts full to their widths
  state.nValue64 = value64;
  state.nValue68 = value68;
  return state;
}

TEST_F(SystemMessageTest, UpgradeProgressListsItsDevicesInOrder) {
  const std::vector<NimbraUpgradeDeviceState> devices = {DeviceState('d', 1, 2), DeviceState('e', 3, 4)};
  NimbraUpgradeProgressEvent event;
  std::memset(&event, 't', sizeof(event));
  event.nCount = 2;
  event.pDevices = devices.data();
  const auto params = Push(351, &event, sizeof(event));
  ASSERT_EQ(params.size(), 1u);
  const Param& param = params[0];
  EXPECT_EQ(param.managerId, 7);
  EXPECT_EQ(param.operation, 101);
  EXPECT_EQ(param.upgradeTaskId, std::string(64, 't'));
  ASSERT_EQ(param.upgradeDeviceStates.size(), 2u);
  const Orvane::UpgradeDeviceState& first = param.upgradeDeviceStates[0];
  EXPECT_EQ(first.deviceId, std::string(64, 'd'));
  EXPECT_EQ(first.value1, 2);
  EXPECT_EQ(first.value2, 1);
  EXPECT_EQ(first.stateText, std::string(1024, 'd'));
  EXPECT_EQ(param.upgradeDeviceStates[1].deviceId, std::string(64, 'e'));
  EXPECT_EQ(param.upgradeDeviceStates[1].value1, 4);
}

TEST_F(SystemMessageTest, UpgradeProgressWithoutReadableDevicesListsNone) {
  const NimbraUpgradeDeviceState device = DeviceState('d', 1, 2);
  struct Case {
    int32_t count;
    const NimbraUpgradeDeviceState* devices;
  };
  for (const Case& c : {Case{0, &device}, Case{-1, &device}, Case{2, nullptr}}) {
    SCOPED_TRACE(c.count);
    NimbraUpgradeProgressEvent event{};
    std::strcpy(event.szTaskId, "task");
    event.nCount = c.count;
    event.pDevices = c.devices;
    const auto params = Push(351, &event, sizeof(event));
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].upgradeTaskId, "task");
    EXPECT_TRUE(params[0].upgradeDeviceStates.empty());
  }
  std::vector<char> data(81, '\0');
  EXPECT_TRUE(Push(351, data.data(), 79).empty());
  EXPECT_TRUE(Push(351, data.data(), 81).empty());
  EXPECT_TRUE(Push(351, nullptr, 80).empty());
}

// Observers are told in the order they were added.
TEST_F(SystemMessageTest, ObserversAreCalledInTheOrderTheyWereAdded) {
  std::vector<int> order;
  struct Tagged : Orvane::ISystemConfigObserver {
    Tagged(std::vector<int>& o, int t) : order(o), tag(t) {}
    void OnNotify(const Param&) override { order.push_back(tag); }
    std::vector<int>& order;
    int tag;
  };
  Tagged first(order, 1);
  Tagged second(order, 2);
  config->RemoveObserver(&observer);
  config->AddObserver(&first);
  config->AddObserver(&second);
  NimbraUpgradeProgressEvent event{};
  Push(351, &event, sizeof(event));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  config->RemoveObserver(&first);
  config->RemoveObserver(&second);
  config->AddObserver(&observer);
}

// The registry routes each of the manager's other messages to its entry.
TEST_F(SystemMessageTest, EveryRoutedMessageReachesItsEntry) {
  const int32_t number = 12;
  EXPECT_EQ(Push(311, &number, sizeof(number)).at(0).operation, 54);
  EXPECT_EQ(Push(312, &number, sizeof(number)).at(0).errorCode, 12);
  EXPECT_TRUE(Push(312, &number, 3).empty());
  NimbraDeviceLogEvent event{};
  EXPECT_EQ(Push(278, &event, sizeof(event)).at(0).operation, 52);  // no session yet, empty text: a match
  EXPECT_TRUE(Push(278, &event, sizeof(event) - 1).empty());
  NimbraExportFinishedEvent finished{};
  EXPECT_EQ(Push(332, &finished, sizeof(finished)).at(0).operation, 87);
  EXPECT_TRUE(Push(332, &finished, 0).empty());
}

}  // namespace
}  // namespace OrvaneTest
