#!/usr/bin/env bash
# The fuzz targets' own run. Their committed corpora are replayed by ctest in
# every build (<target>_replay); here, where clang with libFuzzer is
# installed, the fuzz preset is built and the libFuzzer binary runs for a few
# seconds starting from the committed corpus. New inputs go to a scratch
# directory, so the corpus is left as committed; a crash input is kept in
# build/fuzz/artifacts/. FUZZ_SECONDS is the one time budget of the whole
# run, shared evenly by the targets (default 5 seconds a target).
set -euo pipefail
cd "$(dirname "$0")/.."

# Every target fuzz/CMakeLists.txt declares, so none is left out of the run.
mapfile -t targets < <(sed -n 's/^orvane_fuzz_target(\([a-z_]*\))$/\1/p' fuzz/CMakeLists.txt)
if [ "${#targets[@]}" -eq 0 ]; then
  echo "fuzz: no target found in fuzz/CMakeLists.txt" >&2
  exit 1
fi
total="${FUZZ_SECONDS:-$((5 * ${#targets[@]}))}"
seconds=$((total / ${#targets[@]}))
if [ "$seconds" -lt 1 ]; then seconds=1; fi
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
cmake --build --preset fuzz --target "${targets[@]}" -j "$jobs"

mkdir -p build/fuzz/artifacts
for target in "${targets[@]}"; do
  corpus="fuzz/corpus/${target%_fuzz}"
  mkdir -p "$scratch/$target"
  echo "fuzz: $target for ${seconds}s"
  timeout "$((seconds + 120))" "build/fuzz/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -max_len=4096 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/artifacts/ "$scratch/$target" "$corpus"
done
echo "fuzz: no failure"
