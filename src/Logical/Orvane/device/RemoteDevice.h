#pragma once
// The device manager and its delegate. The operations are defined by area:
// this manager's frame, batch operations, discovery and server messages in
// RemoteDevice.cpp; initialisation, import and export in RemoteDeviceSetup.cpp;
// commands and queries in RemoteDeviceCommands.cpp; display screens in
// RemoteDeviceScreens.cpp.
#include <boost/thread/mutex.hpp>
#include <map>
#include <string>
#include <vector>

#include "Nimbra/NimbraDevice.h"
#include "Orvane/IRemoteDevice.h"
#include "frame/DelegateBase.h"
#include "frame/FixedTextArray.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CRemoteDevice : public CManagerBase<CRemoteDevice, IRemoteDeviceObserver> {
 public:
  // The source path every log line of the manager names.
  static constexpr char kLogFile[] = "Logical/Orvane/RemoteDevice";

  explicit CRemoteDevice(int nPlatformHandle);

  // ---- Public operations (the delegate forwards to these) ----
  int QueryDiscoverDevices(const QueryDiscoverDevicesParam& param);
  void GetSearchDeviceList(std::vector<SearchDeviceInfo>& vecDevices);
  int AddSearchDevice(const AddSearchDeviceInfo& info);
  int ModifyDevicePassword(const ModifyDevicePasswordInfo& info);
  int InitDevice(const InitDeviceInfo& info);
  int ExportDeviceFile(const std::vector<std::string>& vecDeviceCodes);
  void GetExportDeviceFile(std::string& strFile);
  int QueryDeviceRestInfo(const std::string& strDeviceCode);
  void GetDeviceRestInfo(const std::string& strDeviceCode, DeviceResetInfo& info);
  int ResetDevice(const std::string& strText1, const std::string& strText2);
  int ImportP2PDevice(const std::string& strText1, const std::string& strText2);
  int IsDeviceIPValid(const std::string& strText);
  int ModifyDeviceIP(const std::string& strText1, const std::string& strText2, const std::string& strText3,
                     const std::string& strText4, const std::string& strText5, const std::string& strText6);
  int QueryDeviceOfflineReason(const std::vector<std::string>& vecDeviceCodes);
  int QueryDeviceInfo(const QueryDeviceParam& param);
  int QueryLEDDeviceConfigurationList(const std::string& strDeviceCode);
  void GetLEDDeviceConfigurationList(std::vector<LEDDeviceConfigurationInfo>& vecConfigs);
  int SetLEDDeviceConfigurationInfo(const std::string& strDeviceCode,
                                    const std::vector<LEDDeviceConfigurationInfo>& vecConfigs);
  int QueryDisplayScreenConfigurationList(const std::string& strDeviceCode);
  void GetDisplayScreenConfigurationInfo(DisplayScreenConfigInfo& info);
  int SetDisplayScreenConfiguration(const std::string& strDeviceCode, const DisplayScreenConfigInfo& info);
  int GetDeviceInfo(const std::string& strDeviceCode, DeviceDetailInfo& info);
  int QueryChannelCapabilites();
  int GetChannelCapabilites(int nRequestNum, std::vector<TextTripleValueInfo>& vecCapabilities);
  int QuerySearchDeviceStatue();
  void HandleEncoderPwd(const std::string& strPassword, std::string& strEncoded);
  int ImportVideoIntercomDevice(const ImportVideoIntercomDevParam& param);
  int DownloadTemplate();
  int QueryDeviceTypeInfo(const std::string& strText);
  int GetDeviceTypeInfo(std::vector<DeviceTypeInfo>& vecTypes);
  int UpgradeDevice(const std::string& strDeviceCode, const std::string& strFilePath);
  int RebootDevice(const std::string& strDeviceCode);
  int BatchRegulateSleepStatus(const BatchRegulateSleepState& state);
  bool GetBatchRegulateSleepResult(int nRequestNum, std::vector<DeviceSleepResultInfo>& vecResults);
  int ConfirmDeviceSleep(int nPlatformHandle, const ConfirmDeviceSleepParam& param);
  int QueryDeviceExtCommunicationInfo(int nPlatformHandle, const std::string& strDeviceCode);
  bool GetDeviceExtCommunicationInfo(int nRequestNum, DeviceExtCommunicationInfo& info);

  // ---- Server messages the registry routes here, on its own thread ----
  void OnServerMessage133(const void* pData, int nDataLen);
  void OnServerMessage134(const void* pData, int nDataLen);
  void OnServerMessage135(const void* pData, int nDataLen);
  void OnServerMessage287(const void* pData, int nDataLen);

  // ---- Worker side (pool threads) ----
  void HandleQueryDiscoverDevices(int nPlatformHandle, const QueryDiscoverDevicesParam& param);
  void HandleAddSearchDevice(int nPlatformHandle, const AddSearchDeviceInfo& info, int nRequestNum);
  void HandleModifyDevicePassword(int nPlatformHandle, const ModifyDevicePasswordInfo& info);
  void HandleInitDevice(int nPlatformHandle, const InitDeviceInfo& info);
  void HandleExportDeviceFile(int nPlatformHandle, const std::vector<std::string>& vecDeviceCodes);
  void HandleQueryDeviceRestInfo(int nPlatformHandle, const std::string& strDeviceCode);
  void HandleResetDevice(int nPlatformHandle, const std::string& strText1, const std::string& strText2);
  void HandleImportP2PDevice(int nPlatformHandle, const std::string& strText1, const std::string& strText2);
  void HandleIsDeviceIPValid(int nPlatformHandle, const std::string& strText);
  void HandleModifyDeviceIP(int nPlatformHandle, const std::string& strText1, const std::string& strText2,
                            const std::string& strText3, const std::string& strText4, const std::string& strText5,
                            const std::string& strText6);
  void HandleQueryDeviceOfflineReason(int nPlatformHandle, const std::vector<std::string>& vecDeviceCodes);
  void HandleQueryDeviceInfo(int nPlatformHandle, const QueryDeviceParam& param, int nRequestNum);
  void HandleQueryLEDDeviceConfigurationList(int nPlatformHandle, const std::string& strDeviceCode, int nRequestNum);
  void HandleSetLEDDeviceConfigurationInfo(int nPlatformHandle, const std::string& strDeviceCode,
                                           const std::vector<LEDDeviceConfigurationInfo>& vecConfigs, int nRequestNum);
  void QueryDisplayScreenConfigurationListInfo(int nPlatformHandle, const std::string& strDeviceCode, int nRequestNum);
  void SetDisplayScreenConfigurationInfo(int nPlatformHandle, const std::string& strDeviceCode,
                                         const DisplayScreenConfigInfo& info, int nRequestNum);
  void HandleQueryChannelCapabilites(int nPlatformHandle, int nRequestNum);
  void HandleQuerySearchDeviceStatue(int nPlatformHandle);
  void HandleImportVideoIntercomDevice(int nPlatformHandle, const ImportVideoIntercomDevParam& param);
  void HandleDownloadTemplate(int nPlatformHandle, int nRequestNum);
  void HandleQueryDeviceTypeInfo(int nPlatformHandle, const std::string& strText);
  void HandleUpgradeDevice(int nPlatformHandle, const std::string& strDeviceCode, const std::string& strFilePath);
  void HandleRebootDevice(int nPlatformHandle, const std::string& strDeviceCode);
  void HandleBatchRegulateSleepStatus(int nRequestNum, const BatchRegulateSleepState& state);
  void HandleConfirmDeviceSleep(int nPlatformHandle, int nRequestNum, const ConfirmDeviceSleepParam& param);
  void HandleQueryDeviceExtCommunicationInfo(int nPlatformHandle, int nRequestNum, const std::string& strDeviceCode);
  void HandleServerMessage133(const std::string& strText, int nValue);
  void HandleServerMessage287(const std::string& strText, int nValue, int nErrorCode);

 private:
  // Device codes in the 56-byte fields the platform's device records point to.
  using DeviceCodes = CFixedTextsFor<decltype(NimbraDeviceAddRecord::pDevices)>;

  // Guards the result caches below; never held while the observer list's lock is taken.
  boost::mutex m_mutexCache;
  std::vector<SearchDeviceInfo> m_vecSearchDevices;
  std::map<std::string, DeviceResetInfo> m_mapDeviceResetInfo;
  std::map<int, std::vector<TextTripleValueInfo>> m_mapChannelCapabilities;
  std::map<int, std::vector<DeviceSleepResultInfo>> m_mapSleepResults;
  std::map<int, DeviceExtCommunicationInfo> m_mapExtCommunicationInfo;
  std::string m_strExportDeviceFile;
  std::map<std::string, DeviceDetailInfo> m_mapDeviceDetail;
  std::vector<DeviceTypeInfo> m_vecDeviceTypes;
  std::vector<LEDDeviceConfigurationInfo> m_vecLEDDeviceConfiguration;
  DisplayScreenConfigInfo m_struDisplayScreenConfig;
};

