#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it in a window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target lumbo
exec "$root/build/lumbo" "$@"
