#include "device/DeviceListCollector.h"

#include <string>
#include <vector>

#include "Orvane/IRemoteDevice.h"
#include "collection/RecordReader.h"

namespace Orvane {
namespace {

// The fields of a discovered device, shared by the discovery and the add results.
void FillDiscoverDevice(CRecord e, DiscoverDeviceInfo& device) {
  device.strText1 = e.Text(0, 56);
  device.strText2 = e.Text(316, 64);
  device.nValue1 = e.Int(380);
  device.strText3 = e.Text(384, 64);
  device.nValue2 = e.Int(448);
  device.strText4 = e.Text(452, 256);
  device.strText5 = e.Text(56, 260);
  device.strText6 = e.Text(708, 56);
  device.nValue3 = e.Byte(764);
  device.strText7 = e.Text(765, 131);
}

// The holder lists begin with two counts, the total at 0; the entries follow
// inline from 8, as many as the count at countAt says, appended to the vector
// of Record the holder names.
template <class Record, class Read>
void ConvertHeld(CRecord list, void* pOutput, size_t countAt, size_t stride, Read read) {
  DeviceListHolder& holder = *static_cast<DeviceListHolder*>(pOutput);
  if (!holder.pList) return;
  holder.nTotal = list.Int(0);
  AppendRecords(Elements(list, InlineList(countAt, 8, stride)), *static_cast<std::vector<Record>*>(holder.pList),
                read);
}

void ReadAddSearchDeviceResult(CRecord e, AddSearchDeviceResultInfo& result) {
  FillDiscoverDevice(e, result.struDevice);
  result.nResult = e.Int(900);
  result.strDescription = e.Text(904, 2048);
}

void ReadDiscoverDevice(CRecord e, DiscoverDeviceInfo& device) {
  FillDiscoverDevice(e, device);
  device.nValue4 = e.Int(896);
}

void ReadPasswordResult(CRecord e, DevicePasswordResultInfo& result) {
  result.strText1 = e.Text(0, 56);
  result.strText2 = e.Text(56, 260);
  result.strText3 = e.Text(316, 64);
  result.nValue1 = e.Int(380);
  result.nResult = e.Int(384);
  result.strDescription = e.Text(388, 256);
}

// The sleep results replace whatever the vector held: count at 0, 132-byte
// entries at the pointer at 8, the device code in the first 128 bytes.
void ConvertSleepResults(CRecord list, std::vector<DeviceSleepResultInfo>& output) {
  output.clear();
  AppendRecords(Elements(list, PlainList(132)), output, [](CRecord e, DeviceSleepResultInfo& result) {
    result.nResult = e.Int(128);
    result.strDeviceCode = e.Text(0, 128);
  });
}

}  // namespace

void CollectDeviceListResult(unsigned int nType, const void* pRecord, intptr_t nFlag, void* pOutput) {
  if (!pRecord || !pOutput || nFlag == 0) return;
  const CRecord list(pRecord);
  try {
    // A code added here joins fuzz/device_list_fuzz.cpp with its record's
    // shape and output, and seeds in its corpus.
    switch (nType) {
      case kDevicePasswordResults:
        ConvertHeld<DevicePasswordResultInfo>(list, pOutput, 0, 644, ReadPasswordResult);
        break;
      // Only the second count's entries are delivered, whatever the first says.
      case kDiscoveredDevices:
        ConvertHeld<DiscoverDeviceInfo>(list, pOutput, 4, 900, ReadDiscoverDevice);
        break;
      case kAddSearchDeviceResults:
        ConvertHeld<AddSearchDeviceResultInfo>(list, pOutput, 0, 2952, ReadAddSearchDeviceResult);
        break;
      case kSleepResults:
        ConvertSleepResults(list, *static_cast<std::vector<DeviceSleepResultInfo>*>(pOutput));
        break;
      default:
        break;
    }
  } catch (...) {
    // Nothing may unwind into the platform library; what was converted stays.
  }
}

}  // namespace Orvane
