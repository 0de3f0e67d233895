#pragma once
// The one scan for secrets in what a test captured: every fixture that hands
// the plug-in a secret (a password, its encoded form) runs it over the log
// lines and the notifications of each test. It fails on any run of
// kSecretRun or more characters of a secret, of its encoded form, or of that
// form without its prefix: a whole secret, a prefix of one, a key without its
// last character all count.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tovi/DPrintLog.h"

namespace OrvaneTest {

constexpr size_t kSecretRun = 6;

class CSecretScan {
 public:
  // A notification as its named text fields.
  using Fields = std::vector<std::pair<std::string, std::string>>;

  // A secret in the clear.
  CSecretScan& Secret(const std::string& strClear);
  // An encoded form of a secret, whose prefix alone is no secret: runs that
  // reach past the prefix count, with or without the prefix before them.
  CSecretScan& Encoded(const std::string& strEncoded, const std::string& strPrefix);

  // The first piece of a secret that `text` holds, or an empty text.
  std::string FindPiece(const std::string& text) const;
  // No captured line holds a piece of a secret in its text, function, module or file.
  ::testing::AssertionResult LogIsClean(const std::vector<tovi::LogLine>& lines) const;
  // No field outside `carriers` (the fields that carry a secret by design) holds a piece of one.
  ::testing::AssertionResult NotificationIsClean(const Fields& fields,
                                                 const std::set<std::string>& carriers = {}) const;

 private:
  void AddRuns(const std::string& text, size_t nFirstSecret);
  std::vector<std::string> m_runs;  // every run of kSecretRun characters, or a shorter secret whole
};

}  // namespace OrvaneTest
