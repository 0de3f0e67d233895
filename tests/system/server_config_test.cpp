// The server configuration manager: roster pages, lists, details, log servers,
// the changes to servers and the debug-log export.
#include <functional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Nimbra/Nimbra.h"
#include "support/HostFakes.h"
#include "support/Platform.h"
#include "system/ServerConfig.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::IServerConfigObserver;
using Orvane::LogServerInfo;
using Orvane::QueryServerParam;
using Orvane::ServerDetailInfo;
using Orvane::ServerInfo;
using Param = IServerConfigObserver::Param;

const int kRegistryKey = 7;
const int kCurrentHandle = 9;

// Texts full to their fields, each followed by a non-NUL byte of the next field.
Blob ServerRecord(char tag, int value = 40) {
  return Blob(468)
      .Text(0, 64, std::string(64, tag))
      .Text(64, 68, std::string(68, 'a'))
      .Text(132, 64, std::string(64, 'b'))
      .Text(196, 256, std::string(256, 'c'))
      .Set<int32_t>(452, value + 1)
      .Set<int32_t>(456, value + 2)
      .Set<int32_t>(460, value + 3)
      .Set<int32_t>(464, value + 4);
}

Blob ServerPage(int total, const std::vector<Blob>& records) { return NimbraStub::PagedList(total, records, 468); }

Blob DetailEntry(char tag) {
  return Blob(776)
      .Text(0, 64, std::string(64, tag))
      .Text(64, 68, std::string(68, '?'))
      .Text(132, 64, std::string(64, 'B'))
      .Text(196, 256, std::string(256, 'C'))
      .Set<int32_t>(452, 5)
      .Text(456, 64, std::string(64, 'D'))
      .Text(520, 256, std::string(256, 'E'));
}

class ServerConfigTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    manager->SetUserManager(&user);
    servers->AddObserver(&observer);
  }

  // Runs the queued work; returns every notification it gave.
  std::vector<Param> Run() {
    EXPECT_TRUE(PumpIdle());
    std::vector<Param> params = observer.params;
    observer.params.clear();
    for (const Param& param : params) EXPECT_EQ(param.managerId, kRegistryKey);
    return params;
  }
  Param RunOne() {
    const std::vector<Param> params = Run();
    EXPECT_EQ(params.size(), 1u);
    return params.empty() ? Param() : params.back();
  }

  FakeUserManager user{kCurrentHandle};
  boost::shared_ptr<Orvane::CServerConfig> manager = boost::make_shared<Orvane::CServerConfig>(kRegistryKey);
  boost::shared_ptr<Orvane::IServerConfig> servers = boost::make_shared<Orvane::CServerConfigDelegate>(manager);
  RecordingObserver<IServerConfigObserver> observer;
};

