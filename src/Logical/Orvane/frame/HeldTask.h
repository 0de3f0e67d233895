#pragma once
// A task for the pool or the user-interface loop whose callable is held once.
// boost::function copies what it is given, and copies again when it is copied
// itself; so the callable, with everything it captured (the arguments of a
// request, the record of a notification), lives behind one shared pointer and
// only that pointer is ever copied. Move-only captures are fine.
#include <memory>
#include <type_traits>
#include <utility>

#include <boost/function.hpp>

#include "Common/Task.h"

namespace Orvane {

// The task is the callable's only owner once this returns: the thread that
// posts it keeps no reference, so what it captured is destroyed with the task,
// on the thread that runs it.
template <class F>
Common::CTask* NewHeldTask(F&& callable) {
  boost::function<void()> function;
  {
    auto held = std::make_shared<std::decay_t<F>>(std::forward<F>(callable));
    function = [held] { (*held)(); };
  }
  return new Common::CFunctionTask(std::move(function), false);
}

}  // namespace Orvane
