#include <algorithm>
#include <cstdlib>
#include <deque>
#include <set>

#include "Dispatch.h"

namespace NimbraStub {

// ---- Blob ----

void Blob::Reserve(size_t end) {
  if (end > m_bytes.size()) m_bytes.resize(end, '\0');
}

Blob& Blob::Bytes(size_t offset, const void* data, size_t size) {
  Reserve(offset + size);
  if (size) std::memcpy(&m_bytes[offset], data, size);
  return *this;
}

Blob& Blob::Text(size_t offset, size_t width, const std::string& text) {
  Reserve(offset + width);
  const size_t n = std::min(width, text.size());
  if (n) std::memcpy(&m_bytes[offset], text.data(), n);
  if (n < width) m_bytes[offset + n] = '\0';
  return *this;
}

Blob& Blob::Pointer(size_t offset, const Blob& child) {
  Reserve(offset + sizeof(void*));
  m_children.emplace_back(offset, child);
  return *this;
}

Blob Blob::Array(const std::vector<Blob>& elements, size_t stride) {
  Blob all(elements.size() * stride);
  for (size_t i = 0; i < elements.size(); ++i) {
    const Blob& e = elements[i];
    all.Bytes(i * stride, e.m_bytes.data(), std::min(stride, e.m_bytes.size()));
    for (const auto& child : e.m_children) all.m_children.emplace_back(i * stride + child.first, child.second);
  }
  return all;
}

Blob PlainList(const std::vector<Blob>& elements, size_t stride) {
  Blob header(16);
  header.Set<int32_t>(0, static_cast<int32_t>(elements.size()));
  if (!elements.empty()) header.Pointer(8, Blob::Array(elements, stride));
  return header;
}

Blob PagedList(int total, const std::vector<Blob>& elements, size_t stride) {
  Blob header(16);
  header.Set<int32_t>(0, total);
  header.Set<int32_t>(4, static_cast<int32_t>(elements.size()));
  if (!elements.empty()) header.Pointer(8, Blob::Array(elements, stride));
  return header;
}

// ---- Latch ----

void Latch::Release() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_bReleased = true;
  m_cv.notify_all();
}

bool Latch::WaitEntered(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(m_mutex);
  return m_cv.wait_for(lock, timeout, [this] { return m_bEntered; });
}

void Latch::Enter() {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_bEntered = true;
  m_cv.notify_all();
  // Bounded so a forgotten release fails a test instead of hanging it.
  m_cv.wait_for(lock, std::chrono::seconds(30), [this] { return m_bReleased; });
}

// ---- Materialised answers ----

namespace {

// One exact-size allocation per block, so an over-read is caught by the sanitizer.
struct Played {
  std::vector<void*> blocks;
  void* root = nullptr;
  ~Played() {
    for (void* block : blocks) std::free(block);
  }
};

void* Materialise(const Blob& blob, Played& played) {
  void* block = std::malloc(std::max<size_t>(blob.Size(), 1));
  played.blocks.push_back(block);
  if (blob.Size()) std::memcpy(block, blob.Raw().data(), blob.Size());
  for (const auto& child : blob.Children()) {
    void* address = Materialise(child.second, played);
    std::memcpy(static_cast<char*>(block) + child.first, &address, sizeof(address));
  }
  return block;
}

std::unique_ptr<Played> Play(const Blob& blob) {
  auto played = std::make_unique<Played>();
  played->root = Materialise(blob, *played);
  return played;
}

struct State {
  std::mutex mutex;
  std::map<std::string, Answer> scripts;
  std::map<std::string, std::deque<Answer>> once;
  std::map<std::string, std::function<void(Call&, const std::vector<void*>&)>> captures;
  std::vector<Call> calls;
  std::map<void*, std::unique_ptr<Played>> buffers;
  int released = 0;
};

State& TheState() {
  static State* state = new State;  // outlives every worker thread
  return *state;
}

}  // namespace

