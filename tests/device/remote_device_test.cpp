// The device manager's frame, batch operations and discovery.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "DeviceTest.h"
#include "RecordedBytes.h"
#include "Nimbra/Nimbra.h"
#include "device/DeviceListCollector.h"
#include "support/DeviceRecords.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::IRemoteDevice;
using Param = Orvane::IRemoteDeviceObserver::Param;

class RemoteDeviceTest : public DeviceTest {
 protected:
  Orvane::CRemoteDeviceDelegate delegate{manager};
  IRemoteDevice& device = delegate;
};

// ---- Readiness and request numbers ----

struct Operation {
  const char* name;
  std::function<int(IRemoteDevice&)> call;
};

std::vector<Operation> ReadinessTestedOperations() {
  return {
      {"QueryDiscoverDevices", [](IRemoteDevice& d) { return d.QueryDiscoverDevices({}); }},
      {"AddSearchDevice", [](IRemoteDevice& d) { return d.AddSearchDevice({}); }},
      {"ModifyDevicePassword", [](IRemoteDevice& d) { return d.ModifyDevicePassword({}); }},
      {"InitDevice", [](IRemoteDevice& d) { return d.InitDevice({}); }},
      {"ExportDeviceFile", [](IRemoteDevice& d) { return d.ExportDeviceFile({"A"}); }},
      {"QueryDeviceRestInfo", [](IRemoteDevice& d) { return d.QueryDeviceRestInfo("A"); }},
      {"ResetDevice", [](IRemoteDevice& d) { return d.ResetDevice("A", "B"); }},
      {"ImportP2PDevice", [](IRemoteDevice& d) { return d.ImportP2PDevice("A", "B"); }},
      {"IsDeviceIPValid", [](IRemoteDevice& d) { return d.IsDeviceIPValid("A"); }},
      {"ModifyDeviceIP", [](IRemoteDevice& d) { return d.ModifyDeviceIP("1", "2", "3", "4", "5", "6"); }},
      {"QueryDeviceOfflineReason", [](IRemoteDevice& d) { return d.QueryDeviceOfflineReason({"A"}); }},
      {"QueryDeviceInfo", [](IRemoteDevice& d) { return d.QueryDeviceInfo({}); }},
      {"QueryLEDDeviceConfigurationList", [](IRemoteDevice& d) { return d.QueryLEDDeviceConfigurationList("A"); }},
      {"SetLEDDeviceConfigurationInfo", [](IRemoteDevice& d) { return d.SetLEDDeviceConfigurationInfo("A", {}); }},
      {"QueryDisplayScreenConfigurationList",
       [](IRemoteDevice& d) { return d.QueryDisplayScreenConfigurationList("A"); }},
      {"SetDisplayScreenConfiguration", [](IRemoteDevice& d) { return d.SetDisplayScreenConfiguration("A", {}); }},
      {"QueryChannelCapabilites", [](IRemoteDevice& d) { return d.QueryChannelCapabilites(); }},
      {"QuerySearchDeviceStatue", [](IRemoteDevice& d) { return d.QuerySearchDeviceStatue(); }},
      {"ImportVideoIntercomDevice", [](IRemoteDevice& d) { return d.ImportVideoIntercomDevice({}); }},
      {"DownloadTemplate", [](IRemoteDevice& d) { return d.DownloadTemplate(); }},
      {"QueryDeviceTypeInfo", [](IRemoteDevice& d) { return d.QueryDeviceTypeInfo("A"); }},
      {"UpgradeDevice", [](IRemoteDevice& d) { return d.UpgradeDevice("A", "B"); }},
      {"RebootDevice", [](IRemoteDevice& d) { return d.RebootDevice("A"); }},
  };
}

// Sleep regulation and confirmation and the extended communication query carry
// their own handle (or none) and run without a user manager.
struct UnguardedOperation {
  Operation operation;
  Orvane::RemoteDeviceOperation kind;
  const char* platformFunction;
};

