// Operation, user, system, fault and device logs of the system configuration manager.
#include <memory>
#include <utility>
#include <vector>

#include "Common/DataServices.h"
#include "Common/Task.h"
#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "collection/SystemConverters.h"
#include "frame/FixedTextArray.h"
#include "frame/Log.h"
#include "system/SystemConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

enum Operation : int {
  kQueryUserLog = 5,
  kQuerySystemLog = 6,
  kExportUserLog = 39,
  kExportSystemLog = 40,
  kExportDeviceLog = 41,
  kQueryDeviceLog = 51,
  kQueryLogType = 86,
  kExportFinished = 87,
  kQueryOpeLogCount = 88,
  kQuerySystemLogType = 89,
  kQuerySystemLogCount = 90,
  kQueryFaultLog = 111,
  kExportFaultLog = 112,
};

const int kFileUrlWordType = 6;  // the sensitive-word kind of file addresses
const int kExportRecordKind = 5;

using EventTypeFields = CFixedTextsFor<decltype(NimbraLogQuery::pEventTypes)>;

// The query record of the counts (page fields zero) and of the pages.
void FillLogQuery(const LogQueryParam& param, const EventTypeFields& types, bool bPage, NimbraLogQuery& record) {
  tovi::DStr::strcpy_x(record.szText0, sizeof(record.szText0), param.queryText);
  record.nEventTypeCount = types.Count();
  record.pEventTypes = types.Data();
  record.nValue528 = param.beginValue;
  record.nValue536 = param.endValue;
  if (!bPage) return;
  record.nValue544 = param.pageValue64;
  tovi::DStr::strcpy_x(record.szText552, sizeof(record.szText552), param.pageText64);
  record.nValue616 = param.pageValue;
  tovi::DStr::strcpy_x(record.szText620, sizeof(record.szText620), param.pageText32);
}

// One line per event type, before the call.
void LogEventTypes(const char* szFunction, const LogQueryParam& param) {
  for (const std::string& type : param.vecEventType)
    ORVANE_LOG(CSystemConfig::kLogFile, szFunction, kLogSuccess, "struLogQueryParam.vecEventType[i].c_str()=%s\n",
               type.c_str());
}

// The filter the fault query and the fault export lay out alike.
template <class Record, class Texts>
void FillFaultFilter(const FaultLogFilter& filter, const Texts& texts, const std::vector<int32_t>& values,
                     Record& record) {
  record.nFilterBegin = filter.beginValue;
  record.nFilterEnd = filter.endValue;
  tovi::DStr::strcpy_x(record.szFilter1, sizeof(record.szFilter1), filter.text1);
  tovi::DStr::strcpy_x(record.szFilter2, sizeof(record.szFilter2), filter.text2);
  tovi::DStr::strcpy_x(record.szFilter3, sizeof(record.szFilter3), filter.text3);
  tovi::DStr::strcpy_x(record.szFilter4, sizeof(record.szFilter4), filter.text4);
  tovi::DStr::strcpy_x(record.szFilter5, sizeof(record.szFilter5), filter.text5);
  record.nTextCount = texts.Count();
  record.pTexts = texts.Data();
  record.nValueCount = static_cast<int32_t>(values.size());
  record.pValues = values.empty() ? nullptr : values.data();
  tovi::DStr::strcpy_x(record.szFilter6, sizeof(record.szFilter6), filter.text6);
  tovi::DStr::strcpy_x(record.szFilter7, sizeof(record.szFilter7), filter.text7);
  record.nFilterValue = filter.value;
  record.byFilterFlag = filter.flag ? 1 : 0;
}

using FaultTexts = CFixedTextsFor<decltype(NimbraFaultQuery::pTexts)>;

}  // namespace

int CSystemConfig::QueryUserLog(const LogQueryParam& param, int nValue1, int nValue2) {
  return Request<&CSystemConfig::HandleQueryUserLog>(CurrentPlatformHandle(), param, nValue1, nValue2);
}

int CSystemConfig::QuerySystemLog(const LogQueryParam& param, int nValue1, int nValue2) {
  return Request<&CSystemConfig::HandleQuerySystemLog>(CurrentPlatformHandle(), param, nValue1, nValue2);
}

