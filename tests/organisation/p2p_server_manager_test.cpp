// P2P port mappings: adding with the platform's answer, removing by code.
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Nimbra/Nimbra.h"
#include "organisation/P2PServerManager.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

using Orvane::IP2PServerManagerObserver;
using Observer = RecordingObserver<IP2PServerManagerObserver>;
using NimbraStub::Answer;
using NimbraStub::Blob;

Orvane::DeviceBaseInfo Device(const std::string& strDeviceCode) {
  Orvane::DeviceBaseInfo info;
  info.strLabel = "label";
  info.strDeviceCode = strDeviceCode;
  info.strExtra1 = "e1";
  info.strExtra2 = std::string(80, '2');
  info.strExtra3 = "e3";
  info.nParam1 = 1;
  info.nParam2 = 2;
  info.nParam3 = 3;
  info.nParam4 = 44;
  info.bParam = true;
  return info;
}

Blob MappingAnswer(const std::string& strResult) {
  Blob answer(sizeof(NimbraP2PMappingAnswer));
  answer.Text(0, 124, strResult);
  answer.Set<int32_t>(124, 11).Set<int32_t>(132, 22).Set<int32_t>(140, 33).Set<int32_t>(148, 44);
  return answer;
}

class P2PServerManagerTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    manager->SetUserManager(&user);
    mappings.AddObserver(&observer);
  }

  // The manager binds its own handle, whatever the user manager reports.
  FakeUserManager user{9};
  boost::shared_ptr<Orvane::CP2PServerManager> manager = boost::make_shared<Orvane::CP2PServerManager>(7);
  Orvane::CP2PServerManagerDelegate mappings{manager};
  Observer observer;
};

TEST_F(P2PServerManagerTest, NotReadyRefusesBoth) {
  manager->ClearUserManager();
  EXPECT_EQ(mappings.AddP2PPortMapping(Device("dev")), -1);
  EXPECT_EQ(mappings.DelP2PPortMapping("map"), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

TEST_F(P2PServerManagerTest, EmptyKeyEndsTheRequestUnanswered) {
  const int request = mappings.AddP2PPortMapping(Device(""));
  EXPECT_GT(request, 0);
  EXPECT_EQ(mappings.DelP2PPortMapping(""), 0);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(LogLines().empty());
}

TEST_F(P2PServerManagerTest, AddedMappingCarriesTheAnswer) {
  NimbraStub::Once("Nimbra_AddP2PP2Mapping", Answer().Output(2, MappingAnswer("mapped")));
  const int request = mappings.AddP2PPortMapping(Device(std::string(60, 'd')));
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  const auto& param = observer.params[0];
  EXPECT_EQ(param.nPlatformHandle, 7);
  EXPECT_EQ(param.nOperation, IP2PServerManagerObserver::eAddP2PPortMapping);
  EXPECT_EQ(param.nErrorCode, 0);
  EXPECT_EQ(param.nRequestNum, request);
  EXPECT_EQ(param.strMappingCode, "");
  EXPECT_EQ(param.strLabel, "label");
  EXPECT_EQ(param.strResult, "mapped");
  EXPECT_EQ(param.nResult1, 11);
  EXPECT_EQ(param.nResult2, 22);
  EXPECT_EQ(param.nResult3, 33);
  EXPECT_EQ(param.nResult4, 44);
  EXPECT_EQ(param.llExtra, 0);
  EXPECT_FALSE(param.bExtra);
  EXPECT_EQ(param.nParam4, 44);
  EXPECT_TRUE(param.bParam);

  const auto calls = NimbraStub::Calls("Nimbra_AddP2PP2Mapping");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), 7);
  const auto sent = calls[0].Record<NimbraP2PMappingRequest>(1);
  EXPECT_EQ(sent.nParam1, 1);
  EXPECT_EQ(sent.nParam2, 2);
  EXPECT_EQ(sent.nParam3, 3);
  EXPECT_EQ(std::string(sent.szDeviceCode), std::string(55, 'd'));
  EXPECT_STREQ(sent.szExtra1, "e1");
  EXPECT_EQ(std::string(sent.szExtra2), std::string(63, '2'));
  EXPECT_STREQ(sent.szExtra3, "e3");
  const auto lines = LogLines("Orvane::CP2PServerManager::HandleAddP2PPortMapping");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[0].text, "Nimbra_StartP2PTraversal return succeed.");
  EXPECT_EQ(lines[0].file, "Logical/Orvane/P2PServerManager");
}

