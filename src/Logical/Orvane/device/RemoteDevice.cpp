#include "device/RemoteDevice.h"

#include <cstring>
#include <utility>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "collection/RecordReader.h"
#include "device/DeviceListCollector.h"
#include "frame/KeyedStore.h"
#include "frame/Log.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {


// Server-message lengths: the least that 133 and 287 must carry (a text and
// their integers), the exact record lengths of 134 and 135.
const int kMessage133Length = 60;
const int kMessage287Length = 72;
const int kMessage134Length = 1368;
const int kMessage135Length = 72;

}  // namespace

CRemoteDevice::CRemoteDevice(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CRemoteDevice") {}

// ---- Synchronous getters: each copies under the cache lock ----

void CRemoteDevice::GetSearchDeviceList(std::vector<SearchDeviceInfo>& vecDevices) {
  boost::mutex::scoped_lock lock(m_mutexCache);
  if (&vecDevices != &m_vecSearchDevices) vecDevices = m_vecSearchDevices;
  m_vecSearchDevices.clear();
}

void CRemoteDevice::GetExportDeviceFile(std::string& strFile) {
  boost::mutex::scoped_lock lock(m_mutexCache);
  if (&strFile != &m_strExportDeviceFile) strFile = m_strExportDeviceFile;
}

void CRemoteDevice::GetDeviceRestInfo(const std::string& strDeviceCode, DeviceResetInfo& info) {
  boost::mutex::scoped_lock lock(m_mutexCache);
  TakeEntry(m_mapDeviceResetInfo, strDeviceCode, info);
}

void CRemoteDevice::GetLEDDeviceConfigurationList(std::vector<LEDDeviceConfigurationInfo>& vecConfigs) {
  boost::mutex::scoped_lock lock(m_mutexCache);
  if (&vecConfigs != &m_vecLEDDeviceConfiguration) vecConfigs = m_vecLEDDeviceConfiguration;
}

void CRemoteDevice::GetDisplayScreenConfigurationInfo(DisplayScreenConfigInfo& info) {
  boost::mutex::scoped_lock lock(m_mutexCache);
  if (&info != &m_struDisplayScreenConfig) info = m_struDisplayScreenConfig;
}

int CRemoteDevice::GetDeviceInfo(const std::string& strDeviceCode, DeviceDetailInfo& info) {
  boost::mutex::scoped_lock lock(m_mutexCache);
  return TakeResult(m_mapDeviceDetail, strDeviceCode, info);
}

int CRemoteDevice::GetChannelCapabilites(int nRequestNum, std::vector<TextTripleValueInfo>& vecCapabilities) {
  boost::mutex::scoped_lock lock(m_mutexCache);
  return TakeResult(m_mapChannelCapabilities, nRequestNum, vecCapabilities);
}

int CRemoteDevice::GetDeviceTypeInfo(std::vector<DeviceTypeInfo>& vecTypes) {
  boost::mutex::scoped_lock lock(m_mutexCache);
  if (m_vecDeviceTypes.empty()) return -1;
  if (&vecTypes != &m_vecDeviceTypes) vecTypes = m_vecDeviceTypes;
  return 0;
}

bool CRemoteDevice::GetBatchRegulateSleepResult(int nRequestNum, std::vector<DeviceSleepResultInfo>& vecResults) {
  boost::mutex::scoped_lock lock(m_mutexCache);
  return ReadEntry(m_mapSleepResults, nRequestNum, vecResults);
}

bool CRemoteDevice::GetDeviceExtCommunicationInfo(int nRequestNum, DeviceExtCommunicationInfo& info) {
  boost::mutex::scoped_lock lock(m_mutexCache);
  return ReadEntry(m_mapExtCommunicationInfo, nRequestNum, info);
}

// ---- LED configuration lists: the platform serves none, so the task does no work ----

int CRemoteDevice::QueryLEDDeviceConfigurationList(const std::string& strDeviceCode) {
  return Request<&CRemoteDevice::HandleQueryLEDDeviceConfigurationList>(CurrentPlatformHandle(), strDeviceCode);
}

int CRemoteDevice::SetLEDDeviceConfigurationInfo(const std::string& strDeviceCode,
                                                 const std::vector<LEDDeviceConfigurationInfo>& vecConfigs) {
  return Request<&CRemoteDevice::HandleSetLEDDeviceConfigurationInfo>(CurrentPlatformHandle(), strDeviceCode,
                 vecConfigs);
}

void CRemoteDevice::HandleQueryLEDDeviceConfigurationList(int, const std::string&, int) {}

void CRemoteDevice::HandleSetLEDDeviceConfigurationInfo(int, const std::string&,
                                                        const std::vector<LEDDeviceConfigurationInfo>&, int) {}

// ---- Batch operations ----

int CRemoteDevice::AddSearchDevice(const AddSearchDeviceInfo& info) {
  return Request<&CRemoteDevice::HandleAddSearchDevice>(CurrentPlatformHandle(), info);
}

int CRemoteDevice::ModifyDevicePassword(const ModifyDevicePasswordInfo& info) {
  return RequestWithoutNumber<&CRemoteDevice::HandleModifyDevicePassword>(CurrentPlatformHandle(), info);
}

int CRemoteDevice::BatchRegulateSleepStatus(const BatchRegulateSleepState& state) {
  const int nRequestNum = Common::GetUniqueNum();
  Queue<&CRemoteDevice::HandleBatchRegulateSleepStatus>(nRequestNum, state);
  return nRequestNum;
}

int CRemoteDevice::ConfirmDeviceSleep(int nPlatformHandle, const ConfirmDeviceSleepParam& param) {
  const int nRequestNum = Common::GetUniqueNum();
  Queue<&CRemoteDevice::HandleConfirmDeviceSleep>(nPlatformHandle, nRequestNum, param);
  return nRequestNum;
}

// Adding devices and changing their passwords write no log line: the records carry credentials.
void CRemoteDevice::HandleAddSearchDevice(int nPlatformHandle, const AddSearchDeviceInfo& info, int nRequestNum) {
  const DeviceCodes devices(info.vecDevices);
  NimbraDeviceAddRecord record;
  std::memset(&record, 0, sizeof(record));
  record.nDeviceCount = devices.Count();
  record.pDevices = devices.Data();
  tovi::DStr::strcpy_x(record.szText2, sizeof(record.szText2), info.strText2);
  tovi::DStr::strcpy_x(record.szText1, sizeof(record.szText1), info.strText1);
  tovi::DStr::strcpy_x(record.szText3, sizeof(record.szText3), info.strText3);
  tovi::DStr::strcpy_x(record.szText4, sizeof(record.szText4), info.strText4);
  record.nValue = info.nValue;

  std::vector<AddSearchDeviceResultInfo> results;
  DeviceListHolder holder{&results};
  const int ret = Nimbra_AddDiscoverDevices(nPlatformHandle, &record, CollectDeviceListResult, &holder);

  Param param = NewParam(eAddSearchDevice, ret);
  param.nRequestNum = nRequestNum;
  param.vecAddResults = std::move(results);
  Notify(std::move(param));
}

void CRemoteDevice::HandleModifyDevicePassword(int nPlatformHandle, const ModifyDevicePasswordInfo& info) {
  // One block holds the head and, right after it, the device fields its
  // pointer names: the platform reads as many bytes as it is told.
  const DeviceCodes devices(info.vecDevices);
  const size_t nFieldsSize = info.vecDevices.size() * sizeof(DeviceCodes::Field);
  const size_t nSize = sizeof(NimbraDevicePasswordRecord) + nFieldsSize;
  std::vector<unsigned char> block(nSize, 0);
  NimbraDevicePasswordRecord head;
  std::memset(&head, 0, sizeof(head));
  head.nDeviceCount = devices.Count();
  tovi::DStr::strcpy_x(head.szText1, sizeof(head.szText1), info.strText1);
  tovi::DStr::strcpy_x(head.szText2, sizeof(head.szText2), info.strText2);
  if (devices.Data()) {
    std::memcpy(&block[sizeof(head)], devices.Data(), nFieldsSize);
    head.pDevices = reinterpret_cast<const DeviceCodes::Field*>(&block[sizeof(head)]);
  }
  std::memcpy(block.data(), &head, sizeof(head));

  std::vector<DevicePasswordResultInfo> results;
  DeviceListHolder holder{&results};
  const int ret =
      Nimbra_ModifyDevicePWD(nPlatformHandle, reinterpret_cast<const NimbraDevicePasswordRecord*>(block.data()),
                             static_cast<uint32_t>(nSize), CollectDeviceListResult, &holder);

  Param param = NewParam(eModifyDevicePassword, ret);
  param.vecPasswordResults = std::move(results);
  Notify(std::move(param));
}

void CRemoteDevice::HandleBatchRegulateSleepStatus(int nRequestNum, const BatchRegulateSleepState& state) {
  Param param = NewParam(eBatchRegulateSleepStatus, 0);
  param.nRequestNum = nRequestNum;
  // A request for devices names its platform handle as its first value; without
  // one there is no handle to use, so it is refused rather than guessed.
  if (!state.vecDevices.empty() && state.vecValues.empty()) {
    param.nPlatformHandle = 0;
    param.nErrorCode = kLocalFailure;
    Notify(std::move(param));
    return;
  }
  const int nHandle = state.vecDevices.empty() ? 0 : state.vecValues.front();
  const DeviceCodes devices(state.vecDevices);
  NimbraSleepRegulationRecord record;
  std::memset(&record, 0, sizeof(record));
  record.nValue = state.nValue;
  record.nDeviceCount = devices.Count();
  record.pDevices = devices.Data();

  std::vector<DeviceSleepResultInfo> results;
  const int ret = Nimbra_BatchRegulateSleepStatus(nHandle, &record, CollectDeviceListResult, &results);
  if (ret == 0) {
    boost::mutex::scoped_lock lock(m_mutexCache);
    StoreEntry(m_mapSleepResults, nRequestNum, std::move(results));
  }
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleBatchRegulateSleepStatus", ret,
                    "Nimbra_BatchRegulateSleepStatus success.",
                    "Nimbra_BatchRegulateSleepStatus failed. error code = %d");
  param.nPlatformHandle = nHandle;
  param.nErrorCode = ret;
  Notify(std::move(param));
}

