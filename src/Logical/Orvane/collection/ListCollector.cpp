#include "collection/ListCollector.h"

#include <set>
#include <string>
#include <vector>

#include "Nimbra/NimbraServer.h"
#include "Nimbra/NimbraInspection.h"
#include "collection/BackupFileConverters.h"
#include "collection/CaseConverters.h"
#include "collection/ChannelBindingConverters.h"
#include "collection/BackupPlanConverters.h"
#include "collection/DomainConverters.h"
#include "collection/DeviceConverters.h"
#include "collection/RecordPlanConverters.h"
#include "collection/MapConverters.h"
#include "collection/EventConfigConverters.h"
#include "collection/RecordReader.h"
#include "collection/SimpleListConverters.h"
#include "collection/StorageConverters.h"
#include "collection/SystemConverters.h"
#include "collection/TextConverters.h"
#include "collection/TimeTemplateConverters.h"

namespace Orvane {
namespace {

// Texts of 56 bytes inside the record itself, from offset 4.
void ConvertInlineTextList(CRecord record, std::vector<std::string>& output) {
  AppendTexts(Elements(record, InlineList(0, 4, 56)), 56, output);
}

// Decimal texts of 20 bytes, collected as a set of numbers.
void ConvertNumberTextSet(CRecord record, std::set<int>& output) {
  for (CRecord item : Elements(record, PlainList(20))) output.insert(item.Decimal(0, 20));
}

// A converter is void Convert(CRecord, Output&); Run<Convert> casts the
// caller's output to the Output the code implies (nothing can check it).
template <class F>
struct ConverterOutput;
template <class Output>
struct ConverterOutput<void (*)(CRecord, Output&)> {
  using Type = Output;
};

template <auto Convert>
void Run(const void* pRecord, void* pOutput) {
  using Output = typename ConverterOutput<decltype(Convert)>::Type;
  Convert(CRecord(pRecord), *static_cast<Output*>(pOutput));
}

struct Entry {
  unsigned int nType;
  ListConverter convert;
};

// Every result-type code the collector converts, with the output it implies.
// To add a code: write its converter (free function, form above) in this
// folder and add one line here per code, in numeric order. Codes that share a
// converter get one line each. Give the code its record shape in
// fuzz/collector_fuzz.cpp too (one line of its Shapes() table), and seeds in
// its corpus: the corpus replay test fails until it has one.
// clang-format off
const Entry kEntries[] = {
    {102, Run<ConvertDeviceDetail>},            // DeviceDetailInfo
    {103, Run<ConvertInlineTextList>},          // std::vector<std::string>
    {109, Run<ConvertDeviceTypeList>},          // std::vector<DeviceTypeInfo>
    {112, Run<ConvertDeviceDetail>},            // DeviceDetailInfo
    {117, Run<ConvertVideoRelationDetail>},     // ChannelBindingRelationPage
    {118, Run<ConvertDevicePage>},              // ChannelBindingRelationPage
    {119, Run<ConvertTextFlagMap>},             // std::map<std::string, bool>
    {201, Run<ConvertChannelPlanList>},         // ChannelRecordPlans
    {202, Run<ConvertBackupPlanDetail>},        // ChannelBackupPlan
    {203, Run<ConvertFirstBackupPlanDetail>},   // ChannelBackupPlan
    {204, Run<ConvertChannelConfigStatusMap>},  // std::map<std::string, ChannelRecordConfigStatus>
    {205, Run<ConvertStoragePlanPage>},         // PlanPage<ChannelRecordPlanItem>
    {206, Run<ConvertTextList320>},             // std::vector<std::string>
    {207, Run<ConvertPlanChannelPage>},         // PlanPage<PlanOperationLog>
    {208, Run<ConvertPlanDetail>},              // BatchRecordPlanInfo
    {209, Run<ConvertRecordPlanPage>},          // PlanPage<BatchRecordPlanInfo>
    {210, Run<ConvertChannelPatchPlanPage>},    // PlanPage<ChannelBackupPlanItem>
    {211, Run<ConvertTextList320>},             // std::vector<std::string>
    {212, Run<ConvertPlanChannelPage>},         // PlanPage<PlanOperationLog>
    {213, Run<ConvertPatchPlanDetail>},         // BatchBackupPlan
    {214, Run<ConvertPatchPlanPage>},           // PlanPage<BatchBackupPlan>
    {215, Run<ConvertChannelPlanPage>},         // PlanPage<ChannelRecordPlanItem>
    {216, Run<ConvertFilePatchPlanDetail>},     // FileBackPlanBaseInfo
    {217, Run<ConvertFilePatchPlanList>},       // PlanPage<FileBackPlanBaseInfo>
    {218, Run<ConvertTextList312>},             // std::vector<std::string>
    {219, Run<ConvertFilePatchPlanPage>},       // PlanPage<FileBackPlanBaseInfo>
    {220, Run<ConvertPlanSchedule>},            // DeviceNewRecordInfo
    {221, Run<ConvertChannelPlanListOfKind5>},  // ChannelRecordPlans
    {222, Run<ConvertChannelPlanPage>},         // PlanPage<ChannelRecordPlanItem>
    {223, Run<ConvertClearedTextList>},         // std::vector<std::string>
    {507, Run<ConvertTextPairList576>},         // std::vector<AssociateMailUser>
    {3002, Run<ConvertFourTextLists>},          // TimeTemplateDeleteAnswer
    {3004, Run<ConvertTimeTemplateList>},       // std::vector<TimeTemplateInfo>
    {3005, Run<ConvertTimeTemplate>},           // TimeTemplateInfo
    {3006, Run<ConvertResourceConfigStatusMap>}, // std::map<std::string, EventResourceConfig>
    {3007, Run<ConvertAlarmPlanDetail>},        // EventInfo
    {3009, Run<ConvertTextList64>},             // std::vector<std::string>
    {3011, Run<ConvertAlarmPlanList>},          // EventPageInfo
    {3013, Run<ConvertTextTripleList>},         // std::vector<AlarmProtocolTemplateInfo>
    {3014, Run<ConvertTextTripleRecord>},       // AlarmProtocolTemplateInfo
    {3016, Run<ConvertAlarmTypeTextList>},      // ListHolder<SoftTriggerAlarmInfo>
    {3023, Run<ConvertAlarmCombinationRuleList>}, // std::vector<AlarmCombinationRule>
    {3024, Run<ConvertCombinationSourcePage>},  // AlarmCombinationSourcePage
    {3025, Run<ConvertCustomAlarmCodeTypeList>}, // ListHolder<CustomAlarmCodeTypeInfo>
    {3026, Run<ConvertVacationTemplateList>},   // std::vector<AlarmVacationTemplateInfo>
    {3027, Run<ConvertVacationTemplateDetail>}, // AlarmVacationTemplateInfo
    {3028, Run<ConvertTextList256>},            // std::vector<std::string>
    {3500, Run<ConvertTextQuadList>},           // std::vector<TextQuadInfo>
    {3501, Run<ConvertTextQuadList>},           // std::vector<TextQuadInfo>
    {4000, Run<ConvertNetDiskList>},            // std::vector<NetDiskInfo>
    {4001, Run<ConvertDiskTypeList>},           // std::vector<DiskTypeInfo>
    {4002, Run<ConvertLocalDiskList>},          // std::vector<LocalDiskInfo>
    {4003, Run<ConvertDiskTypeList>},           // std::vector<DiskTypeInfo>
    {4004, Run<ConvertDiskGroupList>},          // std::vector<DiskGroupSummary>
    {4005, Run<ConvertDiskGroupDetail>},        // DiskGroupDetail
    {4006, Run<ConvertUnboundDiskList>},        // std::vector<UnboundDiskInfo>
    {4007, Run<ConvertLongTextList>},           // std::vector<std::string>
    {4008, Run<ConvertLongTextList>},           // std::vector<std::string>
    {4009, Run<ConvertShortTextList>},          // std::vector<std::string>
    {4010, Run<ConvertStorageTextPairList>},    // std::vector<HotStandByRaidItem>
    {4011, Run<ConvertDiskArrayList>},          // std::vector<RaidDiskItem>
    {4012, Run<ConvertDiskArrayDetailList>},    // std::vector<RaidDiskItem>
    {4013, Run<ConvertIntTextMap>},             // std::map<int, std::string>
    {4014, Run<ConvertStorageTextList>},        // StoragePicConfigWarning
    {4015, Run<ConvertStoragePositionPage>},    // DeviceStoragePositionPage
    {4500, Run<ConvertAutoBackupFileList>},     // std::vector<AutoBackUpFileInfo>
    {8500, Run<ConvertNumberTextSet>},          // std::set<int>
    {9143, Run<ConvertDisplayScreenConfig>},    // DisplayScreenConfigInfo
    {9608, Run<ConvertDomainPage>},             // DomainPageInfo
    {9800, Run<ConvertFlattenedServerList>},    // std::vector<DictionaryItem>
    {9902, Run<ConvertTextTripleValueList>},    // std::vector<TextTripleValueInfo>
    {9903, Run<ConvertDeviceTypeListCompact>},  // std::vector<DeviceTypeInfo>
    {9950, Run<ConvertRasterMapList>},          // std::vector<MapsListInfo>
    {9951, Run<ConvertRasterMapDetail>},        // MapsListInfo
    {10005, Run<ConvertTextPairList314<IncidentType, &IncidentType::typeId, &IncidentType::typeName>>},
                                                // std::vector<IncidentType>
    {10006, Run<ConvertCaseOperateLogList>},    // std::vector<IncidentLog>
    {10007, Run<ConvertCasePage>},              // IncidentSummaryPage
    {10008, Run<ConvertIdTextList>},            // std::vector<IncidentLogo>
    {10009, Run<ConvertCaseDetail>},            // IncidentDetail
    {10010, Run<ConvertTwoTextLists>},          // ModifyIncidentResult
    {10100, Run<ConvertTextQuadValueList>},     // std::vector<EmailTemplateInfo>
    {10203, Run<ConvertTextPairList314<TextPairInfo, &TextPairInfo::strFirst, &TextPairInfo::strSecond>>},
                                                // std::vector<TextPairInfo>
    {NIMBRA_AVAILABLE_SERVERS_RESULT, Run<ConvertTextPairList314<TextPairInfo, &TextPairInfo::strFirst, &TextPairInfo::strSecond>>},
                                                // std::vector<TextPairInfo>: the available servers
    {10300, Run<ConvertLogTypeList>},           // std::vector<OpeEventTypeInfo>
    {10301, Run<ConvertTextPairValueList>},     // std::vector<EventTypeItem>
    {10504, Run<ConvertEventSourceRecord>},     // ThirdPartyEventSourceInfo
    {10601, Run<ConvertIntegerList>},           // std::vector<int>
    {10701, Run<ConvertTextTripleValuesList>},  // std::vector<UpgradePlanInfo>
    {10702, Run<ConvertUpgradeTaskPage>},       // UpgradeTaskPage
    {10703, Run<ConvertTypedTextPairList>},     // std::vector<DeviceSoftVersionInfo>
    {10900, Run<ConvertTextValueTextList>},     // std::vector<FirewallIPAllow>
    {11100, Run<ConvertAlarmPlanSaveResult>},   // EventOperateResult
    {11101, Run<ConvertAlarmPlanStatusResult>}, // std::vector<EventFailInfo>
    {11102, Run<ConvertAlarmPlanSaveResult>},   // EventOperateResult
    {14001, Run<ConvertRadarCameraList>},       // std::vector<RadarBindCameraInfo>
    {NIMBRA_PLAN_PROGRESS_RESULT, Run<ConvertPlanProgress>},  // InspectPlanProgressInfo
};
// clang-format on

}  // namespace

ListConverter FindListConverter(unsigned int nType) {
  for (const Entry& entry : kEntries)
    if (entry.nType == nType) return entry.convert;
  return nullptr;
}

void CollectListResult(unsigned int nType, const void* pRecord, intptr_t, void* pOutput) {
  if (!pRecord || !pOutput) return;
  const ListConverter convert = FindListConverter(nType);
  if (!convert) return;
  try {
    convert(pRecord, pOutput);
  } catch (...) {
    // Nothing may unwind into the platform library. What was converted before
    // the failure (an allocation, in practice) stays in the output.
  }
}

}  // namespace Orvane
