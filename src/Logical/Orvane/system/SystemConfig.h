/*
 * Declares one manager that carries the system settings operations and one delegate that exposes
 * them through the abstract interface. A call enters the delegate, goes to the manager method of
 * the same name, and for most operations has a Handle twin that takes the platform handle and, for
 * many, the request number. Handler answers go into member stores under a single mutex, and
 * getters read them there later, so a query has to be answered before its getter has anything new
 * to give. Messages pushed by the server enter separately as a raw pointer and length and are
 * checked against the size of their record before being read.
 */
#pragma once
// The manager of system-wide server settings. Its operations are split over
// files by area (SystemConfig*.cpp); this file holds what they share: the
// request road of the base, the one result lock over every store, and the
// three kinds of store (latest value, emptied by its getter, keyed by request
// number and taken once).
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>

#include "Orvane/ISystemConfig.h"
#include "Nimbra/Nimbra.h"
#include "Orvane/ValueRecords.h"
#include "frame/DelegateBase.h"
#include "frame/KeyedStore.h"
#include "frame/ManagerBase.h"

namespace Orvane {

// Size argument of a server-function change: the count and its 256-byte
// entries; in 64 bits so a long list cannot wrap.
int64_t ServerFunctionSetSize(size_t nCount);

// The class hands itself to its base as a template argument, so the base knows the concrete
// manager type without a virtual call; the observer interface and the OldestFirst order are fixed
// in the same place. To add an operation that talks to the platform, keep the pairing used here: a
// public method with the caller's arguments, and a Handle method that repeats them behind
// nPlatformHandle. Add nRequestNum to the twin when the answer must be matched to its request, and
// a store with a getter when the caller fetches the answer later.
class CSystemConfig : public CManagerBase<CSystemConfig, ISystemConfigObserver, Common::ObserverOrder::OldestFirst> {
 public:
  // The source path every log line of the manager names.
  static constexpr char kLogFile[] = "Logical/Orvane/SystemConfig";

  // Marked explicit so that a bare int, such as another key, is not silently converted into a
  // manager.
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
  // Despite its prefix this starts a request: it has no output parameter, and it has a handler
  // twin that takes the platform handle. The list itself is read with GetAutoBackUpFiles, whose
  // name differs by one letter, so check which of the two a caller needs.
  int GetAutoBackUpFile();
  int GetAutoBackUpFiles(std::vector<AutoBackUpFileInfo>& files);
  int AutoBackUpFileRestore(const std::string& strText1, const std::string& strText2);

  // None of the request handlers in this group takes a request number, so their results cannot be
  // filed in a keyed store. The file of a manual backup is reported through
  // HandleManualBackUpReport, which identifies the work by a session text instead.
  int HandleManualBackUp(int nPlatformHandle, const std::string& strText);
  int HandleAutoBackUp(int nPlatformHandle, const AutoBackUpInfo& info);
  int HandleQueryAutoBackUp(int nPlatformHandle);
  int HandleManualRestore(int nPlatformHandle, const std::string& strText1, const std::string& strText2,
                          const std::string& strText3);
  int HandleGetAutoBackUpFile(int nPlatformHandle);
  int HandleAutoBackUpFileRestore(int nPlatformHandle, const std::string& strText1, const std::string& strText2);
  // Takes values that are already unpacked, while NotifyManualBackUp receives message 224 as raw
  // bytes. It returns nothing, so success or failure of the backup has to travel in nResult.
  void HandleManualBackUpReport(int nResult, int nValue, const std::string& strSession, const std::string& strFileUrl);
  void HandleAutoBackUpEvent(const AutoBackupNotifyInfo& info);
  void HandleServerBaseInfoEvent(const ServerBaseInfo& info);

