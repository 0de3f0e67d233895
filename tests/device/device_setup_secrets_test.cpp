#include <string>
#include <vector>

#include "DeviceSetupFixture.h"
#include "Nimbra/NimbraTestPassword.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;

// Passwords given to the setup operations, and their encoded form, reach no
// log line, whether the platform accepts or refuses the request.
TEST_F(DeviceSetupTest, SecretsOfTheSetupOperationsReachNoLogLine) {
  const std::string password = "Pa55-word!";
  const std::string encoded = NimbraStub::TestEncodeDevicePassword(password);
  for (int result : {0, 19}) {
    NimbraStub::Script("Nimbra_InitDevice", Answer().Return(result));
    NimbraStub::Script("Nimbra_ResetDevice", Answer().Return(result));
    NimbraStub::Script("Nimbra_ImportDevice", Answer().Return(result));
    NimbraStub::Script("Nimbra_EncodeDevicePWD", NimbraStub::EncodeDevicePasswordAnswer(result));

    Orvane::InitDeviceInfo info;
    info.strText1 = "dev-1";
    info.strText2 = info.strText3 = info.strText4 = info.strText5 = info.strText6 = info.strText7 = info.strText8 =
        password;
    device->InitDevice(info);
    device->ResetDevice("dev-1", password);
    device->ImportP2PDevice("p2p-code", password);
    std::string out;
    device->HandleEncoderPwd(password, out);
    ASSERT_TRUE(PumpIdle());
    EXPECT_EQ(out.empty(), result != 0);
  }
  EXPECT_EQ(NimbraStub::CallCount("Nimbra_EncodeDevicePWD"), 2u);
  const auto lines = LogLines();
  EXPECT_GE(lines.size(), 7u);  // success and failure lines of the operations above
  for (const auto& line : lines) {
    for (const std::string& secret : {password, encoded}) {
      EXPECT_EQ(line.text.find(secret), std::string::npos) << line.function << ": " << line.text;
      EXPECT_EQ(line.function.find(secret), std::string::npos) << line.function;
      EXPECT_EQ(line.module.find(secret), std::string::npos) << line.function;
    }
  }
}

}  // namespace
}  // namespace OrvaneTest
