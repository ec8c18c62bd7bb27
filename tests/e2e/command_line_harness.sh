# Sourced by the command-line tests (which set hsv first): a work folder
# removed at the end, no display and no session, English unless a check
# asks for another language, pass and fail, and run.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Runs hsv with the given arguments in an empty folder; sets status, out, err.
run() {
    rm -rf "$work/cwd" && mkdir "$work/cwd"
    status=0
    (cd "$work/cwd" && "$hsv" "$@") >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}
