#pragma once
// What the screens see of the manager of the domains the server knows. The two
// queries keep their answers in the manager; the screen reads them with the
// getters after the notification.
#include <boost/enable_shared_from_this.hpp>
#include <string>
#include <vector>

namespace Orvane {

// Content of a domain to add or update; strText4 is carried but not sent.
struct AddDomainInfo {
  int nValue1 = 0;
  int nValue2 = 0;
  std::string strText1;
  std::string strText2;
  std::string strText3;
  std::string strText4;
  std::string strText5;
  std::string strText6;
  std::string strText7;
};

struct QueryDomainPageParam {
  int nValue1 = 0;
  int nValue2 = 0;
  int nValue3 = 0;
  int nValue4 = 0;
  std::string strText1;
  std::string strText2;
  std::string strText3;
};

// One domain as the platform describes it.
struct DomainInfo {
  int nValue1 = 0;
  int nValue2 = 0;
  int nValue3 = 0;
  std::string strDomainId;
  std::string strText1;
  std::string strText2;
  std::string strText3;
  std::string strText4;
  std::string strText5;
  std::string strText6;
  std::string strText7;
  std::string strText8;
  std::string strText9;
};

// One page of domains; nTotal counts the matching domains over all pages.
struct DomainPageInfo {
  int nTotal = 0;
  std::vector<DomainInfo> vecDomains;
};

class IDomainManagerObserver {
 public:
  enum Operation {
    eAddDomain = 0,
    eUpdateDomain = 1,
    eDeleteDomain = 2,
    eQueryDomainInfo = 3,
    eQueryPageDomainInfo = 4,
  };

  struct Param {
    int nPlatformHandle = 0;
    int nOperation = 0;
    int nErrorCode = 0;
    std::string strParam;
    int nValue1 = 1;
    int nRequestNum = 0;
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IDomainManagerObserver() = default;
};

class IDomainManager : public boost::enable_shared_from_this<IDomainManager> {
 public:
  virtual ~IDomainManager() = default;
  // The asynchronous operations return the request number, or -1 when the
  // manager is not ready.
  virtual int AddDomain(const AddDomainInfo& info) = 0;
  // An empty list is never answered.
  virtual int DeleteDomain(const std::vector<std::string>& vecDomainIds) = 0;
  virtual int QueryDomainInfo(std::string strDomainId) = 0;
  // The answer of the last successful QueryDomainInfo; returns 0.
  virtual int GetDomainInfo(DomainInfo& info) = 0;
  virtual int QueryPageDomainInfo(const QueryDomainPageParam& param) = 0;
  // The page of the last successful QueryPageDomainInfo; returns 0.
  virtual int GetPageDomainInfo(DomainPageInfo& page) = 0;
  virtual int UpdateDomain(std::string strDomainId, const AddDomainInfo& info) = 0;
  virtual bool AddObserver(IDomainManagerObserver* pObserver) = 0;
  virtual bool RemoveObserver(IDomainManagerObserver* pObserver) = 0;
};

}  // namespace Orvane
