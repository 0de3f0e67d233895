// The worker pool's ordering promises and the test pump's wake; also run
// under the thread sanitizer.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "Common/MessageLoop.h"
#include "Nimbra/NimbraStub.h"

namespace OrvaneTest {
namespace {

TEST(PoolTest, OneQueueRunsInOrderAndNeverInline) {
  auto* pool = Common::CSingleton<Common::CMessageLoopPoolForSDK>::GetInstance();
  std::vector<int> order;
  std::atomic<int> running{0};
  std::atomic<bool> overlapped{false};
  const auto caller = std::this_thread::get_id();
  std::atomic<bool> ranInline{false};
  for (int i = 0; i < 50; ++i) {
    pool->PostTask("Q", new Common::CFunctionTask(
                            [&, i] {
                              if (++running > 1) overlapped = true;
                              if (std::this_thread::get_id() == caller) ranInline = true;
                              order.push_back(i);
                              --running;
                            },
                            false));
  }
  ASSERT_TRUE(pool->WaitIdle(std::chrono::seconds(10)));
  EXPECT_FALSE(overlapped);
  EXPECT_FALSE(ranInline);
  ASSERT_EQ(order.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
}

TEST(PoolTest, DifferentQueuesRunInParallel) {
  auto* pool = Common::CSingleton<Common::CMessageLoopPoolForSDK>::GetInstance();
  auto latch = std::make_shared<NimbraStub::Latch>();
  std::atomic<bool> second{false};
  pool->PostTask("A", new Common::CFunctionTask([latch] { latch->Enter(); }, false));
  pool->PostTask("B", new Common::CFunctionTask([&] { second = true; }, false));
  ASSERT_TRUE(latch->WaitEntered());
  for (int i = 0; i < 1000 && !second; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_TRUE(second);
  latch->Release();
  ASSERT_TRUE(pool->WaitIdle(std::chrono::seconds(10)));
}

// The pump's check fails, then the pool goes idle before the pump waits, with
// nothing posted to the UI loop: the pool's going idle ends the wait, which
// does not run out its time.
TEST(PumpTest, PoolGoingIdleAfterTheCheckEndsTheWait) {
  auto* pool = Common::CSingleton<Common::CMessageLoopPoolForSDK>::GetInstance();
  auto* ui = Common::CSingleton<Common::CMessageLoopForUI>::GetInstance();
  auto latch = std::make_shared<NimbraStub::Latch>();
  pool->PostTask("P", new Common::CFunctionTask([latch] { latch->Enter(); }, false));
  ASSERT_TRUE(latch->WaitEntered());
  const size_t timedOut = ui->TimedOutWaits();
  int checks = 0;
  EXPECT_TRUE(Common::Testing::PumpUntil([&] {
    if (++checks > 1) return pool->IsIdle();
    latch->Release();
    EXPECT_TRUE(pool->WaitIdle(std::chrono::seconds(10)));
    return false;
  }));
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(ui->TimedOutWaits(), timedOut);
}

}  // namespace
}  // namespace OrvaneTest