void CRemoteDevice::HandleConfirmDeviceSleep(int nPlatformHandle, int nRequestNum,
                                             const ConfirmDeviceSleepParam& param) {
  NimbraSleepConfirmationRecord record;
  std::memset(&record, 0, sizeof(record));
  tovi::DStr::strcpy_x(record.szText1, sizeof(record.szText1), param.strText1);
  record.nValue1 = param.nValue1;
  record.nValue2 = param.nValue2;
  tovi::DStr::strcpy_x(record.szText2, sizeof(record.szText2), param.strText2);
  const int ret = Nimbra_ConfirmDeviceSleep(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleConfirmDeviceSleep", ret,
                    "Nimbra_ConfirmDeviceSleep success.", "Nimbra_ConfirmDeviceSleep failed. error code = %d");
  Param result = NewParam(eConfirmDeviceSleep, ret);
  result.nPlatformHandle = nPlatformHandle;
  result.nRequestNum = nRequestNum;
  Notify(std::move(result));
}

// ---- Discovery and search status ----

int CRemoteDevice::QueryDiscoverDevices(const QueryDiscoverDevicesParam& param) {
  return RequestWithoutNumber<&CRemoteDevice::HandleQueryDiscoverDevices>(CurrentPlatformHandle(), param);
}

int CRemoteDevice::QuerySearchDeviceStatue() {
  return RequestWithoutNumber<&CRemoteDevice::HandleQuerySearchDeviceStatue>(CurrentPlatformHandle());
}

