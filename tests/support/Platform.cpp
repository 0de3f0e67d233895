/*
 * Puts time limits and gtest results around pumping, and reads back the stub's recorded calls and
 * the logger's lines. SetUp clears both records only once everything is idle, since work still
 * queued could add to them afterwards.
 */
#include "Platform.h"

namespace OrvaneTest {

::testing::AssertionResult PumpIdle(std::chrono::milliseconds timeout) {
  if (Common::Testing::PumpUntilIdle(timeout)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pool and UI loop not idle after " << timeout.count() << " ms";
}

::testing::AssertionResult PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  if (Common::Testing::PumpUntil(condition, timeout)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "condition not met after " << timeout.count() << " ms";
}

NimbraStub::Call OnlyCall(const std::string& function) {
  const auto calls = NimbraStub::Calls(function);
  EXPECT_EQ(calls.size(), 1u) << function;
  // EXPECT_EQ above records the failure but does not return, so the empty case is handled before
  // front(), which needs an element; of several calls the first is returned.
  return calls.empty() ? NimbraStub::Call() : calls.front();
}

std::vector<tovi::LogLine> LogLines(const std::string& function) {
  std::vector<tovi::LogLine> out;
  for (auto& line : tovi::DPrintLog::instance()->Lines())
    if (function.empty() || line.function == function) out.push_back(line);
  return out;
}

void PlatformTest::SetUp() {
  ASSERT_TRUE(PumpIdle());
  NimbraStub::Reset();
  tovi::DPrintLog::instance()->Clear();
}

void PlatformTest::TearDown() {
  // Unlike the ASSERT in SetUp, EXPECT carries on after a timeout, so Reset still runs.
  EXPECT_TRUE(PumpIdle());
  NimbraStub::Reset();
}

}  // namespace OrvaneTest
