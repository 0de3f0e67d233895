#pragma once
#include <algorithm>
#include <list>
#include <utility>
#include <vector>

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>

namespace Common {

enum class ObserverOrder {
  NewestFirst,  // insert at the front: the newest observer is notified first
  OldestFirst,  // append: observers are notified in the order they were added
};

// Observer list of a manager. The same pointer may be added twice, and one
// removal takes out one entry. Observers are called without the lock held, so
// an observer may add or remove observers from inside its notification (a
// screen that closes itself on its answer): one removed during a round is not
// called later in that round, one added during a round is first called in the
// next. A removal from another thread returns only once a call under way to
// that observer has ended, so the caller may destroy it.
template <class T, ObserverOrder Order = ObserverOrder::NewestFirst>
class CObservable {
 public:
  bool AddObserver(T* pObserver) {
    if (!pObserver) return false;
    boost::lock_guard<boost::mutex> lock(m_mutex);
    Entry entry{pObserver, false};
    if (Order == ObserverOrder::NewestFirst) {
      m_listObservers.push_front(entry);
    } else {
      m_listObservers.push_back(entry);
    }
    return true;
  }

  bool RemoveObserver(T* pObserver) {
    boost::unique_lock<boost::mutex> lock(m_mutex);
    auto it = std::find_if(m_listObservers.begin(), m_listObservers.end(),
                           [pObserver](const Entry& entry) { return !entry.bRemoved && entry.pObserver == pObserver; });
    if (it == m_listObservers.end()) return true;
    // A round under way holds iterators into the list: it drops the entry when it ends.
    if (m_nRounds == 0) {
      m_listObservers.erase(it);
    } else {
      it->bRemoved = true;
    }
    const boost::thread::id self = boost::this_thread::get_id();
    m_idle.wait(lock, [&] {
      return std::none_of(m_calls.begin(), m_calls.end(),
                          [&](const CallUnderWay& call) { return call.pObserver == pObserver && call.thread != self; });
    });
    return true;
  }

  // Calls call(observer) for every entry present when the round starts, in list order.
  template <class F>
  void ForEachObserver(F call) {
    boost::unique_lock<boost::mutex> lock(m_mutex);
    std::vector<typename std::list<Entry>::iterator> round;
    for (auto it = m_listObservers.begin(); it != m_listObservers.end(); ++it)
      if (!it->bRemoved) round.push_back(it);
    ++m_nRounds;
    const boost::thread::id self = boost::this_thread::get_id();
    for (auto it : round) {
      if (it->bRemoved) continue;
      T* pObserver = it->pObserver;
      m_calls.push_back(CallUnderWay{pObserver, self});
      lock.unlock();
      call(pObserver);
      lock.lock();
      m_calls.erase(std::find_if(m_calls.begin(), m_calls.end(), [&](const CallUnderWay& c) {
        return c.pObserver == pObserver && c.thread == self;
      }));
      m_idle.notify_all();
    }
    if (--m_nRounds == 0)
      m_listObservers.remove_if([](const Entry& entry) { return entry.bRemoved; });
  }

  size_t ObserverCount() {
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return static_cast<size_t>(std::count_if(m_listObservers.begin(), m_listObservers.end(),
                                             [](const Entry& entry) { return !entry.bRemoved; }));
  }

 private:
  struct Entry {
    T* pObserver;
    bool bRemoved;  // removed while a round was under way
  };
  struct CallUnderWay {
    T* pObserver;
    boost::thread::id thread;
  };
  std::list<Entry> m_listObservers;
  std::vector<CallUnderWay> m_calls;  // the calls under way, on any thread
  int m_nRounds = 0;                   // rounds under way, on any thread
  boost::mutex m_mutex;
  boost::condition_variable m_idle;
};

}  // namespace Common
