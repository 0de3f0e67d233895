#include <cstring>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Nimbra/Nimbra.h"
#include "map/Investigation.h"
#include "map/RealInspection.h"
#include "support/FixedTextFields.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::IRealInspectionObserver;
using Observer = RecordingObserver<IRealInspectionObserver>;

const int kRegistryKey = 3;
const int kCurrentHandle = 7;

class RealInspectionTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    manager->SetUserManager(&user);
    inspection->AddObserver(&observer);
  }

  FakeUserManager user{kCurrentHandle};
  boost::shared_ptr<Orvane::CRealInspection> manager = boost::make_shared<Orvane::CRealInspection>(kRegistryKey);
  boost::shared_ptr<Orvane::IRealInspection> inspection =
      boost::make_shared<Orvane::CRealInspectionDelegate>(manager);
  Observer observer;
};

// One 720-byte page entry with every field full to its width.
Blob PageEntry() {
  Blob entry(720);
  entry.Text(0, 64, std::string(64, 'a'))
      .Text(64, 64, std::string(64, 'b'))
      .Text(128, 250, std::string(250, 'c'))
      .Text(378, 64, std::string(64, 'd'))
      .Text(442, 250, std::string(250, 'e'))
      .Set<int32_t>(692, -9)
      .Set<int64_t>(696, 1LL << 41)
      .Set<int64_t>(704, -5)
      .Set<uint8_t>(712, 2);
  return entry;
}

TEST_F(RealInspectionTest, NotReadyStartsNothing) {
  manager->ClearUserManager();
  EXPECT_EQ(inspection->QueryInspectPlanPagePlans({}), -1);
  EXPECT_EQ(inspection->QueryInspectRecordProgressInfo("p"), -1);
  EXPECT_EQ(inspection->ControlInspectPlan("p", 1), -1);
  EXPECT_EQ(inspection->QueryLastPointRecord({}), -1);
  EXPECT_EQ(inspection->BatchAuditPlanPointRecords({}), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

TEST_F(RealInspectionTest, OnePageReadByBothManagers) {
  const Blob page = NimbraStub::PagedList(12, {PageEntry()}, 720);
  NimbraStub::Script("Nimbra_GetInspectPagePlans", Answer().Deliver(10007, page));
  NimbraStub::Script("Nimbra_GetPageCaseList", Answer().Deliver(10007, page));
  FakeGroupManager group;
  auto cases = boost::make_shared<Orvane::CInvestigation>(kRegistryKey);
  cases->SetManagers(&user, &group);
  Orvane::QueryInspectPlanParam param;
  param.number3 = 33;
  param.text = "filter";
  const int plans = inspection->QueryInspectPlanPagePlans(param);
  const int summaries = cases->QueryIncidentList({});
  ASSERT_TRUE(PumpIdle());

  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].totalCount, 12);
  const auto calls = NimbraStub::Calls("Nimbra_GetInspectPagePlans");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), kCurrentHandle);  // the page query takes the user manager's handle
  const auto request = calls[0].Record<NimbraInspectPlanPageRequest>(1);
  EXPECT_EQ(request.nNumber3, 33);
  EXPECT_STREQ(request.szText, "filter");

  std::vector<Orvane::InspectPlanInfo> planList;
  ASSERT_EQ(inspection->GetInspectPlanPagePlans(plans, planList), 0);
  std::vector<Orvane::IncidentSummary> summaryList;
  ASSERT_EQ(cases->GetIncidentListResult(summaries, summaryList), 0);
  ASSERT_EQ(planList.size(), 1u);
  ASSERT_EQ(summaryList.size(), 1u);
  const auto& plan = planList[0];
  const auto& summary = summaryList[0];
  EXPECT_EQ(plan.text1, std::string(64, 'a'));
  EXPECT_EQ(plan.text2, std::string(250, 'c'));
  EXPECT_EQ(plan.text3, std::string(64, 'b'));
  EXPECT_EQ(plan.text4, std::string(64, 'd'));
  EXPECT_EQ(plan.text5, std::string(250, 'e'));
  EXPECT_EQ(plan.number1, -9);
  EXPECT_EQ(plan.number2, 1LL << 41);
  EXPECT_EQ(plan.number3, -5);
  EXPECT_TRUE(plan.flag);
  EXPECT_EQ(summary.caseId, plan.text1);
  EXPECT_EQ(summary.summaryText2, plan.text2);
  EXPECT_EQ(summary.summaryText3, plan.text3);
  EXPECT_EQ(summary.summaryValue3, plan.number3);
  EXPECT_EQ(inspection->GetInspectPlanPagePlans(plans, planList), -1);
}

TEST_F(RealInspectionTest, AnEmptyPageIsFiledWithItsTotal) {
  NimbraStub::Script("Nimbra_GetInspectPagePlans", Answer().Deliver(10007, NimbraStub::PagedList(57, {}, 720)));
  const int number = inspection->QueryInspectPlanPagePlans({});
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].totalCount, 57);
  std::vector<Orvane::InspectPlanInfo> plans{Orvane::InspectPlanInfo()};
  EXPECT_EQ(inspection->GetInspectPlanPagePlans(number, plans), 0);
  EXPECT_TRUE(plans.empty());
}

