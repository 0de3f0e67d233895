// The device-log session and the device-log and number messages.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "system/SystemConfigFixture.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;

NimbraDeviceLogEvent Event(const std::string& session, bool bEnd) {
  NimbraDeviceLogEvent event;
  std::memset(&event, 0, sizeof(event));
  std::memcpy(event.szSession, session.data(), std::min(session.size(), sizeof(event.szSession)));
  event.nEndMark = bEnd ? 1 : 0;
  return event;
}

class DeviceLogTest : public SystemConfigTest {
 protected:
  void StartSession(const std::string& session) {
    NimbraStub::Once("Nimbra_GetDeviceLocalLog", Answer().Output(2, Blob::Text(session)));
    config->QueryDeviceLog("device", 0, 0);
    ASSERT_TRUE(PumpIdle());
    observer.params.clear();
  }
  // The codes the events give, in order.
  std::vector<int> Send(const std::vector<NimbraDeviceLogEvent>& events) {
    for (const NimbraDeviceLogEvent& event : events) manager->OnDeviceLogEvent(&event, sizeof(event));
    EXPECT_TRUE(PumpIdle());
    std::vector<int> codes;
    for (const SystemParam& param : observer.params) codes.push_back(param.operation);
    observer.params.clear();
    return codes;
  }
};

