// The converters as the collector reaches them, by result-type code.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "Collect.h"
#include "Orvane/EventConfigRecords.h"
#include "Orvane/InvestigationRecords.h"
#include "Orvane/StorageRecords.h"
#include "Orvane/SystemConfigRecords.h"
#include "Orvane/TimeTemplateRecords.h"
#include "Orvane/ValueRecords.h"

namespace {

using NimbraStub::Blob;
using NimbraStub::PlainList;
using OrvaneTest::Collect;
using OrvaneTest::ListWithCount;
using OrvaneTest::TextElement;
using OrvaneTest::TextElements;
using Texts = std::vector<std::string>;

struct TextListCase {
  unsigned int code;
  size_t stride;  // each element is one text of this width
  // True where the converter empties the output before it looks at the list, so earlier texts go
  // even when nothing is converted.
  bool clearsFirst;
};
// Of these codes only 223 clears its output. The second column is both the width of the text and
// the step to the next element, so a wrong width shows up either as a cut text or as a shifted
// one.
const TextListCase kTextLists[] = {
    {206, 320, false},  {211, 320, false},   {218, 312, false},   {223, 64, true},   {3009, 64, false},
    {3028, 256, false}, {4007, 1024, false}, {4008, 1024, false}, {4009, 64, false},
};

TEST(TextListConvertersTest, AppendOneTextPerElementUpToItsWidth) {
  for (const TextListCase& c : kTextLists) {
    const std::string full(c.stride, 'w');  // last field of the array, no NUL
    Texts output{"earlier"};
    // An empty text is still an element and must give an entry: for 206 the output grows from one
    // text to four, for 223 it ends with three.
    Collect(c.code, PlainList(TextElements(c.stride, c.stride, {"a", "", full}), c.stride), output);
    Texts expected = c.clearsFirst ? Texts{} : Texts{"earlier"};
    expected.insert(expected.end(), {"a", "", full});
    EXPECT_EQ(expected, output) << "code " << c.code;
  }
}

TEST(TextListConvertersTest, ZeroNegativeOrPointerlessCountsConvertNothing) {
  for (const TextListCase& c : kTextLists) {
    const std::vector<Blob> two = TextElements(c.stride, c.stride, {"x", "y"});
    // The first three headers point to two real elements, so only the count can stop the
    // converter. The last has a usable count of 2 and a null pointer.
    for (const Blob& record : {ListWithCount(0, two, c.stride), ListWithCount(-1, two, c.stride),
                               ListWithCount(INT_MIN, two, c.stride), ListWithCount(2, {}, c.stride)}) {
      Texts output{"earlier"};
      Collect(c.code, record, output);
      EXPECT_EQ(c.clearsFirst ? Texts{} : Texts{"earlier"}, output) << "code " << c.code;
    }
  }
}

TEST(TextPairConvertersTest, PairsOf314BytesFillEachManagersRecord) {
  const std::string second(250, 's');  // full field at the end of the array
  // 64 + 250 = 314, so the name starts right after the id. The second id is full and has no NUL
  // before its name: read without a bound, it would run on into the 's' characters.
  const std::vector<Blob> elements{Blob(314).Text(0, 64, "id1").Text(64, 250, "name1"),
                                   Blob(314).Text(0, 64, std::string(64, 'i')).Text(64, 250, second)};
  std::vector<Orvane::IncidentType> types;
  Collect(10005, PlainList(elements, 314), types);
  ASSERT_EQ(2u, types.size());
  EXPECT_EQ("id1", types[0].typeId);
  EXPECT_EQ("name1", types[0].typeName);
  EXPECT_EQ(std::string(64, 'i'), types[1].typeId);
  EXPECT_EQ(second, types[1].typeName);

  // The earlier pair stays at index 0, so the two converted pairs are found at 1 and 2.
  std::vector<Orvane::TextPairInfo> pairs{{"earlier", "pair"}};
  Collect(10203, PlainList(elements, 314), pairs);
  ASSERT_EQ(3u, pairs.size());
  EXPECT_EQ("id1", pairs[1].strFirst);
  EXPECT_EQ(second, pairs[2].strSecond);
}

TEST(TextPairConvertersTest, MailUsersNeedTheirElements) {
  std::vector<Orvane::AssociateMailUser> users;
  Collect(507, PlainList({Blob(576).Text(0, 256, "user").Text(256, 320, "user@example.org")}, 576), users);
  ASSERT_EQ(1u, users.size());
  EXPECT_EQ("user", users[0].user);
  EXPECT_EQ("user@example.org", users[0].mailAddress);

  // The list already holds one user. A count of 2 without a pointer must neither add blank users
  // nor remove that one.
  Collect(507, ListWithCount(2, {}, 576), users);
  EXPECT_EQ(1u, users.size());
}

TEST(TextQuadConvertersTest, FourTextsBoundedByTheirFields) {
  const std::string f64(64, 'a'), f250(250, 'c'), g64(64, 'd');
  // The fields end at 64, 128, 378 and 442. The second element fills them all, and its last text
  // closes the array, so a read past that text leaves the allocation.
  const std::vector<Blob> elements{
      Blob(442).Text(0, 64, "1").Text(64, 64, "2").Text(128, 250, "3").Text(378, 64, "4"),
      Blob(442).Text(0, 64, f64).Text(64, 64, f64).Text(128, 250, f250).Text(378, 64, g64)};
  // Both codes take the same layout and must give the same result, which is why one set of
  // elements serves them.
  for (unsigned int code : {3500u, 3501u}) {
    std::vector<Orvane::TextQuadInfo> output;
    Collect(code, PlainList(elements, 442), output);
    ASSERT_EQ(2u, output.size());
    EXPECT_EQ("1", output[0].strFirst);
    EXPECT_EQ("2", output[0].strSecond);
    EXPECT_EQ("3", output[0].strThird);
    EXPECT_EQ("4", output[0].strFourth);
    EXPECT_EQ(f64, output[1].strFirst);
    EXPECT_EQ(f64, output[1].strSecond);
    EXPECT_EQ(f250, output[1].strThird);
    EXPECT_EQ(g64, output[1].strFourth);
  }
}

// A 336-byte template record with a content length and, maybe, a content.
Blob Template(const std::string& id, const std::string& name, int32_t length, const Blob* content) {
  // The length takes 320 to 323 and the pointer starts at 328, aligned to 8 bytes. Without a
  // content the pointer stays null while the length is kept, so the two can contradict each other.
  Blob record(336);
  record.Text(0, 64, id).Text(64, 256, name).Set<int32_t>(320, length);
  if (content) record.Pointer(328, *content);
  return record;
}

// A 592-byte mail template record, its texts full to their widths.
Blob MailTemplate(int32_t length, const Blob* content) {
  // The id ends at 64 where the type starts, the name runs from 68 to 324, the subject from 324 to
  // 580, where the length follows. A text read beyond its width would take in bytes of its
  // neighbour.
  Blob record(592);
  record.Text(0, 64, std::string(64, 'i'))
      .Set<int32_t>(64, 3)
      .Text(68, 256, std::string(256, 'n'))
      .Text(324, 256, std::string(256, 's'))
      .Set<int32_t>(580, length);
  if (content) record.Pointer(584, *content);
  return record;
}

// The protocol templates (3013, 3014) and the mail templates (10100) read
// their content within the length the record gives: the content block has
// text bytes right after the length and no NUL, so a read past it shows.
TEST(TemplateConvertersTest, ContentIsReadWithinItsLengthAndOnlyWithAPointer) {
  const std::string text = "a content longer than any field of the record";
  // Made from the bare bytes, so the block ends with the last character. When the length equals
  // the text's size, one byte more would be outside the allocation.
  const Blob unterminated = Blob(text.size()).Bytes(0, text.data(), text.size());
  const Blob terminated = Blob::Text("short");
  struct Case {
    int32_t length;
    const Blob* content;
    std::string expected;
  };
  // The length is an upper bound and not the size of the text: 5 cuts the long text to "a con",
  // while 6 over "short" stops at the NUL after five characters. Zero, negative lengths and a null
  // pointer give no content.
  const Case cases[] = {
      {5, &unterminated, "a con"},
      {static_cast<int32_t>(text.size()), &unterminated, text},
      {6, &terminated, "short"},  // a NUL within the length ends the text
      {0, &unterminated, ""},
      {-3, &unterminated, ""},
      {INT_MIN, &unterminated, ""},
      {7, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::vector<Orvane::AlarmProtocolTemplateInfo> list;
    Collect(3013, PlainList({Template("t1", "one", c.length, c.content)}, 336), list);
    // A list entry is added even when its content is refused. Its content is then empty, since the
    // entry is new and has no older value to keep.
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ("t1", list[0].templateId);
    EXPECT_EQ("one", list[0].name);
    EXPECT_EQ(c.expected, list[0].content);

    // One template is assigned into the record it is given: the content only
    // when the record gives one.
    Orvane::AlarmProtocolTemplateInfo single{"old id", "old name", "old content"};
    Collect(3014, Template("t2", "two", c.length, c.content), single);
    EXPECT_EQ("t2", single.templateId);
    EXPECT_EQ("two", single.name);
    // Here the record existed before the answer, so a refused content leaves "old content" where
    // the list gives an empty text. With a length of 7 and no pointer the list holds "" and the
    // single template keeps its old value.
    EXPECT_EQ(c.length > 0 && c.content ? c.expected : "old content", single.content);

    std::vector<Orvane::EmailTemplateInfo> mails;
    Collect(10100, PlainList({MailTemplate(c.length, c.content)}, 592), mails);
    ASSERT_EQ(1u, mails.size());
    EXPECT_EQ(std::string(64, 'i'), mails[0].templateId);
    EXPECT_EQ(3, mails[0].templateType);
    EXPECT_EQ(std::string(256, 'n'), mails[0].name);
    EXPECT_EQ(std::string(256, 's'), mails[0].subject);
    EXPECT_EQ(c.expected, mails[0].content);
  }
}

// One template answered again and again into the same record: ids and names
// are replaced each time, the content only by an answer that carries one.
TEST(TemplateConvertersTest, TheSingleTemplateKeepsItsContentUntilAnAnswerGivesOne) {
  const std::string id(64, 'i'), name(256, 'n');  // full to their widths, the length's bytes right after
  const Blob content = Blob::Text("new content");
  Orvane::AlarmProtocolTemplateInfo single{"old id", "old name", "old content"};
  struct Step {
    int32_t length;
    const Blob* content;
    const char* expected;
  };
  // The steps share one record, so their order matters: the first three must leave the old
  // content, the fourth replaces it, and the last shows that the new content is kept in the same
  // way. The length 12 covers the 11 characters and the NUL.
  const Step steps[] = {
      {0, &content, "old content"},
      {-1, &content, "old content"},
      {12, nullptr, "old content"},
      {12, &content, "new content"},
      {0, nullptr, "new content"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.length);
    Blob record = Template(id, name, step.length, step.content);
    // The id and name are spoiled before each answer, otherwise a converter that wrote them only
    // once would pass from the second step on. The content is left alone because its survival is
    // what is tested.
    single.templateId = single.name = "earlier";
    Collect(3014, record, single);
    EXPECT_EQ(id, single.templateId);
    EXPECT_EQ(name, single.name);
    EXPECT_EQ(step.expected, single.content);
  }
}

// A 384-byte save item.
Blob SaveItem(const std::string& id, const std::string& name, const std::string& detail, int32_t code) {
  // 64 + 64 + 252 = 380, so a full detail touches the code that follows it.
  return Blob(384).Text(0, 64, id).Text(64, 64, name).Text(128, 252, detail).Set<int32_t>(380, code);
}

// Save answer header: items at 0/8, texts at 16/24.
Blob SaveAnswer(int32_t itemCount, const std::vector<Blob>& items, const Texts& texts) {
  // The item count is given apart from the items so that a test can make it disagree with them.
  // The text count always matches its list.
  Blob header(32);
  header.Set<int32_t>(0, itemCount).Set<int32_t>(16, static_cast<int32_t>(texts.size()));
  if (!items.empty()) header.Pointer(8, Blob::Array(items, 384));
  if (!texts.empty()) header.Pointer(24, Blob::Array(TextElements(512, 512, texts), 512));
  return header;
}

// Five failures are more than the answers in these tests carry, so a replaced list is visibly
// shorter. The codes 0 to 4 tell the entries apart when the list should have been left alone.
Orvane::EventOperateResult FiveEarlierFailures() {
  Orvane::EventOperateResult result;
  for (int i = 0; i < 5; ++i) result.failures.push_back({"old", "old", "old", i});
  result.ids = {"earlier"};
  return result;
}

TEST(SaveResultConvertersTest, ItemsReplaceTheFailuresAndTextsAreAppended) {
  const std::string detail(252, 'd');  // runs up to the code at 380, no NUL
  for (unsigned int code : {11100u, 11102u}) {
    Orvane::EventOperateResult result = FiveEarlierFailures();
    Collect(code, SaveAnswer(2, {SaveItem("p1", "n1", "why", 7), SaveItem("p2", "n2", detail, -2)}, {"new id"}),
            result);
    // The two lists of one answer are treated differently: five failures become the two delivered,
    // while the new id goes behind the earlier one.
    ASSERT_EQ(2u, result.failures.size());
    EXPECT_EQ("p1", result.failures[0].id);
    EXPECT_EQ("n1", result.failures[0].name);
    EXPECT_EQ("why", result.failures[0].detail);
    EXPECT_EQ(7, result.failures[0].code);
    EXPECT_EQ("p2", result.failures[1].id);
    EXPECT_EQ(detail, result.failures[1].detail);
    EXPECT_EQ(-2, result.failures[1].code);
    EXPECT_EQ((Texts{"earlier", "new id"}), result.ids);
  }
}

TEST(SaveResultConvertersTest, NoItemsOrAHostileItemCountLeaveTheFailures) {
  // A valid item stands behind each of these counts, so the count alone decides. Unlike a positive
  // count, it does not even clear the failures.
  for (int32_t count : {0, -1, -5, INT_MIN}) {
    Orvane::EventOperateResult result = FiveEarlierFailures();
    Collect(11100, SaveAnswer(count, {SaveItem("p", "n", "d", 1)}, {"id"}), result);
    ASSERT_EQ(5u, result.failures.size()) << count;
    EXPECT_EQ(4, result.failures[4].code);
    // The text list is read on its own count, so a refused item list must not end the conversion
    // early.
    EXPECT_EQ((Texts{"earlier", "id"}), result.ids);
  }
}

// A 16-byte answer whose count says millions while it carries no item must
// not ask for gigabytes: the failures hold what the answer carries, none.
TEST(SaveResultConvertersTest, ACountWithoutItemsGivesNoMoreFailuresThanCarried) {
  for (int32_t count : {1, 2, 50000000, INT_MAX}) {
    for (unsigned int code : {11100u, 11102u}) {
      // A positive count does announce a new list, so the five old failures go although no item
      // replaces them. Compare a count of zero, which keeps all five.
      Orvane::EventOperateResult result = FiveEarlierFailures();
      Collect(code, SaveAnswer(count, {}, {}), result);
      EXPECT_TRUE(result.failures.empty()) << count;
      EXPECT_EQ((Texts{"earlier"}), result.ids);
    }
    // Code 11101 gets only the 16 bytes of the item list, and its output is the bare list of
    // failures.
    Blob header(16);
    header.Set<int32_t>(0, count);
    std::vector<Orvane::EventFailInfo> failures{{"a", "b", "c", 1}};
    Collect(11101, header, failures);
    EXPECT_TRUE(failures.empty()) << count;
  }
}

TEST(SaveResultConvertersTest, StatusAnswerReadsItemsOnly) {
  Blob header(16);  // no text list after the items: reading one would overrun
  // With a count of 1 the pointer can lead straight to a single item, as an array of one has the
  // same layout.
  header.Set<int32_t>(0, 1).Pointer(8, SaveItem("p", "n", "d", 3));
  std::vector<Orvane::EventFailInfo> failures{{"a", "b", "c", 1}, {"e", "f", "g", 2}};
  Collect(11101, header, failures);
  ASSERT_EQ(1u, failures.size());
  EXPECT_EQ("p", failures[0].id);
  EXPECT_EQ(3, failures[0].code);
}

TEST(RecordListConvertersTest, DiskTypesNeedTheirElements) {
  const std::string name(252, 'n');
  for (unsigned int code : {4001u, 4003u}) {
    std::vector<Orvane::DiskTypeInfo> types;
    // The second element never sets its type, so the expected 0 is what the record holds. Its name
    // fills bytes 4 to 255, the end of the array.
    Collect(code, PlainList({Blob(256).Set<int32_t>(0, 5).Text(4, 252, "SATA"), Blob(256).Text(4, 252, name)}, 256),
            types);
    ASSERT_EQ(2u, types.size());
    EXPECT_EQ(5, types[0].diskType);
    EXPECT_EQ("SATA", types[0].name);
    EXPECT_EQ(0, types[1].diskType);
    EXPECT_EQ(name, types[1].name);
    // The types converted before must survive an answer that promises three and carries none.
    Collect(code, ListWithCount(3, {}, 256), types);
    EXPECT_EQ(2u, types.size());
  }
}

TEST(RecordListConvertersTest, IdentifierValueAndTextRecords) {
  std::vector<Orvane::IncidentLogo> logos;
  Collect(10008, PlainList({Blob(1284).Set<int32_t>(0, 9).Text(4, 1280, "logo.png")}, 1284), logos);
  ASSERT_EQ(1u, logos.size());
  EXPECT_EQ(9, logos[0].logoId);
  EXPECT_EQ("logo.png", logos[0].logoPicture);

  std::vector<Orvane::EventTypeItem> types;
  Collect(10301, PlainList({Blob(324).Text(0, 64, "t").Text(64, 256, "type").Set<int32_t>(320, -4)}, 324), types);
  ASSERT_EQ(1u, types.size());
  EXPECT_EQ("t", types[0].typeId);
  EXPECT_EQ("type", types[0].typeName);
  EXPECT_EQ(-4, types[0].typeValue);

  std::vector<Orvane::HotStandByRaidItem> raids;
  // The record starts with the number and puts the raid name at 4 and the server id at 1028, so
  // the three values are checked by name and not by position.
  Collect(4010, PlainList({Blob(1092).Set<int32_t>(0, 2).Text(4, 1024, "raid").Text(1028, 64, "server")}, 1092), raids);
  ASSERT_EQ(1u, raids.size());
  EXPECT_EQ("raid", raids[0].raidName);
  EXPECT_EQ("server", raids[0].serverId);
  EXPECT_EQ(2, raids[0].value);

  std::vector<int> numbers{1};
  std::vector<Blob> ints;
  // The elements are bare 4-byte integers. Zero and negative values are ordinary data here and
  // must not be dropped or taken for an end mark.
  for (int32_t n : {-7, 0, INT_MAX}) ints.push_back(Blob::Of(n));
  Collect(10601, PlainList(ints, 4), numbers);
  EXPECT_EQ((std::vector<int>{1, -7, 0, INT_MAX}), numbers);
}

TEST(MapConvertersTest, ALaterElementWithTheSameKeyOverwrites) {
  std::map<int, std::string> names{{1, "earlier"}};
  // The key follows its text, at 252. Key 0 is a valid key, key 5 comes twice and ends as "last",
  // and key 1 is absent from the answer and keeps its earlier text.
  Collect(4013,
          PlainList({Blob(256).Text(0, 252, "RAID0").Set<int32_t>(252, 0),
                     Blob(256).Text(0, 252, "first").Set<int32_t>(252, 5),
                     Blob(256).Text(0, 252, "last").Set<int32_t>(252, 5)},
                    256),
          names);
  EXPECT_EQ((std::map<int, std::string>{{0, "RAID0"}, {1, "earlier"}, {5, "last"}}), names);

  std::map<std::string, bool> flags{{"c", true}};
  // Only the value 1 means true: 2 and -1 both give false, so a plain test for non-zero would be
  // wrong. "a" is set to true by the first element and back to false by the last, and "c" loses
  // its earlier true.
  Collect(119,
          PlainList({Blob(68).Text(0, 64, "a").Set<int32_t>(64, 1), Blob(68).Text(0, 64, "b").Set<int32_t>(64, 2),
                     Blob(68).Text(0, 64, "c").Set<int32_t>(64, 0), Blob(68).Text(0, 64, "a").Set<int32_t>(64, -1)},
                    68),
          flags);
  EXPECT_EQ((std::map<std::string, bool>{{"a", false}, {"b", false}, {"c", false}}), flags);
  // A later answer can also turn a flag on: "b" was false and becomes true.
  Collect(119, PlainList({Blob(68).Text(0, 64, "b").Set<int32_t>(64, 1)}, 68), flags);
  EXPECT_TRUE(flags["b"]);
}

// Header of several plain lists of texts; lists[i] sits at count 16*i, pointer 16*i+8.
Blob TextLists(const std::vector<Texts>& lists, size_t width) {
  // Each list takes 16 bytes, so four lists make a 64-byte header with counts at 0, 16, 32 and 48.
  // A header with fewer lists is shorter, and reading one list too many would overrun it.
  Blob header(16 * lists.size());
  for (size_t i = 0; i < lists.size(); ++i) {
    header.Set<int32_t>(16 * i, static_cast<int32_t>(lists[i].size()));
    if (!lists[i].empty()) header.Pointer(16 * i + 8, Blob::Array(TextElements(width, width, lists[i]), width));
  }
  return header;
}

TEST(MultiListConvertersTest, FourListsFillTheAnswerInTheirOrder) {
  Orvane::TimeTemplateDeleteAnswer answer;
  // The answer does not keep the header's order: the third list goes to textList1, the first to
  // textList2, the second to textList3, and the fourth stays fourth. Distinct texts make a swap
  // visible.
  Collect(3002, TextLists({{"a1", "a2"}, {"b1"}, {"c1"}, {"d1", std::string(256, 'd')}}, 256), answer);
  EXPECT_EQ(Texts{"c1"}, answer.textList1);
  EXPECT_EQ((Texts{"a1", "a2"}), answer.textList2);
  EXPECT_EQ(Texts{"b1"}, answer.textList3);
  EXPECT_EQ((Texts{"d1", std::string(256, 'd')}), answer.textList4);

  Orvane::TimeTemplateDeleteAnswer only{{"1"}, {"2"}, {"3"}, {"4"}};
  // Only the third list has a text, so textList1 alone grows, from "1" to "1" and "c". The empty
  // lists must leave their targets as they were, not clear them.
  Collect(3002, TextLists({{}, {}, {"c"}, {}}, 256), only);
  EXPECT_EQ((Texts{"1", "c"}), only.textList1);
  EXPECT_EQ(Texts{"2"}, only.textList2);
  EXPECT_EQ(Texts{"3"}, only.textList3);
  EXPECT_EQ(Texts{"4"}, only.textList4);
}

TEST(MultiListConvertersTest, TwoListsFillTheCaseUpdateAnswer) {
  Orvane::ModifyIncidentResult result;
  // Here the header's order is kept, and the lists differ in length so that a count taken from the
  // wrong list shows.
  Collect(10010, TextLists({{"f1", "f2"}, {"s1"}}, 64), result);
  EXPECT_EQ((Texts{"f1", "f2"}), result.firstIds);
  EXPECT_EQ(Texts{"s1"}, result.secondIds);
}

}  // namespace
