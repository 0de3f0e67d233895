// Fuzz target of the server message the registry routes to the map manager
// (366): the fuzzer picks the length (16, one short, one over, zero, or any)
// and fills the payload with its bytes; at 16 bytes the text pointer in the
// second 8 is null or designates a NUL-terminated copy of the input. The
// payload is its own exact-size allocation, so a read past it is caught by the
// sanitizer. The notifications are drained after every input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <boost/make_shared.hpp>

#include "Common/MessageLoop.h"
#include "FuzzBytes.h"
#include "map/EmapManager.h"

namespace {

constexpr size_t kPayloadSize = 16;

size_t Length(OrvaneFuzz::CBytes& bytes) {
  switch (bytes.Byte() & 7) {
    case 0:
      return kPayloadSize - 1;
    case 1:
      return kPayloadSize + 1;
    case 2:
      return 0;
    case 3:
      return bytes.Byte();
    default:
      return kPayloadSize;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const boost::shared_ptr<Orvane::CEmapManager> manager = boost::make_shared<Orvane::CEmapManager>(7);
  OrvaneFuzz::CBytes bytes(data, size);
  const size_t length = Length(bytes);
  const bool withText = (bytes.Byte() & 3) != 0;
  const std::string text(reinterpret_cast<const char*>(data), size);  // NUL-terminated copy
  std::unique_ptr<char[]> payload(new char[length ? length : 1]);
  bytes.Fill(payload.get(), length);
  if (length >= kPayloadSize) {
    const char* pointer = withText ? text.c_str() : nullptr;
    std::memcpy(payload.get() + 8, &pointer, sizeof(pointer));
  }
  manager->OnPlatformEvent(length ? payload.get() : nullptr, static_cast<int>(length));
  manager->OnPlatformEvent(payload.get(), 0);
  if (!Common::Testing::PumpUntilIdle()) {
    std::fprintf(stderr, "map_message_fuzz: the notifications did not drain\n");
    std::abort();
  }
  return 0;
}
