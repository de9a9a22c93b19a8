#!/usr/bin/env bash
# Replays fixed sim scripts twice, once with glibc's malloc and once with a heap that hands out
# addresses in the opposite order and reuses freed blocks in another (tests/support/ReversedHeap),
# and checks that both tell the same story: a replay must not depend on where objects live.
#   bash tools/heap-order-check.sh build/lumbo build/libreversed_heap.so
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "$#" -ne 2 ]; then
    echo "usage: $0 LUMBO REVERSED_HEAP_SO" >&2
    exit 2
fi
bin="$1"
heap="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"

# name, game seconds, script (empty: the map left to itself).
replays=(
    "pond-grounds 600 -"
    "busy-ground 620 $root/tools/replays/busy-ground.txt"
    "traders-and-thief 52 $root/tests/app/scripts/traders.txt"
)

out="$(mktemp -d "${TMPDIR:-/tmp}/lumbo-heap-order.XXXXXX")"
trap 'rm -rf "$out"' EXIT

status=0
for r in "${replays[@]}"; do
    read -r name seconds script <<<"$r"
    for heapKind in glibc reversed; do
        args=(sim --seed 1 --seconds "$seconds" --data-dir "$out/data-$heapKind-$name")
        [ "$script" != "-" ] && args+=(--script "$script")
        if [ "$heapKind" = reversed ]; then
            LD_PRELOAD="$heap" REVERSED_HEAP_REPORT="$out/served-$name" "$bin" "${args[@]}" \
                >"$out/$heapKind-$name.txt" 2>/dev/null || echo "exit status $?" >>"$out/$heapKind-$name.txt"
        else
            "$bin" "${args[@]}" >"$out/$heapKind-$name.txt" 2>/dev/null || echo "exit status $?" >>"$out/$heapKind-$name.txt"
        fi
    done
    served="$(cat "$out/served-$name" 2>/dev/null || echo 0)"
    if [ "$served" -eq 0 ]; then
        echo "replay $name: the reversed heap served no block (not preloaded?)"
        status=1
    elif ! cmp -s "$out/glibc-$name.txt" "$out/reversed-$name.txt"; then
        line="$( (cmp "$out/glibc-$name.txt" "$out/reversed-$name.txt" 2>/dev/null || true) | sed -n 's/.* line \([0-9]*\).*/\1/p')"
        echo "replay $name: glibc's heap and the reversed heap differ at line ${line:-?}"
        echo "  glibc:    $(sed -n "${line:-1}p" "$out/glibc-$name.txt")"
        echo "  reversed: $(sed -n "${line:-1}p" "$out/reversed-$name.txt")"
        status=1
    else
        echo "replay $name: $(wc -l <"$out/glibc-$name.txt") lines alike on both heaps ($served blocks reversed), $(tail -n 1 "$out/glibc-$name.txt")"
    fi
done
exit "$status"
