/*
 * Sends forty plan queries and forty plan list queries against scripted answers, while an observer
 * fetches each stored answer as its notification arrives. The observer counts the fetches that
 * give the expected content, and the test pumps until both counts reach forty, so a lost or
 * mixed-up answer keeps the wait from ending well.
 */
#include <atomic>
#include <vector>

#include "event/EventConfigTest.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;

// Fetches each answer from inside its notification, as the screens do, while
// other workers are still storing theirs.
class FetchingObserver : public NotifyHook<Orvane::IEventConfigObserver> {
 public:
  explicit FetchingObserver(Orvane::IEventConfig& events) : m_events(events) {}
  void Receive(const Param& param) override {
    if (param.operationType == 1) {
      Orvane::EventInfo info;
      if (m_events.GetQueryEventResult(param.requestNumber, info) == 0 && info.name == "plan") ++nPlans;
      // The first fetch uses the answer up, so this second one under the same number has to fail
      // and nTwice has to stay 0.
      if (m_events.GetQueryEventResult(param.requestNumber, info) == 0) ++nTwice;
    } else if (param.operationType == 15) {
      Orvane::EventPageInfo page;
      if (m_events.GetQueryEventListResult(param.requestNumber, page) == 0 && page.plans.size() == 1 &&
          page.plans[0].vacationTemplateName == "holidays")
        ++nPages;
    }
  }
  std::atomic<int> nPlans{0};
  std::atomic<int> nPages{0};
  std::atomic<int> nTwice{0};

 private:
  Orvane::IEventConfig& m_events;
};

class EventConfigConcurrencyTest : public EventConfigTest {};

TEST_F(EventConfigConcurrencyTest, AnswersStoredByManyWorkersAreFetchedOnceEach) {
  Blob plan(3112);
  plan.Text(64, 250, "plan");
  // Script rather than Once, because one scripted answer has to serve forty calls.
  NimbraStub::Script("Nimbra_GetAlarmPlanEx", Answer().Deliver(3007, plan));
  Blob vacation(336);
  vacation.Text(0, 64, "v1").Text(64, 256, "holidays");
  NimbraStub::Script("Nimbra_GetAlarmVacationTemplateList",
                     Answer().Deliver(3026, NimbraStub::PlainList({vacation}, 336)));
  Blob entry(2680);
  // The "v1" at offset 2592 matches the id of the scripted template, which is how the fetched page
  // comes to say "holidays".
  entry.Text(0, 64, "p1").Text(2592, 64, "v1");
  NimbraStub::Script("Nimbra_GetPageAlarmPlans", Answer().Deliver(3011, NimbraStub::PagedList(1, {entry}, 2680)));

  FetchingObserver fetching(*events);
  events->AddObserver(&fetching);
  const int kRequests = 40;
  for (int i = 0; i < kRequests; ++i) {
    ASSERT_NE(events->QueryEvent("p1"), -1);
    ASSERT_NE(events->QueryEventList(Orvane::QueryEventListParam()), -1);
  }
  ASSERT_TRUE(PumpUntil([&] { return fetching.nPlans == kRequests && fetching.nPages == kRequests; }));
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(fetching.nTwice, 0);
  events->RemoveObserver(&fetching);
}

}  // namespace
}  // namespace OrvaneTest
