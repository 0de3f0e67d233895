#pragma once
// Small value records that the converters produce for many managers.
#include <string>

namespace Orvane {

struct TextQuadInfo {
  std::string strFirst;
  std::string strSecond;
  std::string strThird;
  std::string strFourth;
};

}  // namespace Orvane
