#include "organisation/P2PServerManager.h"

#include <cstddef>

#include "Nimbra/Nimbra.h"
#include "collection/RecordReader.h"
#include "frame/Log.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {


using Param = IP2PServerManagerObserver::Param;

}  // namespace

CP2PServerManager::CP2PServerManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CP2PServerManager") {}

int CP2PServerManager::AddP2PPortMapping(const DeviceBaseInfo& info) {
  return Request<&CP2PServerManager::HandleAddP2PPortMapping>(m_nPlatformHandle, info);
}

int CP2PServerManager::DelP2PPortMapping(const std::string& strCode) {
  return RequestWithoutNumber<&CP2PServerManager::HandleDelP2PPortMapping>(m_nPlatformHandle, strCode);
}

int CP2PServerManager::HandleAddP2PPortMapping(int nPlatformHandle, const DeviceBaseInfo& info, int nRequestNum) {
  // A mapping needs its device: the request ends here, unanswered.
  if (info.strDeviceCode.empty()) return 0;
  NimbraP2PMappingRequest request = {};
  request.nParam1 = info.nParam1;
  request.nParam2 = info.nParam2;
  request.nParam3 = info.nParam3;
  tovi::DStr::strcpy_x(request.szDeviceCode, sizeof(request.szDeviceCode), info.strDeviceCode);
  tovi::DStr::strcpy_x(request.szExtra1, sizeof(request.szExtra1), info.strExtra1);
  tovi::DStr::strcpy_x(request.szExtra2, sizeof(request.szExtra2), info.strExtra2);
  tovi::DStr::strcpy_x(request.szExtra3, sizeof(request.szExtra3), info.strExtra3);
  NimbraP2PMappingAnswer answer = {};
  const int ret = Nimbra_AddP2PP2Mapping(nPlatformHandle, &request, &answer);
  // The lines name the traversal function, not the one called: readers of the log know them so.
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CP2PServerManager::HandleAddP2PPortMapping", ret,
                    "Nimbra_StartP2PTraversal return succeed.", "Nimbra_StartP2PTraversal return failed, iRet = %d.");
  Param param = NewParam(IP2PServerManagerObserver::eAddP2PPortMapping, ret);
  param.nRequestNum = nRequestNum;
  param.strLabel = info.strLabel;
  param.nParam4 = info.nParam4;
  param.bParam = info.bParam;
  if (ret == 0) {
    param.strResult = CRecord(&answer).Text(offsetof(NimbraP2PMappingAnswer, szResult), sizeof(answer.szResult));
    param.nResult1 = answer.nResult1;
    param.nResult2 = answer.nResult2;
    param.nResult3 = answer.nResult3;
    param.nResult4 = answer.nResult4;
  }
  Notify(std::move(param));
  return ret;
}

int CP2PServerManager::HandleDelP2PPortMapping(int nPlatformHandle, const std::string& strCode) {
  if (strCode.empty()) return 0;
  NimbraP2PMappingKey key = {};
  tovi::DStr::strcpy_x(key.szCode, sizeof(key.szCode), strCode);
  const int ret = Nimbra_DelP2PMapping(nPlatformHandle, &key);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CP2PServerManager::HandleDelP2PPortMapping", ret,
                    "Nimbra_DelP2PMapping return succeed.", "Nimbra_DelP2PMapping return failed, iRet = %d.");
  Param param = NewParam(IP2PServerManagerObserver::eDelP2PPortMapping, ret);
  param.strMappingCode = strCode;
  Notify(std::move(param));
  return ret;
}

int CP2PServerManagerDelegate::AddP2PPortMapping(const DeviceBaseInfo& info) { return m_pManager->AddP2PPortMapping(info); }

int CP2PServerManagerDelegate::DelP2PPortMapping(const std::string& strCode) { return m_pManager->DelP2PPortMapping(strCode); }

}  // namespace Orvane
