#include <string>
#include <vector>

#include "DeviceSetupFixture.h"
#include "Nimbra/NimbraTestPassword.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;

// Every operation that hands a device password to the platform, the batch
// ones and the setup ones together, accepted and refused: the passwords and
// their encoded form reach no log line.
TEST_F(DeviceSetupTest, DevicePasswordsReachNoLogLine) {
  const std::vector<std::string>& passwords = DevicePasswords();
  for (int result : {0, 19}) {
    for (const char* function : {"Nimbra_ModifyDevicePWD", "Nimbra_AddDiscoverDevices", "Nimbra_InitDevice",
                                 "Nimbra_ResetDevice", "Nimbra_ImportDevice"})
      NimbraStub::Script(function, Answer().Return(result));
    NimbraStub::Script("Nimbra_EncodeDevicePWD", NimbraStub::EncodeDevicePasswordAnswer(result));

    Orvane::ModifyDevicePasswordInfo change;
    change.vecDevices = {"dev-1"};
    change.strText1 = passwords[0];
    change.strText2 = passwords[1];
    device->ModifyDevicePassword(change);
    Orvane::AddSearchDeviceInfo add;
    add.vecDevices = {"dev-1"};
    add.strText1 = "admin";
    add.strText2 = passwords[3];
    device->AddSearchDevice(add);
    Orvane::InitDeviceInfo init;
    init.strText1 = "dev-1";
    init.strText2 = init.strText3 = init.strText4 = init.strText5 = init.strText6 = init.strText7 = init.strText8 =
        passwords[2];
    device->InitDevice(init);
    device->ResetDevice("dev-1", passwords[4]);
    device->ImportP2PDevice("p2p-code", passwords[4]);
    std::string encoded;
    device->HandleEncoderPwd(passwords[5], encoded);
    ASSERT_TRUE(PumpIdle());
    EXPECT_EQ(encoded.empty(), result != 0);
  }
  EXPECT_EQ(observer.params.size(), 10u);
  EXPECT_EQ(NimbraStub::CallCount("Nimbra_EncodeDevicePWD"), 2u);
  EXPECT_GE(LogLines().size(),
            7u);  // success and failure lines of the operations above
  ExpectNoDeviceSecretLeaked(observer.params);
}

}  // namespace
}  // namespace OrvaneTest