  // HTTPS and Apple certificates.
  int SetAppleCert(const std::string& strText1, const std::string& strText2);
  int TestAppleCert(const std::string& strText1, const std::string& strText2, const std::string& strText3);
  int ExportAppleCert(const std::string& strText);
  // The data comes with a separate length. A std::string can hold zero bytes, so the certificate
  // need not be text, and code that treats strData as a C string would stop at the first zero.
  // Keep nLength in step with the data when changing a caller.
  int ImportAppleCert(const std::string& strData, int nLength, const std::string& strText);
  int QueryAppleVoipCert();
  // The answer has one slot, m_appleVoipCertCache, although the handler twin of the query is given
  // a request number. With two queries outstanding, the getter therefore cannot tell whose answer
  // it returns; the number does not select a stored value here.
  int GetAppleVoipCert(AppleVoipCertInfo& cert);
  int ExportHttpsCert();
  // Needs the number of the export request, because certificates wait in m_httpsCertExportResults
  // under that number. Two exports in flight stay apart this way, and a number that has no entry
  // has nothing to hand out.
  int GetExportedHttpsCert(int nRequestNum, std::string& strCert);
  int GenerateHttpsCert(const HttpCertGenerateInfo& info);
  // Starts the request for the details and has a handler twin, in spite of the Get prefix. The
  // record is collected afterwards with GetHttpsCertDetailResult, using the request number.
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
  // This has no handler twin, unlike UpdateQuilloConfig, which sends a whole configuration along
  // with a platform handle. Use the update when the full record has to go to the platform.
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
  // Do not confuse this with QueryServersList. This one belongs to GetServerList, a single vector
  // of ServerBaseInfo with no request number; the other belongs to GetServersList, whose vectors
  // of ServersListEntry are kept per request number in m_serversListResults. The records differ
  // too, so the two results are not interchangeable.
  int QueryServerList();
  int QueryAvailableServers();
  // Takes no request number although HandleQueryAvailableServers receives one: the list lives in
  // the single member m_availableServers, so a later answer replaces an earlier one instead of
  // standing beside it.
  int GetAvailableServers(std::vector<TextPairInfo>& list);
  int GetServerList(std::vector<ServerBaseInfo>& list);
  int ConfigServerPort(const std::string& strText, int nNumber);
  int ChangeServerStatue(bool bStatus);
  int QueryServerFunction();
  int GetServerFunction(std::vector<ServerFunction>& list);
  int SetServerFunction(const std::vector<ServerFunction>& functions);
  // The video and picture queries have the same shape and share the private QueryMediaServers, but
  // each fills its own vector. A picture answer therefore leaves the video list as it was, and the
  // two can be asked for in either order.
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
  // The size of the argument grows with the list, which is why it is computed by
  // ServerFunctionSetSize in 64 bits. With 8,388,608 entries of 256 bytes the entries alone take
  // 2,147,483,648 bytes, one more than a signed 32-bit integer can hold; in 32 bits the size would
  // come out wrong.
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
  // Takes a complete configuration instead of relying on the stored one, so a caller can try
  // settings before passing them to SetLdapConfig. TestMailConfig has the same form for mail.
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
  // Answers are filed by request number, so several lookups with different texts can be
  // outstanding at once. With a single slot, a slow answer to an earlier text could replace the
  // answer to a later one.
  int QueryAssociateMailList(const std::string& text);
  int GetAssociateMailList(int nRequestNum, std::vector<AssociateMailUser>& users);

  int HandleQueryMailConfig(int nPlatformHandle);
  int HandleSetMailConfig(int nPlatformHandle, const MailConfig& config);
  int HandleTestMailConfig(int nPlatformHandle, const MailConfig& config);
  int HandleSendIncludeAttachmentsMail(int nPlatformHandle, const MailIncludeAttachments& mail, int nRequestNum);
  int HandleQueryAssociateMailList(int nPlatformHandle, const std::string& text, int nRequestNum);

  // Channel binding relations.
  int QueryVideoRelation(const std::string& channelId);
  // Looks up by channel id, not by request number: it goes with m_channelBindingCache, which maps
  // a channel to its bound ids. The results held per request come from GetVideoRelationResult,
  // which returns whole ChannelBindingRelation records.
  int GetVideoRelation(const std::string& channelId, std::vector<std::string>& boundIds);
  int UpdateVideoRelation(const std::vector<std::string>& channelIds, const std::vector<std::string>& boundIds);
  int GetVideoRelationResult(int nRequestNum, std::vector<ChannelBindingRelation>& relations);
  int QueryVideoRelationByOrg(const QueryVideoRelationParam& param);
  int QueryVideoRelationStatue(const std::vector<std::string>& channelIds);
  // The result maps a channel id to one bool. Since a map holds a key once, an id that was listed
  // twice in the query appears once in the answer, so do not match the result to the query by
  // position or by size.
  int GetVideoRelationStatue(int nRequestNum, std::map<std::string, bool>& statuses);

  int HandleQueryVideoRelation(int nPlatformHandle, const std::string& channelId, int nRequestNum);
  int HandleUpdateVideoRelation(int nPlatformHandle, const std::vector<std::string>& channelIds,
                                const std::vector<std::string>& boundIds, int nRequestNum);
  int HandleQueryVideoRelationByOrg(int nPlatformHandle, const QueryVideoRelationParam& param, int nRequestNum);
  int HandleQueryVideoRelationStatue(int nPlatformHandle, const std::vector<std::string>& channelIds,
                                     int nRequestNum);

