#pragma once
// What the screens see of the manager of backup plans of channels and devices.
#include <string>
#include <vector>

#include <boost/enable_shared_from_this.hpp>

#include "Orvane/BackupPlanRecords.h"

namespace Orvane {

class IRecordBackupConfigObserver {
 public:
  struct Param {
    int sdkHandle = 0;
    int operationType = 0;
    std::string text;
    int planId = -1;
    int errorCode = 0;
    int requestNumber = -1;
    int totalCount = 0;
    std::vector<std::string> data;
  };
  virtual void OnRecordBackupConfigNotify(const Param& param) = 0;
  virtual ~IRecordBackupConfigObserver() = default;
};

// Operations return the request number or 0 (noted), -1 when the manager is
// not ready. Fetches return 0 when a stored answer was copied into the
// out-argument and removed, -1 when none was stored.
class IRecordBackupConfig : public boost::enable_shared_from_this<IRecordBackupConfig> {
 public:
  virtual ~IRecordBackupConfig() = default;
  virtual int GetQueryBackupPlanByChannelIDResult(const std::string& channelId, ChannelBackupPlan& out) = 0;
  virtual int QueryBackupPlanByChannelID(const std::string& channelId) = 0;
  virtual int QueryBatchBackupPlanDetail(const unsigned int& planId) = 0;
  virtual int QueryBackupPlanDetail(const unsigned int& planId, const std::string& channelId) = 0;  // 0
  virtual int GetQueryBackupPlanDetailResult(const unsigned int& planId, BackupPlanInfo& out) = 0;
  virtual int AddBackupPlan(const ChannelBackupPlan& plan) = 0;                                       // 0
  virtual int DelBackupPlan(const unsigned int& planId, const std::string& channelId) = 0;           // 0
  virtual int ModifyBackupPlan(const ChannelBackupPlan& plan) = 0;                                    // 0
  virtual int EnableBackupPlan(const std::string& channelId, const unsigned int& planId, bool enable) = 0;  // 0
  virtual int AddBackupRecordPlan(const BatchBackupPlan& plan) = 0;                                   // 0
  virtual int DelBatchBackupPlan(const std::vector<unsigned int>& planIds) = 0;                       // 0
  virtual int UpdateBatchBackupPlan(const BatchBackupPlan& plan) = 0;                                 // 0
  virtual int QueryBatchBackupPlans(const QueryRecoedPlansByPageParam& param) = 0;
  virtual int GetQueryBatchBackupPlansResult(int requestNumber, std::vector<BatchBackupPlan>& out) = 0;
  virtual int QueryExistBackupPlanChannels() = 0;
  virtual int QueryBackupPlanOperationLogs(const unsigned int& planId, int pageIndex, int pageSize) = 0;
  virtual int GetQueryBackupPlanOperationLogsResult(int requestNumber, std::vector<PlanOperationLog>& out) = 0;
  virtual int QueryChannelBackupPlansByPage(const QueryRecoedPlansByPageParam& param) = 0;
  virtual int GetQueryChannelBackupPlansByPageResult(int requestNumber, std::vector<ChannelBackupPlanItem>& out) = 0;
  virtual int EnableBatchBackupPlan(const std::vector<unsigned int>& planIds, bool enable) = 0;  // 0
  virtual int GetQueryBatchBackupPlanDetailResult(const unsigned int& planId, BatchBackupPlan& out) = 0;
  virtual int AddFileBackupPlan(const FileBatchAddBackPlan& plan) = 0;                   // 0
  virtual int DelFilePatchPlan(const std::vector<unsigned int>& planIds) = 0;            // 0
  virtual int QueryFileBatchBackupPlan(const SearchFileBackupParam& param) = 0;
  virtual int GetFilePatchPlanListResult(int requestNumber, std::vector<FileBackPlanBaseInfo>& out) = 0;
  virtual int QueryExistFilePatchPlanDevices() = 0;                                      // 0
  virtual int SetFilePatchPlanStatus(const std::vector<unsigned int>& planIds, bool enable) = 0;  // 0
  virtual int UpdateDeviceFilePatchPlan(const FileBackPlanBaseInfo& plan) = 0;           // 0
  virtual int AddDeviceFilePatchPlan(const FileBackPlanBaseInfo& plan) = 0;              // 0
  virtual int GetDeviceFilePatchPlan(int planId, const std::string& deviceId) = 0;
  virtual int GetDeviceFilePatchPlanResult(int requestNumber, FileBackPlanBaseInfo& out) = 0;
  virtual int GetDeviceFilePatchPlanList(const std::string& deviceId) = 0;
  virtual bool AddObserver(IRecordBackupConfigObserver* pObserver) = 0;
  virtual bool RemoveObserver(IRecordBackupConfigObserver* pObserver) = 0;
};

}  // namespace Orvane
