#!/usr/bin/env bash
# What a screen-reader user hears: the real Orca, driven by keys alone, in a
# session bus of its own with its own X server.
#
#   screen_reader_test.sh HSV
set -euo pipefail
for tool in dbus-run-session Xvfb xdotool orca pgrep /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "screen reader test: $tool is not installed"; exit 1; }
done
here=$(dirname "$0")
# Debian's python3 has the accessibility bindings that Orca needs; another
# python3 on PATH may not.
exec dbus-run-session -- /usr/bin/python3 "$here/screen_reader_test.py" "$@"
