#!/usr/bin/env bash
# The long crash test: a save-heavy run killed 200 times at random moments (the suite does 20).
# Every step of the run also buys a tank (the money and the tank record) and exchanges diamonds
# for money (both balances): after each kill neither change may be found half made.
# Usage: tools/kill-test.sh [build-folder] [kills]
set -euo pipefail
build="${1:-build}"
kills="${2:-200}"
cd "$(dirname "$0")/.."
cmake --build "$build" -j3 --target scripts_tests
LUMBO_KILLS="$kills" "$build/scripts_tests" --gtest_filter='SaveCrash.*'
