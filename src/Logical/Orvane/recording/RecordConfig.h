#pragma once
#include <map>
#include <utility>
#include <string>
#include <vector>

#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>

#include "Orvane/IRecordConfig.h"
#include "collection/PlanPage.h"
#include "frame/DelegateBase.h"
#include "frame/KeyedStore.h"
#include "frame/ManagerBase.h"

namespace Orvane {

// Storage plans (one plan of one channel, with motion-detection plans as a
// second family) and record plans (one plan over several channels) of one
// login. Every platform call takes the handle the user manager reports when
// the request is made; notifications carry the manager's own handle. Answers
// larger than a notification are left in the result stores below for the
// screens to fetch.
class CRecordConfig : public CManagerBase<CRecordConfig, IRecordConfigObserver, Common::ObserverOrder::NewestFirst,
                                          &IRecordConfigObserver::OnRecordConfigNotify> {
 public:
  // The source path every log line of the manager names.
  static constexpr char kLogFile[] = "Logical/Orvane/RecordConfig";

  // Operation kinds carried in the notifications.
  enum Kind {
    kAddRecord = 2,
    kDelRecord = 3,
    kModifyRecord = 6,
    kModifyMotionRecord = 7,
    kEnableRecord = 8,
    kCopyRecordRecord = 9,
    kQueryRecordPlanByChannelID = 10,
    kQueryMotionRecordPlanByChannelID = 11,
    kQueryRecordPlanByPlanID = 12,
    kQueryChannelRecordConfigStatus = 13,
    kAddBatchRecordPlan = 14,
    kAddBatchMotionRecordPlan = 15,
    kDelBatchRecordPlan = 16,
    kDelBatchMotionRecordPlan = 17,
    kUpdateBatchRecordPlan = 18,
    kQueryBatchRecordPlans = 19,
    kQueryChannelRecordPlansByPage = 20,
    kQueryExistRecordPlanChannels = 21,
    kQueryRecordPlanOperationLogs = 22,
    kEnableBatchRecordPlan = 23,
    kQueryBatchRcordPlanDeatil = 24,
    kAddBatchChannelRecordPlan = 25,
    kAddBatchChannelMotionRecordPlan = 26,
    kQueryBatchChannelRecordPlans = 27,
    kQueryBatchChannelMotionRecordPlans = 28,
    kUpdateBatchChannelRecordPlan = 29,
    kUpdateBatchChannelMotionRecordPlan = 30,
    kQueryChannelNewDeviceRecordPlan = 31,
    kSetChannelNewDeviceRecordPlan = 32,
  };

  explicit CRecordConfig(int nPlatformHandle);
  ~CRecordConfig();

  // Storage plans.
  int AddRecord(const RecordPlanInfo& plan);
  int ModifyRecord(const RecordPlanInfo& plan);
  int ModifyMotionRecord(const RecordPlanInfo& plan);
  int DelRecord(const std::string& channelId, const unsigned int& planId);
  int EnableRecord(const std::string& channelId, const unsigned int& planId, bool enable);
  int QueryRecordPlanByChannelID(const std::string& channelId);
  int QueryMotionRecordPlanByChannelID(const std::string& channelId);
  int QueryRecordPlanByPlanID(const std::string& channelId, const unsigned int& planId);
  int CopyRecordRecord(const unsigned int& planId, const std::vector<std::string>& channelIds);
  int DelBatchRecordPlan(const std::vector<unsigned int>& planIds);
  int DelBatchMotionRecordPlan(const std::vector<unsigned int>& planIds);
  int QueryChannelRecordConfigStatus(const std::vector<std::string>& channelIds);
  int QueryChannelRecordPlansByPage(const QueryRecoedPlansByPageParam& param);
  int QueryRecordPlanOperationLogs(const unsigned int& planId, int pageIndex, int pageSize);

  // Record plans.
  int AddBatchChannelRecordPlan(const BatchRecordPlanInfo& plan);
  int AddBatchChannelMotionRecordPlan(const BatchRecordPlanInfo& plan);
  int AddBatchRecordPlan(const CopyToChannelRecordPlanInfo& info);
  int AddBatchMotionRecordPlan(const CopyToChannelRecordPlanInfo& info);
  int UpdateBatchRecordPlan(const BatchRecordPlanInfo& plan);
  int UpdateBatchChannelRecordPlan(const BatchRecordPlanIdInfo& info);
  int UpdateBatchChannelMotionRecordPlan(const BatchRecordPlanIdInfo& info);
  int EnableBatchRecordPlan(const unsigned int& planId, bool enable);
  int QueryBatchRecordPlans(const QueryRecoedPlansByPageParam& param);
  int QueryBatchChannelRecordPlans(const QueryRecoedPlansByPageParam& param);
  int QueryBatchChannelMotionRecordPlans(const QueryRecoedPlansByPageParam& param);
  int QueryBatchRcordPlanDeatil(const unsigned int& planId);
  int QueryExistRecordPlanChannels(const RecordPostion& position);
  int QueryChannelNewDeviceRecordPlan(const std::string& channelId);
  int SetChannelNewDeviceRecordPlan(const DeviceNewRecordInfo& plan);

  // Fetches: 0 when an answer was copied into out, -1 when there was none.
  // The channel caches are read and kept; every other store is taken once.
  int GetChannelRecordPlans(const std::string& channelId, ChannelRecordPlans& out);
  int GetChannelMotionRecordPlans(const std::string& channelId, ChannelRecordPlans& out);
  int GetRecordPlan(const int& planId, RecordPlanInfo& out);
  int GetMotionRecordPlan(const int& planId, RecordPlanInfo& out);
  int GetQueryChannelRecordConfigStatusResult(int requestNumber, std::map<std::string, ChannelRecordConfigStatus>& out);
  int GetQueryBatchRecordPlansResult(int requestNumber, std::vector<BatchRecordPlanInfo>& out);
  int GetQueryRecordPlanOperationLogsResult(int requestNumber, std::vector<PlanOperationLog>& out);
  int GetQueryChannelRecordPlansByPageResult(int requestNumber, std::vector<ChannelRecordPlanItem>& out);
  int GetQueryBatchChannelMotionRecordPlansResult(int requestNumber, std::vector<ChannelRecordPlanItem>& out);
  int GetQueryBatchRcordPlanDeatilResult(const unsigned int& planId, BatchRecordPlanInfo& out);
  int GetQueryChannelNewDeviceRecordPlanResult(const std::string& channelId, DeviceNewRecordInfo& out);

  // Workers, on the pool.
  int HandleAddRecord(int nPlatformHandle, const RecordPlanInfo& plan, int nRequestNum);
  int HandleModifyRecord(int nPlatformHandle, const RecordPlanInfo& plan, int nRequestNum);
  int HandleModifyMotionRecord(int nPlatformHandle, const RecordPlanInfo& plan, int nRequestNum);
  int HandleDelRecord(int nPlatformHandle, const std::string& channelId, unsigned int planId, int nRequestNum);
  int EnableModifyRecord(int nPlatformHandle, const std::string& channelId, unsigned int planId, bool enable,
                         int nRequestNum);
  int HandleQueryRecordPlanByChannelID(int nPlatformHandle, const std::string& channelId, int nRequestNum);
  int HandleQueryMotionRecordPlanByChannelID(int nPlatformHandle, const std::string& channelId, int nRequestNum);
  int HandleQueryRecordPlanByPlanID(int nPlatformHandle, const std::string& channelId, unsigned int planId,
                                    int nRequestNum);
  int HandleCopyRecordRecord(int nPlatformHandle, unsigned int planId, const std::vector<std::string>& channelIds);
  int HandleDelBatchRecordPlan(int nPlatformHandle, const std::vector<unsigned int>& planIds);
  int HandleDelBatchMotionRecordPlan(int nPlatformHandle, const std::vector<unsigned int>& planIds, int nRequestNum);
  int HandleQueryChannelRecordConfigStatus(int nPlatformHandle, const std::vector<std::string>& channelIds,
                                           int nRequestNum);
  int HandleQueryChannelRecordPlansByPage(int nPlatformHandle, const QueryRecoedPlansByPageParam& param,
                                          int nRequestNum);
  int HandleQueryRecordPlanOperationLogs(int nPlatformHandle, unsigned int planId, int pageIndex, int pageSize,
                                         int nRequestNum);
  int HandleAddBatchChannelRecordPlan(int nPlatformHandle, const BatchRecordPlanInfo& plan);
  int HandleAddBatchChannelMotionRecordPlan(int nPlatformHandle, const BatchRecordPlanInfo& plan, int nRequestNum);
  int HandleAddBatchRecordPlan(int nPlatformHandle, const CopyToChannelRecordPlanInfo& info);
  int HandleAddBatchMotionRecordPlan(int nPlatformHandle, const CopyToChannelRecordPlanInfo& info);
  int HandleUpdateBatchRecordPlan(int nPlatformHandle, const BatchRecordPlanInfo& plan);
  int HandleUpdateBatchChannelRecordPlan(int nPlatformHandle, const BatchRecordPlanIdInfo& info, int nRequestNum);
  int HandleUpdateBatchChannelMotionRecordPlan(int nPlatformHandle, const BatchRecordPlanIdInfo& info,
                                               int nRequestNum);
  int HandleEnableBatchRecordPlan(int nPlatformHandle, unsigned int planId, bool enable);
  int HandleQueryBatchRecordPlans(int nPlatformHandle, const QueryRecoedPlansByPageParam& param, int nRequestNum);
  int HandleQueryBatchChannelRecordPlans(int nPlatformHandle, const QueryRecoedPlansByPageParam& param,
                                         int nRequestNum);
  int HandleQueryBatchChannelMotionRecordPlans(int nPlatformHandle, const QueryRecoedPlansByPageParam& param,
                                               int nRequestNum);
  int HandleQueryBatchRcordPlanDeatil(int nPlatformHandle, unsigned int planId, int nRequestNum);
  int HandleQueryExistRecordPlanChannels(int nPlatformHandle, RecordPostion position, int nRequestNum);
  int HandleQueryChannelNewDeviceRecordPlan(int nPlatformHandle, const std::string& channelId, int nRequestNum);
  int HandleSetChannelNewDeviceRecordPlan(int nPlatformHandle, const DeviceNewRecordInfo& plan, int nRequestNum);

 private:
  using Param = IRecordConfigObserver::Param;
  using PlanCache = std::map<std::string, ChannelRecordPlans>;

  Param NewNotice(int nKind, int nErrorCode, int nRequestNum) const;
  // Empties a whole store before the query that refills it is posted, with
  // the handle it binds read once: -1, nothing emptied and nothing posted when
  // not ready.
  template <auto pfnHandle, class Store, class... A>
  int RequestEmptying(Store& store, A&&... args) {
    const BoundHandle handle = CurrentPlatformHandle();
    if (!handle) return -1;
    {
      boost::lock_guard<boost::mutex> lock(m_resultMutex);
      store.clear();
    }
    return Request<pfnHandle>(handle, std::forward<A>(args)...);
  }
  int QueryChannelPlans(bool bMotion, int nPlatformHandle, const std::string& channelId, int nRequestNum);
  int ReadCachedPlans(const PlanCache& cache, const std::string& channelId, ChannelRecordPlans& out);
  int ReadCachedPlan(const PlanCache& cache, int planId, RecordPlanInfo& out);
  int DeletePlans(int nKind, int nPlatformHandle, const std::vector<unsigned int>& planIds, int nRequestNum);
  int AddRecordPlan(bool bMotion, int nPlatformHandle, const BatchRecordPlanInfo& plan, int nRequestNum);
  int CopyRecordPlan(bool bMotion, int nPlatformHandle, const CopyToChannelRecordPlanInfo& info);
  int UpdateRecordPlanStatus(bool bMotion, int nPlatformHandle, const BatchRecordPlanIdInfo& info, int nRequestNum);
  int QueryChannelPlanPage(bool bMotion, int nPlatformHandle, const QueryRecoedPlansByPageParam& param,
                           int nRequestNum);
  // A paged answer: its rows stored under the request number on success, its
  // total notified also after a failure.
  template <class Store, class Row>
  void StoreAndNotifyPage(int nKind, int ret, int nRequestNum, Store& store, PlanPage<Row>& page) {
    Param notice = NewNotice(nKind, ret, nRequestNum);
    notice.totalCount = page.total;
    if (ret == 0) {
      boost::lock_guard<boost::mutex> lock(m_resultMutex);
      StoreEntry(store, nRequestNum, std::move(page.rows));
    }
    Notify(notice);
  }

  boost::mutex m_resultMutex;  // guards every store below
  PlanCache m_channelPlans;
  PlanCache m_channelMotionPlans;
  std::map<int, std::map<std::string, ChannelRecordConfigStatus>> m_channelConfigStatus;
  std::map<int, std::vector<BatchRecordPlanInfo>> m_batchPlanPages;
  std::map<int, std::vector<PlanOperationLog>> m_operationLogs;
  std::map<int, std::vector<ChannelRecordPlanItem>> m_channelPlanPages;
  std::map<int, std::vector<ChannelRecordPlanItem>> m_channelMotionPlanPages;
  std::map<unsigned int, BatchRecordPlanInfo> m_batchPlanDetails;
  std::map<std::string, DeviceNewRecordInfo> m_newDevicePlans;
};

class CRecordConfigDelegate : public CDelegateBase<IRecordConfig, CRecordConfig> {
 public:
  using CDelegateBase::CDelegateBase;

