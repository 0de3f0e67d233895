#pragma once
// Scripting and recording side of the stand-in platform library.
// Tests script, per function, what a call returns, which records it delivers to
// the list callback and what it writes through the output pointers; every call
// is recorded with a deep copy of what the caller passed, taken during the call.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace NimbraStub {

// A block of bytes that may hold pointers to other blocks; the stand-in gives
// each block its own exact-size allocation when it plays the answer.
class Blob {
 public:
  explicit Blob(size_t size = 0) : m_bytes(size, '\0') {}

  // The text and its NUL.
  static Blob Text(const std::string& text) {
    Blob blob(text.size() + 1);
    std::memcpy(&blob.m_bytes[0], text.data(), text.size());
    return blob;
  }
  template <class T>
  static Blob Of(const T& value) {
    Blob blob(sizeof(T));
    std::memcpy(&blob.m_bytes[0], &value, sizeof(T));
    return blob;
  }
  // Elements placed one after the other at a fixed stride.
  static Blob Array(const std::vector<Blob>& elements, size_t stride);

  template <class T>
  Blob& Set(size_t offset, const T& value) {
    return Bytes(offset, &value, sizeof(T));
  }
  Blob& Bytes(size_t offset, const void* data, size_t size);
  // Copies the text into a field of the given width: a NUL follows when it fits,
  // a text of width bytes or more fills the field with no NUL.
  Blob& Text(size_t offset, size_t width, const std::string& text);
  // Stores at offset the address the child gets when the answer is played.
  Blob& Pointer(size_t offset, const Blob& child);

  size_t Size() const { return m_bytes.size(); }
  const std::string& Raw() const { return m_bytes; }
  const std::vector<std::pair<size_t, Blob>>& Children() const { return m_children; }

 private:
  void Reserve(size_t end);
  std::string m_bytes;
  std::vector<std::pair<size_t, Blob>> m_children;
};

// Plain list header (count at 0, elements at 8) over elements at a stride.
Blob PlainList(const std::vector<Blob>& elements, size_t stride);
// Paged list header (total at 0, count at 4, elements at 8).
Blob PagedList(int total, const std::vector<Blob>& elements, size_t stride);

// Holds a call inside the library until the test releases it.
class Latch {
 public:
  void Release();
  bool WaitEntered(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
  void Enter();  // called by the stand-in

 private:
  std::mutex m_mutex;
  std::condition_variable m_cv;
  bool m_bEntered = false;
  bool m_bReleased = false;
};

struct Answer {
  int result = 0;
  std::vector<std::pair<unsigned int, Blob>> records;  // delivered to the list callback, in order
  // Record index -> count argument, for callbacks that take one; when not given
  // it repeats the 32-bit count that opens the record (the list callback's
  // third value: 1 when not given).
  std::map<size_t, long long> counts;
  // Argument index -> bytes written where that argument points; the blocks its
  // pointers name become library buffers, to be handed back with Nimbra_ReleaseDataBuffer.
  std::map<size_t, Blob> outputs;
  std::map<size_t, Blob> buffers;  // argument index (pointer to pointer) -> library buffer stored there
  std::shared_ptr<Latch> latch;    // the call waits here after it is recorded
  std::function<void(const std::vector<void*>& args)> action;  // runs inside the call, before the answer

  Answer& Return(int value) { result = value; return *this; }
  Answer& Deliver(unsigned int code, Blob record) { records.emplace_back(code, std::move(record)); return *this; }
  Answer& Deliver(unsigned int code, Blob record, long long count) {
    counts[records.size()] = count;
    return Deliver(code, std::move(record));
  }
  Answer& Output(size_t arg, Blob bytes) { outputs[arg] = std::move(bytes); return *this; }
  Answer& Buffer(size_t arg, Blob bytes) { buffers[arg] = std::move(bytes); return *this; }
  Answer& Hold(std::shared_ptr<Latch> l) { latch = std::move(l); return *this; }
  Answer& Do(std::function<void(const std::vector<void*>&)> f) { action = std::move(f); return *this; }
};

struct Arg {
  enum class Kind { Integer, Real, Text, Record, Pointer, Callback, Null };
  Kind kind = Kind::Null;
  long long integer = 0;
  double real = 0;
  std::string bytes;               // text without its NUL, or the record's bytes
  std::vector<std::string> extra;  // arrays and texts the record points to
};

struct Call {
  std::string function;
  std::vector<Arg> args;

  const Arg& At(size_t i) const {
    if (i >= args.size()) throw std::out_of_range(function + ": no argument " + std::to_string(i));
    return args[i];
  }
  long long Int(size_t i) const { return At(i).integer; }
  const std::string& Text(size_t i) const { return At(i).bytes; }
  bool IsNull(size_t i) const { return At(i).kind == Arg::Kind::Null; }
  template <class T>
  T Record(size_t i) const {
    const Arg& arg = At(i);
    if (arg.bytes.size() != sizeof(T)) throw std::length_error(function + ": argument size differs");
    T value;
    std::memcpy(static_cast<void*>(&value), arg.bytes.data(), sizeof(T));
    return value;
  }
};

// Every call of the function plays this answer (after any queued by Once).
void Script(const std::string& function, Answer answer);
// The next call of the function plays this answer; several queue in order.
void Once(const std::string& function, Answer answer);
// Copies extra data out of a call's arguments at the time of the call; the
// result lands in Call::args[i].extra. Registered per function.
void Capture(const std::string& function, std::function<void(Call&, const std::vector<void*>&)> capture);

std::vector<Call> Calls(const std::string& function = std::string());
size_t CallCount(const std::string& function);
int ReleasedBuffers();     // buffers handed back through Nimbra_ReleaseDataBuffer
int OutstandingBuffers();  // buffers handed out and not yet released
// Forgets scripts, recordings and counters (outstanding buffers stay valid).
void Reset();

}  // namespace NimbraStub
