#pragma once
// The manager of system-wide server settings. Its operations are split over
// files by area (SystemConfig*.cpp); this file holds what they share: the
// request road of the base, the one result lock over every store, and the
// three kinds of store (latest value, emptied by its getter, keyed by request
// number and taken once).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>

#include "Orvane/ISystemConfig.h"
#include "Orvane/ValueRecords.h"
#include "frame/DelegateBase.h"
#include "frame/KeyedStore.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CSystemConfig : public CManagerBase<CSystemConfig, ISystemConfigObserver, Common::ObserverOrder::OldestFirst> {
 public:
  // The source path every log line of the manager names.
  static constexpr char kLogFile[] = "src/Logical/Orvane/SystemConfig";

  explicit CSystemConfig(int nRegistryKey);

  // Two slots of the interface that do nothing: 0, nothing posted.
  int ReservedLogOperation() { return 0; }
  int ReservedServerOperation() { return 0; }

  // Server lists and settings.
  int QueryHotSpareStatus();
  int QueryServersList();
  int GetServersList(int nRequestNum, std::vector<ServersListEntry>& list);
  int QueryServerList();
  int QueryAvailableServers();
  int GetAvailableServers(std::vector<TextPairInfo>& list);
  int GetServerList(std::vector<ServerBaseInfo>& list);
  int ConfigServerPort(const std::string& strText, int nNumber);
  int ChangeServerStatue(bool bStatus);
  int QueryServerFunction();
  int GetServerFunction(std::vector<ServerFunction>& list);
  int SetServerFunction(const std::vector<ServerFunction>& functions);
  int QueryVideoServerList(const std::string& strText);
  int GetVideoServerList(std::vector<MediaServerEntry>& list);
  int QueryPicServerList(const std::string& strText);
  int GetPicServerList(std::vector<MediaServerEntry>& list);

  int HandleQueryHotSpareStatus(int nPlatformHandle, int nRequestNum);
  int HandleQueryServersList(int nPlatformHandle, int nRequestNum);
  int HandleQueryServerList(int nPlatformHandle);
  int HandleQueryAvailableServers(int nPlatformHandle, int nRequestNum);
  int HandleConfigServerPort(int nPlatformHandle, const std::string& strText, int nNumber);
  int HandleChangeServerStatue(int nPlatformHandle, bool bStatus);
  int HandleQueryServerFunction(int nPlatformHandle);
  int HandleSetServerFunction(int nPlatformHandle, const std::vector<ServerFunction>& functions);
  int HandleQueryVideoServerList(int nPlatformHandle, const std::string& strText);
  int HandleQueryPicServerList(int nPlatformHandle, const std::string& strText);
  // Message storage and the outside database.
  int QueryMessageStorageConfig();
  int GetMessageStorageConfig(MessageStorageConfig& config);
  int SetMessageStorageConfig(const MessageStorageConfig& config);
  int QuerySupportDataBaseType();
  int GetSupportDataBaseType(std::vector<int>& types);
  int QueryOutsideDataBaseConfig();
  int GetOutsideDataBaseConfig(OutsideDataBaseInfo& config);
  int UpdateOutsideDataBaseConfig(const OutsideDataBaseInfo& config);

  int HandleQueryMessageStorageConfig(int nPlatformHandle);
  int HandleSetMessageStorageConfig(int nPlatformHandle, const MessageStorageConfig& config);
  int HandleQuerySupportDataBaseType(int nPlatformHandle);
  int HandleQueryOutsideDataBaseConfig(int nPlatformHandle);
  int HandleUpdateOutsideDataBaseConfig(int nPlatformHandle, const OutsideDataBaseInfo& config);

  // FTP and LDAP.
  int GetFTPConfig(FTPConfig& config);
  int SetFTPConfig(const FTPConfig& config);
  int QueryLdapConfig();
  int GetLdapConfig(LdapConfigInfo& config);
  int SetLdapConfig(const LdapConfigInfo& config);
  int QueryLdapDN(const LdapConfigInfo& config);
  int TestLdapConfig(const LdapConfigInfo& config);

  int HandleSetFTPConfig(int nPlatformHandle, const FTPConfig& config);
  int HandleQueryLdapConfig(int nPlatformHandle);
  int HandleSetLdapConfig(int nPlatformHandle, const LdapConfigInfo& config);
  int HandleQueryLdapDN(int nPlatformHandle, const LdapConfigInfo& config);
  int HandleTestLdapConfig(int nPlatformHandle, const LdapConfigInfo& config);

  // Mail.
  int QueryMailConfig();
  int GetMailConfig(MailConfig& config);
  int SetMailConfig(const MailConfig& config);
  int TestMailConfig(const MailConfig& config);
  int SendIncludeAttachmentsMail(const MailIncludeAttachments& mail);
  int QueryAssociateMailList(const std::string& text);
  int GetAssociateMailList(int nRequestNum, std::vector<AssociateMailUser>& users);

  int HandleQueryMailConfig(int nPlatformHandle);
  int HandleSetMailConfig(int nPlatformHandle, const MailConfig& config);
  int HandleTestMailConfig(int nPlatformHandle, const MailConfig& config);
  int HandleSendIncludeAttachmentsMail(int nPlatformHandle, const MailIncludeAttachments& mail, int nRequestNum);
  int HandleQueryAssociateMailList(int nPlatformHandle, const std::string& text, int nRequestNum);

  // Channel binding relations.
  int QueryVideoRelation(const std::string& channelId);
  int GetVideoRelation(const std::string& channelId, std::vector<std::string>& boundIds);
  int UpdateVideoRelation(const std::vector<std::string>& channelIds, const std::vector<std::string>& boundIds);
  int GetVideoRelationResult(int nRequestNum, std::vector<ChannelBindingRelation>& relations);
  int QueryVideoRelationByOrg(const QueryVideoRelationParam& param);
  int QueryVideoRelationStatue(const std::vector<std::string>& channelIds);
  int GetVideoRelationStatue(int nRequestNum, std::map<std::string, bool>& statuses);

  int HandleQueryVideoRelation(int nPlatformHandle, const std::string& channelId, int nRequestNum);
  int HandleUpdateVideoRelation(int nPlatformHandle, const std::vector<std::string>& channelIds,
                                const std::vector<std::string>& boundIds, int nRequestNum);
  int HandleQueryVideoRelationByOrg(int nPlatformHandle, const QueryVideoRelationParam& param, int nRequestNum);
  int HandleQueryVideoRelationStatue(int nPlatformHandle, const std::vector<std::string>& channelIds,
                                     int nRequestNum);

  // Firewall allow list.
  int AddFirewallIPAllow(const FirewallIPAllow& info);
  int DeleteFirewallIPAllow(IPAllowType type, const std::vector<std::string>& ids);
  int UpdateFirewallIPAllow(const FirewallIPAllow& info);
  int QueryFirewallIPAllowList(IPAllowType type, const std::string& filter);
  int GetFirewallIPAllowList(int nRequestNum, std::vector<FirewallIPAllow>& list);

  int HandleAddFirewallIPAllow(int nPlatformHandle, const FirewallIPAllow& info, int nRequestNum);
  int HandleUpdateFirewallIPAllow(int nPlatformHandle, const FirewallIPAllow& info, int nRequestNum);
  int HandleDeleteFirewallIPAllow(int nPlatformHandle, const std::vector<std::string>& ids, int nRequestNum);
  int HandleQueryFirewallIPAllowList(int nPlatformHandle, IPAllowType type, const std::string& filter,
                                     int nRequestNum);

  // The manager's own list callback: 10205 appends ServersListEntry records
  // to the vector the user data designates; other types, and null pointers,
  // are ignored. Nothing escapes it: it runs inside a C library.
  static void SystemConfigCallback(unsigned int nType, const void* pRecord, intptr_t nReserved, void* pUser);

  // Server messages the registry routes here.
  void OnServerBaseInfoEvent(const void* pData, int nDataLen);        // 132
  void NotifyManualBackUp(const void* pData, int nDataLen);           // 224
  void OnAutoBackUpEvent(const void* pData, int nDataLen);            // 225
  void OnDeviceLogEvent(const void* pData, int nDataLen);             // 278
  void OnNumberEvent(const void* pData, int nDataLen);                // 311 and 312
  void NotifyExportOperateLogs(const void* pData, int nDataLen);      // 332
  void OnSyncTaskEvent344(const void* pData, int nDataLen);           // 344
  void OnSyncTaskEvent345(const void* pData, int nDataLen);           // 345
  void OnUpgradeProgressEvent(const void* pData, int nDataLen);       // 351
  void OnFeatureAnalyzeChangeEvent(const void* pData, int nDataLen);  // 383

 private:
  // The three kinds of store, each touched only under cacheMutex.
  // Latest value: the getter copies it.
  template <class T>
  int CopyStore(const T& store, T& output) {
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    output = store;
    return 0;
  }
  // Emptied by its getter: copied out, then emptied.
  template <class T>
  int CopyAndEmptyStore(T& store, T& output) {
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    output = store;
    store = T();
    return 0;
  }
  // Keyed by request number: taken once, 0; -1 with the output untouched.
  template <class Map, class Value>
  int TakeStore(Map& store, int nRequestNum, Value& output) {
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    return TakeResult(store, nRequestNum, output);
  }
  // A handler's successful answer into a store of one of the kinds above.
  template <class T, class Value>
  void Store(T& store, Value&& value) {
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    store = std::forward<Value>(value);
  }
  template <class Map, class Value>
  void FileResult(Map& store, int nRequestNum, Value&& value) {
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    StoreEntry(store, nRequestNum, std::forward<Value>(value));
  }

  // The two media lists differ only in their call, store, code and texts.
  int QueryMediaServers(int (*pfnCall)(int, const char*, void*, int), int nPlatformHandle, const std::string& strText,
                        std::vector<MediaServerEntry>& store, int nOperation, const char* szFunction,
                        const char* szOk, const char* szFailed);

  // Messages 344 and 345 share their payload and differ in the code they notify.
  void NotifySyncTask(int nOperation, const void* pData, int nDataLen);

  boost::mutex m_cacheMutex;  // the result lock over every store below
  std::vector<ServerBaseInfo> m_serverList;
  std::vector<MediaServerEntry> m_videoServerList;
  std::vector<MediaServerEntry> m_picServerList;
  std::vector<ServerFunction> m_serverFunctions;
  std::vector<TextPairInfo> m_availableServers;
  std::map<std::string, std::vector<std::string>> m_channelBindingCache;
  MessageStorageConfig m_messageStorageCache;
  FTPConfig m_ftpConfigCache;  // no operation writes it
  MailConfig m_mailConfigCache;
  LdapConfigInfo m_ldapConfigCache;
  std::map<int, std::vector<ChannelBindingRelation>> m_relationResults;
  std::map<int, std::vector<AssociateMailUser>> m_associateMailResults;
  std::map<int, std::map<std::string, bool>> m_bindingStatusResults;
  OutsideDataBaseInfo m_outsideDataBaseCache;  // the password in its encoded form
  std::vector<int> m_supportedDataBaseTypes;
  std::map<int, std::vector<FirewallIPAllow>> m_firewallAllowResults;
  std::map<int, std::vector<ServersListEntry>> m_serversListResults;
};

