#!/usr/bin/env python3
"""Moves the camera of a level preview scene (tools/level-gen --preview) from the vantage point to a spot
`distance` metres short of the level's middle target distance, eye high over the ground there, looking at
the target ground through a lens of `fov` degrees. The mode cards use it where the vantage point's own view
is mostly bare foreground.

    tools/ui-art/card_view.py DATA_DIR LEVEL_INDEX DISTANCE [FOV]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "level-gen"))

from levels import BUILDERS  # noqa: E402
from scene import EYE  # noqa: E402


def main():
    data, index, distance = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
    fov = float(sys.argv[4]) if len(sys.argv) > 4 else 60.0
    L = BUILDERS[index]()
    tx, tz = L.ahead(L.dmid)
    cx, cz = L.ahead(max(0.0, L.dmid - distance))
    cy = L.h(cx, cz) + EYE
    dx, dy, dz = tx - cx, L.h(tx, tz) + 1.0 - cy, tz - cz
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    path = os.path.join(data, "scenes", "LevelPreview.json")
    with open(path) as f:
        scene = json.load(f)
    camera = next(o for o in scene["objects"] if o.get("name") == "Main Camera")
    camera["transform"]["position"] = [round(cx, 2), round(cy, 2), round(cz, 2)]
    camera["transform"]["rotation"] = [round(pitch, 2), L.yaw, 0]
    next(c for c in camera["components"] if c["type"] == "Camera")["fieldOfView"] = fov
    with open(path, "w") as f:
        json.dump(scene, f, indent=1)


if __name__ == "__main__":
    main()
