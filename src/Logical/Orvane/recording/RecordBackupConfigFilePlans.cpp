// File backup plans of devices: added for one device or for several, updated,
// deleted, switched and read alone, per device or by pages.
#include <string>
#include <utility>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "collection/PlanPage.h"
#include "frame/FixedTextArray.h"
#include "frame/Log.h"
#include "recording/PlanRequests.h"
#include "recording/RecordBackupConfig.h"
#include "tovi/DStr.h"

namespace Orvane {

int CRecordBackupConfig::AddDeviceFilePatchPlan(const FileBackPlanBaseInfo& plan) {
  return RequestWithoutNumber<&CRecordBackupConfig::HandleAddDeviceFilePatchPlan>(CurrentPlatformHandle(), plan);
}

int CRecordBackupConfig::UpdateDeviceFilePatchPlan(const FileBackPlanBaseInfo& plan) {
  return RequestWithoutNumber<&CRecordBackupConfig::HandleUpdateDeviceFilePatchPlan>(CurrentPlatformHandle(), plan);
}

int CRecordBackupConfig::AddFileBackupPlan(const FileBatchAddBackPlan& plan) {
  return RequestWithoutNumber<&CRecordBackupConfig::HandleAddFileBackupPlan>(CurrentPlatformHandle(), plan);
}

int CRecordBackupConfig::DelFilePatchPlan(const std::vector<unsigned int>& planIds) {
  return RequestWithoutNumber<&CRecordBackupConfig::HandleDelFilePatchPlan>(CurrentPlatformHandle(), planIds);
}

int CRecordBackupConfig::SetFilePatchPlanStatus(const std::vector<unsigned int>& planIds, bool enable) {
  return RequestWithoutNumber<&CRecordBackupConfig::HandleSetFilePatchPlanStatus>(CurrentPlatformHandle(), planIds,
                              enable);
}

int CRecordBackupConfig::QueryExistFilePatchPlanDevices() {
  return RequestWithoutNumber<&CRecordBackupConfig::HandleQueryExistFilePatchPlanDevices>(CurrentPlatformHandle());
}

int CRecordBackupConfig::QueryFileBatchBackupPlan(const SearchFileBackupParam& param) {
  return Request<&CRecordBackupConfig::HandleQueryFileBatchBackupPlan>(CurrentPlatformHandle(), param);
}

int CRecordBackupConfig::GetDeviceFilePatchPlan(int planId, const std::string& deviceId) {
  return Request<&CRecordBackupConfig::HandleGetDeviceFilePatchPlan>(CurrentPlatformHandle(), planId, deviceId);
}

int CRecordBackupConfig::GetDeviceFilePatchPlanList(const std::string& deviceId) {
  return Request<&CRecordBackupConfig::HandleGetDeviceFilePatchPlanList>(CurrentPlatformHandle(), deviceId);
}

int CRecordBackupConfig::HandleAddDeviceFilePatchPlan(int nPlatformHandle, const FileBackPlanBaseInfo& plan) {
  return SaveDeviceFilePlan(false, nPlatformHandle, plan);
}

int CRecordBackupConfig::HandleUpdateDeviceFilePatchPlan(int nPlatformHandle, const FileBackPlanBaseInfo& plan) {
  return SaveDeviceFilePlan(true, nPlatformHandle, plan);
}

// Add and update of one device's plan send the same record; the add reports the new id.
int CRecordBackupConfig::SaveDeviceFilePlan(bool bUpdate, int nPlatformHandle, const FileBackPlanBaseInfo& plan) {
  const CPlanPeriodArray periods(plan.periods);
  NimbraDeviceFilePatchPlan record{};
  record.nPlanId = plan.planId;
  record.nSetting1 = plan.setting1;
  record.nSetting2 = plan.setting2;
  record.nSetting3 = plan.setting3;
  tovi::DStr::strcpy_x(record.szDeviceId, sizeof(record.szDeviceId), plan.deviceId);
  record.nPeriodCount = periods.Count();
  record.pPeriods = periods.Data();
  if (bUpdate) {
    const int ret = Nimbra_UpdateDeviceFilePatchPlan(nPlatformHandle, &record);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleUpdateDeviceFilePatchPlan", ret,
                      "Nimbra_UpdateDeviceFilePatchPlan return succeed.",
                      "Nimbra_UpdateDeviceFilePatchPlan return failed, error code = %d.");
    Notify(NewNotice(kUpdateDeviceFilePatchPlan, ret));
    return ret;
  }
  int32_t nNewPlanId = -1;  // stays -1 unless the platform sets it
  const int ret = Nimbra_AddDeviceFilePatchPlan(nPlatformHandle, &record, &nNewPlanId);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleAddDeviceFilePatchPlan", ret,
                    "Nimbra_AddDeviceFilePatchPlan return succeed.",
                    "Nimbra_AddDeviceFilePatchPlan return failed, error code = %d.");
  Param param = NewNotice(kAddDeviceFilePatchPlan, ret);
  param.planId = nNewPlanId;
  Notify(param);
  return ret;
}

