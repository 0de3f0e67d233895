#include "Common/DataServices.h"

namespace Common {

std::string CSensitiveWordsGuardGlobal::GetDisplayStr(const std::string& strText, int nType) {
  return "SW" + std::to_string(nType) + "(" + strText + ")";
}

std::string CUrlNetCheckGlobal::GetValidPicUrl(const std::string& strUrl, bool bFlag) {
  return "checked:" + strUrl + (bFlag ? ":1" : "");
}

}  // namespace Common
