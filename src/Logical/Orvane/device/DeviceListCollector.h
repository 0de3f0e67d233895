#pragma once
// The device manager's own list callback: per-device results of adding
// searched devices, of password changes and of sleep regulation, and the
// devices a discovery found.
#include <cstdint>

namespace Orvane {

// Result-type codes of the device lists.
enum DeviceListCode : unsigned int {
  kDevicePasswordResults = 113,   // DeviceListHolder over std::vector<DevicePasswordResultInfo>
  kDiscoveredDevices = 115,       // DeviceListHolder over std::vector<DiscoverDeviceInfo>
  kAddSearchDeviceResults = 116,  // DeviceListHolder over std::vector<AddSearchDeviceResultInfo>
  kSleepResults = 12102,          // std::vector<DeviceSleepResultInfo> itself
};

// Output of the holder codes: the caller's empty result vector (not owned)
// and the total the platform reports.
struct DeviceListHolder {
  void* pList = nullptr;
  int nTotal = 0;
};

// Takes an answer only when the record, the output and the valid flag are all
// set; codes other than those above are ignored. Nothing escapes it.
void CollectDeviceListResult(unsigned int nType, const void* pRecord, intptr_t nFlag, void* pOutput);

}  // namespace Orvane