std::vector<UnguardedOperation> OperationsWithoutReadiness() {
  return {
      {{"BatchRegulateSleepStatus", [](IRemoteDevice& d) { return d.BatchRegulateSleepStatus({}); }},
       Orvane::eBatchRegulateSleepStatus,
       "Nimbra_BatchRegulateSleepStatus"},
      {{"ConfirmDeviceSleep", [](IRemoteDevice& d) { return d.ConfirmDeviceSleep(7, {}); }},
       Orvane::eConfirmDeviceSleep,
       "Nimbra_ConfirmDeviceSleep"},
      {{"QueryDeviceExtCommunicationInfo", [](IRemoteDevice& d) { return d.QueryDeviceExtCommunicationInfo(7, "A"); }},
       Orvane::eQueryDeviceExtCommunicationInfo,
       "Nimbra_GetDeviceExtCommunicationInfo"},
  };
}

TEST_F(RemoteDeviceTest, EveryOperationButThreeRefusesUntilTheUserManagerIsSet) {
  for (const Operation& op : ReadinessTestedOperations()) EXPECT_EQ(op.call(device), -1) << op.name;
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(observer.params.empty());

  const std::vector<UnguardedOperation> unguarded = OperationsWithoutReadiness();
  std::vector<int> numbers;
  for (const UnguardedOperation& op : unguarded) {
    numbers.push_back(op.operation.call(device));
    EXPECT_GT(numbers.back(), 0) << op.operation.name;
  }
  ASSERT_TRUE(PumpUntil([&] { return observer.params.size() == unguarded.size(); }));
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), unguarded.size());
  for (size_t i = 0; i < unguarded.size(); ++i) {
    SCOPED_TRACE(unguarded[i].operation.name);
    EXPECT_EQ(observer.params[i].nOperation, unguarded[i].kind);
    EXPECT_EQ(observer.params[i].nRequestNum, numbers[i]);
    EXPECT_EQ(NimbraStub::CallCount(unguarded[i].platformFunction), 1u);
    for (size_t j = 0; j < i; ++j) EXPECT_NE(numbers[i], numbers[j]);
  }

  // Cleared again, the manager refuses again, except for those three.
  Ready();
  manager->ClearUserManager();
  for (const Operation& op : ReadinessTestedOperations()) EXPECT_EQ(op.call(device), -1) << op.name;
  for (const UnguardedOperation& op : unguarded) EXPECT_GT(op.operation.call(device), 0) << op.operation.name;
}

TEST_F(RemoteDeviceTest, ReadyOperationsReturnTheirNumberOrZero) {
  Ready();
  struct Case {
    const char* name;
    std::function<int()> call;
    bool drawsNumber;
  };
  const std::vector<Case> cases = {
      {"QueryDiscoverDevices", [&] { return device.QueryDiscoverDevices({}); }, false},
      {"ModifyDevicePassword", [&] { return device.ModifyDevicePassword({}); }, false},
      {"QuerySearchDeviceStatue", [&] { return device.QuerySearchDeviceStatue(); }, false},
      {"AddSearchDevice", [&] { return device.AddSearchDevice({}); }, true},
      {"QueryLEDDeviceConfigurationList", [&] { return device.QueryLEDDeviceConfigurationList("A"); }, true},
      {"SetLEDDeviceConfigurationInfo", [&] { return device.SetLEDDeviceConfigurationInfo("A", {{}}); }, true},
  };
  for (const Case& c : cases) {
    const int result = c.call();
    if (c.drawsNumber) {
      EXPECT_GT(result, 0) << c.name;
    } else {
      EXPECT_EQ(result, 0) << c.name;
    }
  }
}

TEST_F(RemoteDeviceTest, LedListTasksDoNoWork) {
  Ready();
  EXPECT_GT(device.QueryLEDDeviceConfigurationList("A"), 0);
  EXPECT_GT(device.SetLEDDeviceConfigurationInfo("A", {Orvane::LEDDeviceConfigurationInfo()}), 0);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(LogLines().empty());
  std::vector<Orvane::LEDDeviceConfigurationInfo> configs(2);
  device.GetLEDDeviceConfigurationList(configs);
  EXPECT_TRUE(configs.empty());
}

