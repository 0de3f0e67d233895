/*
 * Exercises a live time template on its own. UpdateInfo compares the new record with the one it
 * holds, takes the new one, and queues a notification for a changed name, changed periods or both,
 * which reaches the observer during PumpIdle. A new type, or another order of periods within a
 * day, is taken without a notification, so the getters have to be checked apart from the observer.
 */
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "event/TimeTemplate.h"
#include "event/TimeTemplateFixtures.h"

namespace OrvaneTest {
namespace {

using Orvane::CTimeTemplate;
using Orvane::ITimeTemplateObserver;
using Orvane::TimePeriod;

const TimePeriod A{"08:00", "09:00"};
const TimePeriod B{"12:00", "13:00"};
const TimePeriod C{"18:00", "19:00"};

class TimeTemplateTest : public PlatformTest {
 protected:
  boost::shared_ptr<CTimeTemplate> Live(const Orvane::TimeTemplateInfo& info) {
    auto live = boost::make_shared<CTimeTemplate>(7, info);
    live->AddObserver(&observer);
    return live;
  }
  TemplateObserver observer;
};

// One row of the table below. In operations 0 stands for a changed name and 1 for changed periods;
// when both change, the name is told first.
struct UpdateCase {
  const char* what;
  std::string newName;
  Week newWeek;
  int newType;
  std::vector<int> operations;  // the notifications, in order
};

TEST_F(TimeTemplateTest, UpdateTellsOfNameAndPeriodChanges) {
  // Day 3 is held without periods, so that dropping it or moving it to key 5 has to count as a
  // change although no period is lost.
  const Week old = {{1, {A, B}}, {2, {C}}, {3, {}}};
  const UpdateCase cases[] = {
      {"identical", "week", old, 1, {}},
      {"reordered", "week", {{1, {B, A}}, {2, {C}}, {3, {}}}, 1, {}},
      {"period removed", "week", {{1, {A}}, {2, {C}}, {3, {}}}, 1, {1}},
      {"day emptied", "week", {{1, {A, B}}, {2, {}}, {3, {}}}, 1, {1}},
      {"day dropped", "week", {{1, {A, B}}, {2, {C}}}, 1, {1}},
      {"day added", "week", {{1, {A, B}}, {2, {C}}, {3, {}}, {4, {}}}, 1, {1}},
      {"same days under other keys", "week", {{1, {A, B}}, {2, {C}}, {5, {}}}, 1, {1}},
      {"repeat instead of a period", "week", {{1, {A, A}}, {2, {C}}, {3, {}}}, 1, {1}},
      {"name only", "month", old, 1, {0}},
      {"both", "month", {{1, {A}}, {2, {C}}, {3, {}}}, 1, {0, 1}},
      {"type only", "week", old, 4, {}},
  };
  for (const UpdateCase& c : cases) {
    // The observer is shared by all rows while the template is built anew, so what the last row
    // recorded must go first.
    observer.params.clear();
    auto live = Live(Template(5, "week", old));
    live->UpdateInfo(Template(5, c.newName, c.newWeek, c.newType));
    ASSERT_TRUE(PumpIdle());
    std::vector<int> operations;
    for (const auto& param : observer.params) operations.push_back(param.operationType);
    EXPECT_EQ(operations, c.operations) << c.what;
    for (const auto& param : observer.params) {
      EXPECT_EQ(param.sdkHandle, 7) << c.what;
      EXPECT_EQ(param.timeTemplateId, 5u) << c.what;
      // The name is filled in for a name change and left empty for a change of periods.
      EXPECT_EQ(param.name, param.operationType == ITimeTemplateObserver::eNameChanged ? c.newName : "") << c.what;
      EXPECT_EQ(param.reserved, 0) << c.what;
    }
    // The new record is taken whatever changed.
    EXPECT_EQ(live->GetName(), c.newName) << c.what;
    EXPECT_EQ(live->GetType(), c.newType) << c.what;
    Week now;
    live->GetPeriods(now);
    EXPECT_EQ(now, c.newWeek) << c.what;
  }
}

TEST_F(TimeTemplateTest, ADayFromTwoPeriodsToARepeatIsAChange) {
  // [A,B] to [A,A]: every new period finds an equal old one, yet the day changed.
  auto live = Live(Template(5, "week", {{1, {A, B}}}));
  live->UpdateInfo(Template(5, "week", {{1, {A, A}}}));
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].operationType, ITimeTemplateObserver::ePeriodsChanged);
  // And back again.
  live->UpdateInfo(Template(5, "week", {{1, {B, A}}}));
  ASSERT_TRUE(PumpIdle());
  // The observer was not cleared in between, so this counts one notification for each of the two
  // updates.
  EXPECT_EQ(observer.params.size(), 2u);
}

TEST_F(TimeTemplateTest, DayPeriodsLeaveTheOutputForADayItLacks) {
  auto live = Live(Template(5, "week", {{1, {A}}, {2, {}}}));
  const std::vector<TimePeriod> before{C};
  // The week holds the days 1 and 2, so these are missing keys below, just above and far above
  // them.
  for (int day : {0, 3, 8}) {
    std::vector<TimePeriod> out = before;
    live->GetDayPeriods(day, out);
    EXPECT_EQ(out, before) << day;
  }
  std::vector<TimePeriod> out = before;
  // Day 2 is held, though empty, so the output is overwritten with nothing instead of being left
  // alone.
  live->GetDayPeriods(2, out);
  EXPECT_TRUE(out.empty());
  live->GetDayPeriods(1, out);
  EXPECT_EQ(out, std::vector<TimePeriod>{A});
  // Key 9 is not in the template and must vanish, because GetPeriods replaces the whole map and
  // does not merge into it.
  Week week{{9, {B}}};
  live->GetPeriods(week);
  EXPECT_EQ(week.count(9), 0u);
}

TEST_F(TimeTemplateTest, AnObjectGoneBeforeItsNotificationTellsNobody) {
  auto live = Live(Template(5, "week", {}));
  live->UpdateInfo(Template(5, "renamed", {}));
  // The rename has queued its notification by now. Dropping the last pointer before PumpIdle is
  // what makes it lapse.
  live.reset();
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
}

}  // namespace
}  // namespace OrvaneTest
