// A request carries the platform handle the user manager reported when the
// operation was called, not the one it reports when the worker gets to it.
#include <memory>

#include <gtest/gtest.h>

#include "ManagerOperations.h"
#include "RegistryFixture.h"

namespace OrvaneTest {
namespace {

using Orvane::ManagerKind;

constexpr int kManagerKey = 7;
constexpr int kHandleAtCall = 9;
constexpr int kHandleLater = 11;

// The managers whose operation calls the platform with the handle the user
// manager reports, not with the manager's own key.
const ManagerKind kBindingCurrentHandle[] = {
    ManagerKind::EventConfig,      ManagerKind::RecordConfig,       ManagerKind::SystemConfig,
    ManagerKind::RemoteDevice,     ManagerKind::StorageManager,     ManagerKind::EmapManager,
    ManagerKind::BussinessManager, ManagerKind::RecordBackupConfig, ManagerKind::Investigation,
    ManagerKind::ServerConfig,     ManagerKind::ResourceConfig,     ManagerKind::DomainManager,
    ManagerKind::QuickCommand,     ManagerKind::RealInspection,
};

using BoundHandleTest = RegistryTest;

TEST_F(BoundHandleTest, AWaitingRequestKeepsTheHandleReportedWhenItWasMade) {
  Start();
  user.ReportLogin(kManagerKey);
  for (ManagerKind kind : kBindingCurrentHandle) {
    const ManagerOperation& operation = OperationOf(kind);
    SCOPED_TRACE(operation.name);
    user.SetPlatformHandle(kHandleAtCall);
    auto latch = std::make_shared<NimbraStub::Latch>();
    NimbraStub::Once(operation.function, NimbraStub::Answer().Hold(latch));
    EXPECT_NE(operation.request(*delegate, kManagerKey), -1);
    EXPECT_TRUE(latch->WaitEntered());
    // Same queue: this request waits behind the held one while the login changes.
    EXPECT_NE(operation.request(*delegate, kManagerKey), -1);
    user.SetPlatformHandle(kHandleLater);
    EXPECT_EQ(NimbraStub::CallCount(operation.function), 1u);
    latch->Release();
    ASSERT_TRUE(PumpIdle());
    const auto calls = NimbraStub::Calls(operation.function);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Int(0), kHandleAtCall);
    EXPECT_EQ(calls[1].Int(0), kHandleAtCall);
  }
}

}  // namespace
}  // namespace OrvaneTest
