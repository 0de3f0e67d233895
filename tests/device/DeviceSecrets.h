#pragma once
// The device passwords the device tests hand to the manager, and the secret
// scan for them. Both device fixtures run it over the log lines and the
// notifications at the end of every test, in the plain and in the concurrency
// programs: a test that passes a password takes it from this list.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Nimbra/NimbraTestPassword.h"
#include "Orvane/IRemoteDevice.h"
#include "support/Platform.h"
#include "support/SecretScan.h"

namespace OrvaneTest {

inline const std::vector<std::string>& DevicePasswords() {
  static const std::vector<std::string> passwords = {"Old#Pass-4711", "New#Pass-0815", "Init#Pass-2024",
                                                     "Add#Pass-9999", "Pa55-word!",    "s3cret!"};
  return passwords;
}

// The scan of every device password, its encoded form and that form without
// its prefix (support/SecretScan.h).
inline const CSecretScan& DeviceSecretScan() {
  static const CSecretScan scan = [] {
    CSecretScan all;
    for (const std::string& password : DevicePasswords())
      all.Secret(password).Encoded(NimbraStub::TestEncodeDevicePassword(password), "test-encoded:");
    return all;
  }();
  return scan;
}

// Every text field of a device notification, by name.
inline CSecretScan::Fields DeviceNotificationFields(const Orvane::IRemoteDeviceObserver::Param& p) {
  CSecretScan::Fields fields = {{"strParam1", p.strParam1},
                                {"strParam2", p.strParam2},
                                {"struDeviceMessage.strText1", p.struDeviceMessage.strText1},
                                {"struDeviceMessage.strText2", p.struDeviceMessage.strText2}};
  auto discovered = [&fields](const std::string& name, const Orvane::DiscoverDeviceInfo& d) {
    for (const std::string* text : {&d.strText1, &d.strText2, &d.strText3, &d.strText4, &d.strText5, &d.strText6,
                                    &d.strText7})
      fields.push_back({name, *text});
  };
  for (const auto& r : p.vecSleepResults) fields.push_back({"vecSleepResults", r.strDeviceCode});
  for (const auto& r : p.vecAddResults) {
    discovered("vecAddResults", r.struDevice);
    fields.push_back({"vecAddResults", r.strDescription});
  }
  for (const auto& r : p.vecPasswordResults)
    for (const std::string* text : {&r.strText1, &r.strText2, &r.strText3, &r.strDescription})
      fields.push_back({"vecPasswordResults", *text});
  for (const auto& r : p.vecOfflineReasons) {
    fields.push_back({"vecOfflineReasons", r.strDeviceCode});
    fields.push_back({"vecOfflineReasons", r.strReason});
  }
  for (const auto& code : p.vecDeviceCodes) fields.push_back({"vecDeviceCodes", code});
  for (const auto& d : p.vecDiscoverDevices) discovered("vecDiscoverDevices", d);
  return fields;
}

// The fields of a device notification that carry a text the screen may give
// a password in: the initialisation echoes its second text in strParam2.
inline std::set<std::string> DeviceSecretCarriers(int nOperation) {
  if (nOperation == Orvane::eInitDevice) return {"strParam2"};
  return {};
}

// No captured log line, and no field of a device notification but its
// carriers, holds a piece of a device secret.
inline void ExpectNoDeviceSecretLeaked(const std::vector<Orvane::IRemoteDeviceObserver::Param>& notifications) {
  EXPECT_TRUE(DeviceSecretScan().LogIsClean(LogLines()));
  for (const auto& param : notifications)
    EXPECT_TRUE(DeviceSecretScan().NotificationIsClean(DeviceNotificationFields(param),
                                                       DeviceSecretCarriers(param.nOperation)))
        << "operation " << param.nOperation;
}

}  // namespace OrvaneTest
