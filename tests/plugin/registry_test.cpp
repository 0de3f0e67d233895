#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RegistryFixture.h"

namespace OrvaneTest {
namespace {

using Orvane::ManagerKind;
using Observer = RecordingObserver<Orvane::IAudioFileManagerObserver>;

TEST_F(RegistryTest, NamesItself) {
  EXPECT_EQ(delegate->GetResourceManagerName(), "RemoteConfigManager");
  EXPECT_EQ(delegate->GetPluginName(), "Orvane");
}

TEST_F(RegistryTest, LoginCreatesAllSeventeenForThatHandleOnly) {
  Start();
  user.ReportLogin(7);
  const auto getters = AllGetters(*delegate);
  ASSERT_EQ(getters.size(), kManagerKinds);
  std::set<const void*> distinct;
  for (size_t i = 0; i < getters.size(); ++i) {
    const void* pObject = getters[i](7);
    EXPECT_NE(pObject, nullptr) << "getter " << i;
    distinct.insert(pObject);
    EXPECT_EQ(getters[i](8), nullptr) << "getter " << i;
    EXPECT_EQ(getters[i](0), nullptr) << "getter " << i;
  }
  EXPECT_EQ(distinct.size(), kManagerKinds);
}

TEST_F(RegistryTest, SecondLoginEventKeepsTheSameObjects) {
  Start();
  user.ReportLogin(7);
  const auto getters = AllGetters(*delegate);
  std::vector<const void*> first;
  for (const auto& get : getters) first.push_back(get(7));
  std::vector<const void*> managers;
  ForEachKind([&](auto kind) { managers.push_back(Registry().FindManager<decltype(kind)::value>(7).get()); });
  user.ReportLogin(7);
  for (size_t i = 0; i < getters.size(); ++i) EXPECT_EQ(getters[i](7), first[i]) << "getter " << i;
  size_t i = 0;
  ForEachKind([&](auto kind) { EXPECT_EQ(Registry().FindManager<decltype(kind)::value>(7).get(), managers[i++]); });
}

TEST_F(RegistryTest, SeveralHandlesHaveTheirOwnSets) {
  Start();
  user.ReportLogin(7);
  user.ReportLogin(9);
  EXPECT_NE(delegate->GetAudioFileManager(7), nullptr);
  EXPECT_NE(delegate->GetAudioFileManager(9), nullptr);
  EXPECT_NE(delegate->GetAudioFileManager(7), delegate->GetAudioFileManager(9));
  EXPECT_EQ(Registry().FindManager<ManagerKind::AudioFileManager>(9)->GetPlatformHandle(), 9);
}

TEST_F(RegistryTest, OtherUserManagerEventsCreateNothing) {
  Start();
  UserLogical::UserManagerEvent event;
  event.nEventType = 1;
  event.nPlatformHandle = 7;
  user.FireEvent(event);
  EXPECT_EQ(delegate->GetAudioFileManager(7), nullptr);
}

TEST_F(RegistryTest, EveryManagerIsReadyAtOnce) {
  Start();
  user.ReportLogin(7);
  ExpectReadySet(7);
  EXPECT_EQ(Registry().FindManager<ManagerKind::Investigation>(7)->GroupManager(), &group);
  EXPECT_NE(delegate->GetAudioFileManager(7)->GetAudioFileList("all"), -1);
}

TEST_F(RegistryTest, InitializeRegistersWithTheUserManagerAndItsLoginManager) {
  auto login = user.LoginManager(7);
  Start();
  EXPECT_EQ(user.ObserverCount(), 1u);
  EXPECT_EQ(login->ObserverCount(), 1u);
}

TEST_F(RegistryTest, InitializeWithoutLoginManagerRegistersWithTheUserManagerOnly) {
  Start();
  EXPECT_EQ(user.ObserverCount(), 1u);
  user.ReportLogin(7);
  EXPECT_NE(delegate->GetAudioFileManager(7), nullptr);
}

TEST_F(RegistryTest, InitializeWithAMissingManagerDoesNothing) {
  delegate->Initialize(&user, nullptr);
  delegate->Initialize(nullptr, &group);
  EXPECT_EQ(user.ObserverCount(), 0u);
  EXPECT_EQ(user.nAddObserverCalls, 0);
  user.ReportLogin(7);
  EXPECT_EQ(delegate->GetAudioFileManager(7), nullptr);
  // Handed a login by hand while never started, it creates nothing: such a
  // set could never take a request.
  Registry().OnUserManagerEvent({0, 7});
  ForEachKind([&](auto kind) { EXPECT_EQ(Registry().FindManager<decltype(kind)::value>(7), nullptr); });
  for (const auto& get : AllGetters(*delegate)) EXPECT_EQ(get(7), nullptr);
}

TEST_F(RegistryTest, InitializingTwiceLeavesOneRegistration) {
  auto login = user.LoginManager(7);
  Start();
  Start();
  EXPECT_EQ(user.ObserverCount(), 1u);
  EXPECT_EQ(login->ObserverCount(), 1u);
}

TEST_F(RegistryTest, UninitializeDropsEverythingAndUnregisters) {
  auto login = user.LoginManager(7);
  Start();
  user.ReportLogin(7);
  Registry().Uninitialize();
  for (const auto& get : AllGetters(*delegate)) EXPECT_EQ(get(7), nullptr);
  ForEachKind([&](auto kind) { EXPECT_EQ(Registry().FindManager<decltype(kind)::value>(7), nullptr); });
  EXPECT_EQ(user.ObserverCount(), 0u);
  EXPECT_EQ(login->ObserverCount(), 0u);
  // No longer listening: a login creates nothing.
  user.ReportLogin(7);
  EXPECT_EQ(delegate->GetAudioFileManager(7), nullptr);
  // And it can start again.
  Start();
  user.ReportLogin(7);
  EXPECT_NE(delegate->GetAudioFileManager(7), nullptr);
  EXPECT_EQ(user.ObserverCount(), 1u);
}

TEST_F(RegistryTest, UninitializeUnregistersFromTheLoginManagerItRegisteredWith) {
  auto first = user.LoginManager(7);
  auto second = user.LoginManager(8);
  Start();
  user.SetPlatformHandle(8);
  Registry().Uninitialize();
  EXPECT_EQ(first->ObserverCount(), 0u);
  EXPECT_EQ(second->ObserverCount(), 0u);
}

TEST_F(RegistryTest, DestroyedWithoutUninitializeUnregisters) {
  auto login = user.LoginManager(7);
  Start();
  user.ReportLogin(7);
  auto files = delegate->GetAudioFileManager(7);
  delegate.reset();
  EXPECT_EQ(user.ObserverCount(), 0u);
  EXPECT_EQ(login->ObserverCount(), 0u);
  // A login after the registry is gone reaches nobody.
  user.ReportLogin(7);
  EXPECT_TRUE(user.Push(116, 7));
  // A manager a screen still holds takes no more requests.
  EXPECT_EQ(files->GetAudioFileList("all"), -1);
}

TEST_F(RegistryTest, HeldDelegateAfterUninitializeRefusesNewRequestsButAnswersQueuedOnes) {
  Start();
  user.ReportLogin(7);
  auto files = delegate->GetAudioFileManager(7);
  Observer observer;
  files->AddObserver(&observer);
  auto latch = std::make_shared<NimbraStub::Latch>();
  NimbraStub::Once("Nimbra_AudioGetFileListInfo", NimbraStub::Answer().Hold(latch));
  const int running = files->GetAudioFileList("running");
  ASSERT_TRUE(latch->WaitEntered());
  const int queued = files->GetAudioFileList("queued");
  Registry().Uninitialize();
  EXPECT_EQ(files->GetAudioFileList("late"), -1);
  EXPECT_EQ(files->UpdateAudioFileList("late"), -1);
  latch->Release();
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  EXPECT_EQ(observer.params[0].nRequestNum, running);
  EXPECT_EQ(observer.params[1].nRequestNum, queued);
  EXPECT_EQ(NimbraStub::CallCount("Nimbra_AudioGetFileListInfo"), 2u);
}

TEST_F(RegistryTest, ServerMessagesReachTheManagerOfTheirCode) {
  Start();
  user.ReportLogin(7);
  struct Case {
    int nCode;
    ManagerKind eKind;
  };
  const Case cases[] = {
      {0, ManagerKind::TimeTemplateConfig},   {2, ManagerKind::TimeTemplateConfig},
      {115, ManagerKind::TimeTemplateConfig}, {116, ManagerKind::TimeTemplateConfig},
      {117, ManagerKind::TimeTemplateConfig}, {121, ManagerKind::EventConfig},
      {122, ManagerKind::EventConfig},        {123, ManagerKind::EventConfig},
      {125, ManagerKind::StorageManager},     {126, ManagerKind::StorageManager},
      {127, ManagerKind::StorageManager},     {128, ManagerKind::StorageManager},
      {129, ManagerKind::StorageManager},     {130, ManagerKind::StorageManager},
      {132, ManagerKind::SystemConfig},       {133, ManagerKind::RemoteDevice},
      {134, ManagerKind::RemoteDevice},       {135, ManagerKind::RemoteDevice},
      {224, ManagerKind::SystemConfig},       {225, ManagerKind::SystemConfig},
      {278, ManagerKind::SystemConfig},       {287, ManagerKind::RemoteDevice},
      {311, ManagerKind::SystemConfig},       {312, ManagerKind::SystemConfig},
      {331, ManagerKind::ResourceConfig},     {332, ManagerKind::SystemConfig},
      {344, ManagerKind::SystemConfig},       {345, ManagerKind::SystemConfig},
      {351, ManagerKind::SystemConfig},       {366, ManagerKind::EmapManager},
      {383, ManagerKind::SystemConfig},       {387, ManagerKind::Investigation},
      {1, ManagerKind::None},                 {120, ManagerKind::None},
      {124, ManagerKind::None},               {131, ManagerKind::None},
      {-1, ManagerKind::None},                {3500, ManagerKind::None},
  };
  const char data[72] = {};
  for (const Case& c : cases) {
    UserLogical::ServerMessage message = Message(c.nCode, 7);
    message.pData = data;
    message.nDataLen = sizeof(data);
    EXPECT_EQ(Registry().DispatchServerMessage(message), c.eKind) << "code " << c.nCode;
    // A handle without managers: nothing is reached.
    EXPECT_EQ(Registry().DispatchServerMessage(Message(c.nCode, 8)), ManagerKind::None) << "code " << c.nCode;
  }
  // The login manager's delivery takes the same road.
  EXPECT_TRUE(user.Push(116, 7, data, sizeof(data)));
  EXPECT_TRUE(user.Push(0, 7));
}

TEST_F(RegistryTest, ServerMessagesAfterUninitializeReachNobody) {
  Start();
  user.ReportLogin(7);
  Registry().Uninitialize();
  EXPECT_EQ(Registry().DispatchServerMessage(Message(116, 7)), ManagerKind::None);
}

}  // namespace
}  // namespace OrvaneTest
