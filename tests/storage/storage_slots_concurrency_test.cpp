// Queries of one kind in flight on the pool while another thread reads the
// slots: every write and read goes through the result lock, the slot is
// written before its notification leaves, and format answers stay apart by
// request number.
#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "storage/StorageFixture.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;

// Reads the slot its notification points at, from inside the notification.
struct ReadingObserver : Orvane::IStorageManagerObserver {
  explicit ReadingObserver(Orvane::CStorageManager& manager) : manager(manager) {}
  void OnStorageManagerNotify(const Param& param) override {
    if (param.operationType == eQueryStorageNetDiskList) {
      std::vector<Orvane::NetDiskInfo> disks;
      manager.GetQueryStorageNetDiskListResult(disks);
      if (disks.size() == 2) ++nSeen;
    } else if (param.operationType == eFormatStorageLocalDisk) {
      if (manager.GetFormatStorageDiskResult(param.requestNumber).size() == 1) ++nSeen;
    }
    ++nNotified;
  }
  Orvane::CStorageManager& manager;
  std::atomic<int> nNotified{0};
  std::atomic<int> nSeen{0};
};

TEST_F(StorageTest, SlotsAreWrittenAndReadUnderOneLock) {
  ReadingObserver reading(*manager);
  manager->AddObserver(&reading);
  NimbraStub::Script("Nimbra_GetNetDiskList",
                     Answer().Deliver(4000, NimbraStub::PlainList({Blob(504).Text(0, 64, "a"), Blob(504)}, 504)));
  NimbraStub::Script("Nimbra_GetUnboundDiskList",
                     Answer().Deliver(4006, NimbraStub::PlainList({Blob(1636).Text(0, 64, "u")}, 1636)));
  NimbraStub::Script("Nimbra_FormatLocalDisk",
                     Answer().Deliver(4007, NimbraStub::PlainList({Blob(1024).Text(0, 1024, "failed")}, 1024)));
  constexpr int kQueries = 30;
  std::atomic<bool> done{false};
  std::thread reader([&] {
    while (!done) {
      std::vector<Orvane::NetDiskInfo> disks;
      manager->GetQueryStorageNetDiskListResult(disks);
      std::vector<Orvane::UnboundDiskInfo> unbound;
      manager->GetQueryUnboundDiskListResult(unbound);
    }
  });
  std::set<int> numbers;
  for (int i = 0; i < kQueries; ++i) {
    manager->QueryStorageNetDiskList("s");
    manager->QueryUnboundDiskList("s");
    numbers.insert(manager->FormatStorageLocalDisk({{"d"}, "s", ""}));
  }
  EXPECT_TRUE(PumpUntil([&] { return reading.nNotified == 3 * kQueries; }));
  done = true;
  reader.join();
  EXPECT_TRUE(PumpIdle());
  EXPECT_EQ(numbers.size(), static_cast<size_t>(kQueries));
  EXPECT_EQ(reading.nSeen, 2 * kQueries);
  manager->RemoveObserver(&reading);
}

}  // namespace
}  // namespace OrvaneTest
