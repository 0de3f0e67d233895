#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Nimbra/Nimbra.h"
#include "collection/Collect.h"
#include "map/Investigation.h"
#include "support/FixedTextFields.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::IInvestigationObserver;
using Observer = RecordingObserver<IInvestigationObserver>;

const int kRegistryKey = 3;
const int kCurrentHandle = 7;  // what the user manager reports: every call uses it

class InvestigationTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    manager->SetManagers(&user, &group);
    cases->AddObserver(&observer);
  }

  FakeUserManager user{kCurrentHandle};
  FakeGroupManager group;
  boost::shared_ptr<Orvane::CInvestigation> manager = boost::make_shared<Orvane::CInvestigation>(kRegistryKey);
  boost::shared_ptr<Orvane::IInvestigation> cases = boost::make_shared<Orvane::CInvestigationDelegate>(manager);
  Observer observer;
};

// Every request-starting slot, for the readiness test.
std::vector<std::function<int(Orvane::IInvestigation&)>> AllRequests() {
  return {
      [](Orvane::IInvestigation& i) { return i.QueryIncidentList({}); },
      [](Orvane::IInvestigation& i) { return i.QueryIncident("c"); },
      [](Orvane::IInvestigation& i) { return i.AddIncident({}); },
      [](Orvane::IInvestigation& i) { return i.ModifyIncident({}); },
      [](Orvane::IInvestigation& i) { return i.DeleteIncident({"c"}); },
      [](Orvane::IInvestigation& i) { return i.QueryIncidentType(); },
      [](Orvane::IInvestigation& i) { return i.AddIncidentType("t"); },
      [](Orvane::IInvestigation& i) { return i.AddTempCase("t"); },
      [](Orvane::IInvestigation& i) { return i.ModifyIncidentType({"a", "b"}); },
      [](Orvane::IInvestigation& i) { return i.DeleteIncidentType("a"); },
      [](Orvane::IInvestigation& i) { return i.DeleteCaseLogo(1); },
      [](Orvane::IInvestigation& i) { return i.AddIncidentLog({}); },
      [](Orvane::IInvestigation& i) { return i.QueryCaseOperateLog("c"); },
      [](Orvane::IInvestigation& i) { return i.QueryIncidentLogo(); },
      [](Orvane::IInvestigation& i) { return i.GetIncidentStatistics(); },
      [](Orvane::IInvestigation& i) { return i.CheckAddPrerequisite(); },
      [](Orvane::IInvestigation& i) { return i.GetSubOssPort(); },
  };
}

TEST_F(InvestigationTest, NotReadyStartsNothing) {
  manager->ClearManagers();
  for (const auto& request : AllRequests()) EXPECT_EQ(request(*cases), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

TEST_F(InvestigationTest, AddIncidentAnswersZeroAndTheNewId) {
  NimbraStub::Script("Nimbra_AddCase", Answer().Output(2, Blob(64).Text(0, 64, std::string(64, 'n'))));
  Orvane::AddCaseInfo info;
  info.caseId = "mine";
  info.caseList5 = {{9, "a", "b"}};
  EXPECT_EQ(cases->AddIncident(info), 0);
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  const auto& param = observer.params[0];
  EXPECT_EQ(param.managerId, kRegistryKey);
  EXPECT_EQ(param.operation, IInvestigationObserver::eAddIncident);
  EXPECT_EQ(param.requestNumber, 0);
  EXPECT_EQ(param.recordId, std::string(64, 'n'));  // the whole field, never past it
  const auto calls = NimbraStub::Calls("Nimbra_AddCase");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
  EXPECT_STREQ(calls[0].Record<NimbraCaseRecord>(1).szCaseId, "mine");
  ASSERT_EQ(calls[0].At(1).extra.size(), 8u);
  ASSERT_EQ(calls[0].At(1).extra[4].size(), sizeof(NimbraCaseItem));
  int32_t number = 0;
  std::memcpy(&number, calls[0].At(1).extra[4].data(), 4);
  EXPECT_EQ(number, 9);
  EXPECT_EQ(LogLines("Orvane::CInvestigation::HandleAddIncident")[0].text, "Nimbra_AddIncidentInfo success.");
}

TEST_F(InvestigationTest, ModifyStoresItsAnswerAndSendsTheChangeListsSwapped) {
  Blob answer(32);
  answer.Set<int32_t>(0, 1).Pointer(8, Blob(64).Text(0, 64, "first"));
  NimbraStub::Script("Nimbra_UpdateCase", Answer().Deliver(10010, answer));
  Orvane::ModifyCaseInfo info;
  info.caseId = "case";
  info.changeList7 = {"seven"};
  info.changeList8 = {"eight"};
  const int number = cases->ModifyIncident(info);
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].recordId, "case");
  EXPECT_EQ(observer.params[0].requestNumber, number);
  const auto calls = NimbraStub::Calls("Nimbra_UpdateCase");
  ASSERT_EQ(calls.size(), 1u);
  const auto& extra = calls[0].At(1).extra;
  ASSERT_EQ(extra.size(), 16u);
  EXPECT_EQ(TextFields(extra[8 + 6], 64), std::vector<std::string>{"eight"});
  EXPECT_EQ(TextFields(extra[8 + 7], 64), std::vector<std::string>{"seven"});
  Orvane::ModifyIncidentResult result;
  EXPECT_EQ(cases->GetModifyIncidentResult(number, result), 0);
  EXPECT_EQ(result.firstIds, std::vector<std::string>{"first"});
  EXPECT_EQ(cases->GetModifyIncidentResult(number, result), -1);
}