void CRemoteDevice::HandleQueryDiscoverDevices(int nPlatformHandle, const QueryDiscoverDevicesParam& param) {
  // The platform's order differs from the record's: third and fourth, fifth
  // and sixth, seventh and eighth values trade places.
  NimbraDiscoverRequest request;
  std::memset(&request, 0, sizeof(request));
  request.nValue1 = param.nValue1;
  request.nValue2 = param.nValue2;
  request.nValue4 = param.nValue4;
  request.nValue3 = param.nValue3;
  request.nValue6 = param.nValue6;
  request.nValue5 = param.nValue5;
  request.nValue8 = param.nValue8;
  request.nValue7 = param.nValue7;
  tovi::DStr::strcpy_x(request.szText1, sizeof(request.szText1), param.strText1);
  tovi::DStr::strcpy_x(request.szText2, sizeof(request.szText2), param.strText2);

  std::vector<DiscoverDeviceInfo> devices;
  DeviceListHolder holder{&devices};
  const int ret = Nimbra_GetDiscoverDevices(nPlatformHandle, &request, CollectDeviceListResult, &holder);

  Param result = NewParam(eQueryDiscoverDevices, ret);
  result.nResult = holder.nTotal;
  result.vecDiscoverDevices = std::move(devices);
  Notify(std::move(result));
}

