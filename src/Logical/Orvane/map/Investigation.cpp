/*
 * Turns public case operations into platform calls and reports their outcome to observers. A
 * public method passes the current platform handle and its arguments to a handler through Request
 * or RequestWithoutNumber; the handler builds the platform's fixed-size request, makes the call,
 * logs the code, files a successful answer under the request number and then notifies. The caller
 * later collects that answer with the matching Get...Result method and the same number. Filing
 * comes before notifying, so an observer that reacts by taking the result finds it already stored.
 * The result maps are shared between handlers and takers, and cacheMutex guards them.
 */
#include "map/Investigation.h"

#include <cstring>
#include <new>
#include <utility>

#include <boost/thread/locks.hpp>

#include "Nimbra/Nimbra.h"
#include "collection/CaseConverters.h"
#include "collection/CaseRequests.h"
#include "collection/ListCollector.h"
#include "collection/RecordReader.h"
#include "frame/FixedTextArray.h"
#include "frame/KeyedStore.h"
#include "frame/Log.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

using Observer = IInvestigationObserver;

// The success and failure lines of a handler: "<name> success." and
// "<name> failed. error code = %d".
void LogOutcome(const char* szFunction, int ret, const char* szOk, const char* szFailed) {
  // A free function sees no class scope, so the log file name is qualified here. szFailed has to
  // keep its %d, which is where the error code goes.
  ORVANE_LOG_RESULT(CInvestigation::kLogFile, szFunction, ret, szOk, szFailed);
}

}  // namespace

// The name and platform arguments must be string literals, because they are joined to their
// neighbours by literal concatenation. With "HandleQueryIncident" and "Nimbra_GetCase" the lines
// read "Nimbra_GetCase success." or "Nimbra_GetCase failed. error code = %d", logged under
// "Orvane::CInvestigation::HandleQueryIncident".
#define ORVANE_INVESTIGATION_LOG(name, ret, platform)                                                   \
  LogOutcome("Orvane::CInvestigation::" name, ret, platform " success.", platform " failed. error code = %d")

