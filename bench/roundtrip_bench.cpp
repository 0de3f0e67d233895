// Round trips of public operations, from the call to the observer's
// notification on the user-interface thread, each beside the bare post and
// reply of the same work through the same pool and UI loop: the same platform
// call (same answer bytes, same converter, same log line), posted under the
// manager's queue name, the converted list handed back to the UI loop behind
// one pointer that the UI task owns. Answers: empty, and 100,000 records (audio files, discovered
// devices).
//
// Besides the times it counts, in a separate pass with the allocation counter
// on, the allocations per request and the peak heap growth of one request (as
// a multiple of the retained size of the converted list). The two sides make
// their requests in turns in one loop; it prints the median of each road as a
// ratio to the median of its bare reference.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "Common/MessageLoop.h"
#include "Common/Task.h"
#include "Nimbra/Nimbra.h"
#include "Nimbra/NimbraStub.h"
#include "Orvane/IAudioFileManager.h"
#include "Orvane/IRemoteDevice.h"
#include "UserLogical/UserManager.h"
#include "collection/ListCollector.h"
#include "device/DeviceListCollector.h"
#include "device/RemoteDevice.h"
#include "frame/Log.h"
#include "plugin/AudioFileManager.h"
#include "tovi/DPrintLog.h"

// ---- Allocation counter: off while timing, on in the counting pass ----

namespace {

std::atomic<bool> g_bCounting{false};
std::atomic<long long> g_nAllocations{0};
std::atomic<long long> g_nLiveBytes{0};
std::atomic<long long> g_nPeakBytes{0};

void CountAllocation(void* p) {
  const long long live = g_nLiveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p))) +
                         static_cast<long long>(malloc_usable_size(p));
  g_nAllocations.fetch_add(1, std::memory_order_relaxed);
  long long peak = g_nPeakBytes.load();
  while (live > peak && !g_nPeakBytes.compare_exchange_weak(peak, live)) {
  }
}

void* Allocate(size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  if (g_bCounting.load(std::memory_order_relaxed)) CountAllocation(p);
  return p;
}

void Release(void* p) noexcept {
  if (!p) return;
  if (g_bCounting.load(std::memory_order_relaxed)) g_nLiveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
  std::free(p);
}

}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }

namespace {

// What one counted stretch used: allocations, and the heap's growth at its peak.
struct Usage {
  long long nAllocations = 0;
  long long nPeakGrowth = 0;
};

class CCounted {
 public:
  CCounted() {
    m_nStartAllocations = g_nAllocations.load();
    m_nStartLive = g_nLiveBytes.load();
    g_nPeakBytes.store(m_nStartLive);
    g_bCounting.store(true);
  }
  Usage Stop() {
    g_bCounting.store(false);
    return {g_nAllocations.load() - m_nStartAllocations, g_nPeakBytes.load() - m_nStartLive};
  }
  // What the heap holds now beyond what it held at the start.
  long long Growth() const { return g_nLiveBytes.load() - m_nStartLive; }