void CRemoteDevice::HandleQuerySearchDeviceStatue(int nPlatformHandle) {
  std::vector<std::string> codes;
  const int ret = Nimbra_GetUnSearchedDevice(nPlatformHandle, CollectListResult, &codes);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleQuerySearchDeviceStatue", ret,
                    "Nimbra_GetUnSearchedDevice success.", "Nimbra_GetUnSearchedDevice failed. error code = %d");
  Param result = NewParam(eQuerySearchDeviceStatue, ret);
  result.vecDeviceCodes = std::move(codes);
  Notify(std::move(result));
}

// ---- Server messages ----
// Each message is read only as far as its data reaches: 133 and 287 are
// ignored when shorter than the fields they carry, 134 and 135 unless exactly
// their record's length.

void CRemoteDevice::OnServerMessage133(const void* pData, int nDataLen) {
  if (!pData || nDataLen < kMessage133Length) return;
  const CRecord message(pData);
  Queue<&CRemoteDevice::HandleServerMessage133>(message.Text(0, 56), message.Int(56));
}

void CRemoteDevice::OnServerMessage287(const void* pData, int nDataLen) {
  if (!pData || nDataLen < kMessage287Length) return;
  const CRecord message(pData);
  Queue<&CRemoteDevice::HandleServerMessage287>(message.Text(0, 64), message.Int(64), message.Int(68));
}

void CRemoteDevice::OnServerMessage134(const void* pData, int nDataLen) {
  if (!pData || nDataLen != kMessage134Length) return;
  const CRecord message(pData);
  Param param = NewParam(eServerMessage134, 0);
  DeviceMessageInfo& device = param.struDeviceMessage;
  device.strText1 = message.Text(8, 64);
  device.strText2 = message.Text(76, 1280);
  device.nValue1 = message.Int(4);
  device.nValue2 = message.Int(72);
  device.nValue3 = message.Int(1360);
  device.nValue4 = message.Int(1356);
  device.bFlag = message.Int(1364) != 0;
  Notify(std::move(param));
}

void CRemoteDevice::OnServerMessage135(const void* pData, int nDataLen) {
  if (!pData || nDataLen != kMessage135Length) return;
  const CRecord message(pData);
  Param param = NewParam(eServerMessage135, 0);
  param.nNotifyValue1 = message.Int(64);
  param.nNotifyValue2 = message.Int(68);
  Notify(std::move(param));
}

void CRemoteDevice::HandleServerMessage133(const std::string& strText, int nValue) {
  Param param = NewParam(eServerMessage133, 0);
  param.strParam1 = strText;
  param.nResult = nValue;
  Notify(std::move(param));
}

