#include "organisation/DomainManager.h"

#include <utility>

#include <boost/thread/locks.hpp>

#include "Nimbra/Nimbra.h"
#include "collection/DomainConverters.h"
#include "collection/ListCollector.h"
#include "frame/FixedTextArray.h"
#include "frame/Log.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

const int kDomainIdWidth = 64;

using Op = IDomainManagerObserver::Operation;

// Adding and updating fill the same fields; the identifier at 0 is the caller's.
void FillDomainRecord(const AddDomainInfo& info, NimbraDomainInfo& record) {
  tovi::DStr::strcpy_x(record.szText64, sizeof(record.szText64), info.strText6);
  tovi::DStr::strcpy_x(record.szText856, sizeof(record.szText856), info.strText1);
  tovi::DStr::strcpy_x(record.szText1112, sizeof(record.szText1112), info.strText2);
  record.nValue1240 = info.nValue1;
  tovi::DStr::strcpy_x(record.szText1248, sizeof(record.szText1248), info.strText3);
  record.nValue1312 = info.nValue2;
  tovi::DStr::strcpy_x(record.szText1316, sizeof(record.szText1316), info.strText5);
  tovi::DStr::strcpy_x(record.szText1566, sizeof(record.szText1566), info.strText7);
}

}  // namespace

CDomainManager::CDomainManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CDomainManager") {}

int CDomainManager::AddDomain(const AddDomainInfo& info) {
  return Request<&CDomainManager::HandleAddDomain>(CurrentPlatformHandle(), info);
}

int CDomainManager::UpdateDomain(const std::string& strDomainId, const AddDomainInfo& info) {
  return Request<&CDomainManager::HandleUpdateDomain>(CurrentPlatformHandle(), strDomainId, info);
}

int CDomainManager::DeleteDomain(const std::vector<std::string>& vecDomainIds) {
  return Request<&CDomainManager::HandleDeleteDomain>(CurrentPlatformHandle(), vecDomainIds);
}

int CDomainManager::QueryDomainInfo(const std::string& strDomainId) {
  return Request<&CDomainManager::HandleQueryDomainInfo>(CurrentPlatformHandle(), strDomainId);
}

int CDomainManager::QueryPageDomainInfo(const QueryDomainPageParam& param) {
  return Request<&CDomainManager::HandleQueryPageDomainInfo>(CurrentPlatformHandle(), param);
}

int CDomainManager::GetDomainInfo(DomainInfo& info) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  info = m_domainInfo;
  return 0;
}

int CDomainManager::GetPageDomainInfo(DomainPageInfo& page) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  page = m_domainPage;
  return 0;
}

int CDomainManager::HandleAddDomain(int nPlatformHandle, const AddDomainInfo& info, int nRequestNum) {
  NimbraDomainInfo record{};
  FillDomainRecord(info, record);
  char szDomainId[kDomainIdWidth] = {};
  const int ret = Nimbra_AddDomainInfo(nPlatformHandle, &record, szDomainId);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CDomainManager::HandleAddDomain", ret, "Nimbra_AddDomainInfo success.",
                    "Nimbra_AddDomainInfo failed. error code = %d");
  NotifyResult(Op::eAddDomain, ret, nRequestNum);
  return ret;
}

int CDomainManager::HandleUpdateDomain(int nPlatformHandle, const std::string& strDomainId, const AddDomainInfo& info,
                                       int nRequestNum) {
  NimbraDomainInfo record{};
  tovi::DStr::strcpy_x(record.szDomainId, sizeof(record.szDomainId), strDomainId);
  FillDomainRecord(info, record);
  const int ret = Nimbra_UpdateDomainInfo(nPlatformHandle, &record);
  // The update logs with the add's texts.
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CDomainManager::HandleUpdateDomain", ret, "Nimbra_AddDomainInfo success.",
                    "Nimbra_AddDomainInfo failed. error code = %d");
  NotifyResult(Op::eUpdateDomain, ret, nRequestNum);
  return ret;
}