int CSystemConfig::QueryLogType() {
  return RequestWithoutNumber<&CSystemConfig::HandleQueryLogType>(CurrentPlatformHandle());
}

int CSystemConfig::GetLogType(std::vector<OpeEventTypeInfo>& list) { return CopyStore(m_logTypes, list); }

int CSystemConfig::QuerySystemLogType() {
  return Request<&CSystemConfig::HandleQuerySystemLogType>(CurrentPlatformHandle());
}

int CSystemConfig::GetSystemLogType(std::vector<EventTypeItem>& list) { return CopyStore(m_systemLogTypes, list); }

int CSystemConfig::GetLogPage(std::vector<LogRecordInfo>& page) { return CopyStore(m_logPage, page); }

int CSystemConfig::ExportUserLog(const LogQueryParam& param) {
  return Request<&CSystemConfig::HandleExportUserLog>(CurrentPlatformHandle(), param);
}

int CSystemConfig::ExportSystemLog(const LogQueryParam& param) {
  return Request<&CSystemConfig::HandleExportSystemLog>(CurrentPlatformHandle(), param);
}

int CSystemConfig::QueryDeviceLog(const std::string& strDeviceId, int64_t nValue1, int64_t nValue2) {
  return RequestWithoutNumber<&CSystemConfig::HandleQueryDeviceLog>(CurrentPlatformHandle(), strDeviceId, nValue1,
                              nValue2);
}

int CSystemConfig::QueryFaultLog(const FaultLogParam& param) {
  return Request<&CSystemConfig::HandleQueryFaultLog>(CurrentPlatformHandle(), param);
}

int CSystemConfig::GetFaultLogPage(int nRequestNum, FaultLogPage& page) {
  return TakeStore(m_faultLogResults, nRequestNum, page);
}

int CSystemConfig::ExportFaultLog(const FaultLogExportParam& param) {
  return Request<&CSystemConfig::HandleExportFaultLog>(CurrentPlatformHandle(), param);
}

int CSystemConfig::ExportDeviceLog(const LogQueryParam& param, int nValue) {
  return Request<&CSystemConfig::HandleExportDeviceLog>(CurrentPlatformHandle(), param, nValue);
}

int CSystemConfig::QueryOpeLogCount(const LogQueryParam& param) {
  return RequestWithoutNumber<&CSystemConfig::HandleQueryOpeLogCount>(CurrentPlatformHandle(), param);
}

int CSystemConfig::QuerySystemLogCount(const LogQueryParam& param) {
  return RequestWithoutNumber<&CSystemConfig::HandleQuerySystemLogCount>(CurrentPlatformHandle(), param);
}

int CSystemConfig::HandleQueryLogType(int nPlatformHandle) {
  std::vector<OpeEventTypeInfo> list;
  const int ret = Nimbra_GetOpeEventTypeList(nPlatformHandle, CollectListResult, &list);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryLogType", ret,
                    "Nimbra_GetOpeEventTypeList success.", "Nimbra_GetOpeEventTypeList failed. error code = %d");
  if (ret == 0) Store(m_logTypes, std::move(list));
  NotifyResult(kQueryLogType, ret, 0);
  return ret;
}

int CSystemConfig::HandleQuerySystemLogType(int nPlatformHandle, int nRequestNum) {
  std::vector<EventTypeItem> list;
  const int ret = Nimbra_GetSystemEventTypeList(nPlatformHandle, CollectListResult, &list);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQuerySystemLogType", ret,
                    "Nimbra_GetSystemEventTypeList success.", "Nimbra_GetSystemEventTypeList failed. error code = %d");
  if (ret == 0) Store(m_systemLogTypes, std::move(list));
  NotifyResult(kQuerySystemLogType, ret, nRequestNum);
  return ret;
}

int CSystemConfig::HandleQueryOpeLogCount(int nPlatformHandle, const LogQueryParam& param) {
  return CountLogs(Nimbra_GetOpeLogsCount, nPlatformHandle, param, kQueryOpeLogCount,
                   "Orvane::CSystemConfig::HandleQueryOpeLogCount", "Nimbra_GetOpeLogsCount success.",
                   "Nimbra_GetOpeLogsCount failed. error code = %d");
}

