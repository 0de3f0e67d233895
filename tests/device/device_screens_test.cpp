#include <cstdint>
#include <string>
#include <vector>

#include "DeviceSetupFixture.h"
#include "support/DeviceRecords.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using Orvane::DisplayScreenConfigInfo;
using Orvane::DisplayScreenItemInfo;
using Orvane::DisplayScreenSubItemInfo;

const size_t kScreenSize = 424;
const size_t kSubItemSize = 1032;

using NimbraStub::Blob;

// The platform's configuration record: a name, its third integer 7 and the given screens.
Blob ConfigRecord(const std::string& name, const std::vector<Blob>& screens = {}) {
  return ScreenConfigRecord(name, "", "", {0, 0, 7, 1, 1, 1}, screens);
}

void ExpectInitial(const DisplayScreenConfigInfo& config) {
  EXPECT_TRUE(config.strText1.empty());
  EXPECT_EQ(config.nValue1, 0);
  EXPECT_EQ(config.nValue2, 0);
  EXPECT_EQ(config.nValue3, 2);
  EXPECT_EQ(config.nValue4, 1);
  EXPECT_EQ(config.nValue5, 1);
  EXPECT_EQ(config.nValue6, 1);
  EXPECT_TRUE(config.vecScreens.empty());
}

TEST_F(DeviceSetupTest, NotReadyRefusesTheScreenOperations) {
  manager->ClearUserManager();
  EXPECT_EQ(device->QueryDisplayScreenConfigurationList("d"), -1);
  EXPECT_EQ(device->SetDisplayScreenConfiguration("d", DisplayScreenConfigInfo()), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

TEST_F(DeviceSetupTest, AReadConfigurationIsKeptForTheGetter) {
  const Blob screen = ScreenRecord("left", "code", "third", {11, 12, 13, 14}, {ScreenSubItemRecord(1, "a", "b", 2)},
                                   {ScreenSubItemRecord(3, "c", "d", 4), ScreenSubItemRecord(5, "e", "f", 6)});
  NimbraStub::Script("Nimbra_GetLedConfigurationInfo",
                     Answer().Deliver(9143, ConfigRecord("wall", {screen, ScreenRecord("right", "", "", {})})));
  const int number = device->QueryDisplayScreenConfigurationList(std::string(60, 'd'));
  EXPECT_GT(number, 0);
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nOperation, Orvane::eQueryDisplayScreenConfigurationList);
  EXPECT_EQ(param.nPlatformHandle, kOwnHandle);
  EXPECT_EQ(param.nRequestNum, number);
  EXPECT_EQ(param.strParam1, std::string(60, 'd'));
  const NimbraStub::Call call = OnlyCall("Nimbra_GetLedConfigurationInfo");
  EXPECT_EQ(call.Int(0), kCurrentHandle);
  EXPECT_EQ(call.Text(1), std::string(55, 'd'));
  DisplayScreenConfigInfo config;
  device->GetDisplayScreenConfigurationInfo(config);
  EXPECT_EQ(config.strText1, "wall");
  EXPECT_EQ(config.nValue3, 7);
  ASSERT_EQ(config.vecScreens.size(), 2u);
  const DisplayScreenItemInfo& first = config.vecScreens[0];
  EXPECT_EQ(first.strText1 + first.strText2 + first.strText3, "leftcodethird");
  EXPECT_EQ(first.nValue2, 12);
  EXPECT_EQ(first.nValue4, 14);
  ASSERT_EQ(first.vecSubItems1.size(), 1u);
  EXPECT_EQ(first.vecSubItems1[0].strText2, "b");
  ASSERT_EQ(first.vecSubItems2.size(), 2u);
  EXPECT_EQ(first.vecSubItems2[1].nValue1, 5);
  EXPECT_EQ(first.vecSubItems2[1].strText1, "e");
  EXPECT_EQ(config.vecScreens[1].strText1, "right");
  EXPECT_TRUE(config.vecScreens[1].vecSubItems1.empty() && config.vecScreens[1].vecSubItems2.empty());
  EXPECT_EQ(LogTexts("Orvane::CRemoteDevice::QueryDisplayScreenConfigurationListInfo", 4),
            std::vector<std::string>{"Nimbra_GetLedConfigurationInfo success."});
}

TEST_F(DeviceSetupTest, AFailedReadKeepsTheInitialAndThenThePreviousRecord) {
  const Answer failed = Answer().Return(5).Deliver(9143, ConfigRecord("partial", {ScreenRecord("s", "", "", {})}));
  NimbraStub::Once("Nimbra_GetLedConfigurationInfo", failed);
  NimbraStub::Once("Nimbra_GetLedConfigurationInfo", Answer().Deliver(9143, ConfigRecord("wall")));
  NimbraStub::Once("Nimbra_GetLedConfigurationInfo", failed);
  DisplayScreenConfigInfo config;
  device->QueryDisplayScreenConfigurationList("d");
  ASSERT_TRUE(PumpIdle());
  device->GetDisplayScreenConfigurationInfo(config);
  ExpectInitial(config);
  device->QueryDisplayScreenConfigurationList("d");
  device->QueryDisplayScreenConfigurationList("d");
  ASSERT_TRUE(PumpIdle());
  device->GetDisplayScreenConfigurationInfo(config);
  EXPECT_EQ(config.strText1, "wall");
  EXPECT_EQ(config.nValue3, 7);
  EXPECT_TRUE(config.vecScreens.empty());
  ASSERT_EQ(observer.params.size(), 3u);
  EXPECT_EQ(observer.params[2].nErrorCode, 5);
  EXPECT_EQ(LogTexts("Orvane::CRemoteDevice::QueryDisplayScreenConfigurationListInfo", 6),
            std::vector<std::string>(2, "Nimbra_GetLedConfigurationInfo failed. error code = 5"));
}

TEST_F(DeviceSetupTest, ASetWithNoScreensSendsCountZeroAndNoArray) {
  DisplayScreenConfigInfo config;
  config.strText1 = "not sent";
  config.nValue1 = 91;
  config.nValue2 = 92;
  config.nValue3 = 3;
  config.nValue4 = 4;
  config.nValue5 = 5;
  config.nValue6 = 6;
  const int number = device->SetDisplayScreenConfiguration("dev-7", config);
  EXPECT_GT(number, 0);
  const DeviceParam param = OnlyNotification();
  EXPECT_EQ(param.nOperation, Orvane::eSetDisplayScreenConfiguration);
  EXPECT_EQ(param.nRequestNum, number);
  EXPECT_EQ(param.strParam1, "dev-7");
  const NimbraStub::Call call = OnlyCall("Nimbra_UpdateLedConfigurationInfo");
  EXPECT_EQ(call.Int(0), kCurrentHandle);
  EXPECT_EQ(call.Text(1), "dev-7");
  const std::string& record = call.Text(2);
  ASSERT_EQ(record.size(), 416u);
  EXPECT_EQ(FieldAt(record, 0, 64), "dev-7");
  EXPECT_TRUE(AllZero(record, 64, 388 - 64));  // second text, first integers and third text are not sent
  EXPECT_EQ(ValueAt<int32_t>(record, 388), 3);
  EXPECT_EQ(ValueAt<int32_t>(record, 392), 4);
  EXPECT_EQ(ValueAt<int32_t>(record, 396), 5);
  EXPECT_EQ(ValueAt<int32_t>(record, 400), 6);
  EXPECT_EQ(ValueAt<int32_t>(record, 404), 0);
  EXPECT_EQ(ValueAt<const void*>(record, 408), nullptr);
  EXPECT_EQ(LogTexts("Orvane::CRemoteDevice::SetDisplayScreenConfigurationInfo", 4),
            std::vector<std::string>{"Nimbra_UpdateLedConfigurationInfo success."});
}

DisplayScreenSubItemInfo SubItem(int value1, const std::string& text1, const std::string& text2, int value2) {
  DisplayScreenSubItemInfo item;
  item.nValue1 = value1;
  item.strText1 = text1;
  item.strText2 = text2;
  item.nValue2 = value2;
  return item;
}

TEST_F(DeviceSetupTest, ASetSendsScreensAndTheirSubListsWithTextsCutToTheirFields) {
  DisplayScreenItemInfo first;
  first.strText1 = std::string(63, 'a');  // at its width: sent whole
  first.strText2 = "not sent";
  first.strText3 = std::string(64, 'c');  // past it: cut to 63
  first.nValue1 = 11;
  first.nValue2 = 12;
  first.nValue3 = 13;
  first.nValue4 = 14;
  first.vecSubItems1 = {SubItem(1, std::string(511, 'p'), "q", 2), SubItem(3, "r", std::string(600, 's'), 4)};
  DisplayScreenItemInfo second;  // only the second sub-list
  second.strText1 = "second";
  second.vecSubItems2 = {SubItem(5, "t", "u", 6)};
  DisplayScreenConfigInfo config;
  config.vecScreens = {first, second, DisplayScreenItemInfo()};  // the third has no sub-lists

  NimbraStub::Script("Nimbra_UpdateLedConfigurationInfo", Answer().Return(17));
  device->SetDisplayScreenConfiguration("dev", config);
  EXPECT_EQ(OnlyNotification().nErrorCode, 17);
  EXPECT_EQ(LogTexts("Orvane::CRemoteDevice::SetDisplayScreenConfigurationInfo", 6),
            std::vector<std::string>{"Nimbra_UpdateLedConfigurationInfo failed. error code = 17"});

  const NimbraStub::Call call = OnlyCall("Nimbra_UpdateLedConfigurationInfo");
  EXPECT_EQ(ValueAt<int32_t>(call.Text(2), 404), 3);
  const std::vector<std::string>& extra = call.At(2).extra;
  ASSERT_EQ(extra.size(), 7u);  // the screens, then two sub-lists per screen
  const std::string& screens = extra[0];
  ASSERT_EQ(screens.size(), 3 * kScreenSize);

  EXPECT_TRUE(AllZero(screens, 0, 64));  // the screen's second text is not sent
  EXPECT_EQ(FieldAt(screens, 64, 64), std::string(63, 'a'));
  EXPECT_EQ(FieldAt(screens, 128, 64), std::string(63, 'c'));
  EXPECT_EQ(ValueAt<int32_t>(screens, 380), 11);
  EXPECT_EQ(ValueAt<int32_t>(screens, 384), 0);  // the second integer is not sent
  EXPECT_EQ(ValueAt<int32_t>(screens, 388), 13);
  EXPECT_EQ(ValueAt<int32_t>(screens, 392), 2);
  EXPECT_EQ(ValueAt<int32_t>(screens, 408), 14);
  EXPECT_EQ(ValueAt<int32_t>(screens, 412), 0);
  EXPECT_EQ(ValueAt<const void*>(screens, 416), nullptr);

  const std::string& subs = extra[1];
  ASSERT_EQ(subs.size(), 2 * kSubItemSize);
  EXPECT_EQ(ValueAt<int32_t>(subs, 0), 1);
  EXPECT_EQ(FieldAt(subs, 4, 512), std::string(511, 'p'));
  EXPECT_EQ(FieldAt(subs, 516, 512), "q");
  EXPECT_EQ(ValueAt<int32_t>(subs, 1028), 2);
  EXPECT_EQ(FieldAt(subs, kSubItemSize + 516, 512), std::string(511, 's'));
  EXPECT_EQ(ValueAt<int32_t>(subs, kSubItemSize + 1028), 4);
  EXPECT_TRUE(extra[2].empty());

  const size_t s2 = kScreenSize;
  EXPECT_EQ(FieldAt(screens, s2 + 64, 64), "second");
  EXPECT_EQ(ValueAt<int32_t>(screens, s2 + 392), 0);
  EXPECT_EQ(ValueAt<const void*>(screens, s2 + 400), nullptr);
  EXPECT_EQ(ValueAt<int32_t>(screens, s2 + 412), 1);
  EXPECT_TRUE(extra[3].empty());
  ASSERT_EQ(extra[4].size(), kSubItemSize);
  EXPECT_EQ(FieldAt(extra[4], 4, 512), "t");

  const size_t s3 = 2 * kScreenSize;  // a default screen keeps its defaults on the wire
  EXPECT_EQ(ValueAt<int32_t>(screens, s3 + 388), 2);
  EXPECT_EQ(ValueAt<int32_t>(screens, s3 + 408), 1);
  EXPECT_EQ(ValueAt<const void*>(screens, s3 + 400), nullptr);
  EXPECT_EQ(ValueAt<const void*>(screens, s3 + 416), nullptr);
  EXPECT_TRUE(extra[5].empty());
  EXPECT_TRUE(extra[6].empty());
}

}  // namespace
}  // namespace OrvaneTest
