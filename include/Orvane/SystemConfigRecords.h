#pragma once
// Records of the system configuration manager: what the list collector fills,
// what the screens pass, and what the notifications carry.
#include <cstdint>
#include <string>
#include <vector>

namespace Orvane {

// One address associated with a mail user.
struct AssociateMailUser {
  std::string user;
  std::string mailAddress;
};

// One system event type of the log catalogues.
struct EventTypeItem {
  std::string typeId;
  std::string typeName;
  int typeValue = 0;
};

// Which allow list an operation addresses; passed to the server as its number.
enum IPAllowType : int32_t {};

// One address the server's firewall lets in.
struct FirewallIPAllow {
  std::string id;
  int type = 1;
  std::string address;
};

// One device of an upgrade task's progress message.
struct UpgradeDeviceState {
  int value1 = 0;
  int value2 = 0;
  std::string stateText;
  std::string deviceId;
};

// One entry of a device log as the server sends it.
struct DeviceLogEntry {
  std::string text1;
  std::string text2;
  std::string text3;
  std::string text4;
  int64_t number1 = 0;
};

// A part of a device log that a device-log query asked for.
struct DeviceLogNotifyInfo {
  std::string text1;
  int number1 = 0;
  int number2 = 0;
  int number3 = 0;
  std::string text2;
  bool flag = false;
  std::vector<DeviceLogEntry> entries;
};

// One server of the base server list. The server-base message fills the same record.
struct ServerBaseInfo {
  std::string serverName;
  int baseValue1 = 0;
  int baseValue2 = 0;
};

// One function of the server, read and set by name.
struct ServerFunction {
  std::string functionName;
  int functionValue = 0;
};

// One server of the servers list asked for by request.
struct ServersListEntry {
  std::string entryText1;
  std::string entryText2;
  std::string entryText3;
  int entryValue1 = 1;
  int entryValue2 = 1;
};

// One video or picture server.
struct MediaServerEntry {
  std::string entryKey;
  std::string entryText;
};

// The query of the operation and system logs: counts, pages and exports each
// send the fields their comment names.
struct LogQueryParam {
  std::string queryText;                  // 1: every call
  std::vector<std::string> vecEventType;  // 2: every call, 64 bytes each
  int reserved3 = 0;                      // 3: not sent
  int64_t beginValue = 0;                 // 4: every call
  int64_t endValue = 0;                   // 5: every call
  int exportValue6 = 0;                   // 6 to 9: exports
  int exportValue7 = 0;
  int exportValue8 = 0;
  int exportValue9 = 0;
  int reserved10 = 0;                     // 10: not sent
  std::string exportText;                 // 11: exports, 128 bytes
  std::vector<std::string> exportList;    // 12: exports, 64 bytes each
  std::string pageText32;                 // 13: pages, 32 bytes
  int pageValue = 0;                      // 14: pages
  std::string pageText64;                 // 15: pages, 64 bytes
  int64_t pageValue64 = 0;                // 16: pages
};

// One log line of an operation-log or system-log page.
struct LogRecordInfo {
  std::string text1;
  int64_t number = 0;
  std::string text2;
  int value1 = -1;  // always -1
  std::string text3;
  std::string text4;
  std::string text5;
  int value2 = 2;   // the record's value for operation logs; 2 for system logs
  std::string text6;
};

// One operation event type with its sub-types.
struct OpeEventTypeInfo {
  std::string strId;  // the platform's number as decimal text
  std::string strName;
  int nValue = 0;
  std::vector<EventTypeItem> vecSubTypes;
};

// The filter the fault page and the fault export share.
struct FaultLogFilter {
  int64_t beginValue = 0;
  int64_t endValue = 0;
  std::string text1;  // 50 bytes
  std::string text2;  // 4
  std::string text3;  // 128
  std::string text4;  // 4
  std::string text5;  // 4
  std::vector<std::string> texts;  // 64 bytes each
  std::vector<int> values;
  std::string text6;  // 128
  std::string text7;  // 4
  int value = 0;
  bool flag = false;
};

struct FaultLogParam {
  int value1 = 0;
  int value2 = 0;
  FaultLogFilter filter;
};

struct FaultLogExportParam {
  FaultLogFilter filter;
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  int value4 = 0;
  std::string text;  // 128 bytes
  int value5 = 0;
};

// One fault line.
struct FaultLogInfo {
  std::string text1;
  std::string text2;
  std::string text3;
  std::string text4;
  std::string text5;
  std::string text6;
  std::string text7;
  std::string text8;
  std::string text9;
  std::string text10;
  std::string text11;
  std::string text12;
  std::string text13;
  int value = 0;
  std::string text14;
  int64_t number = 0;
};

// One page of fault lines with the platform's total.
struct FaultLogPage {
  int total = 0;
  std::vector<FaultLogInfo> faults;
};

struct AddUpgradePlanInfo {
  std::string planText;     // 256 bytes
  std::string detailText;   // 512 bytes
  std::vector<std::string> ids;  // 64 bytes each
  int value = 0;
};

struct QueryUpgradePlanParam {
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  std::string text64;
  std::string text50;
};

struct UpgradePlanInfo {
  std::string strFirst;
  std::string strSecond;
  std::string strThird;
  int nValue1 = 0;
  int nValue2 = 0;
  int nValue3 = 0;
  int nValue4 = 0;
};

struct UpgradeTaskInfo {
  std::string strText1;
  std::string strText2;
  std::string strText3;
  std::string strText4;
  std::string strText5;
  std::string strText6;
  std::string strText7;
  std::string strText8;
  std::string strText9;
  int nValue1 = 0;
  int nValue2 = 0;
  int nValue3 = 0;
};

// One page of upgrade tasks with the platform's total.
struct UpgradeTaskPage {
  int total = 0;
  std::vector<UpgradeTaskInfo> tasks;
};

struct DeviceSoftVersionInfo {
  int nValue1 = 0;
  int nValue2 = 0;
  std::string strFirst;
  std::string strSecond;
};

// The POS setting, sent and read as a text of 256 bytes.
struct PosConfig {
  std::string text;
};

// The two export-password switches (no password).
struct ExportPasswordSafeParam {
  bool flag1 = true;
  bool flag2 = true;
};

// One dictionary entry.
struct DictionaryItem {
  int number1 = 0;
  std::string text1;
  std::string text2;
  std::string text3;
  int number2 = 0;
};

// A channel's recording quota, exchanged with the server unchanged.
struct ChannelRecordQuotaInfo {
  int quotaValue1 = 0;
  int quotaValue2 = 0;
  int quotaValue3 = 0;
  int quotaValue4 = 0;
  int quotaValue5 = 0;
  int quotaValue6 = 0;
};

// A device's time to set, as the platform's texts; the arrays need not be terminated.
struct DeviceTimeParam {
  char szDateTime[30];
  char szTimeZone[20];
  char szDeviceCode[56];
};

// A time read from the server or a device, as the platform's texts.
struct PlatformTimeRecord {
  char szDateTime[30];
  char szTimeZone[20];
};

}  // namespace Orvane
