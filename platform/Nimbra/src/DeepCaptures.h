#pragma once
// Specialisations of DeepCapture for request records that point to arrays or texts.
#include "Dispatch.h"

namespace NimbraStub {
namespace Detail {

// Bytes of count elements at p; nothing for a null pointer or a count of zero or below.
template <class E>
inline std::string ArrayBytes(const E* p, long long count) {
  if (!p || count <= 0) return std::string();
  return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(count) * sizeof(E));
}

// Device records: extra[0] holds the 56-byte device fields the record points to.
template <>
struct DeepCapture<NimbraDeviceAddRecord> {
  static void Extra(const NimbraDeviceAddRecord& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pDevices, r.nDeviceCount));
  }
};
template <>
struct DeepCapture<NimbraDevicePasswordRecord> {
  static void Extra(const NimbraDevicePasswordRecord& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pDevices, r.nDeviceCount));
  }
};
template <>
struct DeepCapture<NimbraSleepRegulationRecord> {
  static void Extra(const NimbraSleepRegulationRecord& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pDevices, r.nDeviceCount));
  }
};
template <>
struct DeepCapture<NimbraOfflineReasonRequest> {
  static void Extra(const NimbraOfflineReasonRequest& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pDevices, r.nDeviceCount));
  }
};
// extra[0]: the file content as the record describes it.
template <>
struct DeepCapture<NimbraVideoIntercomImportRecord> {
  static void Extra(const NimbraVideoIntercomImportRecord& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pFileContent, r.nFileLength));
  }
};
// extra[0]: the screen array; then per screen its first and its second sub-list.
template <>
struct DeepCapture<NimbraDisplayScreenConfig> {
  static void Extra(const NimbraDisplayScreenConfig& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pScreens, r.nScreenCount));
    if (!r.pScreens) return;
    for (int32_t i = 0; i < r.nScreenCount; ++i) {
      extra.push_back(ArrayBytes(r.pScreens[i].pSubItems1, r.pScreens[i].nSubCount1));
      extra.push_back(ArrayBytes(r.pScreens[i].pSubItems2, r.pScreens[i].nSubCount2));
    }
  }
};

}  // namespace Detail
}  // namespace NimbraStub
