// The feature-analysis service: its configuration store through the first
// value, an update and a query; the records; the key pair.
#include <cstdint>
#include <string>
#include <vector>

#include "system/SystemConfigFixture.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::FeatureAnalyzeConfig;
using Orvane::FeatureAnalyzeServerInfo;

// Adds a reader for the configuration store, which a test can call again after each step to see
// what the store holds at that point.
class FeatureAnalysisTest : public SystemConfigTest {
 protected:
  // The target starts with values that no test here puts into the store, so a field that
  // GetQuilloConfig left untouched would show up as -99 or "caller".
  FeatureAnalyzeConfig Stored() {
    FeatureAnalyzeConfig stored;
    stored.number1 = -99;
    stored.server.text1 = "caller";
    EXPECT_EQ(config->GetQuilloConfig(stored), 0);
    return stored;
  }
};

// The three texts use consecutive letters, so fill 'a' gives runs of a, b and c and a swapped
// field is visible. At 70 characters each is too long for its 64-byte field. The casts are there
// because adding to a char yields an int.
FeatureAnalyzeConfig Config(int number1, int serverNumber, char fill) {
  FeatureAnalyzeConfig config;
  config.number1 = number1;
  config.server.number1 = serverNumber;
  config.server.text1 = std::string(70, fill);
  config.server.text2 = std::string(70, static_cast<char>(fill + 1));
  config.server.text3 = std::string(70, static_cast<char>(fill + 2));
  return config;
}

TEST_F(FeatureAnalysisTest, EachOperationCallsOnceAndNotifiesItsCode) {
  // One table feeds both shared checks, so the refusal and the notification are tested for the
  // same four operations. The lambdas delay each request until a check runs it, and capture this
  // to reach the fixture's config.
  const std::vector<SystemOperation> operations = {
      {"Nimbra_GetFeatureAnalyzeconfig", "HandleQueryQuilloConfig", 73, false,
       [this] { return config->QueryQuilloConfig(); }, "GetFeatureAnalyzeconfig"},
      {"Nimbra_UpdateFeatureAnalyzeConfig", "HandleUpdateQuilloConfig", 74, false,
       [this] { return config->UpdateQuilloConfig(Config(1, 2, 'a')); }},
      {"Nimbra_TestFeatureAnalyzeService", "HandleTestFeatureAnalyzeService", 75, false,
       [this] { return config->TestFeatureAnalyzeService(FeatureAnalyzeServerInfo()); }},
      {"Nimbra_GenerateQuilloKey", "HandleGenerateQuilloKey", 76, true,
       [this] { return config->GenerateQuilloKey("k"); }, "Nimbra_GenerateKey"},
  };
  ExpectRefusedWhenNotReady(operations);
  ExpectEachCallsOnceAndNotifies(operations);
}

// 1, 0 and three empty texts; the first value set alone; an update leaves the
// store; a query replaces all of it; a failed query keeps it.
TEST_F(FeatureAnalysisTest, ConfigurationStoreThroughFirstValueUpdateAndQuery) {
  FeatureAnalyzeConfig stored = Stored();
  EXPECT_EQ(stored.number1, 1);
  EXPECT_EQ(stored.server.number1, 0);
  EXPECT_EQ(stored.server.text1, "");
  EXPECT_EQ(stored.server.text2, "");
  EXPECT_EQ(stored.server.text3, "");

  // Setting the first value is purely local: it returns 0 and causes neither a platform call nor a
  // notification.
  EXPECT_EQ(config->SetQuilloConfigFirstValue(6), 0);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
  EXPECT_EQ(Stored().number1, 6);
  EXPECT_EQ(Stored().server.text1, "");

  // The numbers sent, 8 and 9, differ from the stored 6 and 0, so an update that wrote to the
  // store would be noticed.
  Finish(config->UpdateQuilloConfig(Config(8, 9, 'u')));
  EXPECT_EQ(Stored().number1, 6);
  EXPECT_EQ(Stored().server.number1, 0);

  // Two numbers of 4 bytes and three texts of 64 make 8 + 3 * 64 = 200 bytes. Each text fills its
  // field without a terminator and must come back with all 64 characters.
  Blob answer(200);
  answer.Set<int32_t>(0, 21).Set<int32_t>(4, 22);
  answer.Text(8, 64, std::string(64, 'x')).Text(72, 64, std::string(64, 'y')).Text(136, 64, std::string(64, 'z'));
  NimbraStub::Once("Nimbra_GetFeatureAnalyzeconfig", Answer().Output(1, answer));
  // Answers are used in the order they are queued, so this failing one waits for the second query.
  // It offers 50 as the first number, which must never reach the store.
  NimbraStub::Once("Nimbra_GetFeatureAnalyzeconfig", Answer().Return(-1).Output(1, Blob(200).Set<int32_t>(0, 50)));
  Finish(config->QueryQuilloConfig());
  stored = Stored();
  EXPECT_EQ(stored.number1, 21);
  EXPECT_EQ(stored.server.number1, 22);
  EXPECT_EQ(stored.server.text1, std::string(64, 'x'));
  EXPECT_EQ(stored.server.text2, std::string(64, 'y'));
  EXPECT_EQ(stored.server.text3, std::string(64, 'z'));
  // Changes the first number only; the texts from the query stay. The value also marks the store,
  // so that the failing query below can be seen to leave it alone.
  config->SetQuilloConfigFirstValue(-4);
  EXPECT_EQ(Stored().server.text3, std::string(64, 'z'));
  EXPECT_EQ(Finish(config->QueryQuilloConfig()).errorCode, -1);
  EXPECT_EQ(Stored().number1, -4);
  // The record given to the platform to fill is cleared beforehand, so bytes it does not write
  // read as zero and not as leftovers.
  EXPECT_EQ(NimbraStub::Calls("Nimbra_GetFeatureAnalyzeconfig").at(0).At(1).bytes, std::string(200, '\0'));
}

