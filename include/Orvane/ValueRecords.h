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

// One device of a device page, with its channels; the screens read the fields
// by position.
struct DevicePageItemInfo {
  std::string strText1;
  std::string strText2;
  std::string strText3;
  std::string strText4;
  std::string strText5;
  std::string strText6;
  int nValue1 = -1;
  std::string strText7;
  std::vector<TextQuadValueInfo> vecItems;
};

// A page of devices: the platform's total over all pages, then this page's devices.
struct DevicePageInfo {
  int nTotal = 0;
  std::vector<DevicePageItemInfo> vecDevices;
};

}  // namespace Orvane
