#include <climits>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Nimbra/Nimbra.h"
#include "organisation/DomainManager.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::AddDomainInfo;
using Orvane::DomainInfo;
using Orvane::DomainPageInfo;
using Orvane::IDomainManagerObserver;
using Orvane::QueryDomainPageParam;
using Observer = RecordingObserver<IDomainManagerObserver>;

const size_t kRecord = 2848;
const int kManagerHandle = 7;
const int kCurrentHandle = 9;  // what the user manager reports: the calls use it

// A platform domain record with a distinct text in every field that is read.
Blob DomainRecord(const std::string& tag, const std::string& number = "8") {
  Blob record(kRecord);
  record.Text(0, 64, tag + "-id")
      .Text(64, 128, tag + "-64")
      .Text(192, 256, tag + "-192")
      .Text(448, 24, number)
      .Text(472, 128, tag + "-472")
      .Text(600, 256, tag + "-600")
      .Text(856, 256, tag + "-856")
      .Text(1112, 128, tag + "-1112")
      .Set<int32_t>(1240, 41)
      .Text(1248, 64, tag + "-1248")
      .Set<int32_t>(1312, 42)
      .Text(1316, 250, tag + "-1316")
      .Text(1566, 1024, tag + "-1566")
      .Text(2590, 256, tag + "-2590");
  return record;
}

AddDomainInfo SampleInfo() {
  AddDomainInfo info;
  info.nValue1 = 11;
  info.nValue2 = 12;
  info.strText1 = "t1";
  info.strText2 = "t2";
  info.strText3 = "t3";
  info.strText4 = "t4";
  info.strText5 = "t5";
  info.strText6 = "t6";
  info.strText7 = "t7";
  return info;
}

bool AllZero(const char* bytes, size_t size) {
  for (size_t i = 0; i < size; ++i)
    if (bytes[i] != 0) return false;
  return true;
}

class DomainManagerTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    manager->SetUserManager(&user);
    domains->AddObserver(&observer);
  }

  // Runs one request to its notification.
  const IDomainManagerObserver::Param& Finish(int nRequestNum) {
    EXPECT_NE(nRequestNum, -1);
    EXPECT_TRUE(PumpIdle());
    EXPECT_FALSE(observer.params.empty());
    if (observer.params.empty()) observer.params.emplace_back();
    EXPECT_EQ(observer.params.back().nRequestNum, nRequestNum);
    return observer.params.back();
  }

  FakeUserManager user{kCurrentHandle};
  boost::shared_ptr<Orvane::CDomainManager> manager = boost::make_shared<Orvane::CDomainManager>(kManagerHandle);
  boost::shared_ptr<Orvane::IDomainManager> domains = boost::make_shared<Orvane::CDomainManagerDelegate>(manager);
  Observer observer;
};

TEST_F(DomainManagerTest, NotReadyRefusesEveryOperation) {
  manager->ClearUserManager();
  EXPECT_EQ(domains->AddDomain(SampleInfo()), -1);
  EXPECT_EQ(domains->UpdateDomain("d", SampleInfo()), -1);
  EXPECT_EQ(domains->DeleteDomain({"d"}), -1);
  EXPECT_EQ(domains->QueryDomainInfo("d"), -1);
  EXPECT_EQ(domains->QueryPageDomainInfo(QueryDomainPageParam()), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(LogLines().empty());
}

TEST_F(DomainManagerTest, AddSendsTheFilledRecordAndNotifiesOperationZero) {
  const int number = domains->AddDomain(SampleInfo());
  const auto& param = Finish(number);
  EXPECT_EQ(param.nPlatformHandle, kManagerHandle);
  EXPECT_EQ(param.nOperation, 0);
  EXPECT_EQ(param.nErrorCode, 0);
  EXPECT_EQ(param.strParam, "");
  EXPECT_EQ(param.nValue1, 1);

  const auto calls = NimbraStub::Calls("Nimbra_AddDomainInfo");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
  EXPECT_EQ(calls[0].Text(2), "");  // the zero-filled identifier buffer
  const auto record = calls[0].Record<NimbraDomainInfo>(1);
  EXPECT_TRUE(AllZero(record.szDomainId, sizeof(record.szDomainId)));
  EXPECT_STREQ(record.szText64, "t6");
  EXPECT_STREQ(record.szText856, "t1");
  EXPECT_STREQ(record.szText1112, "t2");
  EXPECT_EQ(record.nValue1240, 11);
  EXPECT_STREQ(record.szText1248, "t3");
  EXPECT_EQ(record.nValue1312, 12);
  EXPECT_STREQ(record.szText1316, "t5");
  EXPECT_STREQ(record.szText1566, "t7");
  for (const auto& field : {std::string(record.szText192, sizeof(record.szText192)),
                            std::string(record.szNumber448, sizeof(record.szNumber448)),
                            std::string(record.szText472, sizeof(record.szText472)),
                            std::string(record.szText600, sizeof(record.szText600)),
                            std::string(record.szText2590, sizeof(record.szText2590))})
    EXPECT_TRUE(AllZero(field.data(), field.size()));

  const auto lines = LogLines("Orvane::CDomainManager::HandleAddDomain");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[0].text, "Nimbra_AddDomainInfo success.");
  EXPECT_EQ(lines[0].file, "Logical/Orvane/DomainManager");
}

