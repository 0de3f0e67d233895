#pragma once
#include <string>
#include <vector>

#include <boost/thread/mutex.hpp>

#include "Orvane/IDomainManager.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

// Adds, updates and deletes the server's domains and reads them one by one or
// page by page. Query answers go into two caches, not into the notification.
class CDomainManager : public CManagerBase<CDomainManager, IDomainManagerObserver> {
 public:
  static constexpr char kLogFile[] = "Logical/Orvane/DomainManager";
  explicit CDomainManager(int nPlatformHandle);

  int AddDomain(const AddDomainInfo& info);
  int UpdateDomain(const std::string& strDomainId, const AddDomainInfo& info);
  int DeleteDomain(const std::vector<std::string>& vecDomainIds);
  int QueryDomainInfo(const std::string& strDomainId);
  int QueryPageDomainInfo(const QueryDomainPageParam& param);
  int GetDomainInfo(DomainInfo& info);
  int GetPageDomainInfo(DomainPageInfo& page);

  int HandleAddDomain(int nPlatformHandle, const AddDomainInfo& info, int nRequestNum);
  int HandleUpdateDomain(int nPlatformHandle, const std::string& strDomainId, const AddDomainInfo& info,
                         int nRequestNum);
  int HandleDeleteDomain(int nPlatformHandle, const std::vector<std::string>& vecDomainIds, int nRequestNum);
  int HandleQueryDomainInfo(int nPlatformHandle, const std::string& strDomainId, int nRequestNum);
  int HandleQueryPageDomainInfo(int nPlatformHandle, const QueryDomainPageParam& param, int nRequestNum);

 private:
  boost::mutex m_cacheMutex;  // guards the two caches below
  DomainInfo m_domainInfo;
  DomainPageInfo m_domainPage;
};

class CDomainManagerDelegate : public CDelegateBase<IDomainManager, CDomainManager> {
 public:
  using CDelegateBase::CDelegateBase;

  int AddDomain(const AddDomainInfo& info) override;
  int DeleteDomain(const std::vector<std::string>& vecDomainIds) override;
  int QueryDomainInfo(std::string strDomainId) override;
  int GetDomainInfo(DomainInfo& info) override;
  int QueryPageDomainInfo(const QueryDomainPageParam& param) override;
  int GetPageDomainInfo(DomainPageInfo& page) override;
  int UpdateDomain(std::string strDomainId, const AddDomainInfo& info) override;
};

}  // namespace Orvane
