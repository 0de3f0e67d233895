#pragma once
// The manager of system-wide server settings. Its operations are split over
// files by area (SystemConfig*.cpp); this file holds what they share: the
// request road of the base, the one result lock over every store, and the
// three kinds of store (latest value, emptied by its getter, keyed by request
// number and taken once).
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>

#include "Orvane/ISystemConfig.h"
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

  // Messages 344 and 345 share their payload and differ in the code they notify.
  void NotifySyncTask(int nOperation, const void* pData, int nDataLen);

  boost::mutex m_cacheMutex;  // the result lock over every store below
  std::map<int, std::vector<FirewallIPAllow>> m_firewallAllowResults;
};

class CSystemConfigDelegate : public CDelegateBase<ISystemConfig, CSystemConfig> {
 public:
  using CDelegateBase::CDelegateBase;

  int ReservedLogOperation() override { return m_pManager->ReservedLogOperation(); }
  int ReservedServerOperation() override { return m_pManager->ReservedServerOperation(); }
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