void Script(const std::string& function, Answer answer) {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.scripts[function] = std::move(answer);
}

void Once(const std::string& function, Answer answer) {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.once[function].push_back(std::move(answer));
}

void Capture(const std::string& function, std::function<void(Call&, const std::vector<void*>&)> capture) {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.captures[function] = std::move(capture);
}

std::vector<Call> Calls(const std::string& function) {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (function.empty()) return s.calls;
  std::vector<Call> out;
  for (const auto& call : s.calls)
    if (call.function == function) out.push_back(call);
  return out;
}

size_t CallCount(const std::string& function) { return Calls(function).size(); }

int ReleasedBuffers() {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.released;
}

int OutstandingBuffers() {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return static_cast<int>(s.buffers.size());
}

void Reset() {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.scripts.clear();
  s.once.clear();
  s.captures.clear();
  s.calls.clear();
  s.released = 0;
}

namespace Detail {
namespace {

// Plays the blob as a buffer the library owns until Nimbra_ReleaseDataBuffer.
void* HandOut(const Blob& blob) {
  State& s = TheState();
  auto played = NimbraStub::Play(blob);
  void* address = played->root;
  std::lock_guard<std::mutex> lock(s.mutex);
  s.buffers[address] = std::move(played);
  return address;
}

}  // namespace

int Play(Call&& call, const std::vector<void*>& raw, const Deliverer& deliver) {
  State& s = TheState();
  Answer answer;
  std::function<void(Call&, const std::vector<void*>&)> capture;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    auto queued = s.once.find(call.function);
    if (queued != s.once.end() && !queued->second.empty()) {
      answer = std::move(queued->second.front());
      queued->second.pop_front();
    } else {
      auto scripted = s.scripts.find(call.function);
      if (scripted != s.scripts.end()) answer = scripted->second;
    }
    auto found = s.captures.find(call.function);
    if (found != s.captures.end()) capture = found->second;
  }
  if (capture) capture(call, raw);
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.calls.push_back(call);
  }
  if (answer.latch) answer.latch->Enter();
  if (answer.action) answer.action(raw);
  for (const auto& output : answer.outputs) {
    if (output.first >= raw.size() || !raw[output.first]) continue;
    std::string bytes = output.second.Raw();
    for (const auto& child : output.second.Children()) {
      void* address = HandOut(child.second);
      std::memcpy(&bytes[child.first], &address, sizeof(address));
    }
    std::memcpy(raw[output.first], bytes.data(), bytes.size());
  }
  for (const auto& buffer : answer.buffers) {
    if (buffer.first >= raw.size() || !raw[buffer.first]) continue;
    void* address = HandOut(buffer.second);
    std::memcpy(raw[buffer.first], &address, sizeof(address));
  }
  if (deliver) {
    for (size_t i = 0; i < answer.records.size(); ++i) {
      const Blob& record = answer.records[i].second;
      long long count = 0;
      auto given = answer.counts.find(i);
      const bool countGiven = given != answer.counts.end();
      if (countGiven) {
        count = given->second;
      } else if (record.Size() >= sizeof(int32_t)) {
        int32_t opening = 0;
        std::memcpy(&opening, record.Raw().data(), sizeof(opening));
        count = opening;
      }
      auto played = NimbraStub::Play(record);
      deliver(answer.records[i].first, played->root, count, countGiven);
    }
  }
  return answer.result;
}

}  // namespace Detail
}  // namespace NimbraStub

extern "C" void Nimbra_ReleaseDataBuffer(void* pBuffer) {
  if (!pBuffer) return;
  NimbraStub::State& s = NimbraStub::TheState();
  std::unique_ptr<NimbraStub::Played> played;
  std::lock_guard<std::mutex> lock(s.mutex);
  auto found = s.buffers.find(pBuffer);
  if (found == s.buffers.end()) return;  // not ours: ignore rather than free a stranger's memory
  played = std::move(found->second);
  s.buffers.erase(found);
  ++s.released;
}
