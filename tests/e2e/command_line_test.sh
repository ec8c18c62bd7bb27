#!/usr/bin/env bash
# Uses hsv from the command line as a script would, with no display at all:
# --help, --version, the mistakes, and --export for every face, whose file
# must hold exactly the in-memory rendering.
#
#   command_line_test.sh HSV SCREEN_CHECK
set -euo pipefail

hsv=$1
check=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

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

run --help
if [[ $status -eq 0 && -z $err ]] && grep -q -- '--export FILE' <<<"$out" && grep -q -- '--face' <<<"$out"; then
    pass "--help prints the usage on stdout"
else
    fail "--help: status $status, stdout: $out, stderr: $err"
fi

run --version
if [[ $status -eq 0 && -z $err && $out =~ ^hsv\ [0-9]+\.[0-9]+\.[0-9]+$ ]]; then
    pass "--version prints \"$out\""
else
    fail "--version: status $status, stdout: $out, stderr: $err"
fi

# Mistakes: status 2, a short message and the hint, nothing written.
mistakes=(
    "--frobnicate|an unknown option"
    "--export|a missing FILE"
    "--export picture.png --face XYZW|an unknown face"
    "--face RYGC|a face without an export"
    "picture.png|an argument that is no option"
)
for mistake in "${mistakes[@]}"; do
    IFS='|' read -r arguments why <<<"$mistake"
    read -ra words <<<"$arguments"
    run "${words[@]}"
    if [[ $status -eq 2 && -z $out ]] && grep -q "^hsv: " <<<"$err" && grep -q -- "--help" <<<"$err" \
        && [[ -z $(ls -A "$work/cwd") ]]; then
        pass "$why: status 2, \"$(head -n 1 <<<"$err")\""
    else
        fail "$why ($arguments): status $status, stdout: $out, stderr: $err, files: $(ls -A "$work/cwd")"
    fi
done

# Every face, and the default, pixel for pixel.
exports=("|30" "MRYG|30" "RYGC|90" "YGCB|150" "GCBM|210" "CBMR|270" "BMRY|330")
for entry in "${exports[@]}"; do
    IFS='|' read -r face hue <<<"$entry"
    file=$work/export-${face:-default}.png
    arguments=(--export "$file")
    [[ -n $face ]] && arguments+=(--face "$face")
    run "${arguments[@]}"
    if [[ $status -ne 0 || -n $err ]]; then
        fail "export ${face:-(default)}: status $status, stderr: $err"
    elif QT_QPA_PLATFORM=offscreen "$check" --file "$file" --face "$hue"; then
        pass "export ${face:-(default face)} holds exactly the captions and both diagrams for face $hue"
    else
        fail "export ${face:-(default)} differs from the in-memory rendering"
    fi
done

# A file that cannot be written: one line naming it, status 1, no file left.
unwritable=("$work/no-such-folder/picture.png|a folder that does not exist"
            "/proc/hsv-export.png|a file system that takes no files")
for entry in "${unwritable[@]}"; do
    IFS='|' read -r file why <<<"$entry"
    run --export "$file"
    if [[ $status -eq 1 && $(wc -l <"$work/err") -eq 1 && $err == "hsv: cannot write $file: "* && ! -e $file ]]; then
        pass "$why: \"$err\""
    else
        fail "$why: status $status, stderr: $err"
    fi
done

if ((failures > 0)); then
    echo "$failures command-line check(s) failed"
    exit 1
fi
echo "all command-line checks passed"
