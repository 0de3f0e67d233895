#pragma once
#include <string>

namespace tovi {

class DStr {
 public:
  // Copies at most width-1 bytes of src and always ends dst with a NUL
  // (width <= 0 writes nothing). Reads src no further than its NUL or width-1.
  static char* strcpy_x(char* dst, int width, const char* src);
  static char* strcpy_x(char* dst, int width, const std::string& src) { return strcpy_x(dst, width, src.c_str()); }

  static std::string itoa(int value);

  // Leading blanks, an optional sign, then digits; no digits gives 0, values
  // outside the 32-bit range clamp. Never throws. A null text gives 0.
  static int atoi(const char* text);
  static int atoi(const std::string& text) { return atoi(text.c_str()); }
};

}  // namespace tovi
