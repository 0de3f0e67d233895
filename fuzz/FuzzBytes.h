#pragma once
// The fuzzer's bytes, front to back, for the targets that build platform
// records from them. Once they run out, single values are zero and blocks are
// filled by repeating the input, so that short inputs still give texts that
// fill their fields.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace OrvaneFuzz {

class CBytes {
 public:
  CBytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
  int32_t Int() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | Byte();
    return static_cast<int32_t>(value);
  }
  void Fill(char* out, size_t size) {
    const size_t n = std::min(size, m_size - m_at);
    if (n) std::memcpy(out, m_data + m_at, n);
    m_at += n;
    for (size_t i = n; i < size; ++i) out[i] = m_size ? static_cast<char>(m_data[i % m_size]) : '\0';
  }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_at = 0;
};

}  // namespace OrvaneFuzz
