// Fuzz target of the resource manager's list callback, driven as the platform
// drives it: a list type, a list answer built from the fuzzer's bytes (count
// at 0, element pointer at 8; a server's children behind their own count and
// pointer), the callback's own count and the collecting vector. Counts cover
// the whole 32-bit range (FuzzInput.h).
//
// A list type added to the callback joins this target's table.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzInput.h"
#include "Nimbra/NimbraResourceAllocation.h"
#include "organisation/ResourceConfig.h"

namespace {

using FuzzInput::kNone;
using FuzzInput::ListShape;

template <class Record>
void Run(int type, const void* list, int count) {
  std::vector<Record> out;
  Orvane::CResourceConfig::ResourceListCallback(type, list, count, &out);
  Orvane::CResourceConfig::ResourceListCallback(type, list, count, &out);  // appended to a filled list
  Orvane::CResourceConfig::ResourceListCallback(type, list, count, nullptr);
  Orvane::CResourceConfig::ResourceListCallback(type, nullptr, count, &out);
}

struct Shape {
  int type;
  ListShape list;
  void (*run)(int type, const void* list, int count);
};

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {NIMBRA_RESOURCE_ORG_ITEMS, {0, 8, sizeof(NimbraResourceItem), kNone}, Run<Orvane::ResourceItem>},
      {NIMBRA_RESOURCE_SERVERS,
       {0,
        8,
        sizeof(NimbraServerResource),
        kNone,
        {{offsetof(NimbraServerResource, nChildCount), offsetof(NimbraServerResource, pChildren),
          sizeof(NimbraResourceItem), kNone}}},
       Run<Orvane::ServerResourceInfo>},
  };
  return shapes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput::CBytes bytes(data, size);
  const uint8_t choice = bytes.Byte();
  const Shape* shape = &Shapes()[choice % Shapes().size()];
  // Now and then any type, with the same answer; a type the callback knows
  // comes with the vector it implies (nothing could check another).
  const int type = (choice & 0x80) ? bytes.Int() : shape->type;
  for (const Shape& known : Shapes())
    if (known.type == type) shape = &known;
  const int count = bytes.Count();
  FuzzInput::CRecordBuilder builder(bytes, data, size);
  char* header = builder.Elements(1, 16);
  builder.List(header, shape->list);
  shape->run(type, header, count);
  return 0;
}
