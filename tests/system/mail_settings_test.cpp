#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SettingsSecrets.h"
#include "support/FixedTextFields.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::MailAttachment;
using Orvane::MailConfig;
using Orvane::MailIncludeAttachments;

MailConfig SampleMailConfig() {
  MailConfig config;
  config.enabled = true;
  config.text1 = "smtp.example";
  config.number1 = 25;
  config.number2 = 3;
  config.password = kMailPassword;
  config.text2 = "from@example";
  config.text3 = "display";
  return config;
}

using MailSettingsTest = SettingsTest;

TEST_F(MailSettingsTest, NotReadyRefusesEveryOperation) {
  manager->ClearUserManager();
  EXPECT_EQ(config->QueryMailConfig(), -1);
  EXPECT_EQ(config->SetMailConfig(SampleMailConfig()), -1);
  EXPECT_EQ(config->TestMailConfig(SampleMailConfig()), -1);
  EXPECT_EQ(config->SendIncludeAttachmentsMail(MailIncludeAttachments()), -1);
  EXPECT_EQ(config->QueryAssociateMailList("x"), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

// Every field full to its width, non-NUL bytes after each; the server sends no password.
TEST_F(MailSettingsTest, QueryCachesTheServersSettingsWithAnEmptyPasswordAndKeepsThemOnFailure) {
  Blob record(716);
  record.Set<uint8_t>(0, 1).Text(1, 3, "zzz").Text(4, 64, FullField('a', 64)).Set<int32_t>(68, 25).Set<int32_t>(72, 4);
  record.Text(76, 320, FullField('b', 320)).Text(396, 320, FullField('c', 320));
  NimbraStub::Once("Nimbra_GetMailConfig", Answer().Output(1, record));
  EXPECT_EQ(config->QueryMailConfig(), 0);
  const SystemParam param = Finish(0);
  EXPECT_EQ(param.operation, 13);
  EXPECT_EQ(param.errorCode, 0);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetMailConfig").at(0).Int(0), kCurrentHandle);

  NimbraStub::Once("Nimbra_GetMailConfig", Answer().Return(-6).Output(1, Blob(716)));
  EXPECT_EQ(config->QueryMailConfig(), 0);
  EXPECT_EQ(Finish(0).errorCode, -6);

  MailConfig cached;
  cached.password = "stale";
  EXPECT_EQ(config->GetMailConfig(cached), 0);
  EXPECT_TRUE(cached.enabled);
  EXPECT_EQ(cached.text1, FullField('a', 64));
  EXPECT_EQ(cached.number1, 25);
  EXPECT_EQ(cached.number2, 4);
  EXPECT_EQ(cached.password, "");
  EXPECT_EQ(cached.text2, FullField('b', 320));
  EXPECT_EQ(cached.text3, FullField('c', 320));

  // Saving the read-back settings sends an empty password.
  EXPECT_EQ(config->SetMailConfig(cached), 0);
  Finish(0);
  const auto saved = NimbraStub::Calls("Nimbra_SaveMailConfig").at(0).Record<NimbraMailSaveRecord>(1);
  EXPECT_EQ(std::string(saved.szPassword, sizeof(saved.szPassword)), std::string(128, '\0'));
}

TEST_F(MailSettingsTest, SaveAndTestSendTheirRecordsAndTheTestCarriesNoFlag) {
  MailConfig settings = SampleMailConfig();
  settings.text2 = std::string(400, 'f');
  NimbraStub::Script("Nimbra_TestMailConfig", Answer().Return(-2));
  EXPECT_EQ(config->SetMailConfig(settings), 0);
  const SystemParam saved = Finish(0);
  EXPECT_EQ(saved.operation, 14);
  EXPECT_EQ(config->TestMailConfig(settings), 0);
  const SystemParam tested = Finish(0);
  EXPECT_EQ(tested.operation, 15);
  EXPECT_EQ(tested.errorCode, -2);

  const auto save = NimbraStub::Calls("Nimbra_SaveMailConfig").at(0).Record<NimbraMailSaveRecord>(1);
  EXPECT_EQ(save.bEnabled, 1);
  EXPECT_STREQ(save.szPassword, kMailPassword);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(save.abyPad129), 3), std::string(3, '\0'));
  EXPECT_STREQ(save.szText1, "smtp.example");
  EXPECT_EQ(save.nNumber1, 25);
  EXPECT_EQ(save.nNumber2, 3);
  EXPECT_EQ(std::string(save.szText2), std::string(319, 'f'));
  EXPECT_STREQ(save.szText3, "display");
  const auto test = NimbraStub::Calls("Nimbra_TestMailConfig").at(0).Record<NimbraMailTestRecord>(1);
  EXPECT_STREQ(test.szPassword, kMailPassword);
  EXPECT_STREQ(test.szText1, "smtp.example");
  EXPECT_EQ(test.nNumber2, 3);
  EXPECT_STREQ(test.szText3, "display");
  EXPECT_EQ(HandlerLines("HandleTestMailConfig").at(0).text, "Nimbra_TestMailConfig failed. error code = -2");

  // Neither touches the cache.
  MailConfig cached;
  config->GetMailConfig(cached);
  EXPECT_EQ(cached.text1, "");
}

