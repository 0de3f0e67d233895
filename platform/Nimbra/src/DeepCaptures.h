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

// extra[d]: the periods of day slot d, for the seven slots in order.
template <>
struct DeepCapture<NimbraTimeTemplate> {
  static void Extra(const NimbraTimeTemplate& r, std::vector<std::string>& extra) {
    for (const NimbraDayPeriods& day : r.struDays) extra.push_back(ArrayBytes(day.pPeriods, day.nCount));
  }
};
// Format requests: extra[0] holds the disk slots the request points to.
template <>
struct DeepCapture<NimbraLocalFormatRequest> {
  static void Extra(const NimbraLocalFormatRequest& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pDisks, r.nCount));
  }
};
template <>
struct DeepCapture<NimbraNetFormatRequest> {
  static void Extra(const NimbraNetFormatRequest& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pDisks, r.nCount));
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
// extra[0]: the picture addresses, count fields of 1280 bytes.
template <>
struct DeepCapture<NimbraMapImagesRequest> {
  static void Extra(const NimbraMapImagesRequest& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pImages, r.nCount));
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
// Alarm plans: extra[0] the sources, then the arrays of the blocks in record
// order (2664, 2720, 2736, 2760, 2776, 2808, 2888, 2976, 3064, 3080, 3096).
template <>
struct DeepCapture<NimbraAlarmPlan> {
  static void Extra(const NimbraAlarmPlan& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pSources, r.nSourceCount));
    extra.push_back(ArrayBytes(r.stru2664.pTexts, r.stru2664.nTextCount));
    extra.push_back(ArrayBytes(r.stru2720.pItems, r.stru2720.nCount));
    extra.push_back(ArrayBytes(r.stru2736.pTexts, r.stru2736.nTextCount));
    extra.push_back(ArrayBytes(r.stru2760.pItems, r.stru2760.nCount));
    extra.push_back(ArrayBytes(r.stru2776.pTexts, r.stru2776.nTextCount));
    extra.push_back(ArrayBytes(r.stru2808.pItems, r.stru2808.nCount));
    extra.push_back(ArrayBytes(r.stru2888.pItems, r.stru2888.nCount));
    extra.push_back(ArrayBytes(r.stru2976.pItems, r.stru2976.nCount));
    extra.push_back(ArrayBytes(r.stru3064.pItems, r.stru3064.nCount));
    extra.push_back(ArrayBytes(r.stru3080.pItems, r.stru3080.nCount));
    extra.push_back(ArrayBytes(r.stru3096.pItems, r.stru3096.nCount));
  }
};
// extra[0]: the 64-byte ids.
template <>
struct DeepCapture<NimbraAlarmPlanIdList> {
  static void Extra(const NimbraAlarmPlanIdList& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pIds, r.nCount));
  }
};
template <>
struct DeepCapture<NimbraAlarmPlanStatus> {
  static void Extra(const NimbraAlarmPlanStatus& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pIds, r.nCount));
  }
};
// extra[0]: the second ids, extra[1]: the first ids, extra[2]: the codes.
template <>
struct DeepCapture<NimbraAlarmPlanPageQuery> {
  static void Extra(const NimbraAlarmPlanPageQuery& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pSecondIds, r.nSecondIdCount));
    extra.push_back(ArrayBytes(r.pFirstIds, r.nFirstIdCount));
    extra.push_back(ArrayBytes(r.pTypeCodes, r.nTypeCodeCount));
  }
};
// extra[0]: the periods; extra[1 + i]: the sections of period i.
template <>
struct DeepCapture<NimbraAlarmVacationTemplate> {
  static void Extra(const NimbraAlarmVacationTemplate& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pPeriods, r.nPeriodCount));
    if (!r.pPeriods) return;
    for (int32_t i = 0; i < r.nPeriodCount; ++i)
      extra.push_back(ArrayBytes(r.pPeriods[i].pSections, r.pPeriods[i].nSectionCount));
  }
};
// extra[0]: the content, as long as the record says.
template <>
struct DeepCapture<NimbraAlarmProtocolTemplate> {
  static void Extra(const NimbraAlarmProtocolTemplate& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pContent, r.nContentLength));
  }
};
template <>
struct DeepCapture<NimbraMailTemplate> {
  static void Extra(const NimbraMailTemplate& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pContent, r.nContentLength));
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

