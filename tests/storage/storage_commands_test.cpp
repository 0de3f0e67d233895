// Disk commands and formatting: the request bytes the platform receives, the
// notification's number and text, and the format answers kept by number.
#include <climits>
#include <string>
#include <vector>

#include "device/RecordedBytes.h"
#include "storage/StorageFixture.h"
#include "support/FixedTextFields.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;

TEST_F(StorageTest, AddNetworkDiskFillsItsRequestAndCarriesItsNumber) {
  Orvane::AddStorageNetDiskParam param;
  param.serverId = FullField('s', 80);
  param.diskId = FullField('d', 80);
  param.diskValue = -7;
  param.diskText = FullField('t', 300);
  param.diskText2 = FullField('u', 200);
  NimbraStub::Script("Nimbra_AddNetDisk", Answer().Return(2));
  const int number = storage->AddStorageNetDisk(param);
  EXPECT_GT(number, 0);
  const StorageParam result = Only();
  EXPECT_EQ(result.operationType, Kind::eAddStorageNetDisk);
  EXPECT_EQ(result.errorCode, 2);
  EXPECT_EQ(result.requestNumber, number);
  EXPECT_TRUE(result.text.empty());
  const auto calls = NimbraStub::Calls("Nimbra_AddNetDisk");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), kLoginHandle);
  const std::string& bytes = calls[0].At(1).bytes;
  ASSERT_EQ(bytes.size(), 516u);
  EXPECT_EQ(FieldAt(bytes, 0, 64), FullField('s', 63));
  EXPECT_TRUE(AllZero(bytes, 63, 5));
  EXPECT_EQ(FieldAt(bytes, 68, 64), FullField('d', 63));
  EXPECT_EQ(ValueAt<int32_t>(bytes, 132), -7);
  EXPECT_EQ(FieldAt(bytes, 136, 250), FullField('t', 249));
  EXPECT_EQ(FieldAt(bytes, 386, 128), FullField('u', 127));
  EXPECT_TRUE(AllZero(bytes, 513, 3));
}

TEST_F(StorageTest, DeleteNetworkDiskEchoesTheDiskEvenOnFailure) {
  NimbraStub::Script("Nimbra_DeleteNetDisk", Answer().Return(8));
  const int number = storage->DeleteStorageNetDisk({FullField('s', 64), "disk-9"});
  const StorageParam result = Only();
  EXPECT_EQ(result.operationType, Kind::eDeleteStorageNetDisk);
  EXPECT_EQ(result.errorCode, 8);
  EXPECT_EQ(result.requestNumber, number);
  EXPECT_EQ(result.text, "disk-9");
  const std::string bytes = NimbraStub::Calls("Nimbra_DeleteNetDisk").at(0).At(1).bytes;
  ASSERT_EQ(bytes.size(), 132u);
  EXPECT_EQ(FieldAt(bytes, 0, 64), FullField('s', 63));
  EXPECT_TRUE(AllZero(bytes, 63, 5));
  EXPECT_EQ(FieldAt(bytes, 68, 64), "disk-9");
}

TEST_F(StorageTest, TakeOverOfLocalAndNetworkDisksSendsTheSameBytes) {
  NimbraStub::Script("Nimbra_RobNetDisk", Answer().Return(5));
  NimbraStub::Script("Nimbra_RobLocalDisk", Answer());
  const Orvane::StorageDiskRobParam param{FullField('d', 1100), "srv", 3};
  const int net = storage->RobStorageDisk(param);
  StorageParam result = Only();
  EXPECT_EQ(result.operationType, Kind::eRobStorageDisk);
  EXPECT_EQ(result.errorCode, 5);
  EXPECT_EQ(result.requestNumber, net);
  EXPECT_EQ(result.text, param.diskId);
  const int local = storage->RobStorageLocalDisk(param);
  result = Only();
  EXPECT_EQ(result.operationType, Kind::eRobStorageLocalDisk);
  EXPECT_EQ(result.requestNumber, local);
  EXPECT_EQ(result.text, param.diskId);
  const std::string netBytes = NimbraStub::Calls("Nimbra_RobNetDisk").at(0).At(1).bytes;
  const std::string localBytes = NimbraStub::Calls("Nimbra_RobLocalDisk").at(0).At(1).bytes;
  EXPECT_EQ(netBytes, localBytes);
  ASSERT_EQ(netBytes.size(), 1092u);
  EXPECT_EQ(FieldAt(netBytes, 0, 64), "srv");
  EXPECT_EQ(ValueAt<int32_t>(netBytes, 64), 3);
  EXPECT_EQ(FieldAt(netBytes, 68, 1024), FullField('d', 1023));
}

