#!/usr/bin/env bash
# One command on a fresh machine: install what is missing, build, pass every test.
# The whole suite runs in the default and the address+UB sanitizer builds; the
# concurrency programs also run under the thread sanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs="$(nproc)"
run_preset() {
  local preset="$1"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
}

run_preset default
run_preset asan
run_preset tsan
if [ -x scripts/fuzz-replay.sh ]; then
  bash scripts/fuzz-replay.sh
fi
echo "all test runs passed"
