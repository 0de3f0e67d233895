#pragma once
// What the screens see of the manager of the devices the platform manages and
// their channels: the interface, its observer with the notification record,
// and the device records that cross it.
#include <boost/enable_shared_from_this.hpp>
#include <string>
#include <vector>

#include "Orvane/ValueRecords.h"

namespace Orvane {

// ---- Records filled from the platform's device answers ----

// Group lists of the device detail: a small head and the members the platform
// delivered with it (nCount is the member count the platform reported).
template <class Member>
struct DeviceGroupA {
  int nValue1 = 0;
  int nValue2 = 0;
  int nCount = 0;
  int nValue3 = 0;
  int nValue4 = 0;
  std::vector<Member> vecMembers;
};

struct DeviceGroupAMember {
  std::string strText1;
  std::string strText2;
  int nValue1 = 0;
  int nValue2 = 0;
  int nValue3 = 0;
  std::string strText3;
  int nValue4 = 0;
  std::string strText4;
  int nValue5 = 0;
  int nValue6 = 1;
  int nValue7 = 0;
  int nValue8 = 0;
  int nValue9 = 0;
  int nValue10 = 0;
  int nValue11 = 0;
  int nValue12 = 0;
};

// Members of the third detail list: three texts and two integers.
struct DeviceGroupAShortMember {
  std::string strText1;
  std::string strText2;
  std::string strText3;
  int nValue1 = 0;
  int nValue2 = 0;
};

template <class Member>
struct DeviceGroupB {
  int nValue1 = 0;
  int nValue2 = 0;
  int nCount = 0;
  std::vector<Member> vecMembers;
};

// Members of the fourth detail list.
struct DeviceLinkMember {
  std::string strText1;
  std::string strText2;
  int nValue1 = 0;
  int nValue2 = 0;
  std::string strText3;
  std::string strText4;
  std::string strText5;
};

// Members of the eighth detail list: two texts and a list of numbered texts.
struct DeviceIdTextListMember {
  std::string strText1;
  std::string strText2;
  int nCount = 0;
  std::vector<IdTextInfo> vecItems;
};

struct DeviceFlaggedTextPair {
  std::string strText1;
  std::string strText2;
  bool bFlag = false;
};

// Members of the eleventh detail list.
struct DeviceChannelMember {
  std::string strText1;
  std::string strText2;
  int nValue1 = 0;
  std::string strText3;
  int nValue2 = 0;
  std::string strText4;
  int nValue3 = 0;
  int nValue4 = 0;
  int nValue5 = 0;
  int nValue6 = 0;
  int nValue7 = 0;
  int nValue8 = 0;
  int nValue9 = 0;
  int nValue10 = 0;
  std::vector<DeviceFlaggedTextPair> vecItems;
};

struct DeviceGroupCMember {
  std::string strText1;
  std::string strText2;
  std::string strText3;
  std::vector<std::string> vecTexts;
};

struct DeviceGroupC {
  int nValue1 = 0;
  int nValue2 = 0;
  int nCount = 0;
  int nValue3 = 0;
  bool bFlag1 = false;
  bool bFlag2 = false;
  bool bFlag3 = false;
  bool bFlag4 = false;
  std::string strText1;
  std::vector<DeviceGroupCMember> vecMembers;
};

struct DeviceGroupD {
  int nValue1 = 0;
  int nValue2 = 0;
  int nCount = 0;
  int nValue3 = 0;
  std::string strText1;
  int nValue4 = 0;
  std::vector<TextQuadInfo> vecMembers;
};

struct DeviceGroupE {
  int nValue1 = 0;
  int nValue2 = 0;
  std::string strText1;
  int nCount = 0;
  std::vector<TextPairInfo> vecMembers;
};

// One device's full detail; the screens read the fields by position.
struct DeviceDetailInfo {
  std::string strText1;
  std::string strText2;
  int nValue1 = 1;
  int nValue2 = 0;
  int nValue3 = 0;
  std::string strText3;
  std::string strText4;
  int nValue4 = 1;
  int nValue5 = 1;
  int nValue6 = 0;
  int nValue7 = 0;
  int nValue8 = 0;
  int nValue9 = 0;
  std::string strText5;
  std::string strText6;
  std::string strText7;
  std::string strText8;
  std::string strText9;
  std::string strText10;
  int nValue10 = 0;
  std::string strText11;
  std::string strText12;
  std::string strText13;
  std::string strText14;
  bool bFlag1 = false;
  bool bFlag2 = false;
  bool bFlag3 = false;
  bool bFlag4 = false;
  std::string strText15;
  std::string strText16;
  std::string strText17;
  std::string strText18;
  std::string strText19;
  bool bFlag5 = false;
  std::string strText20;
  int nValue11 = 0;
  int nValue12 = 0;
  std::string strText21;
  std::string strText22;
  int nValue13 = 0;
  int nValue14 = 0;
  int nValue15 = 1;
  std::string strText23;
  std::string strText24;
  std::string strText25;
  int nValue16 = 0;
  int nValue17 = 1;
  int nValue18 = 0;
  int nValue19 = 0;
  int nValue20 = 0;
  int nValue21 = 0;
  std::string strText26;
  int nValue22 = 0;
  int nValue23 = 0;
  int nValue24 = 0;
  std::string strText27;
  std::vector<TextTripleInfo> vecList1;
  std::vector<DeviceGroupA<DeviceGroupAMember>> vecList2;
  std::vector<DeviceGroupA<DeviceGroupAShortMember>> vecList3;
  std::vector<DeviceGroupB<DeviceLinkMember>> vecList4;
  std::vector<DeviceGroupB<TextPairInfo>> vecList5;
  std::vector<DeviceGroupC> vecList6;
  std::vector<DeviceGroupB<TextPairInfo>> vecList7;
  std::vector<DeviceGroupB<DeviceIdTextListMember>> vecList8;
  std::vector<DeviceGroupB<TextPairInfo>> vecList9;
  std::vector<DeviceGroupB<TextPairInfo>> vecList10;
  std::vector<DeviceGroupB<DeviceChannelMember>> vecList11;
  std::vector<DeviceGroupB<TextQuadValueInfo>> vecList12;
  std::vector<DeviceGroupB<TextTripleValueInfo>> vecList13;
  std::vector<DeviceGroupB<TextQuadValueInfo>> vecList14;
  std::vector<DeviceGroupD> vecList15;
  std::vector<DeviceGroupB<TextPairInfo>> vecList16;
  std::vector<DeviceGroupE> vecList17;
  std::vector<DeviceGroupB<TextPairInfo>> vecList18;
  std::vector<DeviceGroupE> vecList19;
  std::vector<DeviceGroupB<TextPairInfo>> vecList20;
};

struct DeviceTypeInfo {
  int nType = 0;
  std::string strName;
  int nCount = 0;
  std::vector<IdTextInfo> vecItems;
};

struct DisplayScreenSubItemInfo {
  int nValue1 = 100;
  std::string strText1;
  std::string strText2;
  int nValue2 = 0;
};

struct DisplayScreenItemInfo {
  std::string strText1;
  std::string strText2;
  std::string strText3;
  int nValue1 = 0;
  int nValue2 = 4;
  int nValue3 = 2;
  int nValue4 = 1;
  std::vector<DisplayScreenSubItemInfo> vecSubItems1;
  std::vector<DisplayScreenSubItemInfo> vecSubItems2;
};

struct DisplayScreenConfigInfo {
  std::string strText1;
  std::string strText2;
  std::string strText3;
  int nValue1 = 0;
  int nValue2 = 0;
  int nValue3 = 2;
  int nValue4 = 1;
  int nValue5 = 1;
  int nValue6 = 1;
  std::vector<DisplayScreenItemInfo> vecScreens;
};

// ---- Request records ----

struct QueryDiscoverDevicesParam {
  int nValue1 = 0;
  int nValue2 = 0;
  int nValue3 = 0;
  int nValue4 = 0;
  std::string strText1;
  std::string strText2;
  int nValue5 = 0;
  int nValue6 = 0;
  int nValue7 = 0;
  int nValue8 = 0;
};

struct AddSearchDeviceInfo {
  std::vector<std::string> vecDevices;
  std::string strText1;
  std::string strText2;
  std::string strText3;
  std::string strText4;
  int nValue = 0;
};

struct BatchRegulateSleepState {
  int nValue = 0;
  std::vector<std::string> vecDevices;
  std::vector<int> vecValues;  // the first element is the platform handle of the request
};

struct ConfirmDeviceSleepParam {
  std::string strText1;
  int nValue1 = 0;
  int nValue2 = 0;
  std::string strText2;
};

struct ImportVideoIntercomDevParam {
  std::string strText1;
  std::wstring wstrFilePath;
  std::string strText2;
  int nValue = 0;
};

struct InitDeviceInfo {
  std::string strText1;
  std::string strText2;
  std::string strText3;
  std::string strText4;
  std::string strText5;
  std::string strText6;
  std::string strText7;
  std::string strText8;
};

struct ModifyDevicePasswordInfo {
  std::vector<std::string> vecDevices;
  std::string strText1;
  std::string strText2;
};

struct QueryDeviceParam {
  std::string strText1;  // the device code
  int nValue1 = 0;
  int nValue2 = 0;
  int nValue3 = 0;
  int nValue4 = 0;
  int nValue5 = 0;
  std::string strText2;
  std::string strText3;
  std::string strText4;
  std::string strText5;
};

struct LEDConfigItemInfo {
  std::string strText;
  bool bFlag = false;
  int nValue = 0;
};

struct LEDDeviceConfigurationInfo {
  std::string strText1;
  int nValue1 = 0;
  std::vector<LEDConfigItemInfo> vecItems;
  int nValue2 = 0;
  std::string strText2;
  int nValue3 = 0;
  int nValue4 = 0;
  int nValue5 = 0;
  int nValue6 = 0;
  int nValue7 = 0;
  int nValue8 = 0;
  int nValue9 = 0;
};

// ---- Result records ----

struct DiscoverDeviceInfo {
  std::string strText1;
  std::string strText2;
  int nValue1 = 0;
  std::string strText3;
  int nValue2 = 0;
  std::string strText4;
  std::string strText5;
  std::string strText6;
  int nValue3 = 0;
  std::string strText7;
  int nValue4 = 0;
};

struct AddSearchDeviceResultInfo {
  DiscoverDeviceInfo struDevice;
  int nResult = -1;
  std::string strDescription;
};

struct DevicePasswordResultInfo {
  std::string strText1;
  std::string strText2;
  std::string strText3;
  int nValue1 = 0;
  int nResult = -1;
  std::string strDescription;
};

struct DeviceOfflineReasonInfo {
  std::string strDeviceCode;
  std::string strReason;
};

struct DeviceSleepResultInfo {
  std::string strDeviceCode;
  int nResult = 0;
  bool bFlag = false;
};

struct DeviceResetInfo {
  std::string strInfo1;
  std::string strInfo2;
  std::string strInfo3;
  std::string strInfo4;
};

struct DeviceExtCommunicationInfo {
  std::string strInfo;
  int nValue1 = 0;
  int nValue2 = 0;
};

struct SearchDeviceInfo {
  std::string strText1;
  int nValue1 = 0;
  std::string strText2;
  int nValue2 = 0;
  std::string strText3;
  int nValue3 = 0;
  std::string strText4;
  std::string strText5;
  std::string strText6;
};

struct DeviceMessageInfo {
  std::string strText1;
  std::string strText2;
  int nValue1 = 0;
  int nValue2 = 0;
  int nValue3 = 0;
  int nValue4 = 0;
  bool bFlag = false;
};

// Operation kind of a notification; 23 and 24 are not used.
enum RemoteDeviceOperation {
  eQueryDiscoverDevices = 0,
  eAddSearchDevice = 1,
  eInitDevice = 2,
  eExportDeviceFile = 3,
  eQueryDeviceRestInfo = 4,
  eResetDevice = 5,
  eModifyDevicePassword = 6,
  eImportP2PDevice = 7,
  eIsDeviceIPValid = 8,
  eModifyDeviceIP = 9,
  eQueryDeviceOfflineReason = 10,
  eQueryDeviceInfo = 11,
  eQueryChannelCapabilites = 12,
  eQuerySearchDeviceStatue = 13,
  eServerMessage133 = 14,
  eImportVideoIntercomDevice = 15,
  eQueryDeviceTypeInfo = 16,
  eUpgradeDevice = 17,
  eRebootDevice = 18,
  eServerMessage287 = 19,
  eServerMessage134 = 20,
  eServerMessage135 = 21,
  eDownloadTemplate = 22,
  eQueryDisplayScreenConfigurationList = 25,
  eSetDisplayScreenConfiguration = 26,
  eBatchRegulateSleepStatus = 27,
  eConfirmDeviceSleep = 28,
  eQueryDeviceExtCommunicationInfo = 29,
};

class IRemoteDeviceObserver {
 public:
  struct Param {
    int nPlatformHandle = 0;
    int nOperation = 0;
    int nErrorCode = 0;
    int nResult = 0;
    int nRequestNum = 0;
    std::string strParam1;
    std::string strParam2;
    std::vector<DeviceSleepResultInfo> vecSleepResults;
    std::vector<AddSearchDeviceResultInfo> vecAddResults;
    std::vector<DevicePasswordResultInfo> vecPasswordResults;
    std::vector<DeviceOfflineReasonInfo> vecOfflineReasons;
    std::vector<std::string> vecDeviceCodes;
    int nNotifyValue1 = 0;
    int nNotifyValue2 = 0;
    int nImportValue1 = 0;
    int nImportValue2 = 0;
    DeviceMessageInfo struDeviceMessage;
    std::vector<DiscoverDeviceInfo> vecDiscoverDevices;
  };

