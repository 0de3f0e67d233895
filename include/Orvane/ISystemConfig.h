#pragma once
// What the screens see of the manager of system-wide server settings.
#include <boost/enable_shared_from_this.hpp>
#include <map>
#include <cstdint>
#include <string>
#include <vector>

#include "Orvane/SystemConfigRecords.h"
#include "Orvane/ValueRecords.h"
#include "Orvane/SystemSettingsRecords.h"

namespace Orvane {

class ISystemConfigObserver {
 public:
  struct Param {
    int managerId = 0;
    int operation = 0;
    int errorCode = 0;
    int requestNumber = 0;
    int resultValue = 0;
    std::string text1;
    std::string text2;
    std::string text3;
    std::string serverText;
    int serverValue1 = 0;
    int serverValue2 = 0;
    std::string keyText1;
    std::string keyText2;
    std::string syncTaskText1;
    std::string syncTaskText2;
    int syncTaskValue1 = 0;
    int syncTaskValue2 = 0;
    int syncTaskValue3 = 0;
    int syncTaskValue4 = 0;
    bool syncTaskFlag = false;
    std::string upgradeTaskId;
    std::vector<UpgradeDeviceState> upgradeDeviceStates;
    DeviceLogNotifyInfo deviceLogEvent;
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~ISystemConfigObserver() = default;
};

// The interface's slots, after the destructor, in this order. Each operation
// is declared at its place once it is built; the number after a declaration
// is its slot.
//
//   1 ManualBackUp               2 GetManualBackUpFile         3 AutoBackUp
//   4 QueryAutoBackUp            5 GetAutoBackUpConfig         6 ManualRestore
//   7 GetAutoBackUpFile          8 GetAutoBackUpFiles          9 AutoBackUpFileRestore
//  10 QueryMessageStorageConfig 11 GetMessageStorageConfig    12 SetMessageStorageConfig
//  13 GetFTPConfig              14 SetFTPConfig               15 SyncTimeFromServer
//  16 SetDeviceTimeSync         17 GetDeviceTimeSync          18 QueryMailConfig
//  19 GetMailConfig             20 SetMailConfig              21 TestMailConfig
//  22 QueryQuilloConfig         23 GetQuilloConfig            24 UpdateQuilloConfig
//  25 TestFeatureAnalyzeService 26 SetQuilloConfigFirstValue  27 SendIncludeAttachmentsMail
//  28 QueryPosConfig            29 GetPosConfig               30 SetPosConfig
//  31 QueryLdapConfig           32 GetLdapConfig              33 SetLdapConfig
//  34 QueryLdapDN               35 TestLdapConfig             36 SetAppleCert
//  37 TestAppleCert             38 ExportAppleCert            39 ImportAppleCert
//  40 QuerySupportDataBaseType  41 GetSupportDataBaseType     42 QueryOutsideDataBaseConfig
//  43 GetOutsideDataBaseConfig  44 UpdateOutsideDataBaseConfig 45 QueryHotSpareStatus
//  46 QueryP2PConfig            47 UpdateP2PConfig            48 QueryUserLog
//  49 QuerySystemLog            50 QueryLogType               51 GetLogType
//  52 QuerySystemLogType        53 GetSystemLogType           54 GetLogPage
//  55 ExportUserLog             56 ExportSystemLog            57 QueryDeviceLog
//  58 ReservedLogOperation      59 QueryFaultLog              60 GetFaultLogPage
//  61 QueryServersList          62 GetServersList             63 ExportFaultLog
//  64 ExportDeviceLog           65 QueryOpeLogCount           66 QuerySystemLogCount
//  67 ExportHttpsCert           68 GetExportedHttpsCert       69 GenerateHttpsCert
//  70 GetHttpsCertDetail        71 GetHttpsCertDetailResult   72 ImportHttpsCert
//  73 QueryVideoRelation        74 GetVideoRelation           75 UpdateVideoRelation
//  76 GetVideoRelationResult    77 QueryVideoRelationByOrg    78 QueryVideoRelationStatue
//  79 GetVideoRelationStatue    80 QueryDictionary            81 GetDictionary
//  82 QueryAssociateMailList    83 GetAssociateMailList       84 QueryServerList
//  85 QueryAvailableServers     86 GetAvailableServers        87 GetServerList
//  88 ReservedServerOperation   89 ConfigServerPort           90 ChangeServerStatue
//  91 QueryServerFunction       92 GetServerFunction          93 SetServerFunction
//  94 GetServerTime             95 GetDeviceTime              96 QueryVideoServerList
//  97 GetVideoServerList        98 QueryPicServerList         99 GetPicServerList
// 100 QueryChannelRecordQuota  101 GetChannelRecordQuota     102 SetChannelRecordQuota
// 103 SetNormalRecordQuotaStatus 104 SetMotionDetectRecordQuotaStatus
// 105 SetAlarmRecordQuotaStatus 106 GenerateQuilloKey        107 SetDataSyncTaskStatus
// 108 AddUpgradePlan           109 QueryUpgradePlanInfoList  110 GetUpgradePlanInfoList
// 111 QueryUpgradeTaskInfoList 112 GetUpgradeTaskInfoList    113 QueryDeviceSoftVersionInfoList
// 114 GetDeviceSoftVersionInfoList 115 ExecuteUpgradeTask    116 DeleteUpgradePlan
// 117 DeleteUpgradeTask        118 DeleteUpgradePackage      119 SetPasswordSafeParam
// 120 QueryPasswordSafeParam   121 GetPasswordSafeSwitch     122 SetPasswordSafeSwitch
// 123 AddFirewallIPAllow       124 DeleteFirewallIPAllow     125 UpdateFirewallIPAllow
// 126 QueryFirewallIPAllowList 127 GetFirewallIPAllowList    128 QueryAppleVoipCert
// 129 GetAppleVoipCert         130 AddObserver               131 RemoveObserver
//
// Asynchronous operations return their request number, 0 where they draw
// none, or -1 when the manager is not ready; getters are synchronous.
class ISystemConfig : public boost::enable_shared_from_this<ISystemConfig> {
 public:
  virtual ~ISystemConfig() = default;
  virtual int QueryMessageStorageConfig() = 0;                                              // 10
  virtual int GetMessageStorageConfig(MessageStorageConfig& config) = 0;                    // 11
  virtual int SetMessageStorageConfig(const MessageStorageConfig& config) = 0;              // 12
  virtual int GetFTPConfig(FTPConfig& config) = 0;                                          // 13
  virtual int SetFTPConfig(const FTPConfig& config) = 0;                                    // 14
  virtual int SyncTimeFromServer() = 0;                                                     // 15
  virtual int SetDeviceTimeSync(const DeviceTimeParam& param) = 0;                          // 16
  virtual int GetDeviceTimeSync(const std::string& strDeviceCode) = 0;                      // 17
  virtual int QueryMailConfig() = 0;                                                        // 18
  virtual int GetMailConfig(MailConfig& config) = 0;                                        // 19
  virtual int SetMailConfig(const MailConfig& config) = 0;                                  // 20
  virtual int TestMailConfig(const MailConfig& config) = 0;                                 // 21
  virtual int SendIncludeAttachmentsMail(const MailIncludeAttachments& mail) = 0;           // 27
  virtual int QueryPosConfig() = 0;                                                         // 28
  virtual int GetPosConfig(PosConfig& config) = 0;                                          // 29
  virtual int SetPosConfig(const PosConfig& config) = 0;                                    // 30
  virtual int QueryLdapConfig() = 0;                                                        // 31
  virtual int GetLdapConfig(LdapConfigInfo& config) = 0;                                    // 32
  virtual int SetLdapConfig(const LdapConfigInfo& config) = 0;                              // 33
  virtual int QueryLdapDN(const LdapConfigInfo& config) = 0;                                // 34
  virtual int TestLdapConfig(const LdapConfigInfo& config) = 0;                             // 35
  virtual int QuerySupportDataBaseType() = 0;                                               // 40
  virtual int GetSupportDataBaseType(std::vector<int>& types) = 0;                          // 41
  virtual int QueryOutsideDataBaseConfig() = 0;                                             // 42
  virtual int GetOutsideDataBaseConfig(OutsideDataBaseInfo& config) = 0;                    // 43
  virtual int UpdateOutsideDataBaseConfig(const OutsideDataBaseInfo& config) = 0;           // 44
  virtual int QueryHotSpareStatus() = 0;                                                    // 45
  virtual int QueryP2PConfig() = 0;                                                         // 46
  virtual int UpdateP2PConfig(bool bEnable) = 0;                                            // 47
  virtual int QueryUserLog(const LogQueryParam& param, int nValue1, int nValue2) = 0;       // 48
  virtual int QuerySystemLog(const LogQueryParam& param, int nValue1, int nValue2) = 0;     // 49
  virtual int QueryLogType() = 0;                                                           // 50
  virtual int GetLogType(std::vector<OpeEventTypeInfo>& list) = 0;                          // 51
  virtual int QuerySystemLogType() = 0;                                                     // 52
  virtual int GetSystemLogType(std::vector<EventTypeItem>& list) = 0;                       // 53
  virtual int GetLogPage(std::vector<LogRecordInfo>& page) = 0;                             // 54
  virtual int ExportUserLog(const LogQueryParam& param) = 0;                                // 55
  virtual int ExportSystemLog(const LogQueryParam& param) = 0;                              // 56
  virtual int QueryDeviceLog(const std::string& strDeviceId, int64_t nValue1, int64_t nValue2) = 0;  // 57
  virtual int ReservedLogOperation() = 0;                                                   // 58
  virtual int QueryFaultLog(const FaultLogParam& param) = 0;                                // 59
  virtual int GetFaultLogPage(int nRequestNum, FaultLogPage& page) = 0;                     // 60
  virtual int QueryServersList() = 0;                                                       // 61
  virtual int GetServersList(int requestNumber, std::vector<ServersListEntry>& list) = 0;   // 62
  virtual int ExportFaultLog(const FaultLogExportParam& param) = 0;                         // 63
  virtual int ExportDeviceLog(const LogQueryParam& param, int nValue) = 0;                  // 64
  virtual int QueryOpeLogCount(const LogQueryParam& param) = 0;                             // 65
  virtual int QuerySystemLogCount(const LogQueryParam& param) = 0;                          // 66
  virtual int QueryVideoRelation(const std::string& channelId) = 0;                         // 73
  virtual int GetVideoRelation(const std::string& channelId, std::vector<std::string>& boundIds) = 0;  // 74
  virtual int UpdateVideoRelation(const std::vector<std::string>& channelIds,
                                  const std::vector<std::string>& boundIds) = 0;            // 75
  virtual int GetVideoRelationResult(int requestNumber, std::vector<ChannelBindingRelation>& relations) = 0;  // 76
  virtual int QueryVideoRelationByOrg(const QueryVideoRelationParam& param) = 0;            // 77
  virtual int QueryVideoRelationStatue(const std::vector<std::string>& channelIds) = 0;     // 78
  virtual int GetVideoRelationStatue(int requestNumber, std::map<std::string, bool>& statuses) = 0;  // 79
  virtual int QueryDictionary(int nType) = 0;                                               // 80
  virtual int GetDictionary(int nRequestNum, std::vector<DictionaryItem>& list) = 0;        // 81
  virtual int QueryAssociateMailList(std::string text) = 0;                                 // 82
  virtual int GetAssociateMailList(int requestNumber, std::vector<AssociateMailUser>& users) = 0;  // 83
  virtual int QueryServerList() = 0;                                                        // 84
  virtual int QueryAvailableServers() = 0;                                                  // 85
  virtual int GetAvailableServers(std::vector<TextPairInfo>& list) = 0;                     // 86
  virtual int GetServerList(std::vector<ServerBaseInfo>& list) = 0;                         // 87
  virtual int ReservedServerOperation() = 0;                                                // 88
  virtual int ConfigServerPort(const std::string& text, int number) = 0;                    // 89
  virtual int ChangeServerStatue(bool status) = 0;                                          // 90
  virtual int QueryServerFunction() = 0;                                                    // 91
  virtual int GetServerFunction(std::vector<ServerFunction>& list) = 0;                     // 92
  virtual int SetServerFunction(const std::vector<ServerFunction>& functions) = 0;          // 93
  virtual int GetServerTime(PlatformTimeRecord& time) = 0;                                  // 94
  virtual int GetDeviceTime(PlatformTimeRecord& time) = 0;                                  // 95
  virtual int QueryVideoServerList(const std::string& text) = 0;                            // 96
  virtual int GetVideoServerList(std::vector<MediaServerEntry>& list) = 0;                  // 97
  virtual int QueryPicServerList(const std::string& text) = 0;                              // 98
  virtual int GetPicServerList(std::vector<MediaServerEntry>& list) = 0;                    // 99
  virtual int QueryChannelRecordQuota(const std::string& strChannelId) = 0;                 // 100
  virtual int GetChannelRecordQuota(int nRequestNum, ChannelRecordQuotaInfo& quota) = 0;    // 101
  virtual int SetChannelRecordQuota(const std::string& strChannelId, const ChannelRecordQuotaInfo& quota) = 0;  // 102
  virtual int SetNormalRecordQuotaStatus(const std::string& strChannelId, int nStatus) = 0;  // 103
  virtual int SetMotionDetectRecordQuotaStatus(const std::string& strChannelId, int nStatus) = 0;  // 104
  virtual int SetAlarmRecordQuotaStatus(const std::string& strChannelId, int nStatus) = 0;  // 105
  virtual int SetDataSyncTaskStatus(int nStatus, const std::string& strTask) = 0;           // 107
  virtual int AddUpgradePlan(const AddUpgradePlanInfo& info) = 0;                           // 108
  virtual int QueryUpgradePlanInfoList(const std::string& strText) = 0;                     // 109
  virtual int GetUpgradePlanInfoList(std::vector<UpgradePlanInfo>& list) = 0;               // 110
  virtual int QueryUpgradeTaskInfoList(const QueryUpgradePlanParam& param) = 0;             // 111
  virtual int GetUpgradeTaskInfoList(std::vector<UpgradeTaskInfo>& list) = 0;               // 112
  virtual int QueryDeviceSoftVersionInfoList() = 0;                                         // 113
  virtual int GetDeviceSoftVersionInfoList(std::vector<DeviceSoftVersionInfo>& list) = 0;   // 114
  virtual int ExecuteUpgradeTask(const std::vector<std::string>& ids) = 0;                  // 115
  virtual int DeleteUpgradePlan(const std::vector<std::string>& ids) = 0;                   // 116
  virtual int DeleteUpgradeTask(const std::vector<std::string>& ids) = 0;                   // 117
  virtual int DeleteUpgradePackage(const std::string& strText) = 0;                         // 118
  virtual int SetPasswordSafeParam(const ExportPasswordSafeParam& param) = 0;               // 119
  virtual int QueryPasswordSafeParam() = 0;                                                 // 120
  virtual int GetPasswordSafeSwitch(ExportPasswordSafeParam& param) = 0;                    // 121
  virtual int SetPasswordSafeSwitch(const ExportPasswordSafeParam& param) = 0;              // 122
  virtual int AddFirewallIPAllow(const FirewallIPAllow& info) = 0;                          // 123
  virtual int DeleteFirewallIPAllow(IPAllowType type, const std::vector<std::string>& ids) = 0;  // 124
  virtual int UpdateFirewallIPAllow(const FirewallIPAllow& info) = 0;                       // 125
  virtual int QueryFirewallIPAllowList(IPAllowType type, const std::string& filter) = 0;    // 126
  virtual int GetFirewallIPAllowList(int requestNumber, std::vector<FirewallIPAllow>& list) = 0;  // 127
  virtual bool AddObserver(ISystemConfigObserver* pObserver) = 0;                           // 130
  virtual bool RemoveObserver(ISystemConfigObserver* pObserver) = 0;                        // 131
};

}  // namespace Orvane
