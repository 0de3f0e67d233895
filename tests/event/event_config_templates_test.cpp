#include <string>
#include <vector>

#include "collection/Collect.h"
#include "collection/EventConfigConverters.h"
#include "event/EventConfigTest.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::AlarmProtocolTemplateInfo;
using Orvane::CustomAlarmCodeTypeInfo;
using Orvane::EmailTemplateInfo;
using Orvane::SoftTriggerAlarmInfo;

std::string Long(char c, size_t n) { return std::string(n, c); }

class EventTemplatesTest : public EventConfigTest {};

// Texts at their limits: each case sends one record and reads one field back.
TEST_F(EventTemplatesTest, TextsTravelCutToTheirFields) {
  AlarmProtocolTemplateInfo protocol;
  protocol.name = Long('n', 300);
  for (size_t length : {size_t(0), size_t(3071), size_t(3072), size_t(5000)}) {
    NimbraStub::Reset();
    protocol.content = Long('c', length);
    Finish(events->AddAlarmProtocolTemplate(protocol));
    const auto call = OnlyCall("Nimbra_AddAlarmProtocolTemplate");
    const auto record = call.Record<NimbraAlarmProtocolTemplate>(1);
    const size_t sent = std::min(length, size_t(3071));
    EXPECT_EQ(record.nContentLength, static_cast<int32_t>(sent));
    EXPECT_EQ(call.At(1).extra[0], Long('c', sent));
    EXPECT_EQ(std::string(record.szName), Long('n', 255));
    EXPECT_EQ(std::string(record.szTemplateId, 64), std::string(64, '\0'));
  }

  // Mail contents of 600 travel whole on modify as on add; the type is never sent.
  EmailTemplateInfo mail;
  mail.templateId = Long('i', 70);
  mail.name = Long('n', 300);
  mail.subject = Long('s', 300);
  mail.content = Long('m', 600);
  mail.templateType = 3;
  for (const char* function : {"Nimbra_AddMailTemplate", "Nimbra_UpdateMailTemplate"}) {
    NimbraStub::Reset();
    const bool add = std::string(function) == "Nimbra_AddMailTemplate";
    EXPECT_EQ(add ? events->AddEmailTemplate(mail) : events->ModifyEmailTemplate(mail), 0);
    ASSERT_TRUE(PumpIdle());
    const auto call = OnlyCall(function);
    const auto record = call.Record<NimbraMailTemplate>(1);
    EXPECT_EQ(record.nContentLength, 600) << function;
    EXPECT_EQ(call.At(1).extra[0], Long('m', 600));
    EXPECT_EQ(record.nType, 0);
    EXPECT_EQ(std::string(record.szSubject), Long('s', 255));
    EXPECT_EQ(std::string(record.szTemplateId), add ? std::string() : Long('i', 63));
  }
  mail.content = Long('m', 1500);
  EXPECT_EQ(events->ModifyEmailTemplate(mail), 0);
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(NimbraStub::Calls("Nimbra_UpdateMailTemplate").back().Record<NimbraMailTemplate>(1).nContentLength, 1099);

  // A custom code remark of 100 travels whole on update as on add.
  CustomAlarmCodeTypeInfo custom;
  custom.code = -5;
  custom.typeId = Long('t', 70);
  custom.name = Long('n', 300);
  custom.remark = Long('r', 100);
  custom.flag = true;
  custom.value = 77;
  for (const char* function : {"Nimbra_AddCustomAlarmCodeType", "Nimbra_UpdateCustomAlarmCodeType"}) {
    NimbraStub::Reset();
    const bool add = std::string(function) == "Nimbra_AddCustomAlarmCodeType";
    EXPECT_EQ(add ? events->AddCustomAlarmCodeType(custom) : events->UpdateCustomAlarmCodeType(custom), 0);
    ASSERT_TRUE(PumpIdle());
    const auto record = OnlyCall(function).Record<NimbraCustomAlarmCodeType>(1);
    EXPECT_STREQ(record.szCode, "-5");
    EXPECT_EQ(std::string(record.szRemark), Long('r', 100)) << function;
    EXPECT_EQ(std::string(record.szName), Long('n', 249));
    EXPECT_EQ(std::string(record.szTypeId), add ? std::string() : Long('t', 63));
    EXPECT_EQ(record.byFlag, 1);
    EXPECT_EQ(record.nValue, 77);
  }

  SoftTriggerAlarmInfo soft{Long('t', 70), Long('n', 300), Long('r', 300), "extra"};
  EXPECT_EQ(events->UpdateSoftTriggerAlarmType(soft), 0);
  ASSERT_TRUE(PumpIdle());
  const auto record = OnlyCall("Nimbra_UpdateSoftTriggerAlarmType").Record<NimbraSoftTriggerAlarmType>(1);
  EXPECT_EQ(std::string(record.szTypeId), Long('t', 63));
  EXPECT_EQ(std::string(record.szName), Long('n', 249));
  EXPECT_EQ(std::string(record.szRemark), Long('r', 249));
}

