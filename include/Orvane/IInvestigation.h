#pragma once
// What the screens see of the manager of investigation cases.
#include <string>
#include <vector>

#include <boost/enable_shared_from_this.hpp>

#include "Orvane/InvestigationRecords.h"

namespace Orvane {

class IInvestigationObserver {
 public:
  enum Operation {
    eQueryIncidentList = 0,
    eQueryIncident = 1,
    eAddIncident = 2,
    eModifyIncident = 3,
    eDeleteIncident = 4,
    eQueryIncidentType = 5,
    eAddIncidentType = 6,
    eModifyIncidentType = 7,
    eDeleteIncidentType = 8,
    eAddIncidentLog = 9,
    eQueryCaseOperateLog = 10,
    eQueryIncidentLogo = 11,
    eGetIncidentStatistics = 12,
    eCheckAddPrerequisite = 13,
    eGetSubOssPort = 14,
    eAddTempCase = 15,
    eDeleteCaseLogo = 16,
    eRecordsDeleted = 17,  // a server message
  };

  struct Param {
    int managerId = 0;
    int operation = 0;
    std::string spareText;
    int errorCode = 0;
    int requestNumber = 0;
    std::string recordId;
    int result1 = 0;
    int result2 = 0;
    int result3 = 0;
    int deletedKind = 0;
    std::vector<std::string> deletedIds;
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IInvestigationObserver() = default;
};

// Requests return the request number, or 0 for those the notification answers
// with number 0; -1 when the manager is not ready. Takes return 0 and move the
// stored result out once, or -1 with the output untouched.
class IInvestigation : public boost::enable_shared_from_this<IInvestigation> {
 public:
  virtual ~IInvestigation() = default;
  virtual int QueryIncidentList(const QueryIncidentParam& param) = 0;
  virtual int GetIncidentListResult(int nRequestNum, std::vector<IncidentSummary>& summaries) = 0;
  virtual int QueryIncident(const std::string& caseId) = 0;
  virtual int GetIncidentResult(int nRequestNum, IncidentDetail& detail) = 0;
  virtual int AddIncident(const AddCaseInfo& info) = 0;
  virtual int ModifyIncident(const ModifyCaseInfo& info) = 0;
  virtual int GetModifyIncidentResult(int nRequestNum, ModifyIncidentResult& result) = 0;
  virtual int DeleteIncident(const std::vector<std::string>& caseIds) = 0;
  virtual int QueryIncidentType() = 0;
  virtual int GetIncidentTypeResult(int nRequestNum, std::vector<IncidentType>& types) = 0;
  virtual int GetSpareTypeResult(int nRequestNum, std::vector<IncidentType>& types) = 0;
  virtual int AddIncidentType(const std::string& typeName) = 0;
  virtual int AddTempCase(const std::string& text) = 0;
  virtual int ModifyIncidentType(const IncidentType& type) = 0;
  virtual int DeleteIncidentType(const std::string& typeId) = 0;
  virtual int DeleteCaseLogo(int logoId) = 0;
  virtual int AddIncidentLog(const IncidentLog& log) = 0;
  virtual int QueryCaseOperateLog(const std::string& caseId) = 0;
  virtual int GetCaseOperateLogResult(int nRequestNum, std::vector<IncidentLog>& logs) = 0;
  virtual int GetIncidentLogoResult(int nRequestNum, std::vector<IncidentLogo>& logos) = 0;
  virtual int QueryIncidentLogo() = 0;
  virtual int GetIncidentStatistics() = 0;
  virtual int CheckAddPrerequisite() = 0;
  virtual int GetSubOssPort() = 0;
  virtual bool AddObserver(IInvestigationObserver* pObserver) = 0;
  virtual bool RemoveObserver(IInvestigationObserver* pObserver) = 0;
};

}  // namespace Orvane
