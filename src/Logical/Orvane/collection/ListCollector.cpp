#include "collection/ListCollector.h"

#include <cstring>
#include <string>
#include <vector>

#include "Orvane/ValueRecords.h"

namespace Orvane {
namespace {

// A text in a fixed-width field: up to its NUL, never past the field.
std::string FieldText(const char* base, size_t offset, size_t width) {
  const char* field = base + offset;
  const void* nul = std::memchr(field, '\0', width);
  return std::string(field, nul ? static_cast<const char*>(nul) - field : width);
}

void ConvertTextQuadList(const void* pRecord, std::vector<TextQuadInfo>* pOut) {
  int32_t nCount = 0;
  const char* pItems = nullptr;
  std::memcpy(&nCount, pRecord, sizeof(nCount));
  std::memcpy(&pItems, static_cast<const char*>(pRecord) + 8, sizeof(pItems));
  if (nCount <= 0 || !pItems) return;
  for (int32_t i = 0; i < nCount; ++i) {
    const char* e = pItems + static_cast<size_t>(i) * 442;
    pOut->push_back({FieldText(e, 0, 64), FieldText(e, 64, 64), FieldText(e, 128, 250), FieldText(e, 378, 64)});
  }
}

}  // namespace

void CollectListResult(unsigned int nType, const void* pRecord, intptr_t, void* pOutput) {
  if (!pRecord || !pOutput) return;
  switch (nType) {
    case 3500:
    case 3501:
      ConvertTextQuadList(pRecord, static_cast<std::vector<TextQuadInfo>*>(pOutput));
      break;
    default:
      break;
  }
}

}  // namespace Orvane
