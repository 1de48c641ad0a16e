#!/usr/bin/env bash
# Fuzzes the saved-game loader with libFuzzer for some seconds (default 10), from the seeds
# the normal build writes, under the address and undefined-behaviour sanitizers (the first
# report of either ends the run), with a dictionary of the tokens that break number parsing.
# Needs clang (scripts/setup.sh installs it); without it says so and does nothing. The build's and the run's output go to
# build-fuzz/*.log and are shown only when something fails; a finding is kept as
# build-fuzz/crash-* (replay: build-fuzz/fuzz/fuzz_load build-fuzz/crash-...).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: no clang++, skipped"
  exit 0
fi
mkdir -p build-fuzz/corpus
sanitize="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
if ! { cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
         -DSHP_FUZZ=ON "-DCMAKE_CXX_FLAGS=$sanitize -w" &&
       cmake --build build-fuzz --target fuzz_load; } >build-fuzz/build.log 2>&1; then
  tail -30 build-fuzz/build.log
  echo "fuzz: the build failed"
  exit 1
fi
build/fuzz/fuzz_load_replay --write-seeds build-fuzz/corpus
export UBSAN_OPTIONS=print_stacktrace=1
if ! build-fuzz/fuzz/fuzz_load -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 \
       -dict=fuzz/load.dict -artifact_prefix=build-fuzz/ build-fuzz/corpus >build-fuzz/run.log 2>&1; then
  tail -40 build-fuzz/run.log
  echo "fuzz: the loader failed"
  exit 1
fi
echo "fuzz: $(grep -Eo 'Done [0-9]+ runs' build-fuzz/run.log || echo 'done') in ${seconds} s"
