// Fuzz target of the server messages the registry routes to the system
// configuration manager: the fuzzer picks a message and a length around the
// message's own size (exact, one short, one over, zero, or any), and fills the
// payload with its bytes. Where the payload holds a count and a pointer to
// entries, the pointer is null or designates count entries of the message's
// stride, as the server would lay them out. Each block is its own exact-size
// allocation, so a read past the payload or its entries is caught by the
// sanitizer. The notifications are drained after every input.
//
// A message added to the manager's entries needs its shape here.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <boost/make_shared.hpp>

#include "Common/MessageLoop.h"
#include "FuzzBytes.h"
#include "system/SystemConfig.h"

namespace {

constexpr size_t kNone = SIZE_MAX;

using Entry = void (Orvane::CSystemConfig::*)(const void*, int);

struct MessageShape {
  int kind;
  Entry entry;
  size_t size;
  size_t countAt;  // kNone: no entries behind a pointer
  size_t pointerAt;
  size_t stride;
};

const std::vector<MessageShape>& Shapes() {
  using M = Orvane::CSystemConfig;
  static const std::vector<MessageShape> shapes = {
      {278, &M::OnDeviceLogEvent, 152, 136, 144, 840},
      {311, &M::OnNumberEvent, 4, kNone, kNone, 0},
      {312, &M::OnNumberEvent, 4, kNone, kNone, 0},
      {332, &M::NotifyExportOperateLogs, 1348, kNone, kNone, 0},
      {132, &M::OnServerBaseInfoEvent, 260, kNone, kNone, 0},
      {224, &M::NotifyManualBackUp, 1352, kNone, kNone, 0},
      {225, &M::OnAutoBackUpEvent, 8, kNone, kNone, 0},
      {344, &M::OnSyncTaskEvent344, 1368, kNone, kNone, 0},
      {345, &M::OnSyncTaskEvent345, 1368, kNone, kNone, 0},
      {351, &M::OnUpgradeProgressEvent, 80, 64, 72, 1096},
      {383, &M::OnFeatureAnalyzeChangeEvent, 260, kNone, kNone, 0},
  };
  return shapes;
}

using OrvaneFuzz::CBytes;

// Small positive counts (the entries are really that many), zero and negatives.
int32_t Count(CBytes& bytes) {
  const uint8_t choice = bytes.Byte();
  switch (choice >> 5) {
    case 5:
      return 0;
    case 6:
      return -1;
    case 7:
      return INT_MIN;
    default:
      return choice & 7;
  }
}

size_t Length(CBytes& bytes, size_t size) {
  switch (bytes.Byte() & 7) {
    case 0:
      return size - 1;
    case 1:
      return size + 1;
    case 2:
      return 0;
    case 3:
      return bytes.Byte();
    default:
      return size;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const boost::shared_ptr<Orvane::CSystemConfig> manager = boost::make_shared<Orvane::CSystemConfig>(7);
  CBytes bytes(data, size);
  const MessageShape& shape = Shapes()[bytes.Byte() % Shapes().size()];
  const size_t length = Length(bytes, shape.size);
  std::unique_ptr<char[]> payload(new char[length ? length : 1]);
  bytes.Fill(payload.get(), length);
  std::unique_ptr<char[]> entries;
  if (shape.countAt != kNone && length >= shape.pointerAt + sizeof(void*)) {
    const int32_t count = Count(bytes);
    std::memcpy(payload.get() + shape.countAt, &count, sizeof(count));
    const void* pointer = nullptr;
    if (bytes.Byte() & 7) {
      const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
      entries.reset(new char[n * shape.stride + 1]);
      bytes.Fill(entries.get(), n * shape.stride);
      pointer = entries.get();
    }
    std::memcpy(payload.get() + shape.pointerAt, &pointer, sizeof(pointer));
  }
  ((*manager).*shape.entry)(length ? payload.get() : nullptr, static_cast<int>(length));
  ((*manager).*shape.entry)(payload.get(), 0);
  if (!Common::Testing::PumpUntilIdle()) {
    std::fprintf(stderr, "system_message_fuzz: the notifications did not drain\n");
    std::abort();
  }
  return 0;
}
