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

// extra[0]: the channel id fields, in array order.
template <>
struct DeepCapture<NimbraStoragePlanCopy> {
  static void Extra(const NimbraStoragePlanCopy& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pChannelIds, r.nChannelCount));
  }
};
// extra[0]: the plan ids, in array order.
template <>
struct DeepCapture<NimbraPlanIdList> {
  static void Extra(const NimbraPlanIdList& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pPlanIds, r.nCount));
  }
};

// extra[0]: the periods.
template <>
struct DeepCapture<NimbraChannelPatchPlan> {
  static void Extra(const NimbraChannelPatchPlan& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pPeriods, r.nPeriodCount));
  }
};
template <>
struct DeepCapture<NimbraDeviceFilePatchPlan> {
  static void Extra(const NimbraDeviceFilePatchPlan& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pPeriods, r.nPeriodCount));
  }
};
// extra[0]: the channel id fields; extra[1]: the periods.
template <>
struct DeepCapture<NimbraBatchPatchPlan> {
  static void Extra(const NimbraBatchPatchPlan& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pChannelIds, r.nChannelCount));
    extra.push_back(ArrayBytes(r.pPeriods, r.nPeriodCount));
  }
};
// extra[0]: the device id fields; extra[1]: the periods.
template <>
struct DeepCapture<NimbraFilePatchPlan> {
  static void Extra(const NimbraFilePatchPlan& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pDeviceIds, r.nDeviceCount));
    extra.push_back(ArrayBytes(r.pPeriods, r.nPeriodCount));
  }
};

// extra[0]: the channel id fields.
template <>
struct DeepCapture<NimbraChannelStatusQuery> {
  static void Extra(const NimbraChannelStatusQuery& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pChannelIds, r.nCount));
  }
};
template <>
struct DeepCapture<NimbraRecordPlanRequest> {
  static void Extra(const NimbraRecordPlanRequest& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pChannelIds, r.nChannelCount));
  }
};
template <>
struct DeepCapture<NimbraRecordPlanCopy> {
  static void Extra(const NimbraRecordPlanCopy& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pChannelIds, r.nChannelCount));
  }
};
// extra[0]: the plan ids (the record is packed: its fields are read by value).
template <>
struct DeepCapture<NimbraRecordPlanStatus> {
  static void Extra(const NimbraRecordPlanStatus& r, std::vector<std::string>& extra) {
    const uint32_t* ids = r.pPlanIds;
    const int32_t count = r.nCount;
    extra.push_back(ArrayBytes(ids, count));
  }
};
// extra[0]: the setting pairs; extra[1]: the day slots; extra[2 + d]: the periods of day slot d.
template <>
struct DeepCapture<NimbraNewDevicePlan> {
  static void Extra(const NimbraNewDevicePlan& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pSettings, r.nSettingCount));
    extra.push_back(ArrayBytes(r.pDays, r.nDayCount));
    if (!r.pDays) return;
    for (int32_t d = 0; d < r.nDayCount; ++d) extra.push_back(ArrayBytes(r.pDays[d].pPeriods, r.pDays[d].nCount));
  }
};

}  // namespace Detail
}  // namespace NimbraStub
