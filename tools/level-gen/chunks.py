"""Merges the plain scenery of an environment into one SceneryChunk object per batch cell.

A tree, rock, lamp post or board that nothing names, with no tag, layer, children or script, is drawn
from its chunk's merged mesh instead of being an object with an object per model part. Its collider
stays: upright capsules and unturned boxes move onto one collider object per cell, with the object's
scale and place folded into the shape; any other collider keeps the object (its pose and collider only).
"""

import json
import math

VISUALS = ("ModelInstance", "MeshRenderer")
COLLIDERS = ("BoxCollider", "CapsuleCollider")


def _strings(value, out):
    if isinstance(value, str):
        out.append(value)
    elif isinstance(value, dict):
        for k, v in value.items():
            if k != "name":
                _strings(v, out)
    elif isinstance(value, list):
        for v in value:
            _strings(v, out)
    return out


def referenced_names(tree):
    """Every path segment of the references in a level, so what a script or list names stays an object."""
    names = set()
    for s in _strings(tree, []):
        if "/" in s or s.startswith("."):
            names.update(part for part in s.split("/") if part not in (".", ".."))
    return names


def _uniform_scale(t):
    s = t.get("scale", 1)
    if isinstance(s, (int, float)):
        return float(s)
    if len(s) == 3 and s[0] == s[1] == s[2]:
        return float(s[0])
    return None


def _plain(o, keep):
    if set(o) - {"name", "transform", "components"} or o["name"] in keep:
        return False
    comps = o.get("components", [])
    visuals = [c for c in comps if c["type"] in VISUALS]
    if len(visuals) != 1 or any(c["type"] not in VISUALS + COLLIDERS for c in comps):
        return False
    v = visuals[0]
    allowed = {"type", "model"} if v["type"] == "ModelInstance" else {"type", "mesh"}
    return not set(v) - allowed


def _folded(collider, t):
    """The collider in the environment's space when it is a plain upright shape, else None."""
    if set(collider) - {"type", "center", "size", "radius", "height", "direction"}:
        return None
    s = _uniform_scale(t)
    rot = t.get("rotation", [0, 0, 0])
    if s is None or s <= 0 or rot[0] or rot[2]:
        return None
    pos = t.get("position", [0, 0, 0])
    center = collider.get("center", [0, 0, 0])
    if collider["type"] == "CapsuleCollider":
        # A capsule on the y axis with its centre on that axis looks the same however it is turned.
        if collider.get("direction", 1) != 1 or center[0] or center[2]:
            return None
        shape = {"type": "CapsuleCollider", "radius": collider.get("radius", 0.5) * s,
                 "height": collider.get("height", 2) * s}
    else:
        if rot[1] % 360:
            return None
        shape = {"type": "BoxCollider", "size": [v * s for v in collider.get("size", [1, 1, 1])]}
    shape["center"] = [pos[i] + center[i] * s for i in range(3)]
    for k in ("radius", "height"):
        if k in shape:
            shape[k] = round(shape[k], 4)
    for k in ("size", "center"):
        if k in shape:
            shape[k] = [round(v, 4) for v in shape[k]]
    return shape


def _piece(o):
    v = next(c for c in o["components"] if c["type"] in VISUALS)
    piece = {"model": v["model"]} if v["type"] == "ModelInstance" else {"mesh": v["mesh"]}
    for k, val in o.get("transform", {}).items():
        piece[k] = val
    return piece


def merge(children, cell, keep):
    """The environment's children with its plain scenery merged per cell of `cell` units."""
    kept = []
    chunks = {}
    colliders = {}
    for o in children:
        if not _plain(o, keep):
            kept.append(o)
            continue
        t = o.get("transform", {})
        pos = t.get("position", [0, 0, 0])
        key = (math.floor(pos[0] / cell), math.floor(pos[2] / cell))
        chunks.setdefault(key, []).append(_piece(o))
        rest = []
        for c in o["components"]:
            if c["type"] in COLLIDERS:
                shape = _folded(c, t)
                if shape:
                    colliders.setdefault(key, []).append(shape)
                else:
                    rest.append(c)
        if rest:
            stub = {"name": o["name"], "components": rest}
            if "transform" in o:
                stub["transform"] = o["transform"]
            kept.append(stub)
    merged = []
    for key in sorted(chunks):
        name = f"Scenery {key[0]} {key[1]}"
        merged.append({"name": name, "components": [{"type": "SceneryChunk", "pieces": chunks[key]}]})
        if key in colliders:
            merged.append({"name": f"{name} colliders", "components": colliders[key]})
    return kept + merged


def level_keep(level):
    return referenced_names(json.loads(json.dumps(level)))
