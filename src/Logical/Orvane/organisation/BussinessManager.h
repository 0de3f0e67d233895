#pragma once
#include <string>
#include <vector>

#include <boost/thread/mutex.hpp>

#include "Orvane/IBussinessManager.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CBussinessManager : public CManagerBase<CBussinessManager, IBussinessManagerObserver> {
 public:
  static constexpr char kLogFile[] = "Logical/Orvane/BussinessManager";
  explicit CBussinessManager(int nPlatformHandle);

  // Every request goes to the platform handle the user manager reports when it is made.
  int QueryPageShops(const QueryShopParam& param);
  int GetPageShops(ShopPageInfo& out);
  int DeleteShops(const std::vector<std::string>& vecShopIds);
  int MoveShops(const std::string& strDestOrgCode, const std::vector<std::string>& vecShopIds);

  int HandleQueryPageShops(int nPlatformHandle, const QueryShopParam& param, int nRequestNum);
  int HandleDeleteShops(int nPlatformHandle, const std::vector<std::string>& vecShopIds, int nRequestNum);
  int HandleMoveShops(int nPlatformHandle, const std::string& strDestOrgCode, const std::vector<std::string>& vecShopIds,
                      int nRequestNum);

 private:
  boost::mutex m_cacheMutex;  // guards m_shopPage
  ShopPageInfo m_shopPage;    // the last page read successfully
};

class CBussinessManagerDelegate : public CDelegateBase<IBussinessManager, CBussinessManager> {
 public:
  using CDelegateBase::CDelegateBase;

  int QueryPageShops(const QueryShopParam& param) override;
  int GetPageShops(ShopPageInfo& out) override;
  int DeleteShops(const std::vector<std::string>& vecShopIds) override;
  int MoveShops(std::string strDestOrgCode, const std::vector<std::string>& vecShopIds) override;
};

}  // namespace Orvane
