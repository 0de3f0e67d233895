// Server messages 133, 134, 135 and 287, pushed by the host's login manager and
// routed by the registry to the device manager's observers.
#include <cstring>
#include <string>
#include <vector>

#include "Orvane/IRemoteDevice.h"
#include "plugin/RegistryFixture.h"

namespace OrvaneTest {
namespace {

using Param = Orvane::IRemoteDeviceObserver::Param;

class DeviceMessageTest : public RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    user.LoginManager(7);  // the registry listens to the login manager it finds at start
    Start();
    user.ReportLogin(7);
    device = delegate->GetRemoteDevice(7);
    ASSERT_TRUE(device);
    device->AddObserver(&observer);
  }
  void TearDown() override {
    device->RemoveObserver(&observer);
    RegistryTest::TearDown();
  }

  // Pushes the message and returns what the observers received for it.
  std::vector<Param> Push(int nCode, const std::vector<char>& data) {
    observer.params.clear();
    EXPECT_TRUE(user.Push(nCode, 7, data.data(), static_cast<int>(data.size())));
    EXPECT_TRUE(PumpIdle());
    return observer.params;
  }

  boost::shared_ptr<Orvane::IRemoteDevice> device;
  RecordingObserver<Orvane::IRemoteDeviceObserver> observer;
};

void PutInt(std::vector<char>& data, size_t offset, int32_t value) {
  if (offset + 4 <= data.size()) std::memcpy(&data[offset], &value, 4);
}
void PutText(std::vector<char>& data, size_t offset, const std::string& text) {
  for (size_t i = 0; i < text.size() && offset + i < data.size(); ++i) data[offset + i] = text[i];
}

struct LengthCase {
  int code;
  size_t length;
  bool notified;
};

TEST_F(DeviceMessageTest, EachMessageIsTakenOnlyAtTheLengthsItCanBeReadAt) {
  const std::vector<LengthCase> cases = {
      {133, 60, true},    {133, 200, true}, {133, 59, false}, {133, 1, false},   {287, 72, true},
      {287, 90, true},    {287, 71, false}, {287, 64, false}, {134, 1368, true}, {134, 1367, false},
      {134, 1369, false}, {135, 72, true},  {135, 71, false}, {135, 73, false},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " at " + std::to_string(c.length));
    std::vector<char> data(c.length, 'q');  // no NUL anywhere: texts end at their fields
    EXPECT_EQ(Push(c.code, data).size(), c.notified ? 1u : 0u);
  }
  // No data at all is ignored too.
  for (int code : {133, 134, 135, 287}) {
    observer.params.clear();
    EXPECT_TRUE(user.Push(code, 7, nullptr, 72));
    ASSERT_TRUE(PumpIdle());
    EXPECT_TRUE(observer.params.empty()) << code;
  }
}

TEST_F(DeviceMessageTest, Message133CarriesItsTextAndNumber) {
  std::vector<char> data(60, 'a');  // the text fills its 56 bytes
  PutInt(data, 56, 31);
  const auto params = Push(133, data);
  ASSERT_EQ(params.size(), 1u);
  EXPECT_EQ(params[0].nOperation, Orvane::eServerMessage133);
  EXPECT_EQ(params[0].nPlatformHandle, 7);
  EXPECT_EQ(params[0].strParam1, std::string(56, 'a'));
  EXPECT_EQ(params[0].nResult, 31);
  EXPECT_EQ(params[0].nErrorCode, 0);
}

TEST_F(DeviceMessageTest, Message287CarriesItsTextResultAndError) {
  std::vector<char> data(72, '\0');
  PutText(data, 0, "DEV-287");
  PutInt(data, 64, 2);
  PutInt(data, 68, -9);
  const auto params = Push(287, data);
  ASSERT_EQ(params.size(), 1u);
  EXPECT_EQ(params[0].nOperation, Orvane::eServerMessage287);
  EXPECT_EQ(params[0].strParam1, "DEV-287");
  EXPECT_EQ(params[0].nResult, 2);
  EXPECT_EQ(params[0].nErrorCode, -9);
}

TEST_F(DeviceMessageTest, Message134FillsTheDeviceMessage) {
  std::vector<char> data(1368, '\0');
  PutInt(data, 4, 1);
  PutText(data, 8, std::string(64, 'n'));  // full field: stops before the integer at 72
  PutInt(data, 72, 2);
  PutText(data, 76, "second");
  PutInt(data, 1356, 4);
  PutInt(data, 1360, 3);
  PutInt(data, 1364, 1);
  const auto params = Push(134, data);
  ASSERT_EQ(params.size(), 1u);
  const Orvane::DeviceMessageInfo& message = params[0].struDeviceMessage;
  EXPECT_EQ(params[0].nOperation, Orvane::eServerMessage134);
  EXPECT_EQ(message.strText1, std::string(64, 'n'));
  EXPECT_EQ(message.strText2, "second");
  EXPECT_EQ(message.nValue1, 1);
  EXPECT_EQ(message.nValue2, 2);
  EXPECT_EQ(message.nValue3, 3);
  EXPECT_EQ(message.nValue4, 4);
  EXPECT_TRUE(message.bFlag);
}

TEST_F(DeviceMessageTest, Message135CarriesTwoValues) {
  std::vector<char> data(72, '\0');
  PutInt(data, 64, 12);
  PutInt(data, 68, 13);
  const auto params = Push(135, data);
  ASSERT_EQ(params.size(), 1u);
  EXPECT_EQ(params[0].nOperation, Orvane::eServerMessage135);
  EXPECT_EQ(params[0].nNotifyValue1, 12);
  EXPECT_EQ(params[0].nNotifyValue2, 13);
}

TEST_F(DeviceMessageTest, MessagesForAnotherHandleReachNoDevice) {
  std::vector<char> data(72, '\0');
  observer.params.clear();
  user.Push(135, 8, data.data(), 72);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
}

}  // namespace
}  // namespace OrvaneTest
