// The device manager's own list callback and the device records' defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Orvane/IRemoteDevice.h"
#include "collection/Collect.h"
#include "device/DeviceListCollector.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Blob;
using Orvane::CollectDeviceListResult;
using Orvane::DeviceListHolder;

template <class Output>
void CollectDevices(unsigned int code, const Blob& record, Output& output, intptr_t flag = 1) {
  CPlacedRecord placed(record);
  CollectDeviceListResult(code, placed.Get(), flag, &output);
}

// A device list: two counts, then the entries inline.
Blob DeviceList(int32_t first, int32_t second, const std::vector<Blob>& entries, size_t stride) {
  Blob list(8);
  list.Set<int32_t>(0, first).Set<int32_t>(4, second);
  for (size_t i = 0; i < entries.size(); ++i) list.Bytes(8 + i * stride, entries[i].Raw().data(), stride);
  return list;
}

Blob Discovered(const std::string& code) {
  Blob e(900);
  e.Text(0, 56, code).Text(56, 260, "name").Text(316, 64, "t2").Set<int32_t>(380, 1).Text(384, 64, "t3");
  e.Set<int32_t>(448, 2).Text(452, 256, "t4").Text(708, 56, "t6").Set<uint8_t>(764, 3).Text(765, 131, "t7");
  e.Set<int32_t>(896, 4);
  return e;
}

TEST(DeviceListCollector, DiscoveredDevicesFollowTheSecondCount) {
  std::vector<Orvane::DiscoverDeviceInfo> devices;
  DeviceListHolder holder;
  holder.pList = &devices;
  CollectDevices(115, DeviceList(5, 2, {Discovered("A"), Discovered("B")}, 900), holder);
  EXPECT_EQ(holder.nTotal, 5);
  ASSERT_EQ(devices.size(), 2u);
  const Orvane::DiscoverDeviceInfo& d = devices[1];
  EXPECT_EQ(d.strText1, "B");
  EXPECT_EQ(d.strText2, "t2");
  EXPECT_EQ(d.nValue1, 1);
  EXPECT_EQ(d.strText3, "t3");
  EXPECT_EQ(d.nValue2, 2);
  EXPECT_EQ(d.strText4, "t4");
  EXPECT_EQ(d.strText5, "name");
  EXPECT_EQ(d.strText6, "t6");
  EXPECT_EQ(d.nValue3, 3);
  EXPECT_EQ(d.strText7, "t7");
  EXPECT_EQ(d.nValue4, 4);
}

TEST(DeviceListCollector, AddResultsEmbedTheDeviceWithoutItsLastValue) {
  Blob entry(2952);
  const Blob device = Discovered("A");
  entry.Bytes(0, device.Raw().data(), 900).Set<int32_t>(900, 7).Text(904, 2048, std::string(3000, 'd'));
  std::vector<Orvane::AddSearchDeviceResultInfo> results;
  DeviceListHolder holder;
  holder.pList = &results;
  CollectDevices(116, DeviceList(1, 0, {entry}, 2952), holder);
  EXPECT_EQ(holder.nTotal, 1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].struDevice.strText1, "A");
  EXPECT_EQ(results[0].struDevice.strText7, "t7");
  EXPECT_EQ(results[0].struDevice.nValue4, 0);
  EXPECT_EQ(results[0].nResult, 7);
  EXPECT_EQ(results[0].strDescription, std::string(2048, 'd'));  // within its field
}

TEST(DeviceListCollector, PasswordResults) {
  Blob entry(644);
  entry.Text(0, 56, "A").Text(56, 260, "b").Text(316, 64, "c").Set<int32_t>(380, 4).Set<int32_t>(384, 5);
  entry.Text(388, 256, "desc");
  std::vector<Orvane::DevicePasswordResultInfo> results;
  DeviceListHolder holder;
  holder.pList = &results;
  CollectDevices(113, DeviceList(1, 9, {entry}, 644), holder);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].strText1, "A");
  EXPECT_EQ(results[0].strText2, "b");
  EXPECT_EQ(results[0].strText3, "c");
  EXPECT_EQ(results[0].nValue1, 4);
  EXPECT_EQ(results[0].nResult, 5);
  EXPECT_EQ(results[0].strDescription, "desc");
}

