#pragma once
// The backup plan answers of codes 202, 203, 210, 213, 214, 216, 217 and 219,
// and the plan operation log pages of codes 207 and 212.
#include <vector>

#include "Orvane/BackupPlanRecords.h"
#include "collection/PlanPage.h"
#include "collection/RecordReader.h"

namespace Orvane {

// Appends the 40-byte periods of the list at `form` inside `record`.
void AppendPlanPeriods(CRecord record, const ListForm& form, std::vector<TimePeriod>& periods);

// 202: one channel plan record; its periods are appended.
void ConvertBackupPlanDetail(CRecord record, ChannelBackupPlan& output);
// 203: a list of channel plan records of which only the first is read.
void ConvertFirstBackupPlanDetail(CRecord record, ChannelBackupPlan& output);
// 207 and 212: a page of plan operation logs.
void ConvertPlanChannelPage(CRecord record, PlanPage<PlanOperationLog>& output);
// 210: a page of channels with their backup plans.
void ConvertChannelPatchPlanPage(CRecord record, PlanPage<ChannelBackupPlanItem>& output);
// 213: one batch backup plan with its channels and periods, appended.
void ConvertPatchPlanDetail(CRecord record, BatchBackupPlan& output);
// 214: a page of batch backup plans without channels or periods.
void ConvertPatchPlanPage(CRecord record, PlanPage<BatchBackupPlan>& output);
// 216: one device file backup plan; its periods are appended.
void ConvertFilePatchPlanDetail(CRecord record, FileBackPlanBaseInfo& output);
// 217: the file backup plans of a device; the total is the list's count.
void ConvertFilePatchPlanList(CRecord record, PlanPage<FileBackPlanBaseInfo>& output);
// 219: a page of file backup plans with their texts.
void ConvertFilePatchPlanPage(CRecord record, PlanPage<FileBackPlanBaseInfo>& output);

}  // namespace Orvane
