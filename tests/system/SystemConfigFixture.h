#pragma once
// A system configuration manager under registry key 7 whose user manager
// reports platform handle 9, with one recording observer.
#include <functional>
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

// One operation as a test drives it: the platform function it calls, the
// handler that logs it, its code, whether it draws a request number, and the
// name its log lines give the call where that is not the function's own.
struct SystemOperation {
  const char* function;
  const char* handler;
  int code;
  bool numbered;
  std::function<int()> run;
  const char* logName = nullptr;
};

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

  // Not ready: each returns -1, and nothing is called, logged or notified.
  void ExpectRefusedWhenNotReady(const std::vector<SystemOperation>& operations) {
    manager->ClearUserManager();
    for (const SystemOperation& operation : operations) EXPECT_EQ(operation.run(), -1) << operation.function;
    EXPECT_TRUE(PumpIdle());
    EXPECT_TRUE(observer.params.empty());
    EXPECT_TRUE(NimbraStub::Calls().empty());
    EXPECT_TRUE(LogLines().empty());
    manager->SetUserManager(&user);
  }

  // Accepted and refused by the platform: one call with the user manager's
  // handle, one notification of the code with the outcome (and the request
  // number where one is drawn), and an outcome line last: success at 4,
  // failure at 6 with the code.
  void ExpectEachCallsOnceAndNotifies(const std::vector<SystemOperation>& operations) {
    for (const SystemOperation& operation : operations) {
      for (int ret : {0, -3}) {
        SCOPED_TRACE(std::string(operation.function) + " returning " + std::to_string(ret));
        NimbraStub::Reset();
        tovi::DPrintLog::instance()->Clear();
        NimbraStub::Script(operation.function, NimbraStub::Answer().Return(ret));
        const int number = operation.run();
        if (operation.numbered)
          EXPECT_GT(number, 0);
        else
          EXPECT_EQ(number, 0);
        const SystemParam param = Finish(number);
        EXPECT_EQ(param.operation, operation.code);
        EXPECT_EQ(param.errorCode, ret);
        EXPECT_EQ(param.requestNumber, operation.numbered ? number : 0);
        const auto calls = NimbraStub::Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].function, operation.function);
        EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
        const auto lines = HandlerLines(operation.handler);
        ASSERT_FALSE(lines.empty());
        const std::string name = operation.logName ? operation.logName : operation.function;
        EXPECT_EQ(lines.back().text, ret == 0 ? name + " success." : name + " failed. error code = -3");
        EXPECT_EQ(lines.back().level, ret == 0 ? 4 : 6);
        EXPECT_EQ(lines.back().file, Orvane::CSystemConfig::kLogFile);
        EXPECT_EQ(lines.back().module, "");
      }
    }
  }

  FakeUserManager user{kCurrentHandle};
  boost::shared_ptr<Orvane::CSystemConfig> manager = boost::make_shared<Orvane::CSystemConfig>(kRegistryKey);
  boost::shared_ptr<Orvane::ISystemConfig> config = boost::make_shared<Orvane::CSystemConfigDelegate>(manager);
  RecordingObserver<Orvane::ISystemConfigObserver> observer;
};

}  // namespace OrvaneTest
