#!/usr/bin/env bash
# The long crash test: a save-heavy run killed 200 times at random moments (the suite does 20).
# Usage: tools/kill-test.sh [build-folder] [kills]
set -euo pipefail
build="${1:-build}"
kills="${2:-200}"
cd "$(dirname "$0")/.."
cmake --build "$build" -j3 --target scripts_tests
LUMBO_KILLS="$kills" "$build/scripts_tests" --gtest_filter='SaveCrash.*'
