#!/usr/bin/env bash
# Sets up the machine, then builds and runs the whole suite with GCC (a normal build and one with
# AddressSanitizer and UndefinedBehaviorSanitizer) and once with clang, runs the fuzz targets,
# and checks that every build replays the fixed sim scripts alike (tools/replay-check.sh).
# LUMBO_JOBS caps the parallel jobs (default: every processor).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/setup.sh"
jobs="${LUMBO_JOBS:-$(nproc)}"
start=$SECONDS

run_suite() {
    local dir="$1" type="$2"
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${@:3}" >/dev/null
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
    echo "-- $(basename "$dir") done at $((SECONDS - start)) s"
}

echo "== normal build =="
run_suite "$root/build" RelWithDebInfo
echo "== clang build =="
CXX=clang++-14 run_suite "$root/build-clang" Release
echo "== sanitizer build =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Mesa's software renderer draws on worker threads that are still winding down when a GL test
# exits, and LeakSanitizer's tracer now and then crashes suspending them: draw on the main thread.
export LP_NUM_THREADS=0
run_suite "$root/build-asan" Debug -DLUMBO_SANITIZE=ON
echo "== replays alike on every build =="
bash "$root/tools/replay-check.sh" "$root/build" "$root/build-clang" "$root/build-asan"
echo "-- replays done at $((SECONDS - start)) s"
echo "== fuzz targets (clang, libFuzzer, AddressSanitizer) =="
unset UBSAN_OPTIONS
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" -DLUMBO_FUZZ=ON -DLUMBO_BENCH=OFF >/dev/null
cmake --build "$root/build-fuzz" -j "$jobs"
(cd "$root/build-fuzz" && ctest --output-on-failure -j "$jobs" --timeout 600)
echo "-- all done in $((SECONDS - start)) s"