TEST(DeviceListCollector, SleepResultsReplaceTheVector) {
  std::vector<Orvane::DeviceSleepResultInfo> results(3);
  std::vector<Blob> entries = {Blob(132).Text(0, 128, std::string(128, 'k')).Set<int32_t>(128, -2)};
  CollectDevices(12102, NimbraStub::PlainList(entries, 132), results);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].strDeviceCode, std::string(128, 'k'));
  EXPECT_EQ(results[0].nResult, -2);
  EXPECT_FALSE(results[0].bFlag);

  CollectDevices(12102, ListWithCount(0, {}, 132), results);
  EXPECT_TRUE(results.empty());
  results.resize(2);
  CollectDevices(12102, ListWithCount(4, {}, 132), results);  // a count without entries
  EXPECT_TRUE(results.empty());
}

TEST(DeviceListCollector, RefusedAnswersChangeNothing) {
  std::vector<Orvane::DeviceSleepResultInfo> results(1);
  const Blob list = NimbraStub::PlainList({Blob(132)}, 132);
  CollectDevices(12102, list, results, 0);  // not marked valid
  CollectDevices(114, list, results);       // not a device list
  CollectDeviceListResult(12102, nullptr, 1, &results);
  EXPECT_EQ(results.size(), 1u);
  CPlacedRecord placed(list);
  CollectDeviceListResult(12102, placed.Get(), 1, nullptr);

  DeviceListHolder empty;  // no result vector behind it
  CollectDevices(115, DeviceList(1, 1, {Discovered("A")}, 900), empty);
  EXPECT_EQ(empty.nTotal, 0);
}

// ---- Record defaults and copies ----

TEST(DeviceRecords, DefaultsAreThoseTheScreensExpect) {
  const Orvane::IRemoteDeviceObserver::Param param;
  for (int value : {param.nPlatformHandle, param.nOperation, param.nErrorCode, param.nResult, param.nRequestNum,
                    param.nNotifyValue1, param.nNotifyValue2, param.nImportValue1, param.nImportValue2})
    EXPECT_EQ(value, 0);
  EXPECT_TRUE(param.strParam1.empty() && param.strParam2.empty());
  EXPECT_TRUE(param.vecSleepResults.empty() && param.vecAddResults.empty() && param.vecPasswordResults.empty() &&
              param.vecOfflineReasons.empty() && param.vecDeviceCodes.empty() && param.vecDiscoverDevices.empty());
  EXPECT_FALSE(param.struDeviceMessage.bFlag);
  EXPECT_EQ(Orvane::AddSearchDeviceResultInfo().nResult, -1);
  EXPECT_EQ(Orvane::DevicePasswordResultInfo().nResult, -1);
  EXPECT_EQ(Orvane::DevicePasswordResultInfo().nValue1, 0);

  const Orvane::DeviceDetailInfo detail;
  for (int one : {detail.nValue1, detail.nValue4, detail.nValue5, detail.nValue15, detail.nValue17}) EXPECT_EQ(one, 1);
  for (int zero : {detail.nValue2, detail.nValue3, detail.nValue6, detail.nValue16, detail.nValue24})
    EXPECT_EQ(zero, 0);
  EXPECT_EQ(Orvane::DeviceGroupAMember().nValue6, 1);
  const Orvane::DisplayScreenItemInfo screen;
  EXPECT_EQ(screen.nValue2, 4);
  EXPECT_EQ(screen.nValue3, 2);
  EXPECT_EQ(screen.nValue4, 1);
  EXPECT_EQ(Orvane::DisplayScreenSubItemInfo().nValue1, 100);
}

TEST(DeviceRecords, ParamCopiesEveryElement) {
  Orvane::IRemoteDeviceObserver::Param param;
  param.nResult = 3;
  param.vecAddResults.resize(2);
  param.vecAddResults[1].struDevice.strText7 = "seven";
  param.vecDeviceCodes = {"A", "B"};
  param.struDeviceMessage.strText2 = "message";
  param.struDeviceMessage.bFlag = true;
  param.vecDiscoverDevices.resize(1);
  param.vecDiscoverDevices[0].nValue4 = 4;
  const Orvane::IRemoteDeviceObserver::Param copy = param;
  param.vecAddResults[1].struDevice.strText7 = "changed";
  EXPECT_EQ(copy.nResult, 3);
  ASSERT_EQ(copy.vecAddResults.size(), 2u);
  EXPECT_EQ(copy.vecAddResults[1].struDevice.strText7, "seven");
  EXPECT_EQ(copy.vecDeviceCodes, param.vecDeviceCodes);
  EXPECT_EQ(copy.struDeviceMessage.strText2, "message");
  EXPECT_TRUE(copy.struDeviceMessage.bFlag);
  EXPECT_EQ(copy.vecDiscoverDevices.at(0).nValue4, 4);
}

}  // namespace
}  // namespace OrvaneTest
