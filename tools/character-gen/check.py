"""Where a clip takes the figure: the lowest and highest points of the meshes' box corners (as the
prefab test measures them) at every key, so a clip that digs into the ground shows before the game runs.

    tools/character-gen/check.py [Character]     # default: CivilianMale, every clip
"""

import math
import sys


def _euler(rot):
    """Euler degrees applied Z, then X, then Y (the engine's order) as a 3x3 matrix."""
    x, y, z = (math.radians(a) for a in rot)
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    rz = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]
    rx = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    ry = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    return _mul(ry, _mul(rx, rz))


def _mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def _apply(m, v):
    return [sum(m[i][k] * v[k] for k in range(3)) for i in range(3)]


def _half_extent(mesh):
    shape = mesh["shape"]
    if shape == "box":
        return [s / 2 for s in mesh["size"]]
    r = mesh.get("radius", 0.5)
    if shape == "sphere":
        return [r, r, r]
    h = mesh.get("height", 1.0) / 2
    if shape in ("cylinder", "cone"):
        r = max(r, mesh.get("topRadius", r))
    return [r, max(h, r) if shape == "capsule" else h, r]


def extent(obj, poses, path="", origin=(0, 0, 0), basis=None):
    """(lowest, highest) world y of the shown meshes under `obj`, with clip poses {path: (pos, rot)}."""
    basis = basis or [[1, 0, 0], [0, 1, 0], [0, 0, 1]]
    if obj.get("active") is False:
        return math.inf, -math.inf
    here = f"{path}/{obj['name']}" if path else obj["name"]
    t = obj.get("transform", {})
    pos, rot = poses.get(here, (None, None))
    pos = pos if pos is not None else t.get("position", [0, 0, 0])
    rot = rot if rot is not None else t.get("rotation", [0, 0, 0])
    scale = t.get("scale", [1, 1, 1])
    scale = [scale] * 3 if isinstance(scale, (int, float)) else scale
    o = [a + b for a, b in zip(origin, _apply(basis, pos))]
    m = _mul(basis, _euler(rot))
    lo, hi = math.inf, -math.inf
    for c in obj.get("components", []):
        if c["type"] != "MeshRenderer":
            continue
        e = [h * s for h, s in zip(_half_extent(c["mesh"]), scale)]
        for corner in range(8):
            p = [e[i] * (1 if corner >> i & 1 else -1) for i in range(3)]
            y = o[1] + _apply(m, p)[1]
            lo, hi = min(lo, y), max(hi, y)
    for child in obj.get("children", []):
        clo, chi = extent(child, poses, here, o, m)
        lo, hi = min(lo, clo), max(hi, chi)
    return lo, hi


def keyed_poses(clip):
    """The clip's pose at each of its keys, as {path: (pos, rot)}."""
    out = []
    n = len(clip.tracks[clip.order[0]]["rotation"])
    for i in range(n):
        pose = {}
        for path in clip.order:
            tr = clip.tracks[path]
            pos = tr["position"][i][1:] if tr["position"] else None
            pose[path] = (pos, tr["rotation"][i][1:])
        out.append(pose)
    return out


def main():
    import os
    here = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, here)
    sys.path.insert(1, os.path.join(here, "..", "animal-gen"))
    import charactergen
    from characters import CHARACTERS
    name = sys.argv[1] if len(sys.argv) > 1 else "CivilianMale"
    clips = charactergen.all_clips()
    rig = charactergen.prefab(name, CHARACTERS[name], list(clips))["object"]["children"][0]
    for clip_name, clip in clips.items():
        poses = keyed_poses(clip)
        spans = [extent(rig, p) for p in poses]
        lowest = min(lo for lo, _ in spans)
        end_lo, end_hi = spans[-1]
        print(f"{clip_name:34s} lowest {lowest:6.3f}   end {end_lo:6.3f} .. {end_hi:5.2f}")


if __name__ == "__main__":
    main()
