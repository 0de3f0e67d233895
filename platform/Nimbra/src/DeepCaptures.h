#pragma once
// Specialisations of DeepCapture for request records that point to arrays or texts.
#include <cstring>

#include "Dispatch.h"

namespace NimbraStub {
namespace Detail {

// Bytes of count elements at p; nothing for a null pointer or a count of zero or below.
template <class E>
inline std::string ArrayBytes(const E* p, long long count) {
  if (!p || count <= 0) return std::string();
  return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(count) * sizeof(E));
}

// extra[0]: the entries; extra[1 + i]: the device codes of entry i.
template <>
struct DeepCapture<NimbraAllocateRequest> {
  static void Extra(const NimbraAllocateRequest& request, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(request.pEntries, request.nCount));
    if (!request.pEntries) return;
    for (int32_t i = 0; i < request.nCount; ++i) {
      const NimbraAllocateEntry& entry = request.pEntries[i];
      extra.push_back(ArrayBytes(entry.pDeviceCodes, entry.nDeviceCount));
    }
  }
};

// extra[0]: the identifiers; extra[1]: the codes.
template <>
struct DeepCapture<NimbraAutoAllocateRequest> {
  static void Extra(const NimbraAutoAllocateRequest& request, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(request.pIds, request.nIdCount));
    extra.push_back(ArrayBytes(request.pCodes, request.nCodeCount));
  }
};

// extra[0]: the organisation codes.
template <>
struct DeepCapture<NimbraOrgDeviceRequest> {
  static void Extra(const NimbraOrgDeviceRequest& request, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(request.pOrgCodes, request.nOrgCount));
  }
};

// extra[0]: the shop identifiers.
template <>
struct DeepCapture<NimbraShopList> {
  static void Extra(const NimbraShopList& list, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(list.pShopIds, list.nCount));
  }
};

// extra[0]: the shop identifiers.
template <>
struct DeepCapture<NimbraShopMove> {
  static void Extra(const NimbraShopMove& move, std::vector<std::string>& extra) {
    DeepCapture<NimbraShopList>::Extra(move.struShops, extra);
  }
};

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

// One entry per identifier, in list order.
template <>
struct DeepCapture<NimbraIdentifierList> {
  static void Extra(const NimbraIdentifierList& list, std::vector<std::string>& extra) {
    if (!list.pIds) return;
    for (int32_t i = 0; i < list.nCount; ++i) extra.push_back(CapturedText(list.pIds[i], sizeof(list.pIds[i])));
  }
};

// extra[0]: the first identifier array; extra[1]: the second.
template <>
struct DeepCapture<NimbraServerUpdateRequest> {
  static void Extra(const NimbraServerUpdateRequest& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pFirstIds, r.nFirstCount));
    extra.push_back(ArrayBytes(r.pSecondIds, r.nSecondCount));
  }
};

// extra[0]: the event types (the array at 520).
template <>
struct DeepCapture<NimbraLogQuery> {
  static void Extra(const NimbraLogQuery& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pEventTypes, r.nEventTypeCount));
  }
};
// extra[0]: the event types (the array at 64); the list at 112 has no count (see Capture).
template <>
struct DeepCapture<NimbraLogExport> {
  static void Extra(const NimbraLogExport& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pEventTypes, r.nEventTypeCount));
  }
};
// extra[0]: the texts; extra[1]: the values.
template <>
struct DeepCapture<NimbraFaultQuery> {
  static void Extra(const NimbraFaultQuery& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pTexts, r.nTextCount));
    extra.push_back(ArrayBytes(r.pValues, r.nValueCount));
  }
};
template <>
struct DeepCapture<NimbraFaultExport> {
  static void Extra(const NimbraFaultExport& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pTexts, r.nTextCount));
    extra.push_back(ArrayBytes(r.pValues, r.nValueCount));
  }
};
// extra[0]: the list block; extra[1 + i]: identifier i (null block: nothing).
template <>
struct DeepCapture<NimbraUpgradePlanRecord> {
  static void Extra(const NimbraUpgradePlanRecord& r, std::vector<std::string>& extra) {
    if (!r.pIdList) return;
    extra.push_back(std::string(reinterpret_cast<const char*>(r.pIdList), sizeof(*r.pIdList)));
    DeepCapture<NimbraIdentifierList>::Extra(*r.pIdList, extra);
  }
};

// One entry per dictionary type text, in order.
template <>
struct DeepCapture<NimbraDictionaryRequest> {
  static void Extra(const NimbraDictionaryRequest& r, std::vector<std::string>& extra) {
    if (!r.pTypes) return;
    for (int32_t i = 0; i < r.nCount; ++i) extra.push_back(CapturedText(r.pTypes[i], sizeof(r.pTypes[i])));
  }
};

}  // namespace Detail
}  // namespace NimbraStub
