// Device commands (reboot, reset, upgrade, network change) and queries (device
// detail, reset information, channel capabilities, extended communication
// information, device types, offline reasons). Cache writers call the platform
// without a lock and take the cache lock only to store, before notifying.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Common/Task.h"
#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "collection/RecordReader.h"
#include "device/RemoteDevice.h"
#include "frame/KeyedStore.h"
#include "frame/Log.h"
#include "frame/PlatformBuffer.h"
#include "tovi/DStr.h"

namespace Orvane {

// ---- Public operations ----

int CRemoteDevice::RebootDevice(const std::string& strDeviceCode) {
  return RequestWithoutNumber<&CRemoteDevice::HandleRebootDevice>(CurrentPlatformHandle(), strDeviceCode);
}

int CRemoteDevice::ResetDevice(const std::string& strText1, const std::string& strText2) {
  return RequestWithoutNumber<&CRemoteDevice::HandleResetDevice>(CurrentPlatformHandle(), strText1, strText2);
}

int CRemoteDevice::UpgradeDevice(const std::string& strDeviceCode, const std::string& strFilePath) {
  return RequestWithoutNumber<&CRemoteDevice::HandleUpgradeDevice>(CurrentPlatformHandle(), strDeviceCode, strFilePath);
}

int CRemoteDevice::ModifyDeviceIP(const std::string& strText1, const std::string& strText2, const std::string& strText3,
                                  const std::string& strText4, const std::string& strText5,
                                  const std::string& strText6) {
  return RequestWithoutNumber<&CRemoteDevice::HandleModifyDeviceIP>(CurrentPlatformHandle(), strText1, strText2,
                              strText3, strText4, strText5, strText6);
}

int CRemoteDevice::QueryDeviceInfo(const QueryDeviceParam& param) {
  return Request<&CRemoteDevice::HandleQueryDeviceInfo>(CurrentPlatformHandle(), param);
}

int CRemoteDevice::QueryDeviceRestInfo(const std::string& strDeviceCode) {
  return RequestWithoutNumber<&CRemoteDevice::HandleQueryDeviceRestInfo>(CurrentPlatformHandle(), strDeviceCode);
}

int CRemoteDevice::QueryChannelCapabilites() {
  return Request<&CRemoteDevice::HandleQueryChannelCapabilites>(CurrentPlatformHandle());
}

// No readiness test: the caller names the platform handle.
int CRemoteDevice::QueryDeviceExtCommunicationInfo(int nPlatformHandle, const std::string& strDeviceCode) {
  const int nRequestNum = Common::GetUniqueNum();
  Queue<&CRemoteDevice::HandleQueryDeviceExtCommunicationInfo>(nPlatformHandle, nRequestNum, strDeviceCode);
  return nRequestNum;
}

int CRemoteDevice::QueryDeviceTypeInfo(const std::string& strText) {
  return RequestWithoutNumber<&CRemoteDevice::HandleQueryDeviceTypeInfo>(CurrentPlatformHandle(), strText);
}

int CRemoteDevice::QueryDeviceOfflineReason(const std::vector<std::string>& vecDeviceCodes) {
  return RequestWithoutNumber<&CRemoteDevice::HandleQueryDeviceOfflineReason>(CurrentPlatformHandle(), vecDeviceCodes);
}

// ---- Commands ----

void CRemoteDevice::HandleRebootDevice(int nPlatformHandle, const std::string& strDeviceCode) {
  char szDeviceCode[NIMBRA_DEVICE_CODE_SIZE] = {};
  tovi::DStr::strcpy_x(szDeviceCode, sizeof(szDeviceCode), strDeviceCode);
  const int ret = Nimbra_RebootDevice(nPlatformHandle, szDeviceCode);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleRebootDevice", ret, "Nimbra_RebootDevice success.",
                    "Nimbra_RebootDevice failed. error code = %d");
  Param result = NewParam(eRebootDevice, ret);
  Notify(std::move(result));
}

