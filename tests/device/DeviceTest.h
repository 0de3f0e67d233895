#pragma once
// A device manager for handle 3 whose user manager reports handle 5, with a
// recording observer. Every test of this fixture ends by checking that no log
// line or notification carries a piece of a device password (DeviceSecrets.h).
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <string>
#include <vector>

#include "DeviceSecrets.h"
#include "device/RemoteDevice.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {

class DeviceTest : public PlatformTest {
 protected:
  static constexpr int kManagerHandle = 3;
  static constexpr int kCurrentHandle = 5;

  void SetUp() override {
    PlatformTest::SetUp();
    manager->AddObserver(&observer);
  }

  void TearDown() override {
    EXPECT_TRUE(PumpIdle());
    ExpectNoDeviceSecretLeaked(observer.params);
    manager->RemoveObserver(&observer);
    PlatformTest::TearDown();
  }

  void Ready() { manager->SetUserManager(&user); }

  // Waits for the n-th notification and returns it.
  const Orvane::IRemoteDeviceObserver::Param& Notified(size_t n = 1) {
    EXPECT_TRUE(PumpUntil([&] { return observer.params.size() >= n; }));
    EXPECT_TRUE(PumpIdle());
    static const Orvane::IRemoteDeviceObserver::Param none;
    return observer.params.size() >= n ? observer.params[n - 1] : none;
  }

  FakeUserManager user{kCurrentHandle};
  boost::shared_ptr<Orvane::CRemoteDevice> manager = boost::make_shared<Orvane::CRemoteDevice>(kManagerHandle);
  RecordingObserver<Orvane::IRemoteDeviceObserver> observer;
};

}  // namespace OrvaneTest
