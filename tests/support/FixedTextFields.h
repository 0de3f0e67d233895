#pragma once
// Reading back what a handler wrote for the platform as an array of
// fixed-width text fields (as captured by the stand-in).
#include <cstddef>
#include <string>
#include <vector>

namespace OrvaneTest {

// The text of each field of `width` bytes, up to its NUL.
inline std::vector<std::string> TextFields(const std::string& bytes, size_t width) {
  std::vector<std::string> texts;
  for (size_t at = 0; at + width <= bytes.size(); at += width) {
    const std::string field = bytes.substr(at, width);
    texts.push_back(field.substr(0, field.find('\0')));
  }
  return texts;
}

}  // namespace OrvaneTest