class CRemoteDeviceDelegate : public CDelegateBase<IRemoteDevice, CRemoteDevice> {
 public:
  using CDelegateBase::CDelegateBase;

  int QueryDiscoverDevices(const QueryDiscoverDevicesParam& param) override;
  void GetSearchDeviceList(std::vector<SearchDeviceInfo>& vecDevices) override;
  int AddSearchDevice(const AddSearchDeviceInfo& info) override;
  int ModifyDevicePassword(const ModifyDevicePasswordInfo& info) override;
  int InitDevice(const InitDeviceInfo& info) override;
  int ExportDeviceFile(const std::vector<std::string>& vecDeviceCodes) override;
  void GetExportDeviceFile(std::string& strFile) override;
  int QueryDeviceRestInfo(const std::string& strDeviceCode) override;
  void GetDeviceRestInfo(const std::string& strDeviceCode, DeviceResetInfo& info) override;
  int ResetDevice(const std::string& strText1, const std::string& strText2) override;
  int ImportP2PDevice(const std::string& strText1, const std::string& strText2) override;
  int IsDeviceIPValid(const std::string& strText) override;
  int ModifyDeviceIP(const std::string& strText1, const std::string& strText2, const std::string& strText3,
                     const std::string& strText4, const std::string& strText5, const std::string& strText6) override;
  int QueryDeviceOfflineReason(const std::vector<std::string>& vecDeviceCodes) override;
  int QueryDeviceInfo(const QueryDeviceParam& param) override;
  int QueryLEDDeviceConfigurationList(const std::string& strDeviceCode) override;
  void GetLEDDeviceConfigurationList(std::vector<LEDDeviceConfigurationInfo>& vecConfigs) override;
  int SetLEDDeviceConfigurationInfo(const std::string& strDeviceCode,
                                    const std::vector<LEDDeviceConfigurationInfo>& vecConfigs) override;
  int QueryDisplayScreenConfigurationList(const std::string& strDeviceCode) override;
  void GetDisplayScreenConfigurationInfo(DisplayScreenConfigInfo& info) override;
  int SetDisplayScreenConfiguration(const std::string& strDeviceCode, const DisplayScreenConfigInfo& info) override;
  int GetDeviceInfo(const std::string& strDeviceCode, DeviceDetailInfo& info) override;
  int QueryChannelCapabilites() override;
  int GetChannelCapabilites(int nRequestNum, std::vector<TextTripleValueInfo>& vecCapabilities) override;
  int QuerySearchDeviceStatue() override;
  void HandleEncoderPwd(const std::string& strPassword, std::string& strEncoded) override;
  int ImportVideoIntercomDevice(const ImportVideoIntercomDevParam& param) override;
  int DownloadTemplate() override;
  int QueryDeviceTypeInfo(const std::string& strText) override;
  int GetDeviceTypeInfo(std::vector<DeviceTypeInfo>& vecTypes) override;
  int UpgradeDevice(const std::string& strDeviceCode, const std::string& strFilePath) override;
  int RebootDevice(const std::string& strDeviceCode) override;
  int BatchRegulateSleepStatus(const BatchRegulateSleepState& state) override;
  bool GetBatchRegulateSleepResult(int nRequestNum, std::vector<DeviceSleepResultInfo>& vecResults) override;
  int ConfirmDeviceSleep(int nPlatformHandle, const ConfirmDeviceSleepParam& param) override;
  int QueryDeviceExtCommunicationInfo(int nPlatformHandle, const std::string& strDeviceCode) override;
  bool GetDeviceExtCommunicationInfo(int nRequestNum, DeviceExtCommunicationInfo& info) override;
};

}  // namespace Orvane
