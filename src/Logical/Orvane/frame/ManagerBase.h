#pragma once
// The request road every manager follows: readiness, request number, a task
// bound to a weak pointer and copies of the arguments, posted under the
// manager's class name; the worker side calls the Handle method; Notify posts
// a copy of the record back to the user-interface loop, which notifies the
// observers if the manager still exists.
#include <atomic>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include <boost/enable_shared_from_this.hpp>
#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "Common/MessageLoop.h"
#include "Common/Task.h"
#include "UserLogical/IUserManager.h"
#include "frame/Observable.h"

namespace Orvane {

// pfnNotify names the observer's notification operation, for observers whose
// operation is not called OnNotify.
template <class Derived, class ObserverT, Common::ObserverOrder Order = Common::ObserverOrder::NewestFirst,
          void (ObserverT::*pfnNotify)(const typename ObserverT::Param&) = &ObserverT::OnNotify>
class CManagerBase : public boost::enable_shared_from_this<Derived>, public Common::CObservable<ObserverT, Order> {
 public:
  using Observer = ObserverT;
  using Param = typename Observer::Param;

  CManagerBase(int nPlatformHandle, const char* szQueueName)
      : m_nPlatformHandle(nPlatformHandle), m_strQueueName(szQueueName) {}
  CManagerBase(const CManagerBase&) = delete;
  CManagerBase& operator=(const CManagerBase&) = delete;

  // Readiness: set by the registry after creation, cleared when it stops. A
  // null user manager changes nothing.
  void SetUserManager(UserLogical::IUserManager* pUserManager) {
    if (pUserManager) m_pUserManager.store(pUserManager);
  }
  void ClearUserManager() { m_pUserManager.store(nullptr); }
  bool IsReady() const { return m_pUserManager.load() != nullptr; }

  int GetPlatformHandle() const { return m_nPlatformHandle; }
  const std::string& QueueName() const { return m_strQueueName; }

  // Posts a copy of the record to the user-interface loop.
  void Notify(const Param& param) {
    NotifyWith(param, [](Derived& self, const Param& p) {
      self.ForEachObserver([&p](Observer* pObserver) { (pObserver->*pfnNotify)(p); });
    });
  }

 protected:
  // A notification record with the three fields every record opens with.
  Param NewParam(int nOperation, int nErrorCode) const {
    Param param;
    param.nPlatformHandle = m_nPlatformHandle;
    param.nOperation = nOperation;
    param.nErrorCode = nErrorCode;
    return param;
  }

  // Notifies a record holding only the common fields and the request number
  // (built only for managers whose record has that field).
  void NotifyResult(int nOperation, int nErrorCode, int nRequestNum) {
    Param param = NewParam(nOperation, nErrorCode);
    param.nRequestNum = nRequestNum;
    Notify(param);
  }

  UserLogical::IUserManager* UserManager() const { return m_pUserManager.load(); }

  // The platform handle the user manager reports now, for managers that bind it
  // instead of their own; -1 when not ready.
  int CurrentPlatformHandle() const {
    UserLogical::IUserManager* pUserManager = m_pUserManager.load();
    return pUserManager ? pUserManager->GetPlatformHandle() : -1;
  }

  // Draws a request number and queues handler(handle, args..., number).
  // Returns the number, or -1 when not ready.
  template <class R, class... P, class... A>
  int Request(R (Derived::*pfnHandle)(int, P...), int nPlatformHandle, A&&... args) {
    static_assert(sizeof...(P) == sizeof...(A) + 1, "the handler takes the arguments and the request number");
    if (!IsReady()) return -1;
    const int nRequestNum = Common::GetUniqueNum();
    Queue(pfnHandle, nPlatformHandle, std::forward<A>(args)..., nRequestNum);
    return nRequestNum;
  }

  // The same for operations that draw no number: handler(handle, args...); returns 0, or -1 when not ready.
  template <class R, class... P, class... A>
  int RequestWithoutNumber(R (Derived::*pfnHandle)(int, P...), int nPlatformHandle, A&&... args) {
    static_assert(sizeof...(P) == sizeof...(A), "the handler takes exactly the arguments");
    if (!IsReady()) return -1;
    Queue(pfnHandle, nPlatformHandle, std::forward<A>(args)...);
    return 0;
  }

  // Queues handler(args...) with no readiness check (server messages and the like).
  template <class R, class... P, class... A>
  void Queue(R (Derived::*pfnHandle)(P...), A&&... args) {
    static_assert(sizeof...(P) == sizeof...(A), "the handler takes exactly the arguments");
    // Copies are taken as the handler's own parameter types, so no pointer into the caller survives.
    PostToPool([pfnHandle, values = std::tuple<std::decay_t<P>...>(std::forward<A>(args)...)](Derived& self) {
      std::apply([&](const auto&... v) { (self.*pfnHandle)(v...); }, values);
    });
  }

  // Queues work(self) on the pool under the manager's queue name.
  template <class F>
  void PostToPool(F work) {
    boost::weak_ptr<Derived> weak(this->shared_from_this());
    boost::function<void()> task = [weak, work]() {
      if (boost::shared_ptr<Derived> self = weak.lock()) work(*self);
    };
    Common::CSingleton<Common::CMessageLoopPoolForSDK>::GetInstance()->PostTask(
        m_strQueueName, new Common::CFunctionTask(task, false));
  }

  // Posts deliver(self, copy) to the user-interface loop; a manager gone by then notifies nobody.
  template <class Record, class F>
  void NotifyWith(const Record& record, F deliver) {
    boost::weak_ptr<Derived> weak(this->shared_from_this());
    boost::function<void()> task = [weak, record, deliver]() {
      if (boost::shared_ptr<Derived> self = weak.lock()) deliver(*self, record);
    };
    Common::CSingleton<Common::CMessageLoopForUI>::GetInstance()->PostTask(new Common::CFunctionTask(task, false));
  }

  const int m_nPlatformHandle;

 private:
  const std::string m_strQueueName;
  std::atomic<UserLogical::IUserManager*> m_pUserManager{nullptr};
};

}  // namespace Orvane
