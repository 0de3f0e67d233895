// Fuzz target of the list collector: every code it knows, with a record built
// from the fuzzer's bytes as the platform would lay it out (FuzzInput.h):
// counts over the whole 32-bit range, element arrays of exactly their count
// or null pointers, texts behind pointers into a copy of the input
// (NUL-terminated) or null, a text whose record gives its length in a block of
// exactly that length, each block its own exact-size allocation.
//
// The managers' own list callbacks (server and system configuration) are
// driven the same way, from the same table.
//
// A code added to the collector needs its shape here: the target stops with a
// message naming the code until it has one. A type added to a manager's own
// callback needs one too (nothing can find those types for it).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Orvane/BackupPlanRecords.h"
#include "Orvane/EventConfigRecords.h"
#include "Orvane/IDomainManager.h"
#include "Orvane/IEmapManager.h"
#include "Orvane/IRemoteDevice.h"
#include "Orvane/InvestigationRecords.h"
#include "Orvane/RecordPlanRecords.h"
#include "Orvane/StorageRecords.h"
#include "Orvane/SystemConfigRecords.h"
#include "Orvane/SystemSettingsRecords.h"
#include "Orvane/SystemServiceRecords.h"
#include "Orvane/TimeTemplateRecords.h"
#include "Orvane/ValueRecords.h"
#include "FuzzInput.h"
#include "Nimbra/NimbraInspection.h"
#include "Orvane/IRealInspection.h"
#include "collection/CaseConverters.h"
#include "collection/EventConfigConverters.h"
#include "collection/ListCollector.h"
#include "collection/ServerConverters.h"
#include "system/ServerConfig.h"
#include "system/SystemConfig.h"
#include "collection/PlanPage.h"

