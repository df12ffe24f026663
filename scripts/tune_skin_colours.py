#!/usr/bin/env python3
"""Checks the skins' path colours against the board's colour-blind rule, and proposes the smallest
changes that make a skin pass.

The rule (board/color_config_test.cpp): under normal vision and under each of protanopia,
deuteranopia and tritanopia, any two of the first eight path colours are at least 10 apart in
CIEDE2000, any two of all of them at least 6, and every path colour at least 10 from the empty
tile's colour. The maths mirrors board/color_vision.cpp.

  scripts/tune_skin_colours.py content/skins/*.json           report the closest pairs
  scripts/tune_skin_colours.py --fix content/skins/04_candy.json   search, print old -> new

The search moves one colour at a time, mostly in lightness (the one lever every dichromacy keeps),
preferring the smallest change from the original colours (lightness counting half), until the
skin passes.
"""
import argparse
import colorsys
import itertools
import json
import math
import sys

FIRST = 8
FIRST_MIN, ALL_MIN, FOREGROUND_MIN = 10.0, 6.0, 10.0

VISIONS = {
    "normal": ((1, 0, 0), (0, 1, 0), (0, 0, 1)),
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}


def parse(text):
    return tuple(int(text[i:i + 2], 16) / 255 for i in (1, 3, 5))


def hexa(rgb):
    return "#" + "".join("%02X" % round(max(0, min(1, c)) * 255) for c in rgb)


def linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def lab_of_linear(rgb):
    x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047
    y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2]
    z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883
    f = lambda t: math.pow(t, 1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116
    return (116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z)))


def seen(rgb, vision):
    m = VISIONS[vision]
    lin = [linear(c) for c in rgb]
    out = [max(0.0, min(1.0, sum(m[i][k] * lin[k] for k in range(3)))) for i in range(3)]
    return lab_of_linear(out)


def hue(a, b):
    if a == 0 and b == 0:
        return 0.0
    h = math.degrees(math.atan2(b, a))
    return h + 360 if h < 0 else h


def de2000(p, q):
    (L1, a1, b1), (L2, a2, b2) = p, q
    mc = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2
    g = 0.5 * (1 - math.sqrt(mc ** 7 / (mc ** 7 + 25 ** 7)))
    a1, a2 = (1 + g) * a1, (1 + g) * a2
    c1, c2 = math.hypot(a1, b1), math.hypot(a2, b2)
    h1, h2 = hue(a1, b1), hue(a2, b2)
    dl, dc = L2 - L1, c2 - c1
    dh = 0.0
    if c1 * c2:
        dh = h2 - h1
        dh = dh - 360 if dh > 180 else dh + 360 if dh < -180 else dh
    dH = 2 * math.sqrt(c1 * c2) * math.sin(math.radians(dh / 2))
    ml, mcp, mh = (L1 + L2) / 2, (c1 + c2) / 2, h1 + h2
    if c1 * c2:
        if abs(h1 - h2) <= 180:
            mh /= 2
        else:
            mh = (mh + 360) / 2 if mh < 360 else (mh - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(mh - 30)) + 0.24 * math.cos(math.radians(2 * mh)) +
         0.32 * math.cos(math.radians(3 * mh + 6)) - 0.20 * math.cos(math.radians(4 * mh - 63)))
    theta = 30 * math.exp(-((mh - 275) / 25) ** 2)
    rc = 2 * math.sqrt(mcp ** 7 / (mcp ** 7 + 25 ** 7))
    sl = 1 + 0.015 * (ml - 50) ** 2 / math.sqrt(20 + (ml - 50) ** 2)
    sc, sh = 1 + 0.045 * mcp, 1 + 0.015 * mcp * t
    rt = -math.sin(math.radians(2 * theta)) * rc
    l, c, h = dl / sl, dc / sc, dH / sh
    return math.sqrt(l * l + c * c + h * h + rt * c * h)


