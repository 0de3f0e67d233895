#pragma once
// What every fuzz target builds its outside input from: the fuzzer's bytes
// read front to back, counts drawn over the whole signed 32-bit range, and
// records laid out as the platform would, each block its own exact-size
// allocation so that a read past a field or an array is caught by the
// sanitizer.
//
// Element arrays hold what the input holds: a pointer list whose count is
// more than that gets a null pointer (the hostile "huge count, no elements"
// answer); an inline list, whose elements the count alone locates, is cut to
// what fits, since the platform's block is as long as its count says.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace FuzzInput {

constexpr size_t kNone = SIZE_MAX;

// The fuzzer's bytes, front to back. Once they run out, single values are
// zero and arrays are filled by repeating the input, so that short inputs
// still give texts that fill their fields.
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
    const size_t n = std::min(size, Remaining());
    if (n) std::memcpy(out, m_data + m_at, n);
    m_at += n;
    for (size_t i = n; i < size; ++i) out[i] = m_size ? static_cast<char>(m_data[i % m_size]) : '\0';
  }
  size_t Remaining() const { return m_size - m_at; }
  // The bytes not read yet, and then none.
  const uint8_t* Rest(size_t& size) {
    size = Remaining();
    const uint8_t* rest = m_data + m_at;
    m_at = m_size;
    return rest;
  }

  // A count anywhere in the signed 32-bit range: zero, -1, the extremes, a
  // small one, a huge one, any.
  int32_t Count() {
    const uint8_t choice = Byte();
    switch (choice >> 5) {
      case 0:
        return 0;
      case 1:
        return (choice & 1) ? INT_MIN : -1;
      case 2:
        return (choice & 1) ? INT_MAX : 50000000;
      case 3:
        return Int();  // any
      case 4:
        return static_cast<int32_t>((static_cast<uint32_t>(Int()) | 0x10000u) & INT_MAX);  // huge
      default:
        return choice & 15;  // small
    }
  }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_at = 0;
};

// A list inside a header: where its count and element pointer are, the
// element stride, where an element keeps a pointer to a text (if it does),
// and the lists that each element holds in turn.
struct ListShape {
  size_t countAt;
  size_t pointerAt;
  size_t stride;
  size_t textPointerAt;
  std::vector<ListShape> nested = {};
  // Where an element gives the byte length of the data its text pointer
  // designates; that data is a block of exactly that length (see PointedData).
  size_t textLengthAt = kNone;
};

// A plain list: its count at 0 and its pointer at 8.
inline ListShape Plain(size_t stride, size_t textPointerAt = kNone) { return {0, 8, stride, textPointerAt}; }
// A list whose elements hold lists of their own.
inline ListShape Nested(size_t countAt, size_t pointerAt, size_t stride, std::vector<ListShape> nested = {}) {
  return {countAt, pointerAt, stride, kNone, std::move(nested)};
}

// The seven day slots of a time template record, each a list of 30-byte
// periods: the list answers and the change message carry the same record.
inline std::vector<ListShape> TimeTemplateDays() {
  std::vector<ListShape> days;
  for (size_t day = 0; day < 7; ++day) days.push_back(Nested(264 + 16 * day, 272 + 16 * day, 30));
  return days;
}

// The blocks of one record; they live until the builder is destroyed.
class CRecordBuilder {
 public:
  CRecordBuilder(CBytes& bytes, const uint8_t* data, size_t size) : m_bytes(bytes) {
    m_pool = Block(size + 1);
    if (size) std::memcpy(m_pool, data, size);
    m_pool[size] = '\0';
    m_poolSize = size + 1;
  }

  CBytes& Bytes() { return m_bytes; }

  char* Block(size_t size) {
    m_blocks.emplace_back(new char[size ? size : 1]);
    return m_blocks.back().get();
  }

  // How many elements of `stride` bytes an array may hold: what the input
  // still holds, and always a few, within one bound for the whole record.
  size_t Room(size_t stride) const {
    const size_t byInput = m_bytes.Remaining() / stride + 4;
    const size_t byBudget = m_nBudget / stride;
    return std::min(byInput, byBudget);
  }

