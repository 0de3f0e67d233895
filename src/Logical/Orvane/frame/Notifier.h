#pragma once
// The notify half of every observable object of the plug-in: its observer
// list, and the post of a record to the user-interface loop, where the
// observers are called if the object still exists. Managers get it through
// CManagerBase; objects that serve no requests (live records) use it alone.
#include <memory>
#include <utility>

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "Common/MessageLoop.h"
#include "frame/HeldTask.h"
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

  // Posts the record to the user-interface loop, where every observer gets a
  // const reference to that one record. A temporary or moved record travels
  // without a copy; a named one is copied once, here.
  void Notify(Param&& param) {
    NotifyWith(std::move(param), [](Derived& self, const Param& p) { Tell(self, p); });
  }
  void Notify(const Param& param) { Notify(Param(param)); }
  // A record the object keeps too (a cache): the observers read the very
  // record it holds, and nothing is copied. A null record notifies nobody.
  void Notify(std::shared_ptr<const Param> param) {
    if (!param) return;
    NotifyWith(std::move(param), [](Derived& self, const std::shared_ptr<const Param>& p) { Tell(self, *p); });
  }

 protected:
  // Posts deliver(self, record) to the user-interface loop, the record moved
  // into the task (copied once if given as a named object); an object gone by
  // then notifies nobody.
  template <class Record, class F>
  void NotifyWith(Record&& record, F deliver) {
    boost::weak_ptr<Derived> weak(this->shared_from_this());
    Common::CSingleton<Common::CMessageLoopForUI>::GetInstance()->PostTask(
        NewHeldTask([weak, held = std::forward<Record>(record), deliver = std::move(deliver)]() {
          if (boost::shared_ptr<Derived> self = weak.lock()) deliver(*self, held);
        }));
  }

 private:
  static void Tell(Derived& self, const Param& param) {
    self.ForEachObserver([&param](Observer* pObserver) { (pObserver->*pfnNotify)(param); });
  }
};

}  // namespace Orvane
