#pragma once
#include <boost/function.hpp>

namespace Common {

// Draws a process-wide number; never 0 nor -1.
int GetUniqueNum();

class CTask {
 public:
  virtual ~CTask();
  virtual void Exec() = 0;
  virtual bool IsLastTaskForWait() const { return false; }
};

class CFunctionTask : public CTask {
 public:
  // The function is taken over, not copied: a task built from a temporary
  // copies nothing it captured.
  CFunctionTask(boost::function<void()> function, bool bLastTaskForWait);
  void Exec() override;
  void SetFunction(boost::function<void()> function);
  bool IsLastTaskForWait() const override { return m_bLastTaskForWait; }

 private:
  boost::function<void()> m_function;
  bool m_bLastTaskForWait;
};

template <class T>
class CSingleton {
 public:
  // Never destroyed: worker threads may still reach it while the process exits.
  static T* GetInstance() {
    static T* instance = new T;
    return instance;
  }
};

}  // namespace Common
