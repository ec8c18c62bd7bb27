#!/usr/bin/env bash
# Runs hsv in a real X server (Xvfb) and uses it as a person would: real
# pointer clicks and key presses through XTest, the window captured from the
# server and compared pixel for pixel with the in-memory rendering.
#
#   desktop_test.sh HSV SCREEN_CHECK OUTPUT_DIR
#
# OUTPUT_DIR receives screenshot.png (the window after the first Draw) and,
# for each failed comparison, the capture that failed.
set -euo pipefail

hsv=$1
check=$2
out=$3
mkdir -p "$out"

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "desktop test: $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# --- Without a display: one clear line and status 1, no abort.
expect_no_display() {
    local what=$1; shift
    local status=0
    "$@" "$hsv" >"$work/stdout" 2>"$work/stderr" || status=$?
    local lines
    lines=$(wc -l <"$work/stderr")
    if [[ $status -eq 1 && $lines -eq 1 ]] && grep -q '^hsv: cannot connect to .*display' "$work/stderr"; then
        pass "$what: $(cat "$work/stderr")"
    else
        fail "$what: status $status, stderr:"; cat "$work/stderr"
    fi
}
expect_no_display "no DISPLAY" env -u DISPLAY -u WAYLAND_DISPLAY
expect_no_display "DISPLAY of a server that is not there" env -u WAYLAND_DISPLAY DISPLAY=:987

# --- A real X server of our own.
Xvfb -displayfd 5 -screen 0 2400x1600x24 -nolisten tcp -noreset 5>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
# The display number can come before the server takes connections; with
# -noreset it does not reset (and refuse connections) when the last client leaves.
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.05; done
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

window=""
hsv_pid=""
scale=1        # the Qt scale factor the program runs at
theme_env=()   # more environment for the program, such as a desktop theme
start_hsv() {
    local environment=("${theme_env[@]}")
    [[ $scale == 1 ]] || environment+=("QT_SCALE_FACTOR=$scale")
    env "${environment[@]}" "$hsv" 2>>"$work/hsv.stderr" &
    hsv_pid=$!
    pids+=("$hsv_pid")
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^HSV$' | head -n 1) || true
    if [[ -z $window ]]; then
        echo "FAIL: the window did not appear; the program wrote:"
        cat "$work/hsv.stderr"
        exit 1
    fi
    eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
}

# Clicks at a point of the client area, given in layout coordinates.
click() {
    local x y
    x=$(awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }')
    y=$(awk -v v="$2" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }')
    xdotool mousemove --sync $((X + x)) $((Y + y)) click 1
}

expect_exit() {
    local what=$1
    for _ in $(seq 50); do kill -0 "$hsv_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$hsv_pid" 2>/dev/null; then
        fail "$what: the program is still running"
        return
    fi
    local status=0
    wait "$hsv_pid" || status=$?
    if [[ $status -eq 0 ]]; then pass "$what"; else fail "$what: exit status $status"; fi
}

# Compares the window with the in-memory rendering; a failing capture is
# kept as OUTPUT_DIR/failed-N.png.
checks=0
screen_matches() {
    local what=$1; shift
    checks=$((checks + 1))
    local capture=$out/failed-$checks.png
    # The checker draws its reference captions at the same scale factor,
    # since the font's hinting follows it.
    if QT_SCALE_FACTOR=$scale "$check" --window "$window" --scale "$scale" --save "$capture" "$@"; then
        pass "$what"
        rm -f "$capture"
    else
        fail "$what (capture: $capture)"
    fi
}

start_hsv
if [[ "$X,$Y,$WIDTH,$HEIGHT" == "43,229,751,411" ]]; then
    pass "window at (43, 229), 751 x 411"
else
    fail "window at ($X, $Y), $WIDTH x $HEIGHT"
fi
screen_matches "captions on a white surface before Draw" --face 30 --blank

click 660 340  # "Draw"
screen_matches "Draw paints the first face" --face 30
"$check" --window "$window" --face 30 --save "$out/screenshot.png" >/dev/null || true

# Every face button, each followed by "Draw"; "MRYG" last brings back the first.
faces=("RYGC 64 90" "YGCB 112 150" "GCBM 160 210" "CBMR 208 270" "BMRY 256 330" "MRYG 16 30")
for face in "${faces[@]}"; do
    read -r name top hue <<<"$face"
    click 656 $((top + 16))
    click 660 340
    screen_matches "$name then Draw shows face $hue and checks its indicator alone" --face "$hue"
done

click 72 352  # "Exit"
expect_exit "Exit ends the program"

start_hsv
xdotool windowfocus --sync "$window"
xdotool key Return
expect_exit "Enter at start ends the program (the focus is on Exit)"

# High resolution: the window and its controls scale, the 537 x 300 bitmap is
# shown with nearest-neighbour scaling (exact 2 x 2 blocks at factor 2, no
# blending at 1.5), and clicks land on the control under the pointer.
for scale in 2 1.5; do
    start_hsv
    click 656 272  # "BMRY"
    click 660 340  # "Draw"
    screen_matches "at scale $scale, BMRY then Draw shows face 330, pixel-exact" --face 330
    click 72 352   # "Exit"
    expect_exit "at scale $scale, Exit ends the program"
done
scale=1

# A dark desktop theme through Qt's GTK platform theme: the window follows
# it, while the drawing area, captions included, stays exactly as under the
# default theme.
theme_env=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
start_hsv
screen_matches "under a dark theme, black captions on the white surface before Draw" --face 30 --blank
# Read once the window has painted: its own background, outside the panel.
background=$("$check" --window "$window" --pixels "-10,-4")
if (( 16#${background:1:2} >= 0x20 && 16#${background:1:2} < 0x80 )); then
    pass "the dark theme is in force (window background $background)"
else
    fail "the dark theme did not take effect (window background $background)"
fi
click 656 176  # "GCBM"
click 660 340  # "Draw"
screen_matches "under a dark theme, GCBM then Draw shows face 210, pixel-exact" --face 210
click 72 352   # "Exit"
expect_exit "under a dark theme, Exit ends the program"
theme_env=()

# A normal run writes no warning or message of any kind.
if [[ -s $work/hsv.stderr ]]; then
    fail "the program wrote to stderr:"; cat "$work/hsv.stderr"
else
    pass "nothing on standard error in any run"
fi
if ((failures > 0)); then
    echo "$failures desktop check(s) failed; captures are in $out"
    exit 1
fi
echo "all desktop checks passed"
