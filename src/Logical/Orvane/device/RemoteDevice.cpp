#include "device/RemoteDevice.h"

namespace Orvane {
namespace {

// Copies the entry under the key into the output and erases it; false when missing.
template <class Map, class Key, class Value>
bool TakeEntry(Map& map, const Key& key, Value& output) {
  auto found = map.find(key);
  if (found == map.end()) return false;
  if (&output != &found->second) output = found->second;
  map.erase(found);
  return true;
}

// Copies the entry under the key into the output and keeps it; false when missing.
template <class Map, class Key, class Value>
bool ReadEntry(const Map& map, const Key& key, Value& output) {
  auto found = map.find(key);
  if (found == map.end()) return false;
  if (&output != &found->second) output = found->second;
  return true;
}

}  // namespace

CRemoteDevice::CRemoteDevice(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CRemoteDevice") {}

IRemoteDeviceObserver::Param CRemoteDevice::MakeParam(RemoteDeviceOperation eOperation) const {
  IRemoteDeviceObserver::Param param;
  param.nPlatformHandle = m_nPlatformHandle;
  param.nOperation = eOperation;
  return param;
}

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
  return TakeEntry(m_mapDeviceDetail, strDeviceCode, info) ? 0 : -1;
}

int CRemoteDevice::GetChannelCapabilites(int nRequestNum, std::vector<TextTripleValueInfo>& vecCapabilities) {
  boost::mutex::scoped_lock lock(m_mutexCache);
  return TakeEntry(m_mapChannelCapabilities, nRequestNum, vecCapabilities) ? 0 : -1;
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
  return Request(&CRemoteDevice::HandleQueryLEDDeviceConfigurationList, CurrentPlatformHandle(), strDeviceCode);
}

int CRemoteDevice::SetLEDDeviceConfigurationInfo(const std::string& strDeviceCode,
                                                 const std::vector<LEDDeviceConfigurationInfo>& vecConfigs) {
  return Request(&CRemoteDevice::HandleSetLEDDeviceConfigurationInfo, CurrentPlatformHandle(), strDeviceCode,
                 vecConfigs);
}

void CRemoteDevice::HandleQueryLEDDeviceConfigurationList(int, const std::string&, int) {}

void CRemoteDevice::HandleSetLEDDeviceConfigurationInfo(int, const std::string&,
                                                        const std::vector<LEDDeviceConfigurationInfo>&, int) {}

// ---- Batch operations, discovery and server messages ----

int CRemoteDevice::QueryDiscoverDevices(const QueryDiscoverDevicesParam& param) { return -1; }

int CRemoteDevice::AddSearchDevice(const AddSearchDeviceInfo& info) { return -1; }

int CRemoteDevice::ModifyDevicePassword(const ModifyDevicePasswordInfo& info) { return -1; }

int CRemoteDevice::QuerySearchDeviceStatue() { return -1; }

int CRemoteDevice::BatchRegulateSleepStatus(const BatchRegulateSleepState& state) { return -1; }

int CRemoteDevice::ConfirmDeviceSleep(int nPlatformHandle, const ConfirmDeviceSleepParam& param) { return -1; }

void CRemoteDevice::HandleQueryDiscoverDevices(int nPlatformHandle, const QueryDiscoverDevicesParam& param) {}

void CRemoteDevice::HandleAddSearchDevice(int nPlatformHandle, const AddSearchDeviceInfo& info, int nRequestNum) {}

void CRemoteDevice::HandleModifyDevicePassword(int nPlatformHandle, const ModifyDevicePasswordInfo& info) {}

void CRemoteDevice::HandleQuerySearchDeviceStatue(int nPlatformHandle) {}

void CRemoteDevice::HandleBatchRegulateSleepStatus(int nRequestNum, const BatchRegulateSleepState& state) {}

void CRemoteDevice::HandleConfirmDeviceSleep(int nPlatformHandle, int nRequestNum,
                                             const ConfirmDeviceSleepParam& param) {}

void CRemoteDevice::HandleServerMessage133(const std::string& strText, int nValue) {}

void CRemoteDevice::HandleServerMessage287(const std::string& strText, int nValue, int nErrorCode) {}

void CRemoteDevice::OnServerMessage133(const void* pData, int nDataLen) {}

void CRemoteDevice::OnServerMessage134(const void* pData, int nDataLen) {}

void CRemoteDevice::OnServerMessage135(const void* pData, int nDataLen) {}

void CRemoteDevice::OnServerMessage287(const void* pData, int nDataLen) {}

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