TEST_F(StorageTest, TypeChangesAndVirtualDiskDeletionNotifyWithoutText) {
  storage->ChangeStorageNetDisk({4, "srv", "d1"});
  EXPECT_EQ(Only().operationType, Kind::eChangeStorageNetDisk);
  const int local = storage->ChangeStorageLocalDisk({6, "srv", "d2"});
  StorageParam result = Only();
  EXPECT_EQ(result.operationType, Kind::eChangeStorageLocalDisk);
  EXPECT_EQ(result.requestNumber, local);
  EXPECT_TRUE(result.text.empty());
  const std::string bytes = NimbraStub::Calls("Nimbra_ChangeLocalDiskType").at(0).At(1).bytes;
  EXPECT_EQ(ValueAt<int32_t>(bytes, 64), 6);
  EXPECT_EQ(FieldAt(bytes, 68, 1024), "d2");
  EXPECT_EQ(ValueAt<int32_t>(NimbraStub::Calls("Nimbra_ChangeNetDiskType").at(0).At(1).bytes, 64), 4);

  const int removal = storage->DeleteLocalVirtualDisk({FullField('s', 64), FullField('v', 1024)});
  result = Only();
  EXPECT_EQ(result.operationType, Kind::eDeleteLocalVirtualDisk);
  EXPECT_EQ(result.requestNumber, removal);
  EXPECT_TRUE(result.text.empty());
  const std::string removed = NimbraStub::Calls("Nimbra_DeleteLocalVirtualDisk").at(0).At(1).bytes;
  ASSERT_EQ(removed.size(), 1088u);
  EXPECT_EQ(FieldAt(removed, 0, 64), FullField('s', 63));
  EXPECT_EQ(FieldAt(removed, 64, 1024), FullField('v', 1023));
}

// ---- Formatting ----

std::vector<std::string> DiskNames(size_t count) {
  std::vector<std::string> names;
  for (size_t i = 0; i < count; ++i) names.push_back("disk" + std::to_string(i) + FullField('x', 1100));
  return names;
}

struct FormatCase {
  bool network;
  size_t disks;
  long long size;
};