  int QueryChannelRecordConfigStatus(const std::vector<std::string>& channelIds) override;
  int GetQueryChannelRecordConfigStatusResult(int requestNumber,
                                              std::map<std::string, ChannelRecordConfigStatus>& out) override;
  int GetChannelRecordPlans(const std::string& channelId, ChannelRecordPlans& out) override;
  int QueryRecordPlanByChannelID(const std::string& channelId) override;
  int GetRecordPlan(const int& planId, RecordPlanInfo& out) override;
  int QueryRecordPlanByPlanID(const std::string& channelId, const unsigned int& planId) override;
  int AddRecord(const RecordPlanInfo& plan) override;
  int DelRecord(const std::string& channelId, const unsigned int& planId) override;
  int ModifyRecord(const RecordPlanInfo& plan) override;
  int EnableRecord(const std::string& channelId, const unsigned int& planId, bool enable) override;
  int CopyRecordRecord(const unsigned int& planId, const std::vector<std::string>& channelIds) override;
  int ModifyMotionRecord(const RecordPlanInfo& plan) override;
  int QueryMotionRecordPlanByChannelID(const std::string& channelId) override;
  int GetChannelMotionRecordPlans(const std::string& channelId, ChannelRecordPlans& out) override;
  int GetMotionRecordPlan(const int& planId, RecordPlanInfo& out) override;
  int AddBatchChannelMotionRecordPlan(const BatchRecordPlanInfo& plan) override;
  int UpdateBatchChannelMotionRecordPlan(const BatchRecordPlanIdInfo& info) override;
  int QueryBatchChannelMotionRecordPlans(const QueryRecoedPlansByPageParam& param) override;
  int GetQueryBatchChannelMotionRecordPlansResult(int requestNumber, std::vector<ChannelRecordPlanItem>& out) override;
  int DelBatchMotionRecordPlan(const std::vector<unsigned int>& planIds) override;
  int AddBatchMotionRecordPlan(const CopyToChannelRecordPlanInfo& info) override;
  int AddBatchRecordPlan(const CopyToChannelRecordPlanInfo& info) override;
  int AddBatchChannelRecordPlan(const BatchRecordPlanInfo& plan) override;
  int DelBatchRecordPlan(const std::vector<unsigned int>& planIds) override;
  int UpdateBatchRecordPlan(const BatchRecordPlanInfo& plan) override;
  int QueryBatchRecordPlans(const QueryRecoedPlansByPageParam& param) override;
  int QueryBatchChannelRecordPlans(const QueryRecoedPlansByPageParam& param) override;
  int GetQueryBatchRecordPlansResult(int requestNumber, std::vector<BatchRecordPlanInfo>& out) override;
  int QueryExistRecordPlanChannels(const RecordPostion& position) override;
  int QueryRecordPlanOperationLogs(const unsigned int& planId, int pageIndex, int pageSize) override;
  int GetQueryRecordPlanOperationLogsResult(int requestNumber, std::vector<PlanOperationLog>& out) override;
  int QueryChannelRecordPlansByPage(const QueryRecoedPlansByPageParam& param) override;
  int UpdateBatchChannelRecordPlan(const BatchRecordPlanIdInfo& info) override;
  int GetQueryChannelRecordPlansByPageResult(int requestNumber, std::vector<ChannelRecordPlanItem>& out) override;
  int EnableBatchRecordPlan(const unsigned int& planId, bool enable) override;
  int QueryBatchRcordPlanDeatil(const unsigned int& planId) override;
  int GetQueryBatchRcordPlanDeatilResult(const unsigned int& planId, BatchRecordPlanInfo& out) override;
  int QueryChannelNewDeviceRecordPlan(const std::string& channelId) override;
  int GetQueryChannelNewDeviceRecordPlanResult(const std::string& channelId, DeviceNewRecordInfo& out) override;
  int SetChannelNewDeviceRecordPlan(const DeviceNewRecordInfo& plan) override;
};

}  // namespace Orvane
