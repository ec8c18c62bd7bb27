#!/usr/bin/env python3
"""Where a handout's labels stand against its picture, as rendered.

    handout_labels.py PDF X0 Y0 BLOCK PPI

X0, Y0: the picture's top-left on the page rendered at PPI dots per inch
(the screen check finds it), BLOCK its dots per picture pixel. Checks, on
the words pdftotext places, that each hue angle stands beside its corner of
the plan view's hexagon (centre at pixel (120, 152), circumradius 115),
outside the picture (0\u00b0, the corner between the diagrams, beside it in
the white between them), and the side view's L 1, L 0.5 and L 0 beside its tips
and widest level (rows 95, 152 and 210), to the picture's right. Prints what
it finds and exits 1 on the first label out of place.
"""
import math
import re
import subprocess
import sys

pdf, x0, y0, block, ppi = sys.argv[1], *map(float, sys.argv[2:6])
xml = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True, check=True).stdout
words = [(float(a) * ppi / 72, float(b) * ppi / 72, float(c) * ppi / 72, float(d) * ppi / 72, w)
         for a, b, c, d, w in re.findall(r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<', xml)]
width, height = 537 * block, 300 * block
line = max(w[3] - w[1] for w in words if w[4].endswith("\u00b0"))
failed = False


def report(ok, what):
    global failed
    print(("ok: " if ok else "FAIL: ") + what)
    failed |= not ok


for degrees in (0, 60, 120, 180, 240, 300):
    angle = math.radians(degrees)
    cx = x0 + (120.5 + 115 * math.cos(angle)) * block
    cy = y0 + (152.5 - 115 * math.sin(angle)) * block
    found = [w for w in words if w[4] == f"{degrees}\u00b0"]
    if len(found) != 1:
        report(False, f"the label {degrees}\u00b0 appears {len(found)} times")
        continue
    left, top, right, bottom, _ = found[0]
    if degrees == 180:
        ok = right <= x0 and abs((top + bottom) / 2 - cy) <= line / 2 and x0 - right < 2 * line
        where = "to the picture's left, level with the corner"
    elif degrees == 0:
        ok = left >= cx and left - cx < 2 * line and abs((top + bottom) / 2 - cy) <= line / 2 and right < x0 + 300 * block
        where = "beside its corner, to the right, level with it, short of the side view"
    elif degrees in (60, 120):
        ok = bottom <= y0 and y0 - bottom < 2 * line and abs((left + right) / 2 - cx) <= 2 * block
        where = "above the picture, over the corner"
    else:
        ok = top >= y0 + height and top - (y0 + height) < 2 * line and abs((left + right) / 2 - cx) <= 2 * block
        where = "below the picture, under the corner"
    report(ok, f"{degrees}\u00b0 stands {where} ({left:.0f}-{right:.0f}, {top:.0f}-{bottom:.0f} for the corner at {cx:.0f}, {cy:.0f})")

ells = sorted((w for w in words if w[4] == "L" and w[0] >= x0 + width and y0 <= w[1] and w[3] <= y0 + height), key=lambda w: w[1])
levels = [next((v[4] for v in words if v[0] > w[2] and abs(v[1] - w[1]) < line / 4), "") for w in ells]
report(levels == ["1", "0.5", "0"], f"the side view's levels to the picture's right, top down: {levels}")
for (left, top, right, bottom, _), row in zip(ells, (95.5, 152.5, 210.5)):
    at = y0 + row * block
    report(abs((top + bottom) / 2 - at) <= line / 2 and left - (x0 + width) < 2 * line,
           f"a level's label beside row {row - 0.5:.0f} of the side view ({(top + bottom) / 2:.0f} for {at:.0f})")
sys.exit(1 if failed else 0)