// The second text goes as bytes with its exact length, zero bytes included.
void CRemoteDevice::HandleResetDevice(int nPlatformHandle, const std::string& strText1, const std::string& strText2) {
  const int ret =
      Nimbra_ResetDevice(nPlatformHandle, strText1.c_str(), strText2.data(), static_cast<uint32_t>(strText2.size()));
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleResetDevice", ret, "Nimbra_ResetDevice success.",
                    "Nimbra_ResetDevice failed. error code = %d");
  Param result = NewParam(eResetDevice, ret);
  result.strParam1 = strText1;
  Notify(std::move(result));
}

// The answer text goes out after a failure too, as the library left it.
void CRemoteDevice::HandleUpgradeDevice(int nPlatformHandle, const std::string& strDeviceCode,
                                        const std::string& strFilePath) {
  NimbraDeviceUpgradeRecord record;
  std::memset(&record, 0, sizeof(record));
  tovi::DStr::strcpy_x(record.szDeviceCode, sizeof(record.szDeviceCode), strDeviceCode);
  tovi::DStr::strcpy_x(record.szFilePath, sizeof(record.szFilePath), strFilePath);
  char szAnswer[NIMBRA_UPGRADE_ANSWER_SIZE] = {};
  const int ret = Nimbra_UpgradeDevice(nPlatformHandle, &record, szAnswer);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleUpgradeDevice", ret, "Nimbra_UpgradeDevice success.",
                    "Nimbra_UpgradeDevice failed. error code = %d");
  Param result = NewParam(eUpgradeDevice, ret);
  result.strParam1 = CRecord(szAnswer).Text(0, sizeof(szAnswer));
  result.strParam2 = strDeviceCode;
  Notify(std::move(result));
}

void CRemoteDevice::HandleModifyDeviceIP(int nPlatformHandle, const std::string& strText1, const std::string& strText2,
                                         const std::string& strText3, const std::string& strText4,
                                         const std::string& strText5, const std::string& strText6) {
  NimbraDeviceNetworkRecord record;
  std::memset(&record, 0, sizeof(record));
  tovi::DStr::strcpy_x(record.szText1, sizeof(record.szText1), strText1);
  tovi::DStr::strcpy_x(record.szText2, sizeof(record.szText2), strText2);
  tovi::DStr::strcpy_x(record.szText3, sizeof(record.szText3), strText3);
  tovi::DStr::strcpy_x(record.szText4, sizeof(record.szText4), strText4);
  tovi::DStr::strcpy_x(record.szText5, sizeof(record.szText5), strText5);
  tovi::DStr::strcpy_x(record.szText6, sizeof(record.szText6), strText6);
  const int ret = Nimbra_UpdateDeviceNetwork(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleModifyDeviceIP", ret, "Nimbra_UpdateDeviceNetwork success.",
                    "Nimbra_UpdateDeviceNetwork failed. error code = %d");
  Param result = NewParam(eModifyDeviceIP, ret);
  result.strParam1 = strText1;
  result.strParam2 = strText2;
  Notify(std::move(result));
}

// ---- Queries ----

// The param's first integer picks the platform call; any other value is
// refused with the local failure code and stores nothing.
void CRemoteDevice::HandleQueryDeviceInfo(int nPlatformHandle, const QueryDeviceParam& param, int nRequestNum) {
  DeviceDetailInfo detail;
  int ret = kLocalFailure;
  bool bCalled = true;
  if (param.nValue1 == 0) {
    char szDeviceCode[NIMBRA_DEVICE_CODE_SIZE] = {};
    tovi::DStr::strcpy_x(szDeviceCode, sizeof(szDeviceCode), param.strText1);
    ret = Nimbra_QueryDevice(nPlatformHandle, szDeviceCode, CollectListResult, &detail);
  } else if (param.nValue1 == 1) {
    NimbraDeviceDetailRequest request;
    std::memset(&request, 0, sizeof(request));
    tovi::DStr::strcpy_x(request.szDeviceCode, sizeof(request.szDeviceCode), param.strText1);
    tovi::DStr::strcpy_x(request.szText2, sizeof(request.szText2), param.strText2);
    request.nValue2 = param.nValue2;
    tovi::DStr::strcpy_x(request.szText3, sizeof(request.szText3), param.strText3);
    tovi::DStr::strcpy_x(request.szText4, sizeof(request.szText4), param.strText4);
    request.nValue4 = param.nValue4;
    request.nValue5 = param.nValue5;
    request.nValue3 = param.nValue3;
    tovi::DStr::strcpy_x(request.szText5, sizeof(request.szText5), param.strText5);
    ret = Nimbra_GetDeviceDetailInfo(nPlatformHandle, &request, CollectListResult, &detail);
  } else {
    bCalled = false;
  }
  if (bCalled) {
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleQueryDeviceInfo", ret, "Nimbra_QueryDevice success.",
                      "Nimbra_QueryDevice failed. error code = %d");
  }
  if (ret == 0) {
    boost::mutex::scoped_lock lock(m_mutexCache);
    StoreEntry(m_mapDeviceDetail, param.strText1, std::move(detail));
  }
  Param result = NewParam(eQueryDeviceInfo, ret);
  result.strParam1 = param.strText1;
  result.nRequestNum = nRequestNum;
  Notify(std::move(result));
}

