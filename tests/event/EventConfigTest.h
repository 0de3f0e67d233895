#pragma once
// Fixture of the event configuration manager tests: a ready manager behind
// its delegate, with one recording observer.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <cstring>
#include <string>

#include "Nimbra/Nimbra.h"
#include "device/RecordedBytes.h"
#include "event/EventConfig.h"
#include "support/HostFakes.h"
#include "support/NotifyOperations.h"
#include "support/Platform.h"

namespace OrvaneTest {

class EventConfigTest : public PlatformTest {
 protected:
  using Param = Orvane::IEventConfigObserver::Param;
  static constexpr int kManagerHandle = 7;
  static constexpr int kCurrentHandle = 9;  // what the user manager reports

  void SetUp() override {
    PlatformTest::SetUp();
    manager->SetUserManager(&user);
    events->AddObserver(&observer);
  }

  // Runs everything queued and returns the last notification, which must carry the number.
  const Param& Finish(int nRequestNum) {
    EXPECT_NE(nRequestNum, -1);
    EXPECT_TRUE(PumpIdle());
    EXPECT_FALSE(observer.params.empty());
    if (observer.params.empty()) observer.params.emplace_back();
    EXPECT_EQ(observer.params.back().requestNumber, nRequestNum);
    return observer.params.back();
  }

  FakeUserManager user{kCurrentHandle};
  boost::shared_ptr<Orvane::CEventConfig> manager = boost::make_shared<Orvane::CEventConfig>(kManagerHandle);
  boost::shared_ptr<Orvane::IEventConfig> events = boost::make_shared<Orvane::CEventConfigDelegate>(manager);
  RecordingObserver<Orvane::IEventConfigObserver> observer;
};

// True when every byte after the field's first NUL is zero (and it has one).
inline bool ZeroAfterText(const std::string& bytes, size_t offset, size_t width) {
  const std::string field = bytes.substr(offset, width);
  const size_t nul = field.find('\0');
  if (nul == std::string::npos) return false;
  return field.find_first_not_of('\0', nul) == std::string::npos;
}

}  // namespace OrvaneTest