TEST_F(ServerConfigTest, NotReadyRefusesEveryOperation) {
  manager->ClearUserManager();
  const std::vector<std::function<int()>> operations = {
      [&] { return servers->QueryServer(QueryServerParam()); },
      [&] { return servers->QueryServerList(); },
      [&] { return servers->QueryServerDetail("s"); },
      [&] { return servers->SetMainServerName("n"); },
      [&] { return servers->SetServerInfo(Orvane::ServerOtherConfigInfo()); },
      [&] { return servers->DelServer("s"); },
      [&] { return servers->DisableServer("s"); },
      [&] { return servers->EnableServer("s"); },
      [&] { return servers->SwitchServer(Orvane::SwitchServerParam()); },
      [&] { return servers->QueryServerLogServerList(QueryServerParam()); },
      [&] { return servers->SetServiceLogStatus(1, "s"); },
      [&] { return servers->ExportServiceDebugLog(Orvane::ServiceDebugLogExportParam()); },
  };
  for (const auto& operation : operations) EXPECT_EQ(operation(), -1);
  EXPECT_TRUE(Run().empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(LogLines().empty());
}

TEST_F(ServerConfigTest, ASuccessfulPageTellsItsTotalFirstAndAFailedOneOnlyItsResult) {
  NimbraStub::Once("Nimbra_GetServerInfosByPage", Answer().Deliver(10201, ServerPage(250, {ServerRecord('s')})));
  NimbraStub::Once("Nimbra_GetServerInfosByPage", Answer().Return(-4).Deliver(10201, ServerPage(9, {})));
  QueryServerParam query;
  query.queryText = std::string(600, 'q');
  query.pageFirst = 3;
  query.pageSecond = 20;
  const int number = servers->QueryServer(query);
  const std::vector<Param> params = Run();
  ASSERT_EQ(params.size(), 2u);
  EXPECT_EQ(params[0].operation, 10);
  EXPECT_EQ(params[0].resultValue, 250);
  EXPECT_EQ(params[0].requestNumber, 0);
  EXPECT_EQ(params[1].operation, 1);
  EXPECT_EQ(params[1].requestNumber, number);
  EXPECT_EQ(params[1].errorCode, 0);

  const int failed = servers->QueryServer(query);
  const Param param = RunOne();
  EXPECT_EQ(param.operation, 1);
  EXPECT_EQ(param.errorCode, -4);
  EXPECT_EQ(param.requestNumber, failed);
  std::vector<ServerInfo> list;
  EXPECT_EQ(servers->GetQueryServerResult(failed, list), -1);

  const auto calls = NimbraStub::Calls("Nimbra_GetServerInfosByPage");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
  const auto page = calls[0].Record<NimbraServerPageRequest>(1);
  EXPECT_EQ(page.nPageFirst, 3);
  EXPECT_EQ(page.nPageSecond, 20);
  EXPECT_EQ(calls[0].Text(2), std::string(511, 'q'));
  const auto lines = LogLines("Orvane::CServerConfig::HandleQueryServer");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].file, "Logical/Orvane/ServerConfig");
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[0].text, "Nimbra_GetServerInfosByPage success.");
  EXPECT_EQ(lines[1].level, 6);
  EXPECT_EQ(lines[1].text, "Nimbra_GetServerInfosByPage failed. error code = -4");
}

TEST_F(ServerConfigTest, PageAndListShareOneCacheTakenOnceAndKeptApartByNumber) {
  NimbraStub::Once("Nimbra_GetServerInfosByPage", Answer().Deliver(10201, ServerPage(1, {ServerRecord('p')})));
  NimbraStub::Once("Nimbra_GetServerInfos",
                   Answer().Deliver(10202, ServerPage(2, {ServerRecord('l', 10), ServerRecord('m')})));
  const int page = servers->QueryServer(QueryServerParam());
  const int list = servers->QueryServerList();
  Run();
  EXPECT_NE(page, list);

  std::vector<ServerInfo> result;
  ASSERT_EQ(servers->GetServerListResult(page, result), 0);  // the page's number, through the list's getter
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0].serverId, std::string(64, 'p'));
  EXPECT_EQ(servers->GetQueryServerResult(page, result), -1);
  ASSERT_EQ(servers->GetQueryServerResult(list, result), 0);
  ASSERT_EQ(result.size(), 2u);
  const ServerInfo& first = result[0];
  EXPECT_EQ(first.serverId, std::string(64, 'l'));
  EXPECT_EQ(first.textA, std::string(68, 'a'));
  EXPECT_EQ(first.textB, std::string(64, 'b'));
  EXPECT_EQ(first.textC, std::string(256, 'c'));
  EXPECT_EQ(first.valueA, 11);
  EXPECT_EQ(first.valueB, 12);
  EXPECT_EQ(first.valueC, 13);
  EXPECT_EQ(first.valueD, 14);
  EXPECT_EQ(result[1].serverId, std::string(64, 'm'));
  EXPECT_EQ(servers->GetServerListResult(list, result), -1);
}

