"""What the end-to-end tests in Python share: a check that reports and
counts, waiting for a condition, the processes they start and end, an X
server of their own, and walking an accessibility tree."""

import os
import signal
import subprocess
import time

FAILURES = []
CHILDREN = []  # every process start() started, oldest first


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


def start(command, **kwargs):
    """Starts a process in a session (and so a process group) of its own,
    which end() and end_children() end as a whole."""
    process = subprocess.Popen(command, start_new_session=True, **kwargs)
    CHILDREN.append(process)
    return process


def _ask_to_end(process):
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass


def _wait_or_kill(process):
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()


def end(process):
    """Ends one process that start() started, by its process group."""
    _ask_to_end(process)
    _wait_or_kill(process)


def end_children():
    """Ends every process that start() started, newest first."""
    for process in reversed(CHILDREN):
        _ask_to_end(process)
    for process in reversed(CHILDREN):
        _wait_or_kill(process)


def descendants(accessible, prune=()):
    """Every accessible object under this one, depth first; below an object
    whose role is in prune (a file dialog's lists of files), none."""
    try:
        children = [accessible.getChildAtIndex(k) for k in range(accessible.childCount)]
    except Exception:
        return  # gone while it was being read
    for child in children:
        if child is None:
            continue
        yield child
        if child.getRole() not in prune:
            yield from descendants(child, prune)
