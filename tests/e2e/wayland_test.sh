#!/usr/bin/env bash
# Runs the Wayland test in a session bus of its own (the accessibility bus
# is found through it), with compositors of its own.
#
#   wayland_test.sh HSV SCREEN_CHECK
set -euo pipefail
for tool in dbus-run-session weston weston-screenshooter /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "wayland test: $tool is not installed"; exit 1; }
done
here=$(dirname "$0")
# Debian's python3 has the accessibility bindings; another python3 on PATH may not.
exec dbus-run-session -- /usr/bin/python3 "$here/wayland_test.py" "$@"