namespace {

using FuzzInput::kNone;
using FuzzInput::ListShape;
using FuzzInput::Nested;
using FuzzInput::Plain;
using FuzzInput::TimeTemplateDays;

struct Shape {
  std::vector<unsigned int> codes;
  size_t headerSize;
  std::vector<ListShape> lists;
  size_t inlineStride;   // elements inside the header, after a count at 0
  size_t textPointerAt;  // a pointer to a text in the header itself
  void (*run)(unsigned int code, const void* record);
  size_t textLengthAt = kNone;  // where the header gives that text's length
};

// Converts into a fresh output, then again into the filled one, and checks
// that null record and null output are refused.
template <class Output>
void Run(unsigned int code, const void* record) {
  Output output{};
  Orvane::CollectListResult(code, record, 0, &output);
  Orvane::CollectListResult(code, record, 0, &output);
  Orvane::CollectListResult(code, nullptr, 0, &output);
  Orvane::CollectListResult(code, record, 0, nullptr);
}

// The alarm type lists go to a holder of the list: a filled one, then one holding none.
template <class Item>
void RunHolder(unsigned int code, const void* record) {
  std::vector<Item> items;
  Orvane::ListHolder<Item> holder{&items, 0};
  Orvane::CollectListResult(code, record, 0, &holder);
  Orvane::CollectListResult(code, record, 0, &holder);
  Orvane::ListHolder<Item> none{};
  Orvane::CollectListResult(code, record, 0, &none);
  Orvane::CollectListResult(code, nullptr, 0, &holder);
}
// The same for the list callbacks of the managers that have their own: each
// also refuses a zero third value where the callback reads it.
template <class Output, void (*Callback)(unsigned int, const void*, intptr_t, void*)>
void RunCallback(unsigned int code, const void* record) {
  Output output{};
  Callback(code, record, 1, &output);
  Callback(code, record, 1, &output);
  Callback(code, record, 0, &output);
  Callback(code, nullptr, 1, &output);
  Callback(code, record, 1, nullptr);
}
template <class Output>
void RunServerCallback(unsigned int code, const void* record) {
  RunCallback<Output, &Orvane::CServerConfig::ServerConfigCallback>(code, record);
}
template <class Output>
void RunSystemCallback(unsigned int code, const void* record) {
  RunCallback<Output, &Orvane::CSystemConfig::SystemConfigCallback>(code, record);
}

Shape PlainShape(std::vector<unsigned int> codes, size_t stride, void (*run)(unsigned int, const void*),
                 size_t textPointerAt = kNone, size_t textLengthAt = kNone) {
  ListShape list = Plain(stride, textPointerAt);
  list.textLengthAt = textLengthAt;
  return {std::move(codes), 16, {list}, 0, kNone, run};
}

using Texts = std::vector<std::string>;

// The twenty lists of a device record, with their groups' member lists.
std::vector<ListShape> DeviceDetailLists() {
  auto groupB = [](size_t countAt, size_t pointerAt, size_t memberStride, std::vector<ListShape> inner = {}) {
    return Nested(countAt, pointerAt, 24, {Nested(8, 16, memberStride, std::move(inner))});
  };
  return {
      Nested(2808, 2816, 756),
      Nested(2824, 2832, 32, {Nested(16, 24, 676)}),
      Nested(2840, 2848, 32, {Nested(16, 24, 380)}),
      groupB(2856, 2864, 892),
      groupB(2872, 2880, 316),
      Nested(2888, 2896, 296, {Nested(284, 288, 392, {Nested(380, 384, 128)})}),
      groupB(2904, 2912, 316),
      groupB(2920, 2928, 328, {Nested(316, 320, 260)}),
      groupB(3016, 3024, 316),
      groupB(3032, 3040, 316),
      groupB(3048, 3056, 1400, {Nested(832, 840, 580)}),
      groupB(3064, 3072, 640),
      groupB(3080, 3088, 384),
      groupB(2936, 2944, 640),
      Nested(2952, 2960, 24, {Nested(12, 16, 628)}),
      groupB(3000, 3008, 314),
      Nested(2968, 2976, 272, {Nested(260, 264, 314)}),
      groupB(3112, 3120, 314),
      groupB(2984, 2992, 314),
      groupB(3128, 3136, 314),
  };
}

// A case page is collected through the caller's list.
void RunCasePage(unsigned int code, const void* record) {
  std::vector<Orvane::IncidentSummary> summaries;
  Orvane::IncidentSummaryPage page;
  Orvane::CollectListResult(code, record, 0, &page);  // no list: nothing collected
  page.summaries = &summaries;
  Orvane::CollectListResult(code, record, 0, &page);
  Orvane::CollectListResult(code, record, 0, &page);
}

// The deleted-records server message, read by the investigation manager
// outside the collector (its code is the message's).
void RunDeletedRecords(unsigned int, const void* record) {
  Orvane::DeletedRecordInfo info;
  Orvane::ConvertTextPage64(Orvane::CRecord(record), info);
}

// The eight lists of a case detail, with the lists their entries hold.
std::vector<ListShape> CaseDetailLists() {
  return {
      Nested(3888, 3896, 2136),
      Nested(3840, 3848, 4648, {Nested(2888, 2896, 1280)}),
      Nested(3796, 3800, 1512, {Nested(1468, 1472, 1280), Nested(1500, 1504, 540)}),
      Nested(3808, 3816, 4360, {Nested(4296, 4304, 1280)}),
      Nested(3824, 3832, 3864, {Nested(2248, 2256, 1280), Nested(2264, 2272, 512), Nested(2280, 2288, 512)}),
      Nested(3856, 3864, 6064, {Nested(3968, 3976, 1280)}),
      Nested(3872, 3880, 4032, {Nested(128, 136, 1280)}),
      Nested(3904, 3912, 2504),
  };
}

ListShape CaseOperateLogs() {
  ListShape logs = Plain(472, 456);
  logs.textLengthAt = 452;
  return logs;
}

// The sources and the twelve arrays of the eleven blocks of an alarm plan.
std::vector<ListShape> AlarmPlanLists() {
  return {
      Nested(2512, 2520, 378), Nested(2704, 2712, 64),  Nested(2744, 2752, 64),  Nested(2792, 2800, 64),
      Nested(2724, 2728, 68),  Nested(3084, 3088, 2308), Nested(2876, 2880, 634), Nested(3100, 3104, 128),
      Nested(2764, 2768, 320), Nested(3048, 3056, 128), Nested(2964, 2968, 72),  Nested(3064, 3072, 314),
  };
}

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {{103}, 4, {}, 56, kNone, Run<Texts>},
      PlainShape({119}, 68, Run<std::map<std::string, bool>>),
      PlainShape({206, 211}, 320, Run<Texts>),
      PlainShape({218}, 312, Run<Texts>),
      PlainShape({223, 3009, 4009}, 64, Run<Texts>),
      {{102, 112}, 3144, DeviceDetailLists(), 0, kNone, Run<Orvane::DeviceDetailInfo>},
      {{109}, 16, {Nested(0, 8, 272, {Nested(256, 264, 324)})}, 0, kNone, Run<std::vector<Orvane::DeviceTypeInfo>>},
      {{9903}, 16, {Nested(0, 8, 272, {Nested(256, 264, 260)})}, 0, kNone, Run<std::vector<Orvane::DeviceTypeInfo>>},
      {{118}, 16, {Nested(4, 8, 1288, {Nested(1276, 1280, 708)})}, 0, kNone, Run<Orvane::ChannelBindingRelationPage>},
      {{9143},
       416,
       {Nested(404, 408, 424, {Nested(392, 400, 1032), Nested(412, 416, 1032)})},
       0,
       kNone,
       Run<Orvane::DisplayScreenConfigInfo>},
      PlainShape({9902}, 580, Run<std::vector<Orvane::TextTripleValueInfo>>),
      PlainShape({507}, 576, Run<std::vector<Orvane::AssociateMailUser>>),
      {{3002},
       64,
       {{0, 8, 256, kNone}, {16, 24, 256, kNone}, {32, 40, 256, kNone}, {48, 56, 256, kNone}},
       0,
       kNone,
       Run<Orvane::TimeTemplateDeleteAnswer>},
      {{3004}, 16, {Nested(0, 8, 376, TimeTemplateDays())}, 0, kNone, Run<std::vector<Orvane::TimeTemplateInfo>>},
      {{3005}, 376, TimeTemplateDays(), 0, kNone, Run<Orvane::TimeTemplateInfo>},
      PlainShape({3013}, 336, Run<std::vector<Orvane::AlarmProtocolTemplateInfo>>, 328, 320),
      {{3014}, 336, {}, 0, 328, Run<Orvane::AlarmProtocolTemplateInfo>, 320},
      PlainShape({3028}, 256, Run<Texts>),
      PlainShape({3500, 3501}, 442, Run<std::vector<Orvane::TextQuadInfo>>),
      {{4000}, 16, {Nested(0, 8, 504, {Nested(488, 496, 2100)})}, 0, kNone, Run<std::vector<Orvane::NetDiskInfo>>},
      PlainShape({4001, 4003}, 256, Run<std::vector<Orvane::DiskTypeInfo>>),
      {{4002},
       16,
       {Nested(0, 8, 488, {Nested(472, 480, 2144, {Nested(1836, 1840, 4), Nested(2100, 2104, 4)})})},
       0,
       kNone,
       Run<std::vector<Orvane::LocalDiskInfo>>},
      {{4004}, 16, {Nested(0, 8, 448, {Nested(436, 440, 344)})}, 0, kNone, Run<std::vector<Orvane::DiskGroupSummary>>},
      {{4005}, 656, {Nested(628, 632, 1322), Nested(640, 648, 320)}, 0, kNone, Run<Orvane::DiskGroupDetail>},
      PlainShape({4006}, 1636, Run<std::vector<Orvane::UnboundDiskInfo>>),
      PlainShape({4007, 4008}, 1024, Run<Texts>),
      PlainShape({4010}, 1092, Run<std::vector<Orvane::HotStandByRaidItem>>),
      {{4011},
       16,
       {Nested(0, 8, 1864, {Nested(1580, 1584, 4), Nested(1844, 1848, 4)})},
       0,
       kNone,
       Run<std::vector<Orvane::RaidDiskItem>>},
      {{4012},
       80,
       {Nested(68, 72, 2104,
               {Nested(1804, 1808, 4), Nested(2068, 2072, 4),
                Nested(2092, 2096, 2096, {Nested(784, 792, 4), Nested(1052, 1056, 4)})})},
       0,
       kNone,
       Run<std::vector<Orvane::RaidDiskItem>>},
      PlainShape({4013}, 256, Run<std::map<int, std::string>>),
      {{4014}, 16, {{4, 8, 384, kNone}}, 0, kNone, Run<Orvane::StoragePicConfigWarning>},
      {{4015}, 16, {{4, 8, 708, kNone}}, 0, kNone, Run<Orvane::DeviceStoragePositionPage>},
      PlainShape({4500}, 1560, Run<std::vector<Orvane::AutoBackUpFileInfo>>),
      PlainShape({8500}, 20, Run<std::set<int>>),
      PlainShape({10005}, 314, Run<std::vector<Orvane::IncidentType>>),
      PlainShape({10008}, 1284, Run<std::vector<Orvane::IncidentLogo>>),
      {{10006}, 16, {CaseOperateLogs()}, 0, kNone, Run<std::vector<Orvane::IncidentLog>>},
      {{10007}, 16, {{4, 8, 720, kNone}}, 0, kNone, RunCasePage},
      {{10009}, 3920, CaseDetailLists(), 0, kNone, Run<Orvane::IncidentDetail>},
      {{NIMBRA_PLAN_PROGRESS_RESULT}, 16, {Nested(4, 8, 336, {Nested(324, 328, 656)})}, 0, kNone,
       Run<Orvane::InspectPlanProgressInfo>},
      {{387}, 16, {{4, 8, 64, kNone}}, 0, kNone, RunDeletedRecords},
      {{10010}, 32, {{0, 8, 64, kNone}, {16, 24, 64, kNone}}, 0, kNone, Run<Orvane::ModifyIncidentResult>},
      PlainShape({10203, 10206}, 314, Run<std::vector<Orvane::TextPairInfo>>),
      PlainShape({10301}, 324, Run<std::vector<Orvane::EventTypeItem>>),
      PlainShape({10601}, 4, Run<std::vector<int>>),
      PlainShape({10900}, 132, Run<std::vector<Orvane::FirewallIPAllow>>),
      {{11100, 11102}, 32, {{0, 8, 384, kNone}, {16, 24, 512, kNone}}, 0, kNone, Run<Orvane::EventOperateResult>},
      {{11101}, 16, {{0, 8, 384, kNone}}, 0, kNone, Run<std::vector<Orvane::EventFailInfo>>},
      {{9608}, 16, {{4, 8, 2848, kNone}}, 0, kNone, Run<Orvane::DomainPageInfo>},
      PlainShape({201, 221}, 1092, Run<Orvane::ChannelRecordPlans>),
      PlainShape({9950}, 3292, Run<std::vector<Orvane::MapsListInfo>>),
      {{9951}, 3292, {}, 0, kNone, Run<Orvane::MapsListInfo>},
      PlainShape({14001}, 764, Run<std::vector<Orvane::RadarBindCameraInfo>>),
      {{3007}, 3112, AlarmPlanLists(), 0, kNone, Run<Orvane::EventInfo>},
      {{3011}, 16, {Nested(4, 8, 2680, {Nested(2512, 2520, 378)})}, 0, kNone, Run<Orvane::EventPageInfo>},
      {{3006},
       16,
       {Nested(0, 8, 80, {Nested(64, 72, 320)})},
       0,
       kNone,
       Run<std::map<std::string, Orvane::EventResourceConfig>>},
      {{3026},
       16,
       {Nested(0, 8, 336, {Nested(320, 328, 48, {Nested(32, 40, 30)})})},
       0,
       kNone,
       Run<std::vector<Orvane::AlarmVacationTemplateInfo>>},
      {{3027}, 336, {Nested(320, 328, 48, {Nested(32, 40, 30)})}, 0, kNone, Run<Orvane::AlarmVacationTemplateInfo>},
      {{3023}, 16, {Nested(0, 8, 592, {Nested(576, 584, 12)})}, 0, kNone, Run<std::vector<Orvane::AlarmCombinationRule>>},
      {{3024}, 16, {Nested(4, 8, 1152, {Nested(1140, 1144, 634)})}, 0, kNone, Run<Orvane::AlarmCombinationSourcePage>},
      PlainShape({3016}, 564, RunHolder<Orvane::SoftTriggerAlarmInfo>),
      PlainShape({3025}, 636, RunHolder<Orvane::CustomAlarmCodeTypeInfo>),
      PlainShape({10100}, 592, Run<std::vector<Orvane::EmailTemplateInfo>>, 584, 580),
      {{10504}, 1792, {Nested(4, 1776, 1722), Nested(8, 1784, 1466)}, 0, kNone, Run<Orvane::ThirdPartyEventSourceInfo>},
      // The managers' own callbacks.
      {{10200}, 496, {Nested(480, 488, 776), Nested(464, 472, 776)}, 0, kNone,
       RunServerCallback<Orvane::ServerDetailInfo>},
      {{10201, 10202}, 16, {{4, 8, 468, kNone}}, 0, kNone,
       RunServerCallback<Orvane::CollectedPage<Orvane::ServerInfo>>},
      {{10204}, 16, {{4, 8, 716, kNone}}, 0, kNone, RunServerCallback<Orvane::CollectedPage<Orvane::LogServerInfo>>},
      PlainShape({10205}, 452, RunSystemCallback<std::vector<Orvane::ServersListEntry>>),
      {{117}, 1288, {Nested(1276, 1280, 708)}, 0, kNone, Run<Orvane::ChannelBindingRelationPage>},
      {{202}, 96, {Nested(80, 88, 40)}, 0, kNone, Run<Orvane::ChannelBackupPlan>},
      {{203}, 16, {Nested(0, 8, 96, {Nested(80, 88, 40)})}, 0, kNone, Run<Orvane::ChannelBackupPlan>},
      {{207, 212}, 16, {Nested(4, 8, 840)}, 0, kNone, Run<Orvane::PlanPage<Orvane::PlanOperationLog>>},
      {{210},
       16,
       {Nested(4, 8, 1384, {Nested(1368, 1376, 40)})},
       0,
       kNone,
       Run<Orvane::PlanPage<Orvane::ChannelBackupPlanItem>>},
      {{213}, 48, {Nested(16, 24, 320), Nested(32, 40, 40)}, 0, kNone, Run<Orvane::BatchBackupPlan>},
      {{214}, 16, {Nested(4, 8, 16)}, 0, kNone, Run<Orvane::PlanPage<Orvane::BatchBackupPlan>>},
      {{216}, 88, {Nested(72, 80, 40)}, 0, kNone, Run<Orvane::FileBackPlanBaseInfo>},
      {{217}, 16, {Nested(0, 8, 104, {Nested(32, 40, 40)})}, 0, kNone, Run<Orvane::PlanPage<Orvane::FileBackPlanBaseInfo>>},
      {{219}, 16, {Nested(4, 8, 784, {Nested(72, 80, 40)})}, 0, kNone, Run<Orvane::PlanPage<Orvane::FileBackPlanBaseInfo>>},
      PlainShape({204}, 76, Run<std::map<std::string, Orvane::ChannelRecordConfigStatus>>),
      {{205}, 16, {Nested(4, 8, 2316)}, 0, kNone, Run<Orvane::PlanPage<Orvane::ChannelRecordPlanItem>>},
      {{208}, 1312, {Nested(1300, 1304, 832)}, 0, kNone, Run<Orvane::BatchRecordPlanInfo>},
      {{209}, 16, {Nested(4, 8, 1300)}, 0, kNone, Run<Orvane::PlanPage<Orvane::BatchRecordPlanInfo>>},
      {{215, 222}, 16, {Nested(12, 0, 2316)}, 0, kNone, Run<Orvane::PlanPage<Orvane::ChannelRecordPlanItem>>},
      {{220}, 32, {Nested(0, 8, 8), Nested(16, 24, 16, {Nested(0, 8, 30)})}, 0, kNone, Run<Orvane::DeviceNewRecordInfo>},
      {{15001}, 16, {{4, 8, 2232, kNone}}, 0, kNone, RunSystemCallback<Orvane::FaultLogPage>},
      {{10300}, 16, {Nested(0, 8, 280, {Nested(264, 272, 324)})}, 0, kNone, Run<std::vector<Orvane::OpeEventTypeInfo>>},
      {{10701}, 16, {{8, 0, 592, kNone}}, 0, kNone, Run<std::vector<Orvane::UpgradePlanInfo>>},
      {{10702}, 16, {{4, 8, 1932, kNone}}, 0, kNone, Run<Orvane::UpgradeTaskPage>},
      PlainShape({10703}, 200, Run<std::vector<Orvane::DeviceSoftVersionInfo>>),
      {{9800}, 16, {Nested(0, 8, 288, {Nested(276, 280, 896)})}, 0, kNone, Run<std::vector<Orvane::DictionaryItem>>},
  };
  return shapes;
}