  virtual ~IRemoteDeviceObserver() = default;
  virtual void OnNotify(const Param& param) = 0;
};

// Asynchronous operations return the request number, or 0 for those that draw
// none, and -1 when the manager is not ready; the others answer at once.
class IRemoteDevice : public boost::enable_shared_from_this<IRemoteDevice> {
 public:
  virtual ~IRemoteDevice() = default;
  virtual int QueryDiscoverDevices(const QueryDiscoverDevicesParam& param) = 0;
  virtual void GetSearchDeviceList(std::vector<SearchDeviceInfo>& vecDevices) = 0;
  virtual int AddSearchDevice(const AddSearchDeviceInfo& info) = 0;
  virtual int ModifyDevicePassword(const ModifyDevicePasswordInfo& info) = 0;
  virtual int InitDevice(const InitDeviceInfo& info) = 0;
  virtual int ExportDeviceFile(const std::vector<std::string>& vecDeviceCodes) = 0;
  virtual void GetExportDeviceFile(std::string& strFile) = 0;
  virtual int QueryDeviceRestInfo(const std::string& strDeviceCode) = 0;
  virtual void GetDeviceRestInfo(const std::string& strDeviceCode, DeviceResetInfo& info) = 0;
  virtual int ResetDevice(const std::string& strText1, const std::string& strText2) = 0;
  virtual int ImportP2PDevice(const std::string& strText1, const std::string& strText2) = 0;
  virtual int IsDeviceIPValid(const std::string& strText) = 0;
  virtual int ModifyDeviceIP(const std::string& strText1, const std::string& strText2, const std::string& strText3,
                             const std::string& strText4, const std::string& strText5, const std::string& strText6) = 0;
  virtual int QueryDeviceOfflineReason(const std::vector<std::string>& vecDeviceCodes) = 0;
  virtual int QueryDeviceInfo(const QueryDeviceParam& param) = 0;
  virtual int QueryLEDDeviceConfigurationList(const std::string& strDeviceCode) = 0;
  virtual void GetLEDDeviceConfigurationList(std::vector<LEDDeviceConfigurationInfo>& vecConfigs) = 0;
  virtual int SetLEDDeviceConfigurationInfo(const std::string& strDeviceCode,
                                            const std::vector<LEDDeviceConfigurationInfo>& vecConfigs) = 0;
  virtual int QueryDisplayScreenConfigurationList(const std::string& strDeviceCode) = 0;
  virtual void GetDisplayScreenConfigurationInfo(DisplayScreenConfigInfo& info) = 0;
  virtual int SetDisplayScreenConfiguration(const std::string& strDeviceCode, const DisplayScreenConfigInfo& info) = 0;
  virtual int GetDeviceInfo(const std::string& strDeviceCode, DeviceDetailInfo& info) = 0;
  virtual int QueryChannelCapabilites() = 0;
  virtual int GetChannelCapabilites(int nRequestNum, std::vector<TextTripleValueInfo>& vecCapabilities) = 0;
  virtual int QuerySearchDeviceStatue() = 0;
  virtual void HandleEncoderPwd(const std::string& strPassword, std::string& strEncoded) = 0;
  virtual int ImportVideoIntercomDevice(const ImportVideoIntercomDevParam& param) = 0;
  virtual int DownloadTemplate() = 0;
  virtual int QueryDeviceTypeInfo(const std::string& strText) = 0;
  virtual int GetDeviceTypeInfo(std::vector<DeviceTypeInfo>& vecTypes) = 0;
  virtual int UpgradeDevice(const std::string& strDeviceCode, const std::string& strFilePath) = 0;
  virtual int RebootDevice(const std::string& strDeviceCode) = 0;
  virtual int BatchRegulateSleepStatus(const BatchRegulateSleepState& state) = 0;
  virtual bool GetBatchRegulateSleepResult(int nRequestNum, std::vector<DeviceSleepResultInfo>& vecResults) = 0;
  virtual int ConfirmDeviceSleep(int nPlatformHandle, const ConfirmDeviceSleepParam& param) = 0;
  virtual int QueryDeviceExtCommunicationInfo(int nPlatformHandle, const std::string& strDeviceCode) = 0;
  virtual bool GetDeviceExtCommunicationInfo(int nRequestNum, DeviceExtCommunicationInfo& info) = 0;
  virtual bool AddObserver(IRemoteDeviceObserver* pObserver) = 0;
  virtual bool RemoveObserver(IRemoteDeviceObserver* pObserver) = 0;
};

}  // namespace Orvane
