/*
 * Lets results be stored by request handlers while observers take them out again, for cases and
 * inspections side by side. A query gives its result a request number, the notification carries
 * that number, and the observer uses it to fetch the result from inside the callback. Successful
 * fetches are counted, so the totals show whether a result was lost. The observers are local
 * objects registered by address and must be removed before they go out of scope.
 */
#include <atomic>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "map/Investigation.h"
#include "map/RealInspection.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

// Takes each result from inside its notification, as a screen does.
class TakingObserver : public NotifyHook<Orvane::IInvestigationObserver> {
 public:
  // The observer doesn't look at which query finished; it tries both kinds. The expected total of
  // two per round means that one of the two succeeds for a notification.
  void Receive(const Param& param) override {
    std::vector<Orvane::IncidentType> types;
    std::vector<Orvane::IncidentLogo> logos;
    if (cases->GetIncidentTypeResult(param.requestNumber, types) == 0) ++taken;
    if (cases->GetIncidentLogoResult(param.requestNumber, logos) == 0) ++taken;
  }
  boost::shared_ptr<Orvane::IInvestigation> cases;
  // Atomic, so that the count holds even if notifications arrive on a thread other than the one
  // that reads it.
  std::atomic<int> taken{0};
};

class TakingInspectionObserver : public NotifyHook<Orvane::IRealInspectionObserver> {
 public:
  void Receive(const Param& param) override {
    Orvane::InspectPlanProgressInfo progress;
    if (inspection->GetInspectRecordProgressInfo(param.requestNumber, progress) == 0) ++taken;
  }
  boost::shared_ptr<Orvane::IRealInspection> inspection;
  std::atomic<int> taken{0};
};

TEST(CaseStoreConcurrency, HandlersStoreWhileObserversTake) {
  ASSERT_TRUE(PumpIdle());
  NimbraStub::Reset();
  FakeUserManager user;
  FakeGroupManager group;
  auto manager = boost::make_shared<Orvane::CInvestigation>(3);
  manager->SetManagers(&user, &group);
  TakingObserver observer;
  observer.cases = boost::make_shared<Orvane::CInvestigationDelegate>(manager);
  observer.cases->AddObserver(&observer);
  auto inspector = boost::make_shared<Orvane::CRealInspection>(3);
  inspector->SetUserManager(&user);
  TakingInspectionObserver inspectionObserver;
  inspectionObserver.inspection = boost::make_shared<Orvane::CRealInspectionDelegate>(inspector);
  inspectionObserver.inspection->AddObserver(&inspectionObserver);

  const int kRounds = 30;
  for (int i = 0; i < kRounds; ++i) {
    observer.cases->QueryIncidentType();
    observer.cases->QueryIncidentLogo();
    inspectionObserver.inspection->QueryInspectRecordProgressInfo("plan" + std::to_string(i));
    // Waiting on every fifth round lets up to 15 queries pile up, for instance those of rounds 1
    // to 5, so storing and taking can overlap.
    if (i % 5 == 0) {
      ASSERT_TRUE(PumpIdle());
    }
  }
  // Rounds 26 to 29 are still unwaited at this point; the counts are final only after this.
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(observer.taken, 2 * kRounds);
  EXPECT_EQ(inspectionObserver.taken, kRounds);
  observer.cases->RemoveObserver(&observer);
  inspectionObserver.inspection->RemoveObserver(&inspectionObserver);
  NimbraStub::Reset();
}

}  // namespace
}  // namespace OrvaneTest
