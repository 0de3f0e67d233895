#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "map/Investigation.h"
#include "support/HostFakes.h"

namespace OrvaneTest {
namespace {

TEST(InvestigationReadiness, NeedsBothHostManagers) {
  FakeUserManager user;
  FakeGroupManager group;
  auto manager = boost::make_shared<Orvane::CInvestigation>(7);
  EXPECT_FALSE(manager->IsReady());
  manager->SetManagers(&user, nullptr);
  manager->SetManagers(nullptr, &group);
  EXPECT_FALSE(manager->IsReady());
  EXPECT_EQ(manager->GroupManager(), nullptr);
  manager->SetManagers(&user, &group);
  EXPECT_TRUE(manager->IsReady());
  EXPECT_EQ(manager->GroupManager(), &group);
  // A half hand-over later changes nothing.
  manager->SetManagers(nullptr, &group);
  EXPECT_TRUE(manager->IsReady());
  manager->ClearManagers();
  EXPECT_FALSE(manager->IsReady());
  EXPECT_EQ(manager->GroupManager(), nullptr);
}

}  // namespace
}  // namespace OrvaneTest
