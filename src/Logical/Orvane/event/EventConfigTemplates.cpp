// Alarm-protocol and e-mail templates.
#include <cstring>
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

// A template's content lent to the platform: the text in a buffer of its own
// size, with its length.
template <size_t N>
struct CContentBuffer {
  // The length is measured on the buffer after the copy, not taken from content.size(), so it
  // describes the bytes the platform will find there. It leaves out the terminator: "hello" gives
  // 5. A text with a zero byte inside counts only up to that byte.
  explicit CContentBuffer(const std::string& content) {
    tovi::DStr::strcpy_x(szText, static_cast<int>(N), content);
    nLength = static_cast<int32_t>(std::strlen(szText));
  }
  // The buffer is zeroed before the constructor body runs, so the bytes behind the copied text are
  // zero unless the copy itself writes them.
  char szText[N] = {};
  int32_t nLength = 0;
};

// Protocol template contents travel in 3072 bytes, mail contents in 1100 for both add and modify.
using CProtocolContent = CContentBuffer<3072>;
using CMailContent = CContentBuffer<1100>;

// The returned record borrows the content buffer instead of copying it. The caller must therefore
// keep content alive, as a named local, until the platform call that uses the record has returned.
// The handlers do so by declaring content ahead of record.
NimbraAlarmProtocolTemplate ProtocolRecord(const AlarmProtocolTemplateInfo& info, bool bWithId,
                                           const CProtocolContent& content) {
  NimbraAlarmProtocolTemplate record = ZeroedRecord<NimbraAlarmProtocolTemplate>();
  // Without the id the field keeps the zeros from ZeroedRecord. The add handler passes false here
  // and the modify handler passes true, because an update has to name the template it changes.
  if (bWithId) tovi::DStr::strcpy_x(record.szTemplateId, sizeof(record.szTemplateId), info.templateId);
  tovi::DStr::strcpy_x(record.szName, sizeof(record.szName), info.name);
  // Length and pointer come from the same buffer and must stay a pair; taking the length from
  // info.content instead could disagree with a text that had to be fitted into the buffer.
  record.nContentLength = content.nLength;
  record.pContent = content.szText;
  return record;
}

// The type is never sent: it stays 0.
NimbraMailTemplate MailRecord(const EmailTemplateInfo& info, bool bWithId, const CMailContent& content) {
  NimbraMailTemplate record = ZeroedRecord<NimbraMailTemplate>();
  if (bWithId) tovi::DStr::strcpy_x(record.szTemplateId, sizeof(record.szTemplateId), info.templateId);
  tovi::DStr::strcpy_x(record.szName, sizeof(record.szName), info.name);
  tovi::DStr::strcpy_x(record.szSubject, sizeof(record.szSubject), info.subject);
  record.nContentLength = content.nLength;
  record.pContent = content.szText;
  return record;
}

}  // namespace

// Request is given the handler as a template argument and the handler's leading arguments. It
// supplies the trailing nRequestNum itself, so a handler started this way must take that number as
// its last parameter.
int CEventConfig::QueryAlarmProtocolTemplateInfo(const std::string& strTemplateId) {
  return Request<&CEventConfig::HandleQueryAlarmProtocolTemplateInfo>(m_nPlatformHandle, strTemplateId);
}

int CEventConfig::QueryAlarmProtocolTemplateList() {
  return Request<&CEventConfig::HandleQueryAlarmProtocolTemplateList>(m_nPlatformHandle);
}

int CEventConfig::AddAlarmProtocolTemplate(const AlarmProtocolTemplateInfo& info) {
  return Request<&CEventConfig::HandleAddAlarmProtocolTemplate>(m_nPlatformHandle, info);
}

int CEventConfig::ModifyAlarmProtocolTemplate(const AlarmProtocolTemplateInfo& info) {
  return Request<&CEventConfig::HandleModifyAlarmProtocolTemplate>(m_nPlatformHandle, info);
}

int CEventConfig::DeleteAlarmProtocolTemplate(const std::string& strTemplateId) {
  return Request<&CEventConfig::HandleDeleteAlarmProtocolTemplate>(m_nPlatformHandle, strTemplateId);
}

