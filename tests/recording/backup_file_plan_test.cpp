// File backup plans of devices.
#include <string>
#include <vector>

#include "collection/Collect.h"
#include "collection/PlanPage.h"
#include "recording/BackupConfigTest.h"
#include "support/FixedTextFields.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using NimbraStub::PagedList;
using Orvane::FileBackPlanBaseInfo;

// Drives the file backup plan calls against scripted replies of the Nimbra library and checks both
// directions: the record that goes out and the plan that comes back. A test scripts an answer
// under a function name, calls the config object, waits for the notification, then reads the
// recorded call and, where a query stores something, takes the result by request number. Scripts
// and recorded calls are state shared through the stub, so a test that repeats a function with
// another answer restarts the fixture first. The sample plan built here has a device id longer
// than its field, which makes the cut visible.
FileBackPlanBaseInfo SampleFilePlan() {
  FileBackPlanBaseInfo plan;
  plan.planId = 40;
  plan.setting1 = 1;
  plan.setting2 = 2;
  plan.setting3 = 3;
  plan.deviceId = std::string(60, 'd');
  plan.text1 = "never sent";
  plan.periods = TwoPeriods();
  return plan;
}

// Add and update send the same record and differ in function, worker and operation kind, so one
// table covers both. The 60-letter device id arrives as 55 letters, and the two periods travel in
// memory behind the record's pointer, captured as extra[0].
TEST_F(BackupConfigTest, DevicePlansSendTheirRecordAndTheAddReportsTheNewId) {
  struct Case {
    bool update;
    const char* function;
    const char* worker;
    int kind;
  };
  const Case cases[] = {{false, "Nimbra_AddDeviceFilePatchPlan", "HandleAddDeviceFilePatchPlan", 22},
                        {true, "Nimbra_UpdateDeviceFilePatchPlan", "HandleUpdateDeviceFilePatchPlan", 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    Restart();
    const Param param = FinishZero(c.update ? config->UpdateDeviceFilePatchPlan(SampleFilePlan())
                                            : config->AddDeviceFilePatchPlan(SampleFilePlan()));
    EXPECT_EQ(param.operationType, c.kind);
    EXPECT_EQ(param.planId, -1);  // the add's out value starts at -1 and nothing set it
    const auto calls = NimbraStub::Calls(c.function);
    ASSERT_EQ(calls.size(), 1u);
    const auto record = calls[0].Record<NimbraDeviceFilePatchPlan>(1);
    EXPECT_EQ(record.nPlanId, 40);
    EXPECT_EQ(record.nSetting1, 1);
    EXPECT_EQ(record.nSetting2, 2);
    EXPECT_EQ(record.nSetting3, 3);
    EXPECT_EQ(std::string(record.szDeviceId), std::string(55, 'd'));
    EXPECT_EQ(record.nPeriodCount, 2);
    EXPECT_EQ(SentPeriods(calls[0].At(1).extra[0]).size(), 2u);
    const auto lines = LogLines(std::string("Orvane::CRecordBackupConfig::") + c.worker);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, std::string(c.function) + " return succeed.");
  }
  // The scripted call writes 88 into argument 2 and still returns 1. The notification carries both
  // values, so an id other than -1 does not prove success; the error code has to be looked at.
  Restart();
  NimbraStub::Script("Nimbra_AddDeviceFilePatchPlan", Answer().Output(2, Blob::Of<int32_t>(88)).Return(1));
  const Param added = FinishZero(config->AddDeviceFilePatchPlan(SampleFilePlan()));
  EXPECT_EQ(added.planId, 88);
  EXPECT_EQ(added.errorCode, 1);
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Nimbra_AddDeviceFilePatchPlan return failed, error code = 1.");
}

