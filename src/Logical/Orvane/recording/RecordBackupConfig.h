#pragma once
#include <map>
#include <string>
#include <vector>

#include <utility>

#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>

#include "Orvane/IRecordBackupConfig.h"
#include "collection/PlanPage.h"
#include "frame/DelegateBase.h"
#include "frame/KeyedStore.h"
#include "frame/ManagerBase.h"

namespace Orvane {

// Backup plans of one login: plans of one channel, plans over several
// channels, their pages and logs, and file backup plans of devices. Every
// platform call takes the handle the user manager reports when the request
// is made; notifications carry the manager's own handle. Query answers are
// left in the stores below for the screens to take once.
class CRecordBackupConfig
    : public CManagerBase<CRecordBackupConfig, IRecordBackupConfigObserver, Common::ObserverOrder::NewestFirst,
                          &IRecordBackupConfigObserver::OnRecordBackupConfigNotify> {
 public:
  // The source path every log line of the manager names.
  static constexpr char kLogFile[] = "Logical/Orvane/RecordBackupConfig";

  // Operation kinds carried in the notifications.
  enum Kind {
    kQueryBackupPlanByChannelID = 0,
    kQueryBackupPlanDetail = 1,
    kAddBackupPlan = 2,
    kDelBackupPlan = 3,
    kEnableBackupPlan = 4,
    kModifyBackupPlan = 5,
    kAddBackupRecordPlan = 6,
    kDelBatchBackupPlan = 7,
    kUpdateBatchBackupPlan = 8,
    kEnableBatchBackupPlan = 9,
    kQueryBatchBackupPlans = 10,
    kQueryChannelBackupPlansByPage = 11,
    kQueryExistBackupPlanChannels = 12,
    kQueryBackupPlanOperationLogs = 13,
    kQueryBatchBackupPlanDetail = 15,
    kAddFileBackupPlan = 16,
    kDelFilePatchPlan = 17,
    kQueryFileBatchBackupPlan = 18,
    kQueryExistFilePatchPlanDevices = 19,
    kSetFilePatchPlanStatus = 20,
    kUpdateDeviceFilePatchPlan = 21,
    kAddDeviceFilePatchPlan = 22,
    kGetDeviceFilePatchPlan = 23,
    kGetDeviceFilePatchPlanList = 24,
  };

  explicit CRecordBackupConfig(int nPlatformHandle);
  ~CRecordBackupConfig();

  // Channel plans.
  int AddBackupPlan(const ChannelBackupPlan& plan);
  int ModifyBackupPlan(const ChannelBackupPlan& plan);
  int DelBackupPlan(const unsigned int& planId, const std::string& channelId);
  int EnableBackupPlan(const std::string& channelId, const unsigned int& planId, bool enable);
  int QueryBackupPlanByChannelID(const std::string& channelId);
  int QueryBackupPlanDetail(const unsigned int& planId, const std::string& channelId);
  // Batch plans.
  int AddBackupRecordPlan(const BatchBackupPlan& plan);
  int UpdateBatchBackupPlan(const BatchBackupPlan& plan);
  int DelBatchBackupPlan(const std::vector<unsigned int>& planIds);
  int EnableBatchBackupPlan(const std::vector<unsigned int>& planIds, bool enable);
  int QueryBatchBackupPlanDetail(const unsigned int& planId);
  int QueryBatchBackupPlans(const QueryRecoedPlansByPageParam& param);
  // Pages, planned channels and logs.
  int QueryChannelBackupPlansByPage(const QueryRecoedPlansByPageParam& param);
  int QueryExistBackupPlanChannels();
  int QueryBackupPlanOperationLogs(const unsigned int& planId, int pageIndex, int pageSize);
  // File plans.
  int AddDeviceFilePatchPlan(const FileBackPlanBaseInfo& plan);
  int UpdateDeviceFilePatchPlan(const FileBackPlanBaseInfo& plan);
  int AddFileBackupPlan(const FileBatchAddBackPlan& plan);
  int DelFilePatchPlan(const std::vector<unsigned int>& planIds);
  int SetFilePatchPlanStatus(const std::vector<unsigned int>& planIds, bool enable);
  int QueryExistFilePatchPlanDevices();
  int QueryFileBatchBackupPlan(const SearchFileBackupParam& param);
  int GetDeviceFilePatchPlan(int planId, const std::string& deviceId);
  int GetDeviceFilePatchPlanList(const std::string& deviceId);

  // Fetches: 0 when a stored answer was copied into out and removed, -1 when none was stored.
  int GetQueryBackupPlanByChannelIDResult(const std::string& channelId, ChannelBackupPlan& out);
  int GetQueryBackupPlanDetailResult(const unsigned int& planId, BackupPlanInfo& out);
  int GetQueryBatchBackupPlansResult(int requestNumber, std::vector<BatchBackupPlan>& out);
  int GetQueryBackupPlanOperationLogsResult(int requestNumber, std::vector<PlanOperationLog>& out);
  int GetQueryChannelBackupPlansByPageResult(int requestNumber, std::vector<ChannelBackupPlanItem>& out);
  int GetQueryBatchBackupPlanDetailResult(const unsigned int& planId, BatchBackupPlan& out);
  int GetFilePatchPlanListResult(int requestNumber, std::vector<FileBackPlanBaseInfo>& out);
  int GetDeviceFilePatchPlanResult(int requestNumber, FileBackPlanBaseInfo& out);

  // Workers, on the pool.
  int HandleAddBackupPlan(int nPlatformHandle, const ChannelBackupPlan& plan);
  int HandleModifyBackupPlan(int nPlatformHandle, const ChannelBackupPlan& plan);
  int HandleDelBackupPlan(int nPlatformHandle, unsigned int planId, const std::string& channelId);
  int HandleEnableBackupPlan(int nPlatformHandle, const std::string& channelId, unsigned int planId, bool enable);
  int HandleQueryBackupPlanByChannelID(int nPlatformHandle, const std::string& channelId, int nRequestNum);
  int HandleQueryBackupPlanDetail(int nPlatformHandle, unsigned int planId, const std::string& channelId);
  int HandleAddBackupRecordPlan(int nPlatformHandle, const BatchBackupPlan& plan);
  int HandleUpdateBatchBackupPlan(int nPlatformHandle, const BatchBackupPlan& plan);
  int HandleDelBatchBackupPlan(int nPlatformHandle, const std::vector<unsigned int>& planIds);
  int HandleEnableBatchBackupPlan(int nPlatformHandle, const std::vector<unsigned int>& planIds, bool enable);
  int HandleQueryBatchBackupPlanDetail(int nPlatformHandle, unsigned int planId, int nRequestNum);
  int HandleQueryBatchBackupPlans(int nPlatformHandle, const QueryRecoedPlansByPageParam& param, int nRequestNum);
  int HandleQueryChannelBackupPlansByPage(int nPlatformHandle, const QueryRecoedPlansByPageParam& param,
                                          int nRequestNum);
  int HandleQueryExistBackupPlanChannels(int nPlatformHandle, int nRequestNum);
  int HandleQueryBackupPlanOperationLogs(int nPlatformHandle, unsigned int planId, int pageIndex, int pageSize,
                                         int nRequestNum);
  int HandleAddDeviceFilePatchPlan(int nPlatformHandle, const FileBackPlanBaseInfo& plan);
  int HandleUpdateDeviceFilePatchPlan(int nPlatformHandle, const FileBackPlanBaseInfo& plan);
  int HandleAddFileBackupPlan(int nPlatformHandle, const FileBatchAddBackPlan& plan);
  int HandleDelFilePatchPlan(int nPlatformHandle, const std::vector<unsigned int>& planIds);
  int HandleSetFilePatchPlanStatus(int nPlatformHandle, const std::vector<unsigned int>& planIds, bool enable);
  int HandleQueryExistFilePatchPlanDevices(int nPlatformHandle);
  int HandleQueryFileBatchBackupPlan(int nPlatformHandle, const SearchFileBackupParam& param, int nRequestNum);
  int HandleGetDeviceFilePatchPlan(int nPlatformHandle, int planId, const std::string& deviceId, int nRequestNum);
  int HandleGetDeviceFilePatchPlanList(int nPlatformHandle, const std::string& deviceId, int nRequestNum);

 private:
  using Param = IRecordBackupConfigObserver::Param;

  Param NewNotice(int nKind, int nErrorCode, int nRequestNum = -1) const;
  int SaveChannelPlan(bool bUpdate, int nPlatformHandle, const ChannelBackupPlan& plan);
  int SaveBatchPlan(bool bUpdate, int nPlatformHandle, const BatchBackupPlan& plan);
  int SaveDeviceFilePlan(bool bUpdate, int nPlatformHandle, const FileBackPlanBaseInfo& plan);
  // Stores the answer under its key when the call succeeded.
  template <class Store, class Key, class Value>
  void StoreOnSuccess(int ret, Store& store, const Key& key, Value&& value) {
    if (ret != 0) return;
    boost::lock_guard<boost::mutex> lock(m_resultMutex);
    StoreEntry(store, key, std::forward<Value>(value));
  }
  // A paged answer: its rows stored under the request number on success, its
  // total notified also after a failure.
  template <class Store, class Row>
  void StoreAndNotifyPage(int nKind, int ret, int nRequestNum, Store& store, PlanPage<Row>& page) {
    Param notice = NewNotice(nKind, ret, nRequestNum);
    notice.totalCount = page.total;
    StoreOnSuccess(ret, store, nRequestNum, std::move(page.rows));
    Notify(notice);
  }
  template <class Store, class Key, class Value>
  int Take(Store& store, const Key& key, Value& out) {
    boost::lock_guard<boost::mutex> lock(m_resultMutex);
    return TakeResult(store, key, out);
  }

  boost::mutex m_resultMutex;  // guards every store below
  std::map<std::string, ChannelBackupPlan> m_channelPlans;
  std::map<int, std::vector<BatchBackupPlan>> m_batchPlanPages;
  std::map<int, std::vector<PlanOperationLog>> m_operationLogs;
  std::map<int, std::vector<ChannelBackupPlanItem>> m_channelPlanPages;
  std::map<unsigned int, BatchBackupPlan> m_batchPlanDetails;
  std::map<int, std::vector<FileBackPlanBaseInfo>> m_filePlanLists;
  std::map<int, FileBackPlanBaseInfo> m_filePlans;
};

class CRecordBackupConfigDelegate : public CDelegateBase<IRecordBackupConfig, CRecordBackupConfig> {
 public:
  using CDelegateBase::CDelegateBase;

