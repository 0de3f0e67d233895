#pragma once
// The notify half of every observable object of the plug-in: its observer
// list, and the post of a record to the user-interface loop, where the
// observers are called if the object still exists. Managers get it through
// CManagerBase; objects that serve no requests (live records) use it alone.
#include <boost/enable_shared_from_this.hpp>
#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "Common/MessageLoop.h"
#include "Common/Task.h"
#include "frame/Observable.h"

namespace Orvane {

// pfnNotify names the observer's notification operation, for observers whose
// operation is not called OnNotify.
template <class Derived, class ObserverT, Common::ObserverOrder Order = Common::ObserverOrder::NewestFirst,
          void (ObserverT::*pfnNotify)(const typename ObserverT::Param&) = &ObserverT::OnNotify>
class CNotifier : public boost::enable_shared_from_this<Derived>, public Common::CObservable<ObserverT, Order> {
 public:
  using Observer = ObserverT;
  using Param = typename Observer::Param;

  CNotifier() = default;
  CNotifier(const CNotifier&) = delete;
  CNotifier& operator=(const CNotifier&) = delete;

  // Posts a copy of the record to the user-interface loop.
  void Notify(const Param& param) {
    NotifyWith(param, [](Derived& self, const Param& p) {
      self.ForEachObserver([&p](Observer* pObserver) { (pObserver->*pfnNotify)(p); });
    });
  }

 protected:
  // Posts deliver(self, copy) to the user-interface loop; an object gone by then notifies nobody.
  template <class Record, class F>
  void NotifyWith(const Record& record, F deliver) {
    boost::weak_ptr<Derived> weak(this->shared_from_this());
    boost::function<void()> task = [weak, record, deliver]() {
      if (boost::shared_ptr<Derived> self = weak.lock()) deliver(*self, record);
    };
    Common::CSingleton<Common::CMessageLoopForUI>::GetInstance()->PostTask(new Common::CFunctionTask(task, false));
  }
};

}  // namespace Orvane
