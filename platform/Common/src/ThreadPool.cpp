#include <algorithm>

#include "Common/MessageLoop.h"

namespace Common {

CCachedThreadPool::CCachedThreadPool() {
  const unsigned int count = std::max(4u, std::min(16u, std::thread::hardware_concurrency()));
  for (unsigned int i = 0; i < count; ++i) m_workers.emplace_back([this] { WorkerMain(); });
}

CCachedThreadPool::~CCachedThreadPool() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = true;
  }
  m_wake.notify_all();
  for (auto& worker : m_workers) worker.join();
}

bool CCachedThreadPool::PostTask(const std::string& strQueueName, CTask* pTask) {
  if (!pTask) return false;
  std::unique_ptr<CTask> task(pTask);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStop) return false;
    auto& queue = m_queues[strQueueName];
    const bool wasEmpty = queue.empty();
    queue.push_back(std::move(task));
    ++m_nPending;
    // A queue with a task running is not ready: its worker requeues it when done.
    if (wasEmpty && std::find(m_running.begin(), m_running.end(), strQueueName) == m_running.end()) {
      m_ready.push_back(strQueueName);
    }
  }
  m_wake.notify_one();
  return true;
}

void CCachedThreadPool::WorkerMain() {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [this] { return m_bStop || !m_ready.empty(); });
    if (m_bStop) return;
    const std::string name = m_ready.front();
    m_ready.pop_front();
    auto& queue = m_queues[name];
    std::unique_ptr<CTask> task = std::move(queue.front());
    queue.pop_front();
    --m_nPending;
    ++m_nRunning;
    m_running.push_back(name);
    lock.unlock();
    task->Exec();
    task.reset();
    lock.lock();
    m_running.erase(std::find(m_running.begin(), m_running.end(), name));
    --m_nRunning;
    auto& after = m_queues[name];
    if (!after.empty()) {
      m_ready.push_back(name);
      m_wake.notify_one();
    } else {
      m_queues.erase(name);
    }
    if (m_nPending == 0 && m_nRunning == 0) {
      // Woken in the same step that makes the pool idle, so whoever sees it
      // idle also finds the UI loop's pump woken. The loop's lock nests in
      // ours; the loop never reaches the pool while holding it.
      CSingleton<CMessageLoopForUI>::GetInstance()->Wake();
      m_idle.notify_all();
    }
  }
}

bool CCachedThreadPool::WaitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(m_mutex);
  return m_idle.wait_for(lock, timeout, [this] { return m_nPending == 0 && m_nRunning == 0; });
}

bool CCachedThreadPool::IsIdle() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_nPending == 0 && m_nRunning == 0;
}

}  // namespace Common
