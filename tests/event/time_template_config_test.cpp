/*
 * Drives the time template manager through its delegate against a stubbed platform, and checks
 * what reaches the observer, the cache and the log. A request such as a query or an add returns a
 * number at once, runs later as a task, and comes back as a notification carrying that number, so
 * assertions on the observer follow a PumpIdle. Server notices take another road: they enter the
 * manager directly as a raw record with its length. Both roads meet in the cache that
 * GetTimeTemplate and GetTimeTemplateIds read, while the result of a query is also held apart
 * under its request number until it is fetched.
 */
#include <cstring>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "collection/Collect.h"
#include "Nimbra/Nimbra.h"
#include "event/TimeTemplateConfig.h"
#include "event/TimeTemplateFixtures.h"
#include "support/FixedTextFields.h"
#include "support/HostFakes.h"

namespace OrvaneTest {
namespace {

using Orvane::ITimeTemplateConfigObserver;
using Orvane::TimeTemplateInfo;
using Observer = ITimeTemplateConfigObserver;

const Orvane::TimePeriod A{"08:00", "09:00"};
const Orvane::TimePeriod B{"12:00", "13:00"};

// Requests go in through config and server notices through manager, as two views of one object.
// The handle 7 given to the manager is the value the tests expect in sdkHandle and as the first
// argument of the platform call.
class TimeTemplateConfigTest : public PlatformTest {
 protected:
  // The user manager is what makes the manager ready: without one the requests return -1 and start
  // nothing, as the first test shows by clearing it.
  void SetUp() override {
    PlatformTest::SetUp();
    manager->SetUserManager(&user);
    config->AddObserver(&observer);
  }

  // Answers the query with these templates and runs it to its notification.
  int QueryWith(const std::vector<NimbraStub::Blob>& templates) {
    // The answer is set before the request is made, because the task runs on another thread and
    // may reach the platform function before QueryTimeTemplate has returned here.
    NimbraStub::Once("Nimbra_GetTimeTemplateBaseInfoList",
                     NimbraStub::Answer().Deliver(3004, NimbraStub::PlainList(templates, kTemplateSize)));
    const int number = config->QueryTimeTemplate("");
    // EXPECT rather than ASSERT, since a fatal gtest assertion returns without a value and so
    // cannot stand in a function that returns int.
    EXPECT_TRUE(PumpIdle());
    return number;
  }

  // A server message as the platform hands it: the record placed, with its size.
  void Changed(const NimbraStub::Blob& record, int length = static_cast<int>(kTemplateSize)) {
    CPlacedRecord placed(record);
    manager->OnTimeTemplateChanged(placed.Get(), length);
    // A failure here leaves this helper but not the test that called it, which goes on with its
    // next line.
    ASSERT_TRUE(PumpIdle());
  }
  // The default of 16 is the size of a list head: a count at offset 0 and the pointer to the ids
  // at offset 8.
  void Deleted(const NimbraStub::Blob& record, int length = 16) {
    CPlacedRecord placed(record);
    manager->OnTimeTemplatesDeleted(placed.Get(), length);
    ASSERT_TRUE(PumpIdle());
  }
  static NimbraStub::Blob Ids(std::vector<int32_t> ids) {
    std::vector<NimbraStub::Blob> elements;
    for (int32_t id : ids) elements.push_back(NimbraStub::Blob::Of(id));
    return NimbraStub::PlainList(elements, 4);
  }