 private:
  long long m_nStartAllocations = 0;
  long long m_nStartLive = 0;
};

// ---- The answers, built once ----

constexpr size_t kRecords = 100000;
constexpr int kHandle = 7;

// Fills a text field with a length from 0 to its width (width: no NUL).
void FillText(char* field, size_t width, uint32_t& seed, char letter) {
  seed = seed * 1103515245u + 12345u;
  std::memset(field, letter, (seed >> 8) % (width + 1));
}

// Audio files: a plain list header (count at 0, elements at 8) over 442-byte text quads.
struct AudioAnswer {
  static constexpr size_t kStride = 442;
  std::vector<char> items;
  std::vector<char> header;
  AudioAnswer() : items(kRecords * kStride, 0), header(16, 0) {
    const struct { size_t offset, width; } fields[] = {{0, 64}, {64, 64}, {128, 250}, {378, 64}};
    uint32_t seed = 12345;
    for (size_t i = 0; i < kRecords; ++i)
      for (const auto& f : fields) FillText(&items[i * kStride + f.offset], f.width, seed, 'a' + i % 26);
    const int32_t count = static_cast<int32_t>(kRecords);
    const char* first = items.data();
    std::memcpy(&header[0], &count, sizeof(count));
    std::memcpy(&header[8], &first, sizeof(first));
  }
};

// Discovered devices: total at 0, count at 4, 900-byte entries inline from 8.
struct DeviceAnswer {
  static constexpr size_t kStride = 900;
  std::vector<char> bytes;
  DeviceAnswer() : bytes(8 + kRecords * kStride, 0) {
    const struct { size_t offset, width; } fields[] = {{0, 56},   {316, 64}, {384, 64}, {452, 256},
                                                       {56, 260}, {708, 56}, {765, 131}};
    uint32_t seed = 54321;
    for (size_t i = 0; i < kRecords; ++i)
      for (const auto& f : fields) FillText(&bytes[8 + i * kStride + f.offset], f.width, seed, 'A' + i % 26);
    const int32_t count = static_cast<int32_t>(kRecords);
    std::memcpy(&bytes[0], &count, sizeof(count));
    std::memcpy(&bytes[4], &count, sizeof(count));
  }
};

const AudioAnswer& TheAudioAnswer() {
  static const AudioAnswer answer;
  return answer;
}
const DeviceAnswer& TheDeviceAnswer() {
  static const DeviceAnswer answer;
  return answer;
}

// The stand-in library hands the prepared bytes to the caller's list callback
// (argument 2, its output argument 3) without copying them per call.
NimbraStub::Answer Delivering(unsigned int nCode, const void* pRecord) {
  return NimbraStub::Answer().Do([nCode, pRecord](const std::vector<void*>& args) {
    if (!pRecord || args.size() < 4 || !args[2]) return;
    reinterpret_cast<NimbraListCallback>(args[2])(nCode, pRecord, 1, args[3]);
  });
}

void ScriptAnswers(bool bFull) {
  NimbraStub::Reset();
  NimbraStub::Script("Nimbra_AudioGetFileListInfo",
                     Delivering(3500, bFull ? TheAudioAnswer().header.data() : nullptr));
  NimbraStub::Script("Nimbra_GetDiscoverDevices",
                     Delivering(Orvane::kDiscoveredDevices, bFull ? TheDeviceAnswer().bytes.data() : nullptr));
}

// ---- The two sides ----

Common::CMessageLoopPoolForSDK& Pool() { return *Common::CSingleton<Common::CMessageLoopPoolForSDK>::GetInstance(); }
Common::CMessageLoopForUI& Ui() { return *Common::CSingleton<Common::CMessageLoopForUI>::GetInstance(); }

// Runs the UI loop on this thread until the count of notifications reaches the target.
void PumpUntil(const int& nNotified, int nTarget) {
  for (;;) {
    Ui().RunPending();
    if (nNotified >= nTarget) return;
    Ui().WaitForTask(std::chrono::milliseconds(1000));
  }
}

// An observer that keeps only the length of the list it was shown.
template <class Interface, auto pList>
struct SizeObserver : Interface {
  void OnNotify(const typename Interface::Param& param) override {
    nSize = (param.*pList).size();
    ++nNotified;
  }
  size_t nSize = 0;
  int nNotified = 0;
};
using AudioObserver =
    SizeObserver<Orvane::IAudioFileManagerObserver, &Orvane::IAudioFileManagerObserver::Param::vecAudioFiles>;
using DeviceObserver =
    SizeObserver<Orvane::IRemoteDeviceObserver, &Orvane::IRemoteDeviceObserver::Param::vecDiscoverDevices>;

struct Fixture {
  UserLogical::CUserManager user;
  boost::shared_ptr<Orvane::CAudioFileManager> audio = boost::make_shared<Orvane::CAudioFileManager>(kHandle);
  boost::shared_ptr<Orvane::CRemoteDevice> device = boost::make_shared<Orvane::CRemoteDevice>(kHandle);
  AudioObserver audioObserver;
  DeviceObserver deviceObserver;
  Fixture() {
    user.SetPlatformHandle(kHandle);
    audio->SetUserManager(&user);
    device->SetUserManager(&user);
    audio->AddObserver(&audioObserver);
    device->AddObserver(&deviceObserver);
  }
};

Fixture& TheFixture() {
  static Fixture* fixture = new Fixture;  // workers may still hold the managers at exit
  return *fixture;
}

// The bare post and reply: work() runs on the pool under the queue name and
// returns the converted list; the UI task owns it, reads it and drops it.
template <class Work>
size_t Bare(const char* szQueue, Work work) {
  using List = decltype(work());
  int nNotified = 0;
  size_t nSize = 0;
  Pool().PostTask(szQueue, new Common::CFunctionTask(
                               [work, &nNotified, &nSize] {
                                 const List* list = new List(work());
                                 Ui().PostTask(new Common::CFunctionTask(
                                     [list, &nNotified, &nSize] {
                                       const std::unique_ptr<const List> owned(list);
                                       nSize = owned->size();
                                       ++nNotified;
                                     },
                                     false));
                               },
                               false));
  PumpUntil(nNotified, 1);
  return nSize;
}

// One request each way; each returns once the UI thread has been notified.
struct AudioRoad {
  static size_t Once() {
    Fixture& f = TheFixture();
    const int nTarget = f.audioObserver.nNotified + 1;
    f.audio->GetAudioFileList("x");
    PumpUntil(f.audioObserver.nNotified, nTarget);
    return f.audioObserver.nSize;
  }
};

struct AudioBare {
  static size_t Once() {
    return Bare("CAudioFileManager", [] {
      std::vector<Orvane::TextQuadInfo> files;
      const int ret = Nimbra_AudioGetFileListInfo(kHandle, "x", Orvane::CollectListResult, &files);
      ORVANE_LOG_RESULT("Logical/Orvane/AudioFileManager", "Orvane::CAudioFileManager::HandleGetAudioFileList", ret,
                        "Nimbra_AudioGetFileList return succeed.", "Nimbra_AudioGetFileList return failed, iRet = %d.");
      return files;
    });
  }
};

struct DeviceRoad {
  static size_t Once() {
    Fixture& f = TheFixture();
    const int nTarget = f.deviceObserver.nNotified + 1;
    f.device->QueryDiscoverDevices(Orvane::QueryDiscoverDevicesParam());
    PumpUntil(f.deviceObserver.nNotified, nTarget);
    return f.deviceObserver.nSize;
  }
};

struct DeviceBare {
  static size_t Once() {
    return Bare("CRemoteDevice", [] {
      NimbraDiscoverRequest request;
      std::memset(&request, 0, sizeof(request));
      std::vector<Orvane::DiscoverDeviceInfo> devices;
      Orvane::DeviceListHolder holder{&devices};
      Nimbra_GetDiscoverDevices(kHandle, &request, Orvane::CollectDeviceListResult, &holder);
      return devices;
    });
  }
};

// The stand-in library and logger keep every call and line: forget them now
// and then, outside the timed stretch, on both sides alike.
void Forget(benchmark::State& state, bool bFull, size_t nIteration) {
  if ((nIteration & 1023) != 1023) return;
  state.PauseTiming();
  ScriptAnswers(bFull);
  tovi::DPrintLog::instance()->Clear();
  state.ResumeTiming();
}

std::map<std::string, long long> g_retained;  // retained size of each converted list, by operation

// Seconds one request took, from the call to the notification on this thread.
template <class Side>
double Timed(size_t nExpected, benchmark::State& state) {
  const auto start = std::chrono::steady_clock::now();
  const size_t nSize = Side::Once();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (nSize != nExpected) state.SkipWithError("wrong list size");
  return seconds;
}

double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

// The counting pass of one side: a few requests, one at a time.
template <class Side>
Usage Counted(bool bFull) {
  const int nCounted = bFull ? 3 : 50;
  Usage total;
  for (int i = 0; i < nCounted; ++i) {
    CCounted counted;
    Side::Once();
    const Usage usage = counted.Stop();
    total.nAllocations += usage.nAllocations;
    total.nPeakGrowth = std::max(total.nPeakGrowth, usage.nPeakGrowth);
  }
  total.nAllocations /= nCounted;
  return total;
}

// Each iteration makes one request each way, in turns, so both sides see the
// same machine; the medians are compared.
template <class Road, class Bare>
void RoundTrips(benchmark::State& state, const char* szOperation, bool bFull) {
  ScriptAnswers(bFull);
  tovi::DPrintLog::instance()->Clear();
  const size_t nExpected = bFull ? kRecords : 0;
  std::vector<double> road, bare;
  size_t nIteration = 0;
  for (auto _ : state) {
    if (nIteration % 2 == 0) {
      road.push_back(Timed<Road>(nExpected, state));
      bare.push_back(Timed<Bare>(nExpected, state));
    } else {
      bare.push_back(Timed<Bare>(nExpected, state));
      road.push_back(Timed<Road>(nExpected, state));
    }
    Forget(state, bFull, nIteration++);
  }
  const Usage roadUsage = Counted<Road>(bFull);
  const Usage bareUsage = Counted<Bare>(bFull);
  const double list = static_cast<double>(g_retained[szOperation]);
  state.counters["road_us"] = Median(road) * 1e6;
  state.counters["bare_us"] = Median(bare) * 1e6;
  state.counters["ratio"] = Median(road) / Median(bare);
  state.counters["allocs_road"] = static_cast<double>(roadUsage.nAllocations);
  state.counters["allocs_bare"] = static_cast<double>(bareUsage.nAllocations);
  if (bFull) {
    state.counters["peak_road"] = static_cast<double>(roadUsage.nPeakGrowth) / list;
    state.counters["peak_bare"] = static_cast<double>(bareUsage.nPeakGrowth) / list;
  }
}

// Retained heap of one converted list, the way the manager's worker builds it.
template <class Record, class Convert>
long long RetainedSize(Convert convert) {
  std::vector<Record> list;
  CCounted counted;
  convert(list);
  const long long nBytes = counted.Growth();
  counted.Stop();
  return nBytes;
}

void BM_AudioEmpty(benchmark::State& s) { RoundTrips<AudioRoad, AudioBare>(s, "audio", false); }
void BM_DeviceEmpty(benchmark::State& s) { RoundTrips<DeviceRoad, DeviceBare>(s, "device", false); }
void BM_AudioFull(benchmark::State& s) { RoundTrips<AudioRoad, AudioBare>(s, "audio", true); }
void BM_DeviceFull(benchmark::State& s) { RoundTrips<DeviceRoad, DeviceBare>(s, "device", true); }

BENCHMARK(BM_AudioEmpty)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(20000);
BENCHMARK(BM_DeviceEmpty)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(20000);
BENCHMARK(BM_AudioFull)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);
BENCHMARK(BM_DeviceFull)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);

