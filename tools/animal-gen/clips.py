"""Keyframed clips for the rigs: each clip samples a pose function of time and keys every joint the
rig's clips touch, so whichever clip plays last leaves no joint in another clip's pose."""

import math

TAU = 2 * math.pi


def smooth(x):
    x = min(1.0, max(0.0, x))
    return x * x * (3 - 2 * x)


def ramp(t, a, b):
    return smooth((t - a) / (b - a)) if b > a else (1.0 if t >= b else 0.0)


def lerp(a, b, f):
    return a + (b - a) * f


def rolled(side, theta, pos=(0, 0, 0)):
    """Rig position and rotation for a roll of `theta` degrees onto its left side (-X) about the line on
    the ground at x = -side: the body comes to rest on its flank instead of sinking through the ground."""
    th = math.radians(theta)
    x = -side + side * math.cos(th)
    y = side * math.sin(th)
    return [x + pos[0], y + pos[1], pos[2]], [0, 0, theta]


class Clip:
    def __init__(self, length, wrap):
        self.length = length
        self.wrap = wrap
        self.tracks = {}
        self.order = []

    def key(self, path, t, pos, rot):
        if path not in self.tracks:
            self.tracks[path] = {"position": [], "rotation": []}
            self.order.append(path)
        tr = self.tracks[path]
        if pos is not None:
            tr["position"].append([round(t, 4)] + [round(v, 4) for v in pos])
        tr["rotation"].append([round(t, 4)] + [round(v, 2) for v in rot])

    def to_json(self):
        transforms = []
        for path in self.order:
            tr = self.tracks[path]
            entry = {"path": path}
            if tr["position"]:
                entry["position"] = tr["position"]
            entry["rotation"] = tr["rotation"]
            transforms.append(entry)
        return {"length": round(self.length, 4), "wrapMode": self.wrap, "transforms": transforms}


def sample(pose, length, wrap, steps):
    """Keys the pose function at `steps` + 1 even times across the clip (a loop ends where it began)."""
    clip = Clip(length, wrap)
    for i in range(steps + 1):
        t = length * i / steps
        for path, (pos, rot) in pose(t if i < steps or wrap != "Loop" else 0.0).items():
            clip.key(path, t, pos, rot)
    return clip
