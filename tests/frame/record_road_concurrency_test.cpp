// One record shared by a cache and the notification, read at once by the
// worker that replaces it, a screen's getter on another thread and the
// observers on the UI thread; this program also runs under the thread sanitizer.
#include <atomic>
#include <thread>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "ListManager.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

class SharedRecordTest : public PlatformTest {};

TEST_F(SharedRecordTest, GetterOnAnotherThreadAndObserversReadTheKeptRecordSafely) {
  constexpr size_t kCount = 8;
  constexpr int kRequests = 50;
  auto manager = boost::make_shared<CListManager>(7);
  FakeUserManager user;
  ListObserver observer;
  observer.pReadCache = manager.get();
  manager->SetUserManager(&user);
  manager->AddObserver(&observer);
  NimbraStub::Script("Nimbra_AudioGetFileListInfo", NimbraStub::Answer().Deliver(3500, Quads(kCount)));

  std::atomic<bool> bStop{false};
  std::atomic<int> nWrongSize{0};
  std::thread screen([&] {
    while (!bStop) {
      CountedList copy;
      manager->GetKept(copy);
      if (!copy.items.empty() && copy.items.size() != kCount) ++nWrongSize;
    }
  });
  for (int i = 0; i < kRequests; ++i) EXPECT_GT(manager->Keep("x"), 0);
  EXPECT_TRUE(PumpUntil([&] { return observer.requests.size() == static_cast<size_t>(kRequests); }));
  bStop = true;
  screen.join();
  ASSERT_TRUE(PumpIdle());

  EXPECT_EQ(nWrongSize, 0);
  ASSERT_EQ(observer.shown.size(), static_cast<size_t>(kRequests));
  for (const auto& shown : observer.shown) EXPECT_EQ(shown, ExpectedTexts(kCount));
  EXPECT_EQ(observer.cached, std::vector<size_t>(kRequests, kCount));
}

}  // namespace
}  // namespace OrvaneTest
