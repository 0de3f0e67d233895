#include "tovi/DStr.h"

#include <climits>
#include <cstring>

namespace tovi {

char* DStr::strcpy_x(char* dst, int width, const char* src) {
  if (!dst || width <= 0) return dst;
  size_t n = 0;
  if (src) {
    const size_t limit = static_cast<size_t>(width) - 1;
    while (n < limit && src[n] != '\0') ++n;
    std::memcpy(dst, src, n);
  }
  dst[n] = '\0';
  return dst;
}

std::string DStr::itoa(int value) { return std::to_string(value); }

int DStr::atoi(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = (*p == '-');
    ++p;
  }
  long long value = 0;
  bool clamped = false;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (!clamped) {
      value = value * 10 + (*p - '0');
      if (value > static_cast<long long>(INT_MAX) + 1) clamped = true;
    }
  }
  if (negative) value = -value;
  if (clamped || value > INT_MAX) return negative ? INT_MIN : INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace tovi
