// Upgrade plans, tasks, packages and device software versions of the system
// configuration manager. Every line of this family logs at level 4.
#include <utility>
#include <vector>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "collection/RecordReader.h"
#include "frame/FixedTextArray.h"
#include "frame/Log.h"
#include "system/SystemConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

enum Operation : int {
  kAddUpgradePlan = 94,
  kQueryUpgradePlanInfoList = 95,
  kQueryUpgradeTaskInfoList = 96,
  kQueryDeviceSoftVersionInfoList = 97,
  kDeleteUpgradePlan = 98,
  kDeleteUpgradeTask = 99,
  kDeleteUpgradePackage = 100,
  kExecuteUpgradeTask = 102,
};

// Identifiers in zero-filled 64-byte fields, so no stale bytes reach the server.
using IdentifierFields = CFixedTextsFor<decltype(NimbraIdentifierList::pIds)>;

NimbraIdentifierList IdentifierList(const IdentifierFields& fields) {
  NimbraIdentifierList list{};
  list.nCount = fields.Count();
  list.pIds = fields.Data();
  return list;
}

}  // namespace

#define ORVANE_LOG_UPGRADE(function, ret, okText, failFormat) \
  ORVANE_LOG_RESULT_AT(kLogFile, function, ret, okText, failFormat, kLogSuccess)

int CSystemConfig::AddUpgradePlan(const AddUpgradePlanInfo& info) {
  return Request<&CSystemConfig::HandleAddUpgradePlan>(CurrentPlatformHandle(), info);
}

int CSystemConfig::QueryUpgradePlanInfoList(const std::string& strText) {
  return Request<&CSystemConfig::HandleQueryUpgradePlanInfoList>(CurrentPlatformHandle(), strText);
}

int CSystemConfig::GetUpgradePlanInfoList(std::vector<UpgradePlanInfo>& list) {
  return CopyStore(m_upgradePlans, list);
}

int CSystemConfig::QueryUpgradeTaskInfoList(const QueryUpgradePlanParam& param) {
  return Request<&CSystemConfig::HandleQueryUpgradeTaskInfoList>(CurrentPlatformHandle(), param);
}

int CSystemConfig::GetUpgradeTaskInfoList(std::vector<UpgradeTaskInfo>& list) {
  return CopyStore(m_upgradeTasks, list);
}

int CSystemConfig::QueryDeviceSoftVersionInfoList() {
  return Request<&CSystemConfig::HandleQueryDeviceSoftVersionInfoList>(CurrentPlatformHandle());
}

int CSystemConfig::GetDeviceSoftVersionInfoList(std::vector<DeviceSoftVersionInfo>& list) {
  return CopyStore(m_deviceSoftVersions, list);
}

int CSystemConfig::ExecuteUpgradeTask(const std::vector<std::string>& ids) {
  return Request<&CSystemConfig::HandleExecuteUpgradeTask>(CurrentPlatformHandle(), ids);
}

int CSystemConfig::DeleteUpgradePlan(const std::vector<std::string>& ids) {
  return Request<&CSystemConfig::HandleDeleteUpgradePlan>(CurrentPlatformHandle(), ids);
}

int CSystemConfig::DeleteUpgradeTask(const std::vector<std::string>& ids) {
  return Request<&CSystemConfig::HandleDeleteUpgradeTask>(CurrentPlatformHandle(), ids);
}

int CSystemConfig::DeleteUpgradePackage(const std::string& strText) {
  return Request<&CSystemConfig::HandleDeleteUpgradePackage>(CurrentPlatformHandle(), strText);
}

// The list block goes with every plan, also with no identifiers.
int CSystemConfig::HandleAddUpgradePlan(int nPlatformHandle, const AddUpgradePlanInfo& info, int nRequestNum) {
  const IdentifierFields ids(info.ids);
  const NimbraIdentifierList block = IdentifierList(ids);
  NimbraUpgradePlanRecord plan{};
  tovi::DStr::strcpy_x(plan.szText0, sizeof(plan.szText0), info.planText);
  tovi::DStr::strcpy_x(plan.szText256, sizeof(plan.szText256), info.detailText);
  plan.pIdList = &block;
  plan.nValue776 = info.value;
  char szAnswer[64] = {};
  const int ret = Nimbra_AddUpgradePlanInfo(nPlatformHandle, szAnswer, &plan);
  ORVANE_LOG_UPGRADE("Orvane::CSystemConfig::HandleAddUpgradePlan", ret, "Nimbra_AddUpgradePlanInfo success.",
                     "Nimbra_AddUpgradePlanInfo failed. error code = %d");
  Param result = NewParam(kAddUpgradePlan, ret);
  result.requestNumber = nRequestNum;
  result.text2 = CRecord(szAnswer).Text(0, sizeof(szAnswer));
  Notify(result);
  return ret;
}

int CSystemConfig::HandleQueryUpgradePlanInfoList(int nPlatformHandle, const std::string& strText, int nRequestNum) {
  char szText[512] = {};
  tovi::DStr::strcpy_x(szText, sizeof(szText), strText);
  std::vector<UpgradePlanInfo> list;
  const int ret = Nimbra_GetUpgradePlanInfo(nPlatformHandle, szText, CollectListResult, &list);
  ORVANE_LOG_UPGRADE("Orvane::CSystemConfig::HandleQueryUpgradePlanInfoList", ret,
                     "Nimbra_GetUpgradePlanInfo success.", "Nimbra_GetUpgradePlanInfo failed. error code = %d");
  if (ret == 0) Store(m_upgradePlans, std::move(list));
  NotifyResult(kQueryUpgradePlanInfoList, ret, nRequestNum);
  return ret;
}