// The platform's buffer goes back whenever it handed one out, success or not.
void CRemoteDevice::HandleQueryDeviceRestInfo(int nPlatformHandle, const std::string& strDeviceCode) {
  char szTextA[NIMBRA_RESET_TEXT_SIZE] = {};
  char szTextB[NIMBRA_RESET_TEXT_SIZE] = {};
  char* pData = nullptr;
  int32_t nLength = 0;
  const int ret = Nimbra_GetDeviceResetInfo(nPlatformHandle, strDeviceCode.c_str(), szTextA, szTextB, &pData, &nLength);
  const PlatformBuffer<char> buffer(pData);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleQueryDeviceRestInfo", ret,
                    "Nimbra_GetDeviceResetInfo success.", "Nimbra_GetDeviceResetInfo failed. error code = %d");
  if (ret == 0) {
    DeviceResetInfo info;
    info.strInfo1 = strDeviceCode;
    info.strInfo2 = CRecord(szTextA).Text(0, sizeof(szTextA));
    info.strInfo3 = CRecord(szTextB).Text(0, sizeof(szTextB));
    if (pData && nLength > 0) info.strInfo4 = CRecord(pData).Text(0, static_cast<size_t>(nLength));
    boost::mutex::scoped_lock lock(m_mutexCache);
    StoreEntry(m_mapDeviceResetInfo, strDeviceCode, std::move(info));
  }
  Param result = NewParam(eQueryDeviceRestInfo, ret);
  result.strParam1 = strDeviceCode;
  Notify(std::move(result));
}

void CRemoteDevice::HandleQueryChannelCapabilites(int nPlatformHandle, int nRequestNum) {
  std::vector<TextTripleValueInfo> vecCapabilities;
  const int ret = Nimbra_GetChannelCapabilities(nPlatformHandle, CollectListResult, &vecCapabilities);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleQueryChannelCapabilites", ret,
                    "Nimbra_GetChannelCapabilities success.", "Nimbra_GetChannelCapabilities failed. error code = %d");
  if (ret == 0) {
    boost::mutex::scoped_lock lock(m_mutexCache);
    StoreEntry(m_mapChannelCapabilities, nRequestNum, std::move(vecCapabilities));
  }
  Param result = NewParam(eQueryChannelCapabilites, ret);
  result.nRequestNum = nRequestNum;
  Notify(std::move(result));
}

