/*
 * Runs the quick-command save and query operations through the delegate, with scripted platform
 * answers in place of a server. An operation returns 0 at once when accepted; its outcome arrives
 * as a notification once the pump has run, which is why the helpers queue an answer, start the
 * operation and only then look at the observer. Queries fill a cache in the manager, which the
 * tests read back through the getter, while saves only send text out. The tests also count
 * platform buffers, since a query has to give back the buffer it received whether it succeeded or
 * failed.
 */
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "QuickCommandRecords.h"
#include "organisation/QuickCommand.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::IQuickCommandObserver;
using Orvane::QucikComandInfo;
using Observer = RecordingObserver<IQuickCommandObserver>;
using Commands = std::vector<QucikComandInfo>;

// The two handles differ on purpose: notifications must carry 7 and platform calls 9, so a mix-up
// shows as a wrong number.
const int kManagerHandle = 7;
const int kCurrentHandle = 9;  // what the user manager reports: the calls use it
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

class QuickCommandTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // Without a user manager both operations are refused with -1, as NotReadyRefusesBothOperations
    // shows.
    manager->SetUserManager(&user);
    commands->AddObserver(&observer);
    // The stub's count is not assumed to start at zero, so each test measures against its own
    // baseline.
    nOutstandingBefore = NimbraStub::OutstandingBuffers();
  }

  // Buffers handed out during this test and not released.
  int Outstanding() const { return NimbraStub::OutstandingBuffers() - nOutstandingBefore; }

  // Runs one operation to its notification.
  const IQuickCommandObserver::Param& Finish(int ret) {
    // The answer must be scripted before the operation is passed in, because the pump below runs
    // it to its end. The returned reference points into observer.params, so read it before another
    // operation adds an entry.
    EXPECT_EQ(ret, 0);
    EXPECT_TRUE(PumpIdle());
    EXPECT_FALSE(observer.params.empty());
    // Keeps back() valid when no notification came; the expectation above has already marked the
    // test as failed.
    if (observer.params.empty()) observer.params.emplace_back();
    return observer.params.back();
  }

  // A successful read of the given document.
  void Read(const std::string& document) {
    NimbraStub::Once("Nimbra_GetUserData", Answer().Buffer(2, Blob::Text(document)));
    Finish(commands->QueryQuickCommandInfo());
  }

  // Starts from an empty list, so the result is the cache content alone.
  Commands Cached() {
    Commands out;
    commands->GetQuickCommandInfo(out);
    return out;
  }

  // Declared before the manager and therefore destroyed after it, as the manager is given this
  // object's address in SetUp.
  FakeUserManager user{kCurrentHandle};
  boost::shared_ptr<Orvane::CQuickCommand> manager = boost::make_shared<Orvane::CQuickCommand>(kManagerHandle);
  // Shares the manager above: tests make requests through the delegate and change readiness on the
  // manager itself.
  boost::shared_ptr<Orvane::IQuickCommand> commands = boost::make_shared<Orvane::CQuickCommandDelegate>(manager);
  Observer observer;
  int nOutstandingBefore = 0;
};

TEST_F(QuickCommandTest, NotReadyRefusesBothOperations) {
  manager->ClearUserManager();
  EXPECT_EQ(commands->SaveQuickCommandInfo({Command(1, "a", "b")}), -1);
  EXPECT_EQ(commands->QueryQuickCommandInfo(), -1);
  // Pumping first gives work that was queued in spite of the -1 a chance to show up before the two
  // emptiness checks.
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

TEST_F(QuickCommandTest, SaveWritesTheDocumentAsTheUserData) {
  // The first command covers escaping and an empty url, which is still written as an attribute;
  // the second covers method 0, which is written too.
  const auto& param = Finish(commands->SaveQuickCommandInfo({Command(2, "a & b", ""), Command(0, "c", "http://d")}));
  EXPECT_EQ(param.nPlatformHandle, kManagerHandle);
  EXPECT_EQ(param.nOperation, 0);
  EXPECT_EQ(param.nErrorCode, 0);
  EXPECT_EQ(param.nRequestNum, 0);

  const std::string expected = std::string(kDeclaration) +
                               "<QuickCommand name=\"a &amp; b\" url=\"\" method=\"2\" />\n"
                               "<QuickCommand name=\"c\" url=\"http://d\" method=\"0\" />\n";
  const auto calls = NimbraStub::Calls("Nimbra_SaveUserData");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
  EXPECT_EQ(calls[0].Text(1), "quickcmd.xml");
  EXPECT_EQ(calls[0].Text(2), expected);
  // The length counts the text without a terminating null.
  EXPECT_EQ(calls[0].Int(3), static_cast<long long>(expected.size()));
}

// One platform return value with the log level and text it must lead to: level 4 for success, 6
// for failure.
struct LogCase {
  int ret;
  int level;
  std::string text;
};

TEST_F(QuickCommandTest, SaveLogsTheOutcomeWithTheUserDataName) {
  for (const LogCase& c : {LogCase{0, 4, "Nimbra_SaveUserData success. user data name = quickcmd.xml"},
                           LogCase{-4, 6, "Nimbra_SaveUserData failed. user data name = quickcmd.xml, error code = -4"}}) {
    // The log is one shared instance; without clearing it the second round would find two lines
    // where one is expected.
    tovi::DPrintLog::instance()->Clear();
    NimbraStub::Once("Nimbra_SaveUserData", Answer().Return(c.ret));
    EXPECT_EQ(Finish(commands->SaveQuickCommandInfo({})).nErrorCode, c.ret);
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].function, "Orvane::CQuickCommand::HandleSaveQuickCommandInfo");
    EXPECT_EQ(lines[0].file, "Logical/Orvane/QuickCommand");
    EXPECT_EQ(lines[0].level, c.level);
    EXPECT_EQ(lines[0].text, c.text);
  }
}