TEST_F(RealInspectionTest, ProgressIsFiledOrItsFailureNotifiesThePlan) {
  Blob progress(16);
  progress.Set<int32_t>(0, 4);
  NimbraStub::Once("Nimbra_GetPlanProgress", Answer().Deliver(NIMBRA_PLAN_PROGRESS_RESULT, progress));
  NimbraStub::Once("Nimbra_GetPlanProgress", Answer().Return(21));
  const int ok = inspection->QueryInspectRecordProgressInfo("plan-a");
  ASSERT_TRUE(PumpIdle());
  const int failed = inspection->QueryInspectRecordProgressInfo("plan-b");
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  EXPECT_EQ(observer.params[0].planId, "plan-a");
  EXPECT_EQ(observer.params[1].planId, "plan-b");
  EXPECT_EQ(observer.params[1].errorCode, 21);
  EXPECT_EQ(observer.params[1].requestNumber, failed);
  const auto calls = NimbraStub::Calls("Nimbra_GetPlanProgress");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Int(0), kRegistryKey);
  EXPECT_EQ(calls[1].Text(1), "plan-b");
  Orvane::InspectPlanProgressInfo info;
  EXPECT_EQ(inspection->GetInspectRecordProgressInfo(failed, info), -1);
  EXPECT_EQ(inspection->GetInspectRecordProgressInfo(ok, info), 0);
  EXPECT_EQ(info.number, 4);
  EXPECT_EQ(LogLines("Orvane::CRealInspection::HandleQueryInspectRecordProgressInfo")[1].text,
            "Nimbra_GetPlanProgress failed. error code = 21");
}

TEST_F(RealInspectionTest, LastPointRecordReadsEveryFieldOnce) {
  Blob data(sizeof(NimbraLastPointRecordData));
  // Each text full to its width: a field read too wide runs into the next.
  const struct {
    size_t at;
    size_t width;
  } texts[] = {{0, 64},     {64, 64},     {128, 250},   {378, 250},   {628, 250},  {878, 250},
               {1128, 64},  {1192, 64},   {1256, 64},   {1336, 768},  {2104, 1280}, {3384, 1280},
               {4664, 64},  {4728, 316},  {5048, 2048}, {7096, 128},  {7224, 128}, {7352, 128},
               {7480, 64},  {7544, 64}};
  char letter = 'A';
  for (const auto& t : texts) data.Text(t.at, t.width, std::string(t.width, letter++));
  data.Set<int32_t>(1320, 1).Set<int32_t>(1324, 2).Set<int64_t>(1328, 3).Set<int32_t>(5044, 4);
  data.Set<int32_t>(7608, 6).Set<int32_t>(7612, 7).Set<int32_t>(7616, 5);
  NimbraStub::Script("Nimbra_GetLastPointRecord", Answer().Output(2, data));
  Orvane::LastPointRecordQueryParam param{"k1", std::string(70, 'k'), "k3"};
  const int number = inspection->QueryLastPointRecord(param);
  ASSERT_TRUE(PumpIdle());
  const auto calls = NimbraStub::Calls("Nimbra_GetLastPointRecord");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), kRegistryKey);
  EXPECT_EQ(std::string(calls[0].Record<NimbraLastPointRecordRequest>(1).szText2), std::string(63, 'k'));
  Orvane::LastPointRecordInfo record;
  ASSERT_EQ(inspection->GetLastPointRecord(number, record), 0);
  EXPECT_EQ(record.text1, std::string(64, 'A'));
  EXPECT_EQ(record.text6, std::string(250, 'F'));
  EXPECT_EQ(record.text18, std::string(64, 'G'));
  EXPECT_EQ(record.text7, std::string(64, 'H'));
  EXPECT_EQ(record.text13, std::string(316, 'N'));
  EXPECT_EQ(record.text14, std::string(2048, 'O'));
  EXPECT_EQ(record.text20, std::string(64, 'T'));
  EXPECT_EQ(record.number1, 1);
  EXPECT_EQ(record.number3, 3);
  EXPECT_EQ(record.number4, 4);
  EXPECT_EQ(record.number5, 5);
  EXPECT_EQ(record.number6, 6);
  EXPECT_EQ(record.number7, 7);
  EXPECT_EQ(inspection->GetLastPointRecord(number, record), -1);
}

TEST_F(RealInspectionTest, ControlAndAuditNotifyAndFileNothing) {
  const int control = inspection->ControlInspectPlan("plan", 5);
  const int empty = inspection->BatchAuditPlanPointRecords({});
  Orvane::AuditResultsInfo audit;
  audit.number = 8;
  audit.pointRecordIds = {"r1", std::string(70, 'r')};
  audit.text1 = std::string(3000, 't');
  audit.text3 = "three";
  inspection->BatchAuditPlanPointRecords(audit);
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 3u);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_ControlPlan")[0].Int(2), 5);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_ControlPlan")[0].Text(1), "plan");
  const auto audits = NimbraStub::Calls("Nimbra_PointRecordBatchAudit");
  ASSERT_EQ(audits.size(), 2u);
  const auto none = audits[0].Record<NimbraPointRecordAuditRequest>(1);
  EXPECT_EQ(none.nCount, 0);
  EXPECT_EQ(none.pIds, nullptr);
  const auto sent = audits[1].Record<NimbraPointRecordAuditRequest>(1);
  EXPECT_EQ(sent.nNumber, 8);
  EXPECT_EQ(std::string(sent.szText1).size(), 2047u);
  EXPECT_STREQ(sent.szText3, "three");
  EXPECT_EQ(TextFields(audits[1].At(1).extra[0], 64), (std::vector<std::string>{"r1", std::string(63, 'r')}));
  for (const auto& param : observer.params) EXPECT_EQ(param.totalCount, 0);
  std::vector<Orvane::InspectPlanInfo> plans;
  Orvane::LastPointRecordInfo record;
  EXPECT_EQ(inspection->GetInspectPlanPagePlans(control, plans), -1);
  EXPECT_EQ(inspection->GetLastPointRecord(empty, record), -1);
}

}  // namespace
}  // namespace OrvaneTest