TEST_F(DomainManagerTest, TheFourthTextIsNeverSent) {
  AddDomainInfo info;
  info.nValue1 = 3;
  info.nValue2 = 4;
  info.strText4 = "kept here only";
  Finish(domains->AddDomain(info));
  const auto calls = NimbraStub::Calls("Nimbra_AddDomainInfo");
  ASSERT_EQ(calls.size(), 1u);
  auto record = calls[0].Record<NimbraDomainInfo>(1);
  EXPECT_EQ(record.nValue1240, 3);
  EXPECT_EQ(record.nValue1312, 4);
  record.nValue1240 = 0;
  record.nValue1312 = 0;
  EXPECT_TRUE(AllZero(reinterpret_cast<const char*>(&record), sizeof(record)));
}

TEST_F(DomainManagerTest, LongTextsAreCutToTheirFields) {
  AddDomainInfo info;
  info.strText6 = std::string(500, 'a');
  info.strText7 = std::string(2000, 'b');
  Finish(domains->UpdateDomain(std::string(100, 'i'), info));
  const auto calls = NimbraStub::Calls("Nimbra_UpdateDomainInfo");
  ASSERT_EQ(calls.size(), 1u);
  const auto record = calls[0].Record<NimbraDomainInfo>(1);
  EXPECT_EQ(std::string(record.szDomainId), std::string(63, 'i'));
  EXPECT_EQ(std::string(record.szText64), std::string(127, 'a'));
  EXPECT_EQ(std::string(record.szText1566), std::string(1023, 'b'));
}

// The update logs with the add's texts, under its own name, and notifies operation 1.
TEST_F(DomainManagerTest, UpdateSendsTheIdentifierAndLogsWithTheAddTexts) {
  struct Case {
    int ret;
    int level;
    const char* text;
  };
  for (const Case& c : {Case{0, 4, "Nimbra_AddDomainInfo success."},
                        Case{-5, 6, "Nimbra_AddDomainInfo failed. error code = -5"}}) {
    tovi::DPrintLog::instance()->Clear();
    NimbraStub::Reset();
    observer.params.clear();
    NimbraStub::Script("Nimbra_UpdateDomainInfo", Answer().Return(c.ret));
    const auto& param = Finish(domains->UpdateDomain("dom-1", SampleInfo()));
    EXPECT_EQ(param.nOperation, 1);
    EXPECT_EQ(param.nErrorCode, c.ret);

    const auto calls = NimbraStub::Calls("Nimbra_UpdateDomainInfo");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
    const auto record = calls[0].Record<NimbraDomainInfo>(1);
    EXPECT_STREQ(record.szDomainId, "dom-1");
    EXPECT_STREQ(record.szText856, "t1");
    EXPECT_STREQ(record.szText1566, "t7");

    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].function, "Orvane::CDomainManager::HandleUpdateDomain");
    EXPECT_EQ(lines[0].level, c.level);
    EXPECT_EQ(lines[0].text, c.text);
  }
}

