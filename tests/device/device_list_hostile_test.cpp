// Hostile answers to the device manager's list callback: counts of zero,
// below zero and huge, a huge count with no elements, texts full to their
// width with no NUL after them. The records are placed block by block at
// their exact sizes, so a read past one trips the address sanitizer.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Orvane/IRemoteDevice.h"
#include "collection/Collect.h"
#include "device/DeviceListCollector.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Blob;

// A holder answer: the total at 0, the second count at 4, entries from 8.
Blob Held(int32_t total, int32_t second, const std::vector<Blob>& entries, size_t stride) {
  Blob list(8 + entries.size() * stride);
  list.Set<int32_t>(0, total).Set<int32_t>(4, second);
  for (size_t i = 0; i < entries.size(); ++i) list.Bytes(8 + i * stride, entries[i].Raw().data(), stride);
  return list;
}

// An entry whose every byte is 'x': each text fills its field and runs on into the next.
Blob Full(size_t stride) { return Blob(stride).Text(0, stride, std::string(stride, 'x')); }

template <class Record>
size_t HeldCount(unsigned int code, const Blob& record) {
  std::vector<Record> list;
  Orvane::DeviceListHolder holder;
  holder.pList = &list;
  CPlacedRecord placed(record);
  Orvane::CollectDeviceListResult(code, placed.Get(), 1, &holder);
  return list.size();
}

TEST(DeviceListHostileTest, HolderAnswersTakeNoEntryForACountOfZeroOrBelow) {
  for (int32_t count : {0, -1, INT_MIN}) {
    SCOPED_TRACE(count);
    // Password and add results follow the count at 0; discoveries the one at 4.
    EXPECT_EQ(HeldCount<Orvane::DevicePasswordResultInfo>(113, Held(count, 1, {}, 644)), 0u);
    EXPECT_EQ(HeldCount<Orvane::AddSearchDeviceResultInfo>(116, Held(count, 1, {}, 2952)), 0u);
    EXPECT_EQ(HeldCount<Orvane::DiscoverDeviceInfo>(115, Held(INT_MAX, count, {}, 900)), 0u);
  }
}

TEST(DeviceListHostileTest, TextsFullToTheirWidthStayInsideThem) {
  std::vector<Orvane::DevicePasswordResultInfo> passwords;
  Orvane::DeviceListHolder holder;
  holder.pList = &passwords;
  CPlacedRecord placed(Held(1, INT_MAX, {Full(644)}, 644));
  Orvane::CollectDeviceListResult(113, placed.Get(), 1, &holder);
  ASSERT_EQ(passwords.size(), 1u);
  EXPECT_EQ(passwords[0].strText1.size(), 56u);
  EXPECT_EQ(passwords[0].strText3.size(), 64u);
  EXPECT_EQ(passwords[0].strDescription.size(), 256u);  // the last field, to the end of the entry

  std::vector<Orvane::DiscoverDeviceInfo> devices;
  holder.pList = &devices;
  CPlacedRecord discovered(Held(-1, 1, {Full(900)}, 900));
  Orvane::CollectDeviceListResult(115, discovered.Get(), 1, &holder);
  ASSERT_EQ(devices.size(), 1u);
  EXPECT_EQ(devices[0].strText7.size(), 131u);
  EXPECT_EQ(holder.nTotal, -1);
}

TEST(DeviceListHostileTest, SleepResultsHoldNoMoreThanTheAnswerCarries) {
  struct Case {
    int32_t count;
    bool bElements;  // one full 132-byte entry behind the pointer, else a null pointer
    size_t expected;
  };
  const Case cases[] = {{0, true, 0},       {-1, true, 0},         {INT_MIN, true, 0},     {1, true, 1},
                        {INT_MAX, false, 0}, {50000000, false, 0}, {1, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Blob list(16);
    list.Set<int32_t>(0, c.count);
    if (c.bElements) list.Pointer(8, Full(132));
    std::vector<Orvane::DeviceSleepResultInfo> results(3);  // replaced, whatever the answer
    CPlacedRecord placed(list);
    Orvane::CollectDeviceListResult(Orvane::kSleepResults, placed.Get(), 1, &results);
    ASSERT_EQ(results.size(), c.expected);
    if (c.expected) {
      EXPECT_EQ(results[0].strDeviceCode, std::string(128, 'x'));
    }
  }
}

}  // namespace
}  // namespace OrvaneTest
