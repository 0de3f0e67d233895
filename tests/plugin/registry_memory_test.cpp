// The registry's two host-thread entry points under memory exhaustion: a login
// or a server message whose work cannot get its memory is dropped inside the
// registry, and what it left half done is finished by the next one.
#include <cstring>
#include <vector>

#include "RegistryFixture.h"
#include "support/AllocationFailure.h"

namespace OrvaneTest {
namespace {

constexpr long kMostAllocations = 100000;

// Fails the 0th, 1st, 2nd... allocation of the call in turn until a run needs
// none to fail; no run may throw. The count of runs, or -1 if none completed.
template <class F>
long RunUntilItCompletes(F call) {
  for (long n = 0; n < kMostAllocations; ++n) {
    FailAllocationAfter(n);
    bool bThrew = false;
    try {
      call();
    } catch (...) {
      bThrew = true;
    }
    const bool bFailed = DisarmAllocationFailure();
    EXPECT_FALSE(bThrew) << "allocation " << n;
    if (bThrew) return -1;
    if (!bFailed) return n + 1;
  }
  return -1;
}

TEST_F(RegistryTest, LoginsAndMessagesWithoutMemoryAreDroppedAndTheNextOnesFinishTheWork) {
  Start();
  UserLogical::UserManagerEvent login;
  login.nEventType = UserLogical::eUserLogin;
  login.nPlatformHandle = 7;
  user.LoginManager(7);  // the host's, made before the plug-in is short of memory
  EXPECT_GT(RunUntilItCompletes([&] { Registry().OnUserManagerEvent(login); }), 1);
  ExpectReadySet(7);
  EXPECT_TRUE(user.LoginManager(7)->HasObserver(&Registry()));

  RecordingObserver<Orvane::IRemoteDeviceObserver> observer;
  delegate->GetRemoteDevice(7)->AddObserver(&observer);
  std::vector<char> record(60, 'm');
  UserLogical::ServerMessage message;
  message.nCode = 133;
  message.pData = record.data();
  message.nDataLen = static_cast<int>(record.size());
  message.nPlatformHandle = 7;
  const long runs = RunUntilItCompletes([&] { Registry().OnLoginManagerMessage(message); });
  EXPECT_GT(runs, 1);
  ASSERT_TRUE(PumpIdle());
  // Only the run that had all its memory queued its notice.
  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].nOperation, Orvane::eServerMessage133);
  EXPECT_EQ(observer.params[0].strParam1, std::string(56, 'm'));
}

}  // namespace
}  // namespace OrvaneTest
