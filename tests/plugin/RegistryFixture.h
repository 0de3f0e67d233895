#pragma once
// A registry with the fake host managers, and helpers over all its kinds.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "plugin/RemoteConfigManager.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {

constexpr size_t kManagerKinds = static_cast<size_t>(Orvane::ManagerKind::None);

// Calls f(std::integral_constant<ManagerKind, K>) for every kind, in member order.
template <class F, size_t... I>
void ForEachKindImpl(F&& f, std::index_sequence<I...>) {
  (f(std::integral_constant<Orvane::ManagerKind, static_cast<Orvane::ManagerKind>(I)>()), ...);
}
template <class F>
void ForEachKind(F&& f) {
  ForEachKindImpl(std::forward<F>(f), std::make_index_sequence<kManagerKinds>());
}

// Every getter of the registry's interface, as "the object it returns for the handle".
inline std::vector<std::function<const void*(int)>> AllGetters(Orvane::IRemoteConfigManager& r) {
  return {
      [&r](int h) -> const void* { return r.GetEventConfig(h).get(); },
      [&r](int h) -> const void* { return r.GetRecordConfig(h).get(); },
      [&r](int h) -> const void* { return r.GetTimeTemplateConfig(h).get(); },
      [&r](int h) -> const void* { return r.GetSystemConfig(h).get(); },
      [&r](int h) -> const void* { return r.GetRemoteDevice(h).get(); },
      [&r](int h) -> const void* { return r.GetStorageManager(h).get(); },
      [&r](int h) -> const void* { return r.GetAudioFileManager(h).get(); },
      [&r](int h) -> const void* { return r.GetEmapManager(h).get(); },
      [&r](int h) -> const void* { return r.GetBussinessManager(h).get(); },
      [&r](int h) -> const void* { return r.GetRecordBackupConfig(h).get(); },
      [&r](int h) -> const void* { return r.GetInvestigation(h).get(); },
      [&r](int h) -> const void* { return r.GetServerConfig(h).get(); },
      [&r](int h) -> const void* { return r.GetResourceConfig(h).get(); },
      [&r](int h) -> const void* { return r.GetDomainManager(h).get(); },
      [&r](int h) -> const void* { return r.GetQuickCommand(h).get(); },
      [&r](int h) -> const void* { return r.GetP2PServerManager(h).get(); },
      [&r](int h) -> const void* { return r.GetRealInspection(h).get(); },
  };
}

class RegistryTest : public PlatformTest {
 protected:
  Orvane::CRemoteConfigManager& Registry() { return *delegate->GetRemoteConfigManager(); }
  void Start() { delegate->Initialize(&user, &group); }
  // Every manager of the handle's set exists, for that handle, and takes requests.
  void ExpectReadySet(int nPlatformHandle) {
    ForEachKind([&](auto kind) {
      auto pManager = Registry().FindManager<decltype(kind)::value>(nPlatformHandle);
      ASSERT_NE(pManager, nullptr);
      EXPECT_TRUE(pManager->IsReady()) << static_cast<int>(decltype(kind)::value);
      EXPECT_EQ(pManager->GetPlatformHandle(), nPlatformHandle);
    });
  }
  UserLogical::ServerMessage Message(int nCode, int nPlatformHandle) {
    UserLogical::ServerMessage message;
    message.nCode = nCode;
    message.nPlatformHandle = nPlatformHandle;
    return message;
  }

  FakeUserManager user{7};
  FakeGroupManager group;
  boost::shared_ptr<Orvane::CRemoteConfigManagerDelegate> delegate =
      boost::shared_ptr<Orvane::CRemoteConfigManagerDelegate>(new Orvane::CRemoteConfigManagerDelegate());
};

}  // namespace OrvaneTest