int CSystemConfig::HandleQuerySystemLogCount(int nPlatformHandle, const LogQueryParam& param) {
  return CountLogs(Nimbra_GetSystemLogsCount, nPlatformHandle, param, kQuerySystemLogCount,
                   "Orvane::CSystemConfig::HandleQuerySystemLogCount", "Nimbra_GetSystemLogsCount success.",
                   "Nimbra_GetSystemLogsCount failed. error code = %d");
}

// The count is the second value, whatever the outcome.
int CSystemConfig::CountLogs(LogCountCall pfnCall, int nPlatformHandle, const LogQueryParam& param, int nOperation,
                             const char* szFunction, const char* szOk, const char* szFailed) {
  const EventTypeFields types(param.vecEventType);
  NimbraLogQuery query{};
  FillLogQuery(param, types, false, query);
  LogEventTypes(szFunction, param);
  NimbraLogCounts counts{};
  const int ret = pfnCall(nPlatformHandle, &query, &counts);
  ORVANE_LOG_RESULT(kLogFile, szFunction, ret, szOk, szFailed);
  Param result = NewParam(nOperation, ret);
  result.resultValue = counts.nSecond;
  Notify(result);
  return ret;
}

int CSystemConfig::HandleQueryUserLog(int nPlatformHandle, const LogQueryParam& param, int nValue1, int nValue2,
                                      int nRequestNum) {
  return PageLogs(Nimbra_GetUserLogList, nPlatformHandle, param, nValue1, nValue2, nRequestNum, true, kQueryUserLog,
                  "Orvane::CSystemConfig::HandleQueryUserLog", "Nimbra_GetUserLogList success.",
                  "Nimbra_GetUserLogList failed. error code = %d");
}

int CSystemConfig::HandleQuerySystemLog(int nPlatformHandle, const LogQueryParam& param, int nValue1, int nValue2,
                                        int nRequestNum) {
  return PageLogs(Nimbra_GetSystemLogPage, nPlatformHandle, param, nValue1, nValue2, nRequestNum, false,
                  kQuerySystemLog, "Orvane::CSystemConfig::HandleQuerySystemLog", "Nimbra_GetSystemLogPage success.",
                  "Nimbra_GetSystemLogPage failed. error code = %d");
}

// The page area is too large for a worker's stack: it is taken from the heap,
// and read for at most the records it holds.
int CSystemConfig::PageLogs(LogPageCall pfnCall, int nPlatformHandle, const LogQueryParam& param, int nValue1,
                            int nValue2, int nRequestNum, bool bOperationLogs, int nOperation, const char* szFunction,
                            const char* szOk, const char* szFailed) {
  const EventTypeFields types(param.vecEventType);
  NimbraLogQuery query{};
  FillLogQuery(param, types, true, query);
  LogEventTypes(szFunction, param);
  NimbraLogPaging paging{};
  paging.nFirst = nValue2;
  paging.nSecond = nValue1;
  int32_t nTotal = 0;
  const std::unique_ptr<char[]> area(new char[NIMBRA_LOG_PAGE_SIZE]());
  const int ret = pfnCall(nPlatformHandle, &query, &paging, &nTotal, area.get());
  ORVANE_LOG_RESULT(kLogFile, szFunction, ret, szOk, szFailed);
  if (ret == 0) {
    std::vector<LogRecordInfo> page;
    ReadLogRecords(CRecord(area.get()), NIMBRA_LOG_PAGE_ROOM, bOperationLogs, page);
    Store(m_logPage, std::move(page));
  }
  Param result = NewParam(nOperation, ret);
  result.requestNumber = nRequestNum;
  result.resultValue = nTotal;
  Notify(result);
  return ret;
}

int CSystemConfig::HandleExportUserLog(int nPlatformHandle, const LogQueryParam& param, int nRequestNum) {
  return ExportLogs(Nimbra_ExportUserLog, nPlatformHandle, param, nRequestNum, kExportUserLog,
                    "Orvane::CSystemConfig::HandleExportUserLog", "Nimbra_ExportUserLog success.",
                    "Nimbra_ExportUserLog failed. error code = %d");
}

