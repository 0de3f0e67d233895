#pragma once
#include <mutex>
#include <string>

#include "Common/Task.h"

namespace Common {

// Stand-ins: each marks its output so a test can tell the service was applied.
class CSensitiveWordsGuardGlobal {
 public:
  // Returns Mark() + "<type>(" + text + ")".
  std::string GetDisplayStr(const std::string& strText, int nType);
  // What the host configured its guard with: the mark a display form begins
  // with, "SW" until it is set. A guard made on the spot has the default.
  void SetMark(const std::string& strMark);
  std::string Mark();

 private:
  std::mutex m_mutex;
  std::string m_strMark = "SW";
};

class CUrlNetCheckGlobal {
 public:
  // Returns "checked:" + url (the flag is appended as ":1" when true).
  std::string GetValidPicUrl(const std::string& strUrl, bool bFlag);
};

// The host's one guard, whichever module asks: the instance lives in this
// library, not in each module that includes the template.
template <>
__attribute__((visibility("default"))) CSensitiveWordsGuardGlobal*
CSingleton<CSensitiveWordsGuardGlobal>::GetInstance();

}  // namespace Common