// ---- Getters ----

Blob SleepResults(const std::vector<std::pair<std::string, int>>& entries) {
  std::vector<Blob> items;
  for (const auto& entry : entries)
    items.push_back(Blob(132).Text(0, 128, entry.first).Set<int32_t>(128, entry.second));
  return NimbraStub::PlainList(items, 132);
}

// Every filled cache read twice through its getter: the take-once getters hand
// the entry out once and then find it gone; the read-only ones keep it.
TEST_F(RemoteDeviceTest, TakeOnceGettersAgainstReadOnlyGettersOnFilledCaches) {
  Ready();
  NimbraStub::Script("Nimbra_QueryDevice", Answer().Deliver(102, DeviceDetailRecord("DEV-A", "detail")));
  NimbraStub::Script("Nimbra_GetChannelCapabilities",
                     Answer().Deliver(9902, NimbraStub::PlainList({CapabilityRecord("capability", "", "", 1)}, 580)));
  NimbraStub::Script("Nimbra_GetDeviceResetInfo", Answer().Output(2, Blob::Text("reset")));
  NimbraStub::Script("Nimbra_BatchRegulateSleepStatus",
                     Answer().Deliver(Orvane::kSleepResults, SleepResults({{"sleep", 1}})));
  NimbraStub::Script("Nimbra_GetDeviceExtCommunicationInfo", Answer().Output(2, Blob(136).Text(0, 128, "ext")));
  NimbraStub::Script("Nimbra_GetDeviceTypes",
                     Answer().Deliver(9903, NimbraStub::PlainList({DeviceTypeRecord(1, "type", 0)}, 272)));
  NimbraStub::Script("Nimbra_ExportDeviceFile", Answer().Buffer(3, Blob::Text("file")).Output(4, Blob::Of<int32_t>(4)));
  NimbraStub::Script("Nimbra_GetLedConfigurationInfo",
                     Answer().Deliver(9143, ScreenConfigRecord("screen", "", "", {})));

  Orvane::QueryDeviceParam query;
  query.strText1 = "DEV-A";
  device.QueryDeviceInfo(query);
  const int capabilities = device.QueryChannelCapabilites();
  device.QueryDeviceRestInfo("DEV-A");
  Orvane::BatchRegulateSleepState sleepState;
  sleepState.vecDevices = {"DEV-A"};
  sleepState.vecValues = {kCurrentHandle};
  const int sleep = device.BatchRegulateSleepStatus(sleepState);
  const int ext = device.QueryDeviceExtCommunicationInfo(kCurrentHandle, "DEV-A");
  device.QueryDeviceTypeInfo("");
  device.ExportDeviceFile({"DEV-A"});
  device.QueryDisplayScreenConfigurationList("DEV-A");
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 8u);
  for (const Param& param : observer.params) EXPECT_EQ(param.nErrorCode, 0) << param.nOperation;

  const std::string missing = "missing";
  struct Getter {
    const char* name;
    std::function<std::string()> read;  // the stored value, or "missing"
    std::string stored;
    bool takeOnce;
  };
  const std::vector<Getter> getters = {
      {"GetDeviceInfo",
       [&] {
         Orvane::DeviceDetailInfo info;
         return device.GetDeviceInfo("DEV-A", info) == 0 ? info.strText2 : missing;
       },
       "detail", true},
      {"GetChannelCapabilites",
       [&] {
         std::vector<Orvane::TextTripleValueInfo> list;
         return device.GetChannelCapabilites(capabilities, list) == 0 && list.size() == 1 ? list[0].strFirst : missing;
       },
       "capability", true},
      {"GetDeviceRestInfo",
       [&] {
         Orvane::DeviceResetInfo info;
         info.strInfo2 = missing;  // left untouched when the entry is gone
         device.GetDeviceRestInfo("DEV-A", info);
         return info.strInfo2;
       },
       "reset", true},
      {"GetBatchRegulateSleepResult",
       [&] {
         std::vector<Orvane::DeviceSleepResultInfo> results;
         return device.GetBatchRegulateSleepResult(sleep, results) && results.size() == 1 ? results[0].strDeviceCode
                                                                                          : missing;
       },
       "sleep", false},
      {"GetDeviceExtCommunicationInfo",
       [&] {
         Orvane::DeviceExtCommunicationInfo info;
         return device.GetDeviceExtCommunicationInfo(ext, info) ? info.strInfo : missing;
       },
       "ext", false},
      {"GetDeviceTypeInfo",
       [&] {
         std::vector<Orvane::DeviceTypeInfo> types;
         return device.GetDeviceTypeInfo(types) == 0 && types.size() == 1 ? types[0].strName : missing;
       },
       "type", false},
      {"GetExportDeviceFile",
       [&] {
         std::string file;
         device.GetExportDeviceFile(file);
         return file.empty() ? missing : file;
       },
       "file", false},
      {"GetDisplayScreenConfigurationInfo",
       [&] {
         Orvane::DisplayScreenConfigInfo config;
         device.GetDisplayScreenConfigurationInfo(config);
         return config.strText1.empty() ? missing : config.strText1;
       },
       "screen", false},
  };
  for (const Getter& getter : getters) {
    SCOPED_TRACE(getter.name);
    EXPECT_EQ(getter.read(), getter.stored);
    EXPECT_EQ(getter.read(), getter.takeOnce ? missing : getter.stored);
  }
}

