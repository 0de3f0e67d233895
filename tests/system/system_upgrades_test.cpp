// Upgrade plans, tasks, packages and device software versions.
#include <functional>
#include <string>
#include <vector>

#include "system/SystemConfigFixture.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;

class SystemUpgradesTest : public SystemConfigTest {};

// The whole identifier array as sent, NULs included.
void CaptureIdentifierBytes(const std::string& function) {
  NimbraStub::Capture(function, [](NimbraStub::Call& call, const std::vector<void*>& raw) {
    const NimbraIdentifierList* list = static_cast<const NimbraIdentifierList*>(raw[1]);
    call.args[1].extra.push_back(list->pIds ? std::string(list->pIds[0], list->nCount * 64) : std::string());
  });
}

TEST_F(SystemUpgradesTest, IdentifierListsAreZeroFilledAndEmptyOnesStillSent) {
  struct Case {
    const char* function;
    const char* handler;
    int code;
    std::function<int(const std::vector<std::string>&)> run;
  };
  const std::vector<Case> cases = {
      {"Nimbra_ExecuteUpgradeTask", "HandleExecuteUpgradeTask", 102,
       [&](const std::vector<std::string>& ids) { return config->ExecuteUpgradeTask(ids); }},
      {"Nimbra_DeleteUpgradePlanInfo", "HandleDeleteUpgradePlan", 98,
       [&](const std::vector<std::string>& ids) { return config->DeleteUpgradePlan(ids); }},
      {"Nimbra_DeleteUpgradeTaskInfo", "HandleDeleteUpgradeTask", 99,
       [&](const std::vector<std::string>& ids) { return config->DeleteUpgradeTask(ids); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    CaptureIdentifierBytes(c.function);
    const SystemParam sent = Finish(c.run({"a", std::string(70, 'b')}));
    EXPECT_EQ(sent.operation, c.code);
    const SystemParam empty = Finish(c.run({}));
    if (c.code == 99) {
      EXPECT_EQ(sent.resultValue, 2);
      EXPECT_EQ(empty.resultValue, 0);
    }
    const auto calls = NimbraStub::Calls(c.function);
    ASSERT_EQ(calls.size(), 2u);
    std::string expected(128, '\0');
    expected[0] = 'a';
    expected.replace(64, 63, std::string(63, 'b'));
    EXPECT_EQ(calls[0].args[1].extra.back(), expected);
    const auto none = calls[1].Record<NimbraIdentifierList>(1);
    EXPECT_EQ(none.nCount, 0);
    EXPECT_EQ(none.pIds, nullptr);
    NimbraStub::Script(c.function, Answer().Return(-3));
    Finish(c.run({"x"}));
    const auto lines = HandlerLines(c.handler);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, std::string(c.function) + " success.");
    EXPECT_EQ(lines[2].level, 4);  // this family logs its failures at 4 too
    EXPECT_EQ(lines[2].text, std::string(c.function) + " failed. error code = -3");
  }
}

TEST_F(SystemUpgradesTest, APlanAlwaysCarriesItsListBlockAndNotifiesTheAnswer) {
  NimbraStub::Script("Nimbra_AddUpgradePlanInfo", Answer().Return(-1).Output(1, Blob::Text("plan-7")));
  Orvane::AddUpgradePlanInfo info;
  info.planText = std::string(300, 'p');
  info.detailText = "detail";
  info.value = 4;
  const int number = config->AddUpgradePlan(info);
  const SystemParam param = Finish(number);
  EXPECT_EQ(param.operation, 94);
  EXPECT_EQ(param.errorCode, -1);
  EXPECT_EQ(param.text2, "plan-7");
  info.ids = {"d1"};
  Finish(config->AddUpgradePlan(info));
  const auto calls = NimbraStub::Calls("Nimbra_AddUpgradePlanInfo");
  ASSERT_EQ(calls.size(), 2u);
  const auto plan = calls[0].Record<NimbraUpgradePlanRecord>(2);
  EXPECT_EQ(std::string(plan.szText0), std::string(255, 'p'));
  EXPECT_STREQ(plan.szText256, "detail");
  EXPECT_EQ(plan.nValue776, 4);
  ASSERT_NE(plan.pIdList, nullptr);
  ASSERT_EQ(calls[0].args[2].extra.size(), 1u);  // the block, with no identifiers
  NimbraIdentifierList block;
  std::memcpy(&block, calls[0].args[2].extra[0].data(), sizeof(block));
  EXPECT_EQ(block.nCount, 0);
  EXPECT_EQ(block.pIds, nullptr);
  EXPECT_EQ(calls[1].args[2].extra.size(), 2u);
  EXPECT_EQ(calls[1].args[2].extra[1], "d1");
  const auto lines = HandlerLines("HandleAddUpgradePlan");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[0].text, "Nimbra_AddUpgradePlanInfo failed. error code = -1");
}