// An empty page is stored as an empty list; an answer the callback does not
// take (another type, or a zero third value) leaves the stored list empty.
TEST_F(ServerConfigTest, EmptyOrIgnoredAnswersStoreAnEmptyList) {
  const std::vector<Answer> answers = {
      Answer().Deliver(10201, ServerPage(0, {})),
      Answer().Deliver(10203, ServerPage(1, {ServerRecord('x')})),
      Answer().Deliver(10201, ServerPage(1, {ServerRecord('x')}), 0),
      Answer(),
  };
  for (size_t i = 0; i < answers.size(); ++i) {
    SCOPED_TRACE(i);
    NimbraStub::Once("Nimbra_GetServerInfos", answers[i]);
    const int number = servers->QueryServerList();
    EXPECT_EQ(RunOne().operation, 2);
    std::vector<ServerInfo> result{ServerInfo()};
    ASSERT_EQ(servers->GetServerListResult(number, result), 0);
    EXPECT_TRUE(result.empty());
  }
}

TEST_F(ServerConfigTest, DetailReadsItsTwoListsEachFromItsOwnCount) {
  Blob detail(496);
  detail.Text(0, 64, std::string(64, 'i'))
      .Text(64, 68, std::string(68, '?'))
      .Text(132, 64, std::string(64, 'b'))
      .Text(196, 256, std::string(256, 'c'))
      .Set<int32_t>(452, 21)
      .Set<int32_t>(456, 22)
      .Set<int32_t>(460, 23)
      .Set<int32_t>(464, 1)
      .Pointer(472, Blob::Array({DetailEntry('s')}, 776))
      .Set<int32_t>(480, 2)
      .Pointer(488, Blob::Array({DetailEntry('f'), DetailEntry('g')}, 776));
  NimbraStub::Once("Nimbra_GetServerInfo", Answer().Deliver(10200, detail));
  const int number = servers->QueryServerDetail(std::string(70, 'k'));
  const Param param = RunOne();
  EXPECT_EQ(param.operation, 3);
  EXPECT_EQ(param.requestNumber, number);
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetServerInfo")[0].Text(1), std::string(63, 'k'));

  ServerDetailInfo info;
  ASSERT_EQ(servers->GetServerDetailResult(number, info), 0);
  EXPECT_EQ(info.serverId, std::string(64, 'i'));
  EXPECT_EQ(info.textB, std::string(64, 'b'));
  EXPECT_EQ(info.textC, std::string(256, 'c'));
  EXPECT_EQ(info.valueA, 21);
  EXPECT_EQ(info.valueB, 22);
  EXPECT_EQ(info.valueC, 23);
  ASSERT_EQ(info.firstEntries.size(), 2u);
  ASSERT_EQ(info.secondEntries.size(), 1u);
  const Orvane::ServerDetailEntry& entry = info.firstEntries[0];
  EXPECT_EQ(entry.serverId, std::string(64, 'f'));
  EXPECT_EQ(entry.textB, std::string(64, 'B'));
  EXPECT_EQ(entry.textC, std::string(256, 'C'));
  EXPECT_EQ(entry.valueA, 5);
  EXPECT_EQ(entry.textD, std::string(64, 'D'));
  EXPECT_EQ(entry.textE, std::string(256, 'E'));
  EXPECT_EQ(info.firstEntries[1].serverId, std::string(64, 'g'));
  EXPECT_EQ(info.secondEntries[0].serverId, std::string(64, 's'));
  EXPECT_EQ(servers->GetServerDetailResult(number, info), -1);

  // A failed detail stores nothing; a fresh record holds its defaults.
  NimbraStub::Once("Nimbra_GetServerInfo", Answer().Return(2));
  const int failed = servers->QueryServerDetail("x");
  EXPECT_EQ(RunOne().errorCode, 2);
  EXPECT_EQ(servers->GetServerDetailResult(failed, info), -1);
  const ServerDetailInfo fresh;
  EXPECT_EQ(fresh.valueB, 1);
  EXPECT_EQ(fresh.valueA, 2);
  EXPECT_EQ(Orvane::ServerDetailEntry().valueA, 2);
  EXPECT_EQ(ServerInfo().valueB, 3);
  EXPECT_EQ(ServerInfo().valueA, 1);
}