  // Declared before the manager, so that it is destroyed after the fixture's pointers to the
  // manager that was given its address.
  FakeUserManager user;
  boost::shared_ptr<Orvane::CTimeTemplateConfig> manager = boost::make_shared<Orvane::CTimeTemplateConfig>(7);
  boost::shared_ptr<Orvane::ITimeTemplateConfig> config =
      boost::make_shared<Orvane::CTimeTemplateConfigDelegate>(manager);
  ConfigObserver observer;
};

TEST_F(TimeTemplateConfigTest, NotReadyStartsNothingButStillAnswersTheFetches) {
  QueryWith({PlatformTemplate(1, 3, "kept", {})});
  observer.params.clear();
  // Cleared after the query, so template 3 is already cached and the getters can be seen to work
  // without a user manager.
  manager->ClearUserManager();
  EXPECT_EQ(config->AddTimeTemplate(Template(1, "a", {})), -1);
  EXPECT_EQ(config->DelTimeTemplate(3), -1);
  EXPECT_EQ(config->ModifyTimeTemplate(Template(1, "a", {})), -1);
  EXPECT_EQ(config->QueryTimeTemplate("x"), -1);
  // Gives a task that was queued by mistake the time to run before the counts are read. The one
  // platform call counted below is the query made at the start.
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_EQ(NimbraStub::CallCount("Nimbra_GetTimeTemplateBaseInfoList"), 1u);
  ASSERT_TRUE(config->GetTimeTemplate(3));
  EXPECT_EQ(config->GetTimeTemplate(3)->GetName(), "kept");
}

TEST_F(TimeTemplateConfigTest, QueryStoresTheListOnceAndFillsTheCache) {
  const int number = QueryWith({PlatformTemplate(2, 30, "b", {{1, {A}}}), PlatformTemplate(2, 10, "a", {})});
  ASSERT_EQ(observer.params.size(), 1u);
  const auto& param = observer.params[0];
  EXPECT_EQ(param.sdkHandle, 7);
  EXPECT_EQ(param.operationType, Observer::eQueryTimeTemplate);
  // A query concerns no single template, so the id reads 4294967295, which is -1 as an unsigned
  // 32-bit value.
  EXPECT_EQ(param.timeTemplateId, 4294967295u);
  EXPECT_EQ(param.errorCode, 0);
  EXPECT_EQ(param.requestNumber, number);
  const auto calls = NimbraStub::Calls("Nimbra_GetTimeTemplateBaseInfoList");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), 7);
  EXPECT_EQ(calls[0].Text(1), "");

  std::vector<TimeTemplateInfo> templates;
  ASSERT_TRUE(config->GetQueryTimeTemplateResult(number, templates));
  ASSERT_EQ(templates.size(), 2u);
  // The result keeps the order of delivery, 30 before 10, whereas the ids read from the cache
  // further down come out ascending.
  EXPECT_EQ(templates[0].timeTemplateId, 30u);
  // Fetching hands the result over: the first call removes it, so a second call with the same
  // number finds nothing.
  EXPECT_FALSE(config->GetQueryTimeTemplateResult(number, templates));

  // The 99 shows that the ids are appended to what the vector holds, not put in its place.
  std::vector<int> ids{99};
  config->GetTimeTemplateIds(ids);
  EXPECT_EQ(ids, (std::vector<int>{99, 10, 30}));
  ASSERT_TRUE(config->GetTimeTemplate(30));
  EXPECT_EQ(config->GetTimeTemplate(30)->GetId(), 30u);
  EXPECT_FALSE(config->GetTimeTemplate(31));
}

TEST_F(TimeTemplateConfigTest, AnEmptySuccessFetchesTrueOnceThenFalse) {
  const int number = QueryWith({});
  // Seeded with an old entry so that the clearing shows. The return value says whether a result
  // was stored under the number, not whether it has elements.
  std::vector<TimeTemplateInfo> templates{Template(1, "old", {})};
  EXPECT_TRUE(config->GetQueryTimeTemplateResult(number, templates));
  EXPECT_TRUE(templates.empty());
  EXPECT_FALSE(config->GetQueryTimeTemplateResult(number, templates));
}

TEST_F(TimeTemplateConfigTest, AFailedQueryCarriesItsCodeAndStoresNothing) {
  QueryWith({PlatformTemplate(1, 3, "cached", {})});
  observer.params.clear();
  // The answer fails with -23 and still delivers a list, in which template 3 has another name. If
  // the list were stored before the code was checked, the cache would say "renamed" below.
  NimbraStub::Once("Nimbra_GetTimeTemplateBaseInfoList",
                   NimbraStub::Answer().Return(-23).Deliver(
                       3004, NimbraStub::PlainList({PlatformTemplate(1, 3, "renamed", {})}, kTemplateSize)));
  const int number = config->QueryTimeTemplate("x");
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].errorCode, -23);
  EXPECT_EQ(observer.params[0].requestNumber, number);
  const std::vector<TimeTemplateInfo> before{Template(1, "mine", {})};
  // On a failed fetch the caller's vector keeps its one entry, unlike the successful empty fetch,
  // which clears it.
  std::vector<TimeTemplateInfo> templates = before;
  EXPECT_FALSE(config->GetQueryTimeTemplateResult(number, templates));
  EXPECT_EQ(templates.size(), 1u);
  EXPECT_EQ(config->GetTimeTemplate(3)->GetName(), "cached");
  const auto lines = LogLines("Orvane::CTimeTemplateConfig::HandleQueryTimeTemplate");
  // The first line comes from the query that filled the cache, the second from the one that
  // failed.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "Nimbra_GetTimeTemplateBaseInfoList success.");
  EXPECT_EQ(lines[1].level, 6);
  EXPECT_EQ(lines[1].text, "Nimbra_GetTimeTemplateBaseInfoList failed. error code = -23");
}

