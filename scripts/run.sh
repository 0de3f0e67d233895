#!/usr/bin/env bash
# One command on a fresh machine: install what is missing, build the default
# preset and run the main job through the small host program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
exec ./build/default/host/orvane_host "$@"
