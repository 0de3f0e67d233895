/*
 * Runs inspection plan queries, plan control, last point record lookups and batch audits against
 * the platform, and reports each outcome to observers. Requests go through Request to a handler
 * that receives a request number as its last argument. The three queries store a successful answer
 * under that number before they notify, and the matching Get method takes it out; control and
 * audit only send their result code. Plan pages take a detour: they are collected as case
 * summaries and then converted to plans. The three result maps are shared between handlers and
 * takers under cacheMutex.
 */
#include "map/RealInspection.h"

#include <memory>
#include <utility>

#include <boost/thread/locks.hpp>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "collection/RecordReader.h"
#include "frame/FixedTextArray.h"
#include "frame/KeyedStore.h"
#include "frame/Log.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

using Observer = IRealInspectionObserver;

// Expands inside the member handlers, so kLogFile must be visible there. The name and platform
// arguments have to be string literals, since they are concatenated with the surrounding text.
#define ORVANE_INSPECTION_LOG(name, ret, platform)                                                           \
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRealInspection::" name, ret, platform " success.", \
                    platform " failed. error code = %d")

// Plan pages arrive in the case page's 720-byte entries; a plan takes each
// field by position.
InspectPlanInfo PlanFromSummary(IncidentSummary&& summary) {
  // The strings are moved, which leaves the summary without usable text, so an entry can be
  // converted only once. The numbering follows position: caseId becomes text1, summaryText2
  // becomes text2, and summaryValue1 becomes number1.
  InspectPlanInfo plan;
  plan.text1 = std::move(summary.caseId);
  plan.text2 = std::move(summary.summaryText2);
  plan.text3 = std::move(summary.summaryText3);
  plan.text4 = std::move(summary.summaryText4);
  plan.text5 = std::move(summary.summaryText5);
  plan.number1 = summary.summaryValue1;
  plan.number2 = summary.summaryValue2;
  plan.number3 = summary.summaryValue3;
  plan.flag = summary.summaryFlag;
  return plan;
}

}  // namespace

// Derives both the offset and the length from the field's name, so the two cannot disagree and the
// read is bounded by the array's own size. It needs a variable called data in scope.
#define ORVANE_LAST_POINT_TEXT(field) CRecord(&data).Text(offsetof(NimbraLastPointRecordData, field), sizeof(data.field))

// Copies the platform's fixed layout into an info object with its own strings, so the raw record
// can be released afterwards. Every target takes the source field with the same number; the lines
// are not in numeric order (text18 sits between text6 and text7), so compare numbers, not
// positions, when changing them.
void ReadLastPointRecord(const NimbraLastPointRecordData& data, LastPointRecordInfo& record) {
  record.text1 = ORVANE_LAST_POINT_TEXT(szText1);
  record.text2 = ORVANE_LAST_POINT_TEXT(szText2);
  record.text3 = ORVANE_LAST_POINT_TEXT(szText3);
  record.text4 = ORVANE_LAST_POINT_TEXT(szText4);
  record.text5 = ORVANE_LAST_POINT_TEXT(szText5);
  record.text6 = ORVANE_LAST_POINT_TEXT(szText6);
  record.text18 = ORVANE_LAST_POINT_TEXT(szText18);
  record.text7 = ORVANE_LAST_POINT_TEXT(szText7);
  record.text8 = ORVANE_LAST_POINT_TEXT(szText8);
  record.number1 = data.nNumber1;
  record.number2 = data.nNumber2;
  // The one number read from an ll field; keep the target wide enough for it.
  record.number3 = data.llNumber3;
  record.text9 = ORVANE_LAST_POINT_TEXT(szText9);
  record.text10 = ORVANE_LAST_POINT_TEXT(szText10);
  record.text11 = ORVANE_LAST_POINT_TEXT(szText11);
  record.text12 = ORVANE_LAST_POINT_TEXT(szText12);
  record.text13 = ORVANE_LAST_POINT_TEXT(szText13);
  record.number4 = data.nNumber4;
  record.text14 = ORVANE_LAST_POINT_TEXT(szText14);
  record.text15 = ORVANE_LAST_POINT_TEXT(szText15);
  record.text16 = ORVANE_LAST_POINT_TEXT(szText16);
  record.text17 = ORVANE_LAST_POINT_TEXT(szText17);
  record.text19 = ORVANE_LAST_POINT_TEXT(szText19);
  record.text20 = ORVANE_LAST_POINT_TEXT(szText20);
  record.number6 = data.nNumber6;
  record.number7 = data.nNumber7;
  record.number5 = data.nNumber5;
}

#undef ORVANE_LAST_POINT_TEXT

