"""Runs hsv natively on Wayland, in Debian's weston (headless backend,
pixman renderer) at output scales 1 and 2, and uses it over the AT-SPI bus,
since that compositor has no input devices: a face button, Draw, Exit.
weston-screenshooter's capture of the whole output is compared with the
in-memory rendering, each picture pixel an exact scale x scale block; the
program must write nothing on standard error.

    wayland_test.py HSV SCREEN_CHECK

Runs inside a private session bus (see wayland_test.sh).
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

from e2e_checks import FAILURES, check, descendants, end, end_children, start, wait_for

HSV, CHECK = sys.argv[1:3]
FACES = {"MRYG": 30, "RYGC": 90, "YGCB": 150, "GCBM": 210, "CBMR": 270, "BMRY": 330}

work = tempfile.mkdtemp()

os.environ["XDG_RUNTIME_DIR"] = os.path.join(work, "runtime")
os.mkdir(os.environ["XDG_RUNTIME_DIR"], 0o700)
# No X server at all; the session says Wayland, as a GNOME or Plasma session
# does, and the program is left to choose its platform from that. The
# desktop name is not set: it would load GTK's platform theme, which warns
# on a compositor without a keyboard, as this one is.
for variable in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "GTK_THEME",
                 "XDG_CURRENT_DESKTOP", "QT_SCALE_FACTOR", "LANGUAGE", "LC_ALL", "LC_MESSAGES"):
    os.environ.pop(variable, None)
os.environ["XDG_SESSION_TYPE"] = "wayland"
os.environ["LANG"] = "C.UTF-8"  # the words the checks read are English
start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], stdout=subprocess.DEVNULL,
      stderr=subprocess.DEVNULL)
time.sleep(0.3)

import pyatspi  # noqa: E402  (needs the bus above)

desktop = pyatspi.Registry.getDesktop(0)


def application(pid):
    for k in range(desktop.childCount):
        app = desktop.getChildAtIndex(k)
        try:
            if app is not None and app.name == "hsv" and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def press(app, name):
    """Presses a button through its accessible action, as a screen reader does."""
    control = next(d for d in descendants(app) if d.name == name and d.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    actions = control.queryAction()
    actions.doAction([actions.getName(k) for k in range(actions.nActions)].index("Press"))


def checked_indicator(app):
    radios = [d for d in descendants(app) if d.getRole() == pyatspi.ROLE_RADIO_BUTTON]
    return [r.name for r in radios if r.getState().contains(pyatspi.STATE_CHECKED)]


def screen_shows(socket, face, scale, what):
    """Captures the output until the window shows the face, for a few seconds."""
    shots = os.path.join(work, f"shots-{scale}")
    os.makedirs(shots, exist_ok=True)
    saved = os.path.join(work, f"failed-{scale}.png")
    result = None
    for _ in range(20):
        for old in glob.glob(os.path.join(shots, "*.png")):
            os.remove(old)
        subprocess.run(["weston-screenshooter"], cwd=shots, env={**os.environ, "WAYLAND_DISPLAY": socket},
                       capture_output=True, timeout=20)
        taken = glob.glob(os.path.join(shots, "*.png"))
        if taken:
            result = subprocess.run([CHECK, "--screenshot", taken[0], "--face", str(FACES[face]), "--scale", str(scale),
                                     "--save", saved], capture_output=True, text=True,
                                    env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
            if result.returncode == 0:
                return check(True, what)
        time.sleep(0.25)
    return check(False, what, (result.stdout.strip() if result else "no screenshot was written") + f"; kept as {saved}")


def run_at_scale(scale, face):
    socket = f"hsv-test-{scale}"
    weston = start(["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={socket}", f"--scale={scale}",
                    "--width=1600", "--height=1000", "--idle-time=0", "--debug"],
                   stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, f"weston-{scale}.log"), "w"))
    try:
        if not check(wait_for(lambda: os.path.exists(os.path.join(os.environ["XDG_RUNTIME_DIR"], socket)), timeout=10),
                     f"scale {scale}: weston takes clients"):
            return
        stderr_path = os.path.join(work, f"hsv-{scale}.stderr")
        hsv = start([HSV], env={**os.environ, "WAYLAND_DISPLAY": socket, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"},
                    stdout=subprocess.DEVNULL, stderr=open(stderr_path, "w"))
        try:
            app = wait_for(lambda: application(hsv.pid), timeout=15)
            if not check(app is not None, f"scale {scale}: the program is on the accessibility bus"):
                return
            with open(f"/proc/{hsv.pid}/maps") as maps:
                mapped = maps.read()
            check("libqwayland" in mapped and "libqxcb" not in mapped,
                  f"scale {scale}: the program runs natively on Wayland (Qt's wayland platform, not XWayland)")
            press(app, face)
            check(wait_for(lambda: checked_indicator(app) == [f"Front face {face}"]),
                  f"scale {scale}: pressing {face} checks its indicator alone", str(checked_indicator(app)))
            press(app, "Draw")
            screen_shows(socket, face, scale, f"scale {scale}: the screen shows {face}, each picture pixel an exact "
                                              f"{scale} x {scale} block, and its indicator alone checked")
            press(app, "Exit")
            try:
                status = hsv.wait(timeout=10)
            except subprocess.TimeoutExpired:
                status = None
            check(status == 0, f"scale {scale}: Exit ends the program with status 0", str(status))
            with open(stderr_path) as written:
                text = written.read()
            check(text == "", f"scale {scale}: nothing on standard error", text.strip())
        finally:
            end(hsv)
    finally:
        end(weston)


try:
    run_at_scale(1, "YGCB")
    run_at_scale(2, "CBMR")
finally:
    end_children()
    shutil.rmtree(work, ignore_errors=True)

if FAILURES:
    print(f"{len(FAILURES)} Wayland check(s) failed")
    sys.exit(1)
print("all Wayland checks passed")
