#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Common/Task.h"

namespace Common {

// Worker pool. Tasks posted under one queue name run one at a time, in order;
// different queues run in parallel. A task never runs inside PostTask.
class CCachedThreadPool {
 public:
  CCachedThreadPool();
  virtual ~CCachedThreadPool();
  CCachedThreadPool(const CCachedThreadPool&) = delete;
  CCachedThreadPool& operator=(const CCachedThreadPool&) = delete;

  bool PostTask(const std::string& strQueueName, CTask* pTask);

  // Stand-in only: true once no task is queued or running.
  bool WaitIdle(std::chrono::milliseconds timeout);
  bool IsIdle();

 private:
  void WorkerMain();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  std::map<std::string, std::deque<std::unique_ptr<CTask>>> m_queues;
  std::deque<std::string> m_ready;     // queues with work and no task running
  std::vector<std::string> m_running;  // queues whose task is running
  size_t m_nPending = 0;
  size_t m_nRunning = 0;
  bool m_bStop = false;
  std::vector<std::thread> m_workers;
};

class CMessageLoopPoolForSDK : public CCachedThreadPool {};

// The user-interface loop: tasks wait until the thread that owns the loop pumps it.
class CBaseMessageLoop {
 public:
  CBaseMessageLoop() = default;
  virtual ~CBaseMessageLoop();
  CBaseMessageLoop(const CBaseMessageLoop&) = delete;
  CBaseMessageLoop& operator=(const CBaseMessageLoop&) = delete;

  bool PostTask(CTask* pTask);

  // Stand-in only. Runs every task queued so far on the calling thread; returns how many ran.
  size_t RunPending();
  // Waits up to timeout for a task to be queued; true if one is.
  bool WaitForTask(std::chrono::milliseconds timeout);
  size_t PendingCount();

  // Stand-in only: what the test pump waits on. Wake ends a wait without a
  // task (the pool calls it when it goes idle). A pump reads Wakes before it
  // checks its condition and hands the count to WaitForTask, so a wake that
  // comes after the check is not lost.
  void Wake();
  size_t Wakes();
  // Waits up to timeout for a task to be queued or a wake after wakesSeen; false if the time ran out.
  bool WaitForTask(std::chrono::milliseconds timeout, size_t wakesSeen);
  // How many waits for a task ran out their time: tests tell from it that the pump was woken.
  size_t TimedOutWaits();

 private:
  bool WaitUntil(std::chrono::milliseconds timeout, const std::function<bool()>& done);

  std::mutex m_mutex;
  std::condition_variable m_posted;
  std::deque<std::unique_ptr<CTask>> m_tasks;
  size_t m_nWakes = 0;
  size_t m_nTimedOutWaits = 0;
};

class CMessageLoopForUI : public CBaseMessageLoop {};

// One pool and one user-interface loop per process, whichever module asks:
// the instances live in this library, not in each module that includes the template.
template <>
__attribute__((visibility("default"))) CMessageLoopPoolForSDK* CSingleton<CMessageLoopPoolForSDK>::GetInstance();
template <>
__attribute__((visibility("default"))) CMessageLoopForUI* CSingleton<CMessageLoopForUI>::GetInstance();

namespace Testing {

// Runs the UI loop on the calling thread until the pool is idle and no UI task
// is left. False if that did not happen within the timeout.
bool PumpUntilIdle(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
// Runs the UI loop until the condition holds (checked after each batch). False on timeout.
bool PumpUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

}  // namespace Testing
}  // namespace Common
