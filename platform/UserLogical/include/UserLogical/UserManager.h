#pragma once
// Stand-ins of the host's user manager and login manager: they keep their
// observers and let the host program or a test report logins and push server
// messages.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "UserLogical/IUserManager.h"

namespace UserLogical {

// The observers of a stand-in manager, called outside the lock. It keeps the
// host's promise: once a removal has returned, that observer is not called
// again, so a plug-in may free it right after. A removal from another thread
// waits for a call under way to it; one from inside its own call does not.
template <class T>
class CObserverSet {
 public:
  void Add(T* pObserver) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observers.push_back(pObserver);
  }

  void Remove(T* pObserver) {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto it = std::find(m_observers.begin(), m_observers.end(), pObserver);
    if (it == m_observers.end()) return;
    m_observers.erase(it);
    if (std::find(m_observers.begin(), m_observers.end(), pObserver) != m_observers.end()) return;
    const std::thread::id self = std::this_thread::get_id();
    m_idle.wait(lock, [&] {
      return std::none_of(m_calls.begin(), m_calls.end(),
                          [&](const Call& call) { return call.pObserver == pObserver && call.thread != self; });
    });
  }

  // Calls call(observer) for every observer present at the start and still present at its turn.
  template <class F>
  void ForEach(F call) {
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::vector<T*> round = m_observers;
    const std::thread::id self = std::this_thread::get_id();
    for (T* pObserver : round) {
      if (std::find(m_observers.begin(), m_observers.end(), pObserver) == m_observers.end()) continue;
      m_calls.push_back(Call{pObserver, self});
      lock.unlock();
      call(pObserver);
      lock.lock();
      m_calls.erase(std::find_if(m_calls.begin(), m_calls.end(),
                                 [&](const Call& c) { return c.pObserver == pObserver && c.thread == self; }));
      m_idle.notify_all();
    }
  }

  size_t Count() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_observers.size();
  }
  bool Has(T* pObserver) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::find(m_observers.begin(), m_observers.end(), pObserver) != m_observers.end();
  }

 private:
  struct Call {
    T* pObserver;
    std::thread::id thread;
  };
  std::mutex m_mutex;
  std::condition_variable m_idle;
  std::vector<T*> m_observers;
  std::vector<Call> m_calls;  // calls under way, on any thread
};

class VEXO_HOST_API CLoginManager : public ILoginManager {
 public:
  void AddLoginManagerObserver(ILoginManagerObserver* pObserver) override;
  void RemoveLoginManagerObserver(ILoginManagerObserver* pObserver) override;

  // Stand-in only. Calls every observer with the message, on the calling thread.
  void DeliverServerMessage(const ServerMessage& message);
  size_t ObserverCount();
  bool HasObserver(ILoginManagerObserver* pObserver);

 private:
  CObserverSet<ILoginManagerObserver> m_observers;
};

class VEXO_HOST_API CUserManager : public IUserManager {
 public:
  std::string GetResourceManagerName() override;  // "UserManager"
  std::string GetPluginName() override;           // "UserLogical"
  int GetPlatformHandle() override;
  boost::shared_ptr<ILoginManager> GetLoginManager(int nPlatformHandle) override;
  void AddUserManagerObserver(IUserManagerObserve* pObserver) override;
  void RemoveUserManagerObserver(IUserManagerObserve* pObserver) override;

  // Stand-in only.
  void SetPlatformHandle(int nPlatformHandle);
  // The login manager of a handle, created on first use.
  boost::shared_ptr<CLoginManager> LoginManager(int nPlatformHandle);
  void DropLoginManager(int nPlatformHandle);
  // Makes the handle current, gives it a login manager and tells the observers (event kind 0).
  void ReportLogin(int nPlatformHandle);
  // Calls every observer with the event, on the calling thread.
  void FireEvent(const UserManagerEvent& event);
  // Pushes a server message through the login manager of its handle; false when that handle has none.
  bool DeliverServerMessage(const ServerMessage& message);
  size_t ObserverCount();

 private:
  std::atomic<int> m_nPlatformHandle{0};
  CObserverSet<IUserManagerObserve> m_observers;
  std::mutex m_mutex;  // guards the login managers
  std::map<int, boost::shared_ptr<CLoginManager>> m_loginManagers;
};

}  // namespace UserLogical