CRealInspection::CRealInspection(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CRealInspection") {}

// Adds the request number to the base's parameter block. Handlers here always have a real number
// to pass.
IRealInspectionObserver::Param CRealInspection::NewResult(int nOperation, int nErrorCode, int nRequestNum) const {
  Param param = NewParam(nOperation, nErrorCode);
  param.requestNumber = nRequestNum;
  return param;
}

// Locks only for the lookup. The value returned is TakeResult's and says nothing about the
// platform call, whose code arrives with the notification.
template <class Map, class Value>
int CRealInspection::Take(Map& store, int nRequestNum, Value& output) {
  boost::lock_guard<boost::mutex> lock(cacheMutex);
  return TakeResult(store, nRequestNum, output);
}

int CRealInspection::QueryInspectPlanPagePlans(const QueryInspectPlanParam& param) {
  return Request<&CRealInspection::HandleQueryInspectPlanPagePlans>(CurrentPlatformHandle(), param);
}
int CRealInspection::QueryInspectRecordProgressInfo(const std::string& planId) {
  return Request<&CRealInspection::HandleQueryInspectRecordProgressInfo>(m_nPlatformHandle, planId);
}
int CRealInspection::ControlInspectPlan(const std::string& planId, int command) {
  // Both arguments reach the handler in this order, between the platform handle and the request
  // number. The command is not checked here and goes to the platform as given.
  return Request<&CRealInspection::HandleControlInspectPlan>(m_nPlatformHandle, planId, command);
}
int CRealInspection::QueryLastPointRecord(const LastPointRecordQueryParam& param) {
  return Request<&CRealInspection::HandleQueryLastPointRecord>(m_nPlatformHandle, param);
}
int CRealInspection::BatchAuditPlanPointRecords(const AuditResultsInfo& info) {
  return Request<&CRealInspection::HandleBatchAuditPlanPointRecords>(m_nPlatformHandle, info);
}

int CRealInspection::GetInspectPlanPagePlans(int nRequestNum, std::vector<InspectPlanInfo>& plans) {
  // Yields converted plans, not the summaries the platform page was collected into.
  return Take(planPages, nRequestNum, plans);
}
int CRealInspection::GetInspectRecordProgressInfo(int nRequestNum, InspectPlanProgressInfo& progress) {
  return Take(planProgress, nRequestNum, progress);
}
int CRealInspection::GetLastPointRecord(int nRequestNum, LastPointRecordInfo& record) {
  return Take(lastPointRecords, nRequestNum, record);
}

// Reads one page of plans using the same collector and page type as the case list, then converts
// the entries. The total goes to observers even when the page is not stored.
int CRealInspection::HandleQueryInspectPlanPagePlans(int nPlatformHandle, const QueryInspectPlanParam& param,
                                                     int nRequestNum) {
  NimbraInspectPlanPageRequest request = {};
  request.nNumber1 = param.number1;
  request.nNumber2 = param.number2;
  tovi::DStr::strcpy_x(request.szText, sizeof(request.szText), param.text);
  request.nNumber3 = param.number3;
  request.nNumber4 = param.number4;
  request.nNumber5 = param.number5;
  std::vector<IncidentSummary> entries;
  // The page borrows the entries vector and both are locals, so the collector must be done with
  // them when the platform call returns.
  IncidentSummaryPage page;
  page.summaries = &entries;
  const int ret = Nimbra_GetInspectPagePlans(nPlatformHandle, &request, CollectListResult, &page);
  ORVANE_INSPECTION_LOG("HandleQueryInspectPlanPagePlans", ret, "Nimbra_GetInspectPagePlans");
  // On failure nothing is stored, even if some entries were collected before the error.
  if (ret == 0) {
    std::vector<InspectPlanInfo> plans;
    plans.reserve(entries.size());
    // Conversion runs before the lock is taken, so takers wait only for the insertion and not for
    // a whole page of string moves.
    for (IncidentSummary& entry : entries) plans.push_back(PlanFromSummary(std::move(entry)));
    // Released at the closing brace, ahead of Notify, so an observer can take the page from within
    // its callback without deadlocking on this mutex.
    boost::lock_guard<boost::mutex> lock(cacheMutex);
    StoreEntry(planPages, nRequestNum, std::move(plans));
  }
  Param result = NewResult(Observer::eQueryInspectPlanPagePlans, ret, nRequestNum);
  result.totalCount = page.totalCount;
  Notify(result);
  return ret;
}

int CRealInspection::HandleQueryInspectRecordProgressInfo(int nPlatformHandle, const std::string& planId,
                                                          int nRequestNum) {
  InspectPlanProgressInfo progress;
  // The id is passed as the caller's own null-terminated string and not copied into a fixed field.
  // The pointer is valid for the call because planId outlives it.
  const int ret = Nimbra_GetPlanProgress(nPlatformHandle, planId.c_str(), CollectListResult, &progress);
  ORVANE_INSPECTION_LOG("HandleQueryInspectRecordProgressInfo", ret, "Nimbra_GetPlanProgress");
  if (ret == 0) {
    boost::lock_guard<boost::mutex> lock(cacheMutex);
    StoreEntry(planProgress, nRequestNum, std::move(progress));
  }
  Param result = NewResult(Observer::eQueryInspectRecordProgressInfo, ret, nRequestNum);
  // The plan id is returned with the number, so an observer can tell which plan the progress
  // belongs to before taking it.
  result.planId = planId;
  Notify(result);
  return ret;
}

int CRealInspection::HandleControlInspectPlan(int nPlatformHandle, const std::string& planId, int command,
                                              int nRequestNum) {
  const int ret = Nimbra_ControlPlan(nPlatformHandle, planId.c_str(), command);
  ORVANE_INSPECTION_LOG("HandleControlInspectPlan", ret, "Nimbra_ControlPlan");
  // Neither the plan id nor the command is repeated, so the request number is what links this
  // outcome to its request.
  Notify(NewResult(Observer::eControlInspectPlan, ret, nRequestNum));
  return ret;
}

int CRealInspection::HandleQueryLastPointRecord(int nPlatformHandle, const LastPointRecordQueryParam& param,
                                                int nRequestNum) {
  // Zeroed before the three texts are copied, each bounded by its destination array.
  NimbraLastPointRecordRequest request = {};
  tovi::DStr::strcpy_x(request.szText1, sizeof(request.szText1), param.text1);
  tovi::DStr::strcpy_x(request.szText2, sizeof(request.szText2), param.text2);
  tovi::DStr::strcpy_x(request.szText3, sizeof(request.szText3), param.text3);
  // The answer is large: taken from the heap for each request, not the worker's stack.
  std::unique_ptr<NimbraLastPointRecordData> data(new NimbraLastPointRecordData());
  // The buffer was value-initialised, so its fields are zero until the platform writes them. It is
  // read only after a return code of 0.
  const int ret = Nimbra_GetLastPointRecord(nPlatformHandle, &request, data.get());
  ORVANE_INSPECTION_LOG("HandleQueryLastPointRecord", ret, "Nimbra_GetLastPointRecord");
  if (ret == 0) {
    LastPointRecordInfo record;
    // Done before locking, as this is the long part: some twenty strings are built from the raw
    // record.
    ReadLastPointRecord(*data, record);
    boost::lock_guard<boost::mutex> lock(cacheMutex);
    StoreEntry(lastPointRecords, nRequestNum, std::move(record));
  }
  // Frees the large buffer before observers run, so it is not held for as long as their callbacks
  // take. The stored record has its own copies and does not depend on it.
  data.reset();
  Notify(NewResult(Observer::eQueryLastPointRecord, ret, nRequestNum));
  return ret;
}

// Sends one verdict for a whole list of point records: number and the three texts apply to every
// id in it.
int CRealInspection::HandleBatchAuditPlanPointRecords(int nPlatformHandle, const AuditResultsInfo& info,
                                                      int nRequestNum) {
  std::unique_ptr<NimbraPointRecordAuditRequest> request(new NimbraPointRecordAuditRequest());
  // ids owns the 64-byte texts while the request holds only their address and count, so ids must
  // live until the platform call has returned.
  const CFixedTextArray<64> ids(info.pointRecordIds);
  request->nCount = ids.Count();
  request->pIds = ids.Data();
  request->nNumber = info.number;
  tovi::DStr::strcpy_x(request->szText1, sizeof(request->szText1), info.text1);
  tovi::DStr::strcpy_x(request->szText2, sizeof(request->szText2), info.text2);
  tovi::DStr::strcpy_x(request->szText3, sizeof(request->szText3), info.text3);
  const int ret = Nimbra_PointRecordBatchAudit(nPlatformHandle, request.get());
  ORVANE_INSPECTION_LOG("HandleBatchAuditPlanPointRecords", ret, "Nimbra_PointRecordBatchAudit");
  // One code covers the whole batch; no result per record is reported or stored.
  Notify(NewResult(Observer::eBatchAuditPlanPointRecords, ret, nRequestNum));
  return ret;
}

#undef ORVANE_INSPECTION_LOG

int CRealInspectionDelegate::QueryInspectPlanPagePlans(const QueryInspectPlanParam& param) {
  // Like the other slots here, passes its arguments and return value straight through and requires
  // m_pManager to be set.
  return m_pManager->QueryInspectPlanPagePlans(param);
}
int CRealInspectionDelegate::GetInspectPlanPagePlans(int nRequestNum, std::vector<InspectPlanInfo>& plans) {
  return m_pManager->GetInspectPlanPagePlans(nRequestNum, plans);
}
int CRealInspectionDelegate::QueryInspectRecordProgressInfo(const std::string& planId) {
  return m_pManager->QueryInspectRecordProgressInfo(planId);
}
int CRealInspectionDelegate::GetInspectRecordProgressInfo(int nRequestNum, InspectPlanProgressInfo& progress) {
  return m_pManager->GetInspectRecordProgressInfo(nRequestNum, progress);
}
int CRealInspectionDelegate::ControlInspectPlan(const std::string& planId, int command) {
  return m_pManager->ControlInspectPlan(planId, command);
}
int CRealInspectionDelegate::QueryLastPointRecord(const LastPointRecordQueryParam& param) {
  return m_pManager->QueryLastPointRecord(param);
}
int CRealInspectionDelegate::GetLastPointRecord(int nRequestNum, LastPointRecordInfo& record) {
  return m_pManager->GetLastPointRecord(nRequestNum, record);
}
int CRealInspectionDelegate::BatchAuditPlanPointRecords(const AuditResultsInfo& info) {
  return m_pManager->BatchAuditPlanPointRecords(info);
}

}  // namespace Orvane
