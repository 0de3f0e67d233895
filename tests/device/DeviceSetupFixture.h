#pragma once
// A ready device manager whose own handle (3) differs from the user manager's
// current one (7), so a test sees which of the two a call or a notification
// carries; and small readers of what the stand-in recorded. Every test ends by
// checking that no log line or notification carries a piece of a device
// password (DeviceSecrets.h).
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <string>
#include <vector>

#include "DeviceSecrets.h"
#include "RecordedBytes.h"
#include "Nimbra/Nimbra.h"
#include "device/RemoteDevice.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {

using DeviceParam = Orvane::IRemoteDeviceObserver::Param;

const int kOwnHandle = 3;
const int kCurrentHandle = 7;

class DeviceSetupTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    manager->SetUserManager(&user);
    device->AddObserver(&observer);
  }

  void TearDown() override {
    EXPECT_TRUE(PumpIdle());
    ExpectNoDeviceSecretLeaked(observer.params);
    device->RemoveObserver(&observer);
    PlatformTest::TearDown();
  }

  // The single notification the requests so far produced.
  DeviceParam OnlyNotification() {
    EXPECT_TRUE(PumpIdle());
    EXPECT_EQ(observer.params.size(), 1u);
    return observer.params.empty() ? DeviceParam() : observer.params.back();
  }

  FakeUserManager user{kCurrentHandle};
  boost::shared_ptr<Orvane::CRemoteDevice> manager = boost::make_shared<Orvane::CRemoteDevice>(kOwnHandle);
  boost::shared_ptr<Orvane::IRemoteDevice> device = boost::make_shared<Orvane::CRemoteDeviceDelegate>(manager);
  RecordingObserver<Orvane::IRemoteDeviceObserver> observer;
};

// A field of the given width full of one letter, with no NUL.
inline NimbraStub::Blob FullField(size_t width, char letter) {
  return NimbraStub::Blob(width).Text(0, width, std::string(width, letter));
}

// Log lines of one function at one level.
inline std::vector<std::string> LogTexts(const std::string& function, int level) {
  std::vector<std::string> texts;
  for (const auto& line : LogLines(function))
    if (line.level == level) texts.push_back(line.text);
  return texts;
}

}  // namespace OrvaneTest