  // Operation, user, system, fault and device logs; upgrade plans and tasks.
  int QueryUserLog(const LogQueryParam& param, int nValue1, int nValue2);
  int QuerySystemLog(const LogQueryParam& param, int nValue1, int nValue2);
  int QueryLogType();
  int GetLogType(std::vector<OpeEventTypeInfo>& list);
  int QuerySystemLogType();
  int GetSystemLogType(std::vector<EventTypeItem>& list);
  // Operation logs and system logs share the one page store, so this returns whichever kind was
  // stored last. A caller that runs both queries should read the first page before asking for the
  // second, because nothing in the signature says which kind the page holds.
  int GetLogPage(std::vector<LogRecordInfo>& page);
  int ExportUserLog(const LogQueryParam& param);
  int ExportSystemLog(const LogQueryParam& param);
  int QueryDeviceLog(const std::string& strDeviceId, int64_t nValue1, int64_t nValue2);
  int QueryFaultLog(const FaultLogParam& param);
  // Unlike GetLogPage this needs the request number: fault-log pages are kept per request in
  // m_faultLogResults, so a newer query does not displace a page that has not been collected yet.
  int GetFaultLogPage(int nRequestNum, FaultLogPage& page);
  int ExportFaultLog(const FaultLogExportParam& param);
  int ExportDeviceLog(const LogQueryParam& param, int nValue);
  int QueryOpeLogCount(const LogQueryParam& param);
  int QuerySystemLogCount(const LogQueryParam& param);
  int AddUpgradePlan(const AddUpgradePlanInfo& info);
  int QueryUpgradePlanInfoList(const std::string& strText);
  int GetUpgradePlanInfoList(std::vector<UpgradePlanInfo>& list);
  int QueryUpgradeTaskInfoList(const QueryUpgradePlanParam& param);
  int GetUpgradeTaskInfoList(std::vector<UpgradeTaskInfo>& list);
  int QueryDeviceSoftVersionInfoList();
  int GetDeviceSoftVersionInfoList(std::vector<DeviceSoftVersionInfo>& list);
  // Tasks and plans are addressed by lists of ids, so one request can cover several of them.
  // DeleteUpgradePackage differs and takes a single text.
  int ExecuteUpgradeTask(const std::vector<std::string>& ids);
  int DeleteUpgradePlan(const std::vector<std::string>& ids);
  int DeleteUpgradeTask(const std::vector<std::string>& ids);
  int DeleteUpgradePackage(const std::string& strText);

  int HandleQueryUserLog(int nPlatformHandle, const LogQueryParam& param, int nValue1, int nValue2, int nRequestNum);
  int HandleQuerySystemLog(int nPlatformHandle, const LogQueryParam& param, int nValue1, int nValue2, int nRequestNum);
  int HandleQueryLogType(int nPlatformHandle);
  int HandleQuerySystemLogType(int nPlatformHandle, int nRequestNum);
  int HandleExportUserLog(int nPlatformHandle, const LogQueryParam& param, int nRequestNum);
  int HandleExportSystemLog(int nPlatformHandle, const LogQueryParam& param, int nRequestNum);
  int HandleQueryDeviceLog(int nPlatformHandle, const std::string& strDeviceId, int64_t nValue1, int64_t nValue2);
  int HandleQueryFaultLog(int nPlatformHandle, const FaultLogParam& param, int nRequestNum);
  int HandleExportFaultLog(int nPlatformHandle, const FaultLogExportParam& param, int nRequestNum);
  int HandleExportDeviceLog(int nPlatformHandle, const LogQueryParam& param, int nValue, int nRequestNum);
  int HandleQueryOpeLogCount(int nPlatformHandle, const LogQueryParam& param);
  int HandleQuerySystemLogCount(int nPlatformHandle, const LogQueryParam& param);
  // An export has two stages. The handler of the request deals with the immediate answer of the
  // library call, and the finished file is announced later with a session text and a file address.
  // The session, not a request number, is what links this report to its export.
  void HandleExportFinished(int nResult, const std::string& strSession, const std::string& strFileUrl);
  int HandleAddUpgradePlan(int nPlatformHandle, const AddUpgradePlanInfo& info, int nRequestNum);
  int HandleQueryUpgradePlanInfoList(int nPlatformHandle, const std::string& strText, int nRequestNum);
  int HandleQueryUpgradeTaskInfoList(int nPlatformHandle, const QueryUpgradePlanParam& param, int nRequestNum);
  int HandleQueryDeviceSoftVersionInfoList(int nPlatformHandle, int nRequestNum);
  int HandleExecuteUpgradeTask(int nPlatformHandle, const std::vector<std::string>& ids, int nRequestNum);
  int HandleDeleteUpgradePlan(int nPlatformHandle, const std::vector<std::string>& ids, int nRequestNum);
  int HandleDeleteUpgradeTask(int nPlatformHandle, const std::vector<std::string>& ids, int nRequestNum);
  int HandleDeleteUpgradePackage(int nPlatformHandle, const std::string& strText, int nRequestNum);