TEST_F(TimeTemplateConfigTest, AddAndModifyCarryTheRequestAndItsNumber) {
  // The stub writes 555 through argument 2 of the call as the new id. It turns up in the log line
  // alone; the notification keeps the id the request came with.
  NimbraStub::Script("Nimbra_AddTimeTemplate", NimbraStub::Answer().Output(2, NimbraStub::Blob::Of<uint32_t>(555)));
  NimbraStub::Script("Nimbra_UpdateTimeTemplate", NimbraStub::Answer().Return(9));
  TimeTemplateInfo info = Template(4294967295u, "week", {{3, {A, B}}}, 6);
  const int add = config->AddTimeTemplate(info);
  info.timeTemplateId = 41;
  const int modify = config->ModifyTimeTemplate(info);
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  EXPECT_EQ(observer.params[0].operationType, Observer::eAddTimeTemplate);
  EXPECT_EQ(observer.params[0].timeTemplateId, 4294967295u);  // the request's id, not the new one
  EXPECT_EQ(observer.params[0].errorCode, 0);
  EXPECT_EQ(observer.params[0].requestNumber, add);
  EXPECT_EQ(observer.params[1].operationType, Observer::eModifyTimeTemplate);
  EXPECT_EQ(observer.params[1].timeTemplateId, 41u);
  EXPECT_EQ(observer.params[1].errorCode, 9);
  EXPECT_EQ(observer.params[1].requestNumber, modify);
  EXPECT_NE(add, modify);

  const auto adds = NimbraStub::Calls("Nimbra_AddTimeTemplate");
  ASSERT_EQ(adds.size(), 1u);
  const auto sent = adds[0].Record<NimbraTimeTemplate>(1);
  // The info holds id 4294967295 and type 6, yet an add sends 0 for both. A modify sends the id,
  // here 41, and still 0 for the type.
  EXPECT_EQ(sent.nId, 0u);
  EXPECT_EQ(sent.nType, 0);
  EXPECT_STREQ(sent.szName, "week");
  ASSERT_EQ(adds[0].At(1).extra.size(), 7u);
  // Day keys start at 1 and slots at 0, so key 3 fills slot 2. Its two periods are laid out as
  // four texts of 15 bytes, begin before end.
  EXPECT_EQ(sent.struDays[2].nCount, 2);
  EXPECT_EQ(TextFields(adds[0].At(1).extra[2], 15), (std::vector<std::string>{"08:00", "09:00", "12:00", "13:00"}));
  for (size_t day : {0u, 1u, 3u, 4u, 5u, 6u}) EXPECT_TRUE(adds[0].At(1).extra[day].empty()) << day;
  const auto modifies = NimbraStub::Calls("Nimbra_UpdateTimeTemplate");
  ASSERT_EQ(modifies.size(), 1u);
  EXPECT_EQ(modifies[0].Record<NimbraTimeTemplate>(1).nId, 41u);
  EXPECT_EQ(modifies[0].Record<NimbraTimeTemplate>(1).nType, 0);

  const auto addLines = LogLines("Orvane::CTimeTemplateConfig::HandleAddTimeTemplate");
  ASSERT_EQ(addLines.size(), 1u);
  EXPECT_EQ(addLines[0].text, "Nimbra_AddTimeTemplate success, id = 555.");
  const auto modifyLines = LogLines("Orvane::CTimeTemplateConfig::HandleModifyTimeTemplate");
  ASSERT_EQ(modifyLines.size(), 1u);
  EXPECT_EQ(modifyLines[0].level, 6);
  EXPECT_EQ(modifyLines[0].text, "Nimbra_SaveTimeTemplate failed, id = 41. error code = 9");
}