TEST_F(InvestigationTest, TakesAreOnceAndByKind) {
  NimbraStub::Script("Nimbra_GetCaseTypeList",
                     Answer().Deliver(10005, NimbraStub::PlainList({Blob(314).Text(0, 64, "t1").Text(64, 250, "Type")},
                                                                   314)));
  const int types = cases->QueryIncidentType();
  const int logos = cases->QueryIncidentLogo();
  ASSERT_TRUE(PumpIdle());
  std::vector<Orvane::IncidentType> out;
  EXPECT_EQ(cases->GetSpareTypeResult(types, out), -1);  // nothing fills it
  std::vector<Orvane::IncidentLog> logs;
  EXPECT_EQ(cases->GetCaseOperateLogResult(types, logs), -1);
  EXPECT_EQ(cases->GetIncidentTypeResult(logos, out), -1);
  EXPECT_EQ(cases->GetIncidentTypeResult(types, out), 0);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].typeName, "Type");
  EXPECT_EQ(cases->GetIncidentTypeResult(types, out), -1);
  EXPECT_EQ(out.size(), 1u);
  std::vector<Orvane::IncidentLogo> logoList{{5, "kept"}};
  EXPECT_EQ(cases->GetIncidentLogoResult(logos, logoList), 0);
  EXPECT_TRUE(logoList.empty());
}

TEST_F(InvestigationTest, AFailedQueryStillNotifiesAndStoresNothing) {
  NimbraStub::Script("Nimbra_GetCaseOperateLogList", Answer().Return(12));
  NimbraStub::Script("Nimbra_GetPageCaseList",
                     Answer().Return(13).Deliver(10007, NimbraStub::PagedList(44, {Blob(720)}, 720)));
  const int logs = cases->QueryCaseOperateLog("case-7");
  const int page = cases->QueryIncidentList({});
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  for (const auto& param : observer.params) {
    if (param.requestNumber == logs) {
      EXPECT_EQ(param.operation, IInvestigationObserver::eQueryCaseOperateLog);
      EXPECT_EQ(param.errorCode, 12);
      EXPECT_EQ(param.recordId, "case-7");
    } else {
      EXPECT_EQ(param.requestNumber, page);
      EXPECT_EQ(param.errorCode, 13);
      EXPECT_EQ(param.result1, 44);  // the total is passed on whatever the outcome
    }
  }
  std::vector<Orvane::IncidentLog> out;
  EXPECT_EQ(cases->GetCaseOperateLogResult(logs, out), -1);
  std::vector<Orvane::IncidentSummary> summaries;
  EXPECT_EQ(cases->GetIncidentListResult(page, summaries), -1);
  EXPECT_EQ(LogLines("Orvane::CInvestigation::HandleQueryCaseOperateLog")[0].text,
            "Nimbra_GetCaseOperateLogList failed. error code = 12");
}

TEST_F(InvestigationTest, CountsAndPortPassTheirValues) {
  Blob counts(12);
  counts.Set<int32_t>(0, 1).Set<int32_t>(4, 2).Set<int32_t>(8, 3);
  NimbraStub::Script("Nimbra_GetCaseStatistics", Answer().Output(1, counts));
  NimbraStub::Script("Nimbra_GetCaseCheckAddPrerequisite", Answer().Output(1, counts));
  NimbraStub::Script("Nimbra_GetSubOssPort", Answer().Output(1, Blob::Of<int32_t>(8443)));
  NimbraStub::Script("Nimbra_DeleteCaseLogo", Answer().Return(4));
  cases->GetIncidentStatistics();
  ASSERT_TRUE(PumpIdle());
  cases->CheckAddPrerequisite();
  ASSERT_TRUE(PumpIdle());
  cases->GetSubOssPort();
  ASSERT_TRUE(PumpIdle());
  cases->DeleteCaseLogo(31);
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 4u);
  EXPECT_EQ(observer.params[0].result1, 2);
  EXPECT_EQ(observer.params[0].result2, 3);
  EXPECT_EQ(observer.params[0].result3, 0);
  EXPECT_EQ(observer.params[1].result1, 1);
  EXPECT_EQ(observer.params[1].result3, 3);
  EXPECT_EQ(observer.params[2].result1, 8443);
  EXPECT_EQ(observer.params[3].result1, 31);
  EXPECT_EQ(observer.params[3].errorCode, 4);
  EXPECT_EQ(LogLines("Orvane::CInvestigation::HandleGetSubOssPort")[0].text, "HandleGetSubOssPort success.");
  EXPECT_EQ(LogLines("Orvane::CInvestigation::HandleDeleteCaseLogo")[0].text,
            "HandleDeleteCaseLogo failed. error code = 4");
  EXPECT_EQ(LogLines("Orvane::CInvestigation::HandleGetIncidentStatistics")[0].text,
            "Nimbra_GetIncidentStatistics success.");
}