void CRemoteDevice::HandleServerMessage287(const std::string& strText, int nValue, int nErrorCode) {
  Param param = NewParam(eServerMessage287, nErrorCode);
  param.strParam1 = strText;
  param.nResult = nValue;
  Notify(std::move(param));
}

// ---- Delegate: each slot forwards to the manager ----

int CRemoteDeviceDelegate::QueryDiscoverDevices(const QueryDiscoverDevicesParam& param) {
  return m_pManager->QueryDiscoverDevices(param);
}

void CRemoteDeviceDelegate::GetSearchDeviceList(std::vector<SearchDeviceInfo>& vecDevices) {
  m_pManager->GetSearchDeviceList(vecDevices);
}

int CRemoteDeviceDelegate::AddSearchDevice(const AddSearchDeviceInfo& info) {
  return m_pManager->AddSearchDevice(info);
}

int CRemoteDeviceDelegate::ModifyDevicePassword(const ModifyDevicePasswordInfo& info) {
  return m_pManager->ModifyDevicePassword(info);
}

int CRemoteDeviceDelegate::InitDevice(const InitDeviceInfo& info) { return m_pManager->InitDevice(info); }

int CRemoteDeviceDelegate::ExportDeviceFile(const std::vector<std::string>& vecDeviceCodes) {
  return m_pManager->ExportDeviceFile(vecDeviceCodes);
}

void CRemoteDeviceDelegate::GetExportDeviceFile(std::string& strFile) { m_pManager->GetExportDeviceFile(strFile); }

int CRemoteDeviceDelegate::QueryDeviceRestInfo(const std::string& strDeviceCode) {
  return m_pManager->QueryDeviceRestInfo(strDeviceCode);
}

void CRemoteDeviceDelegate::GetDeviceRestInfo(const std::string& strDeviceCode, DeviceResetInfo& info) {
  m_pManager->GetDeviceRestInfo(strDeviceCode, info);
}

int CRemoteDeviceDelegate::ResetDevice(const std::string& strText1, const std::string& strText2) {
  return m_pManager->ResetDevice(strText1, strText2);
}

int CRemoteDeviceDelegate::ImportP2PDevice(const std::string& strText1, const std::string& strText2) {
  return m_pManager->ImportP2PDevice(strText1, strText2);
}

int CRemoteDeviceDelegate::IsDeviceIPValid(const std::string& strText) { return m_pManager->IsDeviceIPValid(strText); }

int CRemoteDeviceDelegate::ModifyDeviceIP(const std::string& strText1, const std::string& strText2,
                                          const std::string& strText3, const std::string& strText4,
                                          const std::string& strText5, const std::string& strText6) {
  return m_pManager->ModifyDeviceIP(strText1, strText2, strText3, strText4, strText5, strText6);
}

int CRemoteDeviceDelegate::QueryDeviceOfflineReason(const std::vector<std::string>& vecDeviceCodes) {
  return m_pManager->QueryDeviceOfflineReason(vecDeviceCodes);
}

int CRemoteDeviceDelegate::QueryDeviceInfo(const QueryDeviceParam& param) { return m_pManager->QueryDeviceInfo(param); }

int CRemoteDeviceDelegate::QueryLEDDeviceConfigurationList(const std::string& strDeviceCode) {
  return m_pManager->QueryLEDDeviceConfigurationList(strDeviceCode);
}

void CRemoteDeviceDelegate::GetLEDDeviceConfigurationList(std::vector<LEDDeviceConfigurationInfo>& vecConfigs) {
  m_pManager->GetLEDDeviceConfigurationList(vecConfigs);
}

int CRemoteDeviceDelegate::SetLEDDeviceConfigurationInfo(const std::string& strDeviceCode,
                                                         const std::vector<LEDDeviceConfigurationInfo>& vecConfigs) {
  return m_pManager->SetLEDDeviceConfigurationInfo(strDeviceCode, vecConfigs);
}