// extra[0..6]: the seven item arrays; extra[7]: the attachments.
template <>
struct DeepCapture<NimbraCaseRecord> {
  static void Extra(const NimbraCaseRecord& r, std::vector<std::string>& extra) {
    for (const NimbraCaseItemList& list : r.struItems) extra.push_back(ArrayBytes(list.pItems, list.nCount));
    extra.push_back(ArrayBytes(r.struAttachments.pItems, r.struAttachments.nCount));
  }
};
// extra[0]: the 64-byte texts.
template <>
struct DeepCapture<NimbraCaseTextList> {
  static void Extra(const NimbraCaseTextList& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pTexts, r.nCount));
  }
};
// extra[0..7]: the case's arrays as for NimbraCaseRecord; extra[8 + i]: change list i.
template <>
struct DeepCapture<NimbraCaseUpdateRecord> {
  static void Extra(const NimbraCaseUpdateRecord& r, std::vector<std::string>& extra) {
    DeepCapture<NimbraCaseRecord>::Extra(r.struCase, extra);
    for (const NimbraCaseTextList& list : r.struChanges) DeepCapture<NimbraCaseTextList>::Extra(list, extra);
  }
};
// extra[0]: the content buffer, all nLength bytes.
template <>
struct DeepCapture<NimbraCaseOperateLogRecord> {
  static void Extra(const NimbraCaseOperateLogRecord& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pContent, r.nLength));
  }
};
// extra[0]: the 64-byte point record identifiers.
template <>
struct DeepCapture<NimbraPointRecordAuditRequest> {
  static void Extra(const NimbraPointRecordAuditRequest& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pIds, r.nCount));
  }
};

// Disk group records: extra[0] the disk ids, extra[1] the channel ids.
template <>
struct DeepCapture<NimbraDiskGroupRecord> {
  static void Extra(const NimbraDiskGroupRecord& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pDiskIds, r.nDiskCount));
    extra.push_back(ArrayBytes(r.pChannelIds, r.nChannelCount));
  }
};
// extra[0]: the disk group ids.
template <>
struct DeepCapture<NimbraDiskGroupIdList> {
  static void Extra(const NimbraDiskGroupIdList& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pIds, r.nCount));
  }
};
// extra[0]: the channel ids.
template <>
struct DeepCapture<NimbraChannelCheckRequest> {
  static void Extra(const NimbraChannelCheckRequest& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pChannelIds, r.nCount));
  }
};
// extra[0]: the disk ids.
template <>
struct DeepCapture<NimbraRaidCreateRequest> {
  static void Extra(const NimbraRaidCreateRequest& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pDiskIds, r.nCount));
  }
};

// extra[0]: the recipient fields; extra[1]: the attachment entries; then the
// bytes of each attachment, in order.
template <>
struct DeepCapture<NimbraMailRecord> {
  static void Extra(const NimbraMailRecord& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pRecipients, r.nRecipientCount));
    extra.push_back(ArrayBytes(r.pAttachments, r.nAttachmentCount));
    if (!r.pAttachments) return;
    for (int32_t i = 0; i < r.nAttachmentCount; ++i) {
      const NimbraMailAttachment& attachment = r.pAttachments[i];
      extra.push_back(ArrayBytes(static_cast<const char*>(attachment.pData), attachment.nLength));
    }
  }
};

// extra[0]: the entries; extra[1 + i]: the bound ids of entry i.
template <>
struct DeepCapture<NimbraChannelBindingUpdate> {
  static void Extra(const NimbraChannelBindingUpdate& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pEntries, r.nCount));
    if (!r.pEntries) return;
    for (int32_t i = 0; i < r.nCount; ++i) extra.push_back(ArrayBytes(r.pEntries[i].pBoundIds, r.pEntries[i].nBoundCount));
  }
};

// extra[0]: the channel id fields.
template <>
struct DeepCapture<NimbraChannelBindingDeletion> {
  static void Extra(const NimbraChannelBindingDeletion& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pChannelIds, r.nCount));
  }
};

// extra[0]: the channel id fields.
template <>
struct DeepCapture<NimbraChannelStatusRequest> {
  static void Extra(const NimbraChannelStatusRequest& r, std::vector<std::string>& extra) {
    extra.push_back(ArrayBytes(r.pChannelIds, r.nCount));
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
