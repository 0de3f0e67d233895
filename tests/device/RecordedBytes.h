#pragma once
// Readers of the bytes the stand-in recorded for a request record: a fixed
// text field, a run of zero bytes, a value at an offset.
#include <cstddef>
#include <cstring>
#include <string>

namespace OrvaneTest {

// The text of a fixed field inside recorded bytes, up to its NUL.
inline std::string FieldAt(const std::string& bytes, size_t offset, size_t width) {
  const std::string field = bytes.substr(offset, width);
  return field.substr(0, field.find('\0'));
}

inline bool AllZero(const std::string& bytes, size_t offset, size_t size) {
  return bytes.substr(offset, size).find_first_not_of('\0') == std::string::npos;
}

template <class T>
T ValueAt(const std::string& bytes, size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

}  // namespace OrvaneTest