// The caller's mail is gone before the task runs: its copy still carries every byte.
TEST_F(MailSettingsTest, SendCarriesItsOwnCopyOfRecipientsTextsAndAttachments) {
  int number = -1;
  {
    auto mail = std::make_unique<MailIncludeAttachments>();
    mail->recipients = {"a@example", std::string(400, 'r')};
    mail->firstText = kMailFirstText;
    mail->secondText = kMailSecondText;
    mail->attachments.emplace_back("one.txt", kAttachmentBytes, static_cast<int>(std::strlen(kAttachmentBytes)));
    mail->attachments.emplace_back("empty.txt", kAttachmentBytes, 0);
    mail->attachments.emplace_back("missing.txt", nullptr, 12);
    number = config->SendIncludeAttachmentsMail(*mail);
  }
  const SystemParam param = Finish(number);
  EXPECT_EQ(param.operation, 16);
  EXPECT_EQ(param.requestNumber, number);

  const auto call = NimbraStub::Calls("Nimbra_SendMailIncludeAttachments").at(0);
  const auto record = call.Record<NimbraMailRecord>(1);
  EXPECT_EQ(record.nRecipientCount, 2);
  EXPECT_STREQ(record.szFirstText, kMailFirstText);
  EXPECT_STREQ(record.szSecondText, kMailSecondText);
  EXPECT_EQ(record.nAttachmentCount, 3);
  const auto& extra = call.At(1).extra;
  ASSERT_EQ(extra.size(), 5u);
  EXPECT_EQ(TextFields(extra[0], 320), (std::vector<std::string>{"a@example", std::string(319, 'r')}));
  ASSERT_EQ(extra[1].size(), 3u * sizeof(NimbraMailAttachment));
  NimbraMailAttachment entries[3];
  std::memcpy(static_cast<void*>(entries), extra[1].data(), sizeof(entries));
  EXPECT_STREQ(entries[0].szName, "one.txt");
  EXPECT_EQ(entries[0].nLength, static_cast<int32_t>(std::strlen(kAttachmentBytes)));
  EXPECT_EQ(extra[2], kAttachmentBytes);
  for (int i : {1, 2}) {
    EXPECT_EQ(entries[i].nLength, 0);
    EXPECT_EQ(entries[i].pData, nullptr);
    EXPECT_EQ(extra[2 + i], "");
  }
  EXPECT_STREQ(entries[1].szName, "empty.txt");
  EXPECT_STREQ(entries[2].szName, "missing.txt");
}