  // A pointer into the input's copy, or null.
  const char* TextPointer() {
    const uint8_t choice = m_bytes.Byte();
    if ((choice & 3) == 0) return nullptr;
    return m_pool + (static_cast<size_t>(m_bytes.Byte()) << 8 | m_bytes.Byte()) % m_poolSize;
  }

  // A byte length for data at `at` (in the input's copy, or null): within what
  // is left of the copy there, or zero, or negative.
  int32_t Length(const char* at) {
    const uint8_t choice = m_bytes.Byte();
    if ((choice & 7) == 7) return -1 - (m_bytes.Int() & INT_MAX);
    if (!at) return (choice & 7) == 6 ? 0 : static_cast<int32_t>(m_bytes.Byte());
    const size_t left = static_cast<size_t>(m_pool + m_poolSize - at);
    return static_cast<int32_t>(static_cast<size_t>(m_bytes.Byte() << 8 | m_bytes.Byte()) % (left + 1));
  }

  // At pointerAt of a record: a pointer into the input's copy, or null; and,
  // when lengthAt is given, at lengthAt a length for it. Data with a positive
  // length is copied to a block of exactly that length, with no NUL added, so
  // that a read past the length is caught.
  void PointedData(char* record, size_t pointerAt, size_t lengthAt) {
    const char* data = TextPointer();
    if (lengthAt != kNone) {
      const int32_t length = Length(data);
      PutInt(record + lengthAt, length);
      if (data && length > 0) {
        char* block = Block(static_cast<size_t>(length));
        std::memcpy(block, data, static_cast<size_t>(length));
        data = block;
      }
    }
    PutPointer(record + pointerAt, data);
  }

  static void PutPointer(char* at, const void* pointer) { std::memcpy(at, &pointer, sizeof(pointer)); }
  static void PutInt(char* at, int32_t value) { std::memcpy(at, &value, sizeof(value)); }

  // Fills one list of the header: its count, and a null pointer or an array
  // of exactly count elements.
  void List(char* header, const ListShape& list) {
    const int32_t count = m_bytes.Count();
    PutInt(header + list.countAt, count);
    char* items = nullptr;
    const size_t elements = count > 0 ? static_cast<size_t>(count) : 0;
    if ((m_bytes.Byte() & 7) && elements <= Room(list.stride)) {
      items = Elements(elements, list.stride);
      if (list.textPointerAt != kNone)
        for (size_t i = 0; i < elements; ++i)
          PointedData(items + i * list.stride, list.textPointerAt, list.textLengthAt);
      for (size_t i = 0; i < elements; ++i)
        for (const ListShape& inner : list.nested) List(items + i * list.stride, inner);
    }
    PutPointer(header + list.pointerAt, items);
  }

  // A header of `size` bytes with elements inside it: a count at countAt and
  // that many elements of `stride` bytes from firstAt, the block ending with them.
  char* InlineHeader(size_t size, size_t countAt, size_t firstAt, size_t stride) {
    int32_t count = m_bytes.Count();
    if (count > 0) count = static_cast<int32_t>(std::min(static_cast<size_t>(count), Room(stride)));
    const size_t elements = count > 0 ? static_cast<size_t>(count) : 0;
    char* header = Elements(1, std::max(size, firstAt + elements * stride));
    PutInt(header + countAt, count);
    return header;
  }

  // One block of `count` elements of `stride` bytes filled from the input.
  char* Elements(size_t count, size_t stride) {
    const size_t size = count * stride;
    m_nBudget -= std::min(m_nBudget, size);
    char* block = Block(size);
    m_bytes.Fill(block, size);
    return block;
  }

 private:
  CBytes& m_bytes;
  std::vector<std::unique_ptr<char[]>> m_blocks;
  char* m_pool = nullptr;
  size_t m_poolSize = 0;
  size_t m_nBudget = size_t{1} << 22;  // bytes of element arrays per record
};

}  // namespace FuzzInput