// Every code the collector converts must have a shape here.
void CheckEveryCodeHasAShape() {
  std::set<unsigned int> shaped;
  for (const Shape& shape : Shapes()) shaped.insert(shape.codes.begin(), shape.codes.end());
  for (unsigned int code = 0; code <= 0xFFFF; ++code) {
    if (Orvane::FindListConverter(code) && !shaped.count(code)) {
      std::fprintf(stderr, "collector code %u has no shape in fuzz/collector_fuzz.cpp\n", code);
      std::abort();
    }
  }
}

// The record of a shape: its header, with inline elements when it has them,
// and its lists.
const void* Build(FuzzInput::CRecordBuilder& builder, const Shape& shape) {
  char* header = shape.inlineStride ? builder.InlineHeader(shape.headerSize, 0, shape.headerSize, shape.inlineStride)
                                    : builder.Elements(1, shape.headerSize);
  for (const ListShape& list : shape.lists) builder.List(header, list);
  if (shape.textPointerAt != kNone) builder.PointedData(header, shape.textPointerAt, shape.textLengthAt);
  return header;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool checked = (CheckEveryCodeHasAShape(), true);
  (void)checked;
  FuzzInput::CBytes bytes(data, size);
  const std::vector<Shape>& shapes = Shapes();
  const Shape& shape = shapes[bytes.Byte() % shapes.size()];
  const unsigned int code = shape.codes[bytes.Byte() % shape.codes.size()];
  FuzzInput::CRecordBuilder builder(bytes, data, size);
  shape.run(code, Build(builder, shape));
  return 0;
}
