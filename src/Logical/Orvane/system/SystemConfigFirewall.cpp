// The firewall allow list of the system configuration manager.
#include <utility>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "frame/FixedTextArray.h"
#include "frame/Log.h"
#include "system/SystemConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

enum Operation : int {
  kAddFirewallIPAllow = 105,
  kDeleteFirewallIPAllow = 106,
  kUpdateFirewallIPAllow = 107,
  kQueryFirewallIPAllowList = 108,
};

const int kFilterWidth = 64;

}  // namespace

int CSystemConfig::AddFirewallIPAllow(const FirewallIPAllow& info) {
  return Request<&CSystemConfig::HandleAddFirewallIPAllow>(CurrentPlatformHandle(), info);
}

// The type is not sent: the server deletes by identifier.
int CSystemConfig::DeleteFirewallIPAllow(IPAllowType, const std::vector<std::string>& ids) {
  return Request<&CSystemConfig::HandleDeleteFirewallIPAllow>(CurrentPlatformHandle(), ids);
}

int CSystemConfig::UpdateFirewallIPAllow(const FirewallIPAllow& info) {
  return Request<&CSystemConfig::HandleUpdateFirewallIPAllow>(CurrentPlatformHandle(), info);
}

int CSystemConfig::QueryFirewallIPAllowList(IPAllowType type, const std::string& filter) {
  return Request<&CSystemConfig::HandleQueryFirewallIPAllowList>(CurrentPlatformHandle(), type, filter);
}

// The caller's list is emptied even when the number has no entry.
int CSystemConfig::GetFirewallIPAllowList(int nRequestNum, std::vector<FirewallIPAllow>& list) {
  list.clear();
  return TakeStore(m_firewallAllowResults, nRequestNum, list);
}

// A new entry goes without an identifier: the server gives it one.
int CSystemConfig::HandleAddFirewallIPAllow(int nPlatformHandle, const FirewallIPAllow& info, int nRequestNum) {
  NimbraIPAllowRecord record{};
  tovi::DStr::strcpy_x(record.szAddress, sizeof(record.szAddress), info.address);
  record.nType = info.type;
  const int ret = Nimbra_AddIPAllow(nPlatformHandle, &record);
  ORVANE_LOG_RESULT_AT(kLogFile, "Orvane::CSystemConfig::HandleAddFirewallIPAllow", ret, "Nimbra_AddIPAllow success.",
                       "Nimbra_AddIPAllow failed. error code = %d", kLogSuccess);
  NotifyResult(kAddFirewallIPAllow, ret, nRequestNum);
  return ret;
}

int CSystemConfig::HandleUpdateFirewallIPAllow(int nPlatformHandle, const FirewallIPAllow& info, int nRequestNum) {
  NimbraIPAllowRecord record{};
  tovi::DStr::strcpy_x(record.szId, sizeof(record.szId), info.id);
  tovi::DStr::strcpy_x(record.szAddress, sizeof(record.szAddress), info.address);
  record.nType = info.type;
  const int ret = Nimbra_UpdateIPAllow(nPlatformHandle, &record);
  ORVANE_LOG_RESULT_AT(kLogFile, "Orvane::CSystemConfig::HandleUpdateFirewallIPAllow", ret,
                       "Nimbra_UpdateIPAllow success.", "Nimbra_UpdateIPAllow failed. error code = %d", kLogSuccess);
  NotifyResult(kUpdateFirewallIPAllow, ret, nRequestNum);
  return ret;
}

// An empty list is still sent, as count 0 and a null array.
int CSystemConfig::HandleDeleteFirewallIPAllow(int nPlatformHandle, const std::vector<std::string>& ids,
                                               int nRequestNum) {
  const CFixedTextsFor<decltype(NimbraIdentifierList::pIds)> fields(ids);
  NimbraIdentifierList list{};
  list.nCount = fields.Count();
  list.pIds = fields.Data();
  const int ret = Nimbra_DeleteIPAllow(nPlatformHandle, &list);
  ORVANE_LOG_RESULT_AT(kLogFile, "Orvane::CSystemConfig::HandleDeleteFirewallIPAllow", ret,
                       "Nimbra_DeleteIPAllow success.", "Nimbra_DeleteIPAllow failed. error code = %d", kLogSuccess);
  NotifyResult(kDeleteFirewallIPAllow, ret, nRequestNum);
  return ret;
}

int CSystemConfig::HandleQueryFirewallIPAllowList(int nPlatformHandle, IPAllowType type, const std::string& filter,
                                                  int nRequestNum) {
  char szFilter[kFilterWidth] = {};
  tovi::DStr::strcpy_x(szFilter, kFilterWidth, filter);
  std::vector<FirewallIPAllow> list;
  const int ret = Nimbra_GetIPAllowList(nPlatformHandle, type, szFilter, CollectListResult, &list);
  ORVANE_LOG_RESULT_AT(kLogFile, "Orvane::CSystemConfig::HandleQueryFirewallIPAllowList", ret,
                       "Nimbra_GetIPAllowList success.", "Nimbra_GetIPAllowList failed. error code = %d", kLogSuccess);
  if (ret == 0) FileResult(m_firewallAllowResults, nRequestNum, std::move(list));
  NotifyResult(kQueryFirewallIPAllowList, ret, nRequestNum);
  return ret;
}

}  // namespace Orvane
