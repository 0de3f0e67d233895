#include <atomic>
#include <utility>

#include "Common/Task.h"

namespace Common {

int GetUniqueNum() {
  static std::atomic<unsigned int> next{1};
  for (;;) {
    const int value = static_cast<int>(next.fetch_add(1, std::memory_order_relaxed));
    if (value != 0 && value != -1) return value;
  }
}

CTask::~CTask() = default;

CFunctionTask::CFunctionTask(boost::function<void()> function, bool bLastTaskForWait)
    : m_function(std::move(function)), m_bLastTaskForWait(bLastTaskForWait) {}

void CFunctionTask::Exec() {
  if (m_function) m_function();
}

void CFunctionTask::SetFunction(boost::function<void()> function) { m_function = std::move(function); }

}  // namespace Common
