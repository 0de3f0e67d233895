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

  // Backup and restore.
  int ManualBackUp(const std::string& strText);
  int GetManualBackUpFile(std::string& strFile);
  int AutoBackUp(const AutoBackUpInfo& info);
  int QueryAutoBackUp();
  int GetAutoBackUpConfig(AutoBackUpInfo& info);
  int ManualRestore(const std::string& strText1, const std::string& strText2, const std::string& strText3);
  int GetAutoBackUpFile();
  int GetAutoBackUpFiles(std::vector<AutoBackUpFileInfo>& files);
  int AutoBackUpFileRestore(const std::string& strText1, const std::string& strText2);

  int HandleManualBackUp(int nPlatformHandle, const std::string& strText);
  int HandleAutoBackUp(int nPlatformHandle, const AutoBackUpInfo& info);
  int HandleQueryAutoBackUp(int nPlatformHandle);
  int HandleManualRestore(int nPlatformHandle, const std::string& strText1, const std::string& strText2,
                          const std::string& strText3);
  int HandleGetAutoBackUpFile(int nPlatformHandle);
  int HandleAutoBackUpFileRestore(int nPlatformHandle, const std::string& strText1, const std::string& strText2);
  void HandleManualBackUpReport(int nResult, int nValue, const std::string& strSession, const std::string& strFileUrl);
  void HandleAutoBackUpEvent(const AutoBackupNotifyInfo& info);
  void HandleServerBaseInfoEvent(const ServerBaseInfo& info);

  // HTTPS and Apple certificates.
  int SetAppleCert(const std::string& strText1, const std::string& strText2);
  int TestAppleCert(const std::string& strText1, const std::string& strText2, const std::string& strText3);
  int ExportAppleCert(const std::string& strText);
  int ImportAppleCert(const std::string& strData, int nLength, const std::string& strText);
  int QueryAppleVoipCert();
  int GetAppleVoipCert(AppleVoipCertInfo& cert);
  int ExportHttpsCert();
  int GetExportedHttpsCert(int nRequestNum, std::string& strCert);
  int GenerateHttpsCert(const HttpCertGenerateInfo& info);
  int GetHttpsCertDetail();
  int GetHttpsCertDetailResult(int nRequestNum, HttpCertDetailInfo& detail);
  int ImportHttpsCert(const HttpCertImportInfo& info);

  int HandleSetAppleCert(int nPlatformHandle, const std::string& strText1, const std::string& strText2);
  int HandleTestAppleCert(int nPlatformHandle, const std::string& strText1, const std::string& strText2,
                          const std::string& strText3);
  int HandleExportAppleCert(int nPlatformHandle, const std::string& strText);
  int HandleImportAppleCert(int nPlatformHandle, const std::string& strData, int nLength, const std::string& strText);
  int HandleQueryAppleVoipCert(int nPlatformHandle, int nRequestNum);
  int HandleExportHttpsCert(int nPlatformHandle, int nRequestNum);
  int HandleGenerateHttpsCert(int nPlatformHandle, const HttpCertGenerateInfo& info, int nRequestNum);
  int HandleGetHttpsCertDetail(int nPlatformHandle, int nRequestNum);
  int HandleImportHttpsCert(int nPlatformHandle, const HttpCertImportInfo& info, int nRequestNum);

  // Feature-analysis service.
  int QueryQuilloConfig();
  int GetQuilloConfig(FeatureAnalyzeConfig& config);
  int UpdateQuilloConfig(const FeatureAnalyzeConfig& config);
  int TestFeatureAnalyzeService(const FeatureAnalyzeServerInfo& server);
  int SetQuilloConfigFirstValue(int nValue);
  int GenerateQuilloKey(const std::string& strText);

  int HandleQueryQuilloConfig(int nPlatformHandle);
  int HandleUpdateQuilloConfig(int nPlatformHandle, const FeatureAnalyzeConfig& config);
  int HandleTestFeatureAnalyzeService(int nPlatformHandle, const FeatureAnalyzeServerInfo& server);
  int HandleGenerateQuilloKey(int nPlatformHandle, const std::string& strText, int nRequestNum);
  void HandleFeatureAnalyzeChangeEvent(const FeatureAnalzyeChangeNotifyInfo& info);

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

  // A server message shorter than its record is not read.
  template <class Record>
  static bool HoldsMessage(const void* pData, int nDataLen) {
    return pData && nDataLen >= static_cast<int>(sizeof(Record));
  }

  // The two media lists differ only in their call, store, code and texts.
  int QueryMediaServers(int (*pfnCall)(int, const char*, void*, int), int nPlatformHandle, const std::string& strText,
                        std::vector<MediaServerEntry>& store, int nOperation, const char* szFunction,
                        const char* szOk, const char* szFailed);

  // Messages 344 and 345 share their payload and differ in the code they notify.
  void NotifySyncTask(int nOperation, const void* pData, int nDataLen);

  boost::mutex m_cacheMutex;  // the result lock over every store below
  std::string m_manualBackUpFile;  // nothing writes it: its getter always answers -1
  std::vector<AutoBackUpFileInfo> m_autoBackUpFiles;
  FeatureAnalyzeConfig m_quilloConfigCache = {1, {}};
  AutoBackUpInfo m_autoBackUpCache;
  AppleVoipCertInfo m_appleVoipCertCache;
  std::map<int, std::string> m_httpsCertExportResults;
  std::map<int, HttpCertDetailInfo> m_httpsCertDetailResults;
  std::vector<ServerBaseInfo> m_serverList;
  std::vector<MediaServerEntry> m_videoServerList;
  std::vector<MediaServerEntry> m_picServerList;
  std::vector<ServerFunction> m_serverFunctions;
  std::vector<TextPairInfo> m_availableServers;
  std::map<int, std::vector<FirewallIPAllow>> m_firewallAllowResults;
  std::map<int, std::vector<ServersListEntry>> m_serversListResults;
};

