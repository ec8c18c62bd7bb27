"""What the end-to-end tests in Python share: a check that reports and
counts, waiting for a condition, and an X server of their own."""

import os
import subprocess
import time

FAILURES = []


def check(ok, what, detail=""):
    print(("ok: " if ok else "FAIL: ") + what + ("" if ok or not detail else f" ({detail})"), flush=True)
    if not ok:
        FAILURES.append(what)
    return ok


def wait_for(probe, timeout=5.0, step=0.05):
    """The first true value probe() gives within timeout seconds, or None."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value or time.monotonic() > end:
            return value or None
        time.sleep(step)


def start_x_server(start):
    """Starts Xvfb through start (which keeps the process to end it) and
    sets DISPLAY to the display it chose."""
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset"],
          pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        os.environ["DISPLAY"] = ":" + display.readline().strip()
