// Fuzz target of the storage manager's server messages 125 to 130: the first
// byte picks the message, the rest is its data, handed over in a block of
// exactly that length so a read past it is caught by the sanitizer. Checks
// that a message notifies at most once and that its text is no longer than
// the data.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <boost/make_shared.hpp>

#include "Common/MessageLoop.h"
#include "storage/StorageManager.h"

namespace {

struct CheckingObserver : Orvane::IStorageManagerObserver {
  void OnStorageManagerNotify(const Param& param) override {
    ++notified;
    if (param.text.size() > maxText || param.errorCode != 0 || param.requestNumber != 0) {
      std::fprintf(stderr, "storage message %d: text of %zu bytes from %zu bytes of data\n", param.operationType,
                   param.text.size(), maxText);
      std::abort();
    }
  }
  size_t maxText = 0;
  int notified = 0;
};

using Entry = void (Orvane::CStorageManager::*)(const void*, int);
const Entry kEntries[] = {
    &Orvane::CStorageManager::OnStorageNotice125, &Orvane::CStorageManager::OnStorageNotice126,
    &Orvane::CStorageManager::OnStorageNotice127, &Orvane::CStorageManager::OnStorageNotice128,
    &Orvane::CStorageManager::OnStorageNotice129, &Orvane::CStorageManager::OnStorageNotice130,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const boost::shared_ptr<Orvane::CStorageManager> manager =
      boost::make_shared<Orvane::CStorageManager>(7);
  static CheckingObserver observer;
  static const bool added = manager->AddObserver(&observer);
  (void)added;
  const size_t length = size - 1;
  std::unique_ptr<char[]> block(new char[length ? length : 1]);
  if (length) std::memcpy(block.get(), data + 1, length);
  observer.maxText = length;
  observer.notified = 0;
  (manager.get()->*kEntries[data[0] % 6])(block.get(), static_cast<int>(length));
  block.reset();
  Common::Testing::PumpUntilIdle();
  if (observer.notified > 1) {
    std::fprintf(stderr, "one storage message notified %d times\n", observer.notified);
    std::abort();
  }
  return 0;
}
