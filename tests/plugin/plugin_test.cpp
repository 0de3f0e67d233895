#include <memory>

#include <gtest/gtest.h>

#include "plugin/Orvane.h"
#include "plugin/ResourceManagerList.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

class PluginTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    VexoPluginAPI::Testing::ResetRegistrations();
  }
  void TearDown() override {
    delete Plugin();
    PlatformTest::TearDown();
  }
  // The single object, as the host gets it from the entry point.
  static Orvane::COrvane* Plugin() {
    return static_cast<Orvane::COrvane*>(Orvane::COrvane::GetInstance());
  }

  FakeUserManager user{7};
  FakeGroupManager group;
};

TEST_F(PluginTest, EntryPointReturnsOneObjectAndRegistersItOnEveryCall) {
  VexoPluginAPI::IPluginAPI* first = Orvane::COrvane::GetInstance();
  VexoPluginAPI::IPluginAPI* second = Orvane::COrvane::GetInstance();
  EXPECT_EQ(first, second);
  EXPECT_EQ(VexoPluginAPI::Testing::RegistrationCount(), 2);
  EXPECT_EQ(VexoPluginAPI::Testing::LastRegisteredInstance(), first);
  EXPECT_NE(dynamic_cast<VexoPluginAPI::IClientLogicalPluginAPI*>(first), nullptr);
}

TEST_F(PluginTest, EntryPointAfterTheHostDestroyedTheObjectMakesAFreshOne) {
  Orvane::COrvane* old = Plugin();
  NamedResourceManager other("Other");
  EXPECT_TRUE(old->AddResourceManager(&other));
  delete old;
  // A fresh object: its list is empty again (the freed one is never handed out).
  Orvane::COrvane* fresh = Plugin();
  EXPECT_TRUE(fresh->AddResourceManager(&other));
  EXPECT_EQ(fresh->GetPluginName(), "Orvane");
}

TEST_F(PluginTest, NamesAndResourceManager) {
  Orvane::COrvane* plugin = Plugin();
  EXPECT_EQ(plugin->GetPluginName(), "Orvane");
  Orvane::CRemoteConfigManagerDelegate* registry = plugin->GetResourceManager();
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(plugin->GetResourceManager(), registry);
  VexoPluginAPI::IClientLogicalPluginAPI* host = plugin;
  EXPECT_EQ(host->GetResourceManager(), registry);
  EXPECT_EQ(host->GetResourceManager()->GetResourceManagerName(), "RemoteConfigManager");
  plugin->ReservedPluginOperation();
  plugin->ReservedLogicalOperation();
}

TEST_F(PluginTest, AddingTwiceAndRemovingTwice) {
  Orvane::COrvane* plugin = Plugin();
  EXPECT_TRUE(plugin->AddResourceManager(&user));
  EXPECT_FALSE(plugin->AddResourceManager(&user));
  EXPECT_TRUE(plugin->RemoveResourceManager(&user));
  EXPECT_TRUE(plugin->RemoveResourceManager(&user));
  EXPECT_TRUE(plugin->AddResourceManager(&user));
}

TEST_F(PluginTest, StartBeforeTheHostManagersWereAddedCreatesNothing) {
  Orvane::COrvane* plugin = Plugin();
  EXPECT_TRUE(plugin->Start());
  plugin->AddResourceManager(&user);
  EXPECT_TRUE(plugin->Start());  // still no group manager
  user.ReportLogin(7);
  EXPECT_EQ(user.ObserverCount(), 0u);
  EXPECT_EQ(plugin->GetResourceManager()->GetAudioFileManager(7), nullptr);
}

TEST_F(PluginTest, StartThenLoginThenStop) {
  Orvane::COrvane* plugin = Plugin();
  plugin->AddResourceManager(&group);
  plugin->AddResourceManager(&user);
  EXPECT_TRUE(plugin->Start());
  user.ReportLogin(7);
  EXPECT_NE(plugin->GetResourceManager()->GetAudioFileManager(7), nullptr);
  plugin->Stop();
  EXPECT_EQ(plugin->GetResourceManager()->GetAudioFileManager(7), nullptr);
  EXPECT_EQ(user.ObserverCount(), 0u);
  plugin->Stop();  // a second stop is harmless
}

TEST_F(PluginTest, DestroyedWithoutStopLeavesNoObserverBehind) {
  Orvane::COrvane* plugin = Plugin();
  plugin->AddResourceManager(&group);
  plugin->AddResourceManager(&user);
  plugin->Start();
  user.ReportLogin(7);
  delete plugin;
  EXPECT_EQ(user.ObserverCount(), 0u);
  EXPECT_EQ(user.LoginManager(7)->ObserverCount(), 0u);
}

class ResourceManagerListTest : public ::testing::Test {
 protected:
  Orvane::CResourceManagerList list;
  FakeUserManager user;
  FakeUserManager otherUser;
  FakeGroupManager group;
};

TEST_F(ResourceManagerListTest, FindsTheUserAndGroupManagersByName) {
  EXPECT_EQ(list.GetUserManager(), nullptr);
  EXPECT_EQ(list.GetGroupManager(), nullptr);
  list.AddResourceManager(&group);
  list.AddResourceManager(&user);
  EXPECT_EQ(list.GetUserManager(), &user);
  EXPECT_EQ(list.GetGroupManager(), &group);
  EXPECT_EQ(list.FindResourceManager("UserManager"), &user);
  EXPECT_EQ(list.FindResourceManager("UserManage"), nullptr);
  EXPECT_EQ(list.FindResourceManager("UserManagers"), nullptr);
}

TEST_F(ResourceManagerListTest, TheEarlierOfTwoNamesakesIsFound) {
  list.AddResourceManager(&otherUser);
  list.AddResourceManager(&user);
  EXPECT_EQ(list.GetUserManager(), &otherUser);
}

TEST_F(ResourceManagerListTest, ANamesakeOfAnotherTypeIsNotAUserManager) {
  NamedResourceManager impostor("UserManager");
  NamedResourceManager groupImpostor("GroupManager");
  list.AddResourceManager(&impostor);
  list.AddResourceManager(&groupImpostor);
  list.AddResourceManager(&user);
  EXPECT_EQ(list.GetUserManager(), nullptr);
  EXPECT_EQ(list.GetGroupManager(), nullptr);
}

TEST_F(ResourceManagerListTest, NullEntriesArePassedOver) {
  EXPECT_TRUE(list.AddResourceManager(nullptr));
  EXPECT_FALSE(list.AddResourceManager(nullptr));
  list.AddResourceManager(&user);
  EXPECT_EQ(list.GetUserManager(), &user);
}

TEST_F(ResourceManagerListTest, RemovingKeepsTheOrderOfTheOthers) {
  list.AddResourceManager(&otherUser);
  list.AddResourceManager(&group);
  list.AddResourceManager(&user);
  EXPECT_TRUE(list.RemoveResourceManager(&group));
  EXPECT_TRUE(list.RemoveResourceManager(&group));
  EXPECT_EQ(list.Size(), 2u);
  EXPECT_EQ(list.GetUserManager(), &otherUser);
  EXPECT_TRUE(list.RemoveResourceManager(&otherUser));
  EXPECT_EQ(list.GetUserManager(), &user);
}

}  // namespace
}  // namespace OrvaneTest
