#include "collection/BackupPlanConverters.h"

#include <cstddef>

#include "Nimbra/NimbraBackup.h"

namespace Orvane {
namespace {

using ChannelPlan = NimbraChannelPatchPlan;

const size_t kChannelRowSize = 1384;
const size_t kLogEntrySize = 840;
const size_t kBatchDetailChannelSize = 320;
const size_t kBatchPageItemSize = 16;
const size_t kFileListItemSize = 104;
const size_t kFilePageItemSize = 784;
const size_t kDeviceIdWidth = 56;

void ReadChannelPlan(CRecord record, ChannelBackupPlan& output) {
  output.plan.planId = static_cast<unsigned int>(record.Int(offsetof(ChannelPlan, nPlanId)));
  output.plan.setting2 = record.Int(offsetof(ChannelPlan, nSetting2));
  record.TextInto(offsetof(ChannelPlan, szChannelId), sizeof(ChannelPlan::szChannelId), output.channelId);
  output.plan.enable = record.Int(offsetof(ChannelPlan, nEnable)) != 0;
  output.plan.setting1 = record.Int(offsetof(ChannelPlan, nSetting1));
  AppendPlanPeriods(record,
                    ListAt(offsetof(ChannelPlan, nPeriodCount), offsetof(ChannelPlan, pPeriods), sizeof(NimbraPlanPeriod)),
                    output.plan.periods);
}

void ReadLog(CRecord entry, PlanOperationLog& log) {
  entry.TextInto(0, 250, log.text1);
  entry.TextInto(250, 64, log.text2);
  entry.TextInto(314, 256, log.text3);
  log.logCode = entry.Int(572);
  entry.TextInto(576, 256, log.text4);
  log.logValue = entry.Long(832);
}

void ReadChannelRow(CRecord row, ChannelBackupPlanItem& item) {
  item.planId = row.Int(0);
  row.TextInto(4, 64, item.channelId);
  row.TextInto(68, 256, item.text1);
  row.TextInto(324, 56, item.deviceId);
  row.TextInto(380, 256, item.text2);
  row.TextInto(636, 128, item.text3);
  row.TextInto(764, 256, item.text4);
  item.setting1 = row.Int(1020);
  item.setting2 = row.Int(1280);
  item.enable = row.Byte(1284) != 0;
  AppendPlanPeriods(row, ListAt(1368, 1376, sizeof(NimbraPlanPeriod)), item.periods);
}

// The four integers every file plan form opens with.
void ReadFilePlanHead(CRecord record, FileBackPlanBaseInfo& plan) {
  plan.planId = record.Int(0);
  plan.setting1 = record.Int(4);
  plan.setting2 = record.Int(8);
  plan.setting3 = record.Int(12);
}

}  // namespace

void AppendPlanPeriods(CRecord record, const ListForm& form, std::vector<TimePeriod>& periods) {
  AppendRecords(Elements(record, form), periods, [](CRecord entry, TimePeriod& period) {
    entry.TextInto(offsetof(NimbraPlanPeriod, szBegin), sizeof(NimbraPlanPeriod::szBegin), period.beginTime);
    entry.TextInto(offsetof(NimbraPlanPeriod, szEnd), sizeof(NimbraPlanPeriod::szEnd), period.endTime);
  });
}

void ConvertBackupPlanDetail(CRecord record, ChannelBackupPlan& output) { ReadChannelPlan(record, output); }

void ConvertFirstBackupPlanDetail(CRecord record, ChannelBackupPlan& output) {
  // A count of zero or below has no first record.
  for (CRecord first : Elements(record, PlainList(sizeof(ChannelPlan))).First(1)) ReadChannelPlan(first, output);
}

void ConvertPlanChannelPage(CRecord record, PlanPage<PlanOperationLog>& output) {
  output.total = record.Int(0);
  AppendRecords(Elements(record, PagedList(kLogEntrySize)), output.rows, ReadLog);
}

void ConvertChannelPatchPlanPage(CRecord record, PlanPage<ChannelBackupPlanItem>& output) {
  output.total = record.Int(0);
  AppendRecords(Elements(record, PagedList(kChannelRowSize)), output.rows, ReadChannelRow);
}

void ConvertPatchPlanDetail(CRecord record, BatchBackupPlan& output) {
  using Plan = NimbraBatchPatchPlan;
  output.plan.planId = static_cast<unsigned int>(record.Int(offsetof(Plan, nPlanId)));
  output.plan.enable = record.Int(offsetof(Plan, nEnable)) != 0;
  output.plan.setting1 = record.Int(offsetof(Plan, nSetting1));
  AppendTexts(Elements(record, ListAt(offsetof(Plan, nChannelCount), offsetof(Plan, pChannelIds),
                                      kBatchDetailChannelSize)),
              kBatchDetailChannelSize, output.channelIds);
  AppendPlanPeriods(record, ListAt(offsetof(Plan, nPeriodCount), offsetof(Plan, pPeriods), sizeof(NimbraPlanPeriod)),
                    output.plan.periods);
}

void ConvertPatchPlanPage(CRecord record, PlanPage<BatchBackupPlan>& output) {
  output.total = record.Int(0);
  // The integer at 4 of an item is not read.
  AppendRecords(Elements(record, PagedList(kBatchPageItemSize)), output.rows, [](CRecord item, BatchBackupPlan& plan) {
    plan.plan.planId = static_cast<unsigned int>(item.Int(0));
    plan.plan.enable = item.Int(8) != 0;
    plan.plan.setting1 = item.Int(12);
  });
}

void ConvertFilePatchPlanDetail(CRecord record, FileBackPlanBaseInfo& output) {
  using Plan = NimbraDeviceFilePatchPlan;
  ReadFilePlanHead(record, output);
  record.TextInto(offsetof(Plan, szDeviceId), sizeof(Plan::szDeviceId), output.deviceId);
  AppendPlanPeriods(record, ListAt(offsetof(Plan, nPeriodCount), offsetof(Plan, pPeriods), sizeof(NimbraPlanPeriod)),
                    output.periods);
}

void ConvertFilePatchPlanList(CRecord record, PlanPage<FileBackPlanBaseInfo>& output) {
  output.total = record.Int(0);
  AppendRecords(Elements(record, PlainList(kFileListItemSize)), output.rows, [](CRecord item, FileBackPlanBaseInfo& plan) {
    ReadFilePlanHead(item, plan);
    AppendPlanPeriods(item, ListAt(32, 40, sizeof(NimbraPlanPeriod)), plan.periods);
    item.TextInto(48, kDeviceIdWidth, plan.deviceId);
  });
}

void ConvertFilePatchPlanPage(CRecord record, PlanPage<FileBackPlanBaseInfo>& output) {
  output.total = record.Int(0);
  AppendRecords(Elements(record, PagedList(kFilePageItemSize)), output.rows, [](CRecord item, FileBackPlanBaseInfo& plan) {
    ReadFilePlanHead(item, plan);
    AppendPlanPeriods(item, ListAt(72, 80, sizeof(NimbraPlanPeriod)), plan.periods);
    item.TextInto(88, kDeviceIdWidth, plan.deviceId);
    item.TextInto(144, 256, plan.text1);
    item.TextInto(400, 128, plan.text2);
    item.TextInto(528, 256, plan.text3);
  });
}

}  // namespace Orvane
