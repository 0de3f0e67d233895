#!/usr/bin/env bash
# The fuzz targets' own run. Their committed corpora are replayed by ctest in
# every build (collector_fuzz_replay); here, where clang with libFuzzer is
# installed, the fuzz preset is built and the libFuzzer binary runs for a few
# seconds starting from the committed corpus. New inputs go to a scratch
# directory, so the corpus is left as committed; a crash input is kept in
# build/fuzz/artifacts/. FUZZ_SECONDS sets the length of the run (default 5).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-5}"
jobs="$(nproc)"
if [ "$jobs" -gt 8 ]; then jobs=8; fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found; libFuzzer run skipped"
  exit 0
fi
probe='extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }'
if ! echo "$probe" | clang++ -x c++ -fsanitize=fuzzer -o "$scratch/probe" - >/dev/null 2>&1; then
  echo "fuzz: clang has no libFuzzer runtime; libFuzzer run skipped"
  exit 0
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target collector_fuzz -j "$jobs"

mkdir -p build/fuzz/artifacts "$scratch/new"
echo "fuzz: collector_fuzz for ${seconds}s"
timeout "$((seconds + 120))" build/fuzz/fuzz/collector_fuzz \
  -max_total_time="$seconds" -timeout=10 -max_len=4096 -print_final_stats=1 \
  -artifact_prefix=build/fuzz/artifacts/ "$scratch/new" fuzz/corpus/collector
echo "fuzz: no failure"
