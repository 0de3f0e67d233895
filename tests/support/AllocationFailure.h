#pragma once
// Allocation failure on demand, for the exception boundaries of the list
// callbacks: the program's operator new fails once, at the n-th allocation of
// this thread after arming. Unarmed, it is plain malloc. The replacement
// operators are defined here: include this header in one source file of a
// test program only.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace OrvaneTest {

thread_local long t_allocationsBeforeFailure = -1;
thread_local bool t_allocationFailed = false;

// Arms the failure: the allocation after `allocations` more of this thread throws std::bad_alloc.
void FailAllocationAfter(long allocations) {
  t_allocationFailed = false;
  t_allocationsBeforeFailure = allocations;
}

// Disarms it; true when an allocation failed since it was armed.
bool DisarmAllocationFailure() {
  t_allocationsBeforeFailure = -1;
  return t_allocationFailed;
}

}  // namespace OrvaneTest

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
// The replacement pairs malloc with free; the compiler only sees new and free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  if (OrvaneTest::t_allocationsBeforeFailure == 0) {
    OrvaneTest::t_allocationsBeforeFailure = -1;
    OrvaneTest::t_allocationFailed = true;
    throw std::bad_alloc();
  }
  if (OrvaneTest::t_allocationsBeforeFailure > 0) --OrvaneTest::t_allocationsBeforeFailure;
  void* block = std::malloc(size ? size : 1);
  if (!block) throw std::bad_alloc();
  return block;
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