TEST_F(RemoteDeviceTest, GettersOfEmptyCachesLeaveOrEmptyTheirOutput) {
  Orvane::DeviceDetailInfo detail;
  detail.strText1 = "kept";
  EXPECT_EQ(device.GetDeviceInfo("A", detail), -1);
  EXPECT_EQ(detail.strText1, "kept");

  std::vector<Orvane::TextTripleValueInfo> capabilities(1);
  EXPECT_EQ(device.GetChannelCapabilites(1, capabilities), -1);
  EXPECT_EQ(capabilities.size(), 1u);

  Orvane::DeviceResetInfo reset;
  reset.strInfo1 = "kept";
  device.GetDeviceRestInfo("A", reset);
  EXPECT_EQ(reset.strInfo1, "kept");

  std::vector<Orvane::DeviceTypeInfo> types(1);
  EXPECT_EQ(device.GetDeviceTypeInfo(types), -1);
  EXPECT_EQ(types.size(), 1u);

  std::vector<Orvane::DeviceSleepResultInfo> sleep(1);
  EXPECT_FALSE(device.GetBatchRegulateSleepResult(1, sleep));
  EXPECT_EQ(sleep.size(), 1u);

  Orvane::DeviceExtCommunicationInfo ext;
  ext.nValue1 = 9;
  EXPECT_FALSE(device.GetDeviceExtCommunicationInfo(1, ext));
  EXPECT_EQ(ext.nValue1, 9);

  std::vector<Orvane::SearchDeviceInfo> searched(2);
  device.GetSearchDeviceList(searched);
  EXPECT_TRUE(searched.empty());

  std::string file = "previous";
  device.GetExportDeviceFile(file);
  EXPECT_EQ(file, "");

  Orvane::DisplayScreenConfigInfo screens;
  screens.nValue3 = 0;
  screens.vecScreens.resize(1);
  device.GetDisplayScreenConfigurationInfo(screens);
  EXPECT_EQ(screens.nValue1, 0);
  EXPECT_EQ(screens.nValue2, 0);
  EXPECT_EQ(screens.nValue3, 2);
  EXPECT_EQ(screens.nValue4, 1);
  EXPECT_EQ(screens.nValue5, 1);
  EXPECT_EQ(screens.nValue6, 1);
  EXPECT_TRUE(screens.vecScreens.empty());
}

// ---- Sleep regulation ----

