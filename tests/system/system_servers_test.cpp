// Server lists and server settings of the system configuration manager.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "system/SystemConfigFixture.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::MediaServerEntry;
using Orvane::ServerBaseInfo;
using Orvane::ServerFunction;

// A buffer answer as the platform writes it: count at 0, then `entries`
// entries of `stride` from 4, every text full to its field; `size` is the
// buffer the manager passed, so nothing is written past it.
Blob BufferAnswer(size_t size, int32_t count, size_t entries, size_t stride, size_t firstWidth, size_t valueAt) {
  Blob buffer(size);
  buffer.Set<int32_t>(0, count);
  for (size_t i = 0; i < entries; ++i) {
    const size_t at = 4 + i * stride;
    buffer.Text(at, firstWidth, std::string(firstWidth, static_cast<char>('A' + i % 26)));
    if (valueAt) buffer.Set<int32_t>(at + valueAt, static_cast<int32_t>(i));
  }
  return buffer;
}

class SystemServersTest : public SystemConfigTest {};

// A count above the buffer's room reads the room; zero empties the store; a failure keeps it.
TEST_F(SystemServersTest, BufferListsReadAtMostTheirRoom) {
  struct Case {
    const char* function;
    size_t outputArg;
    size_t size;
    size_t room;
    size_t stride;
    size_t firstWidth;
    size_t valueAt;
    std::function<int()> query;
    std::function<size_t()> stored;
  };
  const std::vector<Case> cases = {
      {"Nimbra_GetServerList", 1, 26004, 100, 260, 252, 252, [&] { return config->QueryServerList(); },
       [&] {
         std::vector<ServerBaseInfo> list;
         config->GetServerList(list);
         return list.size();
       }},
      {"Nimbra_GetVideoServerList", 2, 31406, 100, 314, 64, 0, [&] { return config->QueryVideoServerList("v"); },
       [&] {
         std::vector<MediaServerEntry> list;
         config->GetVideoServerList(list);
         return list.size();
       }},
      {"Nimbra_GetPicServerList", 2, 31406, 100, 314, 64, 0, [&] { return config->QueryPicServerList("p"); },
       [&] {
         std::vector<MediaServerEntry> list;
         config->GetPicServerList(list);
         return list.size();
       }},
      {"Nimbra_GetServerFunction", 1, 2564, 10, 256, 252, 252, [&] { return config->QueryServerFunction(); },
       [&] {
         std::vector<ServerFunction> list;
         config->GetServerFunction(list);
         return list.size();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    const int32_t over = c.room == 10 ? 11 : 150;
    NimbraStub::Once(c.function, Answer().Output(c.outputArg, BufferAnswer(c.size, over, c.room, c.stride, c.firstWidth,
                                                                           c.valueAt)));
    EXPECT_EQ(c.query(), 0);
    Finish(0);
    EXPECT_EQ(c.stored(), c.room);
    EXPECT_EQ(c.stored(), 0u);  // the getter emptied it

    NimbraStub::Once(c.function,
                     Answer().Output(c.outputArg, BufferAnswer(c.size, 2, 2, c.stride, c.firstWidth, c.valueAt)));
    NimbraStub::Once(c.function, Answer().Return(-5).Output(
                                     c.outputArg, BufferAnswer(c.size, 1, 1, c.stride, c.firstWidth, c.valueAt)));
    c.query();
    Finish(0);
    EXPECT_EQ(Finish(c.query()).errorCode, -5);
    EXPECT_EQ(c.stored(), 2u);  // the failure kept the earlier list

    for (int32_t count : {0, -1}) {
      NimbraStub::Once(c.function,
                       Answer().Output(c.outputArg, BufferAnswer(c.size, 1, 1, c.stride, c.firstWidth, c.valueAt)));
      c.query();
      Finish(0);
      NimbraStub::Once(c.function,
                       Answer().Output(c.outputArg, BufferAnswer(c.size, count, 1, c.stride, c.firstWidth, c.valueAt)));
      c.query();
      Finish(0);
      EXPECT_EQ(c.stored(), 0u) << count;
    }
    const auto calls = NimbraStub::Calls(c.function);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
    EXPECT_EQ(calls[0].Int(c.outputArg + 1), static_cast<long long>(c.size));
  }
}

TEST_F(SystemServersTest, BufferEntriesAreReadWithinTheirFields) {
  NimbraStub::Once(
      "Nimbra_GetServerList",
      Answer().Output(1, BufferAnswer(26004, 1, 1, 260, 252, 0).Set<int32_t>(4 + 252, 7).Set<int32_t>(4 + 256, 8)));
  Blob media = BufferAnswer(31406, 1, 1, 314, 64, 0).Text(4 + 64, 250, std::string(250, 'm'));
  NimbraStub::Once("Nimbra_GetVideoServerList", Answer().Output(2, media));
  Finish(config->QueryServerList());
  Finish(config->QueryVideoServerList(std::string(300, 'x')));
  std::vector<ServerBaseInfo> bases;
  config->GetServerList(bases);
  ASSERT_EQ(bases.size(), 1u);
  EXPECT_EQ(bases[0].serverName, std::string(252, 'A'));
  EXPECT_EQ(bases[0].baseValue1, 7);
  EXPECT_EQ(bases[0].baseValue2, 8);
  std::vector<MediaServerEntry> video;
  std::vector<MediaServerEntry> pictures;
  config->GetPicServerList(pictures);  // the picture list is another store
  EXPECT_TRUE(pictures.empty());
  config->GetVideoServerList(video);
  ASSERT_EQ(video.size(), 1u);
  EXPECT_EQ(video[0].entryKey, std::string(64, 'A'));
  EXPECT_EQ(video[0].entryText, std::string(250, 'm'));
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetVideoServerList")[0].Text(1), std::string(300, 'x'));
}

// The exact buffer the call passed, captured with its size.
void CaptureFunctionBuffer() {
  NimbraStub::Capture("Nimbra_SetServerFunction", [](NimbraStub::Call& call, const std::vector<void*>& raw) {
    call.args[1].extra.push_back(std::string(static_cast<const char*>(raw[1]), static_cast<size_t>(call.Int(2))));
  });
}

TEST_F(SystemServersTest, SetServerFunctionSendsCountThenEntriesOfTwoHundredFiftySix) {
  CaptureFunctionBuffer();
  config->SetServerFunction({ServerFunction{std::string(300, 'n'), 5}, ServerFunction{"short", -1}});
  Finish(0);
  config->SetServerFunction({});
  Finish(0);
  const auto calls = NimbraStub::Calls("Nimbra_SetServerFunction");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Int(2), 4 + 2 * 256);
  const std::string& bytes = calls[0].args[1].extra.at(0);
  int32_t value = 0;
  std::memcpy(&value, bytes.data(), 4);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(bytes.substr(4, 250), std::string(249, 'n') + '\0');  // written at width 250
  EXPECT_EQ(bytes.substr(4 + 250, 2), std::string(2, '\0'));
  std::memcpy(&value, bytes.data() + 4 + 252, 4);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(bytes.substr(4 + 256, 6), std::string("short") + '\0');
  std::memcpy(&value, bytes.data() + 4 + 256 + 252, 4);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(calls[1].Int(2), 4);
  EXPECT_EQ(calls[1].args[1].extra.at(0), std::string(4, '\0'));
}

TEST_F(SystemServersTest, HotSpareNotifiesTheByteWhateverTheOutcome) {
  struct Case {
    int ret;
    bool written;
    int expected;
  };
  for (const Case& c : {Case{0, true, 1}, Case{-3, true, 1}, Case{-3, false, 0}, Case{0, false, 0}}) {
    Answer answer = Answer().Return(c.ret);
    if (c.written) answer.Output(1, Blob(1).Set<uint8_t>(0, 1));
    NimbraStub::Once("Nimbra_GetHotSpareStatus", answer);
    const int number = config->QueryHotSpareStatus();
    const SystemParam param = Finish(number);
    EXPECT_EQ(param.operation, 72);
    EXPECT_EQ(param.requestNumber, number);
    EXPECT_EQ(param.errorCode, c.ret);
    EXPECT_EQ(param.resultValue, c.expected);
  }
}

TEST_F(SystemServersTest, ServersListIsKeptPerRequestAndTakenOnce) {
  Blob entry(452);
  entry.Text(0, 128, std::string(128, 'a')).Text(128, 64, std::string(64, 'b')).Text(192, 252, std::string(252, 'c'));
  entry.Set<int32_t>(444, 4).Set<int32_t>(448, 8);
  NimbraStub::Once("Nimbra_GetServersList", Answer().Deliver(10205, NimbraStub::PlainList({entry, entry}, 452)));
  NimbraStub::Once("Nimbra_GetServersList", Answer().Deliver(10205, NimbraStub::PlainList({}, 452)));
  NimbraStub::Once("Nimbra_GetServersList", Answer().Return(1).Deliver(10205, NimbraStub::PlainList({entry}, 452)));
  const int first = config->QueryServersList();
  EXPECT_EQ(Finish(first).operation, 113);
  const int second = config->QueryServersList();
  Finish(second);
  const int failed = config->QueryServersList();
  Finish(failed);
  std::vector<Orvane::ServersListEntry> list;
  ASSERT_EQ(config->GetServersList(first, list), 0);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].entryText1, std::string(128, 'a'));
  EXPECT_EQ(list[0].entryText2, std::string(64, 'b'));
  EXPECT_EQ(list[0].entryText3, std::string(252, 'c'));
  EXPECT_EQ(list[0].entryValue1, 4);
  EXPECT_EQ(list[0].entryValue2, 8);
  EXPECT_EQ(config->GetServersList(first, list), -1);
  ASSERT_EQ(config->GetServersList(second, list), 0);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(config->GetServersList(failed, list), -1);
  EXPECT_EQ(Orvane::ServersListEntry().entryValue1, 1);
  EXPECT_EQ(Orvane::ServersListEntry().entryValue2, 1);
}

