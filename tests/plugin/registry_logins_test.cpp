// Logins reported after the start, several handles and login managers, and a
// login reported while the registry is stopped.
#include <string>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Orvane/IRemoteDevice.h"
#include "Orvane/IResourceConfig.h"
#include "Nimbra/NimbraResourceAllocation.h"
#include "RegistryFixture.h"

namespace OrvaneTest {
namespace {

using DeviceObserver = RecordingObserver<Orvane::IRemoteDeviceObserver>;
using ResourceObserver = RecordingObserver<Orvane::IResourceConfigObserver>;

// A user manager whose handles all share one login manager.
class SharedLoginUserManager : public FakeUserManager {
 public:
  boost::shared_ptr<UserLogical::ILoginManager> GetLoginManager(int) override { return login; }
  boost::shared_ptr<UserLogical::CLoginManager> login = boost::make_shared<UserLogical::CLoginManager>();
};

class RegistryLoginTest : public RegistryTest {
 protected:
  // Logins of handles 7 and 9, each with a login manager of its own.
  std::pair<boost::shared_ptr<UserLogical::CLoginManager>, boost::shared_ptr<UserLogical::CLoginManager>> LogIn7And9() {
    user.ReportLogin(7);
    user.ReportLogin(9);
    return {user.LoginManager(7), user.LoginManager(9)};
  }
  // Pushes a message of the code and length (no NUL in it, unless filled
  // otherwise) to the handle through its login manager, and lets every
  // notification arrive.
  void Push(int nCode, int nPlatformHandle, size_t nLength, char cFill = 'q') {
    const std::vector<char> data(nLength, cFill);
    ASSERT_TRUE(user.Push(nCode, nPlatformHandle, data.data(), static_cast<int>(data.size())));
    ASSERT_TRUE(PumpIdle());
  }
};

TEST_F(RegistryLoginTest, StartBeforeTheLoginHearsTheMessagesOfEveryRoutedManager) {
  Start();  // no login manager exists yet, as with the host program
  user.ReportLogin(7);
  EXPECT_TRUE(user.LoginManager(7)->HasObserver(&Registry()));
  DeviceObserver device;
  ResourceObserver resource;
  delegate->GetRemoteDevice(7)->AddObserver(&device);
  delegate->GetResourceConfig(7)->AddObserver(&resource);
  struct Case {
    int nCode;
    size_t nLength;
    bool bDevice;  // else the resource manager takes it
    int nOperation;
  };
  const Case cases[] = {
      {133, 60, true, Orvane::eServerMessage133},
      {134, 1368, true, Orvane::eServerMessage134},
      {135, 72, true, Orvane::eServerMessage135},
      {287, 72, true, Orvane::eServerMessage287},
      {331, sizeof(NimbraAllocateBackInfo), false, Orvane::IResourceConfigObserver::eAllocateBackInfo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nCode);
    device.params.clear();
    resource.params.clear();
    Push(c.nCode, 7, c.nLength);
    ASSERT_EQ(device.params.size(), c.bDevice ? 1u : 0u);
    ASSERT_EQ(resource.params.size(), c.bDevice ? 0u : 1u);
    EXPECT_EQ(c.bDevice ? device.params[0].nOperation : resource.params[0].nOperation, c.nOperation);
  }
  // Every other routed code reaches the registry's routing without harm. Some
  // of their records hold pointers the server sets, so the data is zeros:
  // no entries, no texts.
  for (int nCode : {0, 2, 115, 116, 117, 121, 122, 123, 125, 126, 127, 128, 129, 130, 132, 224, 225, 278, 311, 312,
                    332, 344, 345, 351, 366, 383, 387})
    Push(nCode, 7, 72, '\0');
  delegate->GetRemoteDevice(7)->RemoveObserver(&device);
  delegate->GetResourceConfig(7)->RemoveObserver(&resource);
}

TEST_F(RegistryLoginTest, TwoHandlesWithTwoLoginManagersEachDeliverToTheirOwnSet) {
  Start();
  auto [login7, login9] = LogIn7And9();
  ASSERT_NE(login7, login9);
  EXPECT_EQ(login7->ObserverCount(), 1u);
  EXPECT_EQ(login9->ObserverCount(), 1u);
  DeviceObserver device7, device9;
  delegate->GetRemoteDevice(7)->AddObserver(&device7);
  delegate->GetRemoteDevice(9)->AddObserver(&device9);
  Push(135, 9, 72);
  EXPECT_TRUE(device7.params.empty());
  ASSERT_EQ(device9.params.size(), 1u);
  EXPECT_EQ(device9.params[0].nPlatformHandle, 9);
  Push(135, 7, 72);
  ASSERT_EQ(device7.params.size(), 1u);
  EXPECT_EQ(device7.params[0].nPlatformHandle, 7);
  EXPECT_EQ(device9.params.size(), 1u);
  delegate->GetRemoteDevice(7)->RemoveObserver(&device7);
  delegate->GetRemoteDevice(9)->RemoveObserver(&device9);
  // The stop leaves neither login manager with the registry.
  Registry().Uninitialize();
  EXPECT_EQ(login7->ObserverCount(), 0u);
  EXPECT_EQ(login9->ObserverCount(), 0u);
}

TEST_F(RegistryLoginTest, DestroyedRegistryLeavesNoLoginManagerWithIt) {
  Start();
  auto [login7, login9] = LogIn7And9();
  delegate.reset();
  EXPECT_EQ(login7->ObserverCount(), 0u);
  EXPECT_EQ(login9->ObserverCount(), 0u);
  EXPECT_EQ(user.ObserverCount(), 0u);
}

TEST_F(RegistryLoginTest, HandlesSharingALoginManagerRegisterWithItOnce) {
  SharedLoginUserManager shared;
  delegate->Initialize(&shared, &group);
  EXPECT_EQ(shared.login->ObserverCount(), 1u);  // the current handle's, at the start
  shared.ReportLogin(7);
  shared.ReportLogin(9);
  shared.ReportLogin(7);
  EXPECT_EQ(shared.login->ObserverCount(), 1u);
  EXPECT_NE(delegate->GetRemoteDevice(9), nullptr);
  Registry().Uninitialize();
  EXPECT_EQ(shared.login->ObserverCount(), 0u);
}

TEST_F(RegistryLoginTest, ALoginWhileStoppedLeavesNoDeadSetAfterTheRestart) {
  Start();
  Registry().Uninitialize();
  // The event reaches the registry after its stop (as one on its way would).
  Registry().OnUserManagerEvent({0, 7});
  ForEachKind([&](auto kind) { EXPECT_EQ(Registry().FindManager<decltype(kind)::value>(7), nullptr); });
  Start();
  user.ReportLogin(7);
  ExpectReadySet(7);
  EXPECT_NE(delegate->GetAudioFileManager(7)->GetAudioFileList("all"), -1);
  DeviceObserver device;
  delegate->GetRemoteDevice(7)->AddObserver(&device);
  Push(135, 7, 72);
  EXPECT_EQ(device.params.size(), 1u);
  delegate->GetRemoteDevice(7)->RemoveObserver(&device);
}

}  // namespace
}  // namespace OrvaneTest
