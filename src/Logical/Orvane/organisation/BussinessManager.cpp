#include "organisation/BussinessManager.h"

#include <cstddef>
#include <utility>

#include "Nimbra/Nimbra.h"
#include "collection/RecordReader.h"
#include "frame/FixedTextArray.h"
#include "frame/Log.h"
#include "frame/PlatformBuffer.h"

namespace Orvane {
namespace {


using ShopIds = CFixedTextsFor<decltype(NimbraShopList::pShopIds)>;

// The shop list of a batch, pointing into ids, which must outlive the call.
NimbraShopList ShopList(const ShopIds& ids) {
  NimbraShopList list = {};
  list.nCount = ids.Count();
  list.pShopIds = ids.Data();
  return list;
}

void ReadShop(CRecord shop, ShopInfo& info) {
  info.strText1 = shop.Text(offsetof(NimbraShopInfo, szText1), sizeof(NimbraShopInfo::szText1));
  info.strText2 = shop.Text(offsetof(NimbraShopInfo, szText2), sizeof(NimbraShopInfo::szText2));
  info.strText3 = shop.Text(offsetof(NimbraShopInfo, szText3), sizeof(NimbraShopInfo::szText3));
  info.strText4 = shop.Text(offsetof(NimbraShopInfo, szText4), sizeof(NimbraShopInfo::szText4));
  info.strText5 = shop.Text(offsetof(NimbraShopInfo, szText5), sizeof(NimbraShopInfo::szText5));
}

}  // namespace

CBussinessManager::CBussinessManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CBussinessManager") {}

int CBussinessManager::QueryPageShops(const QueryShopParam& param) {
  return Request<&CBussinessManager::HandleQueryPageShops>(CurrentPlatformHandle(), param);
}

int CBussinessManager::GetPageShops(ShopPageInfo& out) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  out = m_shopPage;
  return 0;
}

int CBussinessManager::DeleteShops(const std::vector<std::string>& vecShopIds) {
  return Request<&CBussinessManager::HandleDeleteShops>(CurrentPlatformHandle(), vecShopIds);
}

int CBussinessManager::MoveShops(const std::string& strDestOrgCode, const std::vector<std::string>& vecShopIds) {
  return Request<&CBussinessManager::HandleMoveShops>(CurrentPlatformHandle(), strDestOrgCode, vecShopIds);
}

int CBussinessManager::HandleQueryPageShops(int nPlatformHandle, const QueryShopParam& param, int nRequestNum) {
  const char szFunction[] = "Orvane::CBussinessManager::HandleQueryPageShops";
  NimbraShopQuery query = {};
  query.nValue1 = param.nValue1;
  query.nValue2 = param.nValue2;
  tovi::DStr::strcpy_x(query.szOrgCode, sizeof(query.szOrgCode), param.strOrgCode);
  tovi::DStr::strcpy_x(query.szText, sizeof(query.szText), param.strText1);
  ORVANE_LOG(kLogFile, szFunction, kLogSuccess, "struShopParam.szOrgCode =%s.", query.szOrgCode);
  NimbraPage answer = {};
  const int ret = Nimbra_GetShopInfos(nPlatformHandle, &query, &answer);
  // The shops are the library's buffer, handed back once read.
  const PlatformBuffer<const void> shops(answer.pItems);
  ORVANE_LOG_RESULT(kLogFile, szFunction, ret, "Nimbra_GetShopInfos success.",
                    "Nimbra_GetShopInfos failed. error code = %d");
  if (ret == 0) {
    ShopPageInfo shopPage;
    shopPage.nTotal = answer.nTotal;
    shopPage.nCount = answer.nCount;
    AppendRecords(Elements(CRecord(&answer), PagedList(sizeof(NimbraShopInfo))), shopPage.vecShops, ReadShop);
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    m_shopPage = std::move(shopPage);
  }
  NotifyResult(IBussinessManagerObserver::eQueryPageShops, ret, nRequestNum);
  return ret;
}

int CBussinessManager::HandleDeleteShops(int nPlatformHandle, const std::vector<std::string>& vecShopIds, int nRequestNum) {
  const ShopIds ids(vecShopIds);
  const NimbraShopList list = ShopList(ids);
  const int ret = Nimbra_BatchDeleteShops(nPlatformHandle, &list);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CBussinessManager::HandleDeleteShops", ret, "Nimbra_BatchDeleteShops success.",
                    "Nimbra_BatchDeleteShops failed. error code = %d");
  NotifyResult(IBussinessManagerObserver::eDeleteShops, ret, nRequestNum);
  return ret;
}

int CBussinessManager::HandleMoveShops(int nPlatformHandle, const std::string& strDestOrgCode,
                                       const std::vector<std::string>& vecShopIds, int nRequestNum) {
  NimbraShopMove move = {};
  tovi::DStr::strcpy_x(move.szDestOrgCode, sizeof(move.szDestOrgCode), strDestOrgCode);
  const ShopIds ids(vecShopIds);
  move.struShops = ShopList(ids);
  const int ret = Nimbra_BatchMoveShops(nPlatformHandle, &move);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CBussinessManager::HandleMoveShops", ret, "Nimbra_BatchMoveShops success.",
                    "Nimbra_BatchMoveShops failed. error code = %d");
  NotifyResult(IBussinessManagerObserver::eMoveShops, ret, nRequestNum);
  return ret;
}

int CBussinessManagerDelegate::QueryPageShops(const QueryShopParam& param) { return m_pManager->QueryPageShops(param); }

int CBussinessManagerDelegate::GetPageShops(ShopPageInfo& out) { return m_pManager->GetPageShops(out); }

int CBussinessManagerDelegate::DeleteShops(const std::vector<std::string>& vecShopIds) {
  return m_pManager->DeleteShops(vecShopIds);
}

int CBussinessManagerDelegate::MoveShops(std::string strDestOrgCode, const std::vector<std::string>& vecShopIds) {
  return m_pManager->MoveShops(strDestOrgCode, vecShopIds);
}

}  // namespace Orvane