TEST_F(RemoteDeviceTest, SleepRegulationCases) {
  struct Case {
    const char* name;
    Orvane::BatchRegulateSleepState state;
    int platformReturn;
    bool called;
    int handle;  // the handle called with and notified
    int error;
    bool stored;
  };
  Orvane::BatchRegulateSleepState none;
  none.nValue = 1;
  none.vecValues = {42};  // not read: no devices
  Orvane::BatchRegulateSleepState two;
  two.nValue = 2;
  two.vecDevices = {"DEV-A", std::string(60, 'x')};
  two.vecValues = {9, 10};
  Orvane::BatchRegulateSleepState noHandle;
  noHandle.vecDevices = {"DEV-A"};
  const std::vector<Case> cases = {
      {"no devices", none, 0, true, 0, 0, true},
      {"two devices", two, 0, true, 9, 0, true},
      {"failure", two, 17, true, 9, 17, false},
      {"devices without a handle", noHandle, 0, false, 0, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NimbraStub::Reset();
    tovi::DPrintLog::instance()->Clear();
    observer.params.clear();
    NimbraStub::Script(
        "Nimbra_BatchRegulateSleepStatus",
        Answer().Return(c.platformReturn).Deliver(Orvane::kSleepResults, SleepResults({{"DEV-A", 1}, {"DEV-B", 0}})));
    const int n = device.BatchRegulateSleepStatus(c.state);
    const Param& param = Notified();
    EXPECT_EQ(param.nOperation, Orvane::eBatchRegulateSleepStatus);
    EXPECT_EQ(param.nRequestNum, n);
    EXPECT_EQ(param.nPlatformHandle, c.handle);
    EXPECT_EQ(param.nErrorCode, c.error);
    EXPECT_TRUE(param.vecSleepResults.empty());

    const auto calls = NimbraStub::Calls("Nimbra_BatchRegulateSleepStatus");
    ASSERT_EQ(calls.size(), c.called ? 1u : 0u);
    if (c.called) {
      EXPECT_EQ(calls[0].Int(0), c.handle);
      const auto record = calls[0].Record<NimbraSleepRegulationRecord>(1);
      EXPECT_EQ(record.nValue, c.state.nValue);
      EXPECT_EQ(record.nDeviceCount, static_cast<int32_t>(c.state.vecDevices.size()));
      EXPECT_EQ(record.pDevices == nullptr, c.state.vecDevices.empty());
      const std::string& fields = calls[0].args[1].extra.at(0);
      ASSERT_EQ(fields.size(), 56 * c.state.vecDevices.size());
      for (size_t i = 0; i < c.state.vecDevices.size(); ++i)
        EXPECT_EQ(FieldAt(fields, 56 * i, 56), c.state.vecDevices[i].substr(0, 55));
    }

    std::vector<Orvane::DeviceSleepResultInfo> results;
    EXPECT_EQ(device.GetBatchRegulateSleepResult(n, results), c.stored);
    if (c.stored) {
      ASSERT_EQ(results.size(), 2u);
      EXPECT_EQ(results[0].strDeviceCode, "DEV-A");
      EXPECT_EQ(results[0].nResult, 1);
      EXPECT_EQ(results[1].strDeviceCode, "DEV-B");
      EXPECT_EQ(results[1].nResult, 0);
      EXPECT_FALSE(results[0].bFlag);
      // Read, not taken: the entry stays.
      results.clear();
      EXPECT_TRUE(device.GetBatchRegulateSleepResult(n, results));
      EXPECT_EQ(results.size(), 2u);
    }
    const auto lines = LogLines("Orvane::CRemoteDevice::HandleBatchRegulateSleepStatus");
    if (!c.called) {
      EXPECT_TRUE(lines.empty());
    } else {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].level, c.platformReturn == 0 ? 4 : 6);
      EXPECT_EQ(lines[0].text, c.platformReturn == 0 ? std::string("Nimbra_BatchRegulateSleepStatus success.")
                                                     : "Nimbra_BatchRegulateSleepStatus failed. error code = " +
                                                           std::to_string(c.platformReturn));
      EXPECT_EQ(lines[0].file, "Logical/Orvane/RemoteDevice");
      EXPECT_EQ(lines[0].module, "");
    }
  }
}

