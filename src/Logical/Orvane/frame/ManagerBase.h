#pragma once
// The request road every manager follows: readiness, request number, a task
// bound to a weak pointer and copies of the arguments, posted under the
// manager's class name (or another queue where an operation says so); the
// worker side calls the Handle method; the notify half (CNotifier) posts the
// record back to the user-interface loop, which notifies the observers if the
// manager still exists.
#include <atomic>
#include <exception>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <boost/core/demangle.hpp>
#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "Common/MessageLoop.h"
#include "UserLogical/IUserManager.h"
#include "frame/HeldTask.h"
#include "frame/Log.h"
#include "frame/Notifier.h"
#include "frame/ParamFields.h"

namespace Orvane {

// Error code of a request that fails here, before any platform call.
constexpr int kLocalFailure = -1;

// The platform handle a request binds and whether the manager was ready, from
// one read of the readiness mark: a stop between two reads cannot post a
// request with handle -1.
struct BoundHandle {
  bool bReady;
  int nValue;
  explicit operator bool() const { return bReady; }
};

// A handler's class and the values a task keeps for its parameters.
template <class F>
struct HandlerOf;
template <class R, class C, class... P>
struct HandlerOf<R (C::*)(P...)> {
  using Class = C;
  using Values = std::tuple<std::decay_t<P>...>;
  static constexpr size_t kArity = sizeof...(P);
};

// A handler's own name ("HandleGetAudioFileList"), cut from the compiler's
// name of this function's instantiation (which spells the class as written).
template <auto pfnHandle>
std::string_view HandlerMemberName() noexcept {
  std::string_view name = __PRETTY_FUNCTION__;
  const size_t nAt = name.find("pfnHandle = &");
  if (nAt == std::string_view::npos) return name;
  name = name.substr(nAt);
  name = name.substr(0, name.find_first_of(";]"));
  return name.substr(name.rfind("::") + 2);
}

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

  // The platform handle the user manager reports now, for managers that bind it
  // instead of their own, read with the readiness mark in one load.
  BoundHandle CurrentPlatformHandle() const {
    UserLogical::IUserManager* pUserManager = m_pUserManager.load();
    if (!pUserManager) return BoundHandle{false, -1};
    return BoundHandle{true, pUserManager->GetPlatformHandle()};
  }

  // Draws a request number and queues handler(handle, args..., number).
  // Returns the number, or -1 when not ready. The handle is the manager's own
  // (an int) or one read with the readiness mark (CurrentPlatformHandle()).
  template <auto pfnHandle, class H, class... A>
  int Request(const H& handle, A&&... args) {
    return RequestOn<pfnHandle>(m_strQueueName, handle, std::forward<A>(args)...);
  }

  // The same under another queue than the manager's own.
  template <auto pfnHandle, class H, class... A>
  int RequestOn(const std::string& strQueueName, const H& handle, A&&... args) {
    static_assert(HandlerOf<decltype(pfnHandle)>::kArity == sizeof...(A) + 2,
                  "the handler takes the handle, the arguments and the request number");
    const BoundHandle bound = Bind(handle);
    if (!bound) return -1;
    const int nRequestNum = Common::GetUniqueNum();
    QueueOn<pfnHandle>(strQueueName, bound.nValue, std::forward<A>(args)..., nRequestNum);
    return nRequestNum;
  }

  // The same for operations that draw no number: handler(handle, args...); returns 0, or -1 when not ready.
  template <auto pfnHandle, class H, class... A>
  int RequestWithoutNumber(const H& handle, A&&... args) {
    return RequestWithoutNumberOn<pfnHandle>(m_strQueueName, handle, std::forward<A>(args)...);
  }

  template <auto pfnHandle, class H, class... A>
  int RequestWithoutNumberOn(const std::string& strQueueName, const H& handle, A&&... args) {
    static_assert(HandlerOf<decltype(pfnHandle)>::kArity == sizeof...(A) + 1,
                  "the handler takes the handle and the arguments");
    const BoundHandle bound = Bind(handle);
    if (!bound) return -1;
    QueueOn<pfnHandle>(strQueueName, bound.nValue, std::forward<A>(args)...);
    return 0;
  }

  // Queues handler(args...) with no readiness check (server messages and the like).
  template <auto pfnHandle, class... A>
  void Queue(A&&... args) {
    QueueOn<pfnHandle>(m_strQueueName, std::forward<A>(args)...);
  }

  // The one task every request and queued handler runs as. Copies are taken as
  // the handler's own parameter types, so no pointer into the caller survives;
  // they are taken once (moved from temporaries), moved into the task and read
  // in place. Nothing the handler throws reaches the host's pool: the request
  // is given up with one failure line and no notification.
  template <auto pfnHandle, class... A>
  void QueueOn(const std::string& strQueueName, A&&... args) {
    using Handler = HandlerOf<decltype(pfnHandle)>;
    static_assert(std::is_same<typename Handler::Class, Derived>::value, "a handler of this manager");
    static_assert(Handler::kArity == sizeof...(A), "the handler takes exactly the arguments");
    boost::weak_ptr<Derived> weak(this->shared_from_this());
    Common::CSingleton<Common::CMessageLoopPoolForSDK>::GetInstance()->PostTask(
        strQueueName, NewHeldTask([weak, values = typename Handler::Values(std::forward<A>(args)...)]() {
          boost::shared_ptr<Derived> self = weak.lock();
          if (!self) return;
          try {
            std::apply([&](const auto&... v) { ((*self).*pfnHandle)(v...); }, values);
          } catch (const std::exception& e) {
            LogGivenUp(HandlerMemberName<pfnHandle>(), e.what());
          } catch (...) {
            LogGivenUp(HandlerMemberName<pfnHandle>(), "unknown exception");
          }
        }));
  }

  const int m_nPlatformHandle;

 private:
  BoundHandle Bind(int nPlatformHandle) const { return BoundHandle{IsReady(), nPlatformHandle}; }
  static BoundHandle Bind(const BoundHandle& handle) { return handle; }

  // One failure line under the handler's qualified name.
  static void LogGivenUp(std::string_view member, const char* szWhat) noexcept {
    try {
      const std::string function = boost::core::demangle(typeid(Derived).name()) + "::" + std::string(member);
      ORVANE_LOG(Derived::kLogFile, function.c_str(), kLogFailure, "%s", szWhat);
    } catch (...) {
      // The log line is all that is lost.
    }
  }

  const std::string m_strQueueName;
  std::atomic<UserLogical::IUserManager*> m_pUserManager{nullptr};
};

}  // namespace Orvane
