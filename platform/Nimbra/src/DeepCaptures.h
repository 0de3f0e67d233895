#pragma once
// Specialisations of DeepCapture for request records that point to arrays or texts.
#include "Dispatch.h"

namespace NimbraStub {
namespace Detail {

// Device setup: the file content with the NUL the caller puts after it.
template <>
struct DeepCapture<NimbraVideoIntercomImport> {
  static void Extra(const NimbraVideoIntercomImport& v, std::vector<std::string>& extra) {
    if (v.pFileData && v.nFileLength >= 0) extra.emplace_back(v.pFileData, static_cast<size_t>(v.nFileLength) + 1);
  }
};

// Device setup: the device-code fields, all of them in one block.
template <>
struct DeepCapture<NimbraOfflineReasonRequest> {
  static void Extra(const NimbraOfflineReasonRequest& v, std::vector<std::string>& extra) {
    if (v.pDeviceCodes && v.nCount > 0)
      extra.emplace_back(v.pDeviceCodes, static_cast<size_t>(v.nCount) * NIMBRA_DEVICE_CODE_SIZE);
  }
};

// Device setup: extra[0] the screen array; then, per screen, its first and its
// second sub-list (empty when the screen has none).
template <>
struct DeepCapture<NimbraDisplayScreenConfig> {
  static std::string Block(const void* p, int32_t count, size_t stride) {
    if (!p || count <= 0) return std::string();
    return std::string(static_cast<const char*>(p), static_cast<size_t>(count) * stride);
  }
  static void Extra(const NimbraDisplayScreenConfig& v, std::vector<std::string>& extra) {
    extra.push_back(Block(v.pScreens, v.nScreenCount, sizeof(NimbraDisplayScreenItem)));
    if (!v.pScreens) return;
    for (int32_t i = 0; i < v.nScreenCount; ++i) {
      const NimbraDisplayScreenItem& screen = v.pScreens[i];
      extra.push_back(Block(screen.pSubItems1, screen.nSubCount1, sizeof(NimbraDisplayScreenSubItem)));
      extra.push_back(Block(screen.pSubItems2, screen.nSubCount2, sizeof(NimbraDisplayScreenSubItem)));
    }
  }
};

}  // namespace Detail
}  // namespace NimbraStub
