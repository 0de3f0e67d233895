// The collector converting 100,000 text-quad records, beside a hand-written
// loop that builds the same strings from the same bytes and beside a memcpy of
// those bytes. Prints the ratios at the end; the collector should stay within
// 1.3 times the hand-written loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Orvane/ValueRecords.h"
#include "collection/ListCollector.h"

namespace {

constexpr size_t kRecords = 100000;
constexpr size_t kStride = 442;

// The platform's answer: a plain list header over kRecords elements whose
// texts have varied lengths, some short enough for the small-string buffer,
// some not, a few full to their field.
struct Answer {
  std::vector<char> items;
  std::vector<char> header;

  Answer() : items(kRecords * kStride, 0), header(16, 0) {
    const struct { size_t offset, width; } fields[] = {{0, 64}, {64, 64}, {128, 250}, {378, 64}};
    uint32_t seed = 12345;
    for (size_t i = 0; i < kRecords; ++i) {
      char* element = &items[i * kStride];
      for (const auto& field : fields) {
        seed = seed * 1103515245u + 12345u;
        const size_t length = (seed >> 8) % (field.width + 1);  // 0 to width (width: no NUL)
        std::memset(element + field.offset, 'a' + static_cast<char>(i % 26), length);
      }
    }
    const int32_t count = static_cast<int32_t>(kRecords);
    const char* first = items.data();
    std::memcpy(&header[0], &count, sizeof(count));
    std::memcpy(&header[8], &first, sizeof(first));
  }
};

const Answer& TheAnswer() {
  static const Answer answer;
  return answer;
}

std::string FieldText(const char* field, size_t width) {
  const void* nul = std::memchr(field, '\0', width);
  return std::string(field, nul ? static_cast<const char*>(nul) - field : width);
}

void BM_Collector(benchmark::State& state) {
  const Answer& answer = TheAnswer();
  for (auto _ : state) {
    std::vector<Orvane::TextQuadInfo> output;
    Orvane::CollectListResult(3500, answer.header.data(), 0, &output);
    benchmark::DoNotOptimize(output.data());
  }
}

void BM_HandWrittenLoop(benchmark::State& state) {
  const Answer& answer = TheAnswer();
  for (auto _ : state) {
    std::vector<Orvane::TextQuadInfo> output;
    const char* items = answer.items.data();
    for (size_t i = 0; i < kRecords; ++i) {
      const char* e = items + i * kStride;
      Orvane::TextQuadInfo quad;
      quad.strFirst = FieldText(e, 64);
      quad.strSecond = FieldText(e + 64, 64);
      quad.strThird = FieldText(e + 128, 250);
      quad.strFourth = FieldText(e + 378, 64);
      output.push_back(std::move(quad));
    }
    benchmark::DoNotOptimize(output.data());
  }
}

void BM_Memcpy(benchmark::State& state) {
  const Answer& answer = TheAnswer();
  std::vector<char> copy(answer.items.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), answer.items.data(), answer.items.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_Collector)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_HandWrittenLoop)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->Repetitions(9);

// Keeps the best time of each benchmark beside the usual console output.
class CBestTimes : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.run_name.function_name;
      const double time = run.GetAdjustedRealTime();
      auto found = best.find(name);
      if (found == best.end() || time < found->second) best[name] = time;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> best;
};

}  // namespace

int main(int argc, char** argv) {
  // The first large conversion pays for growing the heap; let neither side
  // be the one that pays for it.
  {
    std::vector<Orvane::TextQuadInfo> output;
    Orvane::CollectListResult(3500, TheAnswer().header.data(), 0, &output);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CBestTimes reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto& best = reporter.best;
  if (best.count("BM_Collector") && best.count("BM_HandWrittenLoop") && best.count("BM_Memcpy")) {
    const double collector = best.at("BM_Collector");
    const double loop = best.at("BM_HandWrittenLoop");
    std::printf("collector / hand-written loop: %.2f (limit 1.30)\n", collector / loop);
    std::printf("collector / memcpy:            %.1f\n", collector / best.at("BM_Memcpy"));
    std::printf("hand-written loop / memcpy:    %.1f\n", loop / best.at("BM_Memcpy"));
  }
  return 0;
}