// nZero stays 0 although the sample plan has id 40. The device ids lie in 56-byte fields behind
// the first pointer, so 60 letters become 55 and a NUL; the periods lie behind the second. After
// the failure the reported id is still -1.
TEST_F(BackupConfigTest, TheBatchFilePlanSendsZeroFirstAndNeedsDevicesAndPeriods) {
  Orvane::FileBatchAddBackPlan plan;
  plan.plan = SampleFilePlan();
  plan.deviceIds = {"dev-2", std::string(60, 'e')};
  NimbraStub::Script("Nimbra_AddFilePatchPlan", Answer().Return(6));
  const Param param = FinishZero(config->AddFileBackupPlan(plan));
  EXPECT_EQ(param.operationType, 16);
  EXPECT_EQ(param.planId, -1);
  const auto calls = NimbraStub::Calls("Nimbra_AddFilePatchPlan");
  ASSERT_EQ(calls.size(), 1u);
  const auto record = calls[0].Record<NimbraFilePatchPlan>(1);
  EXPECT_EQ(record.nZero, 0);
  EXPECT_EQ(record.nSetting1, 1);
  EXPECT_EQ(record.nSetting3, 3);
  EXPECT_EQ(record.nDeviceCount, 2);
  EXPECT_EQ(TextFields(calls[0].At(1).extra[0], 56), (std::vector<std::string>{"dev-2", std::string(55, 'e')}));
  EXPECT_EQ(SentPeriods(calls[0].At(1).extra[1])[1].second, "23:59:59");
  const auto lines = LogLines("Orvane::CRecordBackupConfig::HandleAddFileBackupPlan");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Nimbra_AddFilePatchPlan return failed, iRet = 6.");

  // Without periods or without devices the return value is 0, yet no library call and no
  // notification follow. A caller that waits for an answer has to check both lists beforehand.
  Restart();
  Orvane::FileBatchAddBackPlan noPeriods = plan;
  noPeriods.plan.periods.clear();
  Orvane::FileBatchAddBackPlan noDevices = plan;
  noDevices.deviceIds.clear();
  EXPECT_EQ(config->AddFileBackupPlan(noPeriods), 0);
  EXPECT_EQ(config->AddFileBackupPlan(noDevices), 0);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

TEST_F(BackupConfigTest, PlannedDevicesAreNotifiedWithoutANumber) {
  NimbraStub::Script("Nimbra_GetExistFilePatchPlanDevices",
                     Answer().Deliver(206, NimbraStub::PlainList(TextElements(320, 320, {"d1", "d2"}), 320)));
  const Param param = FinishZero(config->QueryExistFilePatchPlanDevices());
  EXPECT_EQ(param.operationType, 19);
  EXPECT_EQ(param.data, (std::vector<std::string>{"d1", "d2"}));
}

// One page row of 784 bytes. The device id (88 to 143) and the second text (400 to 527) fill their
// fields without a NUL, and a tagged text follows directly, so a reader that ignores the width
// would run on into "p-1" or "p-3". The text at 16 is filled to show that it does not reach the
// plan.
Blob FilePageItem(int planId, const std::string& tag) {
  Blob item(784);
  item.Set<int32_t>(0, planId)
      .Set<int32_t>(4, 1)
      .Set<int32_t>(8, 2)
      .Set<int32_t>(12, 3)
      .Text(16, 56, "not read")
      .Set<int32_t>(72, 1)
      .Pointer(80, Periods({{tag, "e"}}))
      .Text(88, 56, std::string(56, 'd'))
      .Text(144, 256, tag + "-1")
      .Text(400, 128, std::string(128, '2'))
      .Text(528, 256, tag + "-3");
  return item;
}

TEST_F(BackupConfigTest, FilePagesAndDeviceListsShareTheirStore) {
  NimbraStub::Script("Nimbra_GetPageDeviceFilePatchPlans", Answer().Deliver(219, PagedList(30, {FilePageItem(5, "p")}, 784)));
  // The plain list has a shorter record: the period count is at 32, the pointer at 40, and the
  // device id fills the last 56 of the 104 bytes, so it is bounded by its width and not by a NUL.
  Blob listItem(104);
  listItem.Set<int32_t>(0, 6).Set<int32_t>(4, 7).Set<int32_t>(8, 8).Set<int32_t>(12, 9)
      .Set<int32_t>(32, 1).Pointer(40, Periods({{"lb", "le"}})).Text(48, 56, std::string(56, 'v'));
  NimbraStub::Script("Nimbra_GetDeviceFilePatchPlans", Answer().Deliver(217, NimbraStub::PlainList({listItem}, 104)));
  Orvane::SearchFileBackupParam search;
  search.pageIndex = 4;
  search.pageSize = 8;
  search.filterText = "filter";
  search.searchText = std::string(600, 's');
  const int page = config->QueryFileBatchBackupPlan(search);
  const Param paged = Finish(page);
  EXPECT_EQ(paged.operationType, 18);
  EXPECT_EQ(paged.totalCount, 30);
  const int list = config->GetDeviceFilePatchPlanList("dev");
  const Param listed = Finish(list);
  EXPECT_EQ(listed.operationType, 24);
  EXPECT_EQ(listed.totalCount, 0);  // the list's count is not reported

  const auto query = NimbraStub::Calls("Nimbra_GetPageDeviceFilePatchPlans");
  ASSERT_EQ(query.size(), 1u);
  const auto sent = query[0].Record<NimbraFilteredPageQuery>(1);
  EXPECT_EQ(sent.nPageIndex, 4);
  EXPECT_EQ(sent.nPageSize, 8);
  EXPECT_STREQ(sent.szFilterText, "filter");
  // 600 letters are cut to 511, which leaves the last byte of the field for the NUL.
  EXPECT_EQ(std::string(sent.szSearchText), std::string(511, 's'));
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetDeviceFilePatchPlans")[0].Text(1), "dev");

  std::vector<FileBackPlanBaseInfo> plans;
  ASSERT_EQ(config->GetFilePatchPlanListResult(page, plans), 0);
  ASSERT_EQ(plans.size(), 1u);
  EXPECT_EQ(plans[0].planId, 5);
  EXPECT_EQ(plans[0].setting3, 3);
  EXPECT_EQ(plans[0].deviceId, std::string(56, 'd'));
  EXPECT_EQ(plans[0].text1, "p-1");
  EXPECT_EQ(plans[0].text2, std::string(128, '2'));
  EXPECT_EQ(plans[0].text3, "p-3");
  EXPECT_EQ(plans[0].periods[0].beginTime, "p");
  // The vector still holds the page's row here. One row with id 6 and an empty text1 shows that
  // the getter replaces the content: nothing is appended, and "p-1" does not survive.
  ASSERT_EQ(config->GetFilePatchPlanListResult(list, plans), 0);
  ASSERT_EQ(plans.size(), 1u);
  EXPECT_EQ(plans[0].planId, 6);
  EXPECT_EQ(plans[0].setting1, 7);
  EXPECT_EQ(plans[0].deviceId, std::string(56, 'v'));
  EXPECT_EQ(plans[0].text1, "");
  EXPECT_EQ(plans[0].periods[0].endTime, "le");
  // Taking a result removes it from the store, so the same number yields -1 the second time.
  EXPECT_EQ(config->GetFilePatchPlanListResult(list, plans), -1);
}

// The width rule differs by direction. An id that is sent keeps 55 of its 60 letters because a NUL
// must fit, while an id that is received may use the full 56 bytes.
TEST_F(BackupConfigTest, ADevicePlanIsStoredUnderItsRequestNumber) {
  Blob record(88);
  record.Set<int32_t>(0, 70).Set<int32_t>(4, 1).Set<int32_t>(8, 2).Set<int32_t>(12, 3)
      .Text(16, 56, std::string(56, 'q')).Set<int32_t>(72, 1).Pointer(80, Periods({{"b", "e"}}));
  NimbraStub::Script("Nimbra_GetDeviceFilePatchPlan", Answer().Deliver(216, record));
  const int number = config->GetDeviceFilePatchPlan(70, std::string(60, 'q'));
  const Param param = Finish(number);
  EXPECT_EQ(param.operationType, 23);
  EXPECT_EQ(param.planId, 70);
  const auto calls = NimbraStub::Calls("Nimbra_GetDeviceFilePatchPlan");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(1), 70);
  EXPECT_EQ(calls[0].Text(2), std::string(55, 'q'));
  FileBackPlanBaseInfo plan;
  ASSERT_EQ(config->GetDeviceFilePatchPlanResult(number, plan), 0);
  EXPECT_EQ(plan.planId, 70);
  EXPECT_EQ(plan.setting2, 2);
  EXPECT_EQ(plan.deviceId, std::string(56, 'q'));
  EXPECT_EQ(plan.periods.size(), 1u);
  EXPECT_EQ(config->GetDeviceFilePatchPlanResult(number, plan), -1);
}

// The converter takes the number of elements as the total, here 3 for three blank records,
// although the list query's notification reports 0.
TEST(BackupPlanConverterTest, TheDeviceListTotalIsItsCount) {
  Orvane::PlanPage<FileBackPlanBaseInfo> page;
  Collect(217, NimbraStub::PlainList({Blob(104), Blob(104), Blob(104)}, 104), page);
  EXPECT_EQ(page.total, 3);
  EXPECT_EQ(page.rows.size(), 3u);
}

}  // namespace
}  // namespace OrvaneTest
