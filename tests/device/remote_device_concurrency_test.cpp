// The device manager's two locks: an observer reads a cache from inside its
// notification while workers keep writing caches and other threads read them.
#include <atomic>
#include <thread>
#include <vector>

#include "DeviceTest.h"
#include "device/DeviceListCollector.h"

namespace OrvaneTest {
namespace {

// Reads the sleep results of each notification from inside OnNotify.
class ReadingObserver : public Orvane::IRemoteDeviceObserver {
 public:
  explicit ReadingObserver(Orvane::CRemoteDevice& device) : m_device(device) {}
  void OnNotify(const Param& param) override {
    std::vector<Orvane::DeviceSleepResultInfo> results;
    if (m_device.GetBatchRegulateSleepResult(param.nRequestNum, results) && results.size() == 1) ++found;
    ++notified;
  }
  std::atomic<int> notified{0};
  std::atomic<int> found{0};

 private:
  Orvane::CRemoteDevice& m_device;
};

TEST_F(DeviceTest, ObserverReadsTheCacheFromItsNotification) {
  std::vector<NimbraStub::Blob> entry = {NimbraStub::Blob(132).Text(0, 128, "DEV-A")};
  NimbraStub::Script("Nimbra_BatchRegulateSleepStatus",
                     NimbraStub::Answer().Deliver(Orvane::kSleepResults, NimbraStub::PlainList(entry, 132)));
  ReadingObserver reader(*manager);
  manager->AddObserver(&reader);

  std::atomic<bool> stop{false};
  std::vector<std::thread> readers;
  for (int t = 0; t < 3; ++t) {
    readers.emplace_back([&] {
      std::vector<Orvane::DeviceSleepResultInfo> results;
      Orvane::DisplayScreenConfigInfo screens;
      std::vector<Orvane::DeviceTypeInfo> types;
      while (!stop.load()) {
        for (int n = 0; n < 64; ++n) manager->GetBatchRegulateSleepResult(n, results);
        manager->GetDisplayScreenConfigurationInfo(screens);
        manager->GetDeviceTypeInfo(types);
      }
    });
  }
  const int kRequests = 40;
  Orvane::BatchRegulateSleepState state;
  state.vecDevices = {"DEV-A"};
  state.vecValues = {5};
  for (int i = 0; i < kRequests; ++i) manager->BatchRegulateSleepStatus(state);
  EXPECT_TRUE(PumpUntil([&] { return reader.notified.load() == kRequests; }));
  stop = true;
  for (auto& thread : readers) thread.join();
  EXPECT_EQ(reader.found.load(), kRequests);
  manager->RemoveObserver(&reader);
}

}  // namespace
}  // namespace OrvaneTest