TEST_F(P2PServerManagerTest, AnswerTextIsReadWithinItsField) {
  // A text that fills its whole field runs into the first integer if read past it.
  NimbraStub::Once("Nimbra_AddP2PP2Mapping", Answer().Output(2, MappingAnswer(std::string(124, 'r'))));
  mappings.AddP2PPortMapping(Device("dev"));
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  EXPECT_EQ(observer.params[0].strResult, std::string(124, 'r'));
  EXPECT_EQ(observer.params[0].nResult1, 11);
}

TEST_F(P2PServerManagerTest, FailedAddCarriesNoAnswer) {
  NimbraStub::Once("Nimbra_AddP2PP2Mapping", Answer().Return(-9).Output(2, MappingAnswer("half")));
  mappings.AddP2PPortMapping(Device("dev"));
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 1u);
  const auto& param = observer.params[0];
  EXPECT_EQ(param.nErrorCode, -9);
  EXPECT_EQ(param.strResult, "");
  EXPECT_EQ(param.nResult1, 0);
  EXPECT_EQ(param.nResult4, 0);
  EXPECT_EQ(param.strLabel, "label");
  EXPECT_EQ(param.nParam4, 44);
  EXPECT_TRUE(param.bParam);
  const auto lines = LogLines("Orvane::CP2PServerManager::HandleAddP2PPortMapping");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, 6);
  EXPECT_EQ(lines[0].text, "Nimbra_StartP2PTraversal return failed, iRet = -9.");
}

TEST_F(P2PServerManagerTest, RemovalNotifiesItsCode) {
  NimbraStub::Once("Nimbra_DelP2PMapping", Answer());
  NimbraStub::Once("Nimbra_DelP2PMapping", Answer().Return(4));
  EXPECT_EQ(mappings.DelP2PPortMapping("map-1"), 0);
  EXPECT_EQ(mappings.DelP2PPortMapping(std::string(60, 'm')), 0);
  ASSERT_TRUE(PumpIdle());
  ASSERT_EQ(observer.params.size(), 2u);
  EXPECT_EQ(observer.params[0].nOperation, IP2PServerManagerObserver::eDelP2PPortMapping);
  EXPECT_EQ(observer.params[0].nErrorCode, 0);
  EXPECT_EQ(observer.params[0].nRequestNum, 0);
  EXPECT_EQ(observer.params[0].strMappingCode, "map-1");
  EXPECT_EQ(observer.params[0].strLabel, "");
  EXPECT_EQ(observer.params[1].nErrorCode, 4);
  EXPECT_EQ(observer.params[1].strMappingCode, std::string(60, 'm'));

  const auto calls = NimbraStub::Calls("Nimbra_DelP2PMapping");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Int(0), 7);
  EXPECT_STREQ(calls[0].Record<NimbraP2PMappingKey>(1).szCode, "map-1");
  EXPECT_EQ(std::string(calls[1].Record<NimbraP2PMappingKey>(1).szCode), std::string(55, 'm'));
  const auto lines = LogLines("Orvane::CP2PServerManager::HandleDelP2PPortMapping");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "Nimbra_DelP2PMapping return succeed.");
  EXPECT_EQ(lines[1].text, "Nimbra_DelP2PMapping return failed, iRet = 4.");
}

}  // namespace
}  // namespace OrvaneTest
