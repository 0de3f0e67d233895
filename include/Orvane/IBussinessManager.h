#pragma once
// What the screens see of the manager of the shops of an organisation: pages
// of shops, read into a cache, and batches of shops deleted or moved.
#include <string>
#include <vector>

#include <boost/enable_shared_from_this.hpp>

namespace Orvane {

struct QueryShopParam {
  int nValue1 = 0;
  int nValue2 = 0;
  std::string strOrgCode;  // the organisation whose shops are read
  std::string strText1;
};

struct ShopInfo {
  std::string strText1;
  std::string strText2;
  std::string strText3;
  std::string strText4;
  std::string strText5;
};

struct ShopPageInfo {
  int nTotal = 0;  // matching shops over all pages
  int nCount = 0;  // shops delivered in this page
  std::vector<ShopInfo> vecShops;
};

class IBussinessManagerObserver {
 public:
  enum Operation { eQueryPageShops = 0, eDeleteShops = 1, eMoveShops = 2 };

  struct Param {
    int nPlatformHandle = 0;
    int nOperation = 0;
    int nErrorCode = 0;
    std::string strParam;
    int nValue1 = 1;
    int nRequestNum = 0;
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IBussinessManagerObserver() = default;
};

class IBussinessManager : public boost::enable_shared_from_this<IBussinessManager> {
 public:
  virtual ~IBussinessManager() = default;
  // Returns the request number, or -1 when the manager is not ready; the page
  // is read with GetPageShops once notified.
  virtual int QueryPageShops(const QueryShopParam& param) = 0;
  // The last page read successfully; returns 0.
  virtual int GetPageShops(ShopPageInfo& out) = 0;
  virtual int DeleteShops(const std::vector<std::string>& vecShopIds) = 0;
  virtual int MoveShops(std::string strDestOrgCode, const std::vector<std::string>& vecShopIds) = 0;
  virtual bool AddObserver(IBussinessManagerObserver* pObserver) = 0;
  virtual bool RemoveObserver(IBussinessManagerObserver* pObserver) = 0;
};

}  // namespace Orvane
