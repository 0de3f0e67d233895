#include <algorithm>

#include "Common/MessageLoop.h"

namespace Common {

template <>
CMessageLoopPoolForSDK* CSingleton<CMessageLoopPoolForSDK>::GetInstance() {
  // Never destroyed: worker threads may still reach it while the process exits.
  static CMessageLoopPoolForSDK* instance = new CMessageLoopPoolForSDK;
  return instance;
}

template <>
CMessageLoopForUI* CSingleton<CMessageLoopForUI>::GetInstance() {
  static CMessageLoopForUI* instance = new CMessageLoopForUI;
  return instance;
}

CBaseMessageLoop::~CBaseMessageLoop() = default;

bool CBaseMessageLoop::PostTask(CTask* pTask) {
  if (!pTask) return false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.emplace_back(pTask);
  }
  m_posted.notify_all();
  return true;
}

size_t CBaseMessageLoop::RunPending() {
  std::deque<std::unique_ptr<CTask>> batch;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    batch.swap(m_tasks);
  }
  for (auto& task : batch) {
    task->Exec();
    task.reset();
  }
  return batch.size();
}

bool CBaseMessageLoop::WaitForTask(std::chrono::milliseconds timeout) {
  return WaitUntil(timeout, [this] { return !m_tasks.empty(); });
}

size_t CBaseMessageLoop::PendingCount() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_tasks.size();
}

void CBaseMessageLoop::Wake() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_nWakes;
  }
  m_posted.notify_all();
}

size_t CBaseMessageLoop::Wakes() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_nWakes;
}

bool CBaseMessageLoop::WaitForTask(std::chrono::milliseconds timeout, size_t wakesSeen) {
  return WaitUntil(timeout, [&] { return !m_tasks.empty() || m_nWakes != wakesSeen; });
}

bool CBaseMessageLoop::WaitUntil(std::chrono::milliseconds timeout, const std::function<bool()>& done) {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (m_posted.wait_for(lock, timeout, done)) return true;
  ++m_nTimedOutWaits;
  return false;
}

size_t CBaseMessageLoop::TimedOutWaits() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_nTimedOutWaits;
}

namespace Testing {
namespace {

CCachedThreadPool& Pool() { return *CSingleton<CMessageLoopPoolForSDK>::GetInstance(); }
CBaseMessageLoop& Ui() { return *CSingleton<CMessageLoopForUI>::GetInstance(); }

}  // namespace

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    Ui().RunPending();
    const size_t wakes = Ui().Wakes();
    if (condition()) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    // A task posted or the pool going idle ends the wait early; the bound
    // re-checks conditions that nothing wakes the loop for.
    Ui().WaitForTask(std::min<std::chrono::milliseconds>(
                         std::chrono::milliseconds(5),
                         std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now)),
                     wakes);
  }
}

bool PumpUntilIdle(std::chrono::milliseconds timeout) {
  // Idle means the pool has nothing left and the UI queue stayed empty after it.
  return PumpUntil([] { return Pool().IsIdle() && Ui().PendingCount() == 0; }, timeout);
}

}  // namespace Testing
}  // namespace Common
