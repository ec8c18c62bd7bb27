#!/usr/bin/env bash
# Runs the assistive and desktop-command test in a session bus of its own
# (the accessibility bus is found through it), with its own X server.
#
#   assistive_test.sh HSV SCREEN_CHECK
set -euo pipefail
for tool in dbus-run-session Xvfb xdotool xclip /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "assistive test: $tool is not installed"; exit 1; }
done
here=$(dirname "$0")
# Debian's python3 has the accessibility bindings; another python3 on PATH may not.
exec dbus-run-session -- /usr/bin/python3 "$here/assistive_test.py" "$@"
