#pragma once
// What the screens see of the manager of real-time inspection plans and point records.
#include <cstdint>
#include <string>
#include <vector>

#include <boost/enable_shared_from_this.hpp>

namespace Orvane {

struct QueryInspectPlanParam {
  int number1 = 0;
  int number2 = 0;
  int number3 = 0;
  std::string text;  // sent as char[512]
  int number4 = 0;
  int number5 = 0;
};

struct InspectPlanInfo {
  std::string text1;
  std::string text2;
  std::string text3;
  std::string text4;
  std::string text5;
  int number1 = 0;
  int64_t number2 = 0;
  int64_t number3 = 0;
  bool flag = false;
};

struct InspectPointItemInfo {
  int number1 = 0;
  int number2 = 0;
  int number3 = 0;
  std::string text1;
  std::string text2;
  std::string text3;
  std::string text4;
};

struct InspectPointGroupInfo {
  std::string text1;
  std::string text2;
  int number = 0;
  std::vector<InspectPointItemInfo> items;
};

struct InspectPlanProgressInfo {
  int number = 0;
  std::vector<InspectPointGroupInfo> groups;
};

struct LastPointRecordQueryParam {
  std::string text1;
  std::string text2;
  std::string text3;
};

struct LastPointRecordInfo {
  std::string text1;
  std::string text2;
  std::string text3;
  std::string text4;
  std::string text5;
  std::string text6;
  std::string text7;
  std::string text8;
  int number1 = 0;
  int number2 = 0;
  int64_t number3 = 0;
  std::string text9;
  std::string text10;
  std::string text11;
  std::string text12;
  std::string text13;
  int number4 = 0;
  std::string text14;
  std::string text15;
  std::string text16;
  std::string text17;
  int number5 = 0;
  std::string text18;
  std::string text19;
  std::string text20;
  int number6 = 0;
  int number7 = 0;
};

struct AuditResultsInfo {
  int number = 0;
  std::vector<std::string> pointRecordIds;  // each sent as char[64]
  std::string text1;                        // char[2048]
  std::string text2;                        // char[128]
  std::string text3;                        // char[128]
};

class IRealInspectionObserver {
 public:
  enum Operation {
    eQueryInspectPlanPagePlans = 0,
    eQueryInspectRecordProgressInfo = 1,
    eControlInspectPlan = 2,
    eQueryLastPointRecord = 3,
    eBatchAuditPlanPointRecords = 4,
  };

  struct Param {
    int managerId = 0;
    int operation = 0;
    int errorCode = 0;
    int requestNumber = 0;
    int totalCount = 0;   // the plan page's total
    std::string planId;   // the progress query's plan
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IRealInspectionObserver() = default;
};

// Requests return the request number, -1 when the manager is not ready; the
// getters hand a stored result out once (0), else -1 with the output untouched.
class IRealInspection : public boost::enable_shared_from_this<IRealInspection> {
 public:
  virtual ~IRealInspection() = default;
  virtual int QueryInspectPlanPagePlans(const QueryInspectPlanParam& param) = 0;
  virtual int GetInspectPlanPagePlans(int nRequestNum, std::vector<InspectPlanInfo>& plans) = 0;
  virtual int QueryInspectRecordProgressInfo(const std::string& planId) = 0;
  virtual int GetInspectRecordProgressInfo(int nRequestNum, InspectPlanProgressInfo& progress) = 0;
  virtual int ControlInspectPlan(const std::string& planId, int command) = 0;
  virtual int QueryLastPointRecord(const LastPointRecordQueryParam& param) = 0;
  virtual int GetLastPointRecord(int nRequestNum, LastPointRecordInfo& record) = 0;
  virtual int BatchAuditPlanPointRecords(const AuditResultsInfo& info) = 0;
  virtual bool AddObserver(IRealInspectionObserver* pObserver) = 0;
  virtual bool RemoveObserver(IRealInspectionObserver* pObserver) = 0;
};

}  // namespace Orvane
