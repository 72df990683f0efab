"""Primitive parts of a gun model, in the gun's own space: x right, y up, z along the barrel."""

LAYER = 8  # the weapon camera's layer


def _r(v):
    return round(float(v), 4)


def _part(name, pos, mesh, rot=None):
    transform = {"position": [_r(v) for v in pos]}
    if rot and any(rot):
        transform["rotation"] = [_r(v) for v in rot]
    mesh = dict(mesh)
    mesh["color"] = [_r(c) for c in mesh["color"]] + [1]
    mesh["flat"] = True
    return {"name": name, "layer": LAYER, "transform": transform,
            "components": [{"type": "MeshRenderer", "mesh": mesh}]}


def box(name, size, pos, color, rot=None):
    return _part(name, pos, {"shape": "box", "size": [_r(s) for s in size], "color": color}, rot)


def tube(name, radius, z0, z1, color, y=0.0, x=0.0, end_radius=None, segments=10):
    """A cylinder along the barrel from z0 to z1, tapering to `end_radius` at z1."""
    mesh = {"shape": "cylinder", "radius": _r(radius), "height": _r(z1 - z0), "segments": segments, "color": color}
    if end_radius is not None:
        mesh["topRadius"] = _r(end_radius)
    return _part(name, [x, y, 0.5 * (z0 + z1)], mesh, [90, 0, 0])


def post(name, radius, height, pos, color, rot=None, segments=8):
    """An upright cylinder (turrets, knobs, bipod legs), centred at `pos`."""
    return _part(name, pos, {"shape": "cylinder", "radius": _r(radius), "height": _r(height),
                             "segments": segments, "color": color}, rot)


def ball(name, radius, pos, color):
    return _part(name, pos, {"shape": "sphere", "radius": _r(radius), "segments": 8, "rings": 6, "color": color})


def scope(prefix, y, z0, z1, tube_r, bell_r, eye_r, color, rings_color, ring_z, turrets=True):
    """A riflescope over the receiver: eyepiece at z0, objective bell ending at z1, two rings below."""
    bell = min(0.09, 0.22 * (z1 - z0))
    eye = 0.05
    parts = [tube(f"{prefix}Eyepiece", eye_r, z0, z0 + eye, color, y=y, end_radius=tube_r),
             tube(f"{prefix}Tube", tube_r, z0 + eye, z1 - bell, color, y=y),
             tube(f"{prefix}Bell", tube_r, z1 - bell, z1, color, y=y, end_radius=bell_r),
             tube(f"{prefix}Lens", bell_r * 0.82, z1 - 0.004, z1 + 0.002, [0.2, 0.32, 0.42], y=y)]
    for i, z in enumerate(ring_z):
        parts.append(box(f"{prefix}Ring{i}", [tube_r * 2 + 0.004, y, 0.014], [0, y * 0.5, z], rings_color))
    if turrets:
        mid = 0.5 * (z0 + eye + z1 - bell)
        parts += [post(f"{prefix}Elevation", tube_r * 0.6, 0.026, [0, y + tube_r + 0.01, mid], color),
                  post(f"{prefix}Windage", tube_r * 0.6, 0.026, [tube_r + 0.01, y, mid], color, rot=[0, 0, 90])]
    return parts