TEST_F(ServerConfigTest, LogServerPageTellsItsTotalWithItsResult) {
  Blob record(716);
  record.Text(0, 64, std::string(64, '0'))
      .Text(64, 256, std::string(256, '1'))
      .Text(320, 64, std::string(64, '2'))
      .Text(384, 260, std::string(260, '3'))
      .Text(644, 64, std::string(64, '4'))
      .Set<int32_t>(708, 8)
      .Set<int32_t>(712, 12);
  NimbraStub::Once("Nimbra_GetPageServerLogServerInfo",
                   Answer().Deliver(10204, NimbraStub::PagedList(33, {record}, 716)));
  QueryServerParam query;
  query.queryText = "text";
  query.pageFirst = 1;
  query.pageSecond = 2;
  const int number = servers->QueryServerLogServerList(query);
  const Param param = RunOne();
  EXPECT_EQ(param.operation, 11);
  EXPECT_EQ(param.resultValue, 33);
  EXPECT_EQ(param.requestNumber, number);
  const auto page = NimbraStub::Calls("Nimbra_GetPageServerLogServerInfo")[0].Record<NimbraLogServerPageRequest>(1);
  EXPECT_EQ(page.nPageFirst, 1);
  EXPECT_EQ(page.nPageSecond, 2);
  EXPECT_STREQ(page.szQueryText, "text");
  std::vector<LogServerInfo> list;
  ASSERT_EQ(servers->GetLogServerListResult(number, list), 0);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].serverId, std::string(64, '0'));
  EXPECT_EQ(list[0].logText3, std::string(256, '1'));
  EXPECT_EQ(list[0].logText1, std::string(64, '2'));
  EXPECT_EQ(list[0].logText2, std::string(260, '3'));
  EXPECT_EQ(list[0].logText4, std::string(64, '4'));
  EXPECT_EQ(list[0].logValue1, 12);
  EXPECT_EQ(list[0].logValue2, 8);
}

