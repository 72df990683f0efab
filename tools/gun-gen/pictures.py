"""The store's 2D pictures of the guns: each model's parts seen from its left side, muzzle to the right, as
the convex outline of every part, farthest parts first. Drawings in millimetres, y down."""

import math

PAD = 8  # mm of room around the gun
RIM = 2.2  # mm: a lighter edge so that black parts stand off the dark store panels
SEGMENTS = 16


def _rotate(p, euler):
    """The engine's rotation of Euler degrees [x, y, z]: about z first, then x, then y."""
    x, y, z = p
    ax, ay, az = (math.radians(a) for a in euler)
    x, y = x * math.cos(az) - y * math.sin(az), x * math.sin(az) + y * math.cos(az)
    y, z = y * math.cos(ax) - z * math.sin(ax), y * math.sin(ax) + z * math.cos(ax)
    x, z = x * math.cos(ay) + z * math.sin(ay), -x * math.sin(ay) + z * math.cos(ay)
    return x, y, z


def _outline(mesh):
    """Points on the surface of a mesh in its own space, enough for its outline from any side."""
    shape = mesh["shape"]
    if shape == "box":
        sx, sy, sz = (s / 2 for s in mesh["size"])
        return [(x, y, z) for x in (-sx, sx) for y in (-sy, sy) for z in (-sz, sz)]
    if shape == "cylinder":
        h = mesh["height"] / 2
        ends = ((-h, mesh["radius"]), (h, mesh.get("topRadius", mesh["radius"])))
        return [(r * math.sin(a), y, r * math.cos(a)) for y, r in ends
                for a in (2 * math.pi * i / SEGMENTS for i in range(SEGMENTS))]
    if shape == "sphere":
        r = mesh["radius"]
        return [(r * math.cos(a) * math.cos(b), r * math.sin(b), r * math.sin(a) * math.cos(b))
                for a in (2 * math.pi * i / SEGMENTS for i in range(SEGMENTS))
                for b in (math.pi * (j / 4 - 0.5) for j in range(5))]
    raise ValueError(f"no outline for a {shape}")


def _hull(points):
    """Convex hull, counter-clockwise, without repeated or collinear points."""
    pts = sorted(set(points))
    if len(pts) < 3:
        return pts

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def _hex(color):
    return "#" + "".join(f"{round(min(1.0, max(0.0, c)) * 255):02x}" for c in color[:3])


def _rim(color):
    return [c + (1 - c) * 0.32 for c in color[:3]]


def picture(parts):
    """The drawing of a gun's parts: {"size": [w, h], "shapes": [...]}."""
    outlines = []
    for order, part in enumerate(parts):
        mesh = part["components"][0]["mesh"]
        t = part["transform"]
        rot = t.get("rotation", [0, 0, 0])
        pts = [_rotate(p, rot) for p in _outline(mesh)]
        pts = [(x + t["position"][0], y + t["position"][1], z + t["position"][2]) for x, y, z in pts]
        depth = sum(p[0] for p in pts) / len(pts)
        # Seen from the gun's left (-x): along the barrel is right, up is up.
        hull = _hull([(round(z * 1000, 2), round(y * 1000, 2)) for _, y, z in pts])
        outlines.append((-depth, order, hull, mesh["color"]))
    xs = [p[0] for _, _, h, _ in outlines for p in h]
    ys = [p[1] for _, _, h, _ in outlines for p in h]
    left, top = min(xs) - PAD, max(ys) + PAD
    width, height = max(xs) + PAD - left, top - (min(ys) - PAD)
    shapes = []
    # Farthest first, so the near side of the gun covers what is behind it.
    for _, _, hull, color in sorted(outlines, key=lambda o: (o[0], o[1])):
        if len(hull) < 3:
            continue
        shapes.append({"polygon": [[round(x - left, 1), round(top - y, 1)] for x, y in hull],
                       "fill": _hex(color), "stroke": _hex(_rim(color)), "width": RIM})
    return {"size": [round(width, 1), round(height, 1)], "shapes": shapes}