TEST_F(EventTemplatesTest, AddsNotifyTheAssignedIdAndTheNumberlessOnesMinusOne) {
  struct Case {
    const char* function;
    int kind;
    bool numbered;
  };
  AlarmProtocolTemplateInfo protocol;
  EmailTemplateInfo mail;
  SoftTriggerAlarmInfo soft;
  CustomAlarmCodeTypeInfo custom;
  for (const Case& c :
       {Case{"Nimbra_AddAlarmProtocolTemplate", 21, true}, Case{"Nimbra_AddMailTemplate", 12, false},
        Case{"Nimbra_AddSoftTriggerAlarmType", 24, false}, Case{"Nimbra_AddCustomAlarmCodeType", 30, false}}) {
    NimbraStub::Reset();
    observer.params.clear();
    NimbraStub::Once(c.function, Answer().Return(c.kind == 12 ? 3 : 0).Output(2, Blob::Text("new-id")));
    int result = -1;
    switch (c.kind) {
      case 21:
        result = events->AddAlarmProtocolTemplate(protocol);
        break;
      case 12:
        result = events->AddEmailTemplate(mail);
        break;
      case 24:
        result = events->AddSoftTriggerAlarmType(soft);
        break;
      default:
        result = events->AddCustomAlarmCodeType(custom);
        break;
    }
    ASSERT_TRUE(PumpIdle());
    ASSERT_EQ(observer.params.size(), 1u) << c.function;
    EXPECT_EQ(observer.params[0].operationType, c.kind);
    EXPECT_EQ(observer.params[0].text, "new-id");
    EXPECT_EQ(observer.params[0].requestNumber, c.numbered ? result : -1);
    if (!c.numbered) {
      EXPECT_EQ(result, 0);
    }
  }
  EXPECT_EQ(observer.params[0].errorCode, 0);
}

TEST_F(EventTemplatesTest, ProtocolTemplateQueriesStoreOnSuccessAndLogWithoutInfo) {
  Blob record(336);
  record.Text(0, 64, "t1").Text(64, 256, "name").Set<int32_t>(320, 0).Pointer(328, Blob::Text("ignored"));
  NimbraStub::Once("Nimbra_GetAlarmProtocolTemplateInfo", Answer().Deliver(3014, record));
  const int one = events->QueryAlarmProtocolTemplateInfo(Long('x', 70));
  EXPECT_EQ(Finish(one).operationType, 19);
  EXPECT_EQ(OnlyCall("Nimbra_GetAlarmProtocolTemplateInfo").Text(1), Long('x', 63));
  AlarmProtocolTemplateInfo info;
  ASSERT_EQ(events->GetQueryAlarmProtocolTemplateInfoResult(one, info), 0);
  EXPECT_EQ(info.name, "name");
  EXPECT_EQ(info.content, "");  // length 0, whatever the address
  EXPECT_EQ(LogLines("Orvane::CEventConfig::HandleQueryAlarmProtocolTemplateInfo").at(0).text,
            "Nimbra_GetAlarmProtocolTemplate success.");

  const int list = events->QueryAlarmProtocolTemplateList();
  EXPECT_EQ(Finish(list).operationType, 20);
  std::vector<AlarmProtocolTemplateInfo> templates{AlarmProtocolTemplateInfo()};
  ASSERT_EQ(events->GetQueryAlarmProtocolTemplateListResult(list, templates), 0);
  EXPECT_TRUE(templates.empty());  // an empty success is stored too

  NimbraStub::Once("Nimbra_DeleteAlarmProtocolTemplate", Answer().Return(4));
  EXPECT_EQ(Finish(events->DeleteAlarmProtocolTemplate("t1")).operationType, 23);
  EXPECT_EQ(LogLines("Orvane::CEventConfig::HandleDeleteAlarmProtocolTemplate").at(0).text,
            "Nimbra_DeleteAlarmProtocolTemplate failed, error code = 4");
}