  // P2P, POS, export-password, dictionary and data-sync settings; record quotas; device time.
  int SyncTimeFromServer();
  int SetDeviceTimeSync(const DeviceTimeParam& param);
  // Also a request in spite of its prefix: it gives a device code and has no output parameter. The
  // time is read afterwards with GetDeviceTime, which takes no device code, so asking about two
  // devices in a row leaves one value to read.
  int GetDeviceTimeSync(const std::string& strDeviceCode);
  int QueryPosConfig();
  int GetPosConfig(PosConfig& config);
  int SetPosConfig(const PosConfig& config);
  int QueryP2PConfig();
  int UpdateP2PConfig(bool bEnable);
  int QueryDictionary(int nType);
  int GetDictionary(int nRequestNum, std::vector<DictionaryItem>& list);
  int GetServerTime(PlatformTimeRecord& time);
  int GetDeviceTime(PlatformTimeRecord& time);
  int QueryChannelRecordQuota(const std::string& strChannelId);
  int GetChannelRecordQuota(int nRequestNum, ChannelRecordQuotaInfo& quota);
  int SetChannelRecordQuota(const std::string& strChannelId, const ChannelRecordQuotaInfo& quota);
  int SetNormalRecordQuotaStatus(const std::string& strChannelId, int nStatus);
  int SetMotionDetectRecordQuotaStatus(const std::string& strChannelId, int nStatus);
  int SetAlarmRecordQuotaStatus(const std::string& strChannelId, int nStatus);
  int SetDataSyncTaskStatus(int nStatus, const std::string& strTask);
  int SetPasswordSafeParam(const ExportPasswordSafeParam& param);
  int QueryPasswordSafeParam();
  int GetPasswordSafeSwitch(ExportPasswordSafeParam& param);
  int SetPasswordSafeSwitch(const ExportPasswordSafeParam& param);

  int HandleSyncTimeFromServer(int nPlatformHandle);
  int HandleSetDeviceTimeSync(int nPlatformHandle, const DeviceTimeParam& param);
  int HandleGetDeviceTimeSync(int nPlatformHandle, const std::string& strDeviceCode);
  int HandleQueryPosConfig(int nPlatformHandle);
  int HandleSetPosConfig(int nPlatformHandle, const PosConfig& config);
  int HandleQueryP2PConfig(int nPlatformHandle, int nRequestNum);
  int HandleUpdateP2PConfig(int nPlatformHandle, bool bEnable, int nRequestNum);
  int HandleQueryDictionary(int nPlatformHandle, int nType, int nRequestNum);
  int HandleQueryChannelRecordQuota(int nPlatformHandle, const std::string& strChannelId, int nRequestNum);
  int HandleSetChannelRecordQuota(int nPlatformHandle, const std::string& strChannelId,
                                  const ChannelRecordQuotaInfo& quota);
  int HandleSetNormalRecordQuotaStatus(int nPlatformHandle, const std::string& strChannelId, int nStatus);
  int HandleSetMotionDetectRecordQuotaStatus(int nPlatformHandle, const std::string& strChannelId, int nStatus);
  int HandleSetAlarmRecordQuotaStatus(int nPlatformHandle, const std::string& strChannelId, int nStatus);
  int HandleSetDataSyncTaskStatus(int nPlatformHandle, int nStatus, const std::string& strTask, int nRequestNum);
  int HandleSetPasswordSafeParam(int nPlatformHandle, const ExportPasswordSafeParam& param, int nRequestNum);
  int HandleQueryPasswordSafeParam(int nPlatformHandle, int nRequestNum);
  void HandleDeviceLogEvent(const DeviceLogNotifyInfo& info);
  // Receives the bare number. Messages 311 and 312 both enter through OnNumberEvent, and no
  // argument here tells which of them it was.
  void HandleNumberEvent(int nNumber);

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
  // The Notify and On methods take a pointer and a length that come from outside the program's own
  // types. Check them with HoldsMessage for the exact record before casting pData, since a short
  // buffer would otherwise be read past its end.
  void NotifyManualBackUp(const void* pData, int nDataLen);           // 224
  void OnAutoBackUpEvent(const void* pData, int nDataLen);            // 225
  void OnDeviceLogEvent(const void* pData, int nDataLen);             // 278
  void OnNumberEvent(const void* pData, int nDataLen);                // 311 and 312
  void NotifyExportOperateLogs(const void* pData, int nDataLen);      // 332
  void OnSyncTaskEvent344(const void* pData, int nDataLen);           // 344
  // Kept apart from the handler of 344 because the payload is the same and carries no hint of
  // which message it was; the method itself supplies the code that NotifySyncTask passes on.
  void OnSyncTaskEvent345(const void* pData, int nDataLen);           // 345
  void OnUpgradeProgressEvent(const void* pData, int nDataLen);       // 351
  void OnFeatureAnalyzeChangeEvent(const void* pData, int nDataLen);  // 383

