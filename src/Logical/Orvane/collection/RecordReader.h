#pragma once
// Bounded readers of the platform's answer records.
//
// A platform answer is a block of bytes owned by the platform library and valid
// only during the list callback. Every converter reads it through these readers,
// by the offsets of its layout table, so that none of them does pointer
// arithmetic, alignment tricks or unbounded text reads of its own:
//
//   void ConvertIdTextList(CRecord record, std::vector<IdTextInfo>& output) {
//     AppendRecords(Elements(record, PlainList(1284)), output, [](CRecord item, IdTextInfo& info) {
//       info.nId = item.Int(0);
//       info.strText = item.Text(4, 1280);
//     });
//   }
//
// Other headers and nested lists name their offsets, and a paged list's total
// is an ordinary integer:
//
//   output.nTotal = record.Int(0);
//   for (CRecord item : Elements(record, PagedList(1288))) {
//     for (CRecord member : Elements(item, ListAt(1276, 1280, 708))) { ... }
//   }
//
// Rules the readers keep, so converters need not repeat them:
// - integers are copied out with memcpy: no alignment is assumed;
// - a fixed-width text is the bytes up to its first NUL, and never more than the
//   field's width (a field full to its width yields width bytes);
// - a text reached through a pointer is read within the length its record
//   gives, and is empty when the pointer is null or the length is not positive;
// - a list whose count is zero or negative, or whose element pointer is null,
//   has no elements.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace Orvane {

// A view of one platform record (or of one element inside a list) at a base
// address. Copying it copies the address only.
class CRecord {
 public:
  explicit CRecord(const void* pBase) : m_pBase(static_cast<const char*>(pBase)) {}

  bool IsNull() const { return m_pBase == nullptr; }
  const void* Address() const { return m_pBase; }

  // Any trivially copyable value at an offset (double, 64-bit integer, ...).
  template <class T>
  T Value(size_t offset) const {
    T value;
    std::memcpy(&value, m_pBase + offset, sizeof(T));
    return value;
  }
  int32_t Int(size_t offset) const { return Value<int32_t>(offset); }
  int64_t Long(size_t offset) const { return Value<int64_t>(offset); }
  uint8_t Byte(size_t offset) const { return Value<uint8_t>(offset); }
  const void* Pointer(size_t offset) const { return Value<const void*>(offset); }

  // The text of the field of `width` bytes at `offset`.
  std::string Text(size_t offset, size_t width) const {
    const char* field = m_pBase + offset;
    return std::string(field, TextLength(field, width));
  }
  // The same, assigned into an existing string.
  void TextInto(size_t offset, size_t width, std::string& target) const {
    const char* field = m_pBase + offset;
    target.assign(field, TextLength(field, width));
  }
  // The text that the pointer at `offset` designates, read within the `length`
  // bytes the record gives for it: up to its first NUL, never past the length;
  // empty when the pointer is null or the length is zero or below.
  std::string PointedText(size_t offset, int32_t length) const {
    std::string text;
    PointedTextInto(offset, length, text);
    return text;
  }
  // The same, assigned into an existing string only when the record gives a
  // text (a pointer and a positive length); otherwise the string keeps its value.
  void PointedTextInto(size_t offset, int32_t length, std::string& target) const {
    const char* text = static_cast<const char*>(Pointer(offset));
    if (text && length > 0) target.assign(text, TextLength(text, static_cast<size_t>(length)));
  }
  // Exactly `length` bytes from where the pointer at `offset` designates, NULs
  // included; empty when the pointer is null or the length is zero or below.
  std::string PointedBytes(size_t offset, int32_t length) const {
    const char* bytes = static_cast<const char*>(Pointer(offset));
    return bytes && length > 0 ? std::string(bytes, static_cast<size_t>(length)) : std::string();
  }
  // A decimal number held as text in a field of `width` bytes: 0 when it is
  // not a number, clamped to 32 bits; never throws.
  int Decimal(size_t offset, size_t width) const;

  // A record that starts inside this one (an embedded header or sub-record).
  CRecord At(size_t offset) const { return CRecord(m_pBase + offset); }
  // The record that the pointer at `offset` designates (may be null).
  CRecord Follow(size_t offset) const { return CRecord(Pointer(offset)); }