void CEventConfig::HandleQueryAlarmProtocolTemplateInfo(int nPlatformHandle, const std::string& strTemplateId,
                                                        int nRequestNum) {
  // The id is put into a 64-byte field of its own because the platform call takes a fixed-width
  // text, not a std::string. The field has to live until the call returns.
  const CFixedField<64> id(strTemplateId);
  AlarmProtocolTemplateInfo info;
  // The last argument is the object that CollectListResult fills. Here it is a single info, while
  // the list query passes a vector, so the pointer must match what the callback for that platform
  // call expects. The info is used straight after the call, so the filling has to be finished by
  // then.
  const int ret = Nimbra_GetAlarmProtocolTemplateInfo(nPlatformHandle, id.text, CollectListResult, &info);
  // The lines name the function without its last word.
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleQueryAlarmProtocolTemplateInfo", ret,
                    "Nimbra_GetAlarmProtocolTemplate success.",
                    "Nimbra_GetAlarmProtocolTemplate failed, error code = %d");
  // The answer is stored before the notification goes out; the other way round, an observer that
  // fetches at once could find nothing under the number. After a failure nothing is stored, but
  // the notification below is still sent with the code.
  if (ret == 0) PutResult(m_alarmProtocolTemplateInfoResults, nRequestNum, std::move(info));
  NotifyResult(Op::eQueryAlarmProtocolTemplateInfo, ret, nRequestNum);
}

void CEventConfig::HandleQueryAlarmProtocolTemplateList(int nPlatformHandle, int nRequestNum) {
  std::vector<AlarmProtocolTemplateInfo> templates;
  const int ret = Nimbra_GetAlarmProtocolTemplateList(nPlatformHandle, CollectListResult, &templates);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleQueryAlarmProtocolTemplateList", ret,
                    "Nimbra_GetAlarmProtocolTemplateList success.",
                    "Nimbra_GetAlarmProtocolTemplateList failed, error code = %d");
  // An empty list from a successful call is stored too, so zero templates and a failed query stay
  // distinguishable by whether the number has an answer.
  if (ret == 0) PutResult(m_alarmProtocolTemplateListResults, nRequestNum, std::move(templates));
  NotifyResult(Op::eQueryAlarmProtocolTemplateList, ret, nRequestNum);
}

void CEventConfig::HandleAddAlarmProtocolTemplate(int nPlatformHandle, const AlarmProtocolTemplateInfo& info,
                                                  int nRequestNum) {
  // The order of these locals matters: content is built first because record points into it, and
  // it is destroyed after record when the handler ends.
  const CProtocolContent content(info.content);
  const NimbraAlarmProtocolTemplate record = ProtocolRecord(info, false, content);
  // The platform writes the id it assigned into this 64-byte field, which is why the record was
  // built without one.
  CFixedField<64> newId;
  const int ret = Nimbra_AddAlarmProtocolTemplate(nPlatformHandle, &record, newId.text);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleAddAlarmProtocolTemplate", ret,
                    "Nimbra_AddAlarmProtocolTemplate success.",
                    "Nimbra_AddAlarmProtocolTemplate failed, error code = %d");
  // The new id travels with the notification itself, so nothing is stored for a later fetch. The
  // notification is sent on failure as well, so an observer must look at the code before it uses
  // the text.
  NotifyText(Op::eAddAlarmProtocolTemplate, ret, nRequestNum, newId.Text());
}

void CEventConfig::HandleModifyAlarmProtocolTemplate(int nPlatformHandle, const AlarmProtocolTemplateInfo& info,
                                                     int nRequestNum) {
  const CProtocolContent content(info.content);
  // Passing true copies info.templateId into the record; with false the update would reach the
  // platform without saying which template is meant.
  const NimbraAlarmProtocolTemplate record = ProtocolRecord(info, true, content);
  const int ret = Nimbra_UpdateAlarmProtocolTemplate(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleModifyAlarmProtocolTemplate", ret,
                    "Nimbra_UpdateAlarmProtocolTemplate success.",
                    "Nimbra_UpdateAlarmProtocolTemplate failed, error code = %d");
  NotifyResult(Op::eModifyAlarmProtocolTemplate, ret, nRequestNum);
}

void CEventConfig::HandleDeleteAlarmProtocolTemplate(int nPlatformHandle, const std::string& strTemplateId,
                                                     int nRequestNum) {
  const CFixedField<64> id(strTemplateId);
  const int ret = Nimbra_DeleteAlarmProtocolTemplate(nPlatformHandle, id.text);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleDeleteAlarmProtocolTemplate", ret,
                    "Nimbra_DeleteAlarmProtocolTemplate success.",
                    "Nimbra_DeleteAlarmProtocolTemplate failed, error code = %d");
  NotifyResult(Op::eDeleteAlarmProtocolTemplate, ret, nRequestNum);
}