TEST_F(DomainManagerTest, DeleteSendsEveryIdentifier) {
  NimbraStub::Script("Nimbra_DeleteDomainInfos", Answer().Return(3));
  const auto& param = Finish(domains->DeleteDomain({"a", "bb", std::string(80, 'c')}));
  EXPECT_EQ(param.nOperation, 2);
  EXPECT_EQ(param.nErrorCode, 3);
  const auto calls = NimbraStub::Calls("Nimbra_DeleteDomainInfos");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
  EXPECT_EQ(calls[0].Record<NimbraDomainIdList>(1).nCount, 3);
  EXPECT_EQ(calls[0].args[1].extra, (std::vector<std::string>{"a", "bb", std::string(63, 'c')}));
  const auto lines = LogLines("Orvane::CDomainManager::HandleDeleteDomain");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, 6);
  EXPECT_EQ(lines[0].text, "Nimbra_DeleteDomainInfos failed. error code = 3");
}

TEST_F(DomainManagerTest, DeletingAnEmptyListIsNeverAnswered) {
  const int number = domains->DeleteDomain({});
  EXPECT_NE(number, -1);
  EXPECT_NE(number, 0);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(LogLines().empty());
}

TEST_F(DomainManagerTest, QueryFillsTheCacheWithEveryField) {
  NimbraStub::Script("Nimbra_GetDomainInfo", Answer().Output(2, DomainRecord("x")));
  const auto& param = Finish(domains->QueryDomainInfo("x-id"));
  EXPECT_EQ(param.nOperation, 3);
  EXPECT_EQ(param.nErrorCode, 0);
  const auto calls = NimbraStub::Calls("Nimbra_GetDomainInfo");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
  EXPECT_EQ(calls[0].Text(1), "x-id");

  DomainInfo info;
  EXPECT_EQ(domains->GetDomainInfo(info), 0);
  EXPECT_EQ(info.strDomainId, "x-id");
  EXPECT_EQ(info.nValue1, 41);
  EXPECT_EQ(info.nValue2, 42);
  EXPECT_EQ(info.nValue3, 8);
  EXPECT_EQ(info.strText1, "x-856");
  EXPECT_EQ(info.strText2, "x-1112");
  EXPECT_EQ(info.strText3, "x-192");
  EXPECT_EQ(info.strText4, "x-1248");
  EXPECT_EQ(info.strText5, "x-2590");
  EXPECT_EQ(info.strText6, "x-1316");
  EXPECT_EQ(info.strText7, "x-472");
  EXPECT_EQ(info.strText8, "x-600");
  EXPECT_EQ(info.strText9, "x-1566");

  const auto lines = LogLines("Orvane::CDomainManager::HandleQueryDomainInfo");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[0].text, "Nimbra_GetDomainInfo success.");
}

TEST_F(DomainManagerTest, AFailedQueryKeepsTheCache) {
  NimbraStub::Once("Nimbra_GetDomainInfo", Answer().Output(2, DomainRecord("old")));
  NimbraStub::Once("Nimbra_GetDomainInfo", Answer().Return(-2).Output(2, DomainRecord("new")));
  Finish(domains->QueryDomainInfo("old-id"));
  const auto& param = Finish(domains->QueryDomainInfo("new-id"));
  EXPECT_EQ(param.nErrorCode, -2);
  DomainInfo info;
  domains->GetDomainInfo(info);
  EXPECT_EQ(info.strDomainId, "old-id");
  const auto lines = LogLines("Orvane::CDomainManager::HandleQueryDomainInfo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].level, 6);
  EXPECT_EQ(lines[1].text, "Nimbra_GetDomainInfo failed. error code = -2");
}

// Reads the cache on another thread, so that a lock left held fails the test
// instead of hanging it.
bool CacheIsFree(const boost::shared_ptr<Orvane::CDomainManager>& manager) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  std::thread([manager, done] {
    DomainInfo info;
    manager->GetDomainInfo(info);
    done->set_value();
  }).detach();
  return finished.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
}