Blob TaskRecord(char tag) {
  Blob record(1932);
  const size_t texts[][2] = {{0, 64}, {64, 64}, {128, 256}, {384, 64}, {448, 64},
                             {512, 256}, {768, 64}, {832, 64}, {896, 1024}};
  for (const auto& field : texts) record.Text(field[0], field[1], std::string(field[1], tag));
  record.Set<int32_t>(1920, 1).Set<int32_t>(1924, 2).Set<int32_t>(1928, 3);
  return record;
}

TEST_F(SystemUpgradesTest, TaskQueryEchoesItsTextAndAFailureKeepsTheStore) {
  NimbraStub::Once("Nimbra_GetUpgradeTaskInfo",
                   Answer().Deliver(10702, NimbraStub::PagedList(40, {TaskRecord('t')}, 1932)));
  NimbraStub::Once("Nimbra_GetUpgradeTaskInfo",
                   Answer().Return(-6).Deliver(10702, NimbraStub::PagedList(9, {}, 1932)));
  Orvane::QueryUpgradePlanParam query;
  query.value1 = 1;
  query.value3 = 3;
  query.text64 = std::string(70, 'q');
  query.text50 = std::string(60, 'r');
  const int number = config->QueryUpgradeTaskInfoList(query);
  const SystemParam found = Finish(number);
  EXPECT_EQ(found.operation, 96);
  EXPECT_EQ(found.resultValue, 40);
  EXPECT_EQ(found.text2, std::string(63, 'q'));
  const SystemParam failed = Finish(config->QueryUpgradeTaskInfoList(query));
  EXPECT_EQ(failed.resultValue, 0);
  EXPECT_EQ(failed.text2, std::string(63, 'q'));
  std::vector<Orvane::UpgradeTaskInfo> tasks;
  config->GetUpgradeTaskInfoList(tasks);
  ASSERT_EQ(tasks.size(), 1u);
  EXPECT_EQ(tasks[0].strText9, std::string(1024, 't'));
  EXPECT_EQ(tasks[0].nValue3, 3);
  const auto record = NimbraStub::Calls("Nimbra_GetUpgradeTaskInfo")[0].Record<NimbraUpgradeTaskQuery>(1);
  EXPECT_EQ(record.nValue0, 1);
  EXPECT_EQ(record.nValue8, 3);
  EXPECT_EQ(std::string(record.szText76), std::string(49, 'r'));
}

TEST_F(SystemUpgradesTest, ListsAndPackageGoThroughTheirCalls) {
  Blob plan(592);
  plan.Text(0, 64, "p").Set<int32_t>(588, 4);
  Blob header(16);
  header.Pointer(0, Blob::Array({plan}, 592)).Set<int32_t>(8, 1);
  NimbraStub::Once("Nimbra_GetUpgradePlanInfo", Answer().Deliver(10701, header));
  EXPECT_EQ(Finish(config->QueryUpgradePlanInfoList(std::string(600, 'x'))).operation, 95);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetUpgradePlanInfo")[0].Text(1), std::string(511, 'x'));
  std::vector<Orvane::UpgradePlanInfo> plans;
  config->GetUpgradePlanInfoList(plans);
  ASSERT_EQ(plans.size(), 1u);
  EXPECT_EQ(plans[0].nValue4, 4);

  NimbraStub::Once(
      "Nimbra_GetDeviceSoftVersionInfo",
      Answer().Deliver(10703, NimbraStub::PlainList({Blob(200).Set<int32_t>(4, 2).Text(72, 128, "v")}, 200)));
  EXPECT_EQ(Finish(config->QueryDeviceSoftVersionInfoList()).operation, 97);
  std::vector<Orvane::DeviceSoftVersionInfo> versions;
  config->GetDeviceSoftVersionInfoList(versions);
  ASSERT_EQ(versions.size(), 1u);
  EXPECT_EQ(versions[0].nValue2, 2);
  EXPECT_EQ(versions[0].strSecond, "v");

  EXPECT_EQ(Finish(config->DeleteUpgradePackage(std::string(600, 'k'))).operation, 100);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_DeleteUpgradePackage")[0].Text(1), std::string(511, 'k'));
}

}  // namespace
}  // namespace OrvaneTest