def views(rgb):
    return {v: seen(rgb, v) for v in VISIONS}


def closest(a, b):
    return min((de2000(a[v], b[v]), v) for v in VISIONS)


def faults(colors, foreground, margin=0.0):
    """(shortfall, i, j, distance, vision) for every rule the skin breaks, each limit raised by
    `margin`; j = -1 is the foreground."""
    seen_ = [views(c) for c in colors]
    fg = views(foreground)
    out = []
    for i, j in itertools.combinations(range(len(colors)), 2):
        need = (FIRST_MIN if j < FIRST else ALL_MIN) + margin
        d, v = closest(seen_[i], seen_[j])
        if d < need:
            out.append((need - d, i, j, d, v))
    for i in range(len(colors)):
        d, v = closest(seen_[i], fg)
        if d < FOREGROUND_MIN + margin:
            out.append((FOREGROUND_MIN + margin - d, i, -1, d, v))
    return out


# The search aims a little past the limits, so that rounding never decides a pass.
MARGIN = 0.5


def score(colors, foreground):
    return sum(f[0] for f in faults(colors, foreground, MARGIN))


def change(old, new):
    """How far a colour moved, lightness counting half: lightness is the cheap lever."""
    (L1, a1, b1), (L2, a2, b2) = seen(old, "normal"), seen(new, "normal")
    return de2000((L1 / 2, a1, b1), (L2 / 2, a2, b2))


def candidates(rgb, hues, saturations):
    """Colours near `rgb`: lightness moves, with small hue and saturation moves."""
    h, l, s = colorsys.rgb_to_hls(*rgb)
    for dl in [x / 100 for x in range(-30, 31, 2)]:
        for dh in hues:
            for ds in saturations:
                nl, ns = min(max(l + dl, 0.05), 0.95), min(max(s + ds, 0), 1)
                yield parse(hexa(colorsys.hls_to_rgb((h + dh) % 1, nl, ns)))


def blamed(colors, foreground):
    return sorted({k for f in faults(colors, foreground, MARGIN) for k in f[1:3] if k >= 0})


def fix(colors, foreground):
    """Moves one colour at a time, the move that lowers the shortfall most (the smallest change
    among equals), until the skin passes or no move helps."""
    original, colors = list(colors), list(colors)
    for _ in range(2 * len(colors)):
        current = score(colors, foreground)
        if current == 0:
            break
        best = None
        for i in blamed(colors, foreground):
            for cand in candidates(colors[i], (0, -0.02, 0.02), (0, -0.1)):
                trial = colors[:i] + [cand] + colors[i + 1:]
                key = (score(trial, foreground), change(original[i], cand))
                if best is None or key < best[0]:
                    best = (key, i, cand)
        if best is None or best[0][0] >= current:
            break
        colors[best[1]] = best[2]
    return colors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--fix", action="store_true", help="search for passing colours")
    parser.add_argument("skins", nargs="+")
    args = parser.parse_args()
    failed = False
    for path in args.skins:
        skin = json.load(open(path))
        colors = [parse(c) for c in skin["tileDedicatedColors"]]
        foreground = parse(skin["tileForegroundColor"])
        found = faults(colors, foreground)
        print("%s (%s): %d faults" % (path, skin["name"], len(found)))
        for _, i, j, d, v in sorted(found, key=lambda f: -f[0]):
            other = "foreground" if j < 0 else hexa(colors[j])
            print("  %s and %s: %.2f under %s" % (hexa(colors[i]), other, d, v))
        if found and args.fix:
            fixed = fix(colors, foreground)
            for old, new in zip(colors, fixed):
                if hexa(old) != hexa(new):
                    print("  moved %s -> %s" % (hexa(old), hexa(new)))
            left = faults(fixed, foreground)
            print("  after: %d faults" % len(left))
            failed |= bool(left)
        failed |= bool(found) and not args.fix
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
