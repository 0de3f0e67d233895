/*
 * Searches log lines and notification fields for pieces of registered secrets. Secret and Encoded
 * store runs of text in m_runs, and both checks look for them through FindPiece, stopping at the
 * first hit and quoting it. Register secrets before checking: with no runs stored, every check
 * succeeds.
 */
#include "support/SecretScan.h"

#include <algorithm>

namespace OrvaneTest {

// nFirstSecret is the index where the secret starts. If runs were 4 long, a 10-character text with
// its secret at 6 would give ends 7 to 10, so runs starting at 3 to 6.
void CSecretScan::AddRuns(const std::string& text, size_t nFirstSecret) {
  if (text.size() <= kSecretRun) {
    // Empty text adds nothing; an empty run would be found in every string.
    if (text.size() > nFirstSecret) m_runs.push_back(text);
    return;
  }
  // A run counts when it holds at least one character of the secret itself.
  for (size_t end = std::max(kSecretRun, nFirstSecret + 1); end <= text.size(); ++end)
    m_runs.push_back(text.substr(end - kSecretRun, kSecretRun));
}

CSecretScan& CSecretScan::Secret(const std::string& strClear) {
  AddRuns(strClear, 0);
  return *this;
}

CSecretScan& CSecretScan::Encoded(const std::string& strEncoded, const std::string& strPrefix) {
  const bool bPrefixed = strEncoded.compare(0, strPrefix.size(), strPrefix) == 0;
  const size_t nPrefix = bPrefixed ? strPrefix.size() : 0;
  AddRuns(strEncoded, nPrefix);                 // with its prefix
  // Needed when the part after the prefix is shorter than a run: it is then kept whole and found
  // without its prefix.
  AddRuns(strEncoded.substr(nPrefix), 0);       // and without
  return *this;
}

std::string CSecretScan::FindPiece(const std::string& text) const {
  for (const std::string& run : m_runs)
    if (text.find(run) != std::string::npos) return run;
  return std::string();
}

::testing::AssertionResult CSecretScan::LogIsClean(const std::vector<tovi::LogLine>& lines) const {
  for (const tovi::LogLine& line : lines) {
    for (const std::string* part : {&line.text, &line.function, &line.module, &line.file}) {
      const std::string piece = FindPiece(*part);
      if (!piece.empty())
        return ::testing::AssertionFailure() << "log line of " << line.function << " holds \"" << piece
                                             << "\" of a secret: " << *part;
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult CSecretScan::NotificationIsClean(const Fields& fields,
                                                            const std::set<std::string>& carriers) const {
  for (const auto& field : fields) {
    // Carriers are exempt by field name, whatever they hold.
    if (carriers.count(field.first)) continue;
    const std::string piece = FindPiece(field.second);
    if (!piece.empty())
      return ::testing::AssertionFailure() << "notification field " << field.first << " holds \"" << piece
                                           << "\" of a secret: " << field.second;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace OrvaneTest
