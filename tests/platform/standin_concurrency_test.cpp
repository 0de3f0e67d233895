// The worker pool's ordering promises; also run under the thread sanitizer.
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

}  // namespace
}  // namespace OrvaneTest
