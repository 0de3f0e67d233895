#pragma once
// A system configuration manager under registry key 7 whose user manager
// reports platform handle 9, with one recording observer.
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Nimbra/Nimbra.h"
#include "support/HostFakes.h"
#include "support/Platform.h"
#include "system/SystemConfig.h"

namespace OrvaneTest {

using SystemParam = Orvane::ISystemConfigObserver::Param;

class SystemConfigTest : public PlatformTest {
 protected:
  static constexpr int kRegistryKey = 7;
  static constexpr int kCurrentHandle = 9;  // what the user manager reports: the calls use it

  void SetUp() override {
    PlatformTest::SetUp();
    manager->SetUserManager(&user);
    config->AddObserver(&observer);
  }

  // Runs the queued work and returns the one notification it gave.
  SystemParam Finish(int nRequestNum) {
    EXPECT_NE(nRequestNum, -1);
    EXPECT_TRUE(PumpIdle());
    EXPECT_EQ(observer.params.size(), 1u);
    SystemParam param = observer.params.empty() ? SystemParam() : observer.params.back();
    observer.params.clear();
    EXPECT_EQ(param.managerId, kRegistryKey);
    return param;
  }

  // The log lines of one handler of the manager.
  static std::vector<tovi::LogLine> HandlerLines(const std::string& handler) {
    return LogLines("Orvane::CSystemConfig::" + handler);
  }

  FakeUserManager user{kCurrentHandle};
  boost::shared_ptr<Orvane::CSystemConfig> manager = boost::make_shared<Orvane::CSystemConfig>(kRegistryKey);
  boost::shared_ptr<Orvane::ISystemConfig> config = boost::make_shared<Orvane::CSystemConfigDelegate>(manager);
  RecordingObserver<Orvane::ISystemConfigObserver> observer;
};

}  // namespace OrvaneTest
