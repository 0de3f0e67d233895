#pragma once
// The manager of real-time inspection: plan pages, a plan's progress and the
// last point record, kept per request number until a getter takes them; plan
// control and the batch audit of point records.
#include <map>
#include <string>
#include <vector>

#include <boost/thread/mutex.hpp>

#include "Nimbra/NimbraInspection.h"
#include "Orvane/IRealInspection.h"
#include "Orvane/InvestigationRecords.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CRealInspection final
    : public CManagerBase<CRealInspection, IRealInspectionObserver, Common::ObserverOrder::OldestFirst> {
 public:
  static constexpr char kLogFile[] = "Logical/Orvane/RealInspection";
  explicit CRealInspection(int nPlatformHandle);

  // The page query calls with the user manager's handle, the others with the
  // registry key.
  int QueryInspectPlanPagePlans(const QueryInspectPlanParam& param);
  int GetInspectPlanPagePlans(int nRequestNum, std::vector<InspectPlanInfo>& plans);
  int QueryInspectRecordProgressInfo(const std::string& planId);
  int GetInspectRecordProgressInfo(int nRequestNum, InspectPlanProgressInfo& progress);
  int ControlInspectPlan(const std::string& planId, int command);
  int QueryLastPointRecord(const LastPointRecordQueryParam& param);
  int GetLastPointRecord(int nRequestNum, LastPointRecordInfo& record);
  int BatchAuditPlanPointRecords(const AuditResultsInfo& info);

  int HandleQueryInspectPlanPagePlans(int nPlatformHandle, const QueryInspectPlanParam& param, int nRequestNum);
  int HandleQueryInspectRecordProgressInfo(int nPlatformHandle, const std::string& planId, int nRequestNum);
  int HandleControlInspectPlan(int nPlatformHandle, const std::string& planId, int command, int nRequestNum);
  int HandleQueryLastPointRecord(int nPlatformHandle, const LastPointRecordQueryParam& param, int nRequestNum);
  int HandleBatchAuditPlanPointRecords(int nPlatformHandle, const AuditResultsInfo& info, int nRequestNum);

 private:
  Param NewResult(int nOperation, int nErrorCode, int nRequestNum) const;
  template <class Map, class Value>
  int Take(Map& store, int nRequestNum, Value& output);

  boost::mutex cacheMutex;  // guards the three stores
  std::map<int, std::vector<InspectPlanInfo>> planPages;
  std::map<int, InspectPlanProgressInfo> planProgress;
  std::map<int, LastPointRecordInfo> lastPointRecords;
};

class CRealInspectionDelegate final : public CDelegateBase<IRealInspection, CRealInspection> {
 public:
  using CDelegateBase::CDelegateBase;

  int QueryInspectPlanPagePlans(const QueryInspectPlanParam& param) override;
  int GetInspectPlanPagePlans(int nRequestNum, std::vector<InspectPlanInfo>& plans) override;
  int QueryInspectRecordProgressInfo(const std::string& planId) override;
  int GetInspectRecordProgressInfo(int nRequestNum, InspectPlanProgressInfo& progress) override;
  int ControlInspectPlan(const std::string& planId, int command) override;
  int QueryLastPointRecord(const LastPointRecordQueryParam& param) override;
  int GetLastPointRecord(int nRequestNum, LastPointRecordInfo& record) override;
  int BatchAuditPlanPointRecords(const AuditResultsInfo& info) override;
};

// The last point record answer read into the program's record.
void ReadLastPointRecord(const NimbraLastPointRecordData& data, LastPointRecordInfo& record);

}  // namespace Orvane
