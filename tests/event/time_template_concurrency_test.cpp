#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "collection/Collect.h"
#include "event/TimeTemplateConfig.h"
#include "event/TimeTemplateFixtures.h"
#include "support/HostFakes.h"

namespace OrvaneTest {
namespace {

// Reads the live template from inside its own notification.
class ReadingTemplateObserver : public NotifyHook<Orvane::ITimeTemplateObserver> {
 public:
  void Receive(const Param&) override {
    names.push_back(live->GetName());
    Week week;
    live->GetPeriods(week);
    std::vector<Orvane::TimePeriod> day;
    live->GetDayPeriods(1, day);
    periodCounts.push_back(week.size() + day.size());
  }
  boost::shared_ptr<Orvane::ITimeTemplate> live;
  std::vector<std::string> names;
  std::vector<size_t> periodCounts;
};

// Reads the manager's cache and results from inside its notification.
class ReadingConfigObserver : public NotifyHook<Orvane::ITimeTemplateConfigObserver> {
 public:
  void Receive(const Param& param) override {
    std::vector<int> ids;
    config->GetTimeTemplateIds(ids);
    std::vector<Orvane::TimeTemplateInfo> templates;
    if (config->GetQueryTimeTemplateResult(param.requestNumber, templates)) ++taken;
    for (int id : ids)
      if (auto live = config->GetTimeTemplate(static_cast<unsigned int>(id))) live->GetName();
  }
  boost::shared_ptr<Orvane::ITimeTemplateConfig> config;
  int taken = 0;
};

TEST(TimeTemplateConcurrency, GettersFromObserversWhileRefreshesRun) {
  ASSERT_TRUE(PumpIdle());
  NimbraStub::Reset();
  FakeUserManager user;
  auto manager = boost::make_shared<Orvane::CTimeTemplateConfig>(7);
  boost::shared_ptr<Orvane::ITimeTemplateConfig> config = boost::make_shared<Orvane::CTimeTemplateConfigDelegate>(manager);
  manager->SetUserManager(&user);

  // Each query answers with the template renamed and its first day changed.
  std::vector<NimbraStub::Blob> answers;
  const int kRounds = 40;
  for (int i = 0; i < kRounds; ++i) {
    Week week{{1, std::vector<Orvane::TimePeriod>(static_cast<size_t>(i % 3 + 1), {"00:00", std::to_string(i)})}};
    answers.push_back(NimbraStub::PlainList({PlatformTemplate(1, 4, "name" + std::to_string(i), week)},
                                            kTemplateSize));
  }
  NimbraStub::Once("Nimbra_GetTimeTemplateBaseInfoList", NimbraStub::Answer().Deliver(3004, answers[0]));
  config->QueryTimeTemplate("");
  ASSERT_TRUE(PumpIdle());

  ReadingConfigObserver configObserver;
  configObserver.config = config;
  config->AddObserver(&configObserver);
  ReadingTemplateObserver templateObserver;
  templateObserver.live = config->GetTimeTemplate(4);
  ASSERT_TRUE(templateObserver.live);
  templateObserver.live->AddObserver(&templateObserver);

  for (int i = 1; i < kRounds; ++i)
    NimbraStub::Once("Nimbra_GetTimeTemplateBaseInfoList", NimbraStub::Answer().Deliver(3004, answers[i]));
  std::vector<CPlacedRecord> notices;
  for (int i = 0; i < kRounds; ++i)
    notices.emplace_back(PlatformTemplate(1, 100 + static_cast<uint32_t>(i % 5), "n" + std::to_string(i), {}));
  for (int i = 1; i < kRounds; ++i) {
    config->QueryTimeTemplate("");
    // Notices run on the pool beside the queries, and the UI thread pumps in between.
    manager->OnTimeTemplateChanged(notices[static_cast<size_t>(i)].Get(), static_cast<int>(kTemplateSize));
    if (i % 4 == 0) {
      ASSERT_TRUE(PumpIdle());
    }
  }
  ASSERT_TRUE(PumpIdle());

  EXPECT_EQ(configObserver.taken, kRounds - 1);
  ASSERT_FALSE(templateObserver.names.empty());
  EXPECT_EQ(templateObserver.live->GetName(), "name" + std::to_string(kRounds - 1));
  config->RemoveObserver(&configObserver);
  templateObserver.live->RemoveObserver(&templateObserver);
  NimbraStub::Reset();
}

}  // namespace
}  // namespace OrvaneTest
