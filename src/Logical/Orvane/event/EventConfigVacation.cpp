// Alarm vacation templates.
#include <utility>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "event/EventConfig.h"
#include "event/EventConfigRequests.h"
#include "frame/Log.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {


using Op = IEventConfigObserver::Operation;

}  // namespace

// All five vacation template operations go through Request, so every one of them has a request
// number that comes back in its notification.
int CEventConfig::QueryAlarmVacationTemplateInfo(const std::string& strTemplateId) {
  return Request<&CEventConfig::HandleQueryAlarmVacationTemplateInfo>(m_nPlatformHandle, strTemplateId);
}

int CEventConfig::QueryAlarmVacationTemplateList() {
  return Request<&CEventConfig::HandleQueryAlarmVacationTemplateList>(m_nPlatformHandle);
}

int CEventConfig::AddAlarmVacationTemplate(const AlarmVacationTemplateInfo& info) {
  return Request<&CEventConfig::HandleAddAlarmVacationTemplate>(m_nPlatformHandle, info);
}

// The handler sends the complete template, so info must carry the id and all the content that
// should remain, not just the changed parts.
int CEventConfig::ModifyAlarmVacationTemplate(const AlarmVacationTemplateInfo& info) {
  return Request<&CEventConfig::HandleModifyAlarmVacationTemplate>(m_nPlatformHandle, info);
}

int CEventConfig::DeleteAlarmVacationTemplate(const std::string& strTemplateId) {
  return Request<&CEventConfig::HandleDeleteAlarmVacationTemplate>(m_nPlatformHandle, strTemplateId);
}

void CEventConfig::HandleQueryAlarmVacationTemplateInfo(int nPlatformHandle, const std::string& strTemplateId,
                                                        int nRequestNum) {
  // The template id is lent as a 64-byte field, which lives until the handler ends and so covers
  // the whole platform call.
  const CFixedField<64> id(strTemplateId);
  AlarmVacationTemplateInfo info;
  // The callback fills one info object here, not a vector. It is a local, so a failed call leaves
  // the stored results as they were.
  const int ret = Nimbra_GetAlarmVacationTemplateInfo(nPlatformHandle, id.text, CollectListResult, &info);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleQueryAlarmVacationTemplateInfo", ret,
                    "Nimbra_GetAlarmVacationTemplateInfo success.",
                    "Nimbra_GetAlarmVacationTemplateInfo failed, error code = %d");
  // The result is stored before the notification, so it can be fetched under nRequestNum as soon
  // as the observer is called. On failure there is nothing to fetch, only the code.
  if (ret == 0) PutResult(m_alarmVacationTemplateInfoResults, nRequestNum, std::move(info));
  NotifyResult(Op::eQueryAlarmVacationTemplateInfo, ret, nRequestNum);
}

void CEventConfig::HandleQueryAlarmVacationTemplateList(int nPlatformHandle, int nRequestNum) {
  std::vector<AlarmVacationTemplateInfo> templates;
  const int ret = Nimbra_GetAlarmVacationTemplateList(nPlatformHandle, CollectListResult, &templates);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleQueryAlarmVacationTemplateList", ret,
                    "Nimbra_GetAlarmVacationTemplateList success.",
                    "Nimbra_GetAlarmVacationTemplateList failed, error code = %d");
  // A successful call that yields no templates still stores its empty vector, so the fetch has an
  // answer to take.
  if (ret == 0) PutResult(m_alarmVacationTemplateListResults, nRequestNum, std::move(templates));
  NotifyResult(Op::eQueryAlarmVacationTemplateList, ret, nRequestNum);
}

void CEventConfig::HandleAddAlarmVacationTemplate(int nPlatformHandle, const AlarmVacationTemplateInfo& info,
                                                  int nRequestNum) {
  // The id field and ret are declared outside the block because both are still needed once the
  // request is gone.
  CFixedField<64> newId;
  int ret = 0;
  {
    // The request owns the record and the arrays it points to, and Get() returns a pointer into
    // it, so it must exist until the platform call returns. The block ends its life right there,
    // and those arrays are freed before the logging and the notification. The false leaves the id
    // out.
    const CAlarmVacationTemplateRequest request(info, false);
    ret = Nimbra_AddAlarmVacationTemplate(nPlatformHandle, request.Get(), newId.text);
  }
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleAddAlarmVacationTemplate", ret,
                    "Nimbra_AddAlarmVacationTemplate success.",
                    "Nimbra_AddAlarmVacationTemplate failed, error code = %d");
  // The assigned id is sent with the notification and not stored. It is sent after a failure too,
  // so only code 0 makes it usable.
  NotifyText(Op::eAddAlarmVacationTemplate, ret, nRequestNum, newId.Text());
}

void CEventConfig::HandleModifyAlarmVacationTemplate(int nPlatformHandle, const AlarmVacationTemplateInfo& info,
                                                     int nRequestNum) {
  int ret = 0;
  {
    // The true puts the template's id into the record, so the platform knows which template to
    // replace. The block frees the request early, as in the add handler.
    const CAlarmVacationTemplateRequest request(info, true);
    ret = Nimbra_UpdateAlarmVacationTemplate(nPlatformHandle, request.Get());
  }
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleModifyAlarmVacationTemplate", ret,
                    "Nimbra_UpdateAlarmVacationTemplate success.",
                    "Nimbra_UpdateAlarmVacationTemplate failed, error code = %d");
  NotifyResult(Op::eModifyAlarmVacationTemplate, ret, nRequestNum);
}

// Only a failed delete keeps the platform's texts.
void CEventConfig::HandleDeleteAlarmVacationTemplate(int nPlatformHandle, const std::string& strTemplateId,
                                                     int nRequestNum) {
  const CFixedField<64> id(strTemplateId);
  std::vector<std::string> texts;
  // A delete has a callback as well, because the platform can answer with texts. They are
  // collected whatever the outcome, and the code decides below whether they are kept.
  const int ret = Nimbra_DeleteAlarmVacationTemplate(nPlatformHandle, id.text, CollectListResult, &texts);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleDeleteAlarmVacationTemplate", ret,
                    "Nimbra_DeleteAlarmVacationTemplate success.",
                    "Nimbra_DeleteAlarmVacationTemplate failed, error code = %d");
  // The test is the reverse of the one in the queries. After a failure the texts wait under the
  // request number for GetDeleteAlarmVacationTemplateResult; after a success they are discarded
  // with the local vector.
  if (ret != 0) PutResult(m_deleteAlarmVacationTemplateResults, nRequestNum, std::move(texts));
  NotifyResult(Op::eDeleteAlarmVacationTemplate, ret, nRequestNum);
}

}  // namespace Orvane
