#pragma once
// A manager under test with key 7, behind its delegate, whose user manager
// reports platform handle 9 (the handle its calls use), with one recording
// observer; Finish runs the queued work to the last notification.
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {

template <class Manager, class Interface, class Delegate, class Observer>
class ManagerTest : public PlatformTest {
 protected:
  using Param = typename Observer::Param;
  static constexpr int kManagerHandle = 7;
  static constexpr int kCurrentHandle = 9;  // what the user manager reports: the calls use it

  void SetUp() override {
    PlatformTest::SetUp();
    manager->SetUserManager(&user);
    config->AddObserver(&observer);
  }

  // Runs the posted work; the last notification, which carries nCarried and
  // the manager's own handle.
  Param Finish(int nResult, int nCarried) {
    EXPECT_NE(nResult, -1);
    EXPECT_TRUE(PumpIdle());
    EXPECT_FALSE(observer.params.empty());
    if (observer.params.empty()) return Param();
    EXPECT_EQ(observer.params.back().requestNumber, nCarried);
    EXPECT_EQ(observer.params.back().sdkHandle, kManagerHandle);
    return observer.params.back();
  }
  Param Finish(int nRequestNum) { return Finish(nRequestNum, nRequestNum); }

  FakeUserManager user{kCurrentHandle};
  boost::shared_ptr<Manager> manager = boost::make_shared<Manager>(kManagerHandle);
  boost::shared_ptr<Interface> config = boost::make_shared<Delegate>(manager);
  RecordingObserver<Observer> observer;
};

}  // namespace OrvaneTest
