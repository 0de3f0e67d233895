#include "recording/RecordBackupConfig.h"

namespace Orvane {

CRecordBackupConfig::CRecordBackupConfig(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CRecordBackupConfig") {}

CRecordBackupConfig::~CRecordBackupConfig() {
  // Unfetched answers are dropped here, under the lock the workers take.
  boost::lock_guard<boost::mutex> lock(m_resultMutex);
  m_channelPlans.clear();
  m_batchPlanPages.clear();
  m_operationLogs.clear();
  m_channelPlanPages.clear();
  m_batchPlanDetails.clear();
  m_filePlanLists.clear();
  m_filePlans.clear();
}

CRecordBackupConfig::Param CRecordBackupConfig::NewNotice(int nKind, int nErrorCode, int nRequestNum) const {
  Param param = NewParam(nKind, nErrorCode);
  param.requestNumber = nRequestNum;
  return param;
}

int CRecordBackupConfig::GetQueryBackupPlanByChannelIDResult(const std::string& channelId, ChannelBackupPlan& out) {
  return Take(m_channelPlans, channelId, out);
}

// No key of its own: the first channel, in ascending id order, whose plan has that id.
int CRecordBackupConfig::GetQueryBackupPlanDetailResult(const unsigned int& planId, BackupPlanInfo& out) {
  boost::lock_guard<boost::mutex> lock(m_resultMutex);
  for (auto entry = m_channelPlans.begin(); entry != m_channelPlans.end(); ++entry) {
    if (entry->second.plan.planId != planId) continue;
    out = entry->second.plan;
    m_channelPlans.erase(entry);
    return 0;
  }
  return -1;
}

int CRecordBackupConfig::GetQueryBatchBackupPlansResult(int requestNumber, std::vector<BatchBackupPlan>& out) {
  return Take(m_batchPlanPages, requestNumber, out);
}

int CRecordBackupConfig::GetQueryBackupPlanOperationLogsResult(int requestNumber, std::vector<PlanOperationLog>& out) {
  return Take(m_operationLogs, requestNumber, out);
}

int CRecordBackupConfig::GetQueryChannelBackupPlansByPageResult(int requestNumber,
                                                                std::vector<ChannelBackupPlanItem>& out) {
  return Take(m_channelPlanPages, requestNumber, out);
}

int CRecordBackupConfig::GetQueryBatchBackupPlanDetailResult(const unsigned int& planId, BatchBackupPlan& out) {
  return Take(m_batchPlanDetails, planId, out);
}

int CRecordBackupConfig::GetFilePatchPlanListResult(int requestNumber, std::vector<FileBackPlanBaseInfo>& out) {
  return Take(m_filePlanLists, requestNumber, out);
}

int CRecordBackupConfig::GetDeviceFilePatchPlanResult(int requestNumber, FileBackPlanBaseInfo& out) {
  return Take(m_filePlans, requestNumber, out);
}

int CRecordBackupConfigDelegate::GetQueryBackupPlanByChannelIDResult(const std::string& channelId,
                                                                     ChannelBackupPlan& out) {
  return m_pManager->GetQueryBackupPlanByChannelIDResult(channelId, out);
}
int CRecordBackupConfigDelegate::QueryBackupPlanByChannelID(const std::string& channelId) {
  return m_pManager->QueryBackupPlanByChannelID(channelId);
}
int CRecordBackupConfigDelegate::QueryBatchBackupPlanDetail(const unsigned int& planId) {
  return m_pManager->QueryBatchBackupPlanDetail(planId);
}
int CRecordBackupConfigDelegate::QueryBackupPlanDetail(const unsigned int& planId, const std::string& channelId) {
  return m_pManager->QueryBackupPlanDetail(planId, channelId);
}
int CRecordBackupConfigDelegate::GetQueryBackupPlanDetailResult(const unsigned int& planId, BackupPlanInfo& out) {
  return m_pManager->GetQueryBackupPlanDetailResult(planId, out);
}
int CRecordBackupConfigDelegate::AddBackupPlan(const ChannelBackupPlan& plan) { return m_pManager->AddBackupPlan(plan); }
int CRecordBackupConfigDelegate::DelBackupPlan(const unsigned int& planId, const std::string& channelId) {
  return m_pManager->DelBackupPlan(planId, channelId);
}
int CRecordBackupConfigDelegate::ModifyBackupPlan(const ChannelBackupPlan& plan) {
  return m_pManager->ModifyBackupPlan(plan);
}
int CRecordBackupConfigDelegate::EnableBackupPlan(const std::string& channelId, const unsigned int& planId,
                                                  bool enable) {
  return m_pManager->EnableBackupPlan(channelId, planId, enable);
}
int CRecordBackupConfigDelegate::AddBackupRecordPlan(const BatchBackupPlan& plan) {
  return m_pManager->AddBackupRecordPlan(plan);
}
int CRecordBackupConfigDelegate::DelBatchBackupPlan(const std::vector<unsigned int>& planIds) {
  return m_pManager->DelBatchBackupPlan(planIds);
}
int CRecordBackupConfigDelegate::UpdateBatchBackupPlan(const BatchBackupPlan& plan) {
  return m_pManager->UpdateBatchBackupPlan(plan);
}
int CRecordBackupConfigDelegate::QueryBatchBackupPlans(const QueryRecoedPlansByPageParam& param) {
  return m_pManager->QueryBatchBackupPlans(param);
}
int CRecordBackupConfigDelegate::GetQueryBatchBackupPlansResult(int requestNumber, std::vector<BatchBackupPlan>& out) {
  return m_pManager->GetQueryBatchBackupPlansResult(requestNumber, out);
}
int CRecordBackupConfigDelegate::QueryExistBackupPlanChannels() { return m_pManager->QueryExistBackupPlanChannels(); }
int CRecordBackupConfigDelegate::QueryBackupPlanOperationLogs(const unsigned int& planId, int pageIndex, int pageSize) {
  return m_pManager->QueryBackupPlanOperationLogs(planId, pageIndex, pageSize);
}
int CRecordBackupConfigDelegate::GetQueryBackupPlanOperationLogsResult(int requestNumber,
                                                                       std::vector<PlanOperationLog>& out) {
  return m_pManager->GetQueryBackupPlanOperationLogsResult(requestNumber, out);
}
int CRecordBackupConfigDelegate::QueryChannelBackupPlansByPage(const QueryRecoedPlansByPageParam& param) {
  return m_pManager->QueryChannelBackupPlansByPage(param);
}
int CRecordBackupConfigDelegate::GetQueryChannelBackupPlansByPageResult(int requestNumber,
                                                                        std::vector<ChannelBackupPlanItem>& out) {
  return m_pManager->GetQueryChannelBackupPlansByPageResult(requestNumber, out);
}
int CRecordBackupConfigDelegate::EnableBatchBackupPlan(const std::vector<unsigned int>& planIds, bool enable) {
  return m_pManager->EnableBatchBackupPlan(planIds, enable);
}
int CRecordBackupConfigDelegate::GetQueryBatchBackupPlanDetailResult(const unsigned int& planId, BatchBackupPlan& out) {
  return m_pManager->GetQueryBatchBackupPlanDetailResult(planId, out);
}
int CRecordBackupConfigDelegate::AddFileBackupPlan(const FileBatchAddBackPlan& plan) {
  return m_pManager->AddFileBackupPlan(plan);
}
int CRecordBackupConfigDelegate::DelFilePatchPlan(const std::vector<unsigned int>& planIds) {
  return m_pManager->DelFilePatchPlan(planIds);
}
int CRecordBackupConfigDelegate::QueryFileBatchBackupPlan(const SearchFileBackupParam& param) {
  return m_pManager->QueryFileBatchBackupPlan(param);
}
int CRecordBackupConfigDelegate::GetFilePatchPlanListResult(int requestNumber, std::vector<FileBackPlanBaseInfo>& out) {
  return m_pManager->GetFilePatchPlanListResult(requestNumber, out);
}
int CRecordBackupConfigDelegate::QueryExistFilePatchPlanDevices() { return m_pManager->QueryExistFilePatchPlanDevices(); }
int CRecordBackupConfigDelegate::SetFilePatchPlanStatus(const std::vector<unsigned int>& planIds, bool enable) {
  return m_pManager->SetFilePatchPlanStatus(planIds, enable);
}
int CRecordBackupConfigDelegate::UpdateDeviceFilePatchPlan(const FileBackPlanBaseInfo& plan) {
  return m_pManager->UpdateDeviceFilePatchPlan(plan);
}
int CRecordBackupConfigDelegate::AddDeviceFilePatchPlan(const FileBackPlanBaseInfo& plan) {
  return m_pManager->AddDeviceFilePatchPlan(plan);
}
int CRecordBackupConfigDelegate::GetDeviceFilePatchPlan(int planId, const std::string& deviceId) {
  return m_pManager->GetDeviceFilePatchPlan(planId, deviceId);
}
int CRecordBackupConfigDelegate::GetDeviceFilePatchPlanResult(int requestNumber, FileBackPlanBaseInfo& out) {
  return m_pManager->GetDeviceFilePatchPlanResult(requestNumber, out);
}
int CRecordBackupConfigDelegate::GetDeviceFilePatchPlanList(const std::string& deviceId) {
  return m_pManager->GetDeviceFilePatchPlanList(deviceId);
}

}  // namespace Orvane
