/*
 * Declares the manager that carries out case operations and the thin delegate that exposes it
 * through the IInvestigation interface. An operation exists in up to three places: a public
 * request method, a Handle... method that does the platform work, and a Get...Result method for
 * answers too large for a notification. Request numbers tie these together: the handler stores
 * under the number, the notification carries it and the take method looks it up. A new operation
 * with a stored answer needs all of them plus its own map and a forwarding slot in the delegate.
 */
#pragma once
// The manager of investigation cases: paged case lists, case details, adding,
// changing and deleting cases, temporary cases, case types, logos, operation
// logs, statistics and the storage service's port. Lists and details are kept
// per request number until a take slot moves them out.
#include <atomic>
#include <map>
#include <string>
#include <vector>

#include <boost/thread/mutex.hpp>

#include "GroupLogical/IGroupManager.h"
#include "Orvane/IInvestigation.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

// Builds on CManagerBase, whose template arguments name this class, its observer interface and the
// order in which observers are served, here the oldest registration first. The class is final, so
// the handlers named as template arguments in the source are the ones that run.
class CInvestigation final
    : public CManagerBase<CInvestigation, IInvestigationObserver, Common::ObserverOrder::OldestFirst> {
 public:
  // Public because the logging helper in the source is a free function and reads it from outside
  // the class.
  static constexpr char kLogFile[] = "Logical/Orvane/Investigation";
  explicit CInvestigation(int nPlatformHandle);

  // Server messages the registry routes here.
  void OnRecordsDeleted(const void* pData, int nDataLen);  // 387: {kind, count, ids}

  // Readiness needs both host managers: stored only when both are given.
  void SetManagers(UserLogical::IUserManager* pUserManager, GroupLogical::IGroupManager* pGroupManager);
  // Drops both pointers without deleting them; the managers belong to the host.
  void ClearManagers();
  // Returns null before SetManagers succeeds and after ClearManagers, so callers check the pointer
  // before use.
  GroupLogical::IGroupManager* GroupManager() const { return m_pGroupManager.load(); }

  // Request methods name a handler and pass on the platform handle read at that moment. The
  // outcome of the platform call itself is delivered to observers as an error code.
  int QueryIncidentList(const QueryIncidentParam& param);
  // Take methods are paired with one request method each by map and by number. They are meaningful
  // after a notification with error code 0, because failed calls store nothing.
  int GetIncidentListResult(int nRequestNum, std::vector<IncidentSummary>& summaries);
  int QueryIncident(const std::string& caseId);
  int GetIncidentResult(int nRequestNum, IncidentDetail& detail);
  int AddIncident(const AddCaseInfo& info);
  int ModifyIncident(const ModifyCaseInfo& info);
  int GetModifyIncidentResult(int nRequestNum, ModifyIncidentResult& result);
  int DeleteIncident(const std::vector<std::string>& caseIds);
  int QueryIncidentType();
  int GetIncidentTypeResult(int nRequestNum, std::vector<IncidentType>& types);
  // Reads spareTypeResults, a map separate from the one behind GetIncidentTypeResult; numbers from
  // QueryIncidentType are filed in the latter.
  int GetSpareTypeResult(int nRequestNum, std::vector<IncidentType>& types);
  int AddIncidentType(const std::string& typeName);
  int AddTempCase(const std::string& text);
  int ModifyIncidentType(const IncidentType& type);
  int DeleteIncidentType(const std::string& typeId);
  int DeleteCaseLogo(int logoId);
  int AddIncidentLog(const IncidentLog& log);
  int QueryCaseOperateLog(const std::string& caseId);
  int GetCaseOperateLogResult(int nRequestNum, std::vector<IncidentLog>& logs);
  int GetIncidentLogoResult(int nRequestNum, std::vector<IncidentLogo>& logos);
  int QueryIncidentLogo();
  int GetIncidentStatistics();
  int CheckAddPrerequisite();
  int GetSubOssPort();

  // Handlers receive the platform handle as their first argument instead of reading it themselves,
  // so they use the one chosen when the request was made. Those ending in nRequestNum are started
  // with Request, the others with RequestWithoutNumber. They return the platform's code, or
  // kLocalFailure if the call could not be prepared.
  int HandleQueryIncidentList(int nPlatformHandle, const QueryIncidentParam& param, int nRequestNum);
  int HandleQueryIncident(int nPlatformHandle, const std::string& caseId, int nRequestNum);
  int HandleAddIncident(int nPlatformHandle, const AddCaseInfo& info);
  int HandleModifyIncident(int nPlatformHandle, const ModifyCaseInfo& info, int nRequestNum);
  int HandleDeleteIncident(int nPlatformHandle, const std::vector<std::string>& caseIds);
  int HandleQueryIncidentType(int nPlatformHandle, int nRequestNum);
  int HandleAddIncidentType(int nPlatformHandle, const std::string& typeName);
  int HandleAddTempCase(int nPlatformHandle, const std::string& text);
  int HandleModifyIncidentType(int nPlatformHandle, const IncidentType& type);
  int HandleDeleteIncidentType(int nPlatformHandle, const std::string& typeId, int nRequestNum);
  int HandleDeleteCaseLogo(int nPlatformHandle, int logoId);
  int HandleAddIncidentLog(int nPlatformHandle, const IncidentLog& log, int nRequestNum);
  int HandleQueryCaseOperateLog(int nPlatformHandle, const std::string& caseId, int nRequestNum);
  int HandleQueryIncidentLogo(int nPlatformHandle, int nRequestNum);
  int HandleGetIncidentStatistics(int nPlatformHandle);
  int HandleCheckAddPrerequisite(int nPlatformHandle);
  int HandleGetSubOssPort(int nPlatformHandle);
  // Takes no handle and returns nothing: it is queued by OnRecordsDeleted and only passes on what
  // the server announced.
  void HandleRecordsDeleted(const DeletedRecordInfo& info);

  // A fill routine that cannot allocate is answered with this code.
  static constexpr int kLocalFailure = -1;

 private:
  using CManagerBase::ClearUserManager;
  using CManagerBase::SetUserManager;

  // Pass 0 as the number for operations that have none; otherwise pass the number the answer is
  // filed under.
  Param NewResult(int nOperation, int nErrorCode, int nRequestNum) const;
  // The adds that answer with the platform's new id, request number 0.
  void NotifyNewId(int nOperation, int nErrorCode, const std::string& strNewId);
  // Stores the answer of a successful call under its request number.
  template <class Map, class Value>
  void File(int ret, Map& store, int nRequestNum, Value&& value);
  // Defined in the source file, as File is, so both templates can be instantiated only there.
  template <class Map, class Value>
  int Take(Map& store, int nRequestNum, Value& output);

  // Held for the case conversions of add and modify; they need nothing of it yet.
  std::atomic<GroupLogical::IGroupManager*> m_pGroupManager{nullptr};

  // Held only while an entry is stored or taken, never across a platform call or a notification.
  // Keep it that way: the mutex is not recursive, and observers may call take methods from their
  // callbacks.
  boost::mutex cacheMutex;  // guards the seven stores
  // Keyed by request number. Every kind of answer has its own map, so a take method handles
  // exactly one value type.
  std::map<int, std::vector<IncidentSummary>> incidentListResults;
  std::map<int, IncidentDetail> incidentResults;
  std::map<int, ModifyIncidentResult> modifyIncidentResults;
  std::map<int, std::vector<IncidentType>> spareTypeResults;  // nothing fills it
  std::map<int, std::vector<IncidentType>> incidentTypeResults;
  std::map<int, std::vector<IncidentLog>> operateLogResults;
  std::map<int, std::vector<IncidentLogo>> logoResults;
};

