/*
 * Exercises the channel-binding requests of the settings object against a scripted platform: the
 * query of one channel, the change, the paged query and the status query. A test scripts an
 * answer, issues a request that returns a number, lets Finish yield the notification for it, and
 * then reads the result filed under that number. The recorded stub calls show what was sent to the
 * platform, and the handler's log lines show what was reported. Answers are raw byte records, so
 * the offsets and sizes used here must agree with the layouts the code under test reads.
 */
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SettingsSecrets.h"
#include "support/DeviceRecords.h"
#include "support/FixedTextFields.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::ChannelBindingRelation;

// A 1288-byte relation record of a channel with the given bound ids.
Blob Relation(const std::string& channelId, const std::vector<std::string>& boundIds) {
  // The text at offset 0 is set in every relation, although only the paged query is expected to
  // read it; the two kinds of answer can then be told apart by text1.
  Blob record(1288);
  record.Text(0, 56, "t1").Text(312, 64, channelId);
  std::vector<Blob> items;
  // Each item takes 708 bytes: the id in the first 64 and a number at 704. An id of 64 characters
  // fills its field without a terminator, so the reader has to stop at the width.
  for (const auto& id : boundIds) items.push_back(Blob(708).Text(0, 64, id).Set<int32_t>(704, 3));
  return PutList(record, 1276, 1280, items, 708);
}

using ChannelBindingTest = SettingsTest;

