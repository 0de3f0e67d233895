// Mail settings and mail sending of the system configuration manager. The
// password, the mail's texts and its attachments go to the platform only: no
// log line or notification carries them.
#include <utility>
#include <vector>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "frame/FixedTextArray.h"
#include "frame/Log.h"
#include "system/SystemConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

enum Operation : int {
  kQueryMailConfig = 13,
  kSetMailConfig = 14,
  kTestMailConfig = 15,
  kSendIncludeAttachmentsMail = 16,
  kQueryAssociateMailList = 31,
};

const int kAssociateTextWidth = 512;

// The fields the save and the test records share, whatever their layout.
template <class Record>
void FillMailCommon(const MailConfig& config, Record& record) {
  tovi::DStr::strcpy_x(record.szPassword, sizeof(record.szPassword), config.password);
  tovi::DStr::strcpy_x(record.szText1, sizeof(record.szText1), config.text1);
  record.nNumber1 = config.number1;
  record.nNumber2 = config.number2;
  tovi::DStr::strcpy_x(record.szText2, sizeof(record.szText2), config.text2);
  tovi::DStr::strcpy_x(record.szText3, sizeof(record.szText3), config.text3);
}

}  // namespace

int CSystemConfig::QueryMailConfig() {
  return RequestWithoutNumber<&CSystemConfig::HandleQueryMailConfig>(CurrentPlatformHandle());
}

int CSystemConfig::GetMailConfig(MailConfig& config) { return CopyStore(m_mailConfigCache, config); }

int CSystemConfig::SetMailConfig(const MailConfig& config) {
  return RequestWithoutNumber<&CSystemConfig::HandleSetMailConfig>(CurrentPlatformHandle(), config);
}

int CSystemConfig::TestMailConfig(const MailConfig& config) {
  return RequestWithoutNumber<&CSystemConfig::HandleTestMailConfig>(CurrentPlatformHandle(), config);
}

// The task holds its own copy of the mail, attachment bytes included.
int CSystemConfig::SendIncludeAttachmentsMail(const MailIncludeAttachments& mail) {
  return Request<&CSystemConfig::HandleSendIncludeAttachmentsMail>(CurrentPlatformHandle(), mail);
}

int CSystemConfig::QueryAssociateMailList(const std::string& text) {
  return Request<&CSystemConfig::HandleQueryAssociateMailList>(CurrentPlatformHandle(), text);
}

int CSystemConfig::GetAssociateMailList(int nRequestNum, std::vector<AssociateMailUser>& users) {
  return TakeStore(m_associateMailResults, nRequestNum, users);
}

// The server returns no password: the cached one stays empty.
int CSystemConfig::HandleQueryMailConfig(int nPlatformHandle) {
  NimbraMailConfigRecord record{};
  const int ret = Nimbra_GetMailConfig(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryMailConfig", ret, "Nimbra_GetMailConfig success.",
                    "Nimbra_GetMailConfig failed. error code = %d");
  if (ret == 0) {
    MailConfig config;
    config.enabled = record.bEnabled != 0;
    config.text1 = FixedText(record.szText1);
    config.number1 = record.nNumber1;
    config.number2 = record.nNumber2;
    config.text2 = FixedText(record.szText2);
    config.text3 = FixedText(record.szText3);
    Store(m_mailConfigCache, std::move(config));
  }
  NotifyResult(kQueryMailConfig, ret, 0);
  return ret;
}

int CSystemConfig::HandleSetMailConfig(int nPlatformHandle, const MailConfig& config) {
  NimbraMailSaveRecord record{};
  record.bEnabled = config.enabled ? 1 : 0;
  FillMailCommon(config, record);
  const int ret = Nimbra_SaveMailConfig(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleSetMailConfig", ret, "Nimbra_SaveMailConfig success.",
                    "Nimbra_SaveMailConfig failed. error code = %d");
  NotifyResult(kSetMailConfig, ret, 0);
  return ret;
}

// The test record carries no enabled flag.
int CSystemConfig::HandleTestMailConfig(int nPlatformHandle, const MailConfig& config) {
  NimbraMailTestRecord record{};
  FillMailCommon(config, record);
  const int ret = Nimbra_TestMailConfig(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleTestMailConfig", ret, "Nimbra_TestMailConfig success.",
                    "Nimbra_TestMailConfig failed. error code = %d");
  NotifyResult(kTestMailConfig, ret, 0);
  return ret;
}

// Recipients and attachments go as arrays that live for the call only, the
// bytes straight from the task's own copy of the mail; an empty list is a
// count of 0 and a null pointer, an attachment without bytes a length of 0
// and a null buffer.
int CSystemConfig::HandleSendIncludeAttachmentsMail(int nPlatformHandle, const MailIncludeAttachments& mail,
                                                    int nRequestNum) {
  const CFixedTextsFor<decltype(NimbraMailRecord::pRecipients)> recipients(mail.recipients);
  std::vector<NimbraMailAttachment> attachments(mail.attachments.size());
  for (size_t i = 0; i < mail.attachments.size(); ++i) {
    const MailAttachment& attachment = mail.attachments[i];
    NimbraMailAttachment& entry = attachments[i];
    tovi::DStr::strcpy_x(entry.szName, sizeof(entry.szName), attachment.name);
    if (attachment.length() > 0) {
      entry.nLength = attachment.length();
      entry.pData = attachment.data();
    }
  }
  NimbraMailRecord record{};
  record.nRecipientCount = recipients.Count();
  record.pRecipients = recipients.Data();
  tovi::DStr::strcpy_x(record.szFirstText, sizeof(record.szFirstText), mail.firstText);
  tovi::DStr::strcpy_x(record.szSecondText, sizeof(record.szSecondText), mail.secondText);
  record.nAttachmentCount = static_cast<int32_t>(attachments.size());
  record.pAttachments = attachments.empty() ? nullptr : attachments.data();
  const int ret = Nimbra_SendMailIncludeAttachments(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleSendIncludeAttachmentsMail", ret,
                    "Nimbra_SendMailIncludeAttachments success.",
                    "Nimbra_SendMailIncludeAttachments failed. error code = %d");
  NotifyResult(kSendIncludeAttachmentsMail, ret, nRequestNum);
  return ret;
}

int CSystemConfig::HandleQueryAssociateMailList(int nPlatformHandle, const std::string& text, int nRequestNum) {
  char szText[kAssociateTextWidth] = {};
  tovi::DStr::strcpy_x(szText, kAssociateTextWidth, text);
  std::vector<AssociateMailUser> users;
  const int ret = Nimbra_AssociateUserEmails(nPlatformHandle, szText, CollectListResult, &users);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryAssociateMailList", ret,
                    "Nimbra_AssociateUserEmails success.", "Nimbra_AssociateUserEmails failed. error code = %d");
  if (ret == 0) FileResult(m_associateMailResults, nRequestNum, std::move(users));
  NotifyResult(kQueryAssociateMailList, ret, nRequestNum);
  return ret;
}

}  // namespace Orvane