int CRemoteDeviceDelegate::QueryDisplayScreenConfigurationList(const std::string& strDeviceCode) {
  return m_pManager->QueryDisplayScreenConfigurationList(strDeviceCode);
}

void CRemoteDeviceDelegate::GetDisplayScreenConfigurationInfo(DisplayScreenConfigInfo& info) {
  m_pManager->GetDisplayScreenConfigurationInfo(info);
}

int CRemoteDeviceDelegate::SetDisplayScreenConfiguration(const std::string& strDeviceCode,
                                                         const DisplayScreenConfigInfo& info) {
  return m_pManager->SetDisplayScreenConfiguration(strDeviceCode, info);
}

int CRemoteDeviceDelegate::GetDeviceInfo(const std::string& strDeviceCode, DeviceDetailInfo& info) {
  return m_pManager->GetDeviceInfo(strDeviceCode, info);
}

int CRemoteDeviceDelegate::QueryChannelCapabilites() { return m_pManager->QueryChannelCapabilites(); }

int CRemoteDeviceDelegate::GetChannelCapabilites(int nRequestNum, std::vector<TextTripleValueInfo>& vecCapabilities) {
  return m_pManager->GetChannelCapabilites(nRequestNum, vecCapabilities);
}

int CRemoteDeviceDelegate::QuerySearchDeviceStatue() { return m_pManager->QuerySearchDeviceStatue(); }

void CRemoteDeviceDelegate::HandleEncoderPwd(const std::string& strPassword, std::string& strEncoded) {
  m_pManager->HandleEncoderPwd(strPassword, strEncoded);
}

int CRemoteDeviceDelegate::ImportVideoIntercomDevice(const ImportVideoIntercomDevParam& param) {
  return m_pManager->ImportVideoIntercomDevice(param);
}

int CRemoteDeviceDelegate::DownloadTemplate() { return m_pManager->DownloadTemplate(); }

int CRemoteDeviceDelegate::QueryDeviceTypeInfo(const std::string& strText) {
  return m_pManager->QueryDeviceTypeInfo(strText);
}

int CRemoteDeviceDelegate::GetDeviceTypeInfo(std::vector<DeviceTypeInfo>& vecTypes) {
  return m_pManager->GetDeviceTypeInfo(vecTypes);
}

int CRemoteDeviceDelegate::UpgradeDevice(const std::string& strDeviceCode, const std::string& strFilePath) {
  return m_pManager->UpgradeDevice(strDeviceCode, strFilePath);
}

int CRemoteDeviceDelegate::RebootDevice(const std::string& strDeviceCode) {
  return m_pManager->RebootDevice(strDeviceCode);
}

int CRemoteDeviceDelegate::BatchRegulateSleepStatus(const BatchRegulateSleepState& state) {
  return m_pManager->BatchRegulateSleepStatus(state);
}

bool CRemoteDeviceDelegate::GetBatchRegulateSleepResult(int nRequestNum,
                                                        std::vector<DeviceSleepResultInfo>& vecResults) {
  return m_pManager->GetBatchRegulateSleepResult(nRequestNum, vecResults);
}

int CRemoteDeviceDelegate::ConfirmDeviceSleep(int nPlatformHandle, const ConfirmDeviceSleepParam& param) {
  return m_pManager->ConfirmDeviceSleep(nPlatformHandle, param);
}

int CRemoteDeviceDelegate::QueryDeviceExtCommunicationInfo(int nPlatformHandle, const std::string& strDeviceCode) {
  return m_pManager->QueryDeviceExtCommunicationInfo(nPlatformHandle, strDeviceCode);
}

bool CRemoteDeviceDelegate::GetDeviceExtCommunicationInfo(int nRequestNum, DeviceExtCommunicationInfo& info) {
  return m_pManager->GetDeviceExtCommunicationInfo(nRequestNum, info);
}

}  // namespace Orvane