// Refusal shows in the return value alone: each request gives -1, and pumping the queue afterwards
// shows that no notification was left waiting.
TEST_F(ChannelBindingTest, NotReadyRefusesEveryRequest) {
  manager->ClearUserManager();
  EXPECT_EQ(config->QueryVideoRelation("c"), -1);
  EXPECT_EQ(config->UpdateVideoRelation({"c"}, {"b"}), -1);
  EXPECT_EQ(config->QueryVideoRelationByOrg(Orvane::QueryVideoRelationParam()), -1);
  EXPECT_EQ(config->QueryVideoRelationStatue({"c"}), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
}

// Only an answer of exactly one relation is stored; any answer notifies success.
TEST_F(ChannelBindingTest, OneChannelsQueryStoresOnlyASingleRelation) {
  struct Case {
    std::vector<Blob> relations;
    bool stored;
  };
  // Zero, one and two relations. The second bound id of the middle case is 64 characters long, so
  // reading past the field or cutting at 63 would both change the list compared below.
  const Case cases[] = {
      {{}, false},
      {{Relation("answered-channel", {"b1", std::string(64, 'b')})}, true},
      {{Relation("x", {"b1"}), Relation("y", {"b2"})}, false},
  };
  for (const Case& c : cases) {
    Answer answer;
    // Each relation is a delivery of its own, unlike the paged query further down, where one
    // delivery carries a whole list.
    for (const Blob& relation : c.relations) answer.Deliver(117, relation);
    NimbraStub::Once("Nimbra_GetChannelBandingRelation", answer);
    // The asked id differs from the answered one on purpose: the notification must name the asked
    // channel, while the binding is kept under the answered one.
    const int number = config->QueryVideoRelation("asked-channel");
    const SystemParam param = Finish(number);
    EXPECT_EQ(param.operation, 7);
    EXPECT_EQ(param.errorCode, 0);
    EXPECT_EQ(param.requestNumber, number);
    EXPECT_EQ(param.text2, "asked-channel");

    std::vector<ChannelBindingRelation> relations;
    EXPECT_EQ(config->GetVideoRelationResult(number, relations), c.stored ? 0 : -1);
    std::vector<std::string> bound;
    EXPECT_EQ(config->GetVideoRelation("asked-channel", bound), -1);  // keyed by the answer's id
    if (!c.stored) continue;
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(relations[0].channelId, "answered-channel");
    EXPECT_EQ(relations[0].text1, "");  // the single answer reads channel and items only
    // Read twice: the entry stays.
    for (int i = 0; i < 2; ++i) {
      ASSERT_EQ(config->GetVideoRelation("answered-channel", bound), 0);
      EXPECT_EQ(bound, (std::vector<std::string>{"b1", std::string(64, 'b')}));
    }
    // The result under the request number was taken by the first read, while the binding kept by
    // channel id could be read repeatedly.
    EXPECT_EQ(config->GetVideoRelationResult(number, relations), -1);
  }
  // A failure stores nothing and the earlier bindings stay.
  NimbraStub::Once("Nimbra_GetChannelBandingRelation",
                   Answer().Return(-9).Deliver(117, Relation("answered-channel", {"new"})));
  // The failing answer still delivers a relation with one bound id. A handler that looked at the
  // delivery and not at the return value would leave one id here instead of the two stored before.
  const int failed = config->QueryVideoRelation("answered-channel");
  EXPECT_EQ(Finish(failed).errorCode, -9);
  std::vector<std::string> bound;
  ASSERT_EQ(config->GetVideoRelation("answered-channel", bound), 0);
  EXPECT_EQ(bound.size(), 2u);
  EXPECT_EQ(HandlerLines("HandleQueryVideoRelation").back().text,
            "Nimbra_GetChannelBandingRelation failed. error code = -9");
}

// The bound ids decide which platform call is made: three ids give one update that covers both
// channels, none gives one deletion. The notification names the first channel of the request, so
// ch-1 stands for ch-1 and ch-2.
TEST_F(ChannelBindingTest, ChangeSetsEveryChannelToTheBoundIdsOrDeletesWithNone) {
  const int set = config->UpdateVideoRelation({"ch-1", "ch-2"}, {"b1", "b2", "b3"});
  const SystemParam setParam = Finish(set);
  EXPECT_EQ(setParam.operation, 8);
  EXPECT_EQ(setParam.text2, "ch-1");
  const int removed = config->UpdateVideoRelation({"ch-3", std::string(70, 'c')}, {});
  EXPECT_EQ(Finish(removed).requestNumber, removed);

  const auto updates = NimbraStub::Calls("Nimbra_UpdateChannelBandingRelations");
  const auto deletions = NimbraStub::Calls("Nimbra_DeleteChannelBandingRelations");
  ASSERT_EQ(updates.size(), 1u);
  ASSERT_EQ(deletions.size(), 1u);
  const auto update = updates[0].Record<NimbraChannelBindingUpdate>(1);
  EXPECT_EQ(update.nCount, 2);
  EXPECT_EQ(update.nZero, 0);
  // The pieces in extra are the arrays that the record points to: first the channel entries, then
  // one array of bound ids per channel. Two channels therefore give 1 + 2 = 3 pieces, and entry i
  // belongs to piece 1 + i.
  const auto& extra = updates[0].At(1).extra;
  ASSERT_EQ(extra.size(), 3u);
  ASSERT_EQ(extra[0].size(), 2u * sizeof(NimbraChannelBindingEntry));
  for (size_t i = 0; i < 2; ++i) {
    NimbraChannelBindingEntry entry;
    // The entries arrive as plain bytes in a string, which need not be aligned for the struct, so
    // each one is copied out before its fields are read.
    std::memcpy(static_cast<void*>(&entry), extra[0].data() + i * sizeof(entry), sizeof(entry));
    EXPECT_STREQ(entry.szChannelId, i == 0 ? "ch-1" : "ch-2");
    EXPECT_EQ(entry.nBoundCount, 3);
    EXPECT_EQ(TextFields(extra[1 + i], 64), (std::vector<std::string>{"b1", "b2", "b3"}));
  }
  const auto deletion = deletions[0].Record<NimbraChannelBindingDeletion>(1);
  EXPECT_EQ(deletion.nCount, 2);
  // The 70-character id goes out as 63 characters, which leaves the last byte of its 64-byte slot
  // for the terminator.
  EXPECT_EQ(TextFields(deletions[0].At(1).extra.at(0), 64), (std::vector<std::string>{"ch-3", std::string(63, 'c')}));
  EXPECT_EQ(HandlerLines("HandleUpdateVideoRelation").back().text, "Nimbra_DeleteChannelBandingRelations success.");
}

// The caller gets a number other than -1, yet neither a platform call nor a notification follows.
// Finish would have no notification to return, so the test pumps the queue and checks that it
// stayed silent.
TEST_F(ChannelBindingTest, EmptyListsReturnANumberThatIsNeverAnswered) {
  EXPECT_NE(config->UpdateVideoRelation({}, {"b1"}), -1);
  EXPECT_NE(config->QueryVideoRelationStatue({}), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

TEST_F(ChannelBindingTest, PageQueryFilesThePageAndNotifiesItsTotalLoggingBothOutcomesAtSix) {
  Orvane::QueryVideoRelationParam filter;
  // Each filter field has a value of its own, so two swapped fields would show. This text is
  // longer than its slot and must arrive as 63 characters.
  filter.number1 = 1;
  filter.number2 = 20;
  filter.text1 = std::string(70, 'o');
  filter.text2 = "filter-two";
  filter.number3 = 5;
  // The page reports a total of 31 but holds one relation, so the 31 in the notification can only
  // come from the total and not from the number of relations filed.
  NimbraStub::Once("Nimbra_GetChannelBandingRelations",
                   Answer().Deliver(118, NimbraStub::PagedList(31, {Relation("p1", {"b"})}, 1288)));
  const int number = config->QueryVideoRelationByOrg(filter);
  const SystemParam param = Finish(number);
  EXPECT_EQ(param.operation, 78);
  EXPECT_EQ(param.resultValue, 31);
  EXPECT_EQ(param.text1, "filter-two");
  const auto sent = NimbraStub::Calls("Nimbra_GetChannelBandingRelations").at(0).Record<NimbraChannelRelationFilter>(1);
  EXPECT_EQ(sent.nNumber1, 1);
  EXPECT_EQ(sent.nNumber2, 20);
  EXPECT_EQ(std::string(sent.szText1), std::string(63, 'o'));
  EXPECT_STREQ(sent.szText2, "filter-two");
  EXPECT_EQ(sent.nNumber3, 5);
  std::vector<ChannelBindingRelation> relations;
  ASSERT_EQ(config->GetVideoRelationResult(number, relations), 0);
  ASSERT_EQ(relations.size(), 1u);
  // A paged relation fills text1 as well, where the answer for a single channel left it empty.
  EXPECT_EQ(relations[0].text1, "t1");
  EXPECT_EQ(relations[0].items.at(0).itemNumber, 3);

  NimbraStub::Once("Nimbra_GetChannelBandingRelations", Answer().Return(-4));
  const int failed = config->QueryVideoRelationByOrg(filter);
  const SystemParam failure = Finish(failed);
  // A failed page notifies a total of 0 and files nothing, so the 31 of the earlier page must not
  // carry over.
  EXPECT_EQ(failure.resultValue, 0);
  EXPECT_EQ(config->GetVideoRelationResult(failed, relations), -1);
  const auto lines = HandlerLines("HandleQueryVideoRelationByOrg");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, 6);
  EXPECT_EQ(lines[0].text, "Nimbra_GetChannelBandingRelations return succeed.");
  EXPECT_EQ(lines[1].level, 6);
  EXPECT_EQ(lines[1].text, "Nimbra_GetChannelBandingRelations return error, iRet = -4.");
}

TEST_F(ChannelBindingTest, StatusQuerySendsTheIdsTwiceCountedAndFilesTheFlags) {
  // The number behind the id is 1 for the bound channel and 2 for the unbound one. Since 2 has to
  // read as false, a plain test for non-zero would be wrong here.
  Blob bound(68);
  bound.Text(0, 64, "ch-1").Set<int32_t>(64, 1);
  Blob unbound(68);
  unbound.Text(0, 64, "ch-2").Set<int32_t>(64, 2);
  NimbraStub::Once("Nimbra_BatchGetChannelBindingStatus",
                   Answer().Deliver(119, NimbraStub::PlainList({bound, unbound}, 68)));
  // Three ids are asked but two are answered. The map below holds only those two, so a channel
  // without an answer is absent and not reported as false.
  const int number = config->QueryVideoRelationStatue({"ch-1", "ch-2", "ch-3"});
  EXPECT_EQ(Finish(number).operation, 79);
  const auto call = NimbraStub::Calls("Nimbra_BatchGetChannelBindingStatus").at(0);
  const auto request = call.Record<NimbraChannelStatusRequest>(1);
  EXPECT_EQ(request.nCount, 3);
  EXPECT_EQ(request.nCountAgain, 3);
  EXPECT_EQ(TextFields(call.At(1).extra.at(0), 64), (std::vector<std::string>{"ch-1", "ch-2", "ch-3"}));
  std::map<std::string, bool> statuses;
  ASSERT_EQ(config->GetVideoRelationStatue(number, statuses), 0);
  EXPECT_EQ(statuses, (std::map<std::string, bool>{{"ch-1", true}, {"ch-2", false}}));
  // Reading the statuses takes them out, so a second read under the same number finds nothing.
  EXPECT_EQ(config->GetVideoRelationStatue(number, statuses), -1);
  EXPECT_EQ(HandlerLines("HandleQueryVideoRelationStatue").at(0).level, 6);
}

}  // namespace
}  // namespace OrvaneTest
