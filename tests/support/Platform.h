#pragma once
// Test helpers around the stand-in platform: a fixture that starts every test
// from clean recordings and leaves no work behind, and the UI-loop pump.
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/MessageLoop.h"
#include "Nimbra/NimbraStub.h"
#include "tovi/DPrintLog.h"

namespace OrvaneTest {

// Pumps the UI loop until the pool and the loop are idle; fails the test on timeout.
::testing::AssertionResult PumpIdle(std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));
// Pumps the UI loop until the condition holds; fails the test on timeout.
::testing::AssertionResult PumpUntil(const std::function<bool()>& condition,
                                     std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

// Log lines kept by the stand-in logger, optionally only those of one function.
std::vector<tovi::LogLine> LogLines(const std::string& function = std::string());

// The one recorded call of the function (an empty call, and a failure, when
// it was not called exactly once).
NimbraStub::Call OnlyCall(const std::string& function);

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The notification operation of an observer interface, for the helpers below:
// OnNotify unless the interface is named in an ORVANE_TEST_NOTIFY_OPERATION
// line. Each hook turns the operation into Receive.
template <class Observer>
class NotifyHook : public Observer {
 public:
  using Param = typename Observer::Param;
  void OnNotify(const Param& param) final { Receive(param); }
  virtual void Receive(const Param& param) = 0;
};

// Names the notification operation of an observer interface not called
// OnNotify; one line per interface, at namespace scope.
#define ORVANE_TEST_NOTIFY_OPERATION(ObserverT, Operation)          \
  namespace OrvaneTest {                                           \
  template <>                                                      \
  class NotifyHook<ObserverT> : public ObserverT {                 \
   public:                                                         \
    using Param = ObserverT::Param;                                \
    void Operation(const Param& param) final { Receive(param); }  \
    virtual void Receive(const Param& param) = 0;                  \
  };                                                               \
  }

// Records every notification it receives.
template <class Observer>
class RecordingObserver : public NotifyHook<Observer> {
 public:
  using Param = typename Observer::Param;
  void Receive(const Param& param) override { params.push_back(param); }
  std::vector<Param> params;
};

// Counts its notifications; safe to read from any thread.
template <class Observer>
class CountingObserver : public NotifyHook<Observer> {
 public:
  using Param = typename Observer::Param;
  void Receive(const Param&) override { ++nNotified; }
  std::atomic<int> nNotified{0};
};

// Writes its name into a shared list at each notification, so a test sees in
// which order a manager calls its observers.
template <class Observer>
class NamedObserver : public NotifyHook<Observer> {
 public:
  using Param = typename Observer::Param;
  NamedObserver(std::vector<char>& calls, char name) : m_calls(calls), m_name(name) {}
  void Receive(const Param&) override { m_calls.push_back(m_name); }

 private:
  std::vector<char>& m_calls;
  char m_name;
};

}  // namespace OrvaneTest
