#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DeviceSetupFixture.h"
#include "Nimbra/NimbraTestPassword.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;

// While the platform encodes a password the cache lock stays taken: a getter
// on another thread waits until the encoding is done.
TEST_F(DeviceSetupTest, AGetterWaitsForAPasswordEncodingInProgress) {
  auto latch = std::make_shared<NimbraStub::Latch>();
  NimbraStub::Script("Nimbra_EncodeDevicePWD", NimbraStub::EncodeDevicePasswordAnswer().Hold(latch));
  std::string encoded;
  std::thread encoder([&] { device->HandleEncoderPwd(DevicePasswords()[5], encoded); });
  ASSERT_TRUE(latch->WaitEntered());
  std::atomic<bool> bRead{false};
  std::thread reader([&] {
    std::string file;
    device->GetExportDeviceFile(file);
    bRead = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(bRead.load());
  latch->Release();
  encoder.join();
  reader.join();
  EXPECT_TRUE(bRead.load());
  EXPECT_EQ(encoded, NimbraStub::TestEncodeDevicePassword(DevicePasswords()[5]));
}

// An observer that reads the cache from inside its notification finds the
// answer stored already, and takes the locks in the one safe order.
class CacheReader : public Orvane::IRemoteDeviceObserver {
 public:
  explicit CacheReader(Orvane::IRemoteDevice& device) : m_device(device) {}
  void OnNotify(const Param& param) override {
    if (param.nOperation == Orvane::eExportDeviceFile) {
      std::string file;
      m_device.GetExportDeviceFile(file);
      seen.push_back(file);
    } else if (param.nOperation == Orvane::eQueryDeviceRestInfo) {
      Orvane::DeviceResetInfo info;
      m_device.GetDeviceRestInfo(param.strParam1, info);
      seen.push_back(info.strInfo2);
    } else if (param.nOperation == Orvane::eQueryDeviceExtCommunicationInfo) {
      Orvane::DeviceExtCommunicationInfo info;
      seen.push_back(m_device.GetDeviceExtCommunicationInfo(param.nRequestNum, info) ? info.strInfo : "missing");
    }
  }
  std::vector<std::string> seen;

 private:
  Orvane::IRemoteDevice& m_device;
};

TEST_F(DeviceSetupTest, ObserversReadTheirAnswersFromTheirNotifications) {
  CacheReader reader(*device);
  device->AddObserver(&reader);
  NimbraStub::Script("Nimbra_ExportDeviceFile",
                     Answer().Buffer(3, Blob::Text("exported")).Output(4, Blob::Of<int32_t>(8)));
  NimbraStub::Script("Nimbra_GetDeviceResetInfo", Answer().Output(2, Blob::Text("reset")));
  NimbraStub::Script("Nimbra_GetDeviceExtCommunicationInfo", Answer().Output(2, Blob(136).Text(0, 128, "ext")));
  const int kRounds = 20;
  for (int i = 0; i < kRounds; ++i) {
    device->ExportDeviceFile({"d"});
    device->QueryDeviceRestInfo("d" + std::to_string(i));
    device->QueryDeviceExtCommunicationInfo(kOwnHandle, "d");
  }
  ASSERT_TRUE(PumpIdle());
  device->RemoveObserver(&reader);
  ASSERT_EQ(reader.seen.size(), 3u * kRounds);
  for (const std::string& text : reader.seen)
    EXPECT_TRUE(text == "exported" || text == "reset" || text == "ext") << text;
  EXPECT_EQ(NimbraStub::OutstandingBuffers(), 0);
}

}  // namespace
}  // namespace OrvaneTest
