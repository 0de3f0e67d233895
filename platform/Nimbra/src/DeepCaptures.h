#pragma once
// Specialisations of DeepCapture for request records that point to arrays or texts.
#include <cstring>

#include "Dispatch.h"

namespace NimbraStub {
namespace Detail {

// A text in a fixed field: up to its NUL, never past the field.
inline std::string CapturedText(const char* field, size_t width) {
  const void* nul = std::memchr(field, '\0', width);
  return std::string(field, nul ? static_cast<const char*>(nul) - field : width);
}

// One entry per identifier, in list order.
template <>
struct DeepCapture<NimbraDomainIdList> {
  static void Extra(const NimbraDomainIdList& list, std::vector<std::string>& extra) {
    if (!list.pIds) return;
    for (int32_t i = 0; i < list.nCount; ++i) extra.push_back(CapturedText(list.pIds[i], sizeof(list.pIds[i])));
  }
};

}  // namespace Detail
}  // namespace NimbraStub