// The decimal text at 448: leading blanks and a sign, digits up to the first
// other character; no number gives 0, out of range clamps; nothing throws.
TEST_F(DomainManagerTest, TheDecimalFieldNeverThrowsAndLeavesTheLockFree) {
  struct Case {
    std::string text;
    int expected;
  };
  const Case cases[] = {
      {" -7x", -7},          {"8", 8},
      {"abc", 0},            {"", 0},
      {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
      {std::string(24, '9'), INT_MAX},  // the whole field, with no NUL
  };
  for (const Case& c : cases) {
    observer.params.clear();
    NimbraStub::Once("Nimbra_GetDomainInfo", Answer().Output(2, DomainRecord("n", c.text)));
    const auto& param = Finish(domains->QueryDomainInfo("n-id"));
    EXPECT_EQ(param.nErrorCode, 0) << c.text;
    ASSERT_TRUE(CacheIsFree(manager)) << c.text;
    DomainInfo info;
    domains->GetDomainInfo(info);
    EXPECT_EQ(info.nValue3, c.expected) << c.text;
    EXPECT_EQ(info.strDomainId, "n-id") << c.text;
  }
}

// The ten texts a domain record gives, with their offsets and widths.
struct DomainText {
  size_t offset;
  size_t width;
  std::string DomainInfo::*field;
};
const DomainText kDomainTexts[] = {
    {0, 64, &DomainInfo::strDomainId}, {192, 256, &DomainInfo::strText3}, {472, 128, &DomainInfo::strText7},
    {600, 256, &DomainInfo::strText8}, {856, 256, &DomainInfo::strText1}, {1112, 128, &DomainInfo::strText2},
    {1248, 64, &DomainInfo::strText4}, {1316, 250, &DomainInfo::strText6}, {1566, 1024, &DomainInfo::strText9},
    {2590, 256, &DomainInfo::strText5},
};

// Every byte of the record is not NUL: each text is full to its width in a
// letter of its own, and the bytes between and after them are other letters,
// so a text read one byte short or long, or from a neighbour, shows.
Blob FullWidthDomainRecord() {
  Blob record(kRecord);
  const std::string filler(kRecord, '#');
  record.Bytes(0, filler.data(), filler.size());
  char letter = 'A';
  for (const DomainText& text : kDomainTexts) record.Text(text.offset, text.width, std::string(text.width, letter++));
  return record;
}

TEST_F(DomainManagerTest, EveryTextIsReadToItsFullWidthByBothQueries) {
  NimbraStub::Once("Nimbra_GetDomainInfo", Answer().Output(2, FullWidthDomainRecord()));
  NimbraStub::Once("Nimbra_GetDomainInfosByPage",
                   Answer().Deliver(9608, NimbraStub::PagedList(1, {FullWidthDomainRecord()}, kRecord)));
  Finish(domains->QueryDomainInfo("id"));
  Finish(domains->QueryPageDomainInfo(QueryDomainPageParam()));
  DomainInfo single;
  domains->GetDomainInfo(single);
  DomainPageInfo page;
  domains->GetPageDomainInfo(page);
  ASSERT_EQ(page.vecDomains.size(), 1u);
  char letter = 'A';
  for (const DomainText& text : kDomainTexts) {
    SCOPED_TRACE(text.offset);
    const std::string expected(text.width, letter++);
    EXPECT_EQ(single.*text.field, expected);
    EXPECT_EQ(page.vecDomains[0].*text.field, expected);
  }
}

TEST_F(DomainManagerTest, PageQuerySendsTheQueryAndReplacesTheCachedPage) {
  QueryDomainPageParam query;
  query.nValue1 = 1;
  query.nValue2 = 2;
  query.nValue3 = 3;
  query.nValue4 = 4;
  query.strText1 = "s1";
  query.strText2 = "s2";
  query.strText3 = "s3";
  NimbraStub::Once("Nimbra_GetDomainInfosByPage",
                   Answer().Deliver(9608, NimbraStub::PagedList(12, {DomainRecord("a"), DomainRecord("b")}, kRecord)));
  NimbraStub::Once("Nimbra_GetDomainInfosByPage",
                   Answer().Deliver(9608, NimbraStub::PagedList(5, {DomainRecord("c")}, kRecord)));
  const auto& first = Finish(domains->QueryPageDomainInfo(query));
  EXPECT_EQ(first.nOperation, 4);
  DomainPageInfo page;
  EXPECT_EQ(domains->GetPageDomainInfo(page), 0);
  EXPECT_EQ(page.nTotal, 12);
  ASSERT_EQ(page.vecDomains.size(), 2u);
  EXPECT_EQ(page.vecDomains[0].strDomainId, "a-id");
  EXPECT_EQ(page.vecDomains[1].strText9, "b-1566");

  Finish(domains->QueryPageDomainInfo(query));
  domains->GetPageDomainInfo(page);
  EXPECT_EQ(page.nTotal, 5);
  ASSERT_EQ(page.vecDomains.size(), 1u);
  EXPECT_EQ(page.vecDomains[0].strDomainId, "c-id");

  const auto calls = NimbraStub::Calls("Nimbra_GetDomainInfosByPage");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
  const auto sent = calls[0].Record<NimbraDomainPageQuery>(1);
  EXPECT_EQ(sent.nValue0, 1);
  EXPECT_EQ(sent.nValue4, 2);
  EXPECT_EQ(sent.nValue8, 3);
  EXPECT_EQ(sent.nValue12, 4);
  EXPECT_STREQ(sent.szText16, "s2");
  EXPECT_STREQ(sent.szText144, "s1");
  EXPECT_STREQ(sent.szText168, "s3");
  const auto lines = LogLines("Orvane::CDomainManager::HandleQueryPageDomainInfo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[0].text, "Nimbra_GetDomainInfosByPage success.");
}

TEST_F(DomainManagerTest, AFailedPageQueryKeepsTheCachedPage) {
  NimbraStub::Once("Nimbra_GetDomainInfosByPage",
                   Answer().Deliver(9608, NimbraStub::PagedList(3, {DomainRecord("a")}, kRecord)));
  NimbraStub::Once("Nimbra_GetDomainInfosByPage",
                   Answer().Return(17).Deliver(9608, NimbraStub::PagedList(9, {DomainRecord("z")}, kRecord)));
  Finish(domains->QueryPageDomainInfo(QueryDomainPageParam()));
  const auto& param = Finish(domains->QueryPageDomainInfo(QueryDomainPageParam()));
  EXPECT_EQ(param.nErrorCode, 17);
  DomainPageInfo page;
  domains->GetPageDomainInfo(page);
  EXPECT_EQ(page.nTotal, 3);
  ASSERT_EQ(page.vecDomains.size(), 1u);
  EXPECT_EQ(page.vecDomains[0].strDomainId, "a-id");
  const auto lines = LogLines("Orvane::CDomainManager::HandleQueryPageDomainInfo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].level, 6);
  EXPECT_EQ(lines[1].text, "Nimbra_GetDomainInfosByPage failed. error code = 17");
}

// The cache is written before the notification, and a getter may be called from OnNotify.
TEST_F(DomainManagerTest, AnObserverReadsTheFreshCacheFromItsNotification) {
  struct Reader : IDomainManagerObserver {
    explicit Reader(Orvane::IDomainManager& domains) : domains(domains) {}
    void OnNotify(const Param&) override { domains.GetPageDomainInfo(page); }
    Orvane::IDomainManager& domains;
    DomainPageInfo page;
  } reader(*domains);
  domains->AddObserver(&reader);
  NimbraStub::Script("Nimbra_GetDomainInfosByPage",
                     Answer().Deliver(9608, NimbraStub::PagedList(1, {DomainRecord("r")}, kRecord)));
  Finish(domains->QueryPageDomainInfo(QueryDomainPageParam()));
  EXPECT_EQ(reader.page.nTotal, 1);
  ASSERT_EQ(reader.page.vecDomains.size(), 1u);
  EXPECT_EQ(reader.page.vecDomains[0].strDomainId, "r-id");
  domains->RemoveObserver(&reader);
}

TEST_F(DomainManagerTest, GettersYieldTheDefaultsBeforeAnyQuery) {
  DomainInfo info;
  info.strDomainId = "stale";
  info.nValue3 = 5;
  DomainPageInfo page;
  page.nTotal = 4;
  page.vecDomains.resize(2);
  EXPECT_EQ(domains->GetDomainInfo(info), 0);
  EXPECT_EQ(domains->GetPageDomainInfo(page), 0);
  EXPECT_EQ(info.strDomainId, "");
  EXPECT_EQ(info.nValue3, 0);
  EXPECT_EQ(page.nTotal, 0);
  EXPECT_TRUE(page.vecDomains.empty());
}

}  // namespace
}  // namespace OrvaneTest