TEST_F(InvestigationTest, TextsGoInTheirFieldWidths) {
  cases->DeleteIncidentType(std::string(30, 'd'));
  cases->AddIncidentType(std::string(300, 'a'));
  cases->AddTempCase("temp");
  cases->DeleteIncident({});
  cases->DeleteIncident({"c1", "c2"});
  cases->ModifyIncidentType({"id", "name"});
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(NimbraStub::Calls("Nimbra_DeleteCaseType")[0].Text(1), std::string(19, 'd'));
  EXPECT_EQ(NimbraStub::Calls("Nimbra_AddCaseType")[0].Text(1), std::string(255, 'a'));
  EXPECT_EQ(NimbraStub::Calls("Nimbra_AddTempCase")[0].Text(1), "temp");
  const auto deletes = NimbraStub::Calls("Nimbra_DeleteCaseList");
  ASSERT_EQ(deletes.size(), 2u);
  EXPECT_EQ(deletes[0].Record<NimbraCaseTextList>(1).nCount, 0);
  EXPECT_EQ(deletes[0].Record<NimbraCaseTextList>(1).pTexts, nullptr);
  EXPECT_EQ(TextFields(deletes[1].At(1).extra[0], 64), (std::vector<std::string>{"c1", "c2"}));
  const auto type = NimbraStub::Calls("Nimbra_UpdateCaseType")[0].Record<NimbraCaseTypeRecord>(1);
  EXPECT_STREQ(type.szTypeName, "name");
}

TEST_F(InvestigationTest, OperationLogSendsEveryByteOfItsContent) {
  Orvane::IncidentLog log;
  log.caseId = "c";
  log.logKind = 4;
  log.logContent = std::string("x\0y", 3);
  const int number = cases->AddIncidentLog(log);
  ASSERT_TRUE(PumpIdle());
  const auto calls = NimbraStub::Calls("Nimbra_AddCaseOperateLog");
  ASSERT_EQ(calls.size(), 1u);
  const auto record = calls[0].Record<NimbraCaseOperateLogRecord>(1);
  EXPECT_EQ(record.nLength, 4);
  EXPECT_EQ(record.nLogKind, 4);
  EXPECT_EQ(calls[0].At(1).extra[0], std::string("x\0y\0", 4));
  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].requestNumber, number);
  EXPECT_EQ(observer.params[0].recordId, "c");
}

TEST_F(InvestigationTest, DeletedRecordsMessage) {
  Blob two(16);
  two.Set<int32_t>(0, 6).Set<int32_t>(4, 2).Pointer(8, Blob(128).Text(0, 64, std::string(64, 'p')).Text(64, 64, "q"));
  Blob nullIds(16);
  nullIds.Set<int32_t>(0, 8).Set<int32_t>(4, 2);
  CPlacedRecord placedTwo(two);
  CPlacedRecord placedNull(nullIds);
  manager->OnRecordsDeleted(placedTwo.Get(), 15);  // shorter than its header: not read
  manager->OnRecordsDeleted(placedTwo.Get(), 0);
  manager->OnRecordsDeleted(nullptr, 16);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  manager->OnRecordsDeleted(placedTwo.Get(), 16);
  ASSERT_TRUE(PumpIdle());
  manager->OnRecordsDeleted(placedNull.Get(), 16);
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  EXPECT_EQ(observer.params[0].operation, IInvestigationObserver::eRecordsDeleted);
  EXPECT_EQ(observer.params[0].managerId, 0);
  EXPECT_EQ(observer.params[0].requestNumber, 0);
  EXPECT_EQ(observer.params[0].deletedKind, 6);
  EXPECT_EQ(observer.params[0].deletedIds, (std::vector<std::string>{std::string(64, 'p'), "q"}));
  EXPECT_EQ(observer.params[1].deletedKind, 8);
  EXPECT_TRUE(observer.params[1].deletedIds.empty());
}

TEST_F(InvestigationTest, AManagerReleasedWithStoredResultsTellsNobody) {
  NimbraStub::Script("Nimbra_GetCaseLogoList",
                     Answer().Deliver(10008, NimbraStub::PlainList({Blob(1284).Text(4, 1280, "pic")}, 1284)));
  cases->QueryIncidentLogo();
  cases->QueryIncidentType();
  ASSERT_TRUE(PumpIdle());
  observer.params.clear();
  auto latch = std::make_shared<NimbraStub::Latch>();
  NimbraStub::Once("Nimbra_GetCaseLogoList", Answer().Hold(latch));
  cases->QueryIncidentLogo();
  ASSERT_TRUE(latch->WaitEntered());
  const int queued = cases->QueryIncidentType();
  cases.reset();
  manager.reset();
  latch->Release();
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(NimbraStub::CallCount("Nimbra_GetCaseTypeList"), 1u);  // the queued one never ran
  for (const auto& param : observer.params) EXPECT_NE(param.requestNumber, queued);
}

}  // namespace
}  // namespace OrvaneTest
