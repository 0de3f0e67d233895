#pragma once
#include <string>

namespace Common {

// Stand-ins: each marks its output so a test can tell the service was applied.
class CSensitiveWordsGuardGlobal {
 public:
  // Returns "SW<type>(" + text + ")".
  std::string GetDisplayStr(const std::string& strText, int nType);
};

class CUrlNetCheckGlobal {
 public:
  // Returns "checked:" + url (the flag is appended as ":1" when true).
  std::string GetValidPicUrl(const std::string& strUrl, bool bFlag);
};

}  // namespace Common
