#!/usr/bin/env python3
"""Draws the game's icons, logo and menu tiles as vector shapes into data/drawings/*.json.

Each drawing is a list of circles, rounded rects, convex polygons and strokes in its own units (y down);
the game paints them at the size they are shown, so they stay sharp at every screen size.
Run from the repository root: tools/ui-art/uiart.py
"""
import json
import math
import os

GOLD = "#f2bf33"
GOLD_DARK = "#b07a12"
GOLD_DEEP = "#8a5d0c"
STEEL = "#d8dcd4"
STEEL_DARK = "#5b6258"
GUNMETAL = "#2c302b"
WOOD = "#7a5230"
WHITE = "#f4f4ee"
SKY_BLUE = "#7cc8ff"
BLUE_DARK = "#2d6fa8"
GREEN = "#3a8a46"
GREEN_DARK = "#1d3a22"
RED = "#d8412f"
# The gun kinds sit on the dark store and level panels, so they are drawn light.
KIND_LIGHT = "#dde2d8"
KIND_MID = "#a4ab9f"
KIND_WOOD = "#c99464"


def circle(c, r, fill=None, stroke=None, width=None):
    s = {"circle": list(c), "radius": r}
    return style(s, fill, stroke, width)


def rect(x0, y0, x1, y1, fill=None, stroke=None, width=None, rounding=0):
    s = {"rect": [x0, y0, x1, y1]}
    if rounding:
        s["radius"] = rounding
    return style(s, fill, stroke, width)


def poly(points, fill=None, stroke=None, width=None):
    return style({"polygon": [list(p) for p in points]}, fill, stroke, width)


def line(points, stroke, width, closed=False):
    s = {"line": [list(p) for p in points], "stroke": stroke, "width": width}
    if closed:
        s["closed"] = True
    return s


def style(s, fill, stroke, width):
    if fill:
        s["fill"] = fill
    if stroke:
        s["stroke"] = stroke
        s["width"] = width or 1
    return s


def arc(c, r, a0, a1, steps=24):
    """Points of an arc, angles in degrees clockwise from +x on a y-down page."""
    return [(round(c[0] + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)), 3),
             round(c[1] + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps)), 3)) for i in range(steps + 1)]


def star(c, outer, inner, points=5, rotate=-90):
    """A star as convex pieces: its inner polygon and one triangle per point."""
    tips, notches = [], []
    for i in range(points):
        a = math.radians(rotate + 360 * i / points)
        b = math.radians(rotate + 360 * (i + 0.5) / points)
        tips.append((c[0] + outer * math.cos(a), c[1] + outer * math.sin(a)))
        notches.append((c[0] + inner * math.cos(b), c[1] + inner * math.sin(b)))
    pieces = [notches]
    for i in range(points):
        pieces.append([notches[i - 1], tips[i], notches[i]])
    return [[(round(x, 3), round(y, 3)) for x, y in p] for p in pieces]


def coin():
    return [
        circle((32, 32), 30, fill=GOLD_DARK),
        circle((32, 30), 29, fill=GOLD),
        circle((32, 30), 22, stroke=GOLD_DARK, width=2.5),
        poly([(18, 40), (28, 22), (34, 31), (38, 26), (46, 40)], fill=GOLD_DARK),
    ]


def xp():
    shapes = [circle((32, 32), 30, fill=BLUE_DARK), circle((32, 31), 27, fill="#3f8fd0")]
    shapes += [poly(p, fill=WHITE) for p in star((32, 33), 22, 9)]
    return shapes


def lock():
    return [
        line(arc((32, 26), 13, 180, 360), STEEL, 6),
        line([(19, 26), (19, 32)], STEEL, 6),
        line([(45, 26), (45, 32)], STEEL, 6),
        rect(12, 30, 52, 60, fill=GOLD, rounding=5),
        rect(12, 52, 52, 60, fill=GOLD_DARK, rounding=5),
        circle((32, 41), 5, fill=GOLD_DEEP),
        poly([(29.5, 43), (34.5, 43), (35.5, 52), (28.5, 52)], fill=GOLD_DEEP),
    ]


def sniper():
    """Side view, muzzle to the right: long barrel, big scope, thumbhole stock."""
    return [
        poly([(4, 22), (20, 20), (26, 27), (24, 33), (8, 36), (4, 34)], fill=KIND_WOOD),
        poly([(20, 20), (52, 20), (52, 27), (26, 27)], fill=KIND_LIGHT),
        rect(52, 21.5, 94, 24.5, fill=KIND_LIGHT),
        rect(92, 20.5, 98, 25.5, fill=KIND_LIGHT, rounding=1),
        poly([(30, 27), (37, 27), (34, 36), (29, 36)], fill=KIND_LIGHT),
        rect(38, 27, 44, 35, fill=KIND_MID, rounding=1.5),
        rect(30, 17, 33, 20, fill=KIND_LIGHT), rect(45, 17, 48, 20, fill=KIND_LIGHT),
        rect(25, 10, 56, 17, fill=KIND_LIGHT, rounding=3.5),
        rect(22, 9, 28, 18, fill=KIND_LIGHT, rounding=2), rect(54, 8.5, 61, 18.5, fill=KIND_LIGHT, rounding=2),
        rect(57, 10, 60, 17, fill=SKY_BLUE, rounding=1.5),
        line([(62, 25), (68, 34)], KIND_LIGHT, 1.6), line([(68, 25), (62, 34)], KIND_LIGHT, 1.6),
    ]


