#!/usr/bin/env python3
"""Writes the models of the eight guns into their prefabs data/prefabs/weapons/Gun1..8.json, their store
pictures data/drawings/guns/gun1..8.json, and the look-at-them-all scene data/scenes/GunLineup.json.

    tools/gun-gen/gungen.py            # every gun
    tools/gun-gen/gungen.py --only 3   # one gun (repeatable)

Only the drawn parts under each prefab's `Mesh` are replaced; the weapon's figures, clips, voices, the muzzle
flash and everything else in the prefab stay as they are. Deterministic, python3 standard library only.
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from guns import GUNS, MUZZLE, SHELL_EJECT  # noqa: E402
from pictures import picture  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))
KEPT = ("MuzzleFlash", "ShellEject")  # the points the weapon reads, not drawn parts
WIDTH = 120


def dumps(value, indent=0, lead=0):
    """Two-space JSON that keeps an object or list on one line while the line stays within WIDTH."""
    pad = "  " * indent
    if not isinstance(value, (dict, list)):
        return json.dumps(value)
    if isinstance(value, list):
        items = [dumps(v, indent + 1, len(pad) + 2) for v in value]
        open_, close = "[", "]"
    else:
        items = []
        for k, v in value.items():
            key = json.dumps(k) + ": "
            items.append(key + dumps(v, indent + 1, len(pad) + 2 + len(key)))
        open_, close = "{", "}"
    if not items:
        return open_ + close
    one = open_ + ", ".join(items) + close
    if "\n" not in one and lead + len(one) <= WIDTH:
        return one
    return open_ + "\n" + ",\n".join(pad + "  " + i for i in items) + "\n" + pad + close


def rebuild(prefab, slot):
    root = prefab["object"]
    mesh = next(c for c in root["children"] if c["name"] == "Mesh")
    kept = [c for c in mesh["children"] if c["name"] in KEPT]
    flash = next(c for c in kept if c["name"] == "MuzzleFlash")
    z = flash["transform"]["position"][2]
    if abs(z - MUZZLE[slot]) > 1e-6:
        raise SystemExit(f"Gun{slot}: the muzzle flash is at z {z}, the model's muzzle at {MUZZLE[slot]}")
    if slot in SHELL_EJECT:
        eject = next(c for c in kept if c["name"] == "ShellEject")
        eject["transform"]["position"] = SHELL_EJECT[slot]
    mesh["children"] = GUNS[slot]() + kept
    return prefab


def lineup():
    """The eight guns side on, muzzles to the right: snipers on the left, assault rifles on the right."""
    objects = [
        {"name": "RenderSettings", "components": [{"type": "RenderSettings", "environment": "day"}]},
        {"name": "Sun", "transform": {"rotation": [35, -60, 0]}, "components": [
            {"type": "Light", "lightType": "directional", "color": [1, 0.96, 0.88], "intensity": 0.9}]},
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -3.2]}, "components": [
            {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.05, "farClipPlane": 100, "clearFlags": "sky"}]}]
    for slot in sorted(GUNS):
        column, row = (0, slot - 1) if slot <= 5 else (1, slot - 6)
        # The weapon turns its own root, so the stand carries the pose and the gun sits at its origin.
        objects.append({"name": f"Stand{slot}", "transform": {
            "position": [-1.6 + 3.2 * column, 1.55 - 0.72 * row, 0], "rotation": [0, 90, 0], "scale": 1.8},
            "children": [{"prefab": f"prefabs/weapons/Gun{slot}", "active": True,
                          "transform": {"position": [0, 0, 0]}}]})
    return {"objects": objects}


def write(path, value):
    text = dumps(value) + "\n"
    with open(path, "w") as f:
        f.write(text)
    return len(text)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--data", default=DATA, help="data directory to write into")
    ap.add_argument("--only", type=int, action="append", choices=sorted(GUNS), help="gun 1..8 (repeatable)")
    args = ap.parse_args()
    for slot in args.only or sorted(GUNS):
        path = os.path.join(args.data, "prefabs", "weapons", f"Gun{slot}.json")
        with open(path) as f:
            prefab = json.load(f)
        size = write(path, rebuild(prefab, slot))
        print(f"{os.path.relpath(path, args.data)}: {len(GUNS[slot]())} parts, {size} bytes")
        path = os.path.join(args.data, "drawings", "guns", f"gun{slot}.json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        print(f"{os.path.relpath(path, args.data)}: {write(path, picture(GUNS[slot]()))} bytes")
    path = os.path.join(args.data, "scenes", "GunLineup.json")
    print(f"{os.path.relpath(path, args.data)}: {write(path, lineup())} bytes")


if __name__ == "__main__":
    main()