// Adapts the manager to the IInvestigation interface and holds no state of its own beyond what
// CDelegateBase keeps. It covers requests and takes only; server messages and SetManagers go to
// the manager directly.
class CInvestigationDelegate final : public CDelegateBase<IInvestigation, CInvestigation> {
 public:
  using CDelegateBase::CDelegateBase;

  int QueryIncidentList(const QueryIncidentParam& param) override;
  int GetIncidentListResult(int nRequestNum, std::vector<IncidentSummary>& summaries) override;
  int QueryIncident(const std::string& caseId) override;
  int GetIncidentResult(int nRequestNum, IncidentDetail& detail) override;
  int AddIncident(const AddCaseInfo& info) override;
  int ModifyIncident(const ModifyCaseInfo& info) override;
  int GetModifyIncidentResult(int nRequestNum, ModifyIncidentResult& result) override;
  int DeleteIncident(const std::vector<std::string>& caseIds) override;
  int QueryIncidentType() override;
  int GetIncidentTypeResult(int nRequestNum, std::vector<IncidentType>& types) override;
  int GetSpareTypeResult(int nRequestNum, std::vector<IncidentType>& types) override;
  int AddIncidentType(const std::string& typeName) override;
  int AddTempCase(const std::string& text) override;
  int ModifyIncidentType(const IncidentType& type) override;
  int DeleteIncidentType(const std::string& typeId) override;
  int DeleteCaseLogo(int logoId) override;
  int AddIncidentLog(const IncidentLog& log) override;
  int QueryCaseOperateLog(const std::string& caseId) override;
  int GetCaseOperateLogResult(int nRequestNum, std::vector<IncidentLog>& logs) override;
  int GetIncidentLogoResult(int nRequestNum, std::vector<IncidentLogo>& logos) override;
  int QueryIncidentLogo() override;
  int GetIncidentStatistics() override;
  int CheckAddPrerequisite() override;
  int GetSubOssPort() override;
};

}  // namespace Orvane
