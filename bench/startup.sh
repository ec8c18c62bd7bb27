#!/usr/bin/env bash
# Start-up time and memory of hsv against a bare Qt 6 window, in Xvfb.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]
#
# For each program, RUNS times: the time from start to its first mapped
# window, and its peak resident memory (VmHWM) after one Draw (for the bare
# window: after it has shown). Prints the medians and the ratios.
set -euo pipefail
build=${1:-build}
runs=${2:-15}
for tool in Xvfb xdotool; do command -v "$tool" >/dev/null || { echo "$tool is needed"; exit 1; }; done

work=$(mktemp -d)
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display")
# The display number can come before the server takes connections; with
# -noreset it does not reset (and refuse connections) when the last client leaves.
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.05; done
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() {  # program, whether to click Draw; appends "ms kib" lines
    local program=$1 draw=$2
    read -r pid ms window < <("$build/bench/hsv_first_map" "$program")
    if [[ $draw == yes ]]; then
        eval "$(xdotool getwindowgeometry --shell "$window")"
        xdotool mousemove --sync $((X + 660)) $((Y + 340)) click 1
    fi
    sleep 0.5
    local kib
    kib=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$ms $kib"
}

for k in $(seq "$runs"); do
    measure "$build/hsv" yes >>"$work/hsv"
    measure "$build/bench/hsv_bare_window" no >>"$work/bare"
done

hsv_ms=$(cut -d' ' -f1 "$work/hsv" | median)
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
hsv_kib=$(cut -d' ' -f2 "$work/hsv" | median)
bare_kib=$(cut -d' ' -f2 "$work/bare" | median)
echo "runs: $runs each, medians"
echo "start to first mapped window: hsv $hsv_ms ms, bare window $bare_ms ms, ratio $(awk -v a="$hsv_ms" -v b="$bare_ms" 'BEGIN { printf "%.2f", a / b }')"
echo "peak resident memory: hsv $hsv_kib KiB (after one Draw), bare window $bare_kib KiB, difference $(awk -v a="$hsv_kib" -v b="$bare_kib" 'BEGIN { printf "%.2f", (a - b) / 1024 }') MiB"