// The entry is stored after a failure too, with both integers -1.
void CRemoteDevice::HandleQueryDeviceExtCommunicationInfo(int nPlatformHandle, int nRequestNum,
                                                          const std::string& strDeviceCode) {
  char szDeviceCode[NIMBRA_DEVICE_CODE_SIZE] = {};
  tovi::DStr::strcpy_x(szDeviceCode, sizeof(szDeviceCode), strDeviceCode);
  NimbraDeviceExtCommunicationAnswer answer;
  std::memset(&answer, 0, sizeof(answer));
  const int ret = Nimbra_GetDeviceExtCommunicationInfo(nPlatformHandle, szDeviceCode, &answer);
  DeviceExtCommunicationInfo info;
  info.strInfo = CRecord(answer.szText).Text(0, sizeof(answer.szText));
  info.nValue1 = ret == 0 ? answer.nValue1 : -1;
  info.nValue2 = ret == 0 ? answer.nValue2 : -1;
  {
    boost::mutex::scoped_lock lock(m_mutexCache);
    StoreEntry(m_mapExtCommunicationInfo, nRequestNum, std::move(info));
  }
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleQueryDeviceExtCommunicationInfo", ret,
                    "Nimbra_GetDeviceExtCommunicationInfo success.",
                    "Nimbra_GetDeviceExtCommunicationInfo failed. error code = %d");
  Param result = NewParam(eQueryDeviceExtCommunicationInfo, ret);
  result.nPlatformHandle = nPlatformHandle;
  result.nRequestNum = nRequestNum;
  Notify(std::move(result));
}

void CRemoteDevice::HandleQueryDeviceTypeInfo(int nPlatformHandle, const std::string&) {
  std::vector<DeviceTypeInfo> vecTypes;
  const int ret = Nimbra_GetDeviceTypes(nPlatformHandle, CollectListResult, &vecTypes);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleQueryDeviceTypeInfo", ret, "Nimbra_GetDeviceTypes success.",
                    "Nimbra_GetDeviceTypes failed. error code = %d");
  if (ret == 0) {
    boost::mutex::scoped_lock lock(m_mutexCache);
    m_vecDeviceTypes.swap(vecTypes);
  }
  Param result = NewParam(eQueryDeviceTypeInfo, ret);
  Notify(std::move(result));
}

// The answer has room for exactly one entry per device asked about; its size
// is computed in 64 bits, and no more entries are read than were asked for,
// whatever count the platform writes.
void CRemoteDevice::HandleQueryDeviceOfflineReason(int nPlatformHandle,
                                                   const std::vector<std::string>& vecDeviceCodes) {
  Param result = NewParam(eQueryDeviceOfflineReason, 0);
  const size_t nCodes = vecDeviceCodes.size();
  const uint64_t nAnswerSize =
      offsetof(NimbraOfflineReasonAnswer, struEntries) + uint64_t{nCodes} * sizeof(NimbraOfflineReasonEntry);
  if (nCodes > static_cast<size_t>(INT32_MAX) || nAnswerSize > UINT32_MAX) {
    result.nErrorCode = kLocalFailure;
    Notify(std::move(result));
    return;
  }
  const DeviceCodes devices(vecDeviceCodes);
  NimbraOfflineReasonRequest request;
  std::memset(&request, 0, sizeof(request));
  request.nDeviceCount = devices.Count();
  request.pDevices = devices.Data();
  std::vector<char> answer(static_cast<size_t>(nAnswerSize));
  const int ret =
      Nimbra_GetDeviceOfflineReason(nPlatformHandle, &request, answer.data(), static_cast<uint32_t>(nAnswerSize));
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleQueryDeviceOfflineReason", ret,
                    "Nimbra_GetDeviceOfflineReason success.", "Nimbra_GetDeviceOfflineReason failed. error code = %d");
  if (ret == 0) {
    const CElements entries =
        Elements(CRecord(answer.data()),
                 InlineList(offsetof(NimbraOfflineReasonAnswer, nCount),
                            offsetof(NimbraOfflineReasonAnswer, struEntries), sizeof(NimbraOfflineReasonEntry)));
    const size_t nTaken = std::min(entries.size(), nCodes);
    for (size_t i = 0; i < nTaken; ++i) {
      DeviceOfflineReasonInfo reason;
      reason.strDeviceCode = entries[i].Text(offsetof(NimbraOfflineReasonEntry, szDeviceCode),
                                           sizeof(NimbraOfflineReasonEntry::szDeviceCode));
      reason.strReason =
          entries[i].Text(offsetof(NimbraOfflineReasonEntry, szReason), sizeof(NimbraOfflineReasonEntry::szReason));
      result.vecOfflineReasons.push_back(std::move(reason));
    }
  }
  result.nErrorCode = ret;
  Notify(std::move(result));
}

}  // namespace Orvane
