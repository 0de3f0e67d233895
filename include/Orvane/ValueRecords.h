#pragma once
// Small value records that the list converters produce for many managers.
#include <string>
#include <vector>

namespace Orvane {

struct TextPairInfo {
  std::string strFirst;
  std::string strSecond;
};

struct TextPairValueInfo {
  std::string strFirst;
  std::string strSecond;
  int nValue = 0;
};

struct TextTripleInfo {
  std::string strFirst;
  std::string strSecond;
  std::string strThird;
};

struct TextTripleValueInfo {
  std::string strFirst;
  std::string strSecond;
  std::string strThird;
  int nValue = 0;
};

struct TextQuadInfo {
  std::string strFirst;
  std::string strSecond;
  std::string strThird;
  std::string strFourth;
};

struct TextQuadValueInfo {
  std::string strFirst;
  std::string strSecond;
  std::string strThird;
  std::string strFourth;
  int nValue = 0;
};

struct IdTextInfo {
  int nId = 0;
  std::string strText;
};

}  // namespace Orvane