TEST_F(RemoteDeviceTest, ConfirmDeviceSleepUsesTheHandleItIsGiven) {
  Orvane::ConfirmDeviceSleepParam param;
  param.strText1 = "DEV-A";
  param.nValue1 = 11;
  param.nValue2 = 12;
  param.strText2 = std::string(80, 'y');
  NimbraStub::Script("Nimbra_ConfirmDeviceSleep", Answer().Return(4));
  const int n = device.ConfirmDeviceSleep(7, param);
  const Param& result = Notified();
  EXPECT_EQ(result.nOperation, Orvane::eConfirmDeviceSleep);
  EXPECT_EQ(result.nPlatformHandle, 7);
  EXPECT_EQ(result.nRequestNum, n);
  EXPECT_EQ(result.nErrorCode, 4);
  const auto calls = NimbraStub::Calls("Nimbra_ConfirmDeviceSleep");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), 7);
  const std::string& bytes = calls[0].args[1].bytes;
  ASSERT_EQ(bytes.size(), 200u);
  EXPECT_EQ(FieldAt(bytes, 0, 128), "DEV-A");
  EXPECT_EQ(ValueAt<int32_t>(bytes, 128), 11);
  EXPECT_EQ(ValueAt<int32_t>(bytes, 132), 12);
  EXPECT_EQ(FieldAt(bytes, 136, 64), std::string(63, 'y'));
  const auto lines = LogLines("Orvane::CRemoteDevice::HandleConfirmDeviceSleep");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Nimbra_ConfirmDeviceSleep failed. error code = 4");
  EXPECT_EQ(lines[0].level, 6);
}

// ---- Adding searched devices and changing passwords ----

Blob AddResults(const std::vector<std::pair<std::string, int>>& devices) {
  std::vector<Blob> entries;
  Blob list(8 + devices.size() * 2952);
  list.Set<int32_t>(0, static_cast<int32_t>(devices.size())).Set<int32_t>(4, static_cast<int32_t>(devices.size()));
  for (size_t i = 0; i < devices.size(); ++i) {
    const size_t at = 8 + i * 2952;
    list.Text(at, 56, devices[i].first).Set<int32_t>(at + 900, devices[i].second).Text(at + 904, 2048, "why");
  }
  return list;
}

TEST_F(RemoteDeviceTest, AddSearchDeviceFillsTheAddRecordAndDeliversTheResults) {
  Ready();
  Orvane::AddSearchDeviceInfo info;
  info.vecDevices = {"DEV-A", "DEV-B"};
  info.strText1 = "admin";
  info.strText2 = DevicePasswords()[3];
  info.strText3 = "t3";
  info.strText4 = std::string(200, 'z');
  info.nValue = 6;
  NimbraStub::Script("Nimbra_AddDiscoverDevices", Answer().Return(0).Deliver(Orvane::kAddSearchDeviceResults,
                                                                             AddResults({{"DEV-A", 0}, {"DEV-B", 3}})));
  const int n = device.AddSearchDevice(info);
  const Param& param = Notified();
  EXPECT_EQ(param.nOperation, Orvane::eAddSearchDevice);
  EXPECT_EQ(param.nRequestNum, n);
  EXPECT_EQ(param.nPlatformHandle, kManagerHandle);
  ASSERT_EQ(param.vecAddResults.size(), 2u);
  EXPECT_EQ(param.vecAddResults[1].struDevice.strText1, "DEV-B");
  EXPECT_EQ(param.vecAddResults[1].nResult, 3);
  EXPECT_EQ(param.vecAddResults[1].strDescription, "why");

  const auto calls = NimbraStub::Calls("Nimbra_AddDiscoverDevices");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
  const std::string& record = calls[0].args[1].bytes;
  ASSERT_EQ(record.size(), 592u);
  EXPECT_EQ(ValueAt<int32_t>(record, 0), 2);
  EXPECT_EQ(FieldAt(record, 16, 64), info.strText2);
  EXPECT_EQ(FieldAt(record, 80, 128), "admin");
  EXPECT_EQ(FieldAt(record, 208, 250), "t3");
  EXPECT_EQ(FieldAt(record, 458, 128), std::string(127, 'z'));
  EXPECT_EQ(ValueAt<int32_t>(record, 588), 6);
  const std::string& fields = calls[0].args[1].extra.at(0);
  ASSERT_EQ(fields.size(), 112u);
  EXPECT_EQ(FieldAt(fields, 0, 56), "DEV-A");
  EXPECT_EQ(FieldAt(fields, 56, 56), "DEV-B");
  EXPECT_TRUE(LogLines().empty());
}

