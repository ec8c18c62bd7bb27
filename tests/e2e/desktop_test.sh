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

for tool in Xvfb xdotool xrdb; do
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
scale=1        # the whole scale factor the program's window shows at
theme_env=()   # more environment for the program, such as a desktop theme or scale
check_env=()   # the checker's environment for that scale
start_hsv() {
    env "${theme_env[@]}" "$hsv" 2>>"$work/hsv.stderr" &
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
    # The checker draws its reference captions at the same scale factor and
    # font resolution, since the font's hinting follows them.
    if env "${check_env[@]}" "$check" --window "$window" --scale "$scale" --save "$capture" "$@"; then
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

# High resolution: the window and its controls scale by a whole factor,
# the desktop's fractional scales (set as desktops set them: Xft.dpi in the
# X resources, or QT_SCREEN_SCALE_FACTORS) rounded to the nearest, so that
# the 537 x 300 bitmap shows as exact k x k blocks; the window keeps the
# layout's proportions, and clicks land on the control under the pointer.
scales=("2|QT_SCALE_FACTOR=2|" "2|QT_SCALE_FACTOR=1.5|" "1|X resources|120" "2|X resources|144"
        "2|X resources|168" "2|QT_SCREEN_SCALE_FACTORS=1.5|" "1|QT_SCREEN_SCALE_FACTORS=1.25|")
faces=("RYGC 64 90" "YGCB 112 150" "GCBM 160 210" "CBMR 208 270" "BMRY 256 330" "MRYG 16 30" "GCBM 160 210")
for k in "${!scales[@]}"; do
    IFS='|' read -r scale setting dpi <<<"${scales[$k]}"
    read -r name top hue <<<"${faces[$k]}"
    # The checker takes the factor the program should have rounded to.
    check_env=(QT_SCALE_FACTOR_ROUNDING_POLICY=Round)
    if [[ -n $dpi ]]; then
        echo "Xft.dpi: $dpi" | xrdb -load -
        setting="Xft.dpi $dpi"
        theme_env=()
    else
        theme_env=("$setting")
        check_env+=("${setting%%=*}=$scale")
    fi
    start_hsv
    if [[ "$WIDTH,$HEIGHT" == "$((751 * scale)),$((411 * scale))" ]]; then
        pass "under $setting the window is $WIDTH x $HEIGHT, the layout at a whole $scale"
    else
        fail "under $setting the window is $WIDTH x $HEIGHT, not the layout at $scale"
    fi
    click 656 $((top + 16))  # the face button
    click 660 340            # "Draw"
    screen_matches "under $setting, $name then Draw shows face $hue in exact $scale x $scale blocks" --face "$hue"
    click 72 352             # "Exit"
    expect_exit "under $setting, Exit ends the program"
    xrdb -load /dev/null
done
scale=1
theme_env=()
check_env=()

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