TEST_F(EventTemplatesTest, MailTemplateCountRunsOnTheCallersThread) {
  int counts[2] = {7, 8};
  manager->ClearUserManager();
  EXPECT_EQ(events->QueryEmailTemplatesCount(counts, 1, 2), -1);
  EXPECT_TRUE(NimbraStub::Calls().empty());
  manager->SetUserManager(&user);

  NimbraStub::Once("Nimbra_GetEmailTemplatesCount", Answer().Return(5).Output(1, Blob(8).Set<int32_t>(0, 1)));
  EXPECT_EQ(events->QueryEmailTemplatesCount(counts, 1, 2), 5);
  EXPECT_EQ(counts[0], 7);
  EXPECT_EQ(counts[1], 8);

  NimbraStub::Once("Nimbra_GetEmailTemplatesCount", Answer().Output(1, Blob(8).Set<int32_t>(0, 3).Set<int32_t>(4, 4)));
  EXPECT_EQ(events->QueryEmailTemplatesCount(counts, -1, 9), 0);
  EXPECT_EQ(counts[0], 3);
  EXPECT_EQ(counts[1], 4);
  const auto calls = NimbraStub::Calls("Nimbra_GetEmailTemplatesCount");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].Int(0), kManagerHandle);
  EXPECT_EQ(calls[1].Int(2), -1);
  EXPECT_EQ(calls[1].Int(3), 9);
  EXPECT_TRUE(observer.params.empty());
}

TEST_F(EventTemplatesTest, MailTemplateListReadsTheTypeAndThePointedContentWithinItsLength) {
  Blob first(592);
  first.Text(0, 64, Long('i', 64)).Set<int32_t>(64, 2).Text(68, 256, Long('n', 256)).Text(324, 256, "subject");
  first.Set<int32_t>(580, 7).Pointer(584, Blob::Text("content and what follows it"));
  Blob second(592);
  second.Text(0, 64, "m2");
  NimbraStub::Once("Nimbra_GetMailTemplates", Answer().Deliver(10100, NimbraStub::PlainList({first, second}, 592)));
  const int number = events->QueryEmailTemplateList();
  EXPECT_EQ(Finish(number).operationType, 11);
  std::vector<EmailTemplateInfo> mails;
  ASSERT_EQ(events->GetQueryEmailTemplateListResult(number, mails), 0);
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0].templateId, Long('i', 64));
  EXPECT_EQ(mails[0].templateType, 2);
  EXPECT_EQ(mails[0].name, Long('n', 256));
  EXPECT_EQ(mails[0].content, "content");
  EXPECT_EQ(mails[1].content, "");
}

TEST_F(EventTemplatesTest, DeletesCallWithTheCurrentHandleAndNotifyWithTheManagers) {
  const int soft = events->DeleteSoftTriggerAlarmType(3, "s1");
  const auto& softParam = Finish(soft);
  EXPECT_EQ(softParam.operationType, 26);
  EXPECT_EQ(softParam.sdkHandle, kManagerHandle);
  const auto softCall = OnlyCall("Nimbra_DeleteSoftTriggerAlarmType");
  EXPECT_EQ(softCall.Int(0), kCurrentHandle);
  EXPECT_EQ(softCall.Int(1), 3);
  EXPECT_EQ(softCall.Text(2), "s1");

  const auto& customParam = Finish(events->DeleteCustomAlarmCodeType("c1"));
  EXPECT_EQ(customParam.operationType, 32);
  EXPECT_EQ(customParam.sdkHandle, kManagerHandle);
  EXPECT_EQ(OnlyCall("Nimbra_DeleteCustomAlarmCodeType").Int(0), kCurrentHandle);

  Finish(events->DeleteAlarmProtocolTemplate("p1"));
  EXPECT_EQ(OnlyCall("Nimbra_DeleteAlarmProtocolTemplate").Int(0), kManagerHandle);
}

Blob CustomCode(const std::string& code, const std::string& name) {
  Blob e(636);
  e.Text(0, 64, code).Text(64, 64, "type").Text(128, 250, "remark").Text(378, 250, name).Set<uint8_t>(628, 1);
  e.Set<int32_t>(632, 12);
  return e;
}

