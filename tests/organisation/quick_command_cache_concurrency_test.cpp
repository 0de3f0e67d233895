// The quick-command cache is replaced on the pool while the screen reads it;
// this program also runs under the thread sanitizer.
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "organisation/QuickCommand.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::IQuickCommandObserver;

using QuickCommandCacheConcurrencyTest = PlatformTest;

// Reads and replacements overlap here: the loop only queues work, and the predicate below takes a
// copy of the cache every time the pump evaluates it.
TEST_F(QuickCommandCacheConcurrencyTest, ReadersSeeWholeListsWhileQueriesReplaceThem) {
  FakeUserManager user;
  auto manager = boost::make_shared<Orvane::CQuickCommand>(7);
  manager->SetUserManager(&user);
  CountingObserver<IQuickCommandObserver> observer;
  manager->AddObserver(&observer);
  NimbraStub::Script("Nimbra_GetUserData",
                     Answer().Buffer(2, Blob::Text("<QuickCommand name=\"a\" url=\"1\"/><QuickCommand name=\"b\" "
                                                   "url=\"2\"/><QuickCommand name=\"c\" url=\"3\"/>")));
  const int kQueries = 40;
  for (int i = 0; i < kQueries; ++i) {
    manager->QueryQuickCommandInfo();
    // Each save adds a notification of its own and must not touch the cache, so the wait ends at 2
    // * 40 = 80 notifications.
    manager->SaveQuickCommandInfo({});
  }
  // Kept outside the lambda and only ever and-ed, so a single torn read stays recorded until the
  // end.
  bool whole = true;
  ASSERT_TRUE(PumpUntil([&] {
    std::vector<Orvane::QucikComandInfo> commands;
    manager->GetQuickCommandInfo(commands);
    // Empty is accepted because a read may come before the first query has finished. A list of one
    // or two entries, or three not ending in "c", would be a half-replaced cache.
    whole = whole && (commands.empty() || (commands.size() == 3u && commands[2].strName == "c"));
    return observer.nNotified == 2 * kQueries;
  }));
  EXPECT_TRUE(whole);
}

}  // namespace
}  // namespace OrvaneTest