 private:
  // The three kinds of store, each touched only under cacheMutex.
  // Latest value: the getter copies it.
  template <class T>
  int CopyStore(const T& store, T& output) {
    // The lock covers the whole copy, so a handler cannot replace the store while a vector or
    // string is half copied. The caller ends up with its own copy and can use it without the lock.
    // Nothing here waits for an answer: before the first one arrives the caller gets the initial
    // value of the store and still receives 0, so 0 does not prove that a query was answered.
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    output = store;
    return 0;
  }
  // Emptied by its getter: copied out, then emptied.
  template <class T>
  int CopyAndEmptyStore(T& store, T& output) {
    // Copying and emptying have to happen under one lock. If it were released in between, an
    // answer stored at that moment would be wiped without having been read. Two threads calling
    // the getter together cannot both receive the same contents either.
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    output = store;
    // Emptying comes after the copy, so if the copy runs out of memory and throws, the store keeps
    // its contents and the getter can be called again. Assigning T() works for records as well as
    // containers. With three entries stored, the first call returns three and the second returns
    // an empty list, both with result 0.
    store = T();
    return 0;
  }
  // Keyed by request number: taken once, 0; -1 with the output untouched.
  template <class Map, class Value>
  int TakeStore(Map& store, int nRequestNum, Value& output) {
    // Finding the entry and taking it out form one step under the lock; otherwise two callers with
    // the same number could both find it. For an answer filed under 7, the first take of 7 returns
    // 0 and a second returns -1. A -1 can mean not answered yet, already taken or an unknown
    // number, and the caller cannot tell these apart from the result.
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    return TakeResult(store, nRequestNum, output);
  }
  // A handler's successful answer into a store of one of the kinds above.
  template <class T, class Value>
  void Store(T& store, Value&& value) {
    // The argument is evaluated before the call, so a handler can build a long list without
    // blocking the getters, and the lock is held just for the assignment. boost::mutex is not
    // recursive: do not call this, or any other helper here, while already holding m_cacheMutex.
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    // Replaces the whole value and does not merge: a list of five entries followed by an answer of
    // two leaves two. A temporary or moved argument is moved in, while a named one is copied and
    // stays usable by the handler. Call this for successful answers, so that a failed request
    // leaves the last good value in place.
    store = std::forward<Value>(value);
  }
  // File the answer before telling observers about it, since an observer may react by calling the
  // getter at once and would get -1 if the entry were not there yet. Notify after this has
  // returned, too: the getter locks the same mutex, and a notification sent with the lock held
  // would block on itself.
  template <class Map, class Value>
  void FileResult(Map& store, int nRequestNum, Value&& value) {
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    StoreEntry(store, nRequestNum, std::forward<Value>(value));
  }

  // The operation-log and system-log calls of one kind share their handling.
  using LogCountCall = int (*)(int, const NimbraLogQuery*, NimbraLogCounts*);
  using LogPageCall = int (*)(int, const NimbraLogQuery*, const NimbraLogPaging*, int32_t*, void*);
  using LogExportCall = int (*)(int, const NimbraLogExport*, NimbraExportAnswer*);
  // The caller picks the log kind by passing the library function; the remaining arguments carry
  // the operation code and the texts for the log. This works because the operation-log and
  // system-log functions have the same signature, so a function that takes a different query or
  // answer record needs its own handling.
  int CountLogs(LogCountCall pfnCall, int nPlatformHandle, const LogQueryParam& param, int nOperation,
                const char* szFunction, const char* szOk, const char* szFailed);
  // Besides the function pointer this needs bOperationLogs, because the pointer does not tell the
  // shared code which kind of page it is handling. Pass the flag and the function as a matching
  // pair; the compiler accepts any combination, as both kinds of function have the same type.
  int PageLogs(LogPageCall pfnCall, int nPlatformHandle, const LogQueryParam& param, int nValue1, int nValue2,
               int nRequestNum, bool bOperationLogs, int nOperation, const char* szFunction, const char* szOk,
               const char* szFailed);
  // The library call fills a NimbraExportAnswer at once, but that is the answer to the request and
  // not the exported file. Completion is reported separately through HandleExportFinished.
  int ExportLogs(LogExportCall pfnCall, int nPlatformHandle, const LogQueryParam& param, int nRequestNum,
                 int nOperation, const char* szFunction, const char* szOk, const char* szFailed);
  // The exports' answers: a wide text at 0 (nWideWidth), then a text of 64.
  void NotifyExportTexts(int nOperation, int nRet, int nRequestNum, const void* pAnswer, size_t nWideWidth);

  // The three quota status changes differ only in their call, code and texts.
  int SetQuotaStatus(int (*pfnCall)(int, const char*, int), int nPlatformHandle, const std::string& strChannelId,
                     int nStatus, int nOperation, const char* szFunction, const char* szOk, const char* szFailed);
  // A time read into one of the two time stores.
  void StoreTime(PlatformTimeRecord& store, const NimbraTimeRecord& time);
  // A server message shorter than its record is not read.
  template <class Record>
  static bool HoldsMessage(const void* pData, int nDataLen) {
    // The null test comes first, then the length. The cast to int matters because sizeof is
    // unsigned: without it a length of -1 would be converted to a huge unsigned value and pass the
    // test. With it, for a record of 40 bytes, -1 and 39 are refused, while 40 and 100 are
    // accepted. Longer messages pass on purpose of the comparison, so a reader must keep to the
    // fields of Record.
    return pData && nDataLen >= static_cast<int>(sizeof(Record));
  }
  // A file address as the backup and export messages log it: in the display
  // form of the host's one sensitive-word guard, as the host configured it.
  static std::string ShownFileUrl(const std::string& strFileUrl);

