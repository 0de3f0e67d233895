#include "Common/DataServices.h"

namespace Common {

std::string CSensitiveWordsGuardGlobal::GetDisplayStr(const std::string& strText, int nType) {
  return Mark() + std::to_string(nType) + "(" + strText + ")";
}

void CSensitiveWordsGuardGlobal::SetMark(const std::string& strMark) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_strMark = strMark;
}

std::string CSensitiveWordsGuardGlobal::Mark() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_strMark;
}

template <>
CSensitiveWordsGuardGlobal* CSingleton<CSensitiveWordsGuardGlobal>::GetInstance() {
  static CSensitiveWordsGuardGlobal* instance = new CSensitiveWordsGuardGlobal;
  return instance;
}

std::string CUrlNetCheckGlobal::GetValidPicUrl(const std::string& strUrl, bool bFlag) {
  return "checked:" + strUrl + (bFlag ? ":1" : "");
}

}  // namespace Common