TEST_F(EventTemplatesTest, CustomCodeListIsKeptAcrossAFailureAndEmptiedByAnEmptySuccess) {
  std::vector<CustomAlarmCodeTypeInfo> types{CustomAlarmCodeTypeInfo()};
  EXPECT_EQ(events->GetCustomAlarmCodeTypeList(types), 0);
  EXPECT_EQ(types.size(), 1u);  // nothing kept yet: left as it was

  NimbraStub::Once(
      "Nimbra_GetCustomAlarmCodeTypeList",
      Answer().Deliver(3025, NimbraStub::PlainList({CustomCode("-5", "minus"), CustomCode("abc", "x")}, 636)));
  const auto& ok = Finish(events->QueryCustomAlarmCodeTypeList("q"));
  EXPECT_EQ(ok.operationType, 33);
  EXPECT_EQ(OnlyCall("Nimbra_GetCustomAlarmCodeTypeList").Text(1), "q");
  types.clear();
  EXPECT_EQ(events->GetCustomAlarmCodeTypeList(types), 0);
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types[0].code, -5);
  EXPECT_EQ(types[0].name, "minus");
  EXPECT_EQ(types[0].remark, "remark");
  EXPECT_TRUE(types[0].flag);
  EXPECT_EQ(types[0].value, 12);
  EXPECT_EQ(types[1].code, 0);

  NimbraStub::Once("Nimbra_GetCustomAlarmCodeTypeList", Answer().Return(7));
  const int failed = events->QueryCustomAlarmCodeTypeList("q");
  const auto& failure = Finish(failed);
  EXPECT_EQ(failure.operationType, 33);
  EXPECT_EQ(failure.errorCode, 7);
  types.clear();
  events->GetCustomAlarmCodeTypeList(types);
  EXPECT_EQ(types.size(), 2u);
  EXPECT_EQ(LogLines("Orvane::CEventConfig::HandleQueryCustomAlarmCodeTypeList").back().text,
            "Nimbra_GetCustomAlarmCodeTypeList failed. error code = 7");

  Finish(events->QueryCustomAlarmCodeTypeList("q"));  // success with no answer
  std::vector<CustomAlarmCodeTypeInfo> after{CustomAlarmCodeTypeInfo()};
  EXPECT_EQ(events->GetCustomAlarmCodeTypeList(after), 0);
  EXPECT_EQ(after.size(), 1u);  // the kept list is empty now, so the output stays
}

TEST_F(EventTemplatesTest, SoftTriggerListIsStoredPerRequestWithAnEmptyExtra) {
  Blob type(564);
  type.Text(0, 64, Long('t', 64)).Text(64, 250, "name").Text(314, 250, Long('r', 250));
  NimbraStub::Once("Nimbra_GetSoftTriggerAlarmTypeList", Answer().Deliver(3016, NimbraStub::PlainList({type}, 564)));
  const int number = events->QuerySoftTriggerAlarmTypeList("");
  EXPECT_EQ(Finish(number).operationType, 27);
  std::vector<SoftTriggerAlarmInfo> types;
  ASSERT_EQ(events->GetQuerySoftTriggerAlarmTypeListResult(number, types), 0);
  ASSERT_EQ(types.size(), 1u);
  EXPECT_EQ(types[0].typeId, Long('t', 64));
  EXPECT_EQ(types[0].remark, Long('r', 250));
  EXPECT_EQ(types[0].extra, "");
  EXPECT_EQ(events->GetQuerySoftTriggerAlarmTypeListResult(number, types), -1);
}

TEST(AlarmTypeConvertersTest, ANullHolderListConvertsNothing) {
  const Blob list = NimbraStub::PlainList({CustomCode("1", "a")}, 636);
  Orvane::ListHolder<CustomAlarmCodeTypeInfo> none;
  Collect(3025, list, none);
  EXPECT_EQ(none.pItems, nullptr);
  Orvane::ListHolder<SoftTriggerAlarmInfo> noSoft;
  Collect(3016, NimbraStub::PlainList({Blob(564)}, 564), noSoft);
  EXPECT_EQ(noSoft.pItems, nullptr);

  std::vector<CustomAlarmCodeTypeInfo> types{CustomAlarmCodeTypeInfo()};
  Orvane::ListHolder<CustomAlarmCodeTypeInfo> holder{&types, 0};
  Collect(3025, list, holder);
  ASSERT_EQ(types.size(), 2u);  // appended
  EXPECT_EQ(types[1].code, 1);
}

TEST_F(EventTemplatesTest, NotReadyRefusesTheTemplateAndTypeOperations) {
  manager->ClearUserManager();
  AlarmProtocolTemplateInfo protocol;
  EmailTemplateInfo mail;
  SoftTriggerAlarmInfo soft;
  CustomAlarmCodeTypeInfo custom;
  for (int result : {events->AddAlarmProtocolTemplate(protocol), events->QueryAlarmProtocolTemplateList(),
                     events->AddEmailTemplate(mail), events->DeleteEmailTemplate("m"), events->QueryEmailTemplateList(),
                     events->AddSoftTriggerAlarmType(soft), events->DeleteSoftTriggerAlarmType(0, "s"),
                     events->UpdateCustomAlarmCodeType(custom), events->QueryCustomAlarmCodeTypeList("")})
    EXPECT_EQ(result, -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(observer.params.empty());
}

}  // namespace
}  // namespace OrvaneTest
