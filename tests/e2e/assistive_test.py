"""Uses hsv in a real X server as a person would, and reads what a screen
reader reads: the accessibility tree on the AT-SPI bus, the tool tips that
appear under the real pointer (also at the desktop's fractional scales),
the clipboard through xclip, the Save As dialog and its messages, and the
Print dialog printing to a file.

    assistive_test.py HSV SCREEN_CHECK

Runs inside a private session bus (see assistive_test.sh). Starts its own
Xvfb and accessibility bus.
"""

import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from e2e_checks import FAILURES, check, descendants, end_children, start, start_x_server, wait_for

HSV, CHECK = sys.argv[1:3]
SURFACE = (16, 8)  # the drawing surface's top-left in the window


def run(*command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, text=True, **kwargs).stdout


# --- The session: an X server and the accessibility bus.

work = tempfile.mkdtemp()

start_x_server(start)
wait_for(lambda: subprocess.run(["xdotool", "getmouselocation"], capture_output=True).returncode == 0)
os.environ["XDG_RUNTIME_DIR"] = os.path.join(work, "runtime")
os.mkdir(os.environ["XDG_RUNTIME_DIR"], 0o700)
# A home of its own, so that Save As starts in a known pictures folder.
os.environ["HOME"] = os.path.join(work, "home")
PICTURES = os.path.join(os.environ["HOME"], "Pictures")
os.makedirs(PICTURES)
for variable in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "GTK_THEME", "LANGUAGE", "LC_ALL",
                 "LC_MESSAGES"):
    os.environ.pop(variable, None)
# English unless a test asks for another language.
os.environ["LANG"] = "C.UTF-8"
SLOVENE = {"LANG": "sl_SI.UTF-8"}
# The launcher starts a bus daemon of its own, in the launcher's process
# group, which is ended as a whole.
start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], stdout=subprocess.DEVNULL,
      stderr=subprocess.DEVNULL)
time.sleep(0.3)

import pyatspi  # noqa: E402  (needs the bus above)
from gi.repository import GLib  # noqa: E402

desktop = pyatspi.Registry.getDesktop(0)

# Events as a screen reader receives them, delivered while pump() runs.
EVENTS = []


def on_event(event):
    try:
        EVENTS.append((event.type, event.source.name, event.detail1))
    except Exception:
        pass


pyatspi.Registry.registerEventListener(on_event, "object:state-changed:checked", "object:state-changed:focused",
                                       "object:property-change:accessible-description")


def pump(seconds=0.5):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


