#pragma once
// Fixed-width text fields in tests: reading back what a handler wrote for the
// platform as an array of fields (as captured by the stand-in), and the text
// that fills a field to its full width.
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

// A text of `width` copies of `c`: a field filled with it has no NUL.
inline std::string FullField(char c, size_t width) { return std::string(width, c); }

}  // namespace OrvaneTest
