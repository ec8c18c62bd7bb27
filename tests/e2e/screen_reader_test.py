"""Runs Orca, the screen reader, and hsv in an X server of their own, drives
hsv with key presses alone, and checks what Orca says at each step: the
window and its controls as Tab reaches them, a face chosen, a Draw done, and
the keyboard probe's readout at every step.

    screen_reader_test.py HSV

What Orca says is what reaches the speech server: a speech-dispatcher of
the test's own, whose output module writes each text it is given to a file
instead of a sound card (so no audio device is needed); a text that a newer
one interrupts before it is spoken is not written, as it would not be heard. Runs inside a
private session bus (see screen_reader_test.sh). Orca refuses to start while
another Orca of the same user runs; the test then says so and skips (status
77), and it never ends an Orca it did not start.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from e2e_checks import FAILURES, check, end_children, start, start_x_server, wait_for

HSV = sys.argv[1]
SKIP = 77


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=20).stdout


others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True).stdout.split()
if others:
    print(f"screen reader test: skipped, another Orca of this user is running (pid {', '.join(others)}); "
          "Orca will not start beside it, and this test does not end an Orca it did not start")
    # Under CI nothing else runs an Orca: one there is a fault, not a skip.
    sys.exit(1 if os.environ.get("CI") else SKIP)

work = tempfile.mkdtemp()
# --- The session: an X server, the accessibility bus, a home for Orca.

os.environ["HOME"] = os.path.join(work, "home")
os.environ["XDG_CONFIG_HOME"] = os.path.join(work, "home", ".config")
os.environ["XDG_DATA_HOME"] = os.path.join(work, "home", ".local", "share")
os.environ["XDG_RUNTIME_DIR"] = os.path.join(work, "runtime")
os.mkdir(os.environ["XDG_RUNTIME_DIR"], 0o700)

# The speech server's configuration: one output module, which appends each
# text to a file, one line per message (no splitting into sentences), and
# no symbol preprocessing, so that the text is what Orca sent. Orca finds
# the server at its usual socket; it must not spawn one of its own.
SPEECHD = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
HEARD = os.path.join(work, "heard.txt")
os.makedirs(os.path.join(SPEECHD, "modules"))
with open(os.path.join(SPEECHD, "speechd.conf"), "w") as conf:
    conf.write('DisableAutoSpawn\n'
               'AddModule "capture" "sd_generic" "capture.conf"\n'
               'DefaultModule capture\n'
               'LanguageDefaultModule "en" "capture"\n'
               'DefaultLanguage "en"\n'
               'AudioOutputMethod "alsa"\n'
               'AudioALSADevice "null"\n')
with open(os.path.join(SPEECHD, "modules", "capture.conf"), "w") as conf:
    conf.write(f'GenericExecuteSynth "printf \'%s\\\\n\' \\\'$DATA\\\' >> {HEARD}"\n'
               'GenericDelimiters ""\n'
               'GenericMaxChunkLength 100000\n'
               'AddVoice "en" "MALE1" "capture"\n'
               'GenericLanguage "en" "en" "utf-8"\n')
for variable in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "GTK_THEME", "LANGUAGE", "LC_ALL",
                 "LC_MESSAGES"):
    os.environ.pop(variable, None)
# Orca and the first program in English; the second program in Slovene.
os.environ["LANG"] = "C.UTF-8"

def spoken():
    """Every text the speech server has spoken so far, in order."""
    try:
        with open(HEARD, encoding="utf-8", errors="replace") as heard:
            return [line.rstrip("\n") for line in heard]
    except FileNotFoundError:
        return []


try:
    start_x_server(start)
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], stdout=subprocess.DEVNULL,
          stderr=subprocess.DEVNULL)
    time.sleep(0.3)
    start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", SPEECHD],
          stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "speechd.out"), "w"))
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    if not check(wait_for(lambda: os.path.exists(socket), timeout=15) is not None, "the speech server starts"):
        raise SystemExit(1)
    start(["orca"], stdout=open(os.path.join(work, "orca.out"), "w"), stderr=subprocess.STDOUT)
    if not check(wait_for(lambda: "Screen reader on." in spoken(), timeout=30) is not None, "Orca starts and speaks"):
        raise SystemExit(1)

    hsv = start([HSV], env={**os.environ, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"},
                stderr=open(os.path.join(work, "hsv.stderr"), "w"))
    window = run("timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^HSV$").split()[0]

    def quiet(settle, timeout):
        """Waits until nothing new has been spoken for settle seconds."""
        end = time.monotonic() + timeout
        count, quiet_since = len(spoken()), time.monotonic()
        while time.monotonic() < end and time.monotonic() - quiet_since < settle:
            time.sleep(0.05)
            if len(spoken()) != count:
                count, quiet_since = len(spoken()), time.monotonic()

    def step(action, settle=0.8, timeout=10.0):
        """Waits until what came before has been said, does action, waits
        until Orca has been quiet for settle seconds, and returns what it
        said meanwhile. (Slow builds, such as under the sanitizers, take a
        while to answer a run of keys.)"""
        quiet(settle, timeout)
        before = len(spoken())
        action()
        if wait_for(lambda: len(spoken()) > before, timeout):
            quiet(settle, timeout)
        return spoken()[before:]

    def keys(*names, delay=0):
        return lambda: run("xdotool", "key", "--delay", str(delay), *names)

    def said(texts, text):
        return sum(t == text for t in texts)

    # The window takes the focus: its title, then the focused button.
    texts = step(lambda: run("xdotool", "windowfocus", "--sync", window), settle=1.0)
    check(texts[:3] == ["HSV frame.", "Exit push button.", "Ends the program."],
          "the focused window: its title, then Exit as a push button and what it does", repr(texts))

    # Tab round: each control with its role.
    expected = [("Diagrams image.", "the drawing area"), ("Draw push button.", "Draw"),
                ("MRYG push button.", "MRYG"), ("RYGC push button.", "RYGC"), ("YGCB push button.", "YGCB"),
                ("GCBM push button.", "GCBM")]
    for text, what in expected:
        texts = step(keys("Tab"))
        check(text in texts, f"Tab reaches {what}: \"{text}\"", repr(texts))
    # (The speech server speaks a long text sentence by sentence.)
    check("Puts green to cyan, cyan to blue, blue to magenta in view at the next Draw. Not chosen." in "".join(texts),
          "GCBM says what it shows and that it is not chosen", repr(texts))

    # A face chosen: the face first, once.
    chosen = "GCBM is now the front face; the next Draw shows it."
    texts = step(keys("space"))
    check(said(texts, chosen) == 1, f"Space on GCBM: \"{chosen}\", once", repr(texts))
    texts = step(keys("Return"))
    check(said(texts, chosen) == 1, "Enter on GCBM says it again, once", repr(texts))

    # Draw, from its button: one sentence when both diagrams are drawn.
    for _ in range(4):
        step(keys("shift+Tab"))
    drawn = "Both diagrams drawn, GCBM in front."
    texts = step(keys("space"))
    check(said(texts, drawn) == 1, f"Space on Draw: \"{drawn}\", once", repr(texts))

    # The probe: every key speaks the readout of the new pixel, in one line.
    step(keys("shift+Tab"))
    # Each with where its colour lies in the side view, GCBM in front.
    probes = [
        (["Home"], "Tloris: H 90.00\u00b0, S 0.0000, V 1, R 255, G 255, B 255 (#FFFFFF), "
                   "Stranski ris: H 0.00\u00b0, L 1.0000, S 0.0000: at the top tip of the double hexcone itself: white. "
                   "The side view does not paint the tips.",
         "Home: the plan view's white centre, white at the side view's top tip"),
        (["Right"], "Tloris: H 0.00\u00b0, S 0.0087, V 1, R 255, G 252, B 252 (#FFFCFC), "
                    "Stranski ris: H 0.00\u00b0, L 0.9941, S 1.0000: on the surface of the double hexcone itself, "
                    "at S 1. The side view shows it on a face out of view; BMRY brings that face to the front.",
         "Right: one pixel right, saturation 1/115, a red on the far side"),
        (["shift+Down"], re.compile(r"Tloris: H 275\.71\u00b0, S 0\.0874, V 1, R 245, G 232, B 255 \(#F5E8FF\), "
                                    r"Stranski ris: H 273\.91\u00b0, L 0\.9549, S 1\.0000: on the surface of the double "
                                    r"hexcone itself, at S 1\. The side view draws it at pixel \(\d+, \d+\), upper cone, "
                                    r"right face, where it paints S as the distance from the axis over 115: S 0\.\d+\."),
         "Shift+Down: ten pixels down, on the right face near the top tip"),
    ]
    # Orca speaks a readout's sentences one by one: heard together, once.
    for key, expected, what in probes:
        texts = step(keys(*key))
        heard = "".join(texts)
        matching = heard.count(expected) if isinstance(expected, str) else len(expected.findall(heard))
        check(matching == 1, f"{what}: the readout, once", repr(texts))
    for _ in range(12):
        run("xdotool", "key", "shift+Left")
    texts = step(keys("Left"))
    check(said(texts, "Background at x 0, y 162.") == 1, "over the background: that and where, once", repr(texts))

    # Fast presses: the newest readout is the last thing said, soon after the last key.
    step(keys("Home"))
    burst = ["Right"] * 15
    last_key = [0.0]

    def press_burst():
        run("xdotool", "key", "--delay", "30", *burst)
        last_key[0] = time.monotonic()

    texts = step(press_burst, settle=0.8)
    readouts = [t for t in texts if t.startswith("Tloris: ")]
    check(bool(readouts) and readouts[-1].startswith("Tloris: H 0.00\u00b0, S 0.1304, V 1"),
          "after fifteen fast Rights the last readout said is the newest pixel's", repr(readouts[-3:]))
    check(len(readouts) <= len(burst) and len(set(readouts)) == len(readouts),
          f"no readout is said twice, and no more than one per key ({len(readouts)} heard for {len(burst)} keys)",
          repr(readouts))

    # A colour found: where it lies in each diagram is said as the dialog closes.
    step(keys("ctrl+f"), settle=1.0)
    step(lambda: run("xdotool", "type", "--delay", "20", "orange"))
    texts = step(keys("Return"), settle=1.0)
    heard = "".join(texts)  # said sentence by sentence
    # With GCBM drawn, orange's face is round the back.
    check("Tloris: H 38.82\u00b0, S 1.0000, V 1, at pixel (210, 80): on the edge of the hexcone's top face, at V 1 and S 1. "
          "The plan view draws saturation as the distance from the centre over 115, so between the corners it puts this "
          "point beyond the hexagon drawn. Stranski ris: H 38.82\u00b0, L 0.5000, S 1.0000: on the surface of the double "
          "hexcone itself, at S 1. The side view shows it on a face out of view; MRYG brings that face to the front." in heard,
          "orange found: Orca says where it lies in both diagrams", repr(texts))

    # The solids' window: Orca names it and its picture, and speaks a turn
    # once it comes to rest.
    step(lambda: run("xdotool", "windowfocus", "--sync", window), settle=1.0)
    texts = step(keys("ctrl+t"), settle=1.0)
    heard = "".join(texts)
    check("Colour solids." in texts and "Colour solid image." in texts
          and "The HSV hexcone seen from hue 20\u00b0, 30\u00b0 above." in heard,
          "Ctrl+T: the solids' window, its picture and what it shows", repr(texts))
    texts = step(keys("Right"), settle=1.2)
    check("The HSV hexcone seen from hue 15\u00b0, 30\u00b0 above." in "".join(texts),
          "a turn with the arrow key is spoken once it comes to rest", repr(texts))
    step(keys("Escape"), settle=1.0)

    # The program in Slovene: Orca speaks its Slovene words (its own stay English).
    hsv.terminate()
    hsv.wait(timeout=10)
    hsv = start([HSV], env={**os.environ, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "LANG": "sl_SI.UTF-8"},
                stderr=open(os.path.join(work, "hsv.stderr"), "a"))
    window = run("timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^HSV$").split()[0]
    texts = step(lambda: run("xdotool", "windowfocus", "--sync", window), settle=1.0)
    check(texts[:3] == ["HSV frame.", "Exit push button.", "Kon\u010da program."],
          "in Slovene: the window, Exit, and what Exit does in Slovene", repr(texts))
    texts = step(keys("Tab"))
    check("Diagrama image." in texts, "Tab reaches the drawing area, named in Slovene", repr(texts))
    texts = step(keys("Home"))
    check(said(texts, "Ni\u010d \u0161e ni narisano; pritisnite Draw.") == 1, "the probe before a Draw, in Slovene",
          repr(texts))
    step(keys("Tab"))
    texts = step(keys("space"))
    check(said(texts, "Oba diagrama sta narisana, MRYG spredaj.") == 1, "a finished Draw, in Slovene", repr(texts))
    step(keys("shift+Tab"))
    # Worked out from the English words above: the white centre, and the top tip.
    texts = step(keys("Home"))
    check("".join(texts).count("Tloris: H 90,00\u00b0; S 0,0000; V 1; R 255, G 255, B 255 (#FFFFFF); Stranski ris: "
                               "H 0,00\u00b0; L 1,0000; S 0,0000: v zgornjem vrhu same dvojne \u0161eststrane piramide: "
                               "bela. Stranski ris vrhov ne prika\u017ee.") == 1,
          "Home: the probe's words in Slovene, decimal commas and semicolons", repr(texts))
finally:
    end_children()
    stderr = os.path.join(work, "hsv.stderr")
    if os.path.exists(stderr) and os.path.getsize(stderr):
        print("the program wrote to stderr:")
        print(open(stderr).read())
    if FAILURES:
        print("Orca said, in all:")
        for text in spoken():
            print("   ", repr(text[:160]))
    shutil.rmtree(work, ignore_errors=True)

if FAILURES:
    print(f"{len(FAILURES)} check(s) failed")
    sys.exit(1)
print("all screen reader checks passed")
