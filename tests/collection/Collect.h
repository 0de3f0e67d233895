#pragma once
// Runs the list collector on records built with NimbraStub::Blob, laid out as
// the platform hands them over: every block in its own exact-size allocation,
// so that a read past a field's block trips the address sanitizer.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Nimbra/NimbraStub.h"
#include "collection/ListCollector.h"

namespace OrvaneTest {

class CPlacedRecord {
 public:
  explicit CPlacedRecord(const NimbraStub::Blob& blob) : m_pRoot(Place(blob)) {}
  const void* Get() const { return m_pRoot; }

 private:
  void* Place(const NimbraStub::Blob& blob) {
    m_blocks.emplace_back(new char[blob.Size() ? blob.Size() : 1]);
    char* block = m_blocks.back().get();
    if (blob.Size()) std::memcpy(block, blob.Raw().data(), blob.Size());
    for (const auto& child : blob.Children()) {
      void* address = Place(child.second);
      std::memcpy(block + child.first, &address, sizeof(address));
    }
    return block;
  }

  std::vector<std::unique_ptr<char[]>> m_blocks;
  void* m_pRoot;
};

template <class Output>
void Collect(unsigned int code, const NimbraStub::Blob& record, Output& output) {
  CPlacedRecord placed(record);
  Orvane::CollectListResult(code, placed.Get(), 0, &output);
}

// One element of `stride` bytes holding `text` at 0 in a field of `width`.
inline NimbraStub::Blob TextElement(size_t stride, size_t width, const std::string& text) {
  return NimbraStub::Blob(stride).Text(0, width, text);
}

inline std::vector<NimbraStub::Blob> TextElements(size_t stride, size_t width, const std::vector<std::string>& texts) {
  std::vector<NimbraStub::Blob> elements;
  for (const auto& text : texts) elements.push_back(TextElement(stride, width, text));
  return elements;
}

// A plain list header with a count that need not match its elements (none:
// null element pointer).
inline NimbraStub::Blob ListWithCount(int32_t count, const std::vector<NimbraStub::Blob>& elements, size_t stride) {
  NimbraStub::Blob header(16);
  header.Set<int32_t>(0, count);
  if (!elements.empty()) header.Pointer(8, NimbraStub::Blob::Array(elements, stride));
  return header;
}

}  // namespace OrvaneTest
