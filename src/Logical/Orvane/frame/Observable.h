#pragma once
#include <list>

#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>

namespace Common {

enum class ObserverOrder {
  NewestFirst,  // insert at the front: the newest observer is notified first
  OldestFirst,  // append: observers are notified in the order they were added
};

// Observer list of a manager. The same pointer may be added twice; the lock is
// held through the whole notification loop (it is not recursive).
template <class T, ObserverOrder Order = ObserverOrder::NewestFirst>
class CObservable {
 public:
  bool AddObserver(T* pObserver) {
    if (!pObserver) return false;
    boost::lock_guard<boost::mutex> lock(m_mutexObservers);
    if (Order == ObserverOrder::NewestFirst) {
      m_listObservers.push_front(pObserver);
    } else {
      m_listObservers.push_back(pObserver);
    }
    return true;
  }

  bool RemoveObserver(T* pObserver) {
    boost::lock_guard<boost::mutex> lock(m_mutexObservers);
    for (auto it = m_listObservers.begin(); it != m_listObservers.end(); ++it) {
      if (*it == pObserver) {
        m_listObservers.erase(it);
        break;
      }
    }
    return true;
  }

  // Calls call(observer) for every entry in list order, with the lock held.
  template <class F>
  void ForEachObserver(F call) {
    boost::lock_guard<boost::mutex> lock(m_mutexObservers);
    for (T* pObserver : m_listObservers) call(pObserver);
  }

  size_t ObserverCount() {
    boost::lock_guard<boost::mutex> lock(m_mutexObservers);
    return m_listObservers.size();
  }

 private:
  std::list<T*> m_listObservers;
  boost::mutex m_mutexObservers;
};

}  // namespace Common