TEST_F(FeatureAnalysisTest, UpdateAndTestSendTheirTextsWithinTheirFields) {
  Finish(config->UpdateQuilloConfig(Config(8, 9, 'a')));
  FeatureAnalyzeServerInfo server;
  // A negative number has to pass through unchanged.
  server.number1 = -7;
  server.text1 = std::string(70, 'd');
  server.text2 = "";
  server.text3 = "tail";
  Finish(config->TestFeatureAnalyzeService(server));
  const auto update = NimbraStub::Calls("Nimbra_UpdateFeatureAnalyzeConfig").at(0).Record<NimbraFeatureAnalyzeConfig>(1);
  EXPECT_EQ(update.nValue0, 8);
  EXPECT_EQ(update.struServer.nValue0, 9);
  // All 64 bytes are compared and not just the text up to its first NUL, so the terminator in the
  // last byte is checked as well.
  EXPECT_EQ(std::string(update.struServer.szText4, 64), std::string(63, 'a') + '\0');
  EXPECT_EQ(std::string(update.struServer.szText68, 64), std::string(63, 'b') + '\0');
  EXPECT_EQ(std::string(update.struServer.szText132, 64), std::string(63, 'c') + '\0');
  const auto test = NimbraStub::Calls("Nimbra_TestFeatureAnalyzeService").at(0).Record<NimbraFeatureAnalyzeServer>(1);
  EXPECT_EQ(test.nValue0, -7);
  EXPECT_EQ(std::string(test.szText4, 64), std::string(63, 'd') + '\0');
  EXPECT_EQ(std::string(test.szText68, 64), std::string(64, '\0'));
  // A short text is followed by zeros up to the end of its field: 4 characters and 60 zero bytes.
  EXPECT_EQ(std::string(test.szText132, 64), std::string("tail") + std::string(60, '\0'));
}

// The text given comes back whatever the outcome; the keys only on success,
// each read within its 64 bytes.
TEST_F(FeatureAnalysisTest, KeyGenerationNotifiesTheTextAndTheKeysOfASuccess) {
  Blob key(128);
  key.Text(0, 64, std::string(64, 'p')).Text(64, 64, std::string(64, 'q'));
  NimbraStub::Once("Nimbra_GenerateQuilloKey", Answer().Output(2, key));
  // The failing answer writes both keys too. Their absence from the notification therefore comes
  // from the return value and not from an empty record.
  NimbraStub::Once("Nimbra_GenerateQuilloKey", Answer().Return(-8).Output(2, key));
  // The text is longer than 64 characters to show that it is not cut like the server texts: all
  // 100 reach the platform and all 100 come back.
  const int number = config->GenerateQuilloKey(std::string(100, 'n'));
  const SystemParam generated = Finish(number);
  EXPECT_EQ(generated.requestNumber, number);
  EXPECT_EQ(generated.text2, std::string(100, 'n'));
  EXPECT_EQ(generated.keyText1, std::string(64, 'p'));
  EXPECT_EQ(generated.keyText2, std::string(64, 'q'));
  const SystemParam failed = Finish(config->GenerateQuilloKey("name"));
  EXPECT_EQ(failed.errorCode, -8);
  EXPECT_EQ(failed.text2, "name");
  EXPECT_EQ(failed.keyText1, "");
  EXPECT_EQ(failed.keyText2, "");
  const auto calls = NimbraStub::Calls("Nimbra_GenerateQuilloKey");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Text(1), std::string(100, 'n'));
  EXPECT_EQ(calls[0].At(2).bytes, std::string(128, '\0'));  // the key record goes zeroed
}

}  // namespace
}  // namespace OrvaneTest
