/*
 * Runs weekly time template requests against the platform and keeps one live object per template
 * id. A public request only draws a number and posts the matching Handle method, which calls the
 * platform, logs the outcome and notifies the observers under that number. A successful query
 * fills both the per-request results and the live cache. Adds, modifies and deletes leave the
 * cache alone: it follows the server's notices, which are converted on the calling thread and
 * applied by a queued task. One mutex guards the maps, since screens and queued tasks both reach
 * them.
 */
#include "event/TimeTemplateConfig.h"

#include <utility>

#include <boost/make_shared.hpp>
#include <boost/thread/locks.hpp>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "collection/RecordReader.h"
#include "collection/TimeTemplateConverters.h"
#include "frame/KeyedStore.h"
#include "frame/Log.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

// Stands in the notification of a query, which concerns no single id; it is -1 seen as an unsigned
// 32-bit value.
const unsigned int kAllTemplates = 4294967295u;
// The name filter of a query, as the platform's field takes it.
const int kQueryNameWidth = 250;

using Observer = ITimeTemplateConfigObserver;

}  // namespace

CTimeTemplateConfig::CTimeTemplateConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CTimeTemplateConfig") {}

CTimeTemplateConfig::~CTimeTemplateConfig() {
  // Live objects a screen still holds through a delegate live on by themselves.
  boost::lock_guard<boost::mutex> lock(m_mutex);
  m_timeTemplateDelegates.clear();
  m_timeTemplates.clear();
}

// Appends in ascending unsigned order and does not clear what the caller's vector already holds.
void CTimeTemplateConfig::GetTimeTemplateIds(std::vector<int>& ids) {
  boost::lock_guard<boost::mutex> lock(m_mutex);
  for (const auto& entry : m_timeTemplates) ids.push_back(static_cast<int>(entry.first));
}

// Returns the request number that the later notification repeats, or -1 when the manager is not
// ready; then nothing is queued and no notification follows. The other three requests answer the
// same way.
int CTimeTemplateConfig::AddTimeTemplate(const TimeTemplateInfo& info) {
  return Request<&CTimeTemplateConfig::HandleAddTimeTemplate>(m_nPlatformHandle, info);
}

int CTimeTemplateConfig::DelTimeTemplate(const unsigned int& timeTemplateId) {
  return Request<&CTimeTemplateConfig::HandleDelTimeTemplate>(m_nPlatformHandle, timeTemplateId);
}

// Works once per request number, because the entry is moved out and erased. A query that matched
// nothing still stores an empty list and gives true here; a failed one gives false.
bool CTimeTemplateConfig::GetQueryTimeTemplateResult(int nRequestNum, std::vector<TimeTemplateInfo>& templates) {
  boost::lock_guard<boost::mutex> lock(m_mutex);
  return TakeEntry(m_queryResults, nRequestNum, templates);
}

// Gives an empty pointer for an id not in the cache. A delegate handed out earlier still works
// after its id is removed, but is no longer refreshed: if the id comes back, it gets a new object
// and a new delegate.
boost::shared_ptr<ITimeTemplate> CTimeTemplateConfig::GetTimeTemplate(const unsigned int& timeTemplateId) {
  boost::lock_guard<boost::mutex> lock(m_mutex);
  auto found = m_timeTemplateDelegates.find(timeTemplateId);
  return found == m_timeTemplateDelegates.end() ? boost::shared_ptr<ITimeTemplate>() : found->second;
}

int CTimeTemplateConfig::ModifyTimeTemplate(const TimeTemplateInfo& info) {
  return Request<&CTimeTemplateConfig::HandleModifyTimeTemplate>(m_nPlatformHandle, info);
}

int CTimeTemplateConfig::QueryTimeTemplate(const std::string& strName) {
  return Request<&CTimeTemplateConfig::HandleQueryTimeTemplate>(m_nPlatformHandle, strName);
}

void CTimeTemplateConfig::OnTimeTemplateChanged(const void* pData, int nDataLen) {
  // The length is the message's size in bytes: a message too short for one
  // template record is not read at all.
  if (!pData || nDataLen < static_cast<int>(sizeof(NimbraTimeTemplate))) return;
  TimeTemplateInfo info;
  ConvertTimeTemplate(CRecord(pData), info);
  // The task takes the converted record, not pData, so the message buffer is not needed once this
  // returns.
  Queue<&CTimeTemplateConfig::UpdateTimeTemplateCache>(std::move(info));
}