TEST_F(QuickCommandTest, QueryFillsTheCacheAndReleasesTheBuffer) {
  // Three elements go in and two come out: n2 lacks a method and gets 0, n3 lacks a url and is
  // dropped.
  Read(std::string(kDeclaration) + "<QuickCommand name=\"n1\" url=\"u1\" method=\"5\"/>"
                                   "<QuickCommand name=\"n2\" url=\"u2\"/>"
                                   "<QuickCommand name=\"n3\" method=\"1\"/>");
  const auto& param = observer.params.back();
  EXPECT_EQ(param.nPlatformHandle, kManagerHandle);
  EXPECT_EQ(param.nOperation, 1);
  EXPECT_EQ(param.nErrorCode, 0);
  EXPECT_EQ(param.nRequestNum, 0);
  EXPECT_EQ(Describe(Cached()), (std::vector<std::string>{"n1|u1|5", "n2|u2|0"}));
  const auto calls = NimbraStub::Calls("Nimbra_GetUserData");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
  EXPECT_EQ(calls[0].Text(1), "quickcmd.xml");
  EXPECT_EQ(NimbraStub::ReleasedBuffers(), 1);
  EXPECT_EQ(Outstanding(), 0);
  const auto lines = LogLines("Orvane::CQuickCommand::HandleQueryQuickCommandInfo");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[0].text, "Nimbra_GetUserData success. user data name = quickcmd.xml");
}

TEST_F(QuickCommandTest, AFailedQueryKeepsTheCacheAndStillReleasesTheBuffer) {
  Read("<QuickCommand name=\"kept\" url=\"k\"/>");
  // The failing call hands out a well-formed buffer as well, so the test can tell that its content
  // is ignored but its memory is still released.
  NimbraStub::Once("Nimbra_GetUserData",
                   Answer().Return(-3).Buffer(2, Blob::Text("<QuickCommand name=\"new\" url=\"n\"/>")));
  EXPECT_EQ(Finish(commands->QueryQuickCommandInfo()).nErrorCode, -3);
  EXPECT_EQ(Describe(Cached()), (std::vector<std::string>{"kept|k|0"}));
  // One release for the successful read and one for the failed one.
  EXPECT_EQ(NimbraStub::ReleasedBuffers(), 2);
  EXPECT_EQ(Outstanding(), 0);
  const auto lines = LogLines("Orvane::CQuickCommand::HandleQueryQuickCommandInfo");
  // The log is not cleared here, so index 0 belongs to the first read and index 1 to the failure.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].level, 6);
  EXPECT_EQ(lines[1].text, "Nimbra_GetUserData failed. user data name = quickcmd.xml, error code = -3");
}

// A successful read of missing, malformed or wrapped data empties the cache.
TEST_F(QuickCommandTest, ASuccessfulReadWithoutCommandsEmptiesTheCache) {
  const std::vector<std::string> documents = {
      "<Root><QuickCommand name=\"a\" url=\"b\"/></Root>",
      "<QuickCommand name=\"a\" url=\"b\"",
      "",
  };
  for (const std::string& document : documents) {
    // Filled again in each round, so that an empty cache afterwards can only come from the second
    // read.
    Read("<QuickCommand name=\"old\" url=\"o\"/>");
    ASSERT_EQ(Cached().size(), 1u);
    Read(document);
    EXPECT_EQ(observer.params.back().nErrorCode, 0) << document;
    EXPECT_TRUE(Cached().empty()) << document;
  }
  Read("<QuickCommand name=\"old\" url=\"o\"/>");
  NimbraStub::Once("Nimbra_GetUserData", Answer());  // no buffer at all
  EXPECT_EQ(Finish(commands->QueryQuickCommandInfo()).nErrorCode, 0);
  EXPECT_TRUE(Cached().empty());
  EXPECT_EQ(Outstanding(), 0);
}

TEST_F(QuickCommandTest, SavingLeavesTheCacheAlone) {
  Read("<QuickCommand name=\"before\" url=\"b\"/>");
  // The cache changes by a query alone; a screen that wants to see saved commands has to query
  // again.
  Finish(commands->SaveQuickCommandInfo({Command(1, "after", "a")}));
  EXPECT_EQ(Describe(Cached()), (std::vector<std::string>{"before|b|0"}));
}

TEST_F(QuickCommandTest, GetReplacesTheOutputContent) {
  Read("<QuickCommand name=\"one\" url=\"1\"/>");
  // Two entries go in and one comes out: the getter replaces the list, while ParseQuickCommandXml
  // appends to it.
  Commands out = {Command(9, "x", "y"), Command(8, "z", "w")};
  commands->GetQuickCommandInfo(out);
  EXPECT_EQ(Describe(out), (std::vector<std::string>{"one|1|0"}));
}

}  // namespace
}  // namespace OrvaneTest
