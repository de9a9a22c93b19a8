#!/usr/bin/env bash
# Plays the window for a while with SDL's disk audio driver standing in for a sound card and
# prints how loud each second was, so sound can be checked on a machine without speakers.
#   bash tools/sound-check.sh [SECONDS] [SCRIPT] [lumbo options...]
# Defaults: 25 seconds of a first start (docs/scripts/sound-check.txt) on fresh data, with
# build/lumbo (LUMBO=path for another). Without a display it runs under xvfb-run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-25}"
script="${2:-$root/docs/scripts/sound-check.txt}"
shift $(($# < 2 ? $# : 2))
lumbo="${LUMBO:-$root/build/lumbo}"
work="$(mktemp -d "${TMPDIR:-/tmp}/lumbo-sound.XXXXXX")"
trap 'rm -rf "$work"' EXIT

run=("$lumbo" --frames "$((seconds * 60))" --data-dir "$work/data" --script "$script" "$@")
[ -z "${DISPLAY:-}" ] && run=(xvfb-run -a "${run[@]}")
# The mixer asks for 48 kHz stereo 32-bit floats; the disk driver writes them as they come.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw" "${run[@]}" >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    exit 1
}
python3 - "$work/out.raw" <<'PY'
import array, math, sys
data = array.array("f")
with open(sys.argv[1], "rb") as f:
    data.frombytes(f.read())
rate = 48000 * 2
print("second  loudness (RMS, dBFS)  peak")
for s in range(len(data) // rate):
    chunk = data[s * rate:(s + 1) * rate]
    rms = math.sqrt(sum(v * v for v in chunk) / len(chunk))
    peak = max(abs(v) for v in chunk)
    db = "silent" if rms == 0 else f"{20 * math.log10(rms):6.1f}"
    print(f"{s + 1:6d}  {db:>21}  {peak:.3f}")
PY