int CDomainManager::HandleDeleteDomain(int nPlatformHandle, const std::vector<std::string>& vecDomainIds,
                                       int nRequestNum) {
  // An empty list is never answered: no call, no log line, no notification.
  if (vecDomainIds.empty()) return 0;
  const CFixedTextsFor<decltype(NimbraDomainIdList::pIds)> ids(vecDomainIds);
  NimbraDomainIdList list{};
  list.nCount = ids.Count();
  list.pIds = ids.Data();
  const int ret = Nimbra_DeleteDomainInfos(nPlatformHandle, &list);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CDomainManager::HandleDeleteDomain", ret, "Nimbra_DeleteDomainInfos success.",
                    "Nimbra_DeleteDomainInfos failed. error code = %d");
  NotifyResult(Op::eDeleteDomain, ret, nRequestNum);
  return ret;
}

int CDomainManager::HandleQueryDomainInfo(int nPlatformHandle, const std::string& strDomainId, int nRequestNum) {
  static const char kFunction[] = "Orvane::CDomainManager::HandleQueryDomainInfo";
  char szDomainId[kDomainIdWidth] = {};
  tovi::DStr::strcpy_x(szDomainId, kDomainIdWidth, strDomainId);
  NimbraDomainInfo record{};
  const int ret = Nimbra_GetDomainInfo(nPlatformHandle, szDomainId, &record);
  if (ret != 0) {
    ORVANE_LOG(kLogFile, kFunction, kLogFailure, "Nimbra_GetDomainInfo failed. error code = %d", ret);
  } else {
    // Read outside the lock; the lock covers the assignment only.
    DomainInfo info;
    ReadDomainRecord(CRecord(&record), info);
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    ORVANE_LOG(kLogFile, kFunction, kLogSuccess, "%s", "Nimbra_GetDomainInfo success.");
    m_domainInfo = std::move(info);
  }
  NotifyResult(Op::eQueryDomainInfo, ret, nRequestNum);
  return ret;
}

int CDomainManager::HandleQueryPageDomainInfo(int nPlatformHandle, const QueryDomainPageParam& param,
                                              int nRequestNum) {
  static const char kFunction[] = "Orvane::CDomainManager::HandleQueryPageDomainInfo";
  NimbraDomainPageQuery query{};
  query.nValue0 = param.nValue1;
  query.nValue4 = param.nValue2;
  query.nValue8 = param.nValue3;
  query.nValue12 = param.nValue4;
  tovi::DStr::strcpy_x(query.szText16, sizeof(query.szText16), param.strText2);
  tovi::DStr::strcpy_x(query.szText144, sizeof(query.szText144), param.strText1);
  tovi::DStr::strcpy_x(query.szText168, sizeof(query.szText168), param.strText3);
  DomainPageInfo page;
  const int ret = Nimbra_GetDomainInfosByPage(nPlatformHandle, &query, CollectListResult, &page);
  if (ret != 0) {
    ORVANE_LOG(kLogFile, kFunction, kLogFailure, "Nimbra_GetDomainInfosByPage failed. error code = %d", ret);
  } else {
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    m_domainPage = std::move(page);
    ORVANE_LOG(kLogFile, kFunction, kLogSuccess, "%s", "Nimbra_GetDomainInfosByPage success.");
  }
  NotifyResult(Op::eQueryPageDomainInfo, ret, nRequestNum);
  return ret;
}

int CDomainManagerDelegate::AddDomain(const AddDomainInfo& info) { return m_pManager->AddDomain(info); }

int CDomainManagerDelegate::DeleteDomain(const std::vector<std::string>& vecDomainIds) {
  return m_pManager->DeleteDomain(vecDomainIds);
}

int CDomainManagerDelegate::QueryDomainInfo(std::string strDomainId) { return m_pManager->QueryDomainInfo(strDomainId); }

int CDomainManagerDelegate::GetDomainInfo(DomainInfo& info) { return m_pManager->GetDomainInfo(info); }

int CDomainManagerDelegate::QueryPageDomainInfo(const QueryDomainPageParam& param) {
  return m_pManager->QueryPageDomainInfo(param);
}

int CDomainManagerDelegate::GetPageDomainInfo(DomainPageInfo& page) { return m_pManager->GetPageDomainInfo(page); }

int CDomainManagerDelegate::UpdateDomain(std::string strDomainId, const AddDomainInfo& info) {
  return m_pManager->UpdateDomain(strDomainId, info);
}

}  // namespace Orvane
