/*
 * Gives tests a small manager with three ways into the request road: a numbered request, one
 * without a number, and a task queued with no readiness check. Read, Fire and Notice each queue
 * their handler, which calls the platform, fills a Param and notifies the observers. An observer
 * tells them apart by nOperation, which is 0, 1 and 2 in that order.
 */
#pragma once
// A small manager defined by the tests to drive the request road.
#include <string>
#include <vector>

#include "Nimbra/Nimbra.h"
#include "frame/ManagerBase.h"
#include "support/HostFakes.h"

namespace OrvaneTest {

struct IRoadObserver {
  struct Param {
    int nPlatformHandle = 0;
    int nOperation = 0;
    int nErrorCode = 0;
    std::string strParam;
    int nRequestNum = 0;
    std::vector<int> vecCodes;  // result-type codes the platform delivered
  };
  virtual ~IRoadObserver() = default;
  virtual void OnNotify(const Param& param) = 0;
};

// Records each delivered code into a std::vector<int>.
inline void CollectCodes(unsigned int nType, const void*, intptr_t, void* pUser) {
  // pUser has to point to a std::vector<int>. HandleRead passes the one in its local param, which
  // lives until that handler returns.
  static_cast<std::vector<int>*>(pUser)->push_back(static_cast<int>(nType));
}

template <Common::ObserverOrder Order>
class CRoadManagerT : public Orvane::CManagerBase<CRoadManagerT<Order>, IRoadObserver, Order> {
  using Base = Orvane::CManagerBase<CRoadManagerT<Order>, IRoadObserver, Order>;

 public:
  static constexpr char kLogFile[] = "Logical/Orvane/RoadManager";
  explicit CRoadManagerT(int nPlatformHandle) : Base(nPlatformHandle, "CRoadManager") {}

  int Read(const std::string& strParam) {
    // The base class depends on Order, so Request is reached through this->, and the word template
    // keeps the following < from being read as less-than.
    return this->template Request<&CRoadManagerT::HandleRead>(this->m_nPlatformHandle, strParam);
  }
  int Fire(const std::string& strParam) {
    return this->template RequestWithoutNumber<&CRoadManagerT::HandleFire>(this->m_nPlatformHandle, strParam);
  }
  // As a server message is handled: queued with no readiness check.
  void Notice(const std::string& strParam) { this->template Queue<&CRoadManagerT::HandleNotice>(strParam); }

  // Read passes the first two arguments; the request number is added by Request as the last one.
  int HandleRead(int nPlatformHandle, const std::string& strParam, int nRequestNum) {
    IRoadObserver::Param param;
    const int ret = Nimbra_AudioGetFileListInfo(nPlatformHandle, strParam.c_str(), CollectCodes, &param.vecCodes);
    param.nPlatformHandle = this->m_nPlatformHandle;
    param.nErrorCode = ret;
    param.strParam = strParam;
    param.nRequestNum = nRequestNum;
    this->Notify(param);
    return ret;
  }

  // Takes no number, so nRequestNum stays 0 in the notification.
  int HandleFire(int nPlatformHandle, const std::string& strParam) {
    IRoadObserver::Param param;
    param.nPlatformHandle = this->m_nPlatformHandle;
    param.nOperation = 1;
    param.nErrorCode = Nimbra_AudioUpdateFileListInfo(nPlatformHandle, strParam.c_str(), nullptr, nullptr);
    param.strParam = strParam;
    this->Notify(param);
    return param.nErrorCode;
  }

  void HandleNotice(const std::string& strParam) {
    IRoadObserver::Param param;
    param.nPlatformHandle = this->m_nPlatformHandle;
    param.nOperation = 2;
    param.nErrorCode = Nimbra_AudioUpdateFileListInfo(this->m_nPlatformHandle, strParam.c_str(), nullptr, nullptr);
    param.strParam = strParam;
    this->Notify(param);
  }
};

using CRoadManager = CRoadManagerT<Common::ObserverOrder::NewestFirst>;

using FakeUser = FakeUserManager;

// Calls a function when notified, to record the order observers are called in.
struct OrderObserver : IRoadObserver {
  OrderObserver(std::vector<char>& order, char name) : order(order), name(name) {}
  void OnNotify(const Param&) override { order.push_back(name); }
  // A reference, so the vector must outlive the observer; observers sharing one vector leave their
  // names in calling order.
  std::vector<char>& order;
  char name;
};

}  // namespace OrvaneTest
