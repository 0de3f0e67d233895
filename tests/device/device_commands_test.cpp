/*
 * Sends commands and queries through the device manager's delegate and checks the bytes that reach
 * the platform, the notification that comes back and what the matching getter hands out. A test
 * scripts its answers in NimbraStub before it sends the request, then pumps until idle, because
 * results arrive as notifications and not as return values. Results are kept in different ways:
 * device details, reset information and channel capabilities can be taken once, extended
 * communication information and device types stay readable, and offline reasons travel inside the
 * notification itself. Failing answers often carry data too, to show which queries drop it and
 * which keep part of it.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "DeviceSetupFixture.h"
#include "support/DeviceRecords.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;

TEST_F(DeviceSetupTest, NotReadyRefusesEveryCommandAndQuery) {
  manager->ClearUserManager();
  // QueryDeviceExtCommunicationInfo is left out because it works without a user manager, as its
  // own test below shows.
  const std::vector<std::function<int()>> operations = {
      [&] { return device->RebootDevice("d"); },
      [&] { return device->ResetDevice("a", "b"); },
      [&] { return device->UpgradeDevice("d", "/f"); },
      [&] { return device->ModifyDeviceIP("1", "2", "3", "4", "5", "6"); },
      [&] { return device->QueryDeviceInfo(Orvane::QueryDeviceParam()); },
      [&] { return device->QueryDeviceRestInfo("d"); },
      [&] { return device->QueryChannelCapabilites(); },
      [&] { return device->QueryDeviceTypeInfo(""); },
      [&] { return device->QueryDeviceOfflineReason({"d"}); },
  };
  for (const auto& operation : operations) EXPECT_EQ(operation(), -1);
  // The refusal is the immediate -1. Pumping afterwards shows that no work was queued behind it:
  // there is no notification and no platform call.
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

// Every worker logs its platform function's line at 4 on success and at 6 with the code on failure.
TEST_F(DeviceSetupTest, EachCommandLogsItsOutcome) {
  struct Case {
    const char* function;
    const char* worker;
    std::function<int()> run;
  };
  const std::vector<Case> cases = {
      {"Nimbra_RebootDevice", "HandleRebootDevice", [&] { return device->RebootDevice("d"); }},
      {"Nimbra_ResetDevice", "HandleResetDevice", [&] { return device->ResetDevice("a", "b"); }},
      {"Nimbra_UpgradeDevice", "HandleUpgradeDevice", [&] { return device->UpgradeDevice("d", "/f"); }},
      {"Nimbra_UpdateDeviceNetwork", "HandleModifyDeviceIP",
       [&] { return device->ModifyDeviceIP("1", "2", "3", "4", "5", "6"); }},
      {"Nimbra_GetDeviceResetInfo", "HandleQueryDeviceRestInfo", [&] { return device->QueryDeviceRestInfo("d"); }},
      {"Nimbra_GetDeviceTypes", "HandleQueryDeviceTypeInfo", [&] { return device->QueryDeviceTypeInfo(""); }},
      {"Nimbra_GetDeviceOfflineReason", "HandleQueryDeviceOfflineReason",
       [&] { return device->QueryDeviceOfflineReason({"d"}); }},
      {"Nimbra_GetChannelCapabilities", "HandleQueryChannelCapabilites",
       [&] { return device->QueryChannelCapabilites(); }},
      {"Nimbra_GetDeviceExtCommunicationInfo", "HandleQueryDeviceExtCommunicationInfo",
       [&] { return device->QueryDeviceExtCommunicationInfo(9, "d"); }},
  };
  for (const Case& c : cases) {
    const std::string worker = std::string("Orvane::CRemoteDevice::") + c.worker;
    // The two answers are used up in order, so the first run succeeds and the second fails with
    // -27. That gives one line at each level per worker.
    NimbraStub::Once(c.function, Answer());
    NimbraStub::Once(c.function, Answer().Return(-27));
    // Commands return 0, while queries that hand out a request number return more than 0, so the
    // shared check accepts both.
    EXPECT_GE(c.run(), 0) << c.worker;
    c.run();
    ASSERT_TRUE(PumpIdle());
    EXPECT_EQ(LogTexts(worker, 4), std::vector<std::string>{std::string(c.function) + " success."}) << c.worker;
    EXPECT_EQ(LogTexts(worker, 6), std::vector<std::string>{std::string(c.function) + " failed. error code = -27"})
        << c.worker;
  }
  // The observer is not cleared between cases, so nine cases leave 18 notifications in request
  // order. Even positions are the successes and odd ones the failures.
  ASSERT_EQ(observer.params.size(), 2 * cases.size());
  for (size_t i = 0; i < observer.params.size(); ++i) EXPECT_EQ(observer.params[i].nErrorCode, i % 2 ? -27 : 0);
}

TEST_F(DeviceSetupTest, RebootSendsTheCodeCutToItsField) {
  EXPECT_EQ(device->RebootDevice(std::string(70, 'r')), 0);
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nOperation, Orvane::eRebootDevice);
  // The notification carries the manager's own handle, 3, while the platform call below carries
  // the user manager's current one, 7. Swapping the two would fail both checks.
  EXPECT_EQ(param.nPlatformHandle, kOwnHandle);
  EXPECT_TRUE(param.strParam1.empty());
  const NimbraStub::Call call = OnlyCall("Nimbra_RebootDevice");
  EXPECT_EQ(call.Int(0), kCurrentHandle);
  // The code's field is 56 bytes wide and keeps its last byte for the NUL, so 55 of the 70 letters
  // are sent.
  EXPECT_EQ(call.Text(1), std::string(55, 'r'));
}

TEST_F(DeviceSetupTest, ResetSendsTheSecondTextWithItsExactLength) {
  // The second text may contain NULs, so the recorder copies as many bytes as argument 3 states.
  // Read as a C string, the text would end after "ab".
  NimbraStub::Capture("Nimbra_ResetDevice", [](NimbraStub::Call& call, const std::vector<void*>& raw) {
    call.args[2].bytes.assign(static_cast<const char*>(raw[2]), static_cast<size_t>(call.Int(3)));
  });
  // The length is given because a string built from the literal alone would stop at the first NUL
  // and hold 2 characters instead of 6.
  const std::string second("ab\0cd\0", 6);
  EXPECT_EQ(device->ResetDevice("device-1", second), 0);
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nOperation, Orvane::eResetDevice);
  EXPECT_EQ(param.strParam1, "device-1");
  const NimbraStub::Call call = OnlyCall("Nimbra_ResetDevice");
  EXPECT_EQ(call.Text(1), "device-1");
  EXPECT_EQ(call.Int(3), 6);
  EXPECT_EQ(call.Text(2), second);
}

TEST_F(DeviceSetupTest, UpgradeAnswersWithTheLibrarysText) {
  struct Case {
    const char* what;
    Answer answer;
    int error;
    std::string text;
  };
  // The platform writes its text through argument 2, and the text reaches strParam1 even when the
  // call fails, as with "busy" and error 4. The last answer fills its 64 bytes without a NUL, so
  // the worker must stop at the width.
  const std::vector<Case> cases = {
      {"text", Answer().Output(2, Blob::Text("queued")), 0, "queued"},
      {"nothing written", Answer(), 0, ""},
      {"failure keeps the text", Answer().Return(4).Output(2, Blob::Text("busy")), 4, "busy"},
      {"full field", Answer().Output(2, FullField(64, 'u')), 0, std::string(64, 'u')},
  };
  for (const Case& c : cases) NimbraStub::Once("Nimbra_UpgradeDevice", c.answer);
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(device->UpgradeDevice("dev-9", "/fw/image.bin"), 0);
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(observer.params[i].nOperation, Orvane::eUpgradeDevice);
    EXPECT_EQ(observer.params[i].nErrorCode, cases[i].error) << cases[i].what;
    EXPECT_EQ(observer.params[i].strParam1, cases[i].text) << cases[i].what;
    // For this operation the device code is in strParam2, because strParam1 is taken by the
    // platform's text. After a reset the code is in strParam1.
    EXPECT_EQ(observer.params[i].strParam2, "dev-9");
  }
  const std::string record = NimbraStub::Calls("Nimbra_UpgradeDevice").at(0).Text(1);
  // The record is the 56-byte code and the 1024-byte path with nothing between them, 1080 bytes in
  // all.
  ASSERT_EQ(record.size(), 1080u);
  EXPECT_EQ(FieldAt(record, 0, 56), "dev-9");
  EXPECT_EQ(FieldAt(record, 56, 1024), "/fw/image.bin");
}

TEST_F(DeviceSetupTest, NetworkChangeFillsItsRecordAndEchoesTwoTexts) {
  EXPECT_EQ(device->ModifyDeviceIP("dev", "10.0.0.2", "255.0.0.0", "10.0.0.1", std::string(300, '5'), "six"), 0);
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nOperation, Orvane::eModifyDeviceIP);
  EXPECT_EQ(param.strParam1, "dev");
  EXPECT_EQ(param.strParam2, "10.0.0.2");
  const std::string record = OnlyCall("Nimbra_UpdateDeviceNetwork").Text(1);
  ASSERT_EQ(record.size(), 632u);
  EXPECT_EQ(FieldAt(record, 0, 56), "dev");
  // No argument reaches the four bytes at 56, and they must go out as zero. The first address
  // starts after them at 60.
  EXPECT_TRUE(AllZero(record, 56, 4));
  EXPECT_EQ(FieldAt(record, 60, 64), "10.0.0.2");
  EXPECT_EQ(FieldAt(record, 124, 64), "255.0.0.0");
  EXPECT_EQ(FieldAt(record, 188, 64), "10.0.0.1");
  // Of the 300 letters 249 are sent, since the 250-byte field keeps room for its NUL. An uncut
  // text would run into the sixth one at 502.
  EXPECT_EQ(FieldAt(record, 252, 250), std::string(249, '5'));
  EXPECT_EQ(FieldAt(record, 502, 128), "six");
  // The last text ends at 502 + 128 = 630, and the two bytes up to 632 must be zero rather than
  // leftover memory.
  EXPECT_TRUE(AllZero(record, 630, 2));
}

// ---- Device detail ----

Orvane::QueryDeviceParam DetailQuery(int mode, const std::string& code) {
  Orvane::QueryDeviceParam param;
  param.strText1 = code;
  // This value picks the platform call: 0 asks by code alone through Nimbra_QueryDevice, 1 sends
  // the whole request record to Nimbra_GetDeviceDetailInfo, and 2 calls neither and reports -1.
  // The other fields get distinct values so that a swapped offset shows.
  param.nValue1 = mode;
  param.nValue2 = 22;
  param.nValue3 = 33;
  param.nValue4 = 44;
  param.nValue5 = 55;
  param.strText2 = "two";
  param.strText3 = "three";
  param.strText4 = "four";
  param.strText5 = "five";
  return param;
}

// A device record as the platform delivers it, with one pair in its fifth list.
Blob DetailRecord(const std::string& code, const std::string& name) {
  Blob record = DeviceDetailRecord(code, name);
  // The name is used for the device and again inside the pair, so the later checks can tell from
  // the list as well which answer a stored record came from.
  return PutList(record, 2872, 2880, {DeviceGroupRecord(1, 2, {DevicePairMemberRecord("pair", name)}, 316)}, 24);
}

// The converted record as the getter hands it out.
void ExpectDetail(const Orvane::DeviceDetailInfo& detail, const std::string& code, const std::string& name) {
  EXPECT_EQ(detail.strText1, code);
  EXPECT_EQ(detail.strText2, name);
  EXPECT_EQ(detail.nValue2, 6);
  EXPECT_EQ(detail.strText27, std::string(16, 'w'));
  // An ASSERT leaves just this helper, not the test that called it, so steps after the call still
  // run when it fails. The size of 1 also catches a second answer appended to the first.
  ASSERT_EQ(detail.vecList5.size(), 1u);
  EXPECT_EQ(detail.vecList5[0].nValue2, 2);
  ASSERT_EQ(detail.vecList5[0].vecMembers.size(), 1u);
  EXPECT_EQ(detail.vecList5[0].vecMembers[0].strFirst, "pair");
  EXPECT_EQ(detail.vecList5[0].vecMembers[0].strSecond, name);
}

TEST_F(DeviceSetupTest, DeviceDetailByCodeIsStoredForOneTake) {
  NimbraStub::Script("Nimbra_QueryDevice", Answer().Deliver(102, DetailRecord("dev-1", "camera")));
  // The number returned here comes back as nRequestNum in the notification, but the record itself
  // is fetched by device code and not by this number.
  const int number = device->QueryDeviceInfo(DetailQuery(0, "dev-1"));
  EXPECT_GT(number, 0);
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nOperation, Orvane::eQueryDeviceInfo);
  EXPECT_EQ(param.nRequestNum, number);
  EXPECT_EQ(param.strParam1, "dev-1");
  const NimbraStub::Call call = OnlyCall("Nimbra_QueryDevice");
  EXPECT_EQ(call.Int(0), kCurrentHandle);
  EXPECT_EQ(call.Text(1), "dev-1");
  EXPECT_EQ(NimbraStub::CallCount("Nimbra_GetDeviceDetailInfo"), 0u);
  Orvane::DeviceDetailInfo detail;
  EXPECT_EQ(device->GetDeviceInfo("dev-1", detail), 0);
  ExpectDetail(detail, "dev-1", "camera");
  // The first successful get removes the record, so the second finds nothing and returns -1.
  EXPECT_EQ(device->GetDeviceInfo("dev-1", detail), -1);
}

TEST_F(DeviceSetupTest, DeviceDetailInTheExtendedFormSendsItsRequestRecord) {
  NimbraStub::Script("Nimbra_GetDeviceDetailInfo", Answer().Deliver(112, DetailRecord("k-code", "recorder")));
  // The code has 60 letters and the answer names a different device, "k-code". The request carries
  // the code cut to 55 letters, while the record is stored under the uncut code.
  device->QueryDeviceInfo(DetailQuery(1, std::string(60, 'k')));
  EXPECT_EQ(OnlyNotification().nErrorCode, 0);
  const std::string record = OnlyCall("Nimbra_GetDeviceDetailInfo").Text(1);
  ASSERT_EQ(record.size(), 584u);
  EXPECT_EQ(FieldAt(record, 0, 56), std::string(55, 'k'));
  // This covers the NUL at 55 and the four bytes from 56 to 59 that no input fills.
  EXPECT_TRUE(AllZero(record, 55, 5));
  EXPECT_EQ(FieldAt(record, 60, 64), "two");
  EXPECT_EQ(ValueAt<int32_t>(record, 124), 22);
  EXPECT_EQ(FieldAt(record, 128, 250), "three");
  EXPECT_EQ(FieldAt(record, 378, 128), "four");
  // The text before ends at 378 + 128 = 506, and the next value starts at 508. The two bytes
  // between them must be zero.
  EXPECT_TRUE(AllZero(record, 506, 2));
  // The values do not lie in the order of their names: nValue4 is at 508, nValue5 at 512 and
  // nValue3 at 516. The distinct numbers 44, 55 and 33 would expose a reordering.
  EXPECT_EQ(ValueAt<int32_t>(record, 508), 44);
  EXPECT_EQ(ValueAt<int32_t>(record, 512), 55);
  EXPECT_EQ(ValueAt<int32_t>(record, 516), 33);
  EXPECT_EQ(FieldAt(record, 520, 64), "five");
  EXPECT_EQ(NimbraStub::CallCount("Nimbra_QueryDevice"), 0u);
  Orvane::DeviceDetailInfo detail;
  EXPECT_EQ(device->GetDeviceInfo(std::string(60, 'k'), detail), 0);  // under the code asked for
  ExpectDetail(detail, "k-code", "recorder");
}

// A second answer for the same device replaces the stored record: its lists
// are not appended to those of the first.
TEST_F(DeviceSetupTest, ALaterDeviceDetailReplacesTheOneNotYetTaken) {
  NimbraStub::Once("Nimbra_QueryDevice", Answer().Deliver(102, DetailRecord("dev-1", "first")));
  NimbraStub::Once("Nimbra_QueryDevice", Answer().Deliver(102, DetailRecord("dev-1", "second")));
  // Both requests are sent before the record is taken, so the second answer meets the first one
  // still in store.
  device->QueryDeviceInfo(DetailQuery(0, "dev-1"));
  device->QueryDeviceInfo(DetailQuery(0, "dev-1"));
  ASSERT_TRUE(PumpIdle());
  Orvane::DeviceDetailInfo detail;
  EXPECT_EQ(device->GetDeviceInfo("dev-1", detail), 0);
  ExpectDetail(detail, "dev-1", "second");
}

TEST_F(DeviceSetupTest, DeviceDetailStoresNothingOnFailureOrAnUnknownMode) {
  // The answer delivers a record and then returns 6. The data must be dropped, because the result
  // is known only when the call returns.
  NimbraStub::Script("Nimbra_QueryDevice", Answer().Return(6).Deliver(102, DetailRecord("dev-1", "partial")));
  device->QueryDeviceInfo(DetailQuery(0, "dev-1"));
  device->QueryDeviceInfo(DetailQuery(2, "dev-2"));
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  EXPECT_EQ(observer.params[0].nErrorCode, 6);
  // An unknown mode is reported through a notification with -1 and not by the return value, so the
  // caller still hears about it. The single platform call counted below belongs to the first
  // request.
  EXPECT_EQ(observer.params[1].nErrorCode, -1);
  EXPECT_EQ(observer.params[1].strParam1, "dev-2");
  EXPECT_EQ(NimbraStub::CallCount("Nimbra_QueryDevice"), 1u);
  EXPECT_EQ(NimbraStub::CallCount("Nimbra_GetDeviceDetailInfo"), 0u);
  Orvane::DeviceDetailInfo detail;
  EXPECT_EQ(device->GetDeviceInfo("dev-1", detail), -1);
  EXPECT_EQ(device->GetDeviceInfo("dev-2", detail), -1);
  // There is one failure line, for the call that was made; the unknown mode adds none at this
  // level.
  EXPECT_EQ(LogTexts("Orvane::CRemoteDevice::HandleQueryDeviceInfo", 6),
            std::vector<std::string>{"Nimbra_QueryDevice failed. error code = 6"});
}

// ---- Reset information ----

Answer ResetAnswer(int result, const Blob& textA, const Blob& textB, const Blob& data, int32_t length) {
  // Arguments 2 and 3 are texts the platform writes in place. Argument 4 is a buffer the stub
  // hands out and counts until it is given back, and argument 5 states how many of its bytes are
  // valid.
  return Answer().Return(result).Output(2, textA).Output(3, textB).Buffer(4, data).Output(5, Blob::Of<int32_t>(length));
}

TEST_F(DeviceSetupTest, ResetInformationIsStoredAndItsBufferGoesBack) {
  NimbraStub::Script("Nimbra_GetDeviceResetInfo",
                     ResetAnswer(0, Blob::Text("alpha"), FullField(64, 'b'), Blob::Text("serial-data"), 6));
  EXPECT_EQ(device->QueryDeviceRestInfo("dev-4"), 0);
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nOperation, Orvane::eQueryDeviceRestInfo);
  EXPECT_EQ(param.strParam1, "dev-4");
  EXPECT_EQ(OnlyCall("Nimbra_GetDeviceResetInfo").Text(1), "dev-4");
  Orvane::DeviceResetInfo info;
  device->GetDeviceRestInfo("dev-4", info);
  // The first text is the device code from the request; the platform's answer supplies the other
  // three.
  EXPECT_EQ(info.strInfo1, "dev-4");
  EXPECT_EQ(info.strInfo2, "alpha");
  EXPECT_EQ(info.strInfo3, std::string(64, 'b'));
  EXPECT_EQ(info.strInfo4, "serial");  // within the stated length
  // One release and none outstanding together show that the buffer went back exactly once, neither
  // leaked nor released twice.
  EXPECT_EQ(NimbraStub::ReleasedBuffers(), 1);
  EXPECT_EQ(NimbraStub::OutstandingBuffers(), 0);
  Orvane::DeviceResetInfo again;
  // After the first take nothing is stored for this device. The getter then leaves its target
  // alone, which the marker text makes visible.
  again.strInfo1 = "untouched";
  device->GetDeviceRestInfo("dev-4", again);
  EXPECT_EQ(again.strInfo1, "untouched");
}

TEST_F(DeviceSetupTest, FailedResetInformationReleasesItsBufferAndStoresNothing) {
  NimbraStub::Script("Nimbra_GetDeviceResetInfo",
                     ResetAnswer(13, Blob::Text("a"), Blob::Text("b"), Blob::Text("d"), 1));
  device->QueryDeviceRestInfo("dev-4");
  EXPECT_EQ(OnlyNotification().nErrorCode, 13);
  Orvane::DeviceResetInfo info;
  info.strInfo1 = "untouched";
  device->GetDeviceRestInfo("dev-4", info);
  EXPECT_EQ(info.strInfo1, "untouched");
  // The platform hands out its buffer even when it fails with 13, so the release must not depend
  // on success.
  EXPECT_EQ(NimbraStub::ReleasedBuffers(), 1);
  EXPECT_EQ(NimbraStub::OutstandingBuffers(), 0);
}

TEST_F(DeviceSetupTest, ResetInformationWithoutDataHasAnEmptyFourthText) {
  NimbraStub::Script("Nimbra_GetDeviceResetInfo", Answer().Output(2, Blob::Text("a")));
  device->QueryDeviceRestInfo("dev-5");
  OnlyNotification();
  Orvane::DeviceResetInfo info;
  // The old text must be replaced by an empty one: the getter overwrites the whole record and does
  // not skip fields the platform left out.
  info.strInfo4 = "before";
  device->GetDeviceRestInfo("dev-5", info);
  EXPECT_EQ(info.strInfo2, "a");
  EXPECT_TRUE(info.strInfo4.empty());
  // The platform gave no buffer here, so there is nothing to give back and the count must stay at
  // 0.
  EXPECT_EQ(NimbraStub::ReleasedBuffers(), 0);
}

// ---- Channel capabilities, extended communication information, device types ----

TEST_F(DeviceSetupTest, ChannelCapabilitiesAreKeptUnderTheRequestNumber) {
  const Blob list =
      NimbraStub::PlainList({CapabilityRecord("a", "b", "c", 1), CapabilityRecord("d", "e", "f", 2)}, 580);
  NimbraStub::Once("Nimbra_GetChannelCapabilities", Answer().Deliver(9902, list));
  // The failing answer brings the same list along, so the getter's -1 for this request shows that
  // a delivered list is not kept when the call fails.
  NimbraStub::Once("Nimbra_GetChannelCapabilities", Answer().Return(3).Deliver(9902, list));
  const int stored = device->QueryChannelCapabilites();
  const int failed = device->QueryChannelCapabilites();
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  EXPECT_EQ(observer.params[0].nOperation, Orvane::eQueryChannelCapabilites);
  EXPECT_EQ(observer.params[0].nRequestNum, stored);
  EXPECT_EQ(observer.params[1].nRequestNum, failed);
  EXPECT_EQ(observer.params[1].nErrorCode, 3);
  std::vector<Orvane::TextTripleValueInfo> out;
  EXPECT_EQ(device->GetChannelCapabilites(failed, out), -1);
  EXPECT_EQ(device->GetChannelCapabilites(stored, out), 0);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].strFirst + out[0].strSecond + out[0].strThird, "abc");
  EXPECT_EQ(out[1].strThird, "f");
  EXPECT_EQ(out[1].nValue, 2);
  // A stored list can be taken once; after that its request number is unknown again.
  EXPECT_EQ(device->GetChannelCapabilites(stored, out), -1);
}

TEST_F(DeviceSetupTest, ExtCommunicationNeedsNoUserManagerAndStoresFailuresToo) {
  manager->ClearUserManager();
  NimbraStub::Once("Nimbra_GetDeviceExtCommunicationInfo",
                   Answer().Output(2, Blob(136).Text(0, 128, "link").Set<int32_t>(128, 5).Set<int32_t>(132, 6)));
  // The text fills its 128 bytes without a NUL, directly before the value 5 at 128. This failing
  // answer tests the width and the handling of the values together.
  NimbraStub::Once(
      "Nimbra_GetDeviceExtCommunicationInfo",
      Answer().Return(2).Output(2, Blob(136).Bytes(0, std::string(128, 'z').data(), 128).Set<int32_t>(128, 5)));
  const int ok = device->QueryDeviceExtCommunicationInfo(21, "dev-a");
  const int failed = device->QueryDeviceExtCommunicationInfo(22, std::string(80, 'q'));
  EXPECT_GT(ok, 0);
  EXPECT_GT(failed, 0);
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  EXPECT_EQ(observer.params[0].nOperation, Orvane::eQueryDeviceExtCommunicationInfo);
  // Here the handle is the one the caller passed in, 21, and neither the manager's 3 nor the user
  // manager's 7. The platform call gets the same 21.
  EXPECT_EQ(observer.params[0].nPlatformHandle, 21);
  EXPECT_EQ(observer.params[0].nRequestNum, ok);
  EXPECT_EQ(observer.params[1].nPlatformHandle, 22);
  EXPECT_EQ(observer.params[1].nErrorCode, 2);
  const auto calls = NimbraStub::Calls("Nimbra_GetDeviceExtCommunicationInfo");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Int(0), 21);
  EXPECT_EQ(calls[0].Text(1), "dev-a");
  EXPECT_EQ(calls[1].Text(1), std::string(55, 'q'));

  Orvane::DeviceExtCommunicationInfo info;
  EXPECT_TRUE(device->GetDeviceExtCommunicationInfo(ok, info));
  EXPECT_EQ(info.strInfo, "link");
  EXPECT_EQ(info.nValue1, 5);
  EXPECT_EQ(info.nValue2, 6);
  // A failed query can be fetched as well, with its text kept but both values set to -1 in place
  // of the platform's. A true result therefore does not mean that the query succeeded.
  EXPECT_TRUE(device->GetDeviceExtCommunicationInfo(failed, info));
  EXPECT_EQ(info.strInfo, std::string(128, 'z'));
  EXPECT_EQ(info.nValue1, -1);
  EXPECT_EQ(info.nValue2, -1);
  EXPECT_TRUE(device->GetDeviceExtCommunicationInfo(ok, info));  // read, not taken
}

// Both type layouts the platform may answer with reach the cached list.
TEST_F(DeviceSetupTest, DeviceTypesSurviveALaterFailure) {
  struct Case {
    unsigned int code;
    int type;
    int id;
    std::string item;
  };
  for (const Case& c : {Case{109, 4, 3, "wide"}, Case{9903, 5, 8, "narrow"}}) {
    SCOPED_TRACE(c.code);
    // Notifications of the first round would shift the positions checked below, so the list starts
    // empty for each code.
    observer.params.clear();
    const Blob element = DeviceTypeRecordWithItem(c.code, c.type, "t", c.id, c.item);
    NimbraStub::Once("Nimbra_GetDeviceTypes", Answer().Deliver(c.code, NimbraStub::PlainList({element}, 272)));
    // The failing answer delivers a list with an entry called "lost". If the worker stored it
    // before looking at the result, the getter would return type 9.
    NimbraStub::Once("Nimbra_GetDeviceTypes",
                     Answer().Return(7).Deliver(c.code, NimbraStub::PlainList({DeviceTypeRecord(9, "lost", 0)}, 272)));
    EXPECT_EQ(device->QueryDeviceTypeInfo("ignored"), 0);
    EXPECT_EQ(device->QueryDeviceTypeInfo("ignored"), 0);
    ASSERT_TRUE(PumpIdle());
    ASSERT_EQ(observer.params.size(), 2u);
    EXPECT_EQ(observer.params[0].nOperation, Orvane::eQueryDeviceTypeInfo);
    EXPECT_EQ(observer.params[1].nErrorCode, 7);
    std::vector<Orvane::DeviceTypeInfo> types;
    EXPECT_EQ(device->GetDeviceTypeInfo(types), 0);
    // In the second round this also shows that the new list replaces the one cached for code 109;
    // appended, there would be two entries.
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].nType, c.type);
    EXPECT_EQ(types[0].nCount, 1);
    ASSERT_EQ(types[0].vecItems.size(), 1u);
    EXPECT_EQ(types[0].vecItems[0].nId, c.id);
    EXPECT_EQ(types[0].vecItems[0].strText, c.item);
    EXPECT_EQ(device->GetDeviceTypeInfo(types), 0);  // read, not taken
  }
}

TEST_F(DeviceSetupTest, ASuccessfulEmptyTypeListReplacesTheEarlierOne) {
  NimbraStub::Once("Nimbra_GetDeviceTypes",
                   Answer().Deliver(109, NimbraStub::PlainList({DeviceTypeRecord(1, "camera", 0)}, 272)));
  NimbraStub::Once("Nimbra_GetDeviceTypes", Answer().Deliver(109, NimbraStub::PlainList({}, 272)));
  device->QueryDeviceTypeInfo("");
  ASSERT_TRUE(PumpIdle());
  // The target starts with three entries and ends with one, so the getter replaces its content and
  // does not append.
  std::vector<Orvane::DeviceTypeInfo> types(3);
  EXPECT_EQ(device->GetDeviceTypeInfo(types), 0);
  EXPECT_EQ(types.size(), 1u);
  device->QueryDeviceTypeInfo("");
  ASSERT_TRUE(PumpIdle());
  types.resize(3);
  // With an empty cache the getter returns -1 and leaves the target's three entries untouched, so
  // callers must check the result before they use the list.
  EXPECT_EQ(device->GetDeviceTypeInfo(types), -1);
  EXPECT_EQ(types.size(), 3u);
}

// ---- Offline reasons ----

Blob OfflineAnswer(int32_t count, size_t entries, size_t bufferSize) {
  Blob answer(bufferSize);
  answer.Set<int32_t>(0, count);
  // An entry takes 56 + 256 = 312 bytes and the first starts behind the four-byte count. Entry 1
  // has its code at 316 and its reason at 372, and ends at 628. The stated count is a separate
  // argument, so an answer can claim more entries than it holds.
  for (size_t i = 0; i < entries; ++i) {
    answer.Text(4 + i * 312, 56, "dev" + std::to_string(i));
    answer.Text(4 + i * 312 + 56, 256, "reason " + std::to_string(i));
  }
  return answer;
}

TEST_F(DeviceSetupTest, OfflineReasonsWithNoDevicesAskWithAFourByteAnswer) {
  NimbraStub::Script("Nimbra_GetDeviceOfflineReason", Answer().Output(2, Blob::Of<int32_t>(0)));
  EXPECT_EQ(device->QueryDeviceOfflineReason({}), 0);
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nOperation, Orvane::eQueryDeviceOfflineReason);
  EXPECT_EQ(param.nErrorCode, 0);
  EXPECT_TRUE(param.vecOfflineReasons.empty());
  const NimbraStub::Call call = OnlyCall("Nimbra_GetDeviceOfflineReason");
  EXPECT_EQ(ValueAt<int32_t>(call.Text(1), 0), 0);
  EXPECT_EQ(ValueAt<const void*>(call.Text(1), 8), nullptr);
  // The answer size is 4 + 312 for each device asked for. Without devices just the count's four
  // bytes remain, and the pointer to the codes is null.
  EXPECT_EQ(call.Int(3), 4);
}

TEST_F(DeviceSetupTest, OfflineReasonsSendTheCodesAndReadTheAnswer) {
  NimbraStub::Script("Nimbra_GetDeviceOfflineReason", Answer().Output(2, OfflineAnswer(2, 2, 628)));
  device->QueryDeviceOfflineReason({"dev0", std::string(60, 'x')});
  const DeviceParam param = OnlyNotification();
  ASSERT_EQ(param.vecOfflineReasons.size(), 2u);
  EXPECT_EQ(param.vecOfflineReasons[0].strDeviceCode, "dev0");
  EXPECT_EQ(param.vecOfflineReasons[1].strReason, "reason 1");
  const NimbraStub::Call call = OnlyCall("Nimbra_GetDeviceOfflineReason");
  EXPECT_EQ(call.Int(3), 628);
  EXPECT_EQ(ValueAt<int32_t>(call.Text(1), 0), 2);
  // The recorder keeps the block behind the record's pointer in extra. It holds two codes of 56
  // bytes each, 112 in all, and the 60-letter one is cut to 55 letters and a NUL.
  ASSERT_EQ(call.At(1).extra.size(), 1u);
  const std::string& codes = call.At(1).extra[0];
  ASSERT_EQ(codes.size(), 112u);
  EXPECT_EQ(FieldAt(codes, 0, 56), "dev0");
  EXPECT_EQ(FieldAt(codes, 56, 56), std::string(55, 'x'));
}

// The buffer holds exactly the entries asked for, so reading a sixth would
// run past it (the address sanitizer sees that).
TEST_F(DeviceSetupTest, OfflineReasonsNeverReadMoreEntriesThanAskedFor) {
  // The answer claims 9 entries, but 628 bytes hold two. The worker has to limit the count to the
  // number of devices it asked for, and so delivers two.
  NimbraStub::Script("Nimbra_GetDeviceOfflineReason", Answer().Output(2, OfflineAnswer(9, 2, 628)));
  device->QueryDeviceOfflineReason({"a", "b"});
  EXPECT_EQ(OnlyNotification().vecOfflineReasons.size(), 2u);
}

TEST_F(DeviceSetupTest, OfflineReasonsReadTextsWithinTheirFields) {
  Blob answer(316);
  answer.Set<int32_t>(0, 1).Text(4, 56, std::string(56, 'c')).Text(60, 256, std::string(256, 'r'));
  NimbraStub::Script("Nimbra_GetDeviceOfflineReason", Answer().Output(2, answer));
  device->QueryDeviceOfflineReason({"a"});
  const DeviceParam param = OnlyNotification();
  ASSERT_EQ(param.vecOfflineReasons.size(), 1u);
  // All 56 letters are read back, while a code that is sent is cut to 55: the reader accepts a
  // field without a NUL, and the sender always leaves room for one.
  EXPECT_EQ(param.vecOfflineReasons[0].strDeviceCode, std::string(56, 'c'));
  EXPECT_EQ(param.vecOfflineReasons[0].strReason, std::string(256, 'r'));
}

TEST_F(DeviceSetupTest, FailedOfflineReasonsDeliverNone) {
  // The answer contains a complete entry next to the error 2. A failed call must deliver no
  // reasons even when its buffer could be read.
  NimbraStub::Script("Nimbra_GetDeviceOfflineReason", Answer().Return(2).Output(2, OfflineAnswer(1, 1, 316)));
  device->QueryDeviceOfflineReason({"a"});
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nErrorCode, 2);
  EXPECT_TRUE(param.vecOfflineReasons.empty());
}

}  // namespace
}  // namespace OrvaneTest