def assault():
    """Shorter, with a carry rail, a curved magazine and a pistol grip."""
    return [
        poly([(6, 20), (24, 19), (24, 27), (14, 28), (6, 33)], fill=KIND_LIGHT),
        poly([(24, 18), (60, 18), (60, 27), (24, 27)], fill=KIND_LIGHT),
        rect(60, 20, 76, 25, fill=KIND_MID, rounding=1.5),
        rect(76, 21.5, 92, 23.5, fill=KIND_LIGHT),
        rect(88, 14, 90, 21.5, fill=KIND_LIGHT),
        poly([(38, 27), (47, 27), (49, 34), (46, 42), (40, 40), (41, 33)], fill=KIND_MID),
        poly([(27, 27), (34, 27), (31, 37), (25, 36)], fill=KIND_LIGHT),
        rect(28, 13, 56, 16, fill=KIND_LIGHT),
        rect(28, 16, 30, 18, fill=KIND_LIGHT), rect(54, 16, 56, 18, fill=KIND_LIGHT),
        rect(40, 10, 50, 14, fill=KIND_MID, rounding=1.5),
    ]


def settings():
    shapes = []
    for i in range(8):
        a = math.radians(360 * i / 8)
        ca, sa = math.cos(a), math.sin(a)
        pts = []
        for dx, dy in ((20, -5.5), (29, -4), (29, 4), (20, 5.5)):
            pts.append((round(32 + dx * ca - dy * sa, 3), round(32 + dx * sa + dy * ca, 3)))
        shapes.append(poly(pts, fill=STEEL))
    shapes += [circle((32, 32), 21, fill=STEEL), circle((32, 32), 9, fill="#20261f")]
    return shapes


def pause():
    return [rect(16, 12, 27, 52, fill=WHITE, rounding=3), rect(37, 12, 48, 52, fill=WHITE, rounding=3)]


def speaker():
    return [rect(8, 24, 20, 40, fill=WHITE, rounding=2), poly([(18, 24), (34, 12), (34, 52), (18, 40)], fill=WHITE)]


def sound():
    return speaker() + [line(arc((34, 32), 10, -45, 45, 12), WHITE, 4),
                        line(arc((34, 32), 19, -50, 50, 16), WHITE, 4)]


def music():
    return [
        poly([(24, 14), (54, 8), (54, 16), (24, 22)], fill=WHITE),
        rect(24, 14, 28, 46, fill=WHITE), rect(50, 8, 54, 40, fill=WHITE),
        circle((20, 47), 8, fill=WHITE), circle((46, 41), 8, fill=WHITE),
    ]


def gift():
    return [
        poly([(32, 19), (17, 8), (13, 14), (20, 19)], fill="#e8c24a"),
        poly([(32, 19), (47, 8), (51, 14), (44, 19)], fill="#e8c24a"),
        rect(10, 30, 54, 58, fill=RED, rounding=3),
        rect(7, 19, 57, 31, fill="#e9533f", rounding=3),
        rect(28, 19, 36, 58, fill=GOLD),
        circle((32, 19), 4, fill=GOLD_DARK),
    ]


def ad():
    return [
        rect(6, 12, 58, 52, fill="#2a2f3a", stroke=WHITE, width=3, rounding=7),
        poly([(26, 22), (44, 32), (26, 42)], fill=GOLD),
    ]


def bonus_tile():
    """The daily bonus card behind a day's coin and amount (140 x 196 canvas units)."""
    return [
        rect(2, 2, 138, 194, fill="#24362a", rounding=14),
        rect(2, 2, 138, 58, fill="#2f4a36", rounding=14),
        rect(2, 44, 138, 58, fill="#2f4a36"),
        rect(2, 2, 138, 194, stroke=GOLD, width=3, rounding=14),
    ]


def logo():
    """The game's mark: two ridges under a setting sun, seen through a scope ring."""
    c, r, horizon = (100, 100), 92, 140
    # The ground is the part of the scope's disc below the horizon (a circle segment, so convex).
    a = math.degrees(math.asin((horizon - c[1]) / r))
    ground = arc(c, r, a, 180 - a, 24)
    return [
        circle(c, r, fill="#15241a"),
        circle((86, 96), 30, fill="#f5b942"),
        poly([(24, horizon), (64, 88), (104, horizon)], fill="#3b6a44"),
        poly([(70, horizon), (126, 72), (178, horizon)], fill="#2f5a39"),
        poly([(114, 87), (126, 72), (138, 87), (131, 84), (126, 90), (120, 84)], fill=WHITE),
        poly(ground, fill="#1f3a27"),
        circle(c, r, stroke=GOLD, width=7),
        line([(100, 2), (100, 40)], GOLD, 4), line([(100, 160), (100, 198)], GOLD, 4),
        line([(2, 100), (40, 100)], GOLD, 4), line([(160, 100), (198, 100)], GOLD, 4),
    ]


DRAWINGS = {
    "icons/coin": ((64, 64), coin),
    "icons/xp": ((64, 64), xp),
    "icons/lock": ((64, 64), lock),
    "icons/sniper": ((100, 44), sniper),
    "icons/assault": ((100, 44), assault),
    "icons/settings": ((64, 64), settings),
    "icons/pause": ((64, 64), pause),
    "icons/sound": ((64, 64), sound),
    "icons/music": ((64, 64), music),
    "icons/gift": ((64, 64), gift),
    "icons/ad": ((64, 64), ad),
    "menus/bonus-tile": ((140, 196), bonus_tile),
    "menus/logo": ((200, 200), logo),
}


def main():
    root = os.path.join("data", "drawings")
    for name, (size, make) in DRAWINGS.items():
        path = os.path.join(root, name + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump({"size": list(size), "shapes": make()}, f, indent=1)
            f.write("\n")
    print(f"{len(DRAWINGS)} drawings in {root}")


if __name__ == "__main__":
    main()