TEST_F(MailSettingsTest, SendWithNoRecipientsAndNoAttachmentsSendsCountsZeroAndNulls) {
  const int number = config->SendIncludeAttachmentsMail(MailIncludeAttachments());
  Finish(number);
  const auto record = NimbraStub::Calls("Nimbra_SendMailIncludeAttachments").at(0).Record<NimbraMailRecord>(1);
  EXPECT_EQ(record.nRecipientCount, 0);
  EXPECT_EQ(record.pRecipients, nullptr);
  EXPECT_EQ(record.nAttachmentCount, 0);
  EXPECT_EQ(record.pAttachments, nullptr);
}

TEST_F(MailSettingsTest, AssociatedAddressesAreTakenOnceUnderTheirRequestNumber) {
  Blob entry(576);
  entry.Text(0, 256, FullField('u', 256)).Text(256, 320, FullField('m', 320));
  NimbraStub::Once("Nimbra_AssociateUserEmails", Answer().Deliver(507, NimbraStub::PlainList({entry}, 576)));
  NimbraStub::Once("Nimbra_AssociateUserEmails", Answer().Return(-1).Deliver(507, NimbraStub::PlainList({entry}, 576)));
  const int first = config->QueryAssociateMailList(std::string(600, 't'));
  EXPECT_EQ(Finish(first).operation, 31);
  const int failed = config->QueryAssociateMailList("t");
  EXPECT_EQ(Finish(failed).errorCode, -1);
  EXPECT_NE(first, failed);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_AssociateUserEmails").at(0).Text(1), std::string(511, 't'));

  std::vector<Orvane::AssociateMailUser> users;
  EXPECT_EQ(config->GetAssociateMailList(failed, users), -1);
  EXPECT_EQ(config->GetAssociateMailList(first, users), 0);
  ASSERT_EQ(users.size(), 1u);
  EXPECT_EQ(users[0].user, FullField('u', 256));
  EXPECT_EQ(users[0].mailAddress, FullField('m', 320));
  EXPECT_EQ(config->GetAssociateMailList(first, users), -1);
}

// Copies and assignments each own their bytes (run under the address sanitizer).
TEST(MailAttachmentTest, CopiesAssignmentsAndDestructionOwnTheirBytes) {
  const char bytes[] = {'a', 'b', '\0', 'c'};
  MailAttachment original("n", bytes, 4);
  MailAttachment copy(original);
  MailAttachment assigned;
  assigned = original;
  const MailAttachment& self = assigned;
  assigned = self;  // self-assignment keeps the bytes
  original.SetData("zz", 2);
  for (const MailAttachment* a : {&copy, &assigned}) {
    EXPECT_EQ(a->name, "n");
    ASSERT_EQ(a->length(), 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(a->data()), 4), std::string(bytes, 4));
    EXPECT_NE(a->data(), original.data());
  }
  MailAttachment moved(std::move(copy));
  EXPECT_EQ(moved.length(), 4);
  EXPECT_EQ(copy.data(), nullptr);
  EXPECT_EQ(copy.length(), 0);
  assigned = std::move(moved);
  EXPECT_EQ(assigned.length(), 4);

  std::vector<MailAttachment> list(3, original);
  list.push_back(assigned);  // reallocation copies or moves every element
  EXPECT_EQ(list[3].length(), 4);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(list[0].data()), 2), "zz");

  struct Case {
    const void* data;
    int length;
  };
  for (const Case& c : {Case{bytes, 0}, Case{bytes, -3}, Case{nullptr, 5}}) {
    const MailAttachment none("x", c.data, c.length);
    EXPECT_EQ(none.data(), nullptr);
    EXPECT_EQ(none.length(), 0);
    const MailAttachment copied(none);
    EXPECT_EQ(copied.data(), nullptr);
    EXPECT_EQ(copied.length(), 0);
  }
}

}  // namespace
}  // namespace OrvaneTest