  // The two media lists differ only in their call, store, code and texts.
  int QueryMediaServers(int (*pfnCall)(int, const char*, void*, int), int nPlatformHandle, const std::string& strText,
                        std::vector<MediaServerEntry>& store, int nOperation, const char* szFunction,
                        const char* szOk, const char* szFailed);

  // Messages 344 and 345 share their payload and differ in the code they notify.
  void NotifySyncTask(int nOperation, const void* pData, int nDataLen);

  // A single lock keeps the rule simple, as no order among several locks has to be observed. The
  // price is that copying a long list delays every other getter and handler, so keep library
  // calls, logging and notifications outside it. It is declared ahead of the stores, and since
  // members are destroyed in reverse order it outlives them.
  boost::mutex m_cacheMutex;  // the result lock over every store below
  std::vector<LogRecordInfo> m_logPage;  // the last page of operation or system logs
  // Holds one session. Starting another transfer replaces the text, after which progress of the
  // earlier one no longer matches what is stored here.
  std::string m_deviceLogSession;        // the device-log transfer last started
  std::string m_posConfigCache;
  // The braces value-initialise both time records, so a getter called before any time was read
  // copies defined values and not whatever was in memory.
  PlatformTimeRecord m_serverTime{};
  PlatformTimeRecord m_deviceTime{};
  ExportPasswordSafeParam m_passwordSafeSwitch;  // both start true
  std::map<int, std::vector<DictionaryItem>> m_dictionaryResults;
  std::map<int, ChannelRecordQuotaInfo> m_channelQuotaResults;
  std::string m_manualBackUpFile;  // nothing writes it: its getter always answers -1
  std::vector<AutoBackUpFileInfo> m_autoBackUpFiles;
  // Starts with 1 in its first member and the rest value-initialised, so a configuration read
  // before any answer is not all zero.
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
  // Keyed by channel id, which sets it apart from the maps keyed by request number below.
  // TakeStore expects an int, so it does not serve this map; code that looks up or updates a
  // channel has to take m_cacheMutex itself and hold it until the bound ids are copied out.
  std::map<std::string, std::vector<std::string>> m_channelBindingCache;
  MessageStorageConfig m_messageStorageCache;
  FTPConfig m_ftpConfigCache;  // no operation writes it
  MailConfig m_mailConfigCache;
  LdapConfigInfo m_ldapConfigCache;
  std::map<int, std::vector<ChannelBindingRelation>> m_relationResults;
  std::map<int, std::vector<AssociateMailUser>> m_associateMailResults;
  // Two levels: the outer key is the request number, the inner key the channel id. The inner map
  // is handed out as a whole.
  std::map<int, std::map<std::string, bool>> m_bindingStatusResults;
  OutsideDataBaseInfo m_outsideDataBaseCache;  // the password in its encoded form
  std::vector<int> m_supportedDataBaseTypes;
  std::vector<OpeEventTypeInfo> m_logTypes;
  std::vector<EventTypeItem> m_systemLogTypes;
  std::vector<UpgradeTaskInfo> m_upgradeTasks;
  std::vector<UpgradePlanInfo> m_upgradePlans;
  std::vector<DeviceSoftVersionInfo> m_deviceSoftVersions;
  std::map<int, std::vector<FirewallIPAllow>> m_firewallAllowResults;
  std::map<int, FaultLogPage> m_faultLogResults;
  std::map<int, std::vector<ServersListEntry>> m_serversListResults;
};

// Joins the virtual interface to the manager, whose methods are not declared virtual. It keeps no
// results of its own: arguments go through as they came, output references are filled directly in
// the caller's object, and the manager's return value comes back unchanged. m_pManager is
// dereferenced in each call, so the manager must exist before the first call and outlive the last.
// The override keyword makes a signature that drifts from the interface fail to compile, so change
// the interface, the manager and this class together.
class CSystemConfigDelegate : public CDelegateBase<ISystemConfig, CSystemConfig> {
 public:
  using CDelegateBase::CDelegateBase;