int CSystemConfig::HandleExportSystemLog(int nPlatformHandle, const LogQueryParam& param, int nRequestNum) {
  return ExportLogs(Nimbra_ExportSystemLogEx, nPlatformHandle, param, nRequestNum, kExportSystemLog,
                    "Orvane::CSystemConfig::HandleExportSystemLog", "Nimbra_ExportSystemLogEx success.",
                    "Nimbra_ExportSystemLogEx failed. error code = %d");
}

// The second list goes without a count; null when empty.
int CSystemConfig::ExportLogs(LogExportCall pfnCall, int nPlatformHandle, const LogQueryParam& param, int nRequestNum,
                              int nOperation, const char* szFunction, const char* szOk, const char* szFailed) {
  const EventTypeFields types(param.vecEventType);
  const CFixedTextsFor<decltype(NimbraLogExport::pSecondList)> second(param.exportList);
  NimbraLogExport record{};
  tovi::DStr::strcpy_x(record.szText0, sizeof(record.szText0), param.queryText);
  record.nValue52 = kExportRecordKind;
  record.nEventTypeCount = types.Count();
  record.pEventTypes = types.Data();
  record.nValue72 = param.beginValue;
  record.nValue80 = param.endValue;
  record.nValue88 = param.exportValue7;
  record.nValue92 = param.exportValue8;
  record.nValue96 = param.exportValue6;
  record.nValue100 = param.exportValue9;
  record.pSecondList = second.Data();
  tovi::DStr::strcpy_x(record.szText120, sizeof(record.szText120), param.exportText);
  NimbraExportAnswer answer{};
  const int ret = pfnCall(nPlatformHandle, &record, &answer);
  ORVANE_LOG_RESULT(kLogFile, szFunction, ret, szOk, szFailed);
  NotifyExportTexts(nOperation, ret, nRequestNum, &answer, sizeof(answer.szText0));
  return ret;
}

// The platform may write the query's first value back: it is the notified value.
int CSystemConfig::HandleQueryFaultLog(int nPlatformHandle, const FaultLogParam& param, int nRequestNum) {
  const FaultTexts texts(param.filter.texts);
  const std::vector<int32_t> values(param.filter.values.begin(), param.filter.values.end());
  NimbraFaultQuery query{};
  query.nValue0 = param.value1;
  query.nValue4 = param.value2;
  FillFaultFilter(param.filter, texts, values, query);
  FaultLogPage page;
  const int ret = Nimbra_GetPageFaultList(nPlatformHandle, &query, SystemConfigCallback, &page);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryFaultLog", ret, "Nimbra_GetPageFaultList success.",
                    "Nimbra_GetPageFaultList failed. error code = %d");
  if (ret == 0) FileResult(m_faultLogResults, nRequestNum, std::move(page));
  Param result = NewParam(kQueryFaultLog, ret);
  result.requestNumber = nRequestNum;
  result.resultValue = query.nValue0;
  Notify(result);
  return ret;
}

int CSystemConfig::HandleExportFaultLog(int nPlatformHandle, const FaultLogExportParam& param, int nRequestNum) {
  const FaultTexts texts(param.filter.texts);
  const std::vector<int32_t> values(param.filter.values.begin(), param.filter.values.end());
  NimbraFaultExport record{};
  FillFaultFilter(param.filter, texts, values, record);
  record.nValue380 = param.value1;
  record.nValue384 = param.value2;
  record.nValue388 = param.value3;
  record.nValue392 = param.value4;
  tovi::DStr::strcpy_x(record.szText396, sizeof(record.szText396), param.text);
  record.nValue524 = param.value5;
  NimbraShortExportAnswer answer{};
  const int ret = Nimbra_ExportFaultList(nPlatformHandle, &record, &answer);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleExportFaultLog", ret, "Nimbra_ExportFaultList success.",
                    "Nimbra_ExportFaultList failed. error code = %d");
  NotifyExportTexts(kExportFaultLog, ret, nRequestNum, &answer, sizeof(answer.szText0));
  return ret;
}

