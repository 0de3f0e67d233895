// The firewall allow list: the four calls, their records, the keyed result and the log lines.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "system/SystemConfigFixture.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::FirewallIPAllow;
using Orvane::IPAllowType;

FirewallIPAllow Entry(const std::string& id, const std::string& address, int type) {
  FirewallIPAllow info;
  info.id = id;
  info.address = address;
  info.type = type;
  return info;
}

// One entry of the platform's list: id, address and type take 64 + 64 + 4 = 132 bytes, which is
// also the item size that the lists below must state.
Blob AllowRecord(const std::string& id, const std::string& address, int type) {
  return Blob(132).Text(0, 64, id).Text(64, 64, address).Set<int32_t>(128, type);
}

class FirewallTest : public SystemConfigTest {};

TEST_F(FirewallTest, NotReadyRefusesEveryOperationAndReservedSlotsDoNothing) {
  manager->ClearUserManager();
  const std::vector<std::function<int()>> operations = {
      [&] { return config->AddFirewallIPAllow(Entry("i", "a", 1)); },
      [&] { return config->UpdateFirewallIPAllow(Entry("i", "a", 1)); },
      [&] { return config->DeleteFirewallIPAllow(IPAllowType(1), {"i"}); },
      [&] { return config->QueryFirewallIPAllowList(IPAllowType(1), "f"); },
  };
  for (const auto& operation : operations) EXPECT_EQ(operation(), -1);
  // The manager is put back first, so the 0 of the reserved slots is their own result and not an
  // effect of the missing manager.
  manager->SetUserManager(&user);
  EXPECT_EQ(config->ReservedLogOperation(), 0);
  EXPECT_EQ(config->ReservedServerOperation(), 0);
  // A notification could still be queued when a request has returned, so the queue is pumped
  // before checking that nothing arrived.
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_TRUE(LogLines().empty());
}

// Every call takes the user manager's handle, every notification the registry
// key; the numbers are distinct; both outcomes log at level 4.
TEST_F(FirewallTest, EachOperationCallsOnceNotifiesItsCodeAndLogsAtFour) {
  // One row per operation. The function name serves three purposes: it selects the stub to script,
  // identifies the recorded call and begins the expected log text.
  struct Case {
    const char* function;
    const char* handler;
    int code;
    std::function<int()> run;
  };
  const std::vector<Case> cases = {
      {"Nimbra_AddIPAllow", "HandleAddFirewallIPAllow", 105,
       [&] { return config->AddFirewallIPAllow(Entry("i", "a", 2)); }},
      {"Nimbra_DeleteIPAllow", "HandleDeleteFirewallIPAllow", 106,
       [&] { return config->DeleteFirewallIPAllow(IPAllowType(2), {"i"}); }},
      {"Nimbra_UpdateIPAllow", "HandleUpdateFirewallIPAllow", 107,
       [&] { return config->UpdateFirewallIPAllow(Entry("i", "a", 2)); }},
      {"Nimbra_GetIPAllowList", "HandleQueryFirewallIPAllowList", 108,
       [&] { return config->QueryFirewallIPAllowList(IPAllowType(2), "f"); }},
  };
  // Declared outside both loops, so the numbers of all eight runs, four operations with two
  // outcomes each, are compared with one another.
  std::set<int> numbers;
  for (const Case& c : cases) {
    for (int ret : {0, -3}) {
      // The checks below are shared by every run, so a failure needs the operation and the return
      // value to be traceable.
      SCOPED_TRACE(std::string(c.function) + " returning " + std::to_string(ret));
      // Calls and log lines of the previous run are dropped, because the checks below expect
      // exactly one call and one handler line.
      NimbraStub::Reset();
      tovi::DPrintLog::instance()->Clear();
      NimbraStub::Script(c.function, Answer().Return(ret));
      const int number = c.run();
      EXPECT_GT(number, 0);
      EXPECT_TRUE(numbers.insert(number).second);
      const SystemParam param = Finish(number);
      EXPECT_EQ(param.operation, c.code);
      // The request itself hands out a number in both outcomes; the platform's return value
      // reaches the caller only through the notification.
      EXPECT_EQ(param.errorCode, ret);
      EXPECT_EQ(param.requestNumber, number);
      const auto calls = NimbraStub::Calls();
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].function, c.function);
      EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
      const auto lines = HandlerLines(c.handler);
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].level, 4);
      EXPECT_EQ(lines[0].file, "Logical/Orvane/SystemConfig");
      EXPECT_EQ(lines[0].text, ret == 0 ? std::string(c.function) + " success."
                                         : std::string(c.function) + " failed. error code = -3");
    }
  }
}

