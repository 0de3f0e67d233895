#pragma once
// The one scan of what a test saw for secrets it handed over: the captured
// log lines (text, function and module) and any other text a test names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Platform.h"

namespace OrvaneTest {

// The text holds none of the secrets; `where` names it in the failure.
inline void ExpectNoSecretIn(const std::string& where, const std::string& text,
                             const std::vector<std::string>& secrets) {
  for (const std::string& secret : secrets) EXPECT_EQ(text.find(secret), std::string::npos) << where << ": " << text;
}

// No captured log line carries a secret in its text, function or module.
inline void ExpectNoSecretLogged(const std::vector<std::string>& secrets) {
  for (const tovi::LogLine& line : LogLines()) {
    ExpectNoSecretIn(line.function + " (text)", line.text, secrets);
    ExpectNoSecretIn(line.function + " (function)", line.function, secrets);
    ExpectNoSecretIn(line.function + " (module)", line.module, secrets);
  }
}

}  // namespace OrvaneTest
