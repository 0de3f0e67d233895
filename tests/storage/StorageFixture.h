#pragma once
// A ready storage manager behind its delegate, with a recording observer; the
// user manager reports handle 31, the manager's own key is 7.
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Nimbra/NimbraStub.h"
#include "storage/StorageManager.h"
#include "support/FixedTextFields.h"
#include "support/HostFakes.h"
#include "support/NotifyOperations.h"
#include "support/Platform.h"

namespace OrvaneTest {

using StorageParam = Orvane::IStorageManagerObserver::Param;
using Kind = Orvane::IStorageManagerObserver;

constexpr int kLoginHandle = 31;
constexpr int kManagerKey = 7;

class StorageTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    manager->SetUserManager(&user);
    storage->AddObserver(&observer);
  }

  // Runs the queued work and returns the one notification it produced.
  StorageParam Only() {
    EXPECT_TRUE(PumpIdle());
    EXPECT_EQ(observer.params.size(), 1u);
    StorageParam param = observer.params.empty() ? StorageParam() : observer.params.back();
    observer.params.clear();
    return param;
  }

  FakeUserManager user{kLoginHandle};
  boost::shared_ptr<Orvane::CStorageManager> manager = boost::make_shared<Orvane::CStorageManager>(kManagerKey);
  boost::shared_ptr<Orvane::IStorageManager> storage = boost::make_shared<Orvane::CStorageManagerDelegate>(manager);
  RecordingObserver<Orvane::IStorageManagerObserver> observer;
};

}  // namespace OrvaneTest
