#pragma once
// The request road every manager follows: readiness, request number, a task
// bound to a weak pointer and copies of the arguments, posted under the
// manager's class name (or another queue where an operation says so); the
// worker side calls the Handle method; the notify half (CNotifier) posts the
// record back to the user-interface loop, which notifies the observers if the
// manager still exists.
#include <atomic>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "Common/MessageLoop.h"
#include "UserLogical/IUserManager.h"
#include "frame/HeldTask.h"
#include "frame/Notifier.h"
#include "frame/ParamFields.h"

namespace Orvane {

// Error code of a request that fails here, before any platform call.
constexpr int kLocalFailure = -1;

template <class Derived, class ObserverT, Common::ObserverOrder Order = Common::ObserverOrder::NewestFirst,
          void (ObserverT::*pfnNotify)(const typename ObserverT::Param&) = &ObserverT::OnNotify>
class CManagerBase : public CNotifier<Derived, ObserverT, Order, pfnNotify> {
 public:
  using Observer = ObserverT;
  using Param = typename Observer::Param;

  CManagerBase(int nPlatformHandle, const char* szQueueName)
      : m_nPlatformHandle(nPlatformHandle), m_strQueueName(szQueueName) {}

  // Readiness: set by the registry after creation, cleared when it stops. A
  // null user manager changes nothing.
  void SetUserManager(UserLogical::IUserManager* pUserManager) {
    if (pUserManager) m_pUserManager.store(pUserManager);
  }
  void ClearUserManager() { m_pUserManager.store(nullptr); }
  bool IsReady() const { return m_pUserManager.load() != nullptr; }

  int GetPlatformHandle() const { return m_nPlatformHandle; }
  const std::string& QueueName() const { return m_strQueueName; }

 protected:
  // A notification record with the fields every record opens with, in the
  // record's own spelling (ParamFields.h).
  Param NewParam(int nOperation, int nErrorCode) const {
    Param param;
    ParamFields::SetOpening(param, m_nPlatformHandle, nOperation, nErrorCode);
    return param;
  }

  // Notifies a record holding only the opening fields and the request number
  // (built only for managers whose record has that field).
  void NotifyResult(int nOperation, int nErrorCode, int nRequestNum) {
    Param param = NewParam(nOperation, nErrorCode);
    ParamFields::SetRequestNumber(param, nRequestNum);
    this->Notify(std::move(param));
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
    return RequestOn(m_strQueueName, pfnHandle, nPlatformHandle, std::forward<A>(args)...);
  }

  // The same under another queue than the manager's own.
  template <class R, class... P, class... A>
  int RequestOn(const std::string& strQueueName, R (Derived::*pfnHandle)(int, P...), int nPlatformHandle,
                A&&... args) {
    static_assert(sizeof...(P) == sizeof...(A) + 1, "the handler takes the arguments and the request number");
    if (!IsReady()) return -1;
    const int nRequestNum = Common::GetUniqueNum();
    QueueOn(strQueueName, pfnHandle, nPlatformHandle, std::forward<A>(args)..., nRequestNum);
    return nRequestNum;
  }

  // The same for operations that draw no number: handler(handle, args...); returns 0, or -1 when not ready.
  template <class R, class... P, class... A>
  int RequestWithoutNumber(R (Derived::*pfnHandle)(int, P...), int nPlatformHandle, A&&... args) {
    return RequestWithoutNumberOn(m_strQueueName, pfnHandle, nPlatformHandle, std::forward<A>(args)...);
  }

  template <class R, class... P, class... A>
  int RequestWithoutNumberOn(const std::string& strQueueName, R (Derived::*pfnHandle)(int, P...),
                             int nPlatformHandle, A&&... args) {
    static_assert(sizeof...(P) == sizeof...(A), "the handler takes exactly the arguments");
    if (!IsReady()) return -1;
    QueueOn(strQueueName, pfnHandle, nPlatformHandle, std::forward<A>(args)...);
    return 0;
  }

  // Queues handler(args...) with no readiness check (server messages and the like).
  template <class R, class... P, class... A>
  void Queue(R (Derived::*pfnHandle)(P...), A&&... args) {
    QueueOn(m_strQueueName, pfnHandle, std::forward<A>(args)...);
  }

  template <class R, class... P, class... A>
  void QueueOn(const std::string& strQueueName, R (Derived::*pfnHandle)(P...), A&&... args) {
    static_assert(sizeof...(P) == sizeof...(A), "the handler takes exactly the arguments");
    // Copies are taken as the handler's own parameter types, so no pointer into
    // the caller survives; they are taken once (moved from temporaries) and the
    // handler reads them in place.
    PostToPool(strQueueName,
               [pfnHandle, values = std::tuple<std::decay_t<P>...>(std::forward<A>(args)...)](Derived& self) {
                 std::apply([&](const auto&... v) { (self.*pfnHandle)(v...); }, values);
               });
  }

  // Queues work(self) on the pool under the given queue name; work, with what
  // it captured, is moved into the task and never copied.
  template <class F>
  void PostToPool(const std::string& strQueueName, F work) {
    boost::weak_ptr<Derived> weak(this->shared_from_this());
    Common::CSingleton<Common::CMessageLoopPoolForSDK>::GetInstance()->PostTask(
        strQueueName, NewHeldTask([weak, work = std::move(work)]() {
          if (boost::shared_ptr<Derived> self = weak.lock()) work(*self);
        }));
  }
  template <class F>
  void PostToPool(F work) {
    PostToPool(m_strQueueName, std::move(work));
  }

  const int m_nPlatformHandle;

 private:
  const std::string m_strQueueName;
  std::atomic<UserLogical::IUserManager*> m_pUserManager{nullptr};
};

}  // namespace Orvane