// The password change hands the platform one block: the 272-byte head and the
// device fields after it, as large as the size it is told.
TEST_F(RemoteDeviceTest, PasswordRecordIsOneBlockOfTheSizeGiven) {
  struct Captured {
    uint32_t size = 0;
    std::string block;
    long long pointerOffset = -1;  // of the device fields from the head, -1 for null
  };
  static Captured captured;
  NimbraStub::Capture("Nimbra_ModifyDevicePWD", [](NimbraStub::Call& call, const std::vector<void*>& raw) {
    captured = Captured();
    captured.size = static_cast<uint32_t>(call.Int(2));
    const char* head = static_cast<const char*>(raw[1]);
    captured.block.assign(head, captured.size);  // reads the whole block it was told of
    const char* fields = nullptr;
    std::memcpy(&fields, head + 8, sizeof(fields));
    if (fields) captured.pointerOffset = fields - head;
  });
  Ready();
  struct Case {
    std::vector<std::string> devices;
    uint32_t size;
  };
  for (const Case& c : {Case{{"DEV-A", "DEV-B", std::string(70, 'c')}, 440}, Case{{}, 272}}) {
    SCOPED_TRACE(c.devices.size());
    observer.params.clear();
    Orvane::ModifyDevicePasswordInfo info;
    info.vecDevices = c.devices;
    info.strText1 = DevicePasswords()[0];
    info.strText2 = DevicePasswords()[1];
    NimbraStub::Once("Nimbra_ModifyDevicePWD", Answer().Return(c.devices.empty() ? 5 : 0));
    EXPECT_EQ(device.ModifyDevicePassword(info), 0);
    const Param& param = Notified();
    EXPECT_EQ(param.nOperation, Orvane::eModifyDevicePassword);
    EXPECT_EQ(param.nRequestNum, 0);
    EXPECT_EQ(param.nErrorCode, c.devices.empty() ? 5 : 0);

    EXPECT_EQ(captured.size, c.size);
    ASSERT_EQ(captured.block.size(), c.size);
    EXPECT_EQ(ValueAt<int32_t>(captured.block, 0), static_cast<int32_t>(c.devices.size()));
    EXPECT_EQ(FieldAt(captured.block, 16, 128), DevicePasswords()[0]);
    EXPECT_EQ(FieldAt(captured.block, 144, 128), DevicePasswords()[1]);
    if (c.devices.empty()) {
      EXPECT_EQ(captured.pointerOffset, -1);
    } else {
      EXPECT_EQ(captured.pointerOffset, 272);
      for (size_t i = 0; i < c.devices.size(); ++i)
        EXPECT_EQ(FieldAt(captured.block, 272 + 56 * i, 56), c.devices[i].substr(0, 55));
    }
  }
  EXPECT_TRUE(LogLines().empty());
}

TEST_F(RemoteDeviceTest, PasswordResultsArriveInTheNotification) {
  Ready();
  Blob list(8 + 2 * 644);
  list.Set<int32_t>(0, 2).Set<int32_t>(4, 2);
  list.Text(8, 56, "DEV-A").Set<int32_t>(8 + 384, 0).Text(8 + 388, 256, "ok");
  list.Text(8 + 644, 56, "DEV-B").Set<int32_t>(8 + 644 + 384, 9).Text(8 + 644 + 388, 256, "refused");
  NimbraStub::Script("Nimbra_ModifyDevicePWD", Answer().Return(0).Deliver(Orvane::kDevicePasswordResults, list));
  Orvane::ModifyDevicePasswordInfo info;
  info.vecDevices = {"DEV-A", "DEV-B"};
  device.ModifyDevicePassword(info);
  const Param& param = Notified();
  ASSERT_EQ(param.vecPasswordResults.size(), 2u);
  EXPECT_EQ(param.vecPasswordResults[0].strText1, "DEV-A");
  EXPECT_EQ(param.vecPasswordResults[1].nResult, 9);
  EXPECT_EQ(param.vecPasswordResults[1].strDescription, "refused");
}