  // A query has no output parameter, so the return value is all the caller gets at this point. The
  // configuration has to be fetched in a second call once the answer is in; a getter called
  // straight after the query may still return the earlier value.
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
  // The stored record keeps its password encoded, so treat that field as encoded when following a
  // value from the store to this output.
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
  // The parameter is called nRequestNum in the manager; it is the same number, and it must belong
  // to a relation request. The status results sit in a different map, so a number from
  // QueryVideoRelationStatue finds nothing of its own here.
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
  // Takes the text by value, unlike the neighbouring methods, because an override has to repeat
  // the parameter types of the interface exactly. The manager then receives it by const reference,
  // so no further copy is made in this call.
  int QueryAssociateMailList(std::string text) override { return m_pManager->QueryAssociateMailList(text); }
  int GetAssociateMailList(int requestNumber, std::vector<AssociateMailUser>& users) override {
    return m_pManager->GetAssociateMailList(requestNumber, users);
  }
  int ManualBackUp(const std::string& strText) override { return m_pManager->ManualBackUp(strText); }
  int GetManualBackUpFile(std::string& strFile) override { return m_pManager->GetManualBackUpFile(strFile); }
  int AutoBackUp(const AutoBackUpInfo& info) override { return m_pManager->AutoBackUp(info); }
  int QueryAutoBackUp() override { return m_pManager->QueryAutoBackUp(); }
  int GetAutoBackUpConfig(AutoBackUpInfo& info) override { return m_pManager->GetAutoBackUpConfig(info); }
  // All three texts have the same type, so the compiler cannot notice if two are exchanged; keep
  // their order identical here, in the manager and in the handler twin.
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
  // Forwarded like the rest, but the manager answers a plain 0 without starting anything. A caller
  // should not wait for a notification after this call or the next one.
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
  int QueryUserLog(const LogQueryParam& param, int nValue1, int nValue2) override {
    return m_pManager->QueryUserLog(param, nValue1, nValue2);
  }
  int QuerySystemLog(const LogQueryParam& param, int nValue1, int nValue2) override {
    return m_pManager->QuerySystemLog(param, nValue1, nValue2);
  }
  int QueryLogType() override { return m_pManager->QueryLogType(); }
  int GetLogType(std::vector<OpeEventTypeInfo>& list) override { return m_pManager->GetLogType(list); }
  int QuerySystemLogType() override { return m_pManager->QuerySystemLogType(); }
  int GetSystemLogType(std::vector<EventTypeItem>& list) override { return m_pManager->GetSystemLogType(list); }
  int GetLogPage(std::vector<LogRecordInfo>& page) override { return m_pManager->GetLogPage(page); }
  int ExportUserLog(const LogQueryParam& param) override { return m_pManager->ExportUserLog(param); }
  int ExportSystemLog(const LogQueryParam& param) override { return m_pManager->ExportSystemLog(param); }
  int QueryDeviceLog(const std::string& strDeviceId, int64_t nValue1, int64_t nValue2) override {
    return m_pManager->QueryDeviceLog(strDeviceId, nValue1, nValue2);
  }
  int QueryFaultLog(const FaultLogParam& param) override { return m_pManager->QueryFaultLog(param); }
  int GetFaultLogPage(int nRequestNum, FaultLogPage& page) override {
    return m_pManager->GetFaultLogPage(nRequestNum, page);
  }
  int ExportFaultLog(const FaultLogExportParam& param) override { return m_pManager->ExportFaultLog(param); }
  int ExportDeviceLog(const LogQueryParam& param, int nValue) override {
    return m_pManager->ExportDeviceLog(param, nValue);
  }
  // The two count queries have no getter and no store, so there is nothing to collect later. The
  // log pages are a separate request; asking for a count does not fill them.
  int QueryOpeLogCount(const LogQueryParam& param) override { return m_pManager->QueryOpeLogCount(param); }
  int QuerySystemLogCount(const LogQueryParam& param) override { return m_pManager->QuerySystemLogCount(param); }
  int AddUpgradePlan(const AddUpgradePlanInfo& info) override { return m_pManager->AddUpgradePlan(info); }
  int QueryUpgradePlanInfoList(const std::string& strText) override {
    return m_pManager->QueryUpgradePlanInfoList(strText);
  }
  int GetUpgradePlanInfoList(std::vector<UpgradePlanInfo>& list) override {
    return m_pManager->GetUpgradePlanInfoList(list);
  }
  int QueryUpgradeTaskInfoList(const QueryUpgradePlanParam& param) override {
    return m_pManager->QueryUpgradeTaskInfoList(param);
  }
  int GetUpgradeTaskInfoList(std::vector<UpgradeTaskInfo>& list) override {
    return m_pManager->GetUpgradeTaskInfoList(list);
  }
  int QueryDeviceSoftVersionInfoList() override { return m_pManager->QueryDeviceSoftVersionInfoList(); }
  int GetDeviceSoftVersionInfoList(std::vector<DeviceSoftVersionInfo>& list) override {
    return m_pManager->GetDeviceSoftVersionInfoList(list);
  }
  int ExecuteUpgradeTask(const std::vector<std::string>& ids) override { return m_pManager->ExecuteUpgradeTask(ids); }
  int DeleteUpgradePlan(const std::vector<std::string>& ids) override { return m_pManager->DeleteUpgradePlan(ids); }
  int DeleteUpgradeTask(const std::vector<std::string>& ids) override { return m_pManager->DeleteUpgradeTask(ids); }
  int DeleteUpgradePackage(const std::string& strText) override { return m_pManager->DeleteUpgradePackage(strText); }
  int SyncTimeFromServer() override { return m_pManager->SyncTimeFromServer(); }
  int SetDeviceTimeSync(const DeviceTimeParam& param) override { return m_pManager->SetDeviceTimeSync(param); }
  int GetDeviceTimeSync(const std::string& strDeviceCode) override {
    return m_pManager->GetDeviceTimeSync(strDeviceCode);
  }
  int QueryPosConfig() override { return m_pManager->QueryPosConfig(); }
  int GetPosConfig(PosConfig& config) override { return m_pManager->GetPosConfig(config); }
  int SetPosConfig(const PosConfig& config) override { return m_pManager->SetPosConfig(config); }
  // Also has no getter to follow it, although the handler twin receives a request number. The
  // number can identify the answer but does not open a stored record.
  int QueryP2PConfig() override { return m_pManager->QueryP2PConfig(); }
  int UpdateP2PConfig(bool bEnable) override { return m_pManager->UpdateP2PConfig(bEnable); }
  int QueryDictionary(int nType) override { return m_pManager->QueryDictionary(nType); }
  // The dictionary type given to QueryDictionary is not part of this call. A caller that asks for
  // several types has to remember which request number belongs to which type, and each list can be
  // collected once.
  int GetDictionary(int nRequestNum, std::vector<DictionaryItem>& list) override {
    return m_pManager->GetDictionary(nRequestNum, list);
  }
  int GetServerTime(PlatformTimeRecord& time) override { return m_pManager->GetServerTime(time); }
  int GetDeviceTime(PlatformTimeRecord& time) override { return m_pManager->GetDeviceTime(time); }
  int QueryChannelRecordQuota(const std::string& strChannelId) override {
    return m_pManager->QueryChannelRecordQuota(strChannelId);
  }
  int GetChannelRecordQuota(int nRequestNum, ChannelRecordQuotaInfo& quota) override {
    return m_pManager->GetChannelRecordQuota(nRequestNum, quota);
  }
  int SetChannelRecordQuota(const std::string& strChannelId, const ChannelRecordQuotaInfo& quota) override {
    return m_pManager->SetChannelRecordQuota(strChannelId, quota);
  }
  // This and the next two status changes end in the same private SetQuotaStatus, with a different
  // library function, operation code and log texts. A change to how the status is checked or
  // reported therefore belongs there and not in one of the three.
  int SetNormalRecordQuotaStatus(const std::string& strChannelId, int nStatus) override {
    return m_pManager->SetNormalRecordQuotaStatus(strChannelId, nStatus);
  }
  int SetMotionDetectRecordQuotaStatus(const std::string& strChannelId, int nStatus) override {
    return m_pManager->SetMotionDetectRecordQuotaStatus(strChannelId, nStatus);
  }
  int SetAlarmRecordQuotaStatus(const std::string& strChannelId, int nStatus) override {
    return m_pManager->SetAlarmRecordQuotaStatus(strChannelId, nStatus);
  }
  // The status comes first and the task second, the reverse of the record quota calls above, where
  // the channel id leads.
  int SetDataSyncTaskStatus(int nStatus, const std::string& strTask) override {
    return m_pManager->SetDataSyncTaskStatus(nStatus, strTask);
  }
  int SetPasswordSafeParam(const ExportPasswordSafeParam& param) override {
    return m_pManager->SetPasswordSafeParam(param);
  }
  int QueryPasswordSafeParam() override { return m_pManager->QueryPasswordSafeParam(); }
  // The switch getter and setter have no handler twins, while SetPasswordSafeParam and
  // QueryPasswordSafeParam do. The same record type serves both pairs, so choose by whether the
  // platform has to be involved. Until something else is stored, m_passwordSafeSwitch reads as
  // true for both of its flags.
  int GetPasswordSafeSwitch(ExportPasswordSafeParam& param) override {
    return m_pManager->GetPasswordSafeSwitch(param);
  }
  int SetPasswordSafeSwitch(const ExportPasswordSafeParam& param) override {
    return m_pManager->SetPasswordSafeSwitch(param);
  }
  int AddFirewallIPAllow(const FirewallIPAllow& info) override { return m_pManager->AddFirewallIPAllow(info); }
  // The type goes as far as the manager method; the handler twin takes the ids and a request
  // number, without the type. Look in the manager method for whatever depends on the type.
  int DeleteFirewallIPAllow(IPAllowType type, const std::vector<std::string>& ids) override {
    return m_pManager->DeleteFirewallIPAllow(type, ids);
  }
  int UpdateFirewallIPAllow(const FirewallIPAllow& info) override { return m_pManager->UpdateFirewallIPAllow(info); }
  int QueryFirewallIPAllowList(IPAllowType type, const std::string& filter) override {
    return m_pManager->QueryFirewallIPAllowList(type, filter);
  }
  // Takes the number alone, without the type or the filter of the query. Because each query has
  // its own entry, lists asked for with different types or filters do not overwrite one another,
  // and the caller matches them by number.
  int GetFirewallIPAllowList(int nRequestNum, std::vector<FirewallIPAllow>& list) override {
    return m_pManager->GetFirewallIPAllowList(nRequestNum, list);
  }
};

}  // namespace Orvane