// A day the week holds without periods still points to an array (of none);
// a day the week lacks keeps a null pointer.
TEST_F(TimeTemplateConfigTest, ADayWithoutPeriodsPointsToAnArrayOfNoneAMissingDayToNothing) {
  const TimeTemplateInfo info = Template(41, "week", {{2, {}}, {5, {A}}});
  config->AddTimeTemplate(info);
  config->ModifyTimeTemplate(info);
  ASSERT_TRUE(PumpIdle());
  for (const char* function : {"Nimbra_AddTimeTemplate", "Nimbra_UpdateTimeTemplate"}) {
    SCOPED_TRACE(function);
    const auto call = OnlyCall(function);
    const auto sent = call.Record<NimbraTimeTemplate>(1);
    EXPECT_EQ(sent.struDays[1].nCount, 0);
    EXPECT_NE(sent.struDays[1].pPeriods, nullptr);
    EXPECT_EQ(sent.struDays[4].nCount, 1);
    EXPECT_EQ(TextFields(call.At(1).extra[4], 15), (std::vector<std::string>{"08:00", "09:00"}));
    // These are the slots of the missing keys 1, 3, 4, 6 and 7. Their count is 0 like that of the
    // held but empty day 2, so the pointer is what tells the two cases apart.
    for (size_t day : {0u, 2u, 3u, 5u, 6u}) {
      EXPECT_EQ(sent.struDays[day].nCount, 0) << day;
      EXPECT_EQ(sent.struDays[day].pPeriods, nullptr) << day;
    }
  }
}

TEST_F(TimeTemplateConfigTest, DeleteHandsOnTheFourListsInTheOrderCABD) {
  NimbraStub::Blob answer(64);
  const char* names[] = {"A", "B", "C", "D"};
  for (size_t list = 0; list < 4; ++list) {
    std::string text = std::string(names[list]) + std::string(255, 'x');  // full width, no NUL
    // Four list heads of 16 bytes lie one after the other in the 64. List 2, holding "C", has its
    // count at offset 32 and its pointer at 40.
    answer.Set<int32_t>(16 * list, 1).Pointer(16 * list + 8, NimbraStub::Blob(256).Text(0, 256, text));
  }
  // A failing code comes together with the lists, and the notification must hand on both.
  NimbraStub::Script("Nimbra_DeleteTimeTemplate", NimbraStub::Answer().Return(3).Deliver(3002, answer));
  QueryWith({PlatformTemplate(1, 12, "kept", {})});
  observer.params.clear();
  const int number = config->DelTimeTemplate(12);
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  const auto& param = observer.params[0];
  EXPECT_EQ(param.operationType, Observer::eDelTimeTemplate);
  EXPECT_EQ(param.timeTemplateId, 12u);
  EXPECT_EQ(param.errorCode, 3);
  EXPECT_EQ(param.requestNumber, number);
  const std::string tail(255, 'x');
  // The first letter tells which delivered list a text came from: the third one arrives as
  // textList1, the first as textList2, the second as textList3 and the fourth as textList4.
  EXPECT_EQ(param.textList1, std::vector<std::string>{"C" + tail});
  EXPECT_EQ(param.textList2, std::vector<std::string>{"A" + tail});
  EXPECT_EQ(param.textList3, std::vector<std::string>{"B" + tail});
  EXPECT_EQ(param.textList4, std::vector<std::string>{"D" + tail});
  EXPECT_EQ(NimbraStub::Calls("Nimbra_DeleteTimeTemplate")[0].Int(1), 12);
  EXPECT_TRUE(config->GetTimeTemplate(12));  // the server's notice drops it, not the answer
  EXPECT_EQ(LogLines("Orvane::CTimeTemplateConfig::HandleDelTimeTemplate")[0].text,
            "Nimbra_DeleteTimeTemplate failed, id = 12. error code = 3");
}

TEST_F(TimeTemplateConfigTest, ChangeNoticesCreateSilentlyThenRefresh) {
  Changed(PlatformTemplate(1, 8, "new", {{1, {A}}}));
  EXPECT_TRUE(observer.params.empty());
  auto live = config->GetTimeTemplate(8);
  ASSERT_TRUE(live);
  EXPECT_EQ(live->GetName(), "new");
  TemplateObserver liveObserver;
  live->AddObserver(&liveObserver);

  // The week is the same as before, so a single notification is due, for the name.
  Changed(PlatformTemplate(1, 8, "renamed", {{1, {A}}}));
  ASSERT_EQ(liveObserver.params.size(), 1u);
  EXPECT_EQ(liveObserver.params[0].operationType, Orvane::ITimeTemplateObserver::eNameChanged);
  EXPECT_EQ(liveObserver.params[0].name, "renamed");
  EXPECT_EQ(liveObserver.params[0].sdkHandle, 7);
  EXPECT_EQ(config->GetTimeTemplate(8), live);  // the same object, refreshed in place
  EXPECT_TRUE(observer.params.empty());
}