// On the caller's thread; the counts only on success.
int CEventConfig::QueryEmailTemplatesCount(int (&counts)[2], int nFirst, int nSecond) {
  // When the object is not ready the method returns -1 without calling the platform and leaves the
  // caller's counts alone.
  if (!IsReady()) return -1;
  // The platform writes into a local pair of 32-bit values, so a failed call cannot leave half an
  // answer in the caller's array. If it succeeds with 12 and 3, counts becomes {12, 3}. This is
  // the one template query here that returns its answer directly, with no request number and no
  // notification.
  int32_t answer[2] = {0, 0};
  const int ret = Nimbra_GetEmailTemplatesCount(m_nPlatformHandle, answer, nFirst, nSecond);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::QueryEmailTemplatesCount", ret,
                    "Nimbra_GetEmailTemplatesCount success.", "Nimbra_GetEmailTemplatesCount failed, error code = %d");
  if (ret == 0) {
    counts[0] = answer[0];
    counts[1] = answer[1];
  }
  return ret;
}

int CEventConfig::QueryEmailTemplateList() {
  return Request<&CEventConfig::HandleQueryEmailTemplateList>(m_nPlatformHandle);
}

// Adding, modifying and deleting a mail template go through RequestWithoutNumber: the handlers
// take no request number and report -1 in its place. An observer therefore cannot match such a
// notification to one particular call, only to the operation. The protocol template changes do
// carry a number.
int CEventConfig::AddEmailTemplate(const EmailTemplateInfo& info) {
  return RequestWithoutNumber<&CEventConfig::HandleAddEmailTemplate>(m_nPlatformHandle, info);
}

int CEventConfig::ModifyEmailTemplate(const EmailTemplateInfo& info) {
  return RequestWithoutNumber<&CEventConfig::HandleModifyEmailTemplate>(m_nPlatformHandle, info);
}

int CEventConfig::DeleteEmailTemplate(const std::string& strTemplateId) {
  return RequestWithoutNumber<&CEventConfig::HandleDeleteEmailTemplate>(m_nPlatformHandle, strTemplateId);
}

void CEventConfig::HandleQueryEmailTemplateList(int nPlatformHandle, int nRequestNum) {
  std::vector<EmailTemplateInfo> templates;
  // The vector is passed as the callback's target and must stay in place until the call returns;
  // only afterwards is it moved into the stored results.
  const int ret = Nimbra_GetMailTemplates(nPlatformHandle, CollectListResult, &templates);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleQueryEmailTemplateList", ret,
                    "Nimbra_GetMailTemplates success.", "Nimbra_GetMailTemplates failed, error code = %d");
  if (ret == 0) PutResult(m_emailTemplateListResults, nRequestNum, std::move(templates));
  NotifyResult(Op::eQueryEmailTemplateList, ret, nRequestNum);
}

void CEventConfig::HandleAddEmailTemplate(int nPlatformHandle, const EmailTemplateInfo& info) {
  // The mail buffer is smaller than the protocol one, 1100 bytes against 3072, so the two content
  // types are not interchangeable. As above, it must exist before the record that points into it.
  const CMailContent content(info.content);
  const NimbraMailTemplate record = MailRecord(info, false, content);
  CFixedField<64> newId;
  const int ret = Nimbra_AddMailTemplate(nPlatformHandle, &record, newId.text);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleAddEmailTemplate", ret, "Nimbra_AddMailTemplate success.",
                    "Nimbra_AddMailTemplate failed, error code = %d");
  // The -1 stands where a request number would be, because this handler was started without one.
  // The assigned id is the text of the notification and is meaningful only with code 0.
  NotifyText(Op::eAddEmailTemplate, ret, -1, newId.Text());
}

void CEventConfig::HandleModifyEmailTemplate(int nPlatformHandle, const EmailTemplateInfo& info) {
  const CMailContent content(info.content);
  const NimbraMailTemplate record = MailRecord(info, true, content);
  const int ret = Nimbra_UpdateMailTemplate(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleModifyEmailTemplate", ret,
                    "Nimbra_UpdateMailTemplate success.", "Nimbra_UpdateMailTemplate failed, error code = %d");
  NotifyResult(Op::eModifyEmailTemplate, ret, -1);
}

void CEventConfig::HandleDeleteEmailTemplate(int nPlatformHandle, const std::string& strTemplateId) {
  // A delete needs only the id, so no record or content buffer is built.
  const CFixedField<64> id(strTemplateId);
  const int ret = Nimbra_DeleteMailTemplate(nPlatformHandle, id.text);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleDeleteEmailTemplate", ret,
                    "Nimbra_DeleteMailTemplate success.", "Nimbra_DeleteMailTemplate failed, error code = %d");
  NotifyResult(Op::eDeleteEmailTemplate, ret, -1);
}

}  // namespace Orvane