TEST_F(SystemServersTest, AvailableServersReplaceTheStoreOnSuccessOnly) {
  const Blob server = Blob(314).Text(0, 64, std::string(64, 'k')).Text(64, 250, std::string(250, 'v'));
  NimbraStub::Once("Nimbra_GetAvailableServers",
                   Answer().Deliver(NIMBRA_AVAILABLE_SERVERS_RESULT, NimbraStub::PlainList({server}, 314)));
  NimbraStub::Once("Nimbra_GetAvailableServers", Answer().Return(-1).Deliver(
                                                     NIMBRA_AVAILABLE_SERVERS_RESULT, NimbraStub::PlainList({}, 314)));
  const int number = config->QueryAvailableServers();
  EXPECT_EQ(Finish(number).operation, 80);
  Finish(config->QueryAvailableServers());
  for (int i = 0; i < 2; ++i) {  // copied, not emptied
    std::vector<Orvane::TextPairInfo> list;
    EXPECT_EQ(config->GetAvailableServers(list), 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].strFirst, std::string(64, 'k'));
    EXPECT_EQ(list[0].strSecond, std::string(250, 'v'));
  }
}

// Five operations log their failure at level 4, the others at 6.
TEST_F(SystemServersTest, EachOperationLogsItsOwnLines) {
  struct Case {
    const char* function;
    const char* handler;
    std::function<int()> run;
    int code;
    const char* ok;
    const char* failed;
    int failLevel;
  };
  const std::vector<Case> cases = {
      {"Nimbra_GetServerList", "HandleQueryServerList", [&] { return config->QueryServerList(); }, 32,
       "Nimbra_GetServerList success.", "Nimbra_GetServerList failed[-9].", 4},
      {"Nimbra_ChangeServerStatus", "HandleChangeServerStatue", [&] { return config->ChangeServerStatue(true); }, 35,
       "Nimbra_ChangeServerStatus succeed.", "Nimbra_ChangeServerStatus failed, error code = -9.", 4},
      {"Nimbra_ConfigServerPort", "HandleConfigServerPort", [&] { return config->ConfigServerPort("port", 8080); }, 36,
       "Nimbra_ConfigServerPort succeed.", "Nimbra_ConfigServerPort failed, error code = -9.", 4},
      {"Nimbra_GetVideoServerList", "HandleQueryVideoServerList", [&] { return config->QueryVideoServerList(""); }, 37,
       "Nimbra_GetVideoServerList succeed.", "Nimbra_GetVideoServerList failed, error code = -9.", 4},
      {"Nimbra_GetPicServerList", "HandleQueryPicServerList", [&] { return config->QueryPicServerList(""); }, 38,
       "Nimbra_GetPicServerList succeed.", "Nimbra_GetPicServerList failed, error code = -9.", 4},
      {"Nimbra_GetServerFunction", "HandleQueryServerFunction", [&] { return config->QueryServerFunction(); }, 42,
       "Nimbra_GetServerFunction success.", "Nimbra_GetServerFunction failed. error code = -9", 6},
      {"Nimbra_SetServerFunction", "HandleSetServerFunction", [&] { return config->SetServerFunction({}); }, 43,
       "Nimbra_SetServerFunction success.", "Nimbra_SetServerFunction failed. error code = -9", 6},
      {"Nimbra_GetHotSpareStatus", "HandleQueryHotSpareStatus", [&] { return config->QueryHotSpareStatus(); }, 72,
       "Nimbra_GetHotSpareStatus success", "Nimbra_GetHotSpareStatus failed. error code = -9", 6},
      {"Nimbra_GetAvailableServers", "HandleQueryAvailableServers", [&] { return config->QueryAvailableServers(); }, 80,
       "Nimbra_GetAvailableServers success.", "Nimbra_GetAvailableServers failed. error code = -9", 6},
      {"Nimbra_GetServersList", "HandleQueryServersList", [&] { return config->QueryServersList(); }, 113,
       "Nimbra_GetServersList success.", "Nimbra_GetServersList failed. error code = -9", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    for (int ret : {0, -9}) {
      NimbraStub::Reset();
      tovi::DPrintLog::instance()->Clear();
      NimbraStub::Script(c.function, Answer().Return(ret));
      const int number = c.run();
      const SystemParam param = Finish(number);
      EXPECT_EQ(param.operation, c.code);
      EXPECT_EQ(param.errorCode, ret);
      EXPECT_EQ(param.requestNumber, number);
      ASSERT_EQ(NimbraStub::Calls(c.function).size(), 1u);
      EXPECT_EQ(NimbraStub::Calls(c.function)[0].Int(0), kCurrentHandle);
      const auto lines = HandlerLines(c.handler);
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].file, "Logical/Orvane/SystemConfig");
      EXPECT_EQ(lines[0].level, ret == 0 ? 4 : c.failLevel);
      EXPECT_EQ(lines[0].text, ret == 0 ? c.ok : c.failed);
    }
  }
  Finish(config->ChangeServerStatue(true));
  Finish(config->ConfigServerPort(std::string(80, 'p'), 8080));
  EXPECT_EQ(NimbraStub::Calls("Nimbra_ChangeServerStatus")[0].Record<NimbraByteFlag>(1).byValue, 1);
  const auto port = NimbraStub::Calls("Nimbra_ConfigServerPort");
  EXPECT_EQ(port[0].Text(1), std::string(80, 'p'));
  EXPECT_EQ(port[0].Int(2), 8080);
}

TEST_F(SystemServersTest, NotReadyRefusesEveryServerOperation) {
  manager->ClearUserManager();
  const std::vector<std::function<int()>> operations = {
      [&] { return config->QueryHotSpareStatus(); },      [&] { return config->QueryServersList(); },
      [&] { return config->QueryServerList(); },          [&] { return config->QueryAvailableServers(); },
      [&] { return config->ConfigServerPort("p", 1); },   [&] { return config->ChangeServerStatue(false); },
      [&] { return config->QueryServerFunction(); },      [&] { return config->SetServerFunction({}); },
      [&] { return config->QueryVideoServerList("v"); },  [&] { return config->QueryPicServerList("p"); },
  };
  for (const auto& operation : operations) EXPECT_EQ(operation(), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(LogLines().empty());
}

}  // namespace
}  // namespace OrvaneTest
