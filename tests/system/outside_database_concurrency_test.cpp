// The outside-database password is encoded by the worker and decoded by the
// caller under one lock: a getter running beside queries sees a whole old or
// a whole new password, never a mix.
#include <atomic>
#include <cstring>
#include <set>
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Nimbra/Nimbra.h"
#include "Nimbra/NimbraTestPassword.h"
#include "support/HostFakes.h"
#include "support/Platform.h"
#include "support/SecretScan.h"
#include "system/SystemConfig.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;

const std::string kPasswords[2] = {"First#Base-1111", "Second#Base-22222222"};

// The passwords the server hands over, and the shared scan of the log for
// them and their encoded forms at the end of every test.
class OutsideDataBaseConcurrencyTest : public PlatformTest {
 protected:
  void TearDown() override {
    CSecretScan scan;
    for (const std::string& password : kPasswords)
      scan.Secret(password).Encoded(NimbraStub::TestEncodeDevicePassword(password), "test-encoded:");
    EXPECT_TRUE(scan.LogIsClean(LogLines()));
    PlatformTest::TearDown();
  }
};

TEST_F(OutsideDataBaseConcurrencyTest, GetterSeesAWholePasswordWhileQueriesReplaceIt) {
  const auto& passwords = kPasswords;
  std::atomic<int> served{0};
  NimbraStub::Script("Nimbra_GetOutsideDataBaseConfig", Answer().Do([&](const std::vector<void*>& raw) {
    auto* record = static_cast<NimbraOutsideDataBaseRecord*>(raw[1]);
    const std::string& password = passwords[served++ % 2];
    std::memcpy(record->szPassword, password.c_str(), password.size() + 1);
  }));
  NimbraStub::Script("Nimbra_EncodeDevicePWD", NimbraStub::EncodeDevicePasswordAnswer());
  NimbraStub::Script("Nimbra_DecodeDevicePWD", NimbraStub::DecodeDevicePasswordAnswer());

  FakeUserManager user(9);
  auto manager = boost::make_shared<Orvane::CSystemConfig>(7);
  manager->SetUserManager(&user);
  CountingObserver<Orvane::ISystemConfigObserver> observer;
  manager->AddObserver(&observer);

  const int kQueries = 200;
  for (int i = 0; i < kQueries; ++i) ASSERT_EQ(manager->QueryOutsideDataBaseConfig(), 0);
  const std::set<std::string> whole = {"", passwords[0], passwords[1]};
  while (served.load() < kQueries) {
    Orvane::OutsideDataBaseInfo info;
    ASSERT_EQ(manager->GetOutsideDataBaseConfig(info), 0);
    ASSERT_EQ(whole.count(info.password), 1u) << info.password;
  }
  ASSERT_TRUE(PumpUntil([&] { return observer.nNotified.load() == kQueries; }));
  Orvane::OutsideDataBaseInfo last;
  manager->GetOutsideDataBaseConfig(last);
  EXPECT_EQ(last.password, passwords[(kQueries - 1) % 2]);
}

}  // namespace
}  // namespace OrvaneTest