  int GetQueryBackupPlanByChannelIDResult(const std::string& channelId, ChannelBackupPlan& out) override;
  int QueryBackupPlanByChannelID(const std::string& channelId) override;
  int QueryBatchBackupPlanDetail(const unsigned int& planId) override;
  int QueryBackupPlanDetail(const unsigned int& planId, const std::string& channelId) override;
  int GetQueryBackupPlanDetailResult(const unsigned int& planId, BackupPlanInfo& out) override;
  int AddBackupPlan(const ChannelBackupPlan& plan) override;
  int DelBackupPlan(const unsigned int& planId, const std::string& channelId) override;
  int ModifyBackupPlan(const ChannelBackupPlan& plan) override;
  int EnableBackupPlan(const std::string& channelId, const unsigned int& planId, bool enable) override;
  int AddBackupRecordPlan(const BatchBackupPlan& plan) override;
  int DelBatchBackupPlan(const std::vector<unsigned int>& planIds) override;
  int UpdateBatchBackupPlan(const BatchBackupPlan& plan) override;
  int QueryBatchBackupPlans(const QueryRecoedPlansByPageParam& param) override;
  int GetQueryBatchBackupPlansResult(int requestNumber, std::vector<BatchBackupPlan>& out) override;
  int QueryExistBackupPlanChannels() override;
  int QueryBackupPlanOperationLogs(const unsigned int& planId, int pageIndex, int pageSize) override;
  int GetQueryBackupPlanOperationLogsResult(int requestNumber, std::vector<PlanOperationLog>& out) override;
  int QueryChannelBackupPlansByPage(const QueryRecoedPlansByPageParam& param) override;
  int GetQueryChannelBackupPlansByPageResult(int requestNumber, std::vector<ChannelBackupPlanItem>& out) override;
  int EnableBatchBackupPlan(const std::vector<unsigned int>& planIds, bool enable) override;
  int GetQueryBatchBackupPlanDetailResult(const unsigned int& planId, BatchBackupPlan& out) override;
  int AddFileBackupPlan(const FileBatchAddBackPlan& plan) override;
  int DelFilePatchPlan(const std::vector<unsigned int>& planIds) override;
  int QueryFileBatchBackupPlan(const SearchFileBackupParam& param) override;
  int GetFilePatchPlanListResult(int requestNumber, std::vector<FileBackPlanBaseInfo>& out) override;
  int QueryExistFilePatchPlanDevices() override;
  int SetFilePatchPlanStatus(const std::vector<unsigned int>& planIds, bool enable) override;
  int UpdateDeviceFilePatchPlan(const FileBackPlanBaseInfo& plan) override;
  int AddDeviceFilePatchPlan(const FileBackPlanBaseInfo& plan) override;
  int GetDeviceFilePatchPlan(int planId, const std::string& deviceId) override;
  int GetDeviceFilePatchPlanResult(int requestNumber, FileBackPlanBaseInfo& out) override;
  int GetDeviceFilePatchPlanList(const std::string& deviceId) override;
};

}  // namespace Orvane