void CTimeTemplateConfig::OnTimeTemplatesDeleted(const void* pData, int nDataLen) {
  if (!pData || nDataLen < static_cast<int>(sizeof(NimbraTimeTemplateIdList))) return;
  std::vector<int> ids;
  // Ids travel as signed ints and are cast back in RemoveTimeTemplates, so 4294967295 passes as -1
  // and arrives unchanged.
  for (CRecord id : Elements(CRecord(pData), PlainList(sizeof(int32_t)))) ids.push_back(id.Int(0));
  if (ids.empty()) return;
  Queue<&CTimeTemplateConfig::RemoveTimeTemplates>(std::move(ids));
}

int CTimeTemplateConfig::HandleAddTimeTemplate(int nPlatformHandle, const TimeTemplateInfo& info, int nRequestNum) {
  const CTimeTemplateForm form = CTimeTemplateForm::ForAdd(info);
  // Only logged: the notification below carries the id the caller put in info.
  uint32_t nNewId = 0;
  const int ret = Nimbra_AddTimeTemplate(nPlatformHandle, form.Record(), &nNewId);
  const char* const szFunction = "Orvane::CTimeTemplateConfig::HandleAddTimeTemplate";
  if (ret == 0) {
    ORVANE_LOG(kLogFile, szFunction, kLogSuccess, "Nimbra_AddTimeTemplate success, id = %d.", static_cast<int>(nNewId));
  } else {
    ORVANE_LOG(kLogFile, szFunction, kLogFailure, "Nimbra_AddTimeTemplate failed. error code = %d", ret);
  }
  // The new id reaches the screens through the server's change notice.
  NotifyTemplate(Observer::eAddTimeTemplate, info.timeTemplateId, ret, nRequestNum);
  return ret;
}

int CTimeTemplateConfig::HandleDelTimeTemplate(int nPlatformHandle, const unsigned int& timeTemplateId,
                                               int nRequestNum) {
  // Lives on this stack and is read right after the call, so the callback must have filled it by
  // the time the platform returns.
  TimeTemplateDeleteAnswer answer;
  const int ret = Nimbra_DeleteTimeTemplate(nPlatformHandle, timeTemplateId, CollectListResult, &answer);
  const char* const szFunction = "Orvane::CTimeTemplateConfig::HandleDelTimeTemplate";
  const int nId = static_cast<int>(timeTemplateId);
  if (ret == 0) {
    ORVANE_LOG(kLogFile, szFunction, kLogSuccess, "Nimbra_DeleteTimeTemplate success, id = %d.", nId);
  } else {
    ORVANE_LOG(kLogFile, szFunction, kLogFailure, "Nimbra_DeleteTimeTemplate failed, id = %d. error code = %d", nId,
               ret);
  }
  // The cache follows the server's deletion notice, not this answer.
  Param param = NewParam(Observer::eDelTimeTemplate, ret);
  // Filled here rather than by NotifyTemplate because of the four text lists, which are passed on
  // whether or not the deletion succeeded.
  param.timeTemplateId = timeTemplateId;
  param.textList1 = std::move(answer.textList1);
  param.textList2 = std::move(answer.textList2);
  param.textList3 = std::move(answer.textList3);
  param.textList4 = std::move(answer.textList4);
  param.requestNumber = nRequestNum;
  Notify(param);
  return ret;
}

int CTimeTemplateConfig::HandleModifyTimeTemplate(int nPlatformHandle, const TimeTemplateInfo& info,
                                                  int nRequestNum) {
  const CTimeTemplateForm form = CTimeTemplateForm::ForModify(info);
  const int ret = Nimbra_UpdateTimeTemplate(nPlatformHandle, form.Record());
  const char* const szFunction = "Orvane::CTimeTemplateConfig::HandleModifyTimeTemplate";
  const int nId = static_cast<int>(info.timeTemplateId);
  if (ret == 0) {
    ORVANE_LOG(kLogFile, szFunction, kLogSuccess, "Nimbra_SaveTimeTemplate success, id = %d.", nId);
  } else {
    ORVANE_LOG(kLogFile, szFunction, kLogFailure, "Nimbra_SaveTimeTemplate failed, id = %d. error code = %d", nId,
               ret);
  }
  // Success here does not refresh the live object; that waits for a change notice or a later
  // query.
  NotifyTemplate(Observer::eModifyTimeTemplate, info.timeTemplateId, ret, nRequestNum);
  return ret;
}