// The notification names the device as the caller gave it.
int CSystemConfig::HandleQueryDeviceLog(int nPlatformHandle, const std::string& strDeviceId, int64_t nValue1,
                                        int64_t nValue2) {
  NimbraDeviceLogRequest request{};
  tovi::DStr::strcpy_x(request.szDeviceId, sizeof(request.szDeviceId), strDeviceId);
  request.nValue56 = nValue1;
  request.nValue64 = nValue2;
  char szSession[64] = {};
  const int ret = Nimbra_GetDeviceLocalLog(nPlatformHandle, &request, szSession, sizeof(szSession));
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryDeviceLog", ret, "Nimbra_GetDeviceLocalLog success.",
                    "Nimbra_GetDeviceLocalLog failed. error code = %d");
  if (ret == 0) Store(m_deviceLogSession, CRecord(szSession).Text(0, sizeof(szSession)));
  Param result = NewParam(kQueryDeviceLog, ret);
  result.text2 = strDeviceId;
  Notify(result);
  return ret;
}

int CSystemConfig::HandleExportDeviceLog(int nPlatformHandle, const LogQueryParam& param, int nValue,
                                         int nRequestNum) {
  const CFixedTextsFor<decltype(NimbraDeviceLogExport::pSecondList)> second(param.exportList);
  NimbraDeviceLogExport record{};
  tovi::DStr::strcpy_x(record.szText0, sizeof(record.szText0), param.queryText);
  record.nValue52 = param.exportValue6;
  record.nValue56 = param.exportValue9;
  tovi::DStr::strcpy_x(record.szText64, sizeof(record.szText64), param.exportText);
  record.nValue192 = param.exportValue7;
  record.pSecondList = second.Data();
  record.nValue216 = param.exportValue8;
  record.nValue220 = nValue;
  NimbraShortExportAnswer answer{};
  const int ret = Nimbra_ExportDeviceList(nPlatformHandle, &record, &answer);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleExportDeviceLog", ret, "Nimbra_ExportDeviceList success.",
                    "Nimbra_ExportDeviceList failed. error code = %d");
  NotifyExportTexts(kExportDeviceLog, ret, nRequestNum, &answer, sizeof(answer.szText0));
  return ret;
}

// An export answer: a wide text at 0, then a text of 64.
void CSystemConfig::NotifyExportTexts(int nOperation, int nRet, int nRequestNum, const void* pAnswer,
                                      size_t nWideWidth) {
  const CRecord texts(pAnswer);
  Param result = NewParam(nOperation, nRet);
  result.requestNumber = nRequestNum;
  result.text1 = texts.Text(nWideWidth, 64);
  result.text2 = texts.Text(0, nWideWidth);
  Notify(result);
}

std::string CSystemConfig::ShownFileUrl(const std::string& strFileUrl) {
  return Common::CSingleton<Common::CSensitiveWordsGuardGlobal>::GetInstance()->GetDisplayStr(strFileUrl,
                                                                                              kFileUrlWordType);
}

// Taken only when the whole payload is there; the file address is logged
// only in its display form.
void CSystemConfig::NotifyExportOperateLogs(const void* pData, int nDataLen) {
  if (!pData || nDataLen < static_cast<int>(sizeof(NimbraExportFinishedEvent))) return;
  const CRecord event(pData);
  const int nResult = event.Int(1344);
  const std::string strSession = event.Text(0, 64);
  const std::string strFileUrl = event.Text(64, 1280);
  ORVANE_LOG(kLogFile, "Orvane::CSystemConfig::NotifyExportOperateLogs", kLogSuccess,
             "szSession =%s,struParam.szFileUrl = %s.\n", strSession.c_str(), ShownFileUrl(strFileUrl).c_str());
  Queue<&CSystemConfig::HandleExportFinished>(nResult, strSession, strFileUrl);
}

void CSystemConfig::HandleExportFinished(int nResult, const std::string& strSession, const std::string& strFileUrl) {
  Param result = NewParam(kExportFinished, nResult);
  result.text2 = strSession;
  result.text3 = strFileUrl;
  Notify(result);
}

}  // namespace Orvane
