#pragma once
// Platform raster map and radar camera records for the map tests: every text
// filled to its full width, so that a width or offset one off shows.
#include <cstdint>
#include <string>

#include "Nimbra/NimbraStub.h"
#include "support/FixedTextFields.h"

namespace OrvaneTest {

// A raster map record whose every field is full: identifier 'i' (64) and the
// unused bytes 64 to 67 "uuuu", name 'n', status, parent 'p', pictures 'a'
// and 'b', short texts 's' and 't', extra text 'e'.
inline NimbraStub::Blob RasterMapRecord(int32_t status = 2) {
  NimbraStub::Blob record(3292);
  record.Text(0, 64, FullField('i', 64))
      .Text(64, 4, "uuuu")
      .Text(68, 256, FullField('n', 256))
      .Set<int32_t>(324, status)
      .Set<int32_t>(328, 0x7f7f7f7f)
      .Text(332, 96, FullField('p', 96))
      .Text(428, 1280, FullField('a', 1280))
      .Text(1708, 1280, FullField('b', 1280))
      .Text(2988, 24, FullField('s', 24))
      .Text(3012, 24, FullField('t', 24))
      .Text(3036, 256, FullField('e', 256));
  return record;
}

// A raster map record with short texts: identifier and name given, the rest empty.
inline NimbraStub::Blob ShortRasterMapRecord(const std::string& id, const std::string& name) {
  NimbraStub::Blob record(3292);
  record.Text(0, 64, id).Text(68, 256, name).Set<int32_t>(324, 1);
  return record;
}

// A radar camera item whose every text is full, with the number given.
inline NimbraStub::Blob RadarCameraItem(char tag, int32_t number) {
  NimbraStub::Blob item(764);
  item.Text(0, 56, FullField(tag, 56))
      .Text(56, 256, FullField('N', 256))
      .Text(312, 64, FullField('A', 64))
      .Set<int32_t>(376, number)
      .Text(380, 128, FullField('T', 128))
      .Text(508, 256, FullField('D', 256));
  return item;
}

}  // namespace OrvaneTest
