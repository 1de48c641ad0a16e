#!/usr/bin/env bash
# Builds everything a second time, Debug, with the address and undefined-behaviour
# sanitizers (build-sanitize/), and runs every test there, headless. The first report of
# either sanitizer fails its test; leaks are not reported (Qt keeps its own until exit).
# Reports that come from Qt's own code alone are suppressed in scripts/ubsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSHP_SANITIZE=ON >/dev/null
cmake --build build-sanitize
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$PWD/scripts/ubsan.supp"
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
