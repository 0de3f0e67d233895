#pragma once
// Texts laid out for the platform as an array of fixed-width fields: each
// field zero-filled and written with the bounded copy, in vector order; and
// the bounded read of one such field.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tovi/DStr.h"

namespace Orvane {

template <size_t Width>
class CFixedTextArray {
 public:
  using Field = char[Width];

  explicit CFixedTextArray(const std::vector<std::string>& texts)
      : m_nCount(static_cast<int32_t>(texts.size())), m_bytes(std::make_unique<char[]>(texts.size() * Width)) {
    for (size_t i = 0; i < texts.size(); ++i) tovi::DStr::strcpy_x(&m_bytes[i * Width], static_cast<int>(Width), texts[i]);
  }

  int32_t Count() const { return m_nCount; }
  // The first field, or null when there are no texts (most records want null then).
  const Field* Data() const { return m_nCount == 0 ? nullptr : Fields(); }
  // The first field, and for no texts an allocation of none: for the records
  // that point to their array whatever the count.
  const Field* Fields() const { return reinterpret_cast<const Field*>(m_bytes.get()); }

 private:
  int32_t m_nCount;
  std::unique_ptr<char[]> m_bytes;
};

// Writes a text into a fixed-width field with the bounded copy: cut to the
// width less one, always terminated.
template <size_t Width>
void PutFixedText(char (&field)[Width], const std::string& text) {
  tovi::DStr::strcpy_x(field, static_cast<int>(Width), text);
}

// The text of one fixed-width field (of a platform record or buffer): up to
// its first NUL, never past the field.
template <size_t Width>
std::string FixedText(const char (&field)[Width]) {
  const void* nul = std::memchr(field, '\0', Width);
  return std::string(field, nul ? static_cast<size_t>(static_cast<const char*>(nul) - field) : Width);
}

// A zero-filled field of Width bytes as the platform takes an id or a name:
// the text cut to fit, or left zeroed for an id the platform writes.
template <size_t Width>
struct CFixedField {
  CFixedField() = default;
  explicit CFixedField(const std::string& value) { PutFixedText(text, value); }
  std::string Text() const { return FixedText(text); }
  char text[Width] = {};
};

// The array that fits a record's pointer to fixed-width texts:
// CFixedTextsFor<decltype(NimbraShopList::pShopIds)>.
template <class FieldPointer>
using CFixedTextsFor = CFixedTextArray<sizeof(*std::declval<FieldPointer>())>;

}  // namespace Orvane