// ---- Discovery and search status ----

TEST_F(RemoteDeviceTest, DiscoveryRequestTradesItsValuesAndCountsOnlyDeliveredDevices) {
  Ready();
  Orvane::QueryDiscoverDevicesParam param;
  param.nValue1 = 1;
  param.nValue2 = 2;
  param.nValue3 = 3;
  param.nValue4 = 4;
  param.strText1 = "from";
  param.strText2 = std::string(90, 't');
  param.nValue5 = 5;
  param.nValue6 = 6;
  param.nValue7 = 7;
  param.nValue8 = 8;
  Blob list(8 + 2 * 900);
  list.Set<int32_t>(0, 3).Set<int32_t>(4, 2);
  list.Text(8, 56, "DEV-A").Set<int32_t>(8 + 896, 44);
  list.Text(8 + 900, 56, "DEV-B");
  NimbraStub::Script("Nimbra_GetDiscoverDevices", Answer().Return(0).Deliver(Orvane::kDiscoveredDevices, list));
  EXPECT_EQ(device.QueryDiscoverDevices(param), 0);
  const Param& result = Notified();
  EXPECT_EQ(result.nOperation, Orvane::eQueryDiscoverDevices);
  EXPECT_EQ(result.nRequestNum, 0);
  EXPECT_EQ(result.nResult, 3);
  ASSERT_EQ(result.vecDiscoverDevices.size(), 2u);
  EXPECT_EQ(result.vecDiscoverDevices[0].nValue4, 44);
  EXPECT_EQ(result.vecDiscoverDevices[1].strText1, "DEV-B");

  const auto calls = NimbraStub::Calls("Nimbra_GetDiscoverDevices");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
  const std::string& request = calls[0].args[1].bytes;
  ASSERT_EQ(request.size(), 168u);
  const std::vector<std::pair<size_t, int>> places = {{0, 1},  {4, 2},  {8, 4},  {12, 3},
                                                      {16, 6}, {20, 5}, {24, 8}, {164, 7}};
  for (const auto& place : places) EXPECT_EQ(ValueAt<int32_t>(request, place.first), place.second) << "at " << place.first;
  EXPECT_EQ(FieldAt(request, 32, 64), "from");
  EXPECT_EQ(FieldAt(request, 100, 64), std::string(63, 't'));
  EXPECT_TRUE(LogLines().empty());
}

TEST_F(RemoteDeviceTest, SearchStatusDeliversTheUnsearchedDeviceCodes) {
  Ready();
  for (int ret : {0, 8}) {
    SCOPED_TRACE(ret);
    observer.params.clear();
    tovi::DPrintLog::instance()->Clear();
    Blob codes(4 + 2 * 56);
    codes.Set<int32_t>(0, 2).Text(4, 56, "DEV-A").Text(60, 56, "DEV-B");
    NimbraStub::Once("Nimbra_GetUnSearchedDevice", Answer().Return(ret).Deliver(103, codes));
    EXPECT_EQ(device.QuerySearchDeviceStatue(), 0);
    const Param& param = Notified();
    EXPECT_EQ(param.nOperation, Orvane::eQuerySearchDeviceStatue);
    EXPECT_EQ(param.nErrorCode, ret);
    EXPECT_EQ(param.vecDeviceCodes, (std::vector<std::string>{"DEV-A", "DEV-B"}));
    const auto lines = LogLines("Orvane::CRemoteDevice::HandleQuerySearchDeviceStatue");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, ret == 0 ? std::string("Nimbra_GetUnSearchedDevice success.")
                                      : std::string("Nimbra_GetUnSearchedDevice failed. error code = 8"));
  }
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetUnSearchedDevice").at(0).Int(0), kCurrentHandle);
}

}  // namespace
}  // namespace OrvaneTest