int CTimeTemplateConfig::HandleQueryTimeTemplate(int nPlatformHandle, const std::string& strName, int nRequestNum) {
  char szName[kQueryNameWidth] = {};
  // The bounded copy keeps room for the terminator: a name of 300 bytes is cut to 249.
  tovi::DStr::strcpy_x(szName, kQueryNameWidth, strName);
  std::vector<TimeTemplateInfo> templates;
  const int ret = Nimbra_GetTimeTemplateBaseInfoList(nPlatformHandle, szName, CollectListResult, &templates);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CTimeTemplateConfig::HandleQueryTimeTemplate", ret,
                    "Nimbra_GetTimeTemplateBaseInfoList success.",
                    "Nimbra_GetTimeTemplateBaseInfoList failed. error code = %d");
  // A failed query stores nothing and leaves the cache; its code travels in
  // the notification.
  if (ret == 0) {
    // Must run before the lock below, since UpdateTimeTemplateCache takes the same non-recursive
    // mutex and would deadlock under it, and before the move empties the list. Cached ids missing
    // from the answer stay, as a name filter may have left them out.
    for (const TimeTemplateInfo& info : templates) UpdateTimeTemplateCache(info);
    boost::lock_guard<boost::mutex> lock(m_mutex);
    StoreEntry(m_queryResults, nRequestNum, std::move(templates));
  }
  // Sent after the results are stored, so an observer can fetch them with this number as soon as
  // it is told.
  NotifyTemplate(Observer::eQueryTimeTemplate, kAllTemplates, ret, nRequestNum);
  return ret;
}

void CTimeTemplateConfig::UpdateTimeTemplateCache(const TimeTemplateInfo& info) {
  boost::lock_guard<boost::mutex> lock(m_mutex);
  // For a new id this inserts an empty pointer, which the code below fills through the reference.
  boost::shared_ptr<CTimeTemplate>& pTemplate = m_timeTemplates[info.timeTemplateId];
  if (pTemplate) {
    // The object's own lock is taken inside this one; no path takes them the other way.
    pTemplate->UpdateInfo(info);
    return;
  }
  // Object and delegate enter their maps under one lock, and the delegate shares ownership of the
  // object.
  pTemplate = boost::make_shared<CTimeTemplate>(m_nPlatformHandle, info);
  m_timeTemplateDelegates[info.timeTemplateId] = boost::make_shared<CTimeTemplateDelegate>(pTemplate);
}

void CTimeTemplateConfig::RemoveTimeTemplates(const std::vector<int>& ids) {
  for (int nId : ids) {
    const unsigned int id = static_cast<unsigned int>(nId);
    {
      boost::lock_guard<boost::mutex> lock(m_mutex);
      m_timeTemplates.erase(id);
      m_timeTemplateDelegates.erase(id);
    }
    // Sent with the lock released and the id already dropped from both maps. Ids 7 and 9 give two
    // notifications; request number 0 marks that no request caused them.
    NotifyTemplate(Observer::eTemplateDeleted, id, 0, 0);
  }
}

void CTimeTemplateConfig::NotifyTemplate(int nOperation, unsigned int nId, int nErrorCode, int nRequestNum) {
  Param param = NewParam(nOperation, nErrorCode);
  param.timeTemplateId = nId;
  param.requestNumber = nRequestNum;
  Notify(param);
}

// The delegate only forwards; the manager does the locking and queueing.
void CTimeTemplateConfigDelegate::GetTimeTemplateIds(std::vector<int>& ids) { m_pManager->GetTimeTemplateIds(ids); }
int CTimeTemplateConfigDelegate::AddTimeTemplate(const TimeTemplateInfo& info) {
  return m_pManager->AddTimeTemplate(info);
}
int CTimeTemplateConfigDelegate::DelTimeTemplate(const unsigned int& timeTemplateId) {
  return m_pManager->DelTimeTemplate(timeTemplateId);
}
bool CTimeTemplateConfigDelegate::GetQueryTimeTemplateResult(int nRequestNum, std::vector<TimeTemplateInfo>& templates) {
  return m_pManager->GetQueryTimeTemplateResult(nRequestNum, templates);
}
boost::shared_ptr<ITimeTemplate> CTimeTemplateConfigDelegate::GetTimeTemplate(const unsigned int& timeTemplateId) {
  return m_pManager->GetTimeTemplate(timeTemplateId);
}
int CTimeTemplateConfigDelegate::ModifyTimeTemplate(const TimeTemplateInfo& info) {
  return m_pManager->ModifyTimeTemplate(info);
}
// Takes its text by value, as the interface has it; the request then keeps its own copy for the
// task.
int CTimeTemplateConfigDelegate::QueryTimeTemplate(std::string strName) {
  return m_pManager->QueryTimeTemplate(strName);
}

}  // namespace Orvane
