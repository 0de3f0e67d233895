// Fuzz target of the device manager's list callback, driven as the platform
// drives it: a result code, a record built from the fuzzer's bytes, the valid
// flag and the output the code implies (or none). The holder answers keep two
// counts and their entries inside the record itself; the sleep results are a
// plain list. Counts cover the whole 32-bit range (FuzzInput.h).
//
// A code added to the callback joins this target's table.
#include <cstdint>
#include <vector>

#include "FuzzInput.h"
#include "Orvane/IRemoteDevice.h"
#include "device/DeviceListCollector.h"

namespace {

using FuzzInput::CRecordBuilder;

template <class Record>
void RunHeld(unsigned int code, const void* record, intptr_t flag, bool withList) {
  std::vector<Record> list;
  Orvane::DeviceListHolder holder;
  holder.pList = withList ? &list : nullptr;
  Orvane::CollectDeviceListResult(code, record, flag, &holder);
  Orvane::CollectDeviceListResult(code, record, flag, &holder);  // appended to a filled list
  Orvane::CollectDeviceListResult(code, record, flag, nullptr);
}

void RunSleep(unsigned int code, const void* record, intptr_t flag, bool) {
  std::vector<Orvane::DeviceSleepResultInfo> list(2);
  Orvane::CollectDeviceListResult(code, record, flag, &list);
  Orvane::CollectDeviceListResult(code, record, flag, nullptr);
}

struct Shape {
  unsigned int code;
  size_t countAt;  // holder answers: which of the two counts at 0 and 4 the entries follow
  size_t stride;
  bool inlineItems;
  void (*run)(unsigned int code, const void* record, intptr_t flag, bool withList);
};

// clang-format off
const Shape kShapes[] = {
    {Orvane::kDevicePasswordResults, 0, 644, true, RunHeld<Orvane::DevicePasswordResultInfo>},
    {Orvane::kDiscoveredDevices, 4, 900, true, RunHeld<Orvane::DiscoverDeviceInfo>},
    {Orvane::kAddSearchDeviceResults, 0, 2952, true, RunHeld<Orvane::AddSearchDeviceResultInfo>},
    {Orvane::kSleepResults, 0, 132, false, RunSleep},
};
// clang-format on

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput::CBytes bytes(data, size);
  const uint8_t choice = bytes.Byte();
  const Shape* shape = &kShapes[choice % (sizeof(kShapes) / sizeof(kShapes[0]))];
  // Now and then any code, with the same record; a code the callback knows
  // comes with the output it implies (nothing could check another).
  const unsigned int code = (choice & 0x80) ? static_cast<unsigned int>(bytes.Int()) : shape->code;
  for (const Shape& known : kShapes)
    if (known.code == code) shape = &known;
  const intptr_t flag = (choice & 0x40) ? 0 : 1;
  CRecordBuilder builder(bytes, data, size);
  const void* record = nullptr;
  if (shape->inlineItems) {
    char* header = builder.InlineHeader(8, shape->countAt, 8, shape->stride);
    // The other count, whatever it says, locates nothing.
    CRecordBuilder::PutInt(header + (shape->countAt == 0 ? 4 : 0), bytes.Count());
    record = header;
  } else {
    char* header = builder.Elements(1, 16);
    builder.List(header, {0, 8, shape->stride, FuzzInput::kNone});
    record = header;
  }
  shape->run(code, record, flag, (choice & 0x20) == 0);
  shape->run(code, nullptr, flag, true);
  return 0;
}
