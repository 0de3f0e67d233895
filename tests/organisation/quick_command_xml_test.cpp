// The quick-command list as XML text: the exact printed document and what the
// parser accepts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuickCommandRecords.h"
#include "organisation/QuickCommandXml.h"

namespace {

using Orvane::ParseQuickCommandXml;
using Orvane::QucikComandInfo;
using Orvane::WriteQuickCommandXml;
using Commands = std::vector<QucikComandInfo>;
using OrvaneTest::Command;
using OrvaneTest::Describe;

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// Parses a copy of the text, as the manager parses the platform's buffer.
Commands Parse(const std::string& text, Commands commands = {}) {
  // The parser takes a writable char pointer, so the constant text is copied into a buffer of its
  // own.
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  // The length passed leaves out the null added above, just as the platform's length does for a
  // saved document.
  ParseQuickCommandXml(buffer.data(), static_cast<int>(text.size()), commands);
  return commands;
}

TEST(QuickCommandXmlTest, PrintsTheDeclarationAndOneElementPerCommandInOrder) {
  std::string text = "old content";
  // The old content of the output must vanish. Of the special characters in the second name, &, <
  // and the double quote are escaped, while > is printed as it is.
  WriteQuickCommandXml({Command(3, "open", "http://a/b"), Command(-1, "R&D <\"lab\">", "")}, text);
  EXPECT_EQ(text, std::string(kDeclaration) +
                      "<QuickCommand name=\"open\" url=\"http://a/b\" method=\"3\" />\n"
                      "<QuickCommand name=\"R&amp;D &lt;&quot;lab&quot;>\" url=\"\" method=\"-1\" />\n");
}

TEST(QuickCommandXmlTest, AnEmptyListPrintsTheDeclarationAlone) {
  std::string text = "old content";
  WriteQuickCommandXml({}, text);
  EXPECT_EQ(text, kDeclaration);
}

TEST(QuickCommandXmlTest, WrittenTextParsesBackToTheSameList) {
  // Covers both kinds of quote, a multi-byte UTF-8 character, a tab and the smallest int. That
  // number is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
  const Commands commands = {Command(0, "a&b", "x?p=1&q=<2>"), Command(7, "'quoted' \"both\"", ""),
                             Command(-2147483647 - 1, "\xE4\xB8\xAD", "tab\there")};
  std::string text;
  WriteQuickCommandXml(commands, text);
  EXPECT_EQ(Describe(Parse(text)), Describe(commands)) << text;
}

TEST(QuickCommandXmlTest, ElementsWithoutNameOrUrlAreSkipped) {
  // A missing attribute is not the same as an empty one: url="" is kept, as the round trip above
  // shows, but an element without url is dropped. A method that is absent or not a number reads as
  // 0.
  const Commands parsed = Parse(std::string(kDeclaration) +
                                "<QuickCommand name=\"no url\" method=\"1\"/>\n"
                                "<QuickCommand url=\"no name\" method=\"2\"/>\n"
                                "<QuickCommand name=\"kept\" url=\"u\"/>\n"
                                "<QuickCommand name=\"abc method\" url=\"v\" method=\"abc\"/>\n");
  EXPECT_EQ(Describe(parsed), Describe({Command(0, "kept", "u"), Command(0, "abc method", "v")}));
}

TEST(QuickCommandXmlTest, OnlyTopLevelQuickCommandElementsAreRead) {
  EXPECT_TRUE(Parse("<List><QuickCommand name=\"a\" url=\"b\" method=\"1\"/></List>").empty());
  // The nested element is passed over although its parent is read, because the children of an
  // element are not visited.
  const Commands parsed = Parse(
      "<QuickCommand name=\"1\" url=\"u1\"><QuickCommand name=\"nested\" url=\"n\"/></QuickCommand>"
      "<Other name=\"x\" url=\"y\"/>"
      "<QuickCommand name=\"2\" url=\"u2\" method=\"9\"/>");
  EXPECT_EQ(Describe(parsed), Describe({Command(0, "1", "u1"), Command(9, "2", "u2")}));
}

TEST(QuickCommandXmlTest, ParsingAppendsToWhatTheListHolds) {
  // Callers that want only the parsed commands must pass an empty list.
  const Commands parsed = Parse("<QuickCommand name=\"new\" url=\"n\" method=\"4\"/>", {Command(1, "old", "o")});
  EXPECT_EQ(Describe(parsed), Describe({Command(1, "old", "o"), Command(4, "new", "n")}));
}

TEST(QuickCommandXmlTest, OnlyTheGivenLengthIsParsed) {
  const std::string first = "<QuickCommand name=\"1\" url=\"a\"/>";
  const std::string text = first + "<QuickCommand name=\"2\" url=\"b\"/>";
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  Commands commands;
  // The buffer goes on with a second valid element; reading up to the null instead of the length
  // would return two commands.
  ParseQuickCommandXml(buffer.data(), static_cast<int>(first.size()), commands);
  EXPECT_EQ(Describe(commands), Describe({Command(0, "1", "a")}));
}

TEST(QuickCommandXmlTest, NothingIsAddedForNoBufferNoLengthOrNoXml) {
  const Commands before = {Command(1, "old", "o")};
  // Not const, because the cases below need a char pointer to it.
  std::string valid = "<QuickCommand name=\"a\" url=\"b\"/>";
  struct Case {
    char* buffer;
    int length;
  };
  // The first case has a plausible length but no buffer. The others have a valid buffer, so it is
  // the length alone that must stop the parser, down to the smallest int.
  for (const Case& c : {Case{nullptr, 10}, Case{&valid[0], 0}, Case{&valid[0], -1}, Case{&valid[0], -2147483647 - 1}}) {
    Commands commands = before;
    ParseQuickCommandXml(c.buffer, c.length, commands);
    EXPECT_EQ(Describe(commands), Describe(before)) << c.length;
  }
  // The third text holds a complete element before the stray "<". It is not added either: an error
  // anywhere rejects the whole document, and the entries already in the list stay.
  for (const std::string& text : {std::string("not xml"), std::string("<QuickCommand name=\"a\" url=\"b\">"),
                                  std::string("<QuickCommand name=\"a\" url=\"b\"/><")}) {
    EXPECT_EQ(Describe(Parse(text, before)), Describe(before)) << text;
  }
}

}  // namespace
