#!/usr/bin/env bash
# Replays a few fixed sim scripts on every build given and checks that all builds tell the same
# story: the same transcript, line for line, and the same state hash (its last line).
#   bash tools/replay-check.sh build build-asan build-clang
# A difference fails with the replay, the two builds and the first line where they part.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "$#" -lt 2 ]; then
    echo "usage: $0 BUILD_DIR BUILD_DIR [BUILD_DIR...]   (folders holding a built lumbo)" >&2
    exit 2
fi

# name, game seconds, script (empty: the map left to itself).
replays=(
    "pond-grounds 600 -"
    "first-start 300 $root/tools/replays/first-start.txt"
    "busy-ground 620 $root/tools/replays/busy-ground.txt"
    "boat 170 $root/tests/app/scripts/boat_fishing.txt"
    "villagers 1670 $root/tests/app/scripts/villagers_chain_1.txt"
    "day-and-weather 72 $root/tests/app/scripts/day_and_weather.txt"
    "traders-and-thief 52 $root/tests/app/scripts/traders.txt"
    "apartment-and-pass 41 $root/tests/app/scripts/apartment_pass.txt"
)

out="$(mktemp -d "${TMPDIR:-/tmp}/lumbo-replays.XXXXXX")"
trap 'rm -rf "$out"' EXIT

# Each build runs its replays one after the other; the builds run side by side.
builds=()
for dir in "$@"; do
    bin="$(cd "$dir" && pwd)/lumbo"
    if [ ! -x "$bin" ]; then
        echo "replay-check: no lumbo in $dir" >&2
        exit 2
    fi
    builds+=("$dir")
    (
        for r in "${replays[@]}"; do
            read -r name seconds script <<<"$r"
            args=(sim --seed 1 --seconds "$seconds" --data-dir "$out/data-${#builds[@]}-$name")
            [ "$script" != "-" ] && args+=(--script "$script")
            "$bin" "${args[@]}" >"$out/${#builds[@]}-$name.txt" 2>"$out/${#builds[@]}-$name.err" ||
                echo "exit status $?" >>"$out/${#builds[@]}-$name.txt"
        done
    ) &
done
wait

# Line N of a transcript, or where it ended.
at() {
    if [ "$(wc -l <"$1")" -lt "$2" ]; then echo "(the transcript ends before it)"; else sed -n "${2}p" "$1"; fi
}

status=0
for r in "${replays[@]}"; do
    read -r name seconds script <<<"$r"
    first="$out/1-$name.txt"
    same=1
    for k in $(seq 2 "${#builds[@]}"); do
        other="$out/$k-$name.txt"
        if ! cmp -s "$first" "$other"; then
            line="$( (cmp "$first" "$other" 2>/dev/null || true) | sed -n 's/.* line \([0-9]*\).*/\1/p')"
            [ -z "$line" ] && line="$(($(wc -l <"$first") < $(wc -l <"$other") ? $(wc -l <"$first") + 1 : $(wc -l <"$other") + 1))"
            echo "replay $name: ${builds[0]} and ${builds[$((k - 1))]} differ at line $line"
            echo "  ${builds[0]}: $(at "$first" "$line")"
            echo "  ${builds[$((k - 1))]}: $(at "$other" "$line")"
            status=1
            same=0
        fi
    done
    if [ "$same" -eq 1 ]; then
        echo "replay $name: $(wc -l <"$first") lines, $(tail -n 1 "$first") on ${#builds[@]} builds"
    fi
done
exit "$status"
