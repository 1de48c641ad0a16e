#!/usr/bin/env bash
# Runs every test, plain and sanitized, with every clock 32 times faster than the wall
# (libfaketime), as on a machine 32 times slower: a test that leans on the wall clock fails
# here. Builds both trees first, as scripts/test.sh and scripts/test-sanitized.sh do.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSHP_SANITIZE=ON >/dev/null
cmake --build build-sanitize

faketime_lib=$(dpkg -L libfaketime | grep -m 1 '/libfaketimeMT\.so\.1$' || true)
if [ -z "$faketime_lib" ]; then
  echo "libfaketimeMT.so.1 not found (Debian's libfaketime)" >&2
  exit 1
fi
export QT_QPA_PLATFORM=offscreen
export FAKETIME="+0 x32"
# Every time limit is read on the fast clock: ctest's and Qt Test's are widened so that only
# a test that really hangs reaches them (ctest's 100000 s are about 52 minutes of the wall's).
export QTEST_FUNCTION_TIMEOUT=2000000000
timeout=100000

echo "== every test, clocks 32 times faster"
LD_PRELOAD="$faketime_lib" ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout "$timeout"

echo "== every test, sanitized, clocks 32 times faster"
# The sanitizer's runtime need not come first when the clock library is preloaded before it.
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:verify_asan_link_order=0
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$PWD/scripts/ubsan.supp"
LD_PRELOAD="$faketime_lib" ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" --timeout "$timeout"