class CSystemConfigDelegate : public CDelegateBase<ISystemConfig, CSystemConfig> {
 public:
  using CDelegateBase::CDelegateBase;

  int ManualBackUp(const std::string& strText) override { return m_pManager->ManualBackUp(strText); }
  int GetManualBackUpFile(std::string& strFile) override { return m_pManager->GetManualBackUpFile(strFile); }
  int AutoBackUp(const AutoBackUpInfo& info) override { return m_pManager->AutoBackUp(info); }
  int QueryAutoBackUp() override { return m_pManager->QueryAutoBackUp(); }
  int GetAutoBackUpConfig(AutoBackUpInfo& info) override { return m_pManager->GetAutoBackUpConfig(info); }
  int ManualRestore(const std::string& strText1, const std::string& strText2, const std::string& strText3) override {
    return m_pManager->ManualRestore(strText1, strText2, strText3);
  }
  int GetAutoBackUpFile() override { return m_pManager->GetAutoBackUpFile(); }
  int GetAutoBackUpFiles(std::vector<AutoBackUpFileInfo>& files) override {
    return m_pManager->GetAutoBackUpFiles(files);
  }
  int AutoBackUpFileRestore(const std::string& strText1, const std::string& strText2) override {
    return m_pManager->AutoBackUpFileRestore(strText1, strText2);
  }
  int QueryQuilloConfig() override { return m_pManager->QueryQuilloConfig(); }
  int GetQuilloConfig(FeatureAnalyzeConfig& config) override { return m_pManager->GetQuilloConfig(config); }
  int UpdateQuilloConfig(const FeatureAnalyzeConfig& config) override { return m_pManager->UpdateQuilloConfig(config); }
  int TestFeatureAnalyzeService(const FeatureAnalyzeServerInfo& server) override {
    return m_pManager->TestFeatureAnalyzeService(server);
  }
  int SetQuilloConfigFirstValue(int nValue) override { return m_pManager->SetQuilloConfigFirstValue(nValue); }
  int SetAppleCert(const std::string& strText1, const std::string& strText2) override {
    return m_pManager->SetAppleCert(strText1, strText2);
  }
  int TestAppleCert(const std::string& strText1, const std::string& strText2, const std::string& strText3) override {
    return m_pManager->TestAppleCert(strText1, strText2, strText3);
  }
  int ExportAppleCert(const std::string& strText) override { return m_pManager->ExportAppleCert(strText); }
  int ImportAppleCert(const std::string& strData, int nLength, const std::string& strText) override {
    return m_pManager->ImportAppleCert(strData, nLength, strText);
  }
  int ExportHttpsCert() override { return m_pManager->ExportHttpsCert(); }
  int GetExportedHttpsCert(int nRequestNum, std::string& strCert) override {
    return m_pManager->GetExportedHttpsCert(nRequestNum, strCert);
  }
  int GenerateHttpsCert(const HttpCertGenerateInfo& info) override { return m_pManager->GenerateHttpsCert(info); }
  int GetHttpsCertDetail() override { return m_pManager->GetHttpsCertDetail(); }
  int GetHttpsCertDetailResult(int nRequestNum, HttpCertDetailInfo& detail) override {
    return m_pManager->GetHttpsCertDetailResult(nRequestNum, detail);
  }
  int ImportHttpsCert(const HttpCertImportInfo& info) override { return m_pManager->ImportHttpsCert(info); }
  int GenerateQuilloKey(const std::string& strText) override { return m_pManager->GenerateQuilloKey(strText); }
  int QueryAppleVoipCert() override { return m_pManager->QueryAppleVoipCert(); }
  int GetAppleVoipCert(AppleVoipCertInfo& cert) override { return m_pManager->GetAppleVoipCert(cert); }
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