TEST_F(TimeTemplateConfigTest, NoticesTooShortForTheirRecordDoNothing) {
  const NimbraStub::Blob record = PlatformTemplate(1, 8, "new", {});
  // A whole record takes 376 bytes, so 375 is the longest length that must still be refused. The
  // record itself is complete, which leaves the length as the sole reason to refuse it.
  for (int length : {0, -1, 1, 375}) Changed(record, length);
  manager->OnTimeTemplateChanged(nullptr, 376);
  QueryWith({PlatformTemplate(1, 9, "nine", {})});
  observer.params.clear();
  // Template 9 is cached and named in the list, so accepting a length below 16 would both drop it
  // and notify the observer.
  for (int length : {0, -16, 8, 15}) Deleted(Ids({9}), length);
  manager->OnTimeTemplatesDeleted(nullptr, 16);
  // No ids: a count of zero or less, or a null pointer with a count.
  Deleted(Ids({}));
  NimbraStub::Blob negative(16);
  // The pointer leads to a real id 9, so the negative count alone must stop the deletion.
  negative.Set<int32_t>(0, -2).Pointer(8, NimbraStub::Blob::Of<int32_t>(9));
  Deleted(negative);
  NimbraStub::Blob nullIds(16);
  nullIds.Set<int32_t>(0, 2);
  Deleted(nullIds);
  ASSERT_TRUE(PumpIdle());
  EXPECT_FALSE(config->GetTimeTemplate(8));
  EXPECT_TRUE(config->GetTimeTemplate(9));
  EXPECT_TRUE(observer.params.empty());
}

TEST_F(TimeTemplateConfigTest, DeletionNoticeDropsEachIdAndTellsOfItCachedOrNot) {
  QueryWith({PlatformTemplate(1, 5, "five", {}), PlatformTemplate(1, 6, "six", {})});
  auto held = config->GetTimeTemplate(5);
  observer.params.clear();
  Deleted(Ids({5, 77}));
  ASSERT_EQ(observer.params.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(observer.params[i].operationType, Observer::eTemplateDeleted);
    EXPECT_EQ(observer.params[i].errorCode, 0);
    // No request stands behind a server notice, so its number stays 0.
    EXPECT_EQ(observer.params[i].requestNumber, 0);
    EXPECT_TRUE(observer.params[i].textList1.empty());
  }
  EXPECT_EQ(observer.params[0].timeTemplateId, 5u);
  // Id 77 was not in the cache and is told of all the same, in the order of the notice.
  EXPECT_EQ(observer.params[1].timeTemplateId, 77u);
  EXPECT_FALSE(config->GetTimeTemplate(5));
  std::vector<int> ids;
  config->GetTimeTemplateIds(ids);
  EXPECT_EQ(ids, std::vector<int>{6});
  // A delegate taken before keeps answering with its last values.
  EXPECT_EQ(held->GetName(), "five");
  // The id coming back gets a new object.
  Changed(PlatformTemplate(1, 5, "again", {}));
  ASSERT_TRUE(config->GetTimeTemplate(5));
  // The comparison is meaningful because held keeps the old object alive, so a new one cannot have
  // been given the same address.
  EXPECT_NE(config->GetTimeTemplate(5), held);
  EXPECT_EQ(held->GetName(), "five");
}

TEST_F(TimeTemplateConfigTest, AManagerGoneBeforeItsTaskRunsDoesNothing) {
  auto latch = std::make_shared<NimbraStub::Latch>();
  // Holds the first query inside the platform call. Waiting until it has entered makes sure that
  // the second one is still queued behind it when the manager goes.
  NimbraStub::Once("Nimbra_GetTimeTemplateBaseInfoList", NimbraStub::Answer().Hold(latch));
  config->QueryTimeTemplate("a");
  ASSERT_TRUE(latch->WaitEntered());
  const int queued = config->QueryTimeTemplate("b");
  // The delegate was built on the manager's shared pointer, so both must be reset before the latch
  // is released; otherwise the manager would live on and start the queued query.
  config.reset();
  manager.reset();
  latch->Release();
  ASSERT_TRUE(PumpIdle());
  // The running query may still be answered; the queued one never starts.
  EXPECT_EQ(NimbraStub::CallCount("Nimbra_GetTimeTemplateBaseInfoList"), 1u);
  for (const auto& param : observer.params) EXPECT_NE(param.requestNumber, queued);
}

}  // namespace
}  // namespace OrvaneTest
