#pragma once
// Platform records of the device answers, built as the platform lays them out,
// for the converter tests and for scripting the device manager's queries end
// to end through the collector.
#include <cstdint>
#include <string>
#include <vector>

#include "Nimbra/NimbraStub.h"

namespace OrvaneTest {

// A list header inside an owner: count at countAt, elements at pointerAt (a
// null pointer when there are none).
inline NimbraStub::Blob& PutList(NimbraStub::Blob& owner, size_t countAt, size_t pointerAt,
                                 const std::vector<NimbraStub::Blob>& elements, size_t stride) {
  owner.Set<int32_t>(countAt, static_cast<int32_t>(elements.size()));
  if (!elements.empty()) owner.Pointer(pointerAt, NimbraStub::Blob::Array(elements, stride));
  return owner;
}

// A 24-byte group head (two values, member count at 8, members at 16) of the
// device record's nested lists.
inline NimbraStub::Blob DeviceGroupRecord(int32_t v1, int32_t v2, const std::vector<NimbraStub::Blob>& members,
                                          size_t stride) {
  NimbraStub::Blob group(24);
  group.Set<int32_t>(0, v1).Set<int32_t>(4, v2);
  return PutList(group, 8, 16, members, stride);
}

// One device's detail record (3144 bytes, codes 102 and 112) with its
// top-level fields set and every nested list empty: the code at 0, the name
// at 64.
inline NimbraStub::Blob DeviceDetailRecord(const std::string& code = "DEV-1", const std::string& name = "name") {
  NimbraStub::Blob d(3144);
  d.Text(0, 56, code).Set<int32_t>(56, 5).Text(64, 64, name).Set<int32_t>(128, 6).Set<int32_t>(2524, 7);
  d.Text(132, 250, "t3").Text(382, 130, "t4").Set<int32_t>(512, 8).Set<int32_t>(516, 9).Set<int32_t>(520, 10);
  d.Text(524, 256, "t10").Set<int32_t>(780, 11).Text(856, 128, "t7").Text(984, 256, "t6").Text(1240, 56, "t8");
  d.Set<uint8_t>(1812, 1).Set<uint8_t>(1813, 2).Set<uint8_t>(1814, 0).Set<uint8_t>(1815, 1);
  d.Text(1816, 64, "t15").Text(2072, 64, "t19").Text(2204, 252, "t24").Set<int32_t>(2460, 0).Set<int32_t>(2804, 0);
  d.Text(2504, 16, std::string(16, 'w')).Set<int32_t>(2520, 18);  // a full field ends at its width
  d.Text(2536, 68, "t21").Text(2604, 64, "t20").Set<int32_t>(2668, 21).Text(3096, 16, "t25");
  return d;
}

// A pair member (316 bytes: texts at 0 and 56) of the device record's group
// lists.
inline NimbraStub::Blob DevicePairMemberRecord(const std::string& first, const std::string& second) {
  return NimbraStub::Blob(316).Text(0, 56, first).Text(56, 260, second);
}

// A device-type element (272 bytes, codes 109 and 9903) without items.
inline NimbraStub::Blob DeviceTypeRecord(int32_t type, const std::string& name, int32_t count) {
  return NimbraStub::Blob(272).Set<int32_t>(0, type).Text(4, 252, name).Set<int32_t>(256, count);
}

// A device-type element with one item in the item layout of the code: 324
// bytes (number at 320, text at 68) for 109, 260 bytes (number at 0, text at 4)
// for 9903.
inline NimbraStub::Blob DeviceTypeRecordWithItem(unsigned int code, int32_t type, const std::string& name, int32_t id,
                                                 const std::string& text) {
  NimbraStub::Blob element = DeviceTypeRecord(type, name, 1);
  const NimbraStub::Blob item = code == 109 ? NimbraStub::Blob(324).Text(68, 252, text).Set<int32_t>(320, id)
                                            : NimbraStub::Blob(260).Set<int32_t>(0, id).Text(4, 256, text);
  return PutList(element, 256, 264, {item}, item.Size());
}

// A capability element (580 bytes, code 9902).
inline NimbraStub::Blob CapabilityRecord(const std::string& first, const std::string& second, const std::string& third,
                                         int32_t value) {
  return NimbraStub::Blob(580).Text(0, 64, first).Text(64, 256, second).Text(320, 256, third).Set<int32_t>(576, value);
}

// A display-screen sub-list entry (1032 bytes).
inline NimbraStub::Blob ScreenSubItemRecord(int32_t v1, const std::string& text1, const std::string& text2,
                                            int32_t v2) {
  return NimbraStub::Blob(1032).Set<int32_t>(0, v1).Text(4, 512, text1).Text(516, 512, text2).Set<int32_t>(1028, v2);
}

// A display screen (424 bytes) with its two sub-lists; the texts in the order
// the program's screen record holds them (they sit at 64, 0 and 128).
inline NimbraStub::Blob ScreenRecord(const std::string& text1, const std::string& text2, const std::string& text3,
                                     const std::vector<int32_t>& values,  // at 380, 384, 388, 408
                                     const std::vector<NimbraStub::Blob>& subItems1 = {},
                                     const std::vector<NimbraStub::Blob>& subItems2 = {}) {
  NimbraStub::Blob screen(424);
  screen.Text(64, 64, text1).Text(0, 64, text2).Text(128, 64, text3);
  const size_t places[] = {380, 384, 388, 408};
  for (size_t i = 0; i < values.size() && i < 4; ++i) screen.Set<int32_t>(places[i], values[i]);
  PutList(screen, 392, 400, subItems1, 1032);
  return PutList(screen, 412, 416, subItems2, 1032);
}

// A display-screen configuration (416 bytes, code 9143) over its screens; the
// texts in the program record's order (at 0, 64 and 324).
inline NimbraStub::Blob ScreenConfigRecord(const std::string& text1, const std::string& text2, const std::string& text3,
                                           const std::vector<int32_t>& values,  // at 316, 320, 388 ... 400
                                           const std::vector<NimbraStub::Blob>& screens = {}) {
  NimbraStub::Blob config(416);
  config.Text(0, 64, text1).Text(64, 64, text2).Text(324, 64, text3);
  const size_t places[] = {316, 320, 388, 392, 396, 400};
  for (size_t i = 0; i < values.size() && i < 6; ++i) config.Set<int32_t>(places[i], values[i]);
  return PutList(config, 404, 408, screens, 424);
}

}  // namespace OrvaneTest