TEST_F(FirewallTest, AddSendsNoIdentifierAndUpdateSendsEveryFieldCutToItsWidth) {
  // With 64 characters this is the shortest text that no longer fits a 64-byte field together with
  // its terminator, so exactly one character is lost.
  const std::string longText(64, 'x');
  Finish(config->AddFirewallIPAllow(Entry("ignored", longText, 5)));
  Finish(config->UpdateFirewallIPAllow(Entry(longText, "10.0.0.1", 6)));
  const auto added = NimbraStub::Calls("Nimbra_AddIPAllow");
  const auto updated = NimbraStub::Calls("Nimbra_UpdateIPAllow");
  ASSERT_EQ(added.size(), 1u);
  ASSERT_EQ(updated.size(), 1u);
  const auto add = added[0].Record<NimbraIPAllowRecord>(1);
  // The whole field is compared, since a comparison as text would stop at the first NUL and miss
  // remains of the id behind it.
  EXPECT_EQ(std::string(add.szId, sizeof(add.szId)), std::string(64, '\0'));
  EXPECT_EQ(std::string(add.szAddress), std::string(63, 'x'));
  EXPECT_EQ(add.nType, 5);
  const auto update = updated[0].Record<NimbraIPAllowRecord>(1);
  EXPECT_EQ(std::string(update.szId), std::string(63, 'x'));
  EXPECT_EQ(std::string(update.szAddress), "10.0.0.1");
  // The address has 8 characters and its terminator sits at index 8, so the 55 bytes from index 9
  // complete the field of 64.
  EXPECT_EQ(std::string(update.szAddress + 9, 55), std::string(55, '\0'));  // zero-filled behind the text
  EXPECT_EQ(update.nType, 6);
}

TEST_F(FirewallTest, DeleteSendsTheIdentifiersInOrderAndNoType) {
  Finish(config->DeleteFirewallIPAllow(IPAllowType(3), {"a", std::string(70, 'b'), "c"}));
  Finish(config->DeleteFirewallIPAllow(IPAllowType(3), {}));
  const auto calls = NimbraStub::Calls("Nimbra_DeleteIPAllow");
  ASSERT_EQ(calls.size(), 2u);
  // The handle and the identifier list are the only arguments: the type given to the request does
  // not reach the platform.
  EXPECT_EQ(calls[0].args.size(), 2u);
  EXPECT_EQ(calls[0].Record<NimbraIdentifierList>(1).nCount, 3);
  // Each identifier is a separate text behind the list's pointers; the one of 70 characters is cut
  // to 63 and the order is kept.
  EXPECT_EQ(calls[0].args[1].extra, (std::vector<std::string>{"a", std::string(63, 'b'), "c"}));
  const auto empty = calls[1].Record<NimbraIdentifierList>(1);
  // An empty list is still sent, as a count of 0 with a null pointer, and is not dropped before
  // the platform call.
  EXPECT_EQ(empty.nCount, 0);
  EXPECT_EQ(empty.pIds, nullptr);
}

TEST_F(FirewallTest, QueryFilesTheListUnderItsNumberToBeTakenOnce) {
  NimbraStub::Once("Nimbra_GetIPAllowList",
                   Answer().Deliver(10900, NimbraStub::PlainList({AllowRecord("id-1", "10.0.0.1", 1),
                                                                  AllowRecord("id-2", "10.0.0.2", 2)},
                                                                 132)));
  NimbraStub::Once("Nimbra_GetIPAllowList",
                   Answer().Deliver(10900, NimbraStub::PlainList({AllowRecord("other", "10.9.9.9", 3)}, 132)));
  // Both queries finish before either result is read. The lists must therefore be kept apart by
  // request number; a single latest list would give the first caller the second answer.
  const int first = config->QueryFirewallIPAllowList(IPAllowType(4), std::string(64, 'f'));
  Finish(first);
  const int second = config->QueryFirewallIPAllowList(IPAllowType(4), "");
  Finish(second);

  const auto calls = NimbraStub::Calls("Nimbra_GetIPAllowList");
  ASSERT_EQ(calls.size(), 2u);
  // Unlike the deletion, the query does send the type, followed by the filter text cut to 63
  // characters.
  EXPECT_EQ(calls[0].Int(1), 4);
  EXPECT_EQ(calls[0].Text(2), std::string(63, 'f'));

  // The entry already in the list must disappear: a result that was appended would give three
  // entries instead of two.
  std::vector<FirewallIPAllow> list{Entry("stale", "stale", 9)};
  ASSERT_EQ(config->GetFirewallIPAllowList(first, list), 0);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, "id-1");
  EXPECT_EQ(list[0].address, "10.0.0.1");
  EXPECT_EQ(list[0].type, 1);
  EXPECT_EQ(list[1].id, "id-2");
  EXPECT_EQ(list[1].type, 2);
  // Taken once; the caller's list is emptied even when there is nothing.
  EXPECT_EQ(config->GetFirewallIPAllowList(first, list), -1);
  EXPECT_TRUE(list.empty());
  // Taking the first result has left the second in place under its own number.
  EXPECT_EQ(config->GetFirewallIPAllowList(second, list), 0);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].id, "other");
}

TEST_F(FirewallTest, AFailedQueryStoresNothing) {
  // The answer returns -1 but still delivers an entry, so finding nothing afterwards shows that
  // the return value decides and not the delivery.
  NimbraStub::Script("Nimbra_GetIPAllowList", Answer().Return(-1).Deliver(
                                                   10900, NimbraStub::PlainList({AllowRecord("x", "y", 1)}, 132)));
  const int number = config->QueryFirewallIPAllowList(IPAllowType(1), "");
  EXPECT_EQ(Finish(number).errorCode, -1);
  // The list starts filled to show that it is emptied even though the read reports -1.
  std::vector<FirewallIPAllow> list{Entry("kept?", "no", 1)};
  EXPECT_EQ(config->GetFirewallIPAllowList(number, list), -1);
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace OrvaneTest
