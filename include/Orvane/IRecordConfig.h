#pragma once
// What the screens see of the manager of storage plans and record plans of channels.
#include <map>
#include <string>
#include <vector>

#include <boost/enable_shared_from_this.hpp>

#include "Orvane/RecordPlanRecords.h"

namespace Orvane {

class IRecordConfigObserver {
 public:
  struct Param {
    int sdkHandle = 0;
    int operationType = 0;
    std::string text;
    int planId = -1;
    std::vector<std::string> data;
    int errorCode = 0;
    int requestNumber = -1;
    int totalCount = 0;
  };
  virtual void OnRecordConfigNotify(const Param& param) = 0;
  virtual ~IRecordConfigObserver() = default;
};

// Operations return the request number (or 0 where noted), -1 when the
// manager is not ready. Fetches return 0 when an answer was found and copied
// into the out-argument, -1 when none was.
class IRecordConfig : public boost::enable_shared_from_this<IRecordConfig> {
 public:
  virtual ~IRecordConfig() = default;
  virtual int QueryChannelRecordConfigStatus(const std::vector<std::string>& channelIds) = 0;
  virtual int GetQueryChannelRecordConfigStatusResult(int requestNumber,
                                                      std::map<std::string, ChannelRecordConfigStatus>& out) = 0;
  virtual int GetChannelRecordPlans(const std::string& channelId, ChannelRecordPlans& out) = 0;
  virtual int QueryRecordPlanByChannelID(const std::string& channelId) = 0;
  virtual int GetRecordPlan(const int& planId, RecordPlanInfo& out) = 0;
  virtual int QueryRecordPlanByPlanID(const std::string& channelId, const unsigned int& planId) = 0;
  virtual int AddRecord(const RecordPlanInfo& plan) = 0;
  virtual int DelRecord(const std::string& channelId, const unsigned int& planId) = 0;
  virtual int ModifyRecord(const RecordPlanInfo& plan) = 0;
  virtual int EnableRecord(const std::string& channelId, const unsigned int& planId, bool enable) = 0;
  virtual int CopyRecordRecord(const unsigned int& planId, const std::vector<std::string>& channelIds) = 0;  // 0
  virtual int ModifyMotionRecord(const RecordPlanInfo& plan) = 0;
  virtual int QueryMotionRecordPlanByChannelID(const std::string& channelId) = 0;
  virtual int GetChannelMotionRecordPlans(const std::string& channelId, ChannelRecordPlans& out) = 0;
  virtual int GetMotionRecordPlan(const int& planId, RecordPlanInfo& out) = 0;
  virtual int AddBatchChannelMotionRecordPlan(const BatchRecordPlanInfo& plan) = 0;
  virtual int UpdateBatchChannelMotionRecordPlan(const BatchRecordPlanIdInfo& info) = 0;
  virtual int QueryBatchChannelMotionRecordPlans(const QueryRecoedPlansByPageParam& param) = 0;
  virtual int GetQueryBatchChannelMotionRecordPlansResult(int requestNumber,
                                                          std::vector<ChannelRecordPlanItem>& out) = 0;
  virtual int DelBatchMotionRecordPlan(const std::vector<unsigned int>& planIds) = 0;
  virtual int AddBatchMotionRecordPlan(const CopyToChannelRecordPlanInfo& info) = 0;   // 0
  virtual int AddBatchRecordPlan(const CopyToChannelRecordPlanInfo& info) = 0;         // 0
  virtual int AddBatchChannelRecordPlan(const BatchRecordPlanInfo& plan) = 0;          // 0
  virtual int DelBatchRecordPlan(const std::vector<unsigned int>& planIds) = 0;        // 0
  virtual int UpdateBatchRecordPlan(const BatchRecordPlanInfo& plan) = 0;              // 0
  virtual int QueryBatchRecordPlans(const QueryRecoedPlansByPageParam& param) = 0;
  virtual int QueryBatchChannelRecordPlans(const QueryRecoedPlansByPageParam& param) = 0;
  virtual int GetQueryBatchRecordPlansResult(int requestNumber, std::vector<BatchRecordPlanInfo>& out) = 0;
  virtual int QueryExistRecordPlanChannels(const RecordPostion& position) = 0;
  virtual int QueryRecordPlanOperationLogs(const unsigned int& planId, int pageIndex, int pageSize) = 0;
  virtual int GetQueryRecordPlanOperationLogsResult(int requestNumber, std::vector<PlanOperationLog>& out) = 0;
  virtual int QueryChannelRecordPlansByPage(const QueryRecoedPlansByPageParam& param) = 0;
  virtual int UpdateBatchChannelRecordPlan(const BatchRecordPlanIdInfo& info) = 0;
  virtual int GetQueryChannelRecordPlansByPageResult(int requestNumber, std::vector<ChannelRecordPlanItem>& out) = 0;
  virtual int EnableBatchRecordPlan(const unsigned int& planId, bool enable) = 0;  // 0
  virtual int QueryBatchRcordPlanDeatil(const unsigned int& planId) = 0;
  virtual int GetQueryBatchRcordPlanDeatilResult(const unsigned int& planId, BatchRecordPlanInfo& out) = 0;
  virtual int QueryChannelNewDeviceRecordPlan(const std::string& channelId) = 0;
  virtual int GetQueryChannelNewDeviceRecordPlanResult(const std::string& channelId, DeviceNewRecordInfo& out) = 0;
  virtual int SetChannelNewDeviceRecordPlan(const DeviceNewRecordInfo& plan) = 0;
  virtual bool AddObserver(IRecordConfigObserver* pObserver) = 0;
  virtual bool RemoveObserver(IRecordConfigObserver* pObserver) = 0;
};

}  // namespace Orvane
