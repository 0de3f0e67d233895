#pragma once
// Answers of the investigation and inspection queries, and the deleted-records
// message, read into the program's records.
#include <vector>

#include "Orvane/IRealInspection.h"
#include "Orvane/InvestigationRecords.h"
#include "collection/RecordReader.h"

namespace Orvane {

// Case operation logs (code 10006), entries of 472 bytes.
void ConvertCaseOperateLogList(CRecord record, std::vector<IncidentLog>& output);
// A page of 720-byte entries (code 10007): the total, and one summary per entry.
void ConvertCasePage(CRecord record, IncidentSummaryPage& output);
// One case's details (code 10009) with its eight lists.
void ConvertCaseDetail(CRecord record, IncidentDetail& output);
// The deleted-records message: {kind, count, pointer to 64-byte ids}.
void ConvertTextPage64(CRecord record, DeletedRecordInfo& output);
// A plan's progress (the stand-in's own result type, see NimbraInspection.h).
void ConvertPlanProgress(CRecord record, InspectPlanProgressInfo& output);

}  // namespace Orvane
