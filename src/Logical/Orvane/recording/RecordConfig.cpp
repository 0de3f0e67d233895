#include "recording/RecordConfig.h"

#include <boost/thread/locks.hpp>

#include "frame/KeyedStore.h"

namespace Orvane {

CRecordConfig::CRecordConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CRecordConfig") {}

CRecordConfig::~CRecordConfig() {
  // Unfetched answers are dropped here, under the lock the workers take.
  boost::lock_guard<boost::mutex> lock(m_resultMutex);
  m_channelPlans.clear();
  m_channelMotionPlans.clear();
  m_channelConfigStatus.clear();
  m_batchPlanPages.clear();
  m_operationLogs.clear();
  m_channelPlanPages.clear();
  m_channelMotionPlanPages.clear();
  m_batchPlanDetails.clear();
  m_newDevicePlans.clear();
}

CRecordConfig::Param CRecordConfig::NewNotice(int nKind, int nErrorCode, int nRequestNum) const {
  Param param = NewParam(nKind, nErrorCode);
  param.requestNumber = nRequestNum;
  return param;
}

// The plans of the channel cached last for it; the cache keeps them.
int CRecordConfig::ReadCachedPlans(const PlanCache& cache, const std::string& channelId, ChannelRecordPlans& out) {
  boost::lock_guard<boost::mutex> lock(m_resultMutex);
  return ReadEntry(cache, channelId, out) ? 0 : -1;
}

// The first plan of that id, channels in ascending id order and each
// channel's plans in list order.
int CRecordConfig::ReadCachedPlan(const PlanCache& cache, int planId, RecordPlanInfo& out) {
  boost::lock_guard<boost::mutex> lock(m_resultMutex);
  for (const auto& channel : cache)
    for (const RecordPlanInfo& plan : channel.second.plans)
      if (plan.planId == planId) {
        out = plan;
        return 0;
      }
  return -1;
}

int CRecordConfig::GetChannelRecordPlans(const std::string& channelId, ChannelRecordPlans& out) {
  return ReadCachedPlans(m_channelPlans, channelId, out);
}

int CRecordConfig::GetChannelMotionRecordPlans(const std::string& channelId, ChannelRecordPlans& out) {
  return ReadCachedPlans(m_channelMotionPlans, channelId, out);
}

int CRecordConfig::GetRecordPlan(const int& planId, RecordPlanInfo& out) { return ReadCachedPlan(m_channelPlans, planId, out); }

int CRecordConfig::GetMotionRecordPlan(const int& planId, RecordPlanInfo& out) {
  return ReadCachedPlan(m_channelMotionPlans, planId, out);
}

int CRecordConfig::GetQueryChannelRecordConfigStatusResult(int requestNumber,
                                                           std::map<std::string, ChannelRecordConfigStatus>& out) {
  boost::lock_guard<boost::mutex> lock(m_resultMutex);
  return TakeResult(m_channelConfigStatus, requestNumber, out);
}

int CRecordConfig::GetQueryBatchRecordPlansResult(int requestNumber, std::vector<BatchRecordPlanInfo>& out) {
  boost::lock_guard<boost::mutex> lock(m_resultMutex);
  return TakeResult(m_batchPlanPages, requestNumber, out);
}

int CRecordConfig::GetQueryRecordPlanOperationLogsResult(int requestNumber, std::vector<PlanOperationLog>& out) {
  boost::lock_guard<boost::mutex> lock(m_resultMutex);
  return TakeResult(m_operationLogs, requestNumber, out);
}

int CRecordConfig::GetQueryChannelRecordPlansByPageResult(int requestNumber, std::vector<ChannelRecordPlanItem>& out) {
  boost::lock_guard<boost::mutex> lock(m_resultMutex);
  return TakeResult(m_channelPlanPages, requestNumber, out);
}

int CRecordConfig::GetQueryBatchChannelMotionRecordPlansResult(int requestNumber,
                                                               std::vector<ChannelRecordPlanItem>& out) {
  boost::lock_guard<boost::mutex> lock(m_resultMutex);
  return TakeResult(m_channelMotionPlanPages, requestNumber, out);
}

int CRecordConfig::GetQueryBatchRcordPlanDeatilResult(const unsigned int& planId, BatchRecordPlanInfo& out) {
  boost::lock_guard<boost::mutex> lock(m_resultMutex);
  return TakeResult(m_batchPlanDetails, planId, out);
}

int CRecordConfig::GetQueryChannelNewDeviceRecordPlanResult(const std::string& channelId, DeviceNewRecordInfo& out) {
  boost::lock_guard<boost::mutex> lock(m_resultMutex);
  return TakeResult(m_newDevicePlans, channelId, out);
}

int CRecordConfigDelegate::QueryChannelRecordConfigStatus(const std::vector<std::string>& channelIds) {
  return m_pManager->QueryChannelRecordConfigStatus(channelIds);
}
int CRecordConfigDelegate::GetQueryChannelRecordConfigStatusResult(
    int requestNumber, std::map<std::string, ChannelRecordConfigStatus>& out) {
  return m_pManager->GetQueryChannelRecordConfigStatusResult(requestNumber, out);
}
int CRecordConfigDelegate::GetChannelRecordPlans(const std::string& channelId, ChannelRecordPlans& out) {
  return m_pManager->GetChannelRecordPlans(channelId, out);
}
int CRecordConfigDelegate::QueryRecordPlanByChannelID(const std::string& channelId) {
  return m_pManager->QueryRecordPlanByChannelID(channelId);
}
int CRecordConfigDelegate::GetRecordPlan(const int& planId, RecordPlanInfo& out) {
  return m_pManager->GetRecordPlan(planId, out);
}
int CRecordConfigDelegate::QueryRecordPlanByPlanID(const std::string& channelId, const unsigned int& planId) {
  return m_pManager->QueryRecordPlanByPlanID(channelId, planId);
}
int CRecordConfigDelegate::AddRecord(const RecordPlanInfo& plan) { return m_pManager->AddRecord(plan); }
int CRecordConfigDelegate::DelRecord(const std::string& channelId, const unsigned int& planId) {
  return m_pManager->DelRecord(channelId, planId);
}
int CRecordConfigDelegate::ModifyRecord(const RecordPlanInfo& plan) { return m_pManager->ModifyRecord(plan); }
int CRecordConfigDelegate::EnableRecord(const std::string& channelId, const unsigned int& planId, bool enable) {
  return m_pManager->EnableRecord(channelId, planId, enable);
}
int CRecordConfigDelegate::CopyRecordRecord(const unsigned int& planId, const std::vector<std::string>& channelIds) {
  return m_pManager->CopyRecordRecord(planId, channelIds);
}
int CRecordConfigDelegate::ModifyMotionRecord(const RecordPlanInfo& plan) { return m_pManager->ModifyMotionRecord(plan); }
int CRecordConfigDelegate::QueryMotionRecordPlanByChannelID(const std::string& channelId) {
  return m_pManager->QueryMotionRecordPlanByChannelID(channelId);
}
int CRecordConfigDelegate::GetChannelMotionRecordPlans(const std::string& channelId, ChannelRecordPlans& out) {
  return m_pManager->GetChannelMotionRecordPlans(channelId, out);
}
int CRecordConfigDelegate::GetMotionRecordPlan(const int& planId, RecordPlanInfo& out) {
  return m_pManager->GetMotionRecordPlan(planId, out);
}
int CRecordConfigDelegate::AddBatchChannelMotionRecordPlan(const BatchRecordPlanInfo& plan) {
  return m_pManager->AddBatchChannelMotionRecordPlan(plan);
}
int CRecordConfigDelegate::UpdateBatchChannelMotionRecordPlan(const BatchRecordPlanIdInfo& info) {
  return m_pManager->UpdateBatchChannelMotionRecordPlan(info);
}
int CRecordConfigDelegate::QueryBatchChannelMotionRecordPlans(const QueryRecoedPlansByPageParam& param) {
  return m_pManager->QueryBatchChannelMotionRecordPlans(param);
}
int CRecordConfigDelegate::GetQueryBatchChannelMotionRecordPlansResult(int requestNumber,
                                                                       std::vector<ChannelRecordPlanItem>& out) {
  return m_pManager->GetQueryBatchChannelMotionRecordPlansResult(requestNumber, out);
}
int CRecordConfigDelegate::DelBatchMotionRecordPlan(const std::vector<unsigned int>& planIds) {
  return m_pManager->DelBatchMotionRecordPlan(planIds);
}
int CRecordConfigDelegate::AddBatchMotionRecordPlan(const CopyToChannelRecordPlanInfo& info) {
  return m_pManager->AddBatchMotionRecordPlan(info);
}
int CRecordConfigDelegate::AddBatchRecordPlan(const CopyToChannelRecordPlanInfo& info) {
  return m_pManager->AddBatchRecordPlan(info);
}
int CRecordConfigDelegate::AddBatchChannelRecordPlan(const BatchRecordPlanInfo& plan) {
  return m_pManager->AddBatchChannelRecordPlan(plan);
}
int CRecordConfigDelegate::DelBatchRecordPlan(const std::vector<unsigned int>& planIds) {
  return m_pManager->DelBatchRecordPlan(planIds);
}
int CRecordConfigDelegate::UpdateBatchRecordPlan(const BatchRecordPlanInfo& plan) {
  return m_pManager->UpdateBatchRecordPlan(plan);
}
int CRecordConfigDelegate::QueryBatchRecordPlans(const QueryRecoedPlansByPageParam& param) {
  return m_pManager->QueryBatchRecordPlans(param);
}
int CRecordConfigDelegate::QueryBatchChannelRecordPlans(const QueryRecoedPlansByPageParam& param) {
  return m_pManager->QueryBatchChannelRecordPlans(param);
}
int CRecordConfigDelegate::GetQueryBatchRecordPlansResult(int requestNumber, std::vector<BatchRecordPlanInfo>& out) {
  return m_pManager->GetQueryBatchRecordPlansResult(requestNumber, out);
}
int CRecordConfigDelegate::QueryExistRecordPlanChannels(const RecordPostion& position) {
  return m_pManager->QueryExistRecordPlanChannels(position);
}
int CRecordConfigDelegate::QueryRecordPlanOperationLogs(const unsigned int& planId, int pageIndex, int pageSize) {
  return m_pManager->QueryRecordPlanOperationLogs(planId, pageIndex, pageSize);
}
int CRecordConfigDelegate::GetQueryRecordPlanOperationLogsResult(int requestNumber, std::vector<PlanOperationLog>& out) {
  return m_pManager->GetQueryRecordPlanOperationLogsResult(requestNumber, out);
}
int CRecordConfigDelegate::QueryChannelRecordPlansByPage(const QueryRecoedPlansByPageParam& param) {
  return m_pManager->QueryChannelRecordPlansByPage(param);
}
int CRecordConfigDelegate::UpdateBatchChannelRecordPlan(const BatchRecordPlanIdInfo& info) {
  return m_pManager->UpdateBatchChannelRecordPlan(info);
}
int CRecordConfigDelegate::GetQueryChannelRecordPlansByPageResult(int requestNumber,
                                                                  std::vector<ChannelRecordPlanItem>& out) {
  return m_pManager->GetQueryChannelRecordPlansByPageResult(requestNumber, out);
}
int CRecordConfigDelegate::EnableBatchRecordPlan(const unsigned int& planId, bool enable) {
  return m_pManager->EnableBatchRecordPlan(planId, enable);
}
int CRecordConfigDelegate::QueryBatchRcordPlanDeatil(const unsigned int& planId) {
  return m_pManager->QueryBatchRcordPlanDeatil(planId);
}
int CRecordConfigDelegate::GetQueryBatchRcordPlanDeatilResult(const unsigned int& planId, BatchRecordPlanInfo& out) {
  return m_pManager->GetQueryBatchRcordPlanDeatilResult(planId, out);
}
int CRecordConfigDelegate::QueryChannelNewDeviceRecordPlan(const std::string& channelId) {
  return m_pManager->QueryChannelNewDeviceRecordPlan(channelId);
}
int CRecordConfigDelegate::GetQueryChannelNewDeviceRecordPlanResult(const std::string& channelId,
                                                                    DeviceNewRecordInfo& out) {
  return m_pManager->GetQueryChannelNewDeviceRecordPlanResult(channelId, out);
}
int CRecordConfigDelegate::SetChannelNewDeviceRecordPlan(const DeviceNewRecordInfo& plan) {
  return m_pManager->SetChannelNewDeviceRecordPlan(plan);
}

}  // namespace Orvane