TEST_F(StorageTest, FormatSizesCountsAndDiskSlots) {
  const std::vector<FormatCase> cases = {
      {false, 0, 80}, {false, 1, 80}, {false, 2, 1104}, {true, 0, 144}, {true, 1, 144}, {true, 3, 2192},
  };
  for (const FormatCase& c : cases) {
    NimbraStub::Reset();
    Orvane::StorageDiskFormat format{DiskNames(c.disks), "srv", "net-disk"};
    const int number = c.network ? storage->FormatStorageNetDisk(format) : storage->FormatStorageLocalDisk(format);
    const StorageParam result = Only();
    SCOPED_TRACE((c.network ? "network, " : "local, ") + std::to_string(c.disks) + " disks");
    EXPECT_EQ(result.operationType, c.network ? Kind::eFormatStorageNetDisk : Kind::eFormatStorageLocalDisk);
    EXPECT_EQ(result.requestNumber, number);
    const auto calls = NimbraStub::Calls(c.network ? "Nimbra_FormatNetDisk" : "Nimbra_FormatLocalDisk");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Int(0), kLoginHandle);
    EXPECT_EQ(calls[0].Int(2), c.size);
    const std::string& bytes = calls[0].At(1).bytes;
    EXPECT_EQ(FieldAt(bytes, 0, 64), "srv");
    EXPECT_EQ(ValueAt<int32_t>(bytes, c.network ? 132 : 64), static_cast<int32_t>(c.disks));
    EXPECT_EQ(ValueAt<const void*>(bytes, c.network ? 136 : 72) == nullptr, c.disks == 0);
    if (c.network) {
      EXPECT_EQ(FieldAt(bytes, 68, 64), "net-disk");
      EXPECT_TRUE(AllZero(bytes, 64, 4));
    } else {
      EXPECT_EQ(bytes.find("net-disk"), std::string::npos);
    }
    const std::vector<std::string> slots = TextFields(calls[0].At(1).extra.at(0), 1024);
    ASSERT_EQ(slots.size(), c.disks);
    for (size_t i = 0; i < c.disks; ++i) EXPECT_EQ(slots[i], format.diskIds[i].substr(0, 1023));
  }
}

TEST(StorageFormatSize, WorksInSixtyFourBitsPastTheThirtyTwoBitLimit) {
  EXPECT_EQ(Orvane::DiskFormatRequestSize(80, 0), 80);
  EXPECT_EQ(Orvane::DiskFormatRequestSize(144, 3), 2192);
  EXPECT_EQ(Orvane::DiskFormatRequestSize(80, 2097152), 2147482704LL);  // still fits
  EXPECT_LE(Orvane::DiskFormatRequestSize(80, 2097152), INT32_MAX);
  EXPECT_EQ(Orvane::DiskFormatRequestSize(80, 2097153), 2147483728LL);  // would wrap in 32 bits
  EXPECT_GT(Orvane::DiskFormatRequestSize(80, 2097153), INT32_MAX);
  EXPECT_EQ(Orvane::DiskFormatRequestSize(144, 5000000), 144LL + 4999999LL * 1024);
}

Blob Texts(const std::vector<std::string>& texts) {
  std::vector<Blob> entries;
  for (const auto& text : texts) entries.push_back(Blob(1024).Text(0, 1024, text));
  return NimbraStub::PlainList(entries, 1024);
}

TEST_F(StorageTest, FormatAnswersAreKeptApartByNumberAndTakenOnce) {
  NimbraStub::Once("Nimbra_FormatLocalDisk", Answer().Deliver(4007, Texts({"a failed", FullField('z', 1024)})));
  NimbraStub::Once("Nimbra_FormatNetDisk", Answer().Return(6).Deliver(4008, Texts({"b failed"})));
  NimbraStub::Once("Nimbra_FormatLocalDisk", Answer().Deliver(4007, Texts({})));
  const int first = storage->FormatStorageLocalDisk({{"d1", "d2"}, "srv", ""});
  Only();
  const int second = storage->FormatStorageNetDisk({{"d3"}, "srv", "n"});
  EXPECT_EQ(Only().errorCode, 6);
  const int empty = storage->FormatStorageLocalDisk({{"d4"}, "srv", ""});
  Only();
  EXPECT_EQ(storage->GetFormatStorageDiskResult(second), (std::vector<std::string>{"b failed"}));
  EXPECT_EQ(storage->GetFormatStorageDiskResult(first), (std::vector<std::string>{"a failed", FullField('z', 1024)}));
  EXPECT_TRUE(storage->GetFormatStorageDiskResult(first).empty());
  EXPECT_TRUE(storage->GetFormatStorageDiskResult(second).empty());
  EXPECT_TRUE(storage->GetFormatStorageDiskResult(empty).empty());
  EXPECT_TRUE(storage->GetFormatStorageDiskResult(-1).empty());
}

}  // namespace
}  // namespace OrvaneTest