 private:
  static size_t TextLength(const char* field, size_t width) {
    const void* nul = std::memchr(field, '\0', width);
    return nul ? static_cast<size_t>(static_cast<const char*>(nul) - field) : width;
  }

  const char* m_pBase;
};

// Where a list header keeps its signed 32-bit element count and its elements,
// and the distance between two elements.
struct ListForm {
  size_t countAt;
  size_t itemsAt;  // offset of the pointer to the first element, or of the first element itself
  size_t stride;
  bool inlineItems;  // the elements follow inside the header, from itemsAt
};

// Plain list: count at 0, element pointer at 8.
constexpr ListForm PlainList(size_t stride) { return {0, 8, stride, false}; }
// Paged list: total at 0 (read it with Int(0)), delivered count at 4, element pointer at 8.
constexpr ListForm PagedList(size_t stride) { return {4, 8, stride, false}; }
// Any other header: count and element pointer at the given offsets (count at 8
// and pointer at 0, a nested list inside an element, the n-th list of a header...).
constexpr ListForm ListAt(size_t countAt, size_t pointerAt, size_t stride) {
  return {countAt, pointerAt, stride, false};
}
// Elements inside the header itself: count at countAt, the first element at firstAt.
constexpr ListForm InlineList(size_t countAt, size_t firstAt, size_t stride) {
  return {countAt, firstAt, stride, true};
}

// The signed 32-bit count at `offset`, as a number of elements: zero or
// negative gives 0. Counts are taken as delivered otherwise; nothing clamps them.
inline size_t CountAt(const CRecord& record, size_t offset) {
  const int32_t count = record.Int(offset);
  return count > 0 ? static_cast<size_t>(count) : 0;
}

// The elements of one list, one CRecord each, in platform order.
class CElements {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = CRecord;
    using difference_type = std::ptrdiff_t;
    using pointer = const CRecord*;
    using reference = CRecord;

    iterator(const char* pAt, size_t stride) : m_pAt(pAt), m_stride(stride) {}
    CRecord operator*() const { return CRecord(m_pAt); }
    iterator& operator++() {
      m_pAt += m_stride;
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return m_pAt == other.m_pAt; }
    bool operator!=(const iterator& other) const { return m_pAt != other.m_pAt; }

   private:
    const char* m_pAt;
    size_t m_stride;
  };

  CElements(const CRecord& header, const ListForm& form) : m_pFirst(nullptr), m_count(0), m_stride(form.stride) {
    if (header.IsNull()) return;
    const void* first = form.inlineItems ? header.At(form.itemsAt).Address() : header.Pointer(form.itemsAt);
    if (!first) return;
    m_pFirst = static_cast<const char*>(first);
    m_count = CountAt(header, form.countAt);
  }

  size_t size() const { return m_count; }
  bool empty() const { return m_count == 0; }
  // The first n elements, or all of them when there are fewer.
  CElements First(size_t n) const {
    CElements first(*this);
    if (n < first.m_count) first.m_count = n;
    return first;
  }
  CRecord operator[](size_t index) const { return CRecord(m_pFirst + index * m_stride); }
  iterator begin() const { return iterator(m_pFirst, m_stride); }
  iterator end() const { return iterator(m_pFirst + m_count * m_stride, m_stride); }

 private:
  const char* m_pFirst;
  size_t m_count;
  size_t m_stride;
};

inline CElements Elements(const CRecord& header, const ListForm& form) { return CElements(header, form); }

// Appends the text at the start of each element (a field of `width` bytes) to `output`.
void AppendTexts(const CElements& elements, size_t width, std::vector<std::string>& output);

// Appends one record per element, in platform order: each starts from its
// declared defaults, `read(element, record)` copies the fields in, and only a
// complete record is appended (a failure while reading drops that one alone).
template <class Record, class Read>
void AppendRecords(const CElements& elements, std::vector<Record>& output, Read read) {
  for (CRecord element : elements) {
    Record record;
    read(element, record);
    output.push_back(std::move(record));
  }
}

}  // namespace Orvane
