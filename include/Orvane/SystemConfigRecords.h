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

}  // namespace Orvane
