// Device display-screen configuration: read into the manager's member, and
// written from the program's record in the platform's nested form.
#include <cstdint>
#include <cstring>
#include <vector>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "device/RemoteDevice.h"
#include "frame/Log.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {


// The platform form of one sub-list, built into storage that lives until the
// call returns; the pointer stays null for an empty list.
int32_t BuildSubItems(const std::vector<DisplayScreenSubItemInfo>& vecItems,
                      std::vector<std::vector<NimbraDisplayScreenSubItem>>& storage,
                      NimbraDisplayScreenSubItem*& pItems) {
  pItems = nullptr;
  if (vecItems.empty()) return 0;
  storage.emplace_back(vecItems.size());  // value-initialised: zero-filled
  std::vector<NimbraDisplayScreenSubItem>& items = storage.back();
  for (size_t i = 0; i < vecItems.size(); ++i) {
    items[i].nValue1 = vecItems[i].nValue1;
    tovi::DStr::strcpy_x(items[i].szText1, sizeof(items[i].szText1), vecItems[i].strText1);
    tovi::DStr::strcpy_x(items[i].szText2, sizeof(items[i].szText2), vecItems[i].strText2);
    items[i].nValue2 = vecItems[i].nValue2;
  }
  pItems = items.data();
  return static_cast<int32_t>(items.size());
}

}  // namespace

int CRemoteDevice::QueryDisplayScreenConfigurationList(const std::string& strDeviceCode) {
  return Request<&CRemoteDevice::QueryDisplayScreenConfigurationListInfo>(CurrentPlatformHandle(), strDeviceCode);
}

int CRemoteDevice::SetDisplayScreenConfiguration(const std::string& strDeviceCode,
                                                 const DisplayScreenConfigInfo& info) {
  return Request<&CRemoteDevice::SetDisplayScreenConfigurationInfo>(CurrentPlatformHandle(), strDeviceCode, info);
}

// A failed read leaves the member as it was.
void CRemoteDevice::QueryDisplayScreenConfigurationListInfo(int nPlatformHandle, const std::string& strDeviceCode,
                                                            int nRequestNum) {
  DisplayScreenConfigInfo config;
  char szDeviceCode[NIMBRA_DEVICE_CODE_SIZE] = {};
  tovi::DStr::strcpy_x(szDeviceCode, sizeof(szDeviceCode), strDeviceCode);
  const int ret = Nimbra_GetLedConfigurationInfo(nPlatformHandle, szDeviceCode, CollectListResult, &config);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::QueryDisplayScreenConfigurationListInfo", ret,
                    "Nimbra_GetLedConfigurationInfo success.",
                    "Nimbra_GetLedConfigurationInfo failed. error code = %d");
  if (ret == 0) {
    boost::mutex::scoped_lock lock(m_mutexCache);
    m_struDisplayScreenConfig = std::move(config);
  }
  Param result = NewParam(eQueryDisplayScreenConfigurationList, ret);
  result.strParam1 = strDeviceCode;
  result.nRequestNum = nRequestNum;
  Notify(std::move(result));
}

// The record's first three texts and first two integers, and each screen's
// second text and second integer, are not sent.
void CRemoteDevice::SetDisplayScreenConfigurationInfo(int nPlatformHandle, const std::string& strDeviceCode,
                                                      const DisplayScreenConfigInfo& info, int nRequestNum) {
  char szDeviceCode[NIMBRA_DEVICE_CODE_SIZE] = {};
  tovi::DStr::strcpy_x(szDeviceCode, sizeof(szDeviceCode), strDeviceCode);
  NimbraDisplayScreenConfig record;
  std::memset(&record, 0, sizeof(record));
  tovi::DStr::strcpy_x(record.szText0, sizeof(record.szText0), strDeviceCode);
  record.nValue388 = info.nValue3;
  record.nValue392 = info.nValue4;
  record.nValue396 = info.nValue5;
  record.nValue400 = info.nValue6;

  std::vector<NimbraDisplayScreenItem> vecScreens(info.vecScreens.size());  // zero-filled
  std::vector<std::vector<NimbraDisplayScreenSubItem>> subLists;
  subLists.reserve(2 * vecScreens.size());
  for (size_t i = 0; i < vecScreens.size(); ++i) {
    const DisplayScreenItemInfo& screen = info.vecScreens[i];
    NimbraDisplayScreenItem& item = vecScreens[i];
    tovi::DStr::strcpy_x(item.szText64, sizeof(item.szText64), screen.strText1);
    tovi::DStr::strcpy_x(item.szText128, sizeof(item.szText128), screen.strText3);
    item.nValue380 = screen.nValue1;
    item.nValue388 = screen.nValue3;
    item.nValue408 = screen.nValue4;
    item.nSubCount1 = BuildSubItems(screen.vecSubItems1, subLists, item.pSubItems1);
    item.nSubCount2 = BuildSubItems(screen.vecSubItems2, subLists, item.pSubItems2);
  }
  record.nScreenCount = static_cast<int32_t>(vecScreens.size());
  record.pScreens = vecScreens.empty() ? nullptr : vecScreens.data();

  const int ret = Nimbra_UpdateLedConfigurationInfo(nPlatformHandle, szDeviceCode, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::SetDisplayScreenConfigurationInfo", ret,
                    "Nimbra_UpdateLedConfigurationInfo success.",
                    "Nimbra_UpdateLedConfigurationInfo failed. error code = %d");
  Param result = NewParam(eSetDisplayScreenConfiguration, ret);
  result.strParam1 = strDeviceCode;
  result.nRequestNum = nRequestNum;
  Notify(std::move(result));
}

}  // namespace Orvane