// Keeps the counters of each benchmark beside the usual output.
class CCounters : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      auto& kept = counters[run.run_name.function_name];
      for (const auto& counter : run.counters) kept[counter.first] = counter.second;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, std::map<std::string, double>> counters;
};

}  // namespace

int main(int argc, char** argv) {
  // Build the answers first (they are the platform's, not the request's), and
  // let the first large conversions grow the heap for both sides.
  TheFixture();
  TheAudioAnswer();
  TheDeviceAnswer();
  g_retained["audio"] = RetainedSize<Orvane::TextQuadInfo>([](std::vector<Orvane::TextQuadInfo>& list) {
    Orvane::CollectListResult(3500, TheAudioAnswer().header.data(), 1, &list);
  });
  g_retained["device"] = RetainedSize<Orvane::DiscoverDeviceInfo>([](std::vector<Orvane::DiscoverDeviceInfo>& list) {
    Orvane::DeviceListHolder holder{&list};
    Orvane::CollectDeviceListResult(Orvane::kDiscoveredDevices, TheDeviceAnswer().bytes.data(), 1, &holder);
  });

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CCounters reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nretained list: audio %.1f MB, devices %.1f MB (median of the requests, made in turns)\n",
              g_retained["audio"] / 1048576.0, g_retained["device"] / 1048576.0);
  std::printf("%-26s %12s %12s %7s %8s %8s %8s %9s %9s\n", "round trip", "road", "bare", "ratio", "allocs", "bare",
              "extra", "peak/list", "bare");
  const struct { const char* label; const char* name; bool full; } lines[] = {
      {"audio, empty answer", "BM_AudioEmpty", false},
      {"devices, empty answer", "BM_DeviceEmpty", false},
      {"audio, 100,000 records", "BM_AudioFull", true},
      {"devices, 100,000 records", "BM_DeviceFull", true},
  };
  for (const auto& line : lines) {
    auto found = reporter.counters.find(line.name);
    if (found == reporter.counters.end()) continue;
    auto c = found->second;
    const double scale = line.full ? 1e-3 : 1;
    const char* unit = line.full ? "ms" : "us";
    std::printf("%-26s %9.2f %s %9.2f %s %6.2fx %8.1f %8.1f %+8.1f", line.label, c["road_us"] * scale, unit,
                c["bare_us"] * scale, unit, c["ratio"], c["allocs_road"], c["allocs_bare"],
                c["allocs_road"] - c["allocs_bare"]);
    if (line.full) std::printf(" %8.2fx %8.2fx", c["peak_road"], c["peak_bare"]);
    std::printf("\n");
  }
  std::printf("goals: ratio at most 1.20x; extra allocations at most +3; peak at most 1.30x the list\n");
  return 0;
}
