#pragma once
// The device passwords the device tests hand to the manager, and the one scan
// of the captured log lines for them. Both device fixtures run the scan at the
// end of every test, in the plain and in the concurrency programs: a test that
// passes a password takes it from this list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Nimbra/NimbraTestPassword.h"
#include "support/Platform.h"
#include "support/SecretScan.h"

namespace OrvaneTest {

inline const std::vector<std::string>& DevicePasswords() {
  static const std::vector<std::string> passwords = {"Old#Pass-4711", "New#Pass-0815", "Init#Pass-2024",
                                                     "Add#Pass-9999", "Pa55-word!",    "s3cret!"};
  return passwords;
}

// Each password and the stand-in's encoded form of it.
inline const std::vector<std::string>& DeviceSecrets() {
  static const std::vector<std::string> secrets = [] {
    std::vector<std::string> all;
    for (const std::string& password : DevicePasswords()) {
      all.push_back(password);
      all.push_back(NimbraStub::TestEncodeDevicePassword(password));
    }
    return all;
  }();
  return secrets;
}

// No captured log line carries a device secret in its text, function or module.
inline void ExpectNoDeviceSecretLogged() { ExpectNoSecretLogged(DeviceSecrets()); }

}  // namespace OrvaneTest