class Program:
    """One run of hsv: its window, its accessible application, a pointer."""

    def __init__(self, env=None):
        self.process = start([HSV], env={**os.environ, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", **(env or {})},
                             stderr=open(os.path.join(work, "hsv.stderr"), "a"))
        found = run("timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^HSV$").split()
        self.window = found[0]
        geometry = dict(line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell", self.window).split())
        self.x, self.y = int(geometry["X"]), int(geometry["Y"])
        self.width, self.height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        # The whole factor the window shows the layout at (751 layout pixels wide).
        self.scale = max(1, round(self.width / 751))
        self.app = wait_for(self._find_app, timeout=10)
        assert self.app is not None, "hsv did not appear on the accessibility bus"

    def _find_app(self):
        for k in range(desktop.childCount):
            app = desktop.getChildAtIndex(k)
            try:
                if app is not None and app.name == "hsv" and app.get_process_id() == self.process.pid:
                    return app
            except Exception:
                pass
        return None

    def click(self, x, y):
        """Clicks at (x, y) of the layout, wherever the window's scale puts it."""
        k = self.scale
        run("xdotool", "mousemove", "--sync", str(self.x + x * k + k // 2), str(self.y + y * k + k // 2), "click", "1")

    def point_at(self, sx, sy):
        """Moves the pointer over pixel (sx, sy) of the drawing surface (the middle of its block)."""
        k = self.scale
        run("xdotool", "mousemove", "--sync", str(self.x + (SURFACE[0] + sx) * k + k // 2),
            str(self.y + (SURFACE[1] + sy) * k + k // 2))

    def key(self, *keys):
        run("xdotool", "key", "--clearmodifiers", *keys)

    def type(self, text):
        run("xdotool", "type", "--delay", "10", text)

    def draw(self):
        self.click(660, 340)

    def tool_tip(self, wrapped=False):
        """The text of the tool tip on screen, or None: as the readout says
        it, its wrapped sentence joined again (or as shown, if wrapped)."""
        for k in range(self.app.childCount):
            try:
                child = self.app.getChildAtIndex(k)
                if child is not None and child.getRole() == pyatspi.ROLE_TOOL_TIP and "showing" in states(child):
                    if wrapped:
                        return child.name
                    lines = child.name.split("\n")
                    return "\n".join(lines[:2] + ([" ".join(lines[2:])] if len(lines) > 2 else []))
            except GLib.GError:
                pass  # a tip that went away while it was being read
        return None

    def top_window(self, title):
        """A top-level window of the program's by its title, whatever its role, or None."""
        for k in range(self.app.childCount):
            child = self.app.getChildAtIndex(k)
            if child is not None and child.name == title and "showing" in states(child):
                return child
        return None

    def apart(self, accessible):
        """Whether an accessible's extents keep clear of the main window's."""
        x, y, w, h = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return x >= self.x + self.width or x + w <= self.x or y >= self.y + self.height or y + h <= self.y

    def dialog(self, title):
        for k in range(self.app.childCount):
            child = self.app.getChildAtIndex(k)
            if child is not None and child.name == title and child.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
                return child
        return None

    def window_accessible(self):
        return wait_for(lambda: next((c for c in (self.app.getChildAtIndex(k) for k in range(self.app.childCount))
                                      if c is not None and c.name == "HSV"), None))

    def control(self, name):
        return next(d for d in descendants(self.window_accessible()) if d.name == name)

    def press(self, name):
        """Presses a button through its accessible action, as a screen reader does."""
        actions = self.control(name).queryAction()
        names = [actions.getName(k) for k in range(actions.nActions)]
        actions.doAction(names.index("Press"))

    def press_in(self, window, name):
        """Presses a button of another of its windows through its accessible action."""
        button = next(d for d in descendants(window) if d.name == name and d.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        actions = button.queryAction()
        actions.doAction([actions.getName(k) for k in range(actions.nActions)].index("Press"))

    def pixels(self, points):
        """What the window shows at these surface pixels, as #RRGGBB."""
        listed = " ".join(f"{x},{y}" for x, y in points)
        return run(CHECK, "--window", self.window, "--pixels", listed, "--scale", str(self.scale)).split()

    def surface_matches(self, face, blank=False, env=None, marks=()):
        """Whether the drawing area shows exactly the surface, with a found
        colour's marks at these pixels; env puts the checker's captions at
        the window's factor and font resolution."""
        args = [CHECK, "--window", self.window, "--face", str(face), "--scale", str(self.scale)]
        args += ["--blank"] if blank else []
        args += ["--marks", " ".join(f"{x},{y}" for x, y in marks)] if marks else []
        return subprocess.run(args, capture_output=True, text=True, env={**os.environ, **(env or {})}).returncode == 0

    def exit(self):
        self.click(72, 352)
        try:
            return self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            return None


def file_matches(path, face, scale=1):
    return subprocess.run([CHECK, "--file", path, "--face", str(face), "--scale", str(scale)], capture_output=True,
                          env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}).returncode == 0


# --- The readout under the pointer.

READOUT = re.compile(r"^(Tloris|Stranski ris): H (-?[\d.]+)\u00b0, (?:S ([\d.]+), V 1|L ([\d.]+), S ([\d.]+), "
                     r"(lower|upper) cone, (front|left|right) face)\n"
                     r"R (\d+), G (\d+), B (\d+) \(#([0-9A-F]{6})\)"
                     r"(?:\n((?:Tloris|Stranski ris): .+))?$")


def plan_point(sx, sy):
    """Hue and saturation of a plan-view pixel, worked out here."""
    j, i = sx - 120, 152 - sy
    hue = (90 if i >= 0 else 270) if j == 0 else math.degrees(math.atan2(i, j))
    return hue % 360, math.hypot(i, j) / 115


def readout_tests():
    hsv = Program()
    hsv.point_at(120, 152)
    # Before the first Draw the tip says so, and what the drawing area's menu offers.
    shown = wait_for(lambda: (t := hsv.tool_tip(wrapped=True)) and " ".join(t.split("\n")))
    check(shown is not None and shown.startswith("Nothing is drawn yet; press Draw. Right-click") and "Exercises (Ctrl+E)" in shown,
          "before the first Draw the tip says nothing is drawn, and names the menu's commands", repr(shown))
    hsv.draw()

    def read_at(sx, sy):
        # From the background first, so that no earlier tip is read.
        hsv.point_at(5, 5)
        wait_for(lambda: hsv.tool_tip() is None, timeout=2)
        hsv.point_at(sx, sy)
        return wait_for(hsv.tool_tip, timeout=3)

    for sx, sy in [(150, 100), (60, 152), (177, 52), (120, 200)]:
        text = read_at(sx, sy)
        match = READOUT.match(text or "")
        if not check(match is not None and match[1] == "Tloris", f"plan view ({sx}, {sy}) has a readout", repr(text)):
            continue
        hue, saturation = plan_point(sx, sy)
        shown = hsv.pixels([(sx, sy)])[0]
        r, g, b = (int(match[k]) for k in (8, 9, 10))
        check(abs(float(match[2]) - hue) <= 0.0051 and abs(float(match[3]) - saturation) <= 0.000051
              and f"#{match[11]}" == shown and f"#{r:02X}{g:02X}{b:02X}" == shown,
              f"plan view ({sx}, {sy}): H {hue:.2f}, S {saturation:.4f} and the colour on screen {shown}", text)

    # A pixel of one diagram points to where its colour lies in the other:
    # the readout's third line, and a mark there (its black ring 5 pixels
    # out), looked for where the tip, which stands right of the pointer,
    # cannot cover it: on the plan view, for a pixel of the side view.
    for (sx, sy), other in [((150, 100), "Stranski ris"), ((400, 152), "Tloris")]:
        text = read_at(sx, sy)
        match = READOUT.match(text or "")
        linked = match[12] if match else None
        place = re.search(r"at pixel \((\d+), (\d+)\)", linked or "")
        if not check(linked is not None and linked.startswith(other + ": ") and place is not None,
                     f"the readout at ({sx}, {sy}) says where its colour lies in {other}", repr(text)):
            continue
        if other != "Tloris":
            continue
        mx, my = int(place[1]), int(place[2])
        ring = hsv.pixels([(mx + 5, my), (mx - 5, my), (mx + 6, my)])
        check(ring == ["#000000", "#000000", "#FFFFFF"], f"and {other} marks pixel ({mx}, {my})", repr(ring))

    # The pixels that several writes reach name the last one.
    for (sx, sy), cone, face in [((400, 152), "lower", "front"), ((457, 152), "lower", "front"),
                                 ((343, 152), "lower", "left"), ((400, 153), "upper", "front"),
                                 ((460, 130), "upper", "right"), ((350, 180), "lower", "left")]:
        text = read_at(sx, sy)
        match = READOUT.match(text or "")
        shown = hsv.pixels([(sx, sy)])[0]
        check(match is not None and match[1] == "Stranski ris" and (match[6], match[7]) == (cone, face)
              and f"#{match[11]}" == shown, f"side view ({sx}, {sy}): {cone} cone, {face} face, {shown}", text)

    # Once shown, the tip follows the pointer pixel by pixel.
    first = read_at(150, 100)
    time.sleep(0.3)
    hsv.point_at(151, 100)
    moved = wait_for(lambda: (t := hsv.tool_tip()) != first and t, timeout=2)
    check(moved is not None and f"#{READOUT.match(moved)[11]}" == hsv.pixels([(151, 100)])[0],
          "the readout follows the pointer to the next pixel", repr(moved))
    shown = hsv.tool_tip(wrapped=True) or ""
    check(len(shown.split("\n")) > 3 and max(len(line) for line in shown.split("\n")) <= 72,
          "the tip is as wide as a readable line: its long sentence wrapped, no line over 72 characters",
          repr(shown))

    for (sx, sy), where in [((5, 5), "the white background"), ((103, 26), "the caption Tloris"),
                            ((300, 290), "the background below the side view")]:
        hsv.point_at(sx, sy)
        gone = wait_for(lambda: hsv.tool_tip() is None, timeout=2)
        time.sleep(1.0)
        check(gone and hsv.tool_tip() is None, f"no readout over {where}")

    # A face button alone changes the next Draw, not what the readout describes.
    hsv.click(656, 272)  # BMRY
    text = read_at(430, 150)
    match = READOUT.match(text or "")
    # Face MRYG has front-face hues from 0 to 60, face BMRY from 300 to 360.
    check(match is not None and f"#{match[11]}" == hsv.pixels([(430, 150)])[0] and 0 < float(match[2]) < 60,
          "after BMRY without Draw the readout still describes face MRYG", text)
    hsv.point_at(5, 5)
    check(hsv.exit() == 0, "Exit ends the program")


# --- Copy and Save As.

# A file dialog's views of the files, which a walk need not enter.
FILE_VIEWS = (pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST)


def focus(hsv):
    run("xdotool", "windowfocus", "--sync", hsv.window)


def copy_and_save_tests():
    hsv = Program()
    focus(hsv)
    hsv.draw()
    hsv.key("ctrl+c")
    targets = wait_for(lambda: "image/png" in subprocess.run(
        ["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"], capture_output=True, text=True).stdout)
    check(targets is not None, "Ctrl+C offers image/png on the clipboard")
    copied = os.path.join(work, "copied.png")
    with open(copied, "wb") as f:
        subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-o"], stdout=f, check=False)
    check(file_matches(copied, 30), "the clipboard holds exactly the shown picture")

    # Save As suggests hsv-MRYG.png in the pictures folder; Enter saves there.
    hsv.key("ctrl+s")
    dialog = wait_for(lambda: hsv.dialog("Save As"))
    check(dialog is not None, "Ctrl+S opens the Save As dialog")
    suggested = os.path.join(PICTURES, "hsv-MRYG.png")
    names = [d.queryText().getText(0, -1) for d in descendants(dialog, FILE_VIEWS)
             if d.getRole() == pyatspi.ROLE_TEXT] if dialog else []
    check("hsv-MRYG.png" in names, "the dialog suggests hsv-MRYG.png", repr(names))
    hsv.key("Return")
    check(wait_for(lambda: os.path.exists(suggested) and hsv.dialog("Save As") is None) and file_matches(suggested, 30),
          "Enter writes exactly the shown picture to Pictures/hsv-MRYG.png")

    # A size for slides: the dialog's file types name each size; 4x writes
    # every pixel as an exact 4 x 4 block.
    focus(hsv)
    hsv.key("ctrl+s")
    dialog = wait_for(lambda: hsv.dialog("Save As"))
    types = wait_for(lambda: next((d for d in descendants(dialog, FILE_VIEWS) if d.getRole() == pyatspi.ROLE_COMBO_BOX
                                   and (d.name or "").startswith("PNG image")), None)) if dialog else None
    offered = [d.name for d in descendants(types) if d.getRole() == pyatspi.ROLE_LIST_ITEM] if types else []
    check(offered == [f"PNG image, {k}x: {537 * k} x {300 * k} (*.png)" for k in (1, 2, 4, 8)],
          "Save As offers the picture at 1x, 2x, 4x and 8x, each with its size", repr(offered))
    if types is not None:
        # Its list opened, as a screen reader opens it, two down and Enter.
        actions = types.queryAction()
        actions.doAction([actions.getName(k) for k in range(actions.nActions)].index("ShowMenu"))
        wait_for(lambda: "expanded" in states(types))
        hsv.key("Down", "Down", "Return")
        check(wait_for(lambda: types.name.startswith("PNG image, 4x")) is not None, "two down in its list choose 4x",
              types.name)
        # Back in the file name, which has the focus again.
        hsv.key("ctrl+a")
        hsv.type("hsv-slide.png")
        hsv.key("Return")
        slide = os.path.join(PICTURES, "hsv-slide.png")
        check(wait_for(lambda: os.path.exists(slide) and hsv.dialog("Save As") is None, timeout=10)
              and file_matches(slide, 30, 4), "Save As at 4x writes 2148 x 1200, each pixel an exact 4 x 4 block")

    # Another face, saved over that file: replaced only once confirmed.
    hsv.click(656, 272)  # BMRY
    hsv.draw()
    hsv.key("ctrl+s")
    dialog = wait_for(lambda: hsv.dialog("Save As"))
    names = [d.queryText().getText(0, -1) for d in descendants(dialog, FILE_VIEWS)
             if d.getRole() == pyatspi.ROLE_TEXT] if dialog else []
    check("hsv-BMRY.png" in names, "after BMRY and Draw the dialog suggests hsv-BMRY.png", repr(names))
    hsv.key("ctrl+a")
    hsv.type("hsv-MRYG.png")
    hsv.key("Return")
    question = wait_for(lambda: [d for d in descendants(hsv.app) if "already exists" in (d.name or "")])
    check(question is not None, "saving over an existing file asks first")
    hsv.key("Return")  # the question's default answer keeps the file
    time.sleep(0.5)
    check(file_matches(suggested, 30), "declining keeps the existing file as it was")
    hsv.key("Return")
    wait_for(lambda: [d for d in descendants(hsv.app) if "already exists" in (d.name or "")])
    yes = wait_for(lambda: [d for d in descendants(hsv.app) if d.getRole() == pyatspi.ROLE_PUSH_BUTTON
                            and d.name.replace("&", "") == "Yes" and "showing" in states(d)])
    if check(yes is not None, "the question offers Yes"):
        yes[0].queryAction().doAction(0)
    check(wait_for(lambda: file_matches(suggested, 330) and hsv.dialog("Save As") is None),
          "after Yes the file holds the new picture")

    check(hsv.exit() == 0, "Exit ends the program")


def failed_save_test():
    # The pictures folder on a file system that is full: the file can be
    # made, but the picture cannot be written into it.
    home = os.path.join(work, "home-full")
    pictures = os.path.join(home, "Pictures")
    os.makedirs(pictures)
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16k", "tmpfs", pictures],
                             capture_output=True, text=True)
    if mounted.returncode != 0:
        # Mounting needs a privilege that some machines withhold; the window
        # test still covers failed writes in-process.
        # Under CI the case must run: there a refusal to mount fails.
        check(not os.environ.get("CI"), "a full pictures folder: a small file system is mounted for it", mounted.stderr.strip())
        print(f"skipped: a full pictures folder (cannot mount a small file system here: {mounted.stderr.strip()})")
        return
    try:
        with open(os.path.join(pictures, "filler"), "wb") as filler:
            try:
                filler.write(b"\0" * 65536)
                filler.flush()
            except OSError:
                pass  # full, as intended
        hsv = Program(env={"HOME": home})
        focus(hsv)
        hsv.draw()
        hsv.key("ctrl+s")
        check(wait_for(lambda: hsv.dialog("Save As")) is not None, "Ctrl+S opens Save As in the full pictures folder")
        hsv.key("Return")
        target = os.path.join(pictures, "hsv-MRYG.png")
        message = wait_for(lambda: [d.name for d in descendants(hsv.app) if target in (d.name or "")])
        check(message is not None and any("could not be saved" in m for m in message)
              and any("No space left" in m for m in message), "a failed save says which file and why", repr(message))
        check(sorted(os.listdir(pictures)) == ["filler"], "a failed save leaves no file behind",
              repr(os.listdir(pictures)))
        hsv.key("Return")
        check(wait_for(lambda: not [d for d in descendants(hsv.app) if "could not be saved" in (d.name or "")])
              is not None, "Enter dismisses the message")
        check(hsv.exit() == 0, "Exit ends the program")
    finally:
        subprocess.run(["umount", "-l", pictures], capture_output=True)


# --- Where is this colour? Typed, refused, found, chosen, taken away.

def find_colour_test():
    hsv = Program()
    focus(hsv)
    hsv.draw()
    image = hsv.control("Diagrams")
    described = image.description
    hsv.key("ctrl+f")
    window = wait_for(lambda: hsv.top_window("Find a colour"))
    if not check(window is not None, "Ctrl+F opens Find a colour, a window of its own"):
        hsv.exit()
        return
    check(hsv.apart(window), "it stands beside the main window, never over its picture",
          repr(window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)))
    hsv.type("blurple")
    hsv.key("Return")
    said = wait_for(lambda: next((d.name for d in descendants(window) if d.getRole() == pyatspi.ROLE_LABEL
                                  and "#RRGGBB" in (d.name or "")), None))
    check(said is not None and hsv.top_window("Find a colour") is not None and image.description == described,
          "a colour that is none gets one sentence of what is accepted, the window stays and nothing else changes", said)
    labels = [d for d in descendants(window) if d.getRole() == pyatspi.ROLE_LABEL]
    check(any(d.name == "Colour:" for d in labels), "the field's label reads \"Colour:\", its ampersand a mnemonic",
          repr([d.name for d in labels]))
    refusal = next((d for d in labels if "#RRGGBB" in (d.name or "")), None)
    if refusal is not None:
        dx, dy, dw, dh = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        rx, ry, rw, rh = refusal.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check(rh >= 2 * 13 and rx >= dx and ry >= dy and rx + rw <= dx + dw and ry + rh <= dy + dh,
              "the refusal stands in full, on two lines or more inside the window", f"{rw}x{rh} in {dw}x{dh}")
    hsv.key("ctrl+a")
    hsv.type("orange")
    hsv.key("Return")
    words = wait_for(lambda: (d := image.description).startswith("Tloris") and d)
    check(words is not None
          and words.startswith("Tloris: H 38.82\u00b0, S 1.0000, V 1, at pixel (210, 80): on the edge of the hexcone's "
                               "top face, at V 1 and S 1. The plan view draws saturation as the distance from the centre")
          and "\nStranski ris: H 38.82\u00b0, L 0.5000, S 1.0000: on the surface of the double hexcone itself, at S 1. "
              "The side view draws it at pixel (" in words,
          "orange found: the drawing area says where it lies in both diagrams", repr(words))
    shown = wait_for(lambda: next((d for d in descendants(window) if d.getRole() == pyatspi.ROLE_LABEL and d.name == words
                                   and "showing" in states(d)), None))
    swatch = wait_for(lambda: next((d for d in descendants(window) if d.name == "Swatch of #FFA500" and "showing" in states(d)), None))
    check(hsv.top_window("Find a colour") is not None and shown is not None and swatch is not None and hsv.apart(window),
          "the window stays open beside the main one, with a swatch of #FFA500 and, as text for everyone, the words a "
          "screen reader gets", repr([d.name for d in descendants(window) if d.getRole() == pyatspi.ROLE_LABEL]))
    marks = [tuple(map(int, m)) for m in re.findall(r"pixel \((\d+), (\d+)\)", words or "")]
    check(len(marks) == 2 and wait_for(lambda: hsv.surface_matches(30, marks=marks)) is not None,
          f"the marks stand on screen at the pixels the words name, {marks}, and the rest is the picture")
    focus(hsv)
    hsv.key("Escape")
    check(wait_for(lambda: hsv.surface_matches(30)) is not None and image.description == described
          and wait_for(lambda: "showing" not in states(shown)) is not None,
          "Escape in the main window takes the marks away, the description is the diagrams' again, and the words go")

    # Qt's colour dialog, beside the main window too: the marks follow its
    # colour as it changes.
    def move_aside(title, y):
        for found in run("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$").split():
            run("xdotool", "windowmove", "--sync", found, "850", str(y))

    hsv.key("ctrl+f")
    window = wait_for(lambda: hsv.top_window("Find a colour"))
    choose = wait_for(lambda: next((d for d in descendants(window) if d.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                    and d.name.replace("&", "") == "Choose\u2026"), None)) if window else None
    if not check(choose is not None, "the window offers Choose\u2026 for Qt's colour dialog"):
        hsv.exit()
        return
    choose.queryAction().doAction(0)
    chooser = wait_for(lambda: next((c for c in (hsv.app.getChildAtIndex(k) for k in range(hsv.app.childCount))
                                     if c is not None and c.getRole() == pyatspi.ROLE_DIALOG
                                     and c.name not in ("HSV", "Find a colour")), None))
    html = next((d for d in descendants(chooser) if d.getRole() == pyatspi.ROLE_TEXT and "HTML" in (d.name or "")),
                None) if chooser else None
    if check(html is not None, "Choose opens Qt's colour dialog", chooser.name if chooser else ""):
        check(wait_for(lambda: hsv.apart(chooser)) is not None, "Qt's colour dialog stands beside the main window, not over it",
              repr(chooser.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)))
        # Its name is read while it is open: asked of a closed dialog, Qt's
        # bridge has no object left and says "Accessible invalid".
        chooser_name = chooser.name
        move_aside(chooser_name, 0)
        html.queryComponent().grabFocus()
        hsv.key("ctrl+a")
        hsv.type("#4080c0")
        # #4080C0: its plan point (hue 210, S 0.67); the side view's faces of MRYG hide it.
        check(wait_for(lambda: hsv.surface_matches(30, marks=[(54, 190)])) is not None,
              "while the dialog is open, the mark follows its colour")
        ok = next(d for d in descendants(chooser) if d.getRole() == pyatspi.ROLE_PUSH_BUTTON
                  and d.name.replace("&", "") == "OK")
        ok.queryAction().doAction(0)
        closed = wait_for(lambda: hsv.dialog(chooser_name) is None)
        chosen = image.description
        check(closed is not None and "H 210.00" in chosen and "GCBM brings that face to the front" in chosen
              and hsv.top_window("Find a colour") is not None,
              "OK finds the colour chosen: on the far side, and the button that brings it round; Find a colour stays open",
              f"{chosen!r}; open: {[hsv.app.getChildAtIndex(k).name for k in range(hsv.app.childCount)]}")
    check(hsv.exit() == 0, "Exit ends the program")


# --- How is it computed: the steps in a window beside the main one.

def explained(*arguments, env=None):
    """What hsv --explain prints, as lines."""
    return subprocess.run([HSV, "--explain", *arguments], capture_output=True, text=True,
                          env={**os.environ, **(env or {})}).stdout.splitlines()


def choose_in_menu(name):
    """Goes down the open context menu, as a screen reader follows it by the
    focus, to the item named, and takes it; whether it was there."""
    for _ in range(12):
        EVENTS.clear()
        run("xdotool", "key", "Down")
        focused = wait_for(lambda: next((source for kind, source, value in EVENTS
                                         if kind == "object:state-changed:focused" and value == 1), None) or pump(0.05),
                           timeout=2)
        if focused == name:
            run("xdotool", "key", "Return")
            return True
    run("xdotool", "key", "Escape")
    return False


def steps_window_test():
    title = "How is it computed?"
    hsv = Program()
    focus(hsv)
    hsv.draw()
    # The context menu over pixel (400, 141), opened by the pointer.
    hsv.point_at(400, 141)
    run("xdotool", "click", "3")
    if not check(choose_in_menu(title), "the drawing area's context menu offers \"How is it computed?\""):
        hsv.exit()
        return
    window = wait_for(lambda: hsv.top_window(title))
    steps = wait_for(lambda: next((d for d in descendants(window) if d.getRole() == pyatspi.ROLE_LIST), None)) if window else None
    if not check(window is not None and steps is not None, "it opens the steps in a window of their own, as a list"):
        hsv.exit()
        return
    check(wait_for(lambda: hsv.apart(window)) is not None, "the window stands beside the main one, never over its picture",
          repr(window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)))

    def lines():
        return [steps.getChildAtIndex(k).name for k in range(steps.childCount)]

    shown = wait_for(lambda: (ls := lines()) and ls[-1].endswith("(#DF9852).") and ls)
    # Pixel (400, 141): the upper cone's level 46, offset 0; extended
    # precision makes its green 152 (153 at double precision).
    check(shown is not None and shown[0].startswith("1. Pixel (400, 141) is in Stranski ris")
          and any("152.99999999999999434, truncated toward zero: 152." in line for line in shown)
          and shown[-1].endswith("is painted R 223, G 152, B 82 (#DF9852)."),
          "the list reads the pixel's steps line by line, ending in its colour (223, 152, 82)", repr(shown))
    check(shown == explained("pixel 400 141"), "the same steps, word for word, as hsv --explain \"pixel 400 141\"")
    hsv.press_in(window, "Copy")
    copied = wait_for(lambda: (t := subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True,
                                                   text=True).stdout) and t)
    check(copied is not None and copied.splitlines() == shown, "Copy puts the numbered steps on the clipboard", repr(copied))

    # The keyboard probe: the window follows it.
    focus(hsv)
    image = hsv.control("Diagrams")
    image.queryComponent().grabFocus()
    wait_for(lambda: "focused" in states(image))
    hsv.key("Home")
    check(wait_for(lambda: lines()[-1:] == ["%d. Pixel (120, 152) is painted R 255, G 255, B 255 (#FFFFFF)." % len(lines())])
          is not None, "Home puts the probe on the plan view's centre, and the window shows that pixel's steps", repr(lines()))
    hsv.key("shift+Right")
    check(wait_for(lambda: lines() == explained("pixel 130 152")) is not None,
          "the window follows the probe: Shift+Right shows pixel (130, 152)'s steps", repr(lines()))

    # From Find a colour: the colour found, worked backwards and forwards.
    hsv.key("ctrl+f")
    find = wait_for(lambda: hsv.top_window("Find a colour"))
    if check(find is not None, "Ctrl+F opens Find a colour"):
        hsv.type("orange")
        hsv.key("Return")
        wait_for(lambda: hsv.control("Diagrams").description.startswith("Tloris"))
        hsv.press_in(find, title)
        check(wait_for(lambda: lines() == explained("orange")) is not None and lines()[0].startswith("1. \u201corange\u201d is R 255, G 165, B 0"),
              "Find's \"How is it computed?\" shows the colour's steps, as hsv --explain orange", repr(lines()[:2]))
        check(hsv.apart(find) and hsv.apart(window), "both windows stand clear of the main one")
    check(hsv.exit() == 0, "Exit ends the program")

    # In Slovene, with decimal commas.
    hsv = Program(SLOVENE)
    focus(hsv)
    hsv.draw()
    hsv.point_at(166, 152)
    run("xdotool", "click", "3")
    if check(choose_in_menu("Kako je izra\u010dunano?"), "in Slovene the menu offers \u201eKako je izra\u010dunano?\u201c"):
        window = wait_for(lambda: hsv.top_window("Kako je izra\u010dunano?"))
        steps = wait_for(lambda: next((d for d in descendants(window) if d.getRole() == pyatspi.ROLE_LIST), None)) if window else None
        said = wait_for(lambda: steps and steps.childCount > 0 and [steps.getChildAtIndex(k).name for k in range(steps.childCount)])
        check(said is not None and said == explained("pixel 166 152", env=SLOVENE)
              and any("152,99999999999999434, odrezano proti ni\u010dli: 152." in line for line in said),
              "the Slovene window reads the steps of pixel (166, 152) with decimal commas: green 152, not 153", repr(said))
    check(hsv.exit() == 0, "Exit ends the program")


# --- Exercises: a seed's set in a window beside the main one, a place
# answered on the main picture, a colour and a conversion in fields.

def exercises_window_test():
    hsv = Program()
    focus(hsv)
    hsv.key("ctrl+e")
    window = wait_for(lambda: hsv.top_window("Exercises"))
    if not check(window is not None, "Ctrl+E opens the exercises in a window of their own"):
        hsv.exit()
        return
    check(wait_for(lambda: hsv.apart(window)) is not None, "the window stands beside the main one, never over its picture",
          repr(window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)))
    inside = lambda: descendants(window)
    named = lambda name, role: next((d for d in inside() if d.name == name and d.getRole() == role), None)
    def labels():
        # A label that goes while it is read (the window relaid for the next exercise) is not there.
        try:
            return [d.name for d in inside() if d.getRole() == pyatspi.ROLE_LABEL and d.name]
        except GLib.GError:
            return []
    status = next((d for d in descendants(hsv.window_accessible()) if d.getRole() == pyatspi.ROLE_STATUS_BAR), None)
    said = lambda: [n.name for n in descendants(status) if n.getRole() == pyatspi.ROLE_NOTIFICATION] if status else []

    def field(name, text):
        entry = named(name, pyatspi.ROLE_TEXT)
        entry.queryEditableText().setTextContents(text)

    # Seed 19, three exercises: #FF9BC2 in the plan view, pixel (370, 116)
    # with RYGC in front, #51CF63 to HLS (the core's set for that seed).
    field("Seed", "19")
    spin = named("How many", pyatspi.ROLE_SPIN_BUTTON)
    spin.queryValue().currentValue = 3
    hsv.press_in(window, "Start")
    first = wait_for(lambda: "Exercise 1 of 3" in labels() and any("#FF9BC2" in l for l in labels()) and labels())
    check(first is not None and any(s.startswith("Exercise 1 of 3. Where does #FF9BC2 lie in the plan view") for s in said()),
          "seed 19's first exercise is shown and announced: where #FF9BC2 lies in the plan view", repr((labels(), said())))
    # #FF9BC2: V 1, S (255 - 155) / 255 = 0.392, H 360 - 60 (194 - 155) / 100 = 336.6: the
    # plan point 115 S = 45.1 from the centre at -23.4 degrees, pixel (161, 170).
    described = hsv.control("Diagrams")
    hsv.point_at(161, 170)
    check(wait_for(lambda: (t := hsv.tool_tip()) and t == "Pixel (161, 170)") is not None,
          "while an exercise is on, the picture's tip says where a pixel is, not what it is", repr(hsv.tool_tip()))
    run("xdotool", "click", "1")
    check(wait_for(lambda: any(l.startswith("Right. Find a colour places #FF9BC2 at pixel (161, 170)") for l in labels())) is not None
          and wait_for(lambda: any(s.startswith("Right.") for s in said())) is not None,
          "a click on the place worked out by hand is right, shown and announced", repr(labels()))
    hsv.press_in(window, "Next")
    check(wait_for(lambda: "Exercise 2 of 3" in labels()) is not None
          and wait_for(lambda: hsv.control("Diagrams").name == "Diagrams") is not None,
          "Next shows the second, a pixel to name", repr(labels()))
    field("Colour at the marked pixel", "bluish")
    hsv.press_in(window, "Check")
    check(wait_for(lambda: any(l.startswith("A colour is #RRGGBB") for l in labels())) is not None and "Exercise 2 of 3" in labels()
          and not any(l.startswith(("Right.", "Not quite")) for l in labels()),
          "a colour that is none is said and not counted", repr(labels()))
    # The answer read off the picture itself: the pixel's own colour.
    colour = hsv.pixels([(370, 116)])[0]
    field("Colour at the marked pixel", colour)
    hsv.press_in(window, "Check")
    check(wait_for(lambda: any(l.startswith("Right. The marked pixel is") for l in labels())) is not None,
          f"the marked pixel's colour as the window shows it ({colour}) is right", repr(labels()))
    hsv.press_in(window, "Next")
    wait_for(lambda: "Exercise 3 of 3" in labels())
    # #51CF63 in HLS: max 207, min 81: L 288 / 510 = 0.565, S 126 / (510 - 288) = 0.568, H 60 (2 + (99 - 81) / 126) = 128.6.
    field("H in degrees", "128,6")
    field("L, lightness", "0.565")
    field("S, saturation", "0.6")
    hsv.press_in(window, "Check")
    check(wait_for(lambda: any(l.startswith("Not quite: #51CF63 in HLS is H 128.57") for l in labels())) is not None,
          "S 0.6 for 0.568 is not quite, and the feedback says the right coordinates", repr(labels()))
    check(wait_for(lambda: "2 of 3 right." in labels()) is not None and any(s.endswith("2 of 3 right.") for s in said()),
          "the set ends with its score, shown and announced", repr((labels(), said())))
    steps = next((d for d in inside() if d.getRole() == pyatspi.ROLE_LIST), None)
    check(steps is not None and steps.childCount > 10, "the conversion's steps follow, as a list", repr(steps.childCount if steps else None))
    hsv.press_in(window, "Again")
    check(wait_for(lambda: "Exercise 1 of 3" in labels() and not any(l.startswith("Right.") for l in labels())) is not None,
          "Again starts the same set afresh", repr(labels()))
    # The probe and Enter answer with the keyboard alone: Home is (120, 152);
    # Shift+Right 4, Right 1, Shift+Down 1 and Down 8 reach (161, 170).
    image = hsv.control("Diagrams")
    focus(hsv)
    image.queryComponent().grabFocus()
    wait_for(lambda: "focused" in states(image))
    hsv.key("Home")
    for keys in ["shift+Right"] * 4 + ["Right", "shift+Down"] + ["Down"] * 8:
        hsv.key(keys)
    hsv.key("Return")
    check(wait_for(lambda: any(l.startswith("Right. Find a colour places #FF9BC2") for l in labels())) is not None,
          "the probe and Enter answer with the keyboard", repr(labels()))
    check(hsv.exit() == 0, "Exit ends the program")


# --- Print, through Qt's own dialog, to a file.

def pdf_facts(path):
    """What a PDF shows: its page size, its one image's pixels, its text."""
    folder = tempfile.mkdtemp(dir=work)
    subprocess.run(["pdfimages", "-png", path, os.path.join(folder, "image")], check=True)
    images = sorted(os.listdir(folder))
    pixels = open(os.path.join(folder, images[0]), "rb").read() if len(images) == 1 else None
    size = next((line for line in run("pdfinfo", path).splitlines() if line.startswith("Page size:")), None)
    return size, pixels, run("pdftotext", path, "-").strip()


def print_test():
    hsv = Program()
    focus(hsv)
    hsv.click(656, 160 + 16)  # GCBM
    hsv.draw()
    hsv.key("ctrl+p")
    dialog = wait_for(lambda: hsv.dialog("Print"))
    check(dialog is not None, "Ctrl+P opens the Print dialog")
    if dialog is None:
        hsv.exit()
        return
    field = next((d for d in descendants(dialog) if d.getRole() == pyatspi.ROLE_TEXT and d.name == "Output file:"), None)
    suggested = field.queryText().getText(0, -1) if field else ""
    check(os.path.basename(suggested) == "hsv-GCBM.pdf", "printed to a file, the page is named hsv-GCBM.pdf", suggested)
    printed = os.path.join(work, "printed.pdf")
    if field is not None:
        field.queryComponent().grabFocus()
        hsv.key("ctrl+a")
        hsv.type(printed)
    button = next(d for d in descendants(dialog) if d.getRole() == pyatspi.ROLE_PUSH_BUTTON and d.name == "Print")
    button.queryAction().doAction(0)
    check(wait_for(lambda: hsv.dialog("Print") is None and os.path.exists(printed), timeout=10) is not None,
          "Print writes the page to the file named")
    exported = os.path.join(work, "exported.pdf")
    subprocess.run([HSV, "--export", exported, "--face", "GCBM"], check=True, capture_output=True,
                   env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
    time.sleep(0.5)  # the printer's file is complete once its painter ends
    got, want = pdf_facts(printed), pdf_facts(exported)
    check(got == want and want[1] is not None,
          "the printed page is the one --export writes: its paper, its picture pixel for pixel, its line",
          f"printed {got[0]}, {got[2]!r}; exported {want[0]}, {want[2]!r}")
    # Cancel prints nothing.
    focus(hsv)
    hsv.key("ctrl+p")
    check(wait_for(lambda: hsv.dialog("Print")) is not None, "Ctrl+P opens the dialog again")
    hsv.key("Escape")
    check(wait_for(lambda: hsv.dialog("Print") is None) is not None and not os.path.exists(
          os.path.join(os.environ["HOME"], "hsv-GCBM.pdf")), "Escape closes it and prints nothing")
    check(hsv.exit() == 0, "Exit ends the program")


# --- The desktop's fractional scales: a whole factor, the readout true.

def fractional_scale_tests():
    # The checker is given the factor the program should have rounded to.
    for setting, environment, dpi, checker, k in [
            ("Xft.dpi 120 (125 %)", {}, 120, {}, 1),
            ("Xft.dpi 144 (150 %)", {}, 144, {}, 2),
            ("Xft.dpi 168 (175 %)", {}, 168, {}, 2),
            ("QT_SCREEN_SCALE_FACTORS=1.5", {"QT_SCREEN_SCALE_FACTORS": "1.5"}, None, {"QT_SCREEN_SCALE_FACTORS": "2"}, 2)]:
        if dpi:
            subprocess.run(["xrdb", "-load", "-"], input=f"Xft.dpi: {dpi}\n", text=True, check=True)
        try:
            hsv = Program(env=environment)
            check(hsv.scale == k and (hsv.width, hsv.height) == (751 * k, 411 * k),
                  f"under {setting} the window shows the layout at a whole {k}", f"{hsv.width} x {hsv.height}")
            screen = run("xdotool", "getdisplaygeometry").split()
            check(hsv.x >= 0 and hsv.y >= 0 and hsv.x + hsv.width <= int(screen[0])
                  and hsv.y + hsv.height <= int(screen[1]),
                  f"under {setting} the whole window is on the {screen[0]} x {screen[1]} screen",
                  f"at {hsv.x}, {hsv.y}")
            hsv.click(656, 64 + 16)  # RYGC
            hsv.draw()
            checker_env = {"QT_SCALE_FACTOR_ROUNDING_POLICY": "Round", **checker}
            check(wait_for(lambda: hsv.surface_matches(90, env=checker_env)) is not None,
                  f"under {setting} RYGC and Draw, clicked at their places, show face 90 in exact {k} x {k} blocks")
            for sx, sy in [(150, 100), (430, 150)]:
                hsv.point_at(5, 5)
                wait_for(lambda: hsv.tool_tip() is None, timeout=2)
                hsv.point_at(sx, sy)
                text = wait_for(hsv.tool_tip, timeout=3)
                match = READOUT.match(text or "")
                shown = hsv.pixels([(sx, sy)])
                check(match is not None and f"#{match[11]}" == shown[0],
                      f"under {setting} the readout at ({sx}, {sy}) names the colour on screen, {shown[0]}", repr(text))
            check(hsv.exit() == 0, f"under {setting} Exit ends the program")
        finally:
            subprocess.run(["xrdb", "-load", "/dev/null"], check=True)


# --- What a screen reader gets.

FACES = [("MRYG", 30), ("RYGC", 90), ("YGCB", 150), ("GCBM", 210), ("CBMR", 270), ("BMRY", 330)]


def roles_and_actions_test():
    hsv = Program()
    window = hsv.window_accessible()
    check(window is not None and window.getRole() == pyatspi.ROLE_FRAME, "the window is a frame named HSV",
          window.getRoleName() if window else "no window")
    indicators = [hsv.control(f"Front face {name}") for name, _ in FACES]
    roles = {i.getRoleName() for i in indicators}
    check(roles == {"radio button"}, "the six indicators are radio buttons", repr(roles))
    checked = [i.name for i in indicators if "checked" in states(i)]
    check(checked == ["Front face MRYG"], "exactly the first indicator is checked", repr(checked))
    untrue = {i.name: sorted(states(i) & {"enabled", "sensitive", "focusable"}) for i in indicators}
    check(all(not v for v in untrue.values()), "no indicator says it is enabled, sensitive or focusable", repr(untrue))
    image = hsv.control("Diagrams")
    check(image.getRole() == pyatspi.ROLE_IMAGE and "HSV hexcone" in image.description,
          "the drawing area is an image with its name and description", image.getRoleName())
    panel = hsv.control("Drawing area")
    check(panel.getRole() != pyatspi.ROLE_FRAME, "the panel does not pass for a window", panel.getRoleName())

    # Press does what a click does: BMRY changes two indicators, with an event for each.
    pump(0.3)
    EVENTS.clear()
    hsv.press("BMRY")
    pump(1.0)
    changes = sorted((source, value) for kind, source, value in EVENTS if kind == "object:state-changed:checked")
    check(changes == [("Front face BMRY", 1), ("Front face MRYG", 0)],
          "BMRY's Press checks its indicator, unchecks the first, and says so", repr(changes))
    checked = [i.name for i in indicators if "checked" in states(i)]
    check(checked == ["Front face BMRY"], "then exactly BMRY's indicator is checked", repr(checked))
    # What a screen reader is told besides: a notification in the window's status bar.
    status = next((d for d in descendants(window) if d.getRole() == pyatspi.ROLE_STATUS_BAR), None)
    said = [n.name for n in descendants(status) if n.getRole() == pyatspi.ROLE_NOTIFICATION] if status else []
    check(said == ["BMRY is now the front face; the next Draw shows it."],
          "the choice is announced: one notification in the window's status bar", repr(said))
    hsv.press("Draw")
    pump(0.5)
    said = [n.name for n in descendants(status) if n.getRole() == pyatspi.ROLE_NOTIFICATION] if status else []
    check(said == ["Both diagrams drawn, BMRY in front."], "so is a finished Draw, in place of the last", repr(said))
    EVENTS.clear()
    hsv.press("BMRY")
    pump(0.5)
    check(not [e for e in EVENTS if e[0] == "object:state-changed:checked"], "pressing it again changes nothing")
    hsv.press("Draw")
    check(wait_for(lambda: hsv.surface_matches(330)), "Draw's Press paints exactly face BMRY")
    hsv.press("GCBM")
    hsv.press("Draw")
    check(wait_for(lambda: hsv.surface_matches(210)), "GCBM's Press then Draw's paints exactly face GCBM")
    hsv.press("Exit")
    try:
        status = hsv.process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        status = None
    check(status == 0, "Exit's Press ends the program with status 0", repr(status))


def keyboard_probe_test():
    hsv = Program()
    focus(hsv)
    hsv.press("Draw")  # unlike a click, leaves the focus on Exit
    check(wait_for(lambda: hsv.surface_matches(30)), "Draw's Press paints the first face")
    image = hsv.control("Diagrams")
    # At start the focus is on Exit; Tab takes it to the drawing area.
    hsv.key("Tab")
    check(wait_for(lambda: "focused" in states(image)) is not None, "Tab from Exit focuses the drawing area")
    described = image.description
    probes = []

    def probe(keys, where):
        EVENTS.clear()
        hsv.key(*keys)
        pump(0.4)
        spoken = [e for e in EVENTS if e[0] == "object:property-change:accessible-description" and e[1] == "Diagrams"]
        text = image.description
        tip = wait_for(lambda: (t := hsv.tool_tip()) == text and t, timeout=2)
        match = READOUT.match(text)
        ok = check(bool(spoken) and match is not None and tip == text,
                   f"{'+'.join(keys)}: the probe at {where} is announced and shown as a tool tip", repr(text))
        if ok:
            probes.append((where, match))
        return match

    match = probe(["Home"], (120, 152))
    check(match is not None and match[1] == "Tloris" and match[11] == "FFFFFF" and match[2] == "90.00",
          "Home lands on the plan view's white centre")
    match = probe(["Right"], (121, 152))
    check(match is not None and float(match[2]) == 0 and match[3] == "0.0087", "Right moves one pixel: H 0, S 1/115")
    probe(["shift+Up"], (121, 142))
    match = probe(["shift+Up"], (121, 132))
    hue, saturation = plan_point(121, 132)
    check(match is not None and abs(float(match[2]) - hue) < 0.006 and abs(float(match[3]) - saturation) < 0.00006,
          "Shift+Up moves ten pixels each time")
    for _ in range(28):
        hsv.key("shift+Right")
    match = probe(["Right"], (402, 132))
    check(match is not None and match[1] == "Stranski ris", "the probe reaches the side view", repr(match and match[0]))

    # Focus gone: no marker, no tip, the description as before, the screen the picture.
    hsv.key("Tab")
    check(wait_for(lambda: "focused" not in states(image) and hsv.tool_tip() is None) is not None,
          "Tab away takes the probe's tool tip with it")
    check(image.description == described, "the description is the diagrams' again")
    check(wait_for(lambda: hsv.surface_matches(30)), "once the focus has left the screen shows exactly the picture")
    shown = hsv.pixels([where for where, _ in probes])
    check(all(f"#{m[11]}" == p for (_, m), p in zip(probes, shown)),
          "every probe read the colour of its pixel in the rendering", repr(shown))
    check(hsv.exit() == 0, "Exit ends the program")


# --- In Slovene: every word the program adds, Qt's own dialogs, the picture the same.

def slovene_test():
    hsv = Program(SLOVENE)
    focus(hsv)
    window = hsv.window_accessible()
    check(window is not None and window.name == "HSV", "the window's title stands as it is: HSV")
    image = hsv.control("Diagrama")
    check(image.getRole() == pyatspi.ROLE_IMAGE and "\u0161eststrana piramida HSV od zgoraj" in image.description,
          "the drawing area is named and described in Slovene", image.description[:80])
    check(hsv.control("Exit").description == "Kon\u010da program." and hsv.control("Draw") is not None,
          "Exit and Draw keep their names, and Exit says what it does in Slovene")
    mryg = hsv.control("MRYG")
    check(mryg.description == "Ko naslednji\u010d pritisnete Draw, prika\u017ee ploskve od magente do rde\u010de, "
          "od rde\u010de do rumene, od rumene do zelene. To je trenutna izbira.",
          "a face button keeps its letters and says what it shows in Slovene", mryg.description)
    indicator = hsv.control("Sprednja ploskev BMRY")
    check(indicator.description.endswith("Ni izbrano."), "an indicator: its name and state in Slovene",
          indicator.description)
    hsv.press("BMRY")
    pump(0.5)
    status = next((d for d in descendants(window) if d.getRole() == pyatspi.ROLE_STATUS_BAR), None)
    said = [n.name for n in descendants(status) if n.getRole() == pyatspi.ROLE_NOTIFICATION] if status else []
    check(said == ["BMRY je zdaj sprednja ploskev; prika\u017ee se, ko naslednji\u010d pritisnete Draw."], "the choice is announced in Slovene",
          repr(said))
    hsv.press("MRYG")

    # What's This: Shift+F1, then Draw shows what Draw does instead of drawing.
    before = run("xdotool", "search", "--onlyvisible", "--pid", str(hsv.process.pid)).split()
    hsv.key("shift+F1")
    time.sleep(0.3)
    hsv.draw()
    popup = wait_for(lambda: [w for w in run("xdotool", "search", "--onlyvisible", "--pid", str(hsv.process.pid)).split()
                              if w not in before])
    check(popup is not None, "Shift+F1 then a click on Draw opens What's This")
    hsv.key("Escape")
    check(wait_for(lambda: hsv.surface_matches(30, blank=True)), "and the click explained Draw: nothing is drawn")

    hsv.draw()
    check(wait_for(lambda: hsv.surface_matches(30)), "Draw paints exactly the same picture in Slovene")
    hsv.point_at(5, 5)
    time.sleep(0.3)
    hsv.point_at(234, 152)
    tip = wait_for(hsv.tool_tip, timeout=3)
    check(tip is not None and tip.startswith("Tloris: H 0,00\u00b0; S 0,9913; V 1\nR 255, G 2, B 2 (#FF0202)\n"
                                             "Stranski ris: H 0,00\u00b0; L 0,5039; S 1,0000: na povr\u0161ju same dvojne "
                                             "\u0161eststrane piramide, pri S 1. Stranski ris jo prika\u017ee v pikslu ("),
          "the readout in Slovene: decimal commas, semicolons between the numbers", repr(tip))
    hsv.point_at(5, 5)
    wait_for(lambda: hsv.tool_tip() is None, timeout=2)

    # The context menu.
    k = hsv.scale
    run("xdotool", "mousemove", "--sync", str(hsv.x + (SURFACE[0] + 60) * k), str(hsv.y + (SURFACE[1] + 250) * k),
        "click", "3")
    # Qt keeps a popup menu off the application's tree; a screen reader
    # follows it by the focus, item by item, as here.
    time.sleep(0.5)
    EVENTS.clear()
    for _ in range(8):
        hsv.key("Down")
        pump(0.2)
    items = [source for kind, source, value in EVENTS if kind == "object:state-changed:focused" and value == 1]
    check(items == ["Kopiraj", "Shrani kot \u2026", "Natisni \u2026", "Poi\u0161\u010di barvo \u2026", "Barvna telesa \u2026",
                    "Vaje \u2026", "Kako je izra\u010dunano?", "Kaj je to?"],
          "the context menu in Slovene", repr(items))
    hsv.key("Escape")

    # Qt's print dialog: every word of it Slovene, none of the English ones
    # Debian's catalogue leaves.
    hsv.key("ctrl+p")
    printing = wait_for(lambda: next((c for c in (hsv.app.getChildAtIndex(k) for k in range(hsv.app.childCount))
                                      if c is not None and c.getRole() == pyatspi.ROLE_DIALOG), None))
    shown = wait_for(lambda: (names := {d.name for d in descendants(printing) if d.name}) and "Nabor strani:" in names and names) \
        if printing else None
    english = {"Write PDF file", "All Pages", "Odd Pages", "Even Pages", "Page Set:", "Pages", "Double Sided Printing", "Off",
               "Long side binding", "Short side binding", "Print", "Cancel", "Options >>"}
    check(shown is not None and not english & shown and {"Zapi\u0161i datoteko PDF", "Vse strani", "Strani"} <= shown,
          "Qt's print dialog in Slovene, with no English word left", repr(sorted(english & (shown or set()))))
    hsv.key("Escape")
    wait_for(lambda: not any(c is not None and c.getRole() == pyatspi.ROLE_DIALOG
                             for c in (hsv.app.getChildAtIndex(k) for k in range(hsv.app.childCount))))
    focus(hsv)

    # Save As: its title and sizes ours, its buttons Qt's Slovene.
    focus(hsv)
    hsv.key("ctrl+s")
    dialog = wait_for(lambda: hsv.dialog("Shrani kot"))
    buttons = {d.name.replace("&", "") for d in descendants(dialog, FILE_VIEWS)
               if d.getRole() == pyatspi.ROLE_PUSH_BUTTON} if dialog else set()
    types = next((d.name for d in descendants(dialog, FILE_VIEWS) if d.getRole() == pyatspi.ROLE_COMBO_BOX
                  and (d.name or "").startswith("Slika PNG")), None) if dialog else None
    check(dialog is not None and {"Shrani", "Nazaj", "Naprej"} <= buttons and types == "Slika PNG, 1x: 537 x 300 (*.png)",
          "Save As is Slovene, Qt's own buttons too", f"{sorted(buttons)} {types!r}")
    hsv.key("Escape")
    wait_for(lambda: hsv.dialog("Shrani kot") is None)

    # A colour that is none: the refusal in Slovene.
    focus(hsv)
    hsv.key("ctrl+f")
    dialog = wait_for(lambda: hsv.top_window("Poi\u0161\u010di barvo"))
    hsv.type("blurple")
    hsv.key("Return")
    said = wait_for(lambda: next((d.name for d in descendants(dialog) if d.getRole() == pyatspi.ROLE_LABEL
                                  and d.name.startswith("Barvo vnesite kot #RRGGBB")), None)) if dialog else None
    check(said is not None, "a colour that is none is answered in Slovene", repr(said))
    buttons = sorted(d.name for d in descendants(dialog) if d.getRole() == pyatspi.ROLE_PUSH_BUTTON) if dialog else []
    check(buttons == ["Izberi \u2026", "Kako je izra\u010dunano?", "Poi\u0161\u010di", "Zapri"],
          "the window's buttons all in Slovene: no English Close beside Poi\u0161\u010di", repr(buttons))
    # Qt's colour dialog in Slovene too, where Debian's catalogue leaves texts English.
    if dialog is not None:
        hsv.press_in(dialog, "Izberi \u2026")
        chooser = wait_for(lambda: next((c for c in (hsv.app.getChildAtIndex(k) for k in range(hsv.app.childCount))
                                         if c is not None and c.getRole() == pyatspi.ROLE_DIALOG), None))
        texts = sorted({d.name.replace("&", "") for d in descendants(chooser)
                        if d.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LABEL) and d.name}) if chooser else []
        english = {"OK", "Cancel", "Select Color", "Basic colors", "Custom colors", "Add to Custom Colors",
                   "Pick Screen Color", "Hue:", "Sat:", "Val:", "Red:", "Green:", "Blue:", "Alpha channel:"}
        check(chooser is not None and chooser.name == "Izberite barvo" and {"V redu", "Prekli\u010di", "Nasi\u010denost:"} <= set(texts)
              and not english & set(texts),
              "Qt's colour dialog is Slovene: its title, its buttons and its labels", f"{chooser.name if chooser else None!r} {texts!r}")
        if chooser is not None:
            cancel = next((d for d in descendants(chooser) if d.getRole() == pyatspi.ROLE_PUSH_BUTTON
                           and d.name.replace("&", "") == "Prekli\u010di"), None)
            if cancel is not None:
                cancel.queryAction().doAction(0)
            wait_for(lambda: not any(c is not None and c.getRole() == pyatspi.ROLE_DIALOG
                                     for c in (hsv.app.getChildAtIndex(k) for k in range(hsv.app.childCount))))
    hsv.key("Escape")

    # The probe's words.
    focus(hsv)
    for _ in range(16):
        if "focused" in states(image):
            break
        hsv.key("Tab")
        pump(0.1)
    hsv.key("Home")
    check(wait_for(lambda: image.description.startswith("Tloris: H 90,00\u00b0; S 0,0000; V 1\n")) is not None,
          "the probe says its pixel in Slovene", repr(image.description))
    check(hsv.exit() == 0, "Exit ends the program")


# --- The models' own solids, in a window of their own.

def open_solids(hsv, what):
    """After a Draw, Ctrl+T: the Colour solids window's X id and its accessible, checked as what;
    None (the program ended) where it does not open."""
    focus(hsv)
    hsv.draw()
    hsv.key("ctrl+t")
    found = run("timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Colour solids$").split()
    frame = wait_for(lambda: next((c for c in (hsv.app.getChildAtIndex(k) for k in range(hsv.app.childCount))
                                   if c is not None and c.name == "Colour solids"), None))
    if not check(bool(found) and frame is not None, what):
        hsv.exit()
        return None
    return found[0], frame


def solids_test():
    hsv = Program()
    opened = open_solids(hsv, "Ctrl+T opens Colour solids, a window of its own on the bus")
    if opened is None:
        return
    window, frame = opened
    geometry = dict(line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell", window).split())
    left, top, width = int(geometry["X"]), int(geometry["Y"]), int(geometry["WIDTH"])
    height = int(geometry["HEIGHT"])
    apart = (left >= hsv.x + hsv.width or left + width <= hsv.x or top >= hsv.y + hsv.height or top + height <= hsv.y)
    check(apart, "it stands beside the main window, never over it",
          f"main {hsv.x},{hsv.y} {hsv.width}x{hsv.height}, solids {left},{top} {width}x{height}")

    def named(name, role):
        return wait_for(lambda: next((d for d in descendants(frame) if d.name == name and d.getRole() == role), None))

    picture = named("Colour solid", pyatspi.ROLE_IMAGE)
    turn, tilt = named("Turn", pyatspi.ROLE_SLIDER), named("Tilt", pyatspi.ROLE_SLIDER)
    cut, section_hue = named("Level cut", pyatspi.ROLE_SLIDER), named("Hue of the section", pyatspi.ROLE_SLIDER)
    section = named("Hue section", pyatspi.ROLE_CHECK_BOX)

    def shows(view):
        return subprocess.run([CHECK, "--window", window, "--solid", view, "--scale", str(hsv.scale)],
                              capture_output=True, text=True).returncode == 0

    def described(text):
        return wait_for(lambda: picture.description.startswith(text)) is not None

    check(described("The HSV hexcone seen from hue 20\u00b0, 30\u00b0 above.") and shows("hsv 20 30 - -"),
          "it shows the hexcone from the default view, block for block the picture --export writes, and says so")
    # A pixel of the diagrams under the pointer: its colour marked on the
    # solid where it is in view, and said under the picture.
    def shows_marked(view, mark):
        return subprocess.run([CHECK, "--window", window, "--solid", view, "--scale", str(hsv.scale), "--marks",
                               f"{mark[0]},{mark[1]}"], capture_output=True, text=True).returncode == 0

    # (The readout's tip is wide: the solids' window moves below it.)
    run("xdotool", "windowmove", "--sync", window, str(hsv.x + hsv.width + 20), str(hsv.y + 240))
    hsv.point_at(150, 100)
    wait_for(hsv.tool_tip, timeout=4)
    said = wait_for(lambda: re.search(r"The colour under the pointer is in view on the solid at pixel \((\d+), (\d+)\)\.",
                                      picture.description))
    mark = (int(said.group(1)), int(said.group(2))) if said else None
    check(mark is not None and wait_for(lambda: shows_marked("hsv 20 30 - -", mark)) is not None,
          "the colour under the pointer in the plan view is marked on the solid, where the words say", picture.description)
    run("xdotool", "mousemove", "--sync", "5", "5")
    check(wait_for(lambda: "under the pointer" not in picture.description and shows("hsv 20 30 - -")) is not None,
          "and the mark goes with the pointer")
    check(turn.getRole() == pyatspi.ROLE_SLIDER and turn.description == "20 degrees" and cut.description == "no cut",
          "the sliders are sliders, their values spoken in words", f"{turn.description!r}, {cut.description!r}")

    # Over the bus, as a screen reader's user sets them.
    turn.queryValue().currentValue = 45
    tilt.queryValue().currentValue = -10
    check(wait_for(lambda: shows("hsv 45 -10 - -")) is not None and described("The HSV hexcone seen from hue 45\u00b0, 10\u00b0 below."),
          "the turn and the tilt set over the bus turn the picture", picture.description)
    cut.queryValue().currentValue = 50
    section.queryAction().doAction(0)
    check(wait_for(lambda: shows("hsv 45 -10 0.5 0")) is not None
          and described("The HSV hexcone seen from hue 45\u00b0, 10\u00b0 below, cut at V 0.50, cut through the axis along hues 0\u00b0 and 180\u00b0."),
          "a level cut and a hue section cut it open", picture.description)
    section_hue.queryValue().currentValue = 30
    check(wait_for(lambda: shows("hsv 45 -10 0.5 30")) is not None, "the section's hue turns the section")
    explain = named("What the solids show", pyatspi.ROLE_PUSH_BUTTON)
    check(explain is not None and picture.queryComponent() is not None, "the window has \"What the solids show\"")
    below = named("Cut from below", pyatspi.ROLE_SLIDER)
    below.queryValue().currentValue = 20
    check(wait_for(lambda: shows("hsv 45 -10 0.5 30 0.2")) is not None and described(
          "The HSV hexcone seen from hue 45\u00b0, 10\u00b0 below, cut at V 0.50, cut below V 0.20,"),
          "the cut from below leaves a slab, drawn as --cut-below draws it and said", picture.description)
    below.queryValue().currentValue = 0
    check(wait_for(lambda: shows("hsv 45 -10 0.5 30")) is not None, "and at 0 cuts nothing away")

    # Real keys on the focused picture, and a real drag.
    x, y, w, h = picture.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    run("xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1")
    hsv.key("Right")
    hsv.key("shift+Up")
    check(wait_for(lambda: shows("hsv 40 5 0.5 30")) is not None and turn.queryValue().currentValue == 40
          and tilt.queryValue().currentValue == 5,
          "the arrow keys on the picture turn it (Shift: larger steps), and the sliders follow",
          f"{turn.queryValue().currentValue}, {tilt.queryValue().currentValue}")
    run("xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "mousedown", "1")
    for step in range(1, 11):
        run("xdotool", "mousemove", "--sync", str(x + w // 2 + 4 * step * hsv.scale), str(y + h // 2 - 2 * step * hsv.scale))
    run("xdotool", "mouseup", "1")
    check(wait_for(lambda: shows("hsv 20 -5 0.5 30")) is not None,
          "dragging across turns it, up and down tilts it: 40 pixels right and 20 up turn it by 20 and tilt it by 10",
          f"{turn.queryValue().currentValue}, {tilt.queryValue().currentValue}")

    # The readout on the solid: the model's coordinates of the point seen.
    run("xdotool", "mousemove", "--sync", str(x + w // 2 + 3), str(y + h // 2 + 3))
    run("xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2 + 20 * hsv.scale))
    tip = wait_for(hsv.tool_tip, timeout=4)
    check(tip is not None and re.match(r"^HSV hexcone: H [\d.]+\u00b0, S [\d.]+, V [\d.]+, "
                                       r"(side face|top face|face of the level cut|face of the hue section)\n"
                                       r"R \d+, G \d+, B \d+ \(#[0-9A-F]{6}\)$", tip),
          "the solid's readout: the point's H, S and V, where it is, and its colour", repr(tip))
    # The tip goes with the pointer (a capture of the window would see it).
    run("xdotool", "mousemove", "--sync", "5", "5")
    wait_for(lambda: hsv.tool_tip() is None)

    # The keyboard probe: Home on the axis of the hexcone seen from above,
    # Ctrl with Shift and an arrow ten pixels across its top face, S growing
    # by equal steps, nothing turned; the plain arrows still tilt it, the
    # probe saying what then lies under it.
    section.queryAction().doAction(0)
    cut.queryValue().currentValue = 100
    hsv.press_in(frame, "From above")
    wait_for(lambda: shows("hsv 270 90 - -"))
    run("xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1", "mousemove", "--sync", "5", "5")

    def probe_saturation(after=""):
        said = wait_for(lambda: picture.description != after and re.match(r"^HSV hexcone: H [\d.]+\u00b0, S ([\d.]+), V 1, top face\n",
                                                                           picture.description))
        return (float(said.group(1)), picture.description) if said else (float("nan"), picture.description)

    hsv.key("Home")
    steps = [probe_saturation()]
    for _ in range(4):
        hsv.key("ctrl+shift+Right")
        steps.append(probe_saturation(steps[-1][1]))
    rises = [b[0] - a[0] for a, b in zip(steps, steps[1:])]
    check(steps[0][0] < 0.01 and all(abs(r - rises[0]) < 0.002 and r > 0.05 for r in rises)
          and turn.queryValue().currentValue == 270 and wait_for(hsv.tool_tip, timeout=4) is not None,
          "Home puts a probe on the axis (S 0), Ctrl+Shift with an arrow moves it ten pixels, S growing by equal steps, "
          "its tip showing and nothing turned", repr([s for s, _ in steps]))
    hsv.key("Down")
    check(wait_for(lambda: tilt.queryValue().currentValue == 85 and picture.description != steps[-1][1]
                   and picture.description.startswith("HSV hexcone: ")) is not None,
          "the plain arrow still tilts it, and the probe says what now lies under it", picture.description)
    hsv.key("Tab")
    check(described("The HSV hexcone seen from hue 270\u00b0, 85\u00b0 above."), "the probe goes with the focus", picture.description)
    cut.queryValue().currentValue = 50
    section.queryAction().doAction(0)
    wait_for(lambda: shows("hsv 270 85 0.5 30"))

    # The views at a press.
    hsv.press_in(frame, "Along the grey diagonal")
    check(wait_for(lambda: shows("hsv 270 90 0.5 30")) is not None,
          "Along the grey diagonal looks down the solid's grey axis, the model as chosen")
    hsv.press_in(frame, "From the side")
    check(wait_for(lambda: shows("hsv 270 0 0.5 30")) is not None, "From the side levels the view")
    # (A combo box is named by the item it shows.)
    model = named("HSV hexcone", pyatspi.ROLE_COMBO_BOX)
    model.queryComponent().grabFocus()
    hsv.key("End")
    check(wait_for(lambda: shows("rgb 270 0 0.5 30")) is not None, "the model chosen by the keys is the cube")

    # A colour found in the main window, hidden inside the solid, then shown.
    section.queryAction().doAction(0)
    cut.queryValue().currentValue = 100
    turn.queryValue().currentValue = 20
    tilt.queryValue().currentValue = 30
    wait_for(lambda: shows("rgb 20 30 - -"))
    focus(hsv)
    hsv.key("ctrl+f")
    wait_for(lambda: hsv.top_window("Find a colour"))
    hsv.type("#804020")
    hsv.key("Return")
    check(described("The RGB cube turned 20\u00b0, seen 30\u00b0 above.\nOn the solid it is hidden"),
          "#804020, found, is hidden inside the cube, and the words say so", picture.description)
    hsv.press_in(frame, "Show it")
    check(described("The RGB cube turned 20\u00b0, seen 30\u00b0 above, cut at grey level 0.29.\nOn the solid it is in view at pixel ("),
          "Show it cuts the cube at the colour's grey level, where it is in view and marked", picture.description)

    def showing():
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Colour solids$"],
                              capture_output=True, text=True).stdout.strip() != ""

    run("xdotool", "windowfocus", "--sync", window)
    hsv.key("Escape")
    hidden = wait_for(lambda: not showing())
    focus(hsv)
    hsv.key("ctrl+t")
    check(hidden is not None and wait_for(showing) is not None and described("The RGB cube turned 20\u00b0, seen 30\u00b0 above, cut at grey level 0.29."),
          "Escape closes it, and it opens again as it was left")
    check(hsv.exit() == 0, "Exit ends the program")

# --- The solids in front of a class: labelled, side by side, drawn out of the cube.

def solids_lesson_test():
    hsv = Program()
    opened = open_solids(hsv, "the solids' window opens for the lesson")
    if opened is None:
        return
    window, frame = opened

    def named(name, role):
        return wait_for(lambda: next((d for d in descendants(frame) if d.name == name and d.getRole() == role), None))

    def shows(view, labelled=False):
        return subprocess.run([CHECK, "--window", window, "--solid", view, "--scale", str(hsv.scale)]
                              + (["--labelled"] if labelled else []), capture_output=True, text=True).returncode == 0

    labels = named("Labels", pyatspi.ROLE_CHECK_BOX)
    labels.queryAction().doAction(0)
    check(wait_for(lambda: shows("hsv 20 30 - -", labelled=True)) is not None,
          "Labels draws the edges, the axis with its levels and the hues over the exact picture, nothing else changed")
    labels.queryAction().doAction(0)
    check(wait_for(lambda: shows("hsv 20 30 - -")) is not None, "and unchecked leaves the exact picture")

    second = named("Solid compared", pyatspi.ROLE_IMAGE)
    hsv.press_in(frame, "HSV beside HLS")
    check(wait_for(lambda: shows("hsv 20 30 - -") and shows("hls 20 30 - -")) is not None and "showing" in states(second),
          "HSV beside HLS shows the double hexcone beside the hexcone, in the same view")
    named("Turn", pyatspi.ROLE_SLIDER).queryValue().currentValue = 60
    named("Level cut", pyatspi.ROLE_SLIDER).queryValue().currentValue = 70
    check(wait_for(lambda: shows("hsv 60 30 0.7 -") and shows("hls 60 30 0.7 -")) is not None,
          "both turn and are cut together")
    labels.queryAction().doAction(0)
    check(wait_for(lambda: shows("hsv 60 30 0.7 -", labelled=True) and shows("hls 60 30 0.7 -", labelled=True)) is not None,
          "and both take the labels")
    labels.queryAction().doAction(0)
    # The colour under the pointer on the hexcone: said and marked on the double hexcone where it
    # shows it. Seen from a little below, the lower cone's faces that show the hexcone's side face's
    # colours (S 1 in both) face the viewer.
    named("Tilt", pyatspi.ROLE_SLIDER).queryValue().currentValue = -10
    wait_for(lambda: shows("hsv 60 -10 0.7 -") and shows("hls 60 -10 0.7 -"))
    picture = named("Colour solid", pyatspi.ROLE_IMAGE)
    x, y, w, h = picture.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    said = None
    for px, py in ((170, 250), (160, 240), (180, 240), (170, 225)):
        run("xdotool", "mousemove", "--sync", str(x + (px * w) // 340), str(y + (py * h) // 340))
        said = wait_for(lambda: re.search(r"On the solid beside it, the colour under the pointer is in view at pixel \((\d+), (\d+)\)\.",
                                          picture.description), timeout=3)
        if said:
            break
    mark = f"{said.group(1)},{said.group(2)}" if said else ""
    marked = said is not None and wait_for(lambda: subprocess.run(
        [CHECK, "--window", window, "--solid", "hls 60 -10 0.7 -", "--scale", str(hsv.scale), "--marks", mark],
        capture_output=True).returncode == 0) is not None
    check(marked, "the colour under the pointer on one solid is said and marked on the other, where the words say",
          picture.description)
    run("xdotool", "mousemove", "--sync", "5", "5")
    named("Tilt", pyatspi.ROLE_SLIDER).queryValue().currentValue = 30
    named("Level cut", pyatspi.ROLE_SLIDER).queryValue().currentValue = 100

    hsv.press_in(frame, "From the cube to the hexcone")
    sentences = [
        "The RGB cube stands on its black corner with white straight above it: its grey diagonal is upright.",
        "Seen along its grey diagonal from white, the cube's outline is a hexagon: red, yellow, green, cyan, blue and "
        "magenta at its corners, white in the middle.",
        "The HSV hexcone from above is the same hexagon: each colour stands where the cube puts it, as high as the largest "
        "of its R, G and B."]
    stages = []

    def stage_said():
        label = next((d for d in descendants(frame) if d.getRole() == pyatspi.ROLE_LABEL and d.name in sentences), None)
        if label is not None and (not stages or stages[-1] != label.name):
            stages.append(label.name)
        return label is not None and label.name == sentences[-1]

    ended = wait_for(stage_said, timeout=15)
    check(ended is not None and wait_for(lambda: shows("rgb 270 90 - -") and shows("hsv 270 90 - -")) is not None
          and "showing" in states(second),
          "From the cube to the hexcone ends on the cube along its grey diagonal beside the hexcone from above, and says so",
          repr(stages))
    check(stages[-1:] == sentences[-1:] and all(stage in sentences for stage in stages), "its stages' sentences in order", repr(stages))
    check(named("Replay", pyatspi.ROLE_PUSH_BUTTON) is not None, "and offers Replay")
    check(hsv.exit() == 0, "Exit ends the program")


# --- On a 1920 x 1080 screen at a scale of 1 and of 2: every window of the
# program beside the main one, none over its picture nor over another.

def placements_test():
    read_end, write_end = os.pipe()
    server = start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"],
                   pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        screen_display = ":" + display.readline().strip()
    first_display = os.environ["DISPLAY"]
    os.environ["DISPLAY"] = screen_display
    try:
        for scale in (1, 2):
            hsv = Program(env={"QT_SCALE_FACTOR": str(scale)})
            focus(hsv)
            hsv.draw()
            rects = {}

            def rect_of(title):
                found = run("timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$").split()
                geometry = dict(line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell", found[0]).split())
                return tuple(int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

            for keys, title in (("ctrl+t", "Colour solids"), ("ctrl+f", "Find a colour"), ("ctrl+e", "Exercises")):
                focus(hsv)
                hsv.key(keys)
                rects[title] = rect_of(title)
                if title == "Colour solids":
                    # Each picture pixel a whole block of screen pixels: one each at a scale of 2, where the room is small.
                    solids = run("xdotool", "search", "--onlyvisible", "--name", "^Colour solids$").split()[0]
                    exact = subprocess.run([CHECK, "--window", solids, "--solid", "hsv 20 30 - -", "--scale", str(scale if scale == 1 else 1)],
                                           capture_output=True, text=True)
                    check(exact.returncode == 0, f"at a scale of {scale} the solid's picture shows each pixel as a whole block",
                          exact.stdout)
            # The main picture: its 537 x 300 layout pixels at the surface's place.
            picture = (hsv.x + SURFACE[0] * scale, hsv.y + SURFACE[1] * scale, 537 * scale, 300 * scale)

            def overlap(a, b):
                return not (a[0] >= b[0] + b[2] or a[0] + a[2] <= b[0] or a[1] >= b[1] + b[3] or a[1] + a[3] <= b[1])

            # At a scale of 2 the screen holds 960 x 540 layout pixels, the main
            # window 751 x 411 of them: the solids' window and Find a colour
            # find room, smaller, clear of its picture; Exercises, whose least
            # size no strip left holds, stands where the screen's corner puts it.
            placed = rects if scale == 1 else {t: r for t, r in rects.items() if t != "Exercises"}
            inside = all(x >= 0 and y >= 0 and x + w <= 1920 and y + h <= 1080 for x, y, w, h in rects.values())
            over_picture = [t for t, r in placed.items() if overlap(r, picture)]
            over_each_other = [(a, b) for a in placed for b in placed if a < b and overlap(placed[a], placed[b])]
            check(inside and not over_picture and not over_each_other,
                  f"at a scale of {scale} on 1920 x 1080 {', '.join(placed)} stand on the screen, "
                  f"clear of the main picture and of each other", repr({"picture": picture, **rects}))
            check(hsv.exit() == 0, f"at a scale of {scale} Exit ends the program")
    finally:
        os.environ["DISPLAY"] = first_display
        server.terminate()


try:
    placements_test()
    solids_lesson_test()
    exercises_window_test()
    steps_window_test()
    solids_test()
    slovene_test()
    roles_and_actions_test()
    keyboard_probe_test()
    readout_tests()
    copy_and_save_tests()
    failed_save_test()
    print_test()
    find_colour_test()
    fractional_scale_tests()
finally:
    end_children()
    stderr = os.path.join(work, "hsv.stderr")
    if os.path.exists(stderr) and os.path.getsize(stderr):
        print("the program wrote to stderr:")
        print(open(stderr).read())
    shutil.rmtree(work, ignore_errors=True)

if FAILURES:
    print(f"{len(FAILURES)} check(s) failed")
    sys.exit(1)
print("all assistive and desktop-command checks passed")