CInvestigation::CInvestigation(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CInvestigation") {}

// Takes both managers or neither: if one is null, the call returns and whatever was set before
// stays in place.
void CInvestigation::SetManagers(UserLogical::IUserManager* pUserManager, GroupLogical::IGroupManager* pGroupManager) {
  if (!pUserManager || !pGroupManager) return;
  // The group manager goes in first, so it is already there once the user manager is set.
  // ClearManagers removes them in the opposite order; keep the two methods mirrored.
  m_pGroupManager.store(pGroupManager);
  SetUserManager(pUserManager);
}

void CInvestigation::ClearManagers() {
  ClearUserManager();
  m_pGroupManager.store(nullptr);
}

// Entry point for the raw server message. It only converts and queues; observers are told later,
// from HandleRecordsDeleted.
void CInvestigation::OnRecordsDeleted(const void* pData, int nDataLen) {
  // The value is the message's size: one too short for its header is not read.
  if (!pData || nDataLen < static_cast<int>(sizeof(NimbraDeletedRecords))) return;
  // The message is converted into an info object before queueing, so the handler works from that
  // object and is never given pData, which belongs to the caller.
  DeletedRecordInfo info;
  ConvertTextPage64(CRecord(pData), info);
  Queue<&CInvestigation::HandleRecordsDeleted>(std::move(info));
}

// Runs from the queue rather than from a request, so it has no platform handle, its error code is
// fixed at 0 and its request number is 0.
void CInvestigation::HandleRecordsDeleted(const DeletedRecordInfo& info) {
  Param param = NewResult(Observer::eRecordsDeleted, 0, 0);
  // Set after NewResult so that it replaces whatever manager id NewParam may have put there.
  param.managerId = 0;
  param.deletedKind = info.kind;
  param.deletedIds = info.ids;
  Notify(param);
}

// Common start of this manager's notifications: NewParam fills the shared part and the request
// number is added. Handlers started without a number pass 0, so 0 tells an observer that there is
// no stored answer to take.
IInvestigationObserver::Param CInvestigation::NewResult(int nOperation, int nErrorCode, int nRequestNum) const {
  Param param = NewParam(nOperation, nErrorCode);
  param.requestNumber = nRequestNum;
  return param;
}

// Shared ending of the three adds that return an id. Since the id is copied on failure too, an
// observer has to look at the error code before it uses recordId.
void CInvestigation::NotifyNewId(int nOperation, int nErrorCode, const std::string& strNewId) {
  // The out field is passed on whatever the outcome.
  Param result = NewResult(nOperation, nErrorCode, 0);
  result.recordId = strNewId;
  Notify(result);
}

// Value&& is a forwarding reference: handlers pass std::move(local), and the move takes place only
// when the entry is stored. With a nonzero ret the local is left untouched and no entry appears
// under the number, so a later take for it finds nothing from this call.
template <class Map, class Value>
void CInvestigation::File(int ret, Map& store, int nRequestNum, Value&& value) {
  if (ret != 0) return;
  // The lock ends with this function, before the handler calls Notify. boost::mutex is not
  // recursive, so notifying while it is held would deadlock an observer that takes the result on
  // the same thread.
  boost::lock_guard<boost::mutex> lock(cacheMutex);
  StoreEntry(store, nRequestNum, std::forward<Value>(value));
}

// Counterpart of File: same mutex, same key. The return value is TakeResult's own and is not the
// platform's error code, which reaches the caller only through the notification.
template <class Map, class Value>
int CInvestigation::Take(Map& store, int nRequestNum, Value& output) {
  boost::lock_guard<boost::mutex> lock(cacheMutex);
  return TakeResult(store, nRequestNum, output);
}

// Public operations: the platform handle is the user manager's at request time.

int CInvestigation::QueryIncidentList(const QueryIncidentParam& param) {
  // Request suits handlers whose last parameter is nRequestNum, RequestWithoutNumber those that
  // lack it. Changing a handler's signature therefore means changing the launcher used here as
  // well.
  return Request<&CInvestigation::HandleQueryIncidentList>(CurrentPlatformHandle(), param);
}
int CInvestigation::QueryIncident(const std::string& caseId) {
  return Request<&CInvestigation::HandleQueryIncident>(CurrentPlatformHandle(), caseId);
}
int CInvestigation::AddIncident(const AddCaseInfo& info) {
  // No request number is involved: the new case id travels in the notification itself, so there is
  // nothing to take afterwards.
  return RequestWithoutNumber<&CInvestigation::HandleAddIncident>(CurrentPlatformHandle(), info);
}
int CInvestigation::ModifyIncident(const ModifyCaseInfo& info) {
  return Request<&CInvestigation::HandleModifyIncident>(CurrentPlatformHandle(), info);
}
int CInvestigation::DeleteIncident(const std::vector<std::string>& caseIds) {
  return RequestWithoutNumber<&CInvestigation::HandleDeleteIncident>(CurrentPlatformHandle(), caseIds);
}
int CInvestigation::QueryIncidentType() {
  return Request<&CInvestigation::HandleQueryIncidentType>(CurrentPlatformHandle());
}
int CInvestigation::AddIncidentType(const std::string& typeName) {
  return RequestWithoutNumber<&CInvestigation::HandleAddIncidentType>(CurrentPlatformHandle(), typeName);
}
int CInvestigation::AddTempCase(const std::string& text) {
  return RequestWithoutNumber<&CInvestigation::HandleAddTempCase>(CurrentPlatformHandle(), text);
}
int CInvestigation::ModifyIncidentType(const IncidentType& type) {
  return RequestWithoutNumber<&CInvestigation::HandleModifyIncidentType>(CurrentPlatformHandle(), type);
}
int CInvestigation::DeleteIncidentType(const std::string& typeId) {
  // Uses a request number although no answer is stored; the number only lets the caller match the
  // notification to this request.
  return Request<&CInvestigation::HandleDeleteIncidentType>(CurrentPlatformHandle(), typeId);
}
int CInvestigation::DeleteCaseLogo(int logoId) {
  return RequestWithoutNumber<&CInvestigation::HandleDeleteCaseLogo>(CurrentPlatformHandle(), logoId);
}
int CInvestigation::AddIncidentLog(const IncidentLog& log) {
  return Request<&CInvestigation::HandleAddIncidentLog>(CurrentPlatformHandle(), log);
}
int CInvestigation::QueryCaseOperateLog(const std::string& caseId) {
  return Request<&CInvestigation::HandleQueryCaseOperateLog>(CurrentPlatformHandle(), caseId);
}
int CInvestigation::QueryIncidentLogo() {
  return Request<&CInvestigation::HandleQueryIncidentLogo>(CurrentPlatformHandle());
}
int CInvestigation::GetIncidentStatistics() {
  return RequestWithoutNumber<&CInvestigation::HandleGetIncidentStatistics>(CurrentPlatformHandle());
}
int CInvestigation::CheckAddPrerequisite() {
  return RequestWithoutNumber<&CInvestigation::HandleCheckAddPrerequisite>(CurrentPlatformHandle());
}
int CInvestigation::GetSubOssPort() {
  return RequestWithoutNumber<&CInvestigation::HandleGetSubOssPort>(CurrentPlatformHandle());
}

// Take slots.

int CInvestigation::GetIncidentListResult(int nRequestNum, std::vector<IncidentSummary>& summaries) {
  // The number must be the one carried by the eQueryIncidentList notification. Each take method
  // reads its own map, so a number from another kind of query does not reach that query's answer
  // here.
  return Take(incidentListResults, nRequestNum, summaries);
}
int CInvestigation::GetIncidentResult(int nRequestNum, IncidentDetail& detail) {
  return Take(incidentResults, nRequestNum, detail);
}
int CInvestigation::GetModifyIncidentResult(int nRequestNum, ModifyIncidentResult& result) {
  return Take(modifyIncidentResults, nRequestNum, result);
}
int CInvestigation::GetIncidentTypeResult(int nRequestNum, std::vector<IncidentType>& types) {
  return Take(incidentTypeResults, nRequestNum, types);
}
int CInvestigation::GetSpareTypeResult(int nRequestNum, std::vector<IncidentType>& types) {
  return Take(spareTypeResults, nRequestNum, types);
}
int CInvestigation::GetCaseOperateLogResult(int nRequestNum, std::vector<IncidentLog>& logs) {
  return Take(operateLogResults, nRequestNum, logs);
}
int CInvestigation::GetIncidentLogoResult(int nRequestNum, std::vector<IncidentLogo>& logos) {
  return Take(logoResults, nRequestNum, logos);
}

// Handlers.

int CInvestigation::HandleQueryIncidentList(int nPlatformHandle, const QueryIncidentParam& param, int nRequestNum) {
  // Zeroed first, so fields that are not assigned below and the unused tails of the text arrays do
  // not carry stack contents to the platform.
  NimbraPageCaseRequest request = {};
  request.nPageFirst = param.pageFirst;
  request.nPageSecond = param.pageSecond;
  request.nFilter3 = param.filter3;
  request.nFilter2 = param.filter2;
  request.nFilter1 = param.filter1;
  // The size passed is that of the destination array, which bounds the copy by the platform's
  // field and not by the length of the caller's text.
  tovi::DStr::strcpy_x(request.szTypeText, sizeof(request.szTypeText), param.typeText);
  tovi::DStr::strcpy_x(request.szSearchText, sizeof(request.szSearchText), param.searchText);
  std::vector<IncidentSummary> summaries;
  // The page is what the collector fills: entries go to the vector it points at, the total into
  // the page itself. Both are locals read right after the call, so the code relies on the callback
  // being finished when the platform call returns.
  IncidentSummaryPage page;
  page.summaries = &summaries;
  const int ret = Nimbra_GetPageCaseList(nPlatformHandle, &request, CollectListResult, &page);
  ORVANE_INVESTIGATION_LOG("HandleQueryIncidentList", ret, "Nimbra_GetPageCaseList");
  File(ret, incidentListResults, nRequestNum, std::move(summaries));
  Param result = NewResult(Observer::eQueryIncidentList, ret, nRequestNum);
  // Carries the collected total, not the number of entries on this page. The summaries vector has
  // already been moved from at this point, so its size could not be used here.
  result.result1 = page.totalCount;
  Notify(result);
  return ret;
}

int CInvestigation::HandleQueryIncident(int nPlatformHandle, const std::string& caseId, int nRequestNum) {
  // The platform gets the id in a 64-byte field, while the notification below returns the caller's
  // own string.
  const CFixedField<64> id(caseId);
  IncidentDetail detail;
  // CollectListResult serves several platform calls with different targets: an IncidentDetail
  // here, a page or a vector elsewhere. The target has to stay paired with the call that fills it.
  const int ret = Nimbra_GetCase(nPlatformHandle, id.text, CollectListResult, &detail);
  ORVANE_INVESTIGATION_LOG("HandleQueryIncident", ret, "Nimbra_GetCase");
  File(ret, incidentResults, nRequestNum, std::move(detail));
  Param result = NewResult(Observer::eQueryIncident, ret, nRequestNum);
  result.recordId = caseId;
  Notify(result);
  return ret;
}

// Has one exit for three outcomes: success, platform error and memory running out while the
// request is filled. The last is caught so that the log line and the notification still happen.
int CInvestigation::HandleAddIncident(int nPlatformHandle, const AddCaseInfo& info) {
  CCaseAddRequest request;
  CFixedField<64> newId;
  // Starts as a failure so that an interrupted fill needs no code in the catch. If FillCaseAdd
  // throws, Nimbra_AddCase is never reached, ret is still -1 and observers receive eAddIncident
  // with -1.
  int ret = kLocalFailure;
  try {
    FillCaseAdd(info, request.Get());
    ret = Nimbra_AddCase(nPlatformHandle, request.Get(), newId.text);
  } catch (const std::bad_alloc&) {
    // What was attached is given back with the request; the caller hears of it.
  }
  ORVANE_INVESTIGATION_LOG("HandleAddIncident", ret, "Nimbra_AddIncidentInfo");
  NotifyNewId(Observer::eAddIncident, ret, newId.Text());
  return ret;
}

// Follows the same pattern as HandleAddIncident, but the platform's answer is a structure, so it
// is filed under the request number instead of being sent with the notification.
int CInvestigation::HandleModifyIncident(int nPlatformHandle, const ModifyCaseInfo& info, int nRequestNum) {
  CCaseUpdateRequest request;
  ModifyIncidentResult answer;
  // Stays -1 when FillCaseModify runs out of memory; File then stores nothing, and the
  // notification still names the case.
  int ret = kLocalFailure;
  try {
    FillCaseModify(info, request.Get());
    ret = Nimbra_UpdateCase(nPlatformHandle, request.Get(), CollectListResult, &answer);
  } catch (const std::bad_alloc&) {
  }
  ORVANE_INVESTIGATION_LOG("HandleModifyIncident", ret, "Nimbra_UpdateIncidentInfo");
  File(ret, modifyIncidentResults, nRequestNum, std::move(answer));
  Param result = NewResult(Observer::eModifyIncident, ret, nRequestNum);
  result.recordId = info.caseId;
  Notify(result);
  return ret;
}

int CInvestigation::HandleDeleteIncident(int nPlatformHandle, const std::vector<std::string>& caseIds) {
  // ids owns the converted texts and list only borrows their address, so ids has to outlive the
  // platform call. An empty caseIds is not filtered out: the call is made and its code reported
  // like any other.
  const CFixedTextArray<64> ids(caseIds);
  NimbraCaseTextList list = {};
  list.nCount = ids.Count();
  list.pTexts = ids.Data();
  const int ret = Nimbra_DeleteCaseList(nPlatformHandle, &list);
  ORVANE_INVESTIGATION_LOG("HandleDeleteIncident", ret, "Nimbra_DeleteCaseList");
  Notify(NewResult(Observer::eDeleteIncident, ret, 0));
  return ret;
}

int CInvestigation::HandleQueryIncidentType(int nPlatformHandle, int nRequestNum) {
  std::vector<IncidentType> types;
  const int ret = Nimbra_GetCaseTypeList(nPlatformHandle, CollectListResult, &types);
  ORVANE_INVESTIGATION_LOG("HandleQueryIncidentType", ret, "Nimbra_GetCaseTypeList");
  File(ret, incidentTypeResults, nRequestNum, std::move(types));
  // The types themselves are not in the notification; only the number is, and
  // GetIncidentTypeResult fetches the list with it.
  Notify(NewResult(Observer::eQueryIncidentType, ret, nRequestNum));
  return ret;
}

int CInvestigation::HandleAddIncidentType(int nPlatformHandle, const std::string& typeName) {
  // Two widths are in play: the name goes out in a 256-byte field and the new id comes back in a
  // 64-byte one. The out field must be as wide as the platform writes, since only its address is
  // passed.
  const CFixedField<256> name(typeName);
  CFixedField<64> newId;
  const int ret = Nimbra_AddCaseType(nPlatformHandle, name.text, newId.text);
  ORVANE_INVESTIGATION_LOG("HandleAddIncidentType", ret, "Nimbra_AddCaseType");
  NotifyNewId(Observer::eAddIncidentType, ret, newId.Text());
  return ret;
}

int CInvestigation::HandleAddTempCase(int nPlatformHandle, const std::string& text) {
  const CFixedField<256> field(text);
  CFixedField<64> newId;
  const int ret = Nimbra_AddTempCase(nPlatformHandle, field.text, newId.text);
  ORVANE_INVESTIGATION_LOG("HandleAddTempCase", ret, "Nimbra_AddTempCase");
  NotifyNewId(Observer::eAddTempCase, ret, newId.Text());
  return ret;
}

int CInvestigation::HandleModifyIncidentType(int nPlatformHandle, const IncidentType& type) {
  // The record is zeroed and then given both the id and the name: the id selects the type, and the
  // name is what the caller supplies for it.
  NimbraCaseTypeRecord record = {};
  tovi::DStr::strcpy_x(record.szTypeId, sizeof(record.szTypeId), type.typeId);
  tovi::DStr::strcpy_x(record.szTypeName, sizeof(record.szTypeName), type.typeName);
  const int ret = Nimbra_UpdateCaseType(nPlatformHandle, &record);
  ORVANE_INVESTIGATION_LOG("HandleModifyIncidentType", ret, "Nimbra_UpdateIncidentType");
  Param result = NewResult(Observer::eModifyIncidentType, ret, 0);
  result.recordId = type.typeId;
  Notify(result);
  return ret;
}

int CInvestigation::HandleDeleteIncidentType(int nPlatformHandle, const std::string& typeId, int nRequestNum) {
  const CFixedField<20> id(typeId);  // the platform takes type ids of 20 bytes here
  const int ret = Nimbra_DeleteCaseType(nPlatformHandle, id.text);
  ORVANE_INVESTIGATION_LOG("HandleDeleteIncidentType", ret, "Nimbra_DeleteCaseType");
  // recordId is left unset, so observers recognise the deletion by its request number.
  Notify(NewResult(Observer::eDeleteIncidentType, ret, nRequestNum));
  return ret;
}

int CInvestigation::HandleDeleteCaseLogo(int nPlatformHandle, int logoId) {
  const int ret = Nimbra_DeleteCaseLogo(nPlatformHandle, logoId);
  ORVANE_INVESTIGATION_LOG("HandleDeleteCaseLogo", ret, "HandleDeleteCaseLogo");
  Param result = NewResult(Observer::eDeleteCaseLogo, ret, 0);
  // Echoes the logo id, which is the only link back to the request because the number is 0.
  result.result1 = logoId;
  Notify(result);
  return ret;
}

// Sends one log entry with variable-length content. The length check comes first and also sets
// record.nLength; if it refuses, ret keeps -1, the platform is not called, and the failure is
// logged and notified in the usual way.
int CInvestigation::HandleAddIncidentLog(int nPlatformHandle, const IncidentLog& log, int nRequestNum) {
  int ret = kLocalFailure;
  NimbraCaseOperateLogRecord record = {};
  // Content too long for the platform's 32-bit length is refused here.
  if (CaseLogContentLength(log.logContent.size(), record.nLength)) {
    // The buffer has the length announced to the platform and starts as zeros, so bytes beyond the
    // copied content are zero. The copy below depends on nLength being no smaller than the
    // content.
    std::vector<char> content(static_cast<size_t>(record.nLength), '\0');
    if (!log.logContent.empty()) std::memcpy(content.data(), log.logContent.data(), log.logContent.size());
    tovi::DStr::strcpy_x(record.szCaseId, sizeof(record.szCaseId), log.caseId);
    record.nLogKind = log.logKind;
    // Points into content, which is destroyed at the end of this block. The platform call
    // therefore has to stay inside the braces.
    record.pContent = content.data();
    ret = Nimbra_AddCaseOperateLog(nPlatformHandle, &record);
  }
  ORVANE_INVESTIGATION_LOG("HandleAddIncidentLog", ret, "Nimbra_AddCaseOperateLog");
  Param result = NewResult(Observer::eAddIncidentLog, ret, nRequestNum);
  result.recordId = log.caseId;
  Notify(result);
  return ret;
}

int CInvestigation::HandleQueryCaseOperateLog(int nPlatformHandle, const std::string& caseId, int nRequestNum) {
  const CFixedField<64> id(caseId);
  std::vector<IncidentLog> logs;
  const int ret = Nimbra_GetCaseOperateLogList(nPlatformHandle, id.text, CollectListResult, &logs);
  ORVANE_INVESTIGATION_LOG("HandleQueryCaseOperateLog", ret, "Nimbra_GetCaseOperateLogList");
  // Logs have their own map; the case id in the notification says whose logs they are, the number
  // says where to take them.
  File(ret, operateLogResults, nRequestNum, std::move(logs));
  Param result = NewResult(Observer::eQueryCaseOperateLog, ret, nRequestNum);
  result.recordId = caseId;
  Notify(result);
  return ret;
}

int CInvestigation::HandleQueryIncidentLogo(int nPlatformHandle, int nRequestNum) {
  std::vector<IncidentLogo> logos;
  const int ret = Nimbra_GetCaseLogoList(nPlatformHandle, CollectListResult, &logos);
  ORVANE_INVESTIGATION_LOG("HandleQueryIncidentLogo", ret, "Nimbra_GetCaseLogoList");
  File(ret, logoResults, nRequestNum, std::move(logos));
  Notify(NewResult(Observer::eQueryIncidentLogo, ret, nRequestNum));
  return ret;
}

int CInvestigation::HandleGetIncidentStatistics(int nPlatformHandle) {
  // Zeroed so that observers get zeros, not stack contents, if the platform fails without writing
  // the counts.
  NimbraCaseCountRecord counts = {};
  const int ret = Nimbra_GetCaseStatistics(nPlatformHandle, &counts);
  ORVANE_INVESTIGATION_LOG("HandleGetIncidentStatistics", ret, "Nimbra_GetIncidentStatistics");
  Param result = NewResult(Observer::eGetIncidentStatistics, ret, 0);
  // The first value is not passed on.
  result.result1 = counts.nValues[1];
  result.result2 = counts.nValues[2];
  Notify(result);
  return ret;
}

int CInvestigation::HandleCheckAddPrerequisite(int nPlatformHandle) {
  NimbraCaseCountRecord counts = {};
  const int ret = Nimbra_GetCaseCheckAddPrerequisite(nPlatformHandle, &counts);
  ORVANE_INVESTIGATION_LOG("HandleCheckAddPrerequisite", ret, "Nimbra_GetCaseCheckAddPrerequisite");
  Param result = NewResult(Observer::eCheckAddPrerequisite, ret, 0);
  // All three values are passed on from index 0, unlike in HandleGetIncidentStatistics. Counts of
  // {7, 8, 9} give 7, 8, 9 here, but result1 = 8 and result2 = 9 there.
  result.result1 = counts.nValues[0];
  result.result2 = counts.nValues[1];
  result.result3 = counts.nValues[2];
  Notify(result);
  return ret;
}

int CInvestigation::HandleGetSubOssPort(int nPlatformHandle) {
  // Stays 0 if the platform writes nothing, so a port of 0 next to an error code carries no
  // information.
  int32_t port = 0;
  const int ret = Nimbra_GetSubOssPort(nPlatformHandle, &port);
  ORVANE_INVESTIGATION_LOG("HandleGetSubOssPort", ret, "HandleGetSubOssPort");
  Param result = NewResult(Observer::eGetSubOssPort, ret, 0);
  result.result1 = port;
  Notify(result);
  return ret;
}

#undef ORVANE_INVESTIGATION_LOG

// The delegate forwards every slot unchanged.

int CInvestigationDelegate::QueryIncidentList(const QueryIncidentParam& param) {
  // m_pManager is inherited from CDelegateBase and dereferenced without a check, so a delegate
  // needs a living manager whenever one of its slots is called. Return values, request numbers and
  // output arguments pass through untouched.
  return m_pManager->QueryIncidentList(param);
}
int CInvestigationDelegate::GetIncidentListResult(int nRequestNum, std::vector<IncidentSummary>& summaries) {
  return m_pManager->GetIncidentListResult(nRequestNum, summaries);
}
int CInvestigationDelegate::QueryIncident(const std::string& caseId) { return m_pManager->QueryIncident(caseId); }
int CInvestigationDelegate::GetIncidentResult(int nRequestNum, IncidentDetail& detail) {
  return m_pManager->GetIncidentResult(nRequestNum, detail);
}
int CInvestigationDelegate::AddIncident(const AddCaseInfo& info) { return m_pManager->AddIncident(info); }
int CInvestigationDelegate::ModifyIncident(const ModifyCaseInfo& info) { return m_pManager->ModifyIncident(info); }
int CInvestigationDelegate::GetModifyIncidentResult(int nRequestNum, ModifyIncidentResult& result) {
  return m_pManager->GetModifyIncidentResult(nRequestNum, result);
}
int CInvestigationDelegate::DeleteIncident(const std::vector<std::string>& caseIds) {
  return m_pManager->DeleteIncident(caseIds);
}
int CInvestigationDelegate::QueryIncidentType() { return m_pManager->QueryIncidentType(); }
int CInvestigationDelegate::GetIncidentTypeResult(int nRequestNum, std::vector<IncidentType>& types) {
  return m_pManager->GetIncidentTypeResult(nRequestNum, types);
}
int CInvestigationDelegate::GetSpareTypeResult(int nRequestNum, std::vector<IncidentType>& types) {
  return m_pManager->GetSpareTypeResult(nRequestNum, types);
}
int CInvestigationDelegate::AddIncidentType(const std::string& typeName) {
  return m_pManager->AddIncidentType(typeName);
}
int CInvestigationDelegate::AddTempCase(const std::string& text) { return m_pManager->AddTempCase(text); }
int CInvestigationDelegate::ModifyIncidentType(const IncidentType& type) {
  return m_pManager->ModifyIncidentType(type);
}
int CInvestigationDelegate::DeleteIncidentType(const std::string& typeId) {
  return m_pManager->DeleteIncidentType(typeId);
}
int CInvestigationDelegate::DeleteCaseLogo(int logoId) { return m_pManager->DeleteCaseLogo(logoId); }
int CInvestigationDelegate::AddIncidentLog(const IncidentLog& log) { return m_pManager->AddIncidentLog(log); }
int CInvestigationDelegate::QueryCaseOperateLog(const std::string& caseId) {
  return m_pManager->QueryCaseOperateLog(caseId);
}
int CInvestigationDelegate::GetCaseOperateLogResult(int nRequestNum, std::vector<IncidentLog>& logs) {
  return m_pManager->GetCaseOperateLogResult(nRequestNum, logs);
}
int CInvestigationDelegate::GetIncidentLogoResult(int nRequestNum, std::vector<IncidentLogo>& logos) {
  return m_pManager->GetIncidentLogoResult(nRequestNum, logos);
}
int CInvestigationDelegate::QueryIncidentLogo() { return m_pManager->QueryIncidentLogo(); }
int CInvestigationDelegate::GetIncidentStatistics() { return m_pManager->GetIncidentStatistics(); }
int CInvestigationDelegate::CheckAddPrerequisite() { return m_pManager->CheckAddPrerequisite(); }
int CInvestigationDelegate::GetSubOssPort() { return m_pManager->GetSubOssPort(); }

}  // namespace Orvane