class CSystemConfigDelegate : public CDelegateBase<ISystemConfig, CSystemConfig> {
 public:
  using CDelegateBase::CDelegateBase;

  int QueryMessageStorageConfig() override { return m_pManager->QueryMessageStorageConfig(); }
  int GetMessageStorageConfig(MessageStorageConfig& config) override {
    return m_pManager->GetMessageStorageConfig(config);
  }
  int SetMessageStorageConfig(const MessageStorageConfig& config) override {
    return m_pManager->SetMessageStorageConfig(config);
  }
  int GetFTPConfig(FTPConfig& config) override { return m_pManager->GetFTPConfig(config); }
  int SetFTPConfig(const FTPConfig& config) override { return m_pManager->SetFTPConfig(config); }
  int QueryMailConfig() override { return m_pManager->QueryMailConfig(); }
  int GetMailConfig(MailConfig& config) override { return m_pManager->GetMailConfig(config); }
  int SetMailConfig(const MailConfig& config) override { return m_pManager->SetMailConfig(config); }
  int TestMailConfig(const MailConfig& config) override { return m_pManager->TestMailConfig(config); }
  int SendIncludeAttachmentsMail(const MailIncludeAttachments& mail) override {
    return m_pManager->SendIncludeAttachmentsMail(mail);
  }
  int QueryLdapConfig() override { return m_pManager->QueryLdapConfig(); }
  int GetLdapConfig(LdapConfigInfo& config) override { return m_pManager->GetLdapConfig(config); }
  int SetLdapConfig(const LdapConfigInfo& config) override { return m_pManager->SetLdapConfig(config); }
  int QueryLdapDN(const LdapConfigInfo& config) override { return m_pManager->QueryLdapDN(config); }
  int TestLdapConfig(const LdapConfigInfo& config) override { return m_pManager->TestLdapConfig(config); }
  int QuerySupportDataBaseType() override { return m_pManager->QuerySupportDataBaseType(); }
  int GetSupportDataBaseType(std::vector<int>& types) override { return m_pManager->GetSupportDataBaseType(types); }
  int QueryOutsideDataBaseConfig() override { return m_pManager->QueryOutsideDataBaseConfig(); }
  int GetOutsideDataBaseConfig(OutsideDataBaseInfo& config) override {
    return m_pManager->GetOutsideDataBaseConfig(config);
  }
  int UpdateOutsideDataBaseConfig(const OutsideDataBaseInfo& config) override {
    return m_pManager->UpdateOutsideDataBaseConfig(config);
  }
  int QueryVideoRelation(const std::string& channelId) override { return m_pManager->QueryVideoRelation(channelId); }
  int GetVideoRelation(const std::string& channelId, std::vector<std::string>& boundIds) override {
    return m_pManager->GetVideoRelation(channelId, boundIds);
  }
  int UpdateVideoRelation(const std::vector<std::string>& channelIds, const std::vector<std::string>& boundIds) override {
    return m_pManager->UpdateVideoRelation(channelIds, boundIds);
  }
  int GetVideoRelationResult(int requestNumber, std::vector<ChannelBindingRelation>& relations) override {
    return m_pManager->GetVideoRelationResult(requestNumber, relations);
  }
  int QueryVideoRelationByOrg(const QueryVideoRelationParam& param) override {
    return m_pManager->QueryVideoRelationByOrg(param);
  }
  int QueryVideoRelationStatue(const std::vector<std::string>& channelIds) override {
    return m_pManager->QueryVideoRelationStatue(channelIds);
  }
  int GetVideoRelationStatue(int requestNumber, std::map<std::string, bool>& statuses) override {
    return m_pManager->GetVideoRelationStatue(requestNumber, statuses);
  }
  int QueryAssociateMailList(std::string text) override { return m_pManager->QueryAssociateMailList(text); }
  int GetAssociateMailList(int requestNumber, std::vector<AssociateMailUser>& users) override {
    return m_pManager->GetAssociateMailList(requestNumber, users);
  }
  int ReservedLogOperation() override { return m_pManager->ReservedLogOperation(); }
  int ReservedServerOperation() override { return m_pManager->ReservedServerOperation(); }
  int QueryHotSpareStatus() override { return m_pManager->QueryHotSpareStatus(); }
  int QueryServersList() override { return m_pManager->QueryServersList(); }
  int GetServersList(int nRequestNum, std::vector<ServersListEntry>& list) override {
    return m_pManager->GetServersList(nRequestNum, list);
  }
  int QueryServerList() override { return m_pManager->QueryServerList(); }
  int QueryAvailableServers() override { return m_pManager->QueryAvailableServers(); }
  int GetAvailableServers(std::vector<TextPairInfo>& list) override { return m_pManager->GetAvailableServers(list); }
  int GetServerList(std::vector<ServerBaseInfo>& list) override { return m_pManager->GetServerList(list); }
  int ConfigServerPort(const std::string& strText, int nNumber) override {
    return m_pManager->ConfigServerPort(strText, nNumber);
  }
  int ChangeServerStatue(bool bStatus) override { return m_pManager->ChangeServerStatue(bStatus); }
  int QueryServerFunction() override { return m_pManager->QueryServerFunction(); }
  int GetServerFunction(std::vector<ServerFunction>& list) override { return m_pManager->GetServerFunction(list); }
  int SetServerFunction(const std::vector<ServerFunction>& functions) override {
    return m_pManager->SetServerFunction(functions);
  }
  int QueryVideoServerList(const std::string& strText) override { return m_pManager->QueryVideoServerList(strText); }
  int GetVideoServerList(std::vector<MediaServerEntry>& list) override { return m_pManager->GetVideoServerList(list); }
  int QueryPicServerList(const std::string& strText) override { return m_pManager->QueryPicServerList(strText); }
  int GetPicServerList(std::vector<MediaServerEntry>& list) override { return m_pManager->GetPicServerList(list); }
  int AddFirewallIPAllow(const FirewallIPAllow& info) override { return m_pManager->AddFirewallIPAllow(info); }
  int DeleteFirewallIPAllow(IPAllowType type, const std::vector<std::string>& ids) override {
    return m_pManager->DeleteFirewallIPAllow(type, ids);
  }
  int UpdateFirewallIPAllow(const FirewallIPAllow& info) override { return m_pManager->UpdateFirewallIPAllow(info); }
  int QueryFirewallIPAllowList(IPAllowType type, const std::string& filter) override {
    return m_pManager->QueryFirewallIPAllowList(type, filter);
  }
  int GetFirewallIPAllowList(int nRequestNum, std::vector<FirewallIPAllow>& list) override {
    return m_pManager->GetFirewallIPAllowList(nRequestNum, list);
  }
};

}  // namespace Orvane