int CRecordBackupConfig::HandleAddFileBackupPlan(int nPlatformHandle, const FileBatchAddBackPlan& plan) {
  // Without devices or without periods nothing is sent nor answered.
  if (plan.deviceIds.empty() || plan.plan.periods.empty()) return 0;
  const CFixedTextsFor<decltype(NimbraFilePatchPlan::pDeviceIds)> devices(plan.deviceIds);
  const CPlanPeriodArray periods(plan.plan.periods);
  NimbraFilePatchPlan record{};
  record.nSetting1 = plan.plan.setting1;
  record.nSetting2 = plan.plan.setting2;
  record.nSetting3 = plan.plan.setting3;
  record.nDeviceCount = devices.Count();
  record.pDeviceIds = devices.Data();
  record.nPeriodCount = periods.Count();
  record.pPeriods = periods.Data();
  const int ret = Nimbra_AddFilePatchPlan(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleAddFileBackupPlan", ret,
                    "Nimbra_AddFilePatchPlan return succeed.", "Nimbra_AddFilePatchPlan return failed, iRet = %d.");
  Notify(NewNotice(kAddFileBackupPlan, ret));
  return ret;
}

int CRecordBackupConfig::HandleDelFilePatchPlan(int nPlatformHandle, const std::vector<unsigned int>& planIds) {
  if (planIds.empty()) return 0;
  const CPlanIdList list(planIds);
  const int ret = Nimbra_DeleteFilePatchPlans(nPlatformHandle, list.Get());
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleDelFilePatchPlan", ret,
                    "Nimbra_DeleteFilePatchPlans return succeed.",
                    "Nimbra_DeleteFilePatchPlans return failed, error code = %d.");
  Notify(NewNotice(kDelFilePatchPlan, ret));
  return ret;
}

int CRecordBackupConfig::HandleSetFilePatchPlanStatus(int nPlatformHandle, const std::vector<unsigned int>& planIds,
                                                      bool enable) {
  if (planIds.empty()) return 0;
  const CPlanIdList list(planIds);
  const int ret = Nimbra_SetFilePatchPlanStatus(nPlatformHandle, list.Get(), enable ? 1 : 0);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleSetFilePatchPlanStatus", ret,
                    "Nimbra_SetFilePatchPlanStatus return succeed.",
                    "Nimbra_SetFilePatchPlanStatus return failed, error code = %d.");
  Notify(NewNotice(kSetFilePatchPlanStatus, ret));
  return ret;
}

int CRecordBackupConfig::HandleQueryExistFilePatchPlanDevices(int nPlatformHandle) {
  Param param = NewNotice(kQueryExistFilePatchPlanDevices, 0);
  param.errorCode = Nimbra_GetExistFilePatchPlanDevices(nPlatformHandle, CollectListResult, &param.data);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleQueryExistFilePatchPlanDevices", param.errorCode,
                    "Nimbra_GetExistFilePatchPlanDevices return succeed.",
                    "Nimbra_GetExistFilePatchPlanDevices return failed, error code = %d.");
  Notify(param);
  return param.errorCode;
}

int CRecordBackupConfig::HandleQueryFileBatchBackupPlan(int nPlatformHandle, const SearchFileBackupParam& param,
                                                        int nRequestNum) {
  const NimbraFilteredPageQuery query =
      FilteredPageQuery(param.pageIndex, param.pageSize, param.filterText, param.searchText);
  PlanPage<FileBackPlanBaseInfo> page;
  const int ret = Nimbra_GetPageDeviceFilePatchPlans(nPlatformHandle, &query, CollectListResult, &page);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleQueryFileBatchBackupPlan", ret,
                    "Nimbra_GetPageDeviceFilePatchPlans return succeed.",
                    "Nimbra_GetPageDeviceFilePatchPlans return failed, error code = %d.");
  StoreAndNotifyPage(kQueryFileBatchBackupPlan, ret, nRequestNum, m_filePlanLists, page);
  return ret;
}

int CRecordBackupConfig::HandleGetDeviceFilePatchPlan(int nPlatformHandle, int planId, const std::string& deviceId,
                                                      int nRequestNum) {
  const CDeviceField device(deviceId);
  FileBackPlanBaseInfo answer;
  const int ret = Nimbra_GetDeviceFilePatchPlan(nPlatformHandle, planId, device.text, CollectListResult, &answer);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleGetDeviceFilePatchPlan", ret,
                    "Nimbra_GetDeviceFilePatchPlan return succeed.",
                    "Nimbra_GetDeviceFilePatchPlan return failed, error code = %d.");
  StoreOnSuccess(ret, m_filePlans, nRequestNum, std::move(answer));
  Param param = NewNotice(kGetDeviceFilePatchPlan, ret, nRequestNum);
  param.planId = planId;
  Notify(param);
  return ret;
}

int CRecordBackupConfig::HandleGetDeviceFilePatchPlanList(int nPlatformHandle, const std::string& deviceId,
                                                          int nRequestNum) {
  const CDeviceField device(deviceId);
  PlanPage<FileBackPlanBaseInfo> list;
  const int ret = Nimbra_GetDeviceFilePatchPlans(nPlatformHandle, device.text, CollectListResult, &list);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRecordBackupConfig::HandleGetDeviceFilePatchPlanList", ret,
                    "Nimbra_GetDeviceFilePatchPlans return succeed.",
                    "Nimbra_GetDeviceFilePatchPlans return failed, error code = %d.");
  // The list's count is not reported.
  StoreOnSuccess(ret, m_filePlanLists, nRequestNum, std::move(list.rows));
  Notify(NewNotice(kGetDeviceFilePatchPlanList, ret, nRequestNum));
  return ret;
}

}  // namespace Orvane