TEST_F(DeviceLogTest, EventsAreMatchedAgainstTheSessionLastStarted) {
  struct Case {
    const char* session;  // nullptr: no session started
    std::vector<NimbraDeviceLogEvent> events;
    std::vector<int> codes;
  };
  const std::vector<Case> cases = {
      {"s1", {Event("s1", false), Event("s1", false)}, {52, 52}},
      {"s1", {Event("s1", true), Event("s1", false)}, {52, 53}},
      {"s1", {Event("other", false), Event("s1", false)}, {53, 52}},
      {nullptr, {Event("", false), Event("x", false)}, {52, 53}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    manager = boost::make_shared<Orvane::CSystemConfig>(kRegistryKey);
    config = boost::make_shared<Orvane::CSystemConfigDelegate>(manager);
    manager->SetUserManager(&user);
    config->AddObserver(&observer);
    if (cases[i].session) StartSession(cases[i].session);
    EXPECT_EQ(Send(cases[i].events), cases[i].codes);
  }
}

TEST_F(DeviceLogTest, ASecondDeviceLogQueryReplacesTheSession) {
  StartSession("first");
  StartSession("second");
  EXPECT_EQ(Send({Event("first", false), Event("second", false)}), (std::vector<int>{53, 52}));
  NimbraStub::Once("Nimbra_GetDeviceLocalLog", Answer().Return(3).Output(2, Blob::Text("third")));
  config->QueryDeviceLog("device", 0, 0);
  ASSERT_TRUE(PumpIdle());
  observer.params.clear();
  EXPECT_EQ(Send({Event("second", false)}), (std::vector<int>{52}));  // a failed query keeps it
}

TEST_F(DeviceLogTest, TheManagerIdentifierIsTheSessionTextReadAsANumber) {
  const std::pair<std::string, int> cases[] = {
      {"123abc", 123}, {"abc", 0}, {"99999999999", INT_MAX}, {" -7", -7}, {std::string(64, '5'), INT_MAX}};
  for (const auto& c : cases) {
    NimbraDeviceLogEvent event = Event("", false);
    std::memcpy(event.szSession, c.first.data(), c.first.size());  // 64 characters fill the field
    manager->OnDeviceLogEvent(&event, sizeof(event));
    ASSERT_TRUE(PumpIdle());
    ASSERT_EQ(observer.params.size(), 1u);
    EXPECT_EQ(observer.params[0].managerId, c.second) << c.first;
    EXPECT_EQ(observer.params[0].deviceLogEvent.text1, c.first.substr(0, 64));
    observer.params.clear();
  }
}

NimbraDeviceLogEntry Entry(const std::string& text4) {
  NimbraDeviceLogEntry entry;
  std::memset(&entry, 'e', sizeof(entry));  // the texts fill their fields
  entry.nNumber320 = 1LL << 40;
  std::memset(entry.szText328, 0, sizeof(entry.szText328));
  std::memcpy(entry.szText328, text4.data(), text4.size());
  return entry;
}

TEST_F(DeviceLogTest, EntriesAreCopiedWithTheirFourthTextCleaned) {
  const std::pair<std::string, std::string> cleaning[] = {
      {"{\"a\":1,\n\"b\":'x'}\r\n", "a:1,b:'x'\r"},
      {"\"\"{}\n\n", ""},
      {"plain, text: kept\r", "plain, text: kept\r"},
  };
  std::vector<NimbraDeviceLogEntry> entries;
  for (const auto& c : cleaning) entries.push_back(Entry(c.first));
  NimbraDeviceLogEvent event;
  std::memset(&event, 'h', sizeof(event));  // both texts full to their fields
  event.nValue120 = 1;
  event.nValue124 = 2;
  event.nValue128 = 3;
  event.nEndMark = 7;
  event.nEntryCount = 3;
  event.pEntries = entries.data();
  manager->OnDeviceLogEvent(&event, sizeof(event));
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  const Orvane::DeviceLogNotifyInfo& info = observer.params[0].deviceLogEvent;
  EXPECT_EQ(observer.params[0].errorCode, 0);
  EXPECT_EQ(observer.params[0].requestNumber, 0);
  EXPECT_EQ(info.text1, std::string(64, 'h'));
  EXPECT_EQ(info.text2, std::string(56, 'h'));
  EXPECT_EQ(info.number1, 1);
  EXPECT_EQ(info.number2, 2);
  EXPECT_EQ(info.number3, 3);
  EXPECT_TRUE(info.flag);
  ASSERT_EQ(info.entries.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(info.entries[i].text1, std::string(56, 'h'));
    EXPECT_EQ(info.entries[i].text2, std::string(250, 'e'));
    EXPECT_EQ(info.entries[i].text3, std::string(70, 'e'));
    EXPECT_EQ(info.entries[i].number1, 1LL << 40);
    EXPECT_EQ(info.entries[i].text4, cleaning[i].second);
  }
}

TEST_F(DeviceLogTest, UnreadableEntriesGiveNoneAndShortPayloadsNothing) {
  const NimbraDeviceLogEntry entry = Entry("x");
  struct Case {
    int32_t count;
    const NimbraDeviceLogEntry* entries;
  };
  for (const Case& c : {Case{0, &entry}, Case{-1, &entry}, Case{3, nullptr}}) {
    NimbraDeviceLogEvent event = Event("s", false);
    event.nEntryCount = c.count;
    event.pEntries = c.entries;
    manager->OnDeviceLogEvent(&event, sizeof(event));
    ASSERT_TRUE(PumpIdle());
    ASSERT_EQ(observer.params.size(), 1u) << c.count;
    EXPECT_TRUE(observer.params[0].deviceLogEvent.entries.empty());
    observer.params.clear();
  }
  const NimbraDeviceLogEvent event = Event("s", false);
  for (int length : {0, 151}) manager->OnDeviceLogEvent(&event, length);
  manager->OnDeviceLogEvent(nullptr, 152);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
}

TEST_F(DeviceLogTest, NumberMessagesCarryTheirNumberAsTheErrorCode) {
  const int32_t number = -77;
  for (int length : {4, 3, 0, 8}) {
    manager->OnNumberEvent(&number, length > 4 ? 4 : length);
  }
  manager->OnNumberEvent(nullptr, 4);
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  for (const SystemParam& param : observer.params) {
    EXPECT_EQ(param.operation, 54);
    EXPECT_EQ(param.errorCode, -77);
    EXPECT_EQ(param.requestNumber, 0);
    EXPECT_EQ(param.managerId, kRegistryKey);
  }
}

}  // namespace
}  // namespace OrvaneTest