// The six changes without a number return 0 and notify request number 0.
TEST_F(ServerConfigTest, ChangesWithoutANumberSendTheirTextsAtTheirWidths) {
  struct Case {
    const char* function;
    int code;
    std::function<int()> run;
    size_t width;  // of the text argument 1; 0 for record arguments
  };
  const std::string longText(300, 't');
  const std::vector<Case> cases = {
      {"Nimbra_DeleteServerInfo", 4, [&] { return servers->DelServer(longText); }, 64},
      {"Nimbra_EnableServer", 5, [&] { return servers->EnableServer(longText); }, 64},
      {"Nimbra_DisableServer", 6, [&] { return servers->DisableServer(longText); }, 64},
      {"Nimbra_UpdateMainServerName", 7, [&] { return servers->SetMainServerName(longText); }, 256},
      {"Nimbra_UpdateServerInfo", 8, [&] { return servers->SetServerInfo(Orvane::ServerOtherConfigInfo()); }, 0},
      {"Nimbra_SwitchServer", 9, [&] { return servers->SwitchServer(Orvane::SwitchServerParam()); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    NimbraStub::Reset();
    tovi::DPrintLog::instance()->Clear();
    NimbraStub::Script(c.function, Answer().Return(-2));
    EXPECT_EQ(c.run(), 0);
    const Param param = RunOne();
    EXPECT_EQ(param.operation, c.code);
    EXPECT_EQ(param.errorCode, -2);
    EXPECT_EQ(param.requestNumber, 0);
    const auto calls = NimbraStub::Calls(c.function);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
    if (c.width) {
      EXPECT_EQ(calls[0].Text(1), std::string(c.width - 1, 't'));
    }
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, 6);
    EXPECT_EQ(lines[0].text, std::string(c.function) + " failed. error code = -2");
  }
}

TEST_F(ServerConfigTest, ServerInfoSendsBothIdentifierListsOrNullWhenEmpty) {
  Orvane::ServerOtherConfigInfo info;
  info.serverId = "srv";
  info.configText = std::string(300, 'c');
  info.configValue = 17;
  info.firstIdList = {"a", std::string(64, 'b')};
  info.secondIdList = {"z"};
  servers->SetServerInfo(info);
  servers->SetServerInfo(Orvane::ServerOtherConfigInfo());
  Run();
  const auto calls = NimbraStub::Calls("Nimbra_UpdateServerInfo");
  ASSERT_EQ(calls.size(), 2u);
  const auto request = calls[0].Record<NimbraServerUpdateRequest>(1);
  EXPECT_STREQ(request.szServerId, "srv");
  EXPECT_EQ(std::string(request.szConfigText), std::string(255, 'c'));
  EXPECT_EQ(request.nConfigValue, 17);
  EXPECT_EQ(request.nFirstCount, 2);
  EXPECT_EQ(request.nSecondCount, 1);
  std::string first(128, '\0');
  first.replace(0, 1, "a");
  first.replace(64, 63, std::string(63, 'b'));
  EXPECT_EQ(calls[0].args[1].extra[0], first);
  EXPECT_EQ(calls[0].args[1].extra[1], std::string("z") + std::string(63, '\0'));
  const auto empty = calls[1].Record<NimbraServerUpdateRequest>(1);
  EXPECT_EQ(empty.nFirstCount, 0);
  EXPECT_EQ(empty.pFirstIds, nullptr);
  EXPECT_EQ(empty.nSecondCount, 0);
  EXPECT_EQ(empty.pSecondIds, nullptr);
}

TEST_F(ServerConfigTest, SwitchWritesTheThirdMemberFirst) {
  Orvane::SwitchServerParam param;
  param.switchValue = 6;
  param.secondText = "second";
  param.firstText = "first";
  servers->SwitchServer(param);
  Run();
  const auto request = NimbraStub::Calls("Nimbra_SwitchServer")[0].Record<NimbraServerSwitchRequest>(1);
  EXPECT_EQ(request.nSwitchValue, 6);
  EXPECT_STREQ(request.szFirstText, "first");
  EXPECT_STREQ(request.szSecondText, "second");
}

TEST_F(ServerConfigTest, DebugStatusPassesItsTextAsGivenWithANumber) {
  const int number = servers->SetServiceLogStatus(3, std::string(100, 'i'));
  const Param param = RunOne();
  EXPECT_EQ(param.operation, 12);
  EXPECT_EQ(param.requestNumber, number);
  const auto calls = NimbraStub::Calls("Nimbra_SetServerDebugStatus");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(1), 3);
  EXPECT_EQ(calls[0].Text(2), std::string(100, 'i'));
}

TEST_F(ServerConfigTest, ExportReadsItsAnswerWhateverTheOutcome) {
  Blob answer(1344);
  answer.Text(0, 1280, std::string(1280, 'p')).Text(1280, 64, std::string(64, 's'));
  NimbraStub::Script("Nimbra_ExportServiceDebugLog", Answer().Return(-7).Output(2, answer));
  Orvane::ServiceDebugLogExportParam param;
  param.exportText1 = std::string(200, '1');
  param.exportValue = 0x123456789LL;
  param.exportText2 = "two";
  const int number = servers->ExportServiceDebugLog(param);
  const Param notice = RunOne();
  EXPECT_EQ(notice.operation, 13);
  EXPECT_EQ(notice.errorCode, -7);
  EXPECT_EQ(notice.requestNumber, number);
  EXPECT_EQ(notice.text1, std::string(64, 's'));
  EXPECT_EQ(notice.text2, std::string(1280, 'p'));
  const auto request = NimbraStub::Calls("Nimbra_ExportServiceDebugLog")[0].Record<NimbraDebugLogExportRequest>(1);
  EXPECT_EQ(std::string(request.szText1), std::string(127, '1'));
  EXPECT_EQ(request.nExportValue, 0x123456789LL);
  EXPECT_STREQ(request.szText2, "two");
}

}  // namespace
}  // namespace OrvaneTest
