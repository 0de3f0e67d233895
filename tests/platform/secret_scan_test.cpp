// The secret scan itself, on a fake log and a fake notification with planted
// partial leaks: each must be caught, and clean texts must pass.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/SecretScan.h"

namespace OrvaneTest {
namespace {

const std::string kPassword = "Tr0ub4dor&3x";
const std::string kPrefix = "enc:";
const std::string kEncoded = "enc:54723075623464";
const std::string kKey = "k3y-0f-the-d3vice";

CSecretScan Scan() {
  CSecretScan scan;
  scan.Secret(kPassword).Encoded(kEncoded, kPrefix).Secret(kKey);
  return scan;
}

tovi::LogLine Line(const std::string& text) {
  tovi::LogLine line;
  line.function = "Orvane::CSomething::HandleSomething";
  line.module = "Orvane.log";
  line.text = text;
  return line;
}

struct Planted {
  const char* szWhat;
  std::string text;
  bool bLeak;
};

const std::vector<Planted>& Cases() {
  static const std::vector<Planted> cases = {
      {"the whole password", "login with " + kPassword, true},
      {"a prefix of six", "pwd=" + kPassword.substr(0, 6) + " cut", true},
      {"six from the middle", "x" + kPassword.substr(3, 6) + "y", true},
      {"the key without its last character", kKey.substr(0, kKey.size() - 1), true},
      {"the encoded form", "encoded " + kEncoded, true},
      {"the encoded form without its prefix", "value " + kEncoded.substr(kPrefix.size()), true},
      {"the prefix and two encoded characters", "[" + kEncoded.substr(0, kPrefix.size() + 2) + "]", true},
      {"six encoded characters", kEncoded.substr(8, 6), true},
      {"five characters of the password", "x" + kPassword.substr(0, 5) + "-" + kPassword.substr(5, 5) + "y", false},
      {"the prefix alone", "written as " + kPrefix + " then digits", false},
      {"an ordinary line", "Nimbra_ModifyDevicePWD failed. error code = 19", false},
      {"nothing", "", false},
  };
  return cases;
}

TEST(SecretScanTest, FindsPlantedPiecesInALogLine) {
  const CSecretScan scan = Scan();
  for (const Planted& c : Cases()) {
    SCOPED_TRACE(c.szWhat);
    const std::vector<tovi::LogLine> log = {Line("Nimbra_InitDevice success."), Line(c.text)};
    EXPECT_EQ(!scan.LogIsClean(log), c.bLeak);
    // In the function or module name as well as in the text.
    tovi::LogLine named = Line("clean");
    named.function = c.text;
    EXPECT_EQ(!scan.LogIsClean({named}), c.bLeak);
  }
}

TEST(SecretScanTest, FindsPlantedPiecesInANotificationOutsideItsCarriers) {
  const CSecretScan scan = Scan();
  for (const Planted& c : Cases()) {
    SCOPED_TRACE(c.szWhat);
    const CSecretScan::Fields fields = {{"strName", "camera 1"}, {"strDescription", c.text}};
    EXPECT_EQ(!scan.NotificationIsClean(fields), c.bLeak);
    // A field that carries the secret by design may hold it; the others not.
    EXPECT_TRUE(scan.NotificationIsClean(fields, {"strDescription"}));
    EXPECT_EQ(!scan.NotificationIsClean({{"strPassword", kPassword}, {"strName", c.text}}, {"strPassword"}),
              c.bLeak);
  }
}

TEST(SecretScanTest, ASecretShorterThanARunIsLookedForWhole) {
  CSecretScan scan;
  scan.Secret("ab1!");
  EXPECT_FALSE(scan.LogIsClean({Line("pin ab1! given")}));
  EXPECT_TRUE(scan.LogIsClean({Line("pin ab1 given")}));
}

}  // namespace
}  // namespace OrvaneTest