// The query's 64-byte text is echoed on success and failure alike.
int CSystemConfig::HandleQueryUpgradeTaskInfoList(int nPlatformHandle, const QueryUpgradePlanParam& param,
                                                  int nRequestNum) {
  NimbraUpgradeTaskQuery query{};
  query.nValue0 = param.value1;
  query.nValue4 = param.value2;
  query.nValue8 = param.value3;
  tovi::DStr::strcpy_x(query.szText12, sizeof(query.szText12), param.text64);
  tovi::DStr::strcpy_x(query.szText76, sizeof(query.szText76), param.text50);
  UpgradeTaskPage page;
  const int ret = Nimbra_GetUpgradeTaskInfo(nPlatformHandle, &query, CollectListResult, &page);
  ORVANE_LOG_UPGRADE("Orvane::CSystemConfig::HandleQueryUpgradeTaskInfoList", ret,
                     "Nimbra_GetUpgradeTaskInfo success.", "Nimbra_GetUpgradeTaskInfo failed. error code = %d");
  Param result = NewParam(kQueryUpgradeTaskInfoList, ret);
  result.requestNumber = nRequestNum;
  result.text2 = CRecord(&query).Text(12, sizeof(query.szText12));
  if (ret == 0) {
    result.resultValue = page.total;
    Store(m_upgradeTasks, std::move(page.tasks));
  }
  Notify(result);
  return ret;
}

int CSystemConfig::HandleQueryDeviceSoftVersionInfoList(int nPlatformHandle, int nRequestNum) {
  std::vector<DeviceSoftVersionInfo> list;
  const int ret = Nimbra_GetDeviceSoftVersionInfo(nPlatformHandle, CollectListResult, &list);
  ORVANE_LOG_UPGRADE("Orvane::CSystemConfig::HandleQueryDeviceSoftVersionInfoList", ret,
                     "Nimbra_GetDeviceSoftVersionInfo success.",
                     "Nimbra_GetDeviceSoftVersionInfo failed. error code = %d");
  if (ret == 0) Store(m_deviceSoftVersions, std::move(list));
  NotifyResult(kQueryDeviceSoftVersionInfoList, ret, nRequestNum);
  return ret;
}

int CSystemConfig::HandleExecuteUpgradeTask(int nPlatformHandle, const std::vector<std::string>& ids,
                                            int nRequestNum) {
  const IdentifierFields fields(ids);
  const NimbraIdentifierList list = IdentifierList(fields);
  const int ret = Nimbra_ExecuteUpgradeTask(nPlatformHandle, &list);
  ORVANE_LOG_UPGRADE("Orvane::CSystemConfig::HandleExecuteUpgradeTask", ret, "Nimbra_ExecuteUpgradeTask success.",
                     "Nimbra_ExecuteUpgradeTask failed. error code = %d");
  NotifyResult(kExecuteUpgradeTask, ret, nRequestNum);
  return ret;
}

int CSystemConfig::HandleDeleteUpgradePlan(int nPlatformHandle, const std::vector<std::string>& ids, int nRequestNum) {
  const IdentifierFields fields(ids);
  const NimbraIdentifierList list = IdentifierList(fields);
  const int ret = Nimbra_DeleteUpgradePlanInfo(nPlatformHandle, &list);
  ORVANE_LOG_UPGRADE("Orvane::CSystemConfig::HandleDeleteUpgradePlan", ret, "Nimbra_DeleteUpgradePlanInfo success.",
                     "Nimbra_DeleteUpgradePlanInfo failed. error code = %d");
  NotifyResult(kDeleteUpgradePlan, ret, nRequestNum);
  return ret;
}

int CSystemConfig::HandleDeleteUpgradeTask(int nPlatformHandle, const std::vector<std::string>& ids, int nRequestNum) {
  const IdentifierFields fields(ids);
  const NimbraIdentifierList list = IdentifierList(fields);
  const int ret = Nimbra_DeleteUpgradeTaskInfo(nPlatformHandle, &list);
  ORVANE_LOG_UPGRADE("Orvane::CSystemConfig::HandleDeleteUpgradeTask", ret, "Nimbra_DeleteUpgradeTaskInfo success.",
                     "Nimbra_DeleteUpgradeTaskInfo failed. error code = %d");
  Param result = NewParam(kDeleteUpgradeTask, ret);
  result.requestNumber = nRequestNum;
  result.resultValue = list.nCount;
  Notify(result);
  return ret;
}

int CSystemConfig::HandleDeleteUpgradePackage(int nPlatformHandle, const std::string& strText, int nRequestNum) {
  char szText[512] = {};
  tovi::DStr::strcpy_x(szText, sizeof(szText), strText);
  const int ret = Nimbra_DeleteUpgradePackage(nPlatformHandle, szText);
  ORVANE_LOG_UPGRADE("Orvane::CSystemConfig::HandleDeleteUpgradePackage", ret,
                     "Nimbra_DeleteUpgradePackage success.", "Nimbra_DeleteUpgradePackage failed. error code = %d");
  NotifyResult(kDeleteUpgradePackage, ret, nRequestNum);
  return ret;
}

#undef ORVANE_LOG_UPGRADE

}  // namespace Orvane
