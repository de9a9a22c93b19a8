#!/usr/bin/env bash
# Refuses a lambda written inside a co_yield expression: GCC 12 frees the captures of such a
# closure while the routine still waits on it. Name the lambda first, then yield the wait.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
hits=$(grep -rnE --include='*.cpp' --include='*.h' 'co_yield[^;]*\[[^]]*\][^;]*(\(|\{)' \
    "$root/engine" "$root/framework" "$root/Scripts" "$root/content" "$root/app" "$root/tests" "$root/bench" 2>/dev/null |
    grep -v '^\S*:[0-9]*:\s*//' || true)
if [ -n "$hits" ]; then
    echo "A lambda inside a co_yield expression (name it first):"
    echo "$hits"
    exit 1
fi
echo "coroutine check: no lambda inside a co_yield expression"
