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

# The output of one test of the last ctest run in $1 (its log keeps every test's output).
test_output() {
    awk -v t="$2" '
        $2 == "Test:" && $3 == t { found = 1; next }
        found && !on && /^Output:$/ { on = 1; getline; next }
        on && /<end of output>$/ { sub(/<end of output>$/, ""); if ($0 != "") print; exit }
        on' "$1/Testing/Temporary/LastTest.log"
}

# The names of the tests that failed in the last ctest run in $1.
failed_tests() {
    local list="$1/Testing/Temporary/LastTestsFailed.log"
    [ -f "$list" ] && cut -d: -f2- "$list"
}

# Should another library leave LeakSanitizer's tracer to crash at a process's exit ("Tracer
# caught signal"), after the test has passed, that says nothing of our code: such a test alone
# runs once more. Any other failure fails the stage at once.
rerun_tracer_crashes() {
    local dir="$1" name names=()
    while read -r name; do
        test_output "$dir" "$name" | grep -q "Tracer caught signal" || return 1
        names+=("$name")
    done < <(failed_tests "$dir")
    [ ${#names[@]} -gt 0 ] || return 1
    echo "-- LeakSanitizer's tracer crashed at the exit of ${names[*]}: once more"
    (cd "$dir" && ctest --output-on-failure --rerun-failed --timeout 600)
}

run_suite() {
    local dir="$1" type="$2" name
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${@:3}" >/dev/null
    cmake --build "$dir" -j "$jobs"
    if ! (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600); then
        if [ "${LUMBO_SANITIZER_STAGE:-}" = 1 ] && rerun_tracer_crashes "$dir"; then
            :
        else
            # Again after the summary, where the end of a long log shows it.
            while read -r name; do
                echo "---- $name failed; the end of its output:"
                test_output "$dir" "$name" | tail -n 40
            done < <(failed_tests "$dir")
            return 1
        fi
    fi
    echo "-- $(basename "$dir") done at $((SECONDS - start)) s"
}

echo "== normal build =="
run_suite "$root/build" RelWithDebInfo
echo "== clang build =="
CXX=clang++-14 run_suite "$root/build-clang" Release
echo "== sanitizer build =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A GL test runs on one thread from start to exit, so LeakSanitizer's exit check has no other
# to stop: Mesa draws on the main thread and keeps no thread writing its shader cache. (The
# crash that check used to meet, LLVM's thread-local storage unloaded with the driver, is
# mended in the build: gl::KeepDriverLibrariesLoaded.)
export LP_NUM_THREADS=0
export MESA_SHADER_CACHE_DISABLE=true
LUMBO_SANITIZER_STAGE=1 run_suite "$root/build-asan" Debug -DLUMBO_SANITIZE=ON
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
