"""The animals of the hunting levels: the prefab instances, the paths they walk, run or fly, the calls at
their waypoints, and the lists of the level script that start and alert them.

Every animal stands on the drawn ground (the height field at the mesh corners) at the first point of its
path, facing along it, so that starting the path moves nothing. Each placement is checked from the
vantage point: inside the look limits, with the terrain, trees, rocks, buildings and the other animals
clear of the line to its body and head."""

import json
import math
import os

from scene import EYE, GRASS_LIFT, r2

HERE = os.path.dirname(os.path.abspath(__file__))
PREFABS = os.path.normpath(os.path.join(HERE, "..", "..", "data", "prefabs", "animals"))

TARGET, OTHER = "TARGET", "OTHER"
# AnimalBehaviour reflects its field `type` under this name: "type" names the component in a scene file.
TYPE_FIELD = "targetType"

# Body and head points above the feet, for the sight checks when a prefab cannot be read.
FALLBACK_POINTS = {
    "RedStag": (1.05, 1.75), "Doe": (0.95, 1.5), "Reindeer": (1.0, 1.6), "WhiteTailDeer": (0.95, 1.55),
    "Elk": (1.3, 2.1), "WildBoar": (0.5, 0.6), "Cow": (1.0, 1.3), "Horse": (1.25, 1.9), "Zebra": (1.1, 1.6),
    "Lion": (0.8, 1.1), "Tiger": (0.75, 1.0), "Hyena": (0.65, 0.85), "Wolf": (0.6, 0.8),
    "Duck": (0.1, 0.25), "SwimmingDuck": (0.1, 0.25), "Swan": (0.25, 0.7),
}

# What hides an animal: (radius, height) of a model at scale 1. Scenery with a collider falls back to
# its collider's box; the far backdrop and flat things hide nothing.
SCREENS = {
    "PineTree": (1.9, 6.5), "SnowPine": (2.0, 6.6), "BroadleafTree": (2.5, 6.3), "SnowBroadleaf": (2.6, 6.4),
    "Birch": (1.45, 7.2), "SnowBirch": (1.6, 7.3), "Acacia": (3.5, 6.0), "SnowAcacia": (3.7, 6.3),
    "Bush": (1.3, 1.2), "DryBush": (1.3, 1.2), "SnowBush": (1.7, 1.5), "DeadTree": (1.2, 4.5),
    "Rock": (1.2, 0.6), "Boulder": (1.2, 1.3), "Menhir": (0.7, 3.2), "Log": (2.1, 0.6), "Stump": (0.5, 0.6),
    "Fence": (2.1, 1.2), "Reeds": (0.5, 1.9), "Windmill": (1.6, 12.0), "Trough": (1.3, 0.8),
    "Rowboat": (2.0, 0.8), "Dock": (1.5, 0.6),
}
FLAT = {"Water", "IceFloe", "SnowSlab", "CropRows", "Mountain", "Hill", "DryPeak", "Mesa"}
# Trunks, rocks and walls a walking animal must go round: (radius) at scale 1.
SOLID = {"PineTree": 0.4, "SnowPine": 0.4, "BroadleafTree": 0.45, "SnowBroadleaf": 0.45, "Birch": 0.3,
         "SnowBirch": 0.3, "Acacia": 0.5, "SnowAcacia": 0.5, "DeadTree": 0.4, "Rock": 1.1, "Boulder": 1.2,
         "Menhir": 0.6, "Log": 2.0, "Stump": 0.5, "Fence": 2.0, "Windmill": 1.5, "Trough": 1.2, "HayBale": 1.0}


def prefab_points(kind):
    """Body (the root capsule's centre) and head points above the feet, read from the prefab."""
    try:
        root = load_prefab(kind)
    except (OSError, ValueError, KeyError):
        return FALLBACK_POINTS[kind]
    body = next((c.get("center", [0, 0, 0])[1] for c in root.get("components", [])
                 if c.get("type") == "CapsuleCollider"), None)

    def find_head(o, y, s):
        t = o.get("transform", {})
        sc = t.get("scale", 1)
        sc = sc if isinstance(sc, (int, float)) else sc[1]
        y = y + s * t.get("position", [0, 0, 0])[1]
        if o.get("tag") == "Head":
            centre = next((c.get("center", [0, 0, 0])[1] for c in o.get("components", [])
                           if c.get("type") == "CapsuleCollider"), 0)
            return y + s * sc * centre
        for child in o.get("children", []):
            h = find_head(child, y, s * sc)
            if h is not None:
                return h
        return None

    head = find_head(root, 0.0, 1.0)
    fb = FALLBACK_POINTS[kind]
    return (body if body is not None else fb[0], head if head is not None else fb[1])


def load_prefab(kind):
    with open(os.path.join(PREFABS, f"{kind}.json")) as f:
        return json.load(f)["object"]


def plain(o):
    """A copy of a prefab part with nothing a shot can strike: no colliders, bodies, tags or layers."""
    out = {k: v for k, v in o.items() if k not in ("layer", "tag", "components", "children")}
    comps = [c for c in o.get("components", []) if not c.get("type", "").endswith(("Collider", "Rigidbody"))]
    if comps:
        out["components"] = comps
    if o.get("children"):
        out["children"] = [plain(c) for c in o["children"]]
    return out


class Flier:
    """A bird that only flies by: the prefab's rig flapping its flight clip round a closed path, with no
    receiver, behaviour or collider, in none of the level script's lists."""

    def __init__(self, name, kind, points, speed, scale=1.0, clip="Walk"):
        self.name = name
        self.kind = kind
        self.points = points
        self.speed = speed
        self.scale = scale
        self.clip = clip

    def instance(self):
        root = load_prefab(self.kind)
        (ax, ay, az), (bx, _, bz) = self.points[0], self.points[1]
        clip = f"animals/{self.kind}/{self.clip}"
        return {"name": self.name,
                "transform": {"position": [r2(ax), r2(ay), r2(az)],
                              "rotation": [0, round(math.degrees(math.atan2(bx - ax, bz - az)), 1), 0],
                              "scale": r2(self.scale)},
                "components": [{"type": "Animation", "clips": [clip], "clip": clip, "playAutomatically": True},
                               {"type": "SplineMover", "path": f"../../Paths/{self.name}Path", "speed": r2(self.speed),
                                "loopType": "Loop", "startOnAwake": True}],
                "children": [plain(c) for c in root.get("children", [])]}

    def path_object(self):
        return {"name": f"{self.name}Path", "components": [{
            "type": "SplinePath", "closed": True, "points": [[r2(x), r2(y), r2(z)] for x, y, z in self.points]}]}


def call(method, arg=None, target=".", component="AnimalBehaviour"):
    c = {"target": target, "component": component, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


ESCAPE = call("animalEscaped", {"object": "."})
GRAZE = call("ReachedEndPoint", "Idle")
ATTACK = call("OnPlayerDeath_AK", {"object": "."}, target="/GamePlayManager", component="GamePlayManager")


class Animal:
    """One animal of a level: its prefab, behaviour figures, path and waypoint calls."""

    def __init__(self, name, kind, kind_of=TARGET, **behaviour):
        self.name = name
        self.kind = kind
        self.target_type = kind_of
        self.behaviour = behaviour
        self.points = []       # world points of the path; the first is where it stands
        self.end = None        # the calls at the last waypoint
        self.loop = None       # "Loop" for closed circuits
        self.speed = behaviour.get("_walkSpeed", 1.0)
        self.moving = False    # listed in _sMs: the level starts its path
        self.other = kind_of == OTHER

    def length(self):
        return sum(math.dist(a, b) for a, b in zip(self.points, self.points[1:]))

    def heading(self):
        (ax, _, az), (bx, _, bz) = self.points[0], self.points[1]
        return math.degrees(math.atan2(bx - ax, bz - az))

    def instance(self):
        b = {"type": "AnimalBehaviour"}
        b.update(self.behaviour)
        b[TYPE_FIELD] = self.target_type
        events = [[] for _ in self.points]
        if self.end:
            events[-1] = self.end
        while events and not events[-1]:
            events.pop()
        mover = {"type": "SplineMover", "path": f"../../Paths/{self.name}Path", "speed": r2(self.speed),
                 "loopType": self.loop or "None"}
        if events:
            mover["events"] = events
        x, y, z = self.points[0]
        return {"prefab": f"prefabs/animals/{self.kind}", "name": self.name,
                "transform": {"position": [r2(x), r2(y), r2(z)], "rotation": [0, round(self.heading(), 1), 0]},
                "components": [b, mover]}

    def path_object(self):
        path = {"type": "SplinePath", "points": [[r2(x), r2(y), r2(z)] for x, y, z in self.points]}
        if self.loop:
            path["closed"] = True
        return {"name": f"{self.name}Path", "components": [path]}


class Herd:
    """The animals of one level and the checks that keep them in sight."""

    def __init__(self, L):
        self.L = L
        self.animals = []
        self.fliers = []    # decor birds, under the level's Birds object
        self.vehicles = []  # cars and people among the animals: instance(), path_object(), moving
        self.notes = []
        self.screens = []
        self.solids = []
        self.waters = []
        for o in L.static + L.summer + L.winter:
            self._collect(o)

    def _collect(self, o):
        comps = o.get("components", [])
        if o.get("tag") == "Water":
            x, y, z = o["transform"]["position"]
            self.waters.append((x, z, 0.5 * o["transform"]["scale"][0], y))
            return
        model = next((c["model"].split("/")[-1] for c in comps if c.get("type") == "ModelInstance"), None)
        if model is None or model in FLAT:
            return
        t = o.get("transform", {})
        x, y, z = t.get("position", [0, 0, 0])
        if math.hypot(x - self.L.vx, z - self.L.vz) < 4:
            return  # the stand or post the player is on
        s = t.get("scale", 1)
        sx, sy, sz = (s, s, s) if isinstance(s, (int, float)) else s
        if model in SCREENS:
            r, h = SCREENS[model]
        else:
            box = next((c for c in comps if c.get("type") == "BoxCollider"), None)
            cap = next((c for c in comps if c.get("type") == "CapsuleCollider"), None)
            if box:
                r = 0.5 * math.hypot(box["size"][0], box["size"][2])
                h = box.get("center", [0, 0, 0])[1] + 0.5 * box["size"][1]
            elif cap:
                r, h = cap["radius"], cap.get("center", [0, 0, 0])[1] + 0.5 * cap["height"]
            else:
                r, h = 1.5, 3.0
        scale_r = max(sx, sz)
        self.screens.append((x, z, r * scale_r, y + h * sy))
        if model in SOLID:
            self.solids.append((x, z, SOLID[model] * scale_r))
        elif model not in SCREENS:
            self.solids.append((x, z, r * scale_r))

    # --- where things are -----------------------------------------------------------------------
    def ground(self, x, z):
        return self.L.h(x, z) + GRASS_LIFT

    def eye(self):
        L = self.L
        return (L.vx, L.vantage_floor() + EYE, L.vz)

    def polar(self, d, bearing):
        """World (x, z) at distance d from the vantage point, `bearing` degrees right of the view."""
        a = math.radians(self.L.yaw + bearing)
        return self.L.vx + d * math.sin(a), self.L.vz + d * math.cos(a)

    def walk(self, controls, step=4.0):
        """A ground path through (distance, bearing) control points, a point every `step` units,
        pushed clear of trunks and rocks."""
        pts = [self.polar(d, b) for d, b in controls]
        out = []
        for (ax, az), (bx, bz) in zip(pts, pts[1:]):
            n = max(1, int(math.ceil(math.hypot(bx - ax, bz - az) / step)))
            for k in range(n):
                out.append(self._clear(ax + (bx - ax) * k / n, az + (bz - az) * k / n))
        out.append(self._clear(*pts[-1]))
        return [(x, self.ground(x, z), z) for x, z in out]

    def _clear(self, x, z, margin=1.0):
        for _ in range(8):
            moved = False
            for sx, sz, r in self.solids:
                d = math.hypot(x - sx, z - sz)
                if d < r + margin:
                    if d < 1e-6:
                        x, d = x + 0.01, 0.01
                    k = (r + margin) / d
                    x, z = sx + (x - sx) * k, sz + (z - sz) * k
                    moved = True
            if not moved:
                break
        return x, z

    # --- checks ---------------------------------------------------------------------------------
    def angles(self, p):
        ex, ey, ez = self.eye()
        x, y, z = p
        yaw = math.degrees(math.atan2(x - ex, z - ez)) - self.L.yaw
        yaw = (yaw + 180) % 360 - 180
        pitch = math.degrees(math.atan2(y - ey, math.hypot(x - ex, z - ez)))
        return yaw, pitch

    def in_limits(self, p, margin=4.0):
        """Inside the look limits. The look's pitch grows downwards: minY bounds the view upwards."""
        yaw, pitch = self.angles(p)
        lo_x, hi_x, lo_y, hi_y = self.L.look
        m = margin * 0.5
        return lo_x + margin <= yaw <= hi_x - margin and lo_y + m <= -pitch <= hi_y - m

    def sees(self, p, skip=None):
        """True when nothing stands between the eye and `p`."""
        ex, ey, ez = self.eye()
        x, y, z = p
        d = math.dist((ex, ey, ez), p)
        steps = max(2, int(d / 0.5))
        others = [a for a in self.animals if a is not skip]
        for i in range(4, steps - 1):
            t = i / steps
            qx, qy, qz = ex + (x - ex) * t, ey + (y - ey) * t, ez + (z - ez) * t
            if qy < self.L.h(qx, qz) + 0.12:
                return False
            for sx, sz, r, top in self.screens:
                if qy < top and (qx - sx) ** 2 + (qz - sz) ** 2 < r * r:
                    return False
            for a in others:
                ax, ay, az = a.points[0]
                if qy < ay + 2.2 and (qx - ax) ** 2 + (qz - az) ** 2 < 1.6 ** 2 and t < 0.97:
                    return False
        return True

    def visible(self, animal, p=None):
        x, y, z = p or animal.points[0]
        body, head = prefab_points(animal.kind)
        return all(self.sees((x, y + h, z), animal) for h in (body, head))

    def add(self, animal, points, on_ground=True):
        animal.points = points
        x, y, z = points[0]
        body = (x, y + prefab_points(animal.kind)[0], z)
        if not self.in_limits(body):
            self.notes.append(f"{animal.name} outside the look limits {tuple(round(v) for v in self.angles(body))}")
        if not self.visible(animal):
            self.notes.append(f"{animal.name} hidden from the vantage point")
        if on_ground and not self.dry_and_clear(points):
            self.notes.append(f"{animal.name}'s path runs through water or scenery")
        self.animals.append(animal)
        return animal

    def dry_and_clear(self, points):
        for x, _, z in points:
            if any(math.hypot(x - sx, z - sz) < r + 0.3 for sx, sz, r in self.solids):
                return False
            if any(math.hypot(x - wx, z - wz) < r and self.L.h(x, z) < wy + 0.05 for wx, wz, r, wy in self.waters):
                return False
        return True

    # --- the level data -------------------------------------------------------------------------
    def objects(self):
        return [a.instance() for a in self.animals] + [v.instance() for v in self.vehicles]

    def paths(self):
        return ([a.path_object() for a in self.animals] + [v.path_object() for v in self.vehicles] +
                [f.path_object() for f in self.fliers])

    def decor(self):
        return [f.instance() for f in self.fliers]

    def script(self):
        return {"_animals": [f"./Animals/{a.name}" for a in self.animals if not a.other],
                "_otherAnimals": [f"./Animals/{a.name}" for a in self.animals if a.other],
                "_sMs": [f"./Animals/{a.name}" for a in self.animals + self.vehicles if a.moving]}


# --- the levels ----------------------------------------------------------------------------------------

def deer(name, kind, kind_of=TARGET, **figures):
    f = {"animalType": "Terrestial", "HitSoundNo": 2, "startAnimState": "Idle", "timeBeforeWalk": 25,
         "_walkSpeed": 1.2, "_runSpeed": 7, "timeBeforeRun": 1, "_alertAnimState": "Alert",
         "_runAnimState": "Run", "_deathAnimState": "Death", "HeadshotKill": False, "isExploded": False}
    f.update(figures)
    return Animal(name, kind, kind_of, **f)


def beast(name, kind, kind_of=TARGET, sound=1, **figures):
    """Boars, cattle, horses and big cats: a deer's figures with their own death sound."""
    return deer(name, kind, kind_of, HitSoundNo=sound, **figures)


def bird(name, kind, kind_of=TARGET, **figures):
    """Ducks and swans: no death sound, the fast flap for the alert and the run."""
    return deer(name, kind, kind_of, HitSoundNo=3, _alertAnimState="Run", **figures)


def escape_walk(herd, animal, controls):
    herd.add(animal, herd.walk(controls))
    animal.end = [ESCAPE]
    return animal


def graze_walk(herd, animal, controls):
    herd.add(animal, herd.walk(controls))
    animal.end = [GRAZE]
    return animal


def level_00(h):
    # One deer per mode, each at its own spot in the glade; 90 units of walk, the last into the trees.
    spots = [("RedStag", [(50, -10), (46, -3), (49, 5), (56, 10), (60, 3), (66, -4), (74, 0), (82, 10),
                          (92, 16), (104, 20)]),
             ("Reindeer", [(55, 14), (50, 7), (46, -2), (50, -10), (57, -8), (63, -14), (70, -20), (82, -24),
                           (94, -26), (104, -26), (110, -27)]),
             ("WhiteTailDeer", [(47, 2), (52, -3), (58, -2), (62, 6), (58, 14), (62, 22), (70, 26), (76, 34),
                                (84, 40), (92, 44), (100, 46)])]
    for kind, controls in spots:
        escape_walk(h, deer(kind, kind), controls)


def level_01(h):
    pond = h.L.marks["pond"]
    a = escape_walk(h, deer("StagA", "RedStag", timeBeforeWalk=6),
                    [(58, -18), (63, -22), (70, -24), (80, -28), (92, -30), (108, -30), (122, -28)])
    b = escape_walk(h, deer("StagB", "RedStag", timeBeforeWalk=12),
                    [(66, 4), (70, -2), (78, 0), (88, 6), (100, 10), (112, 12), (125, 14)])
    px, pz, pr = pond
    d_pond = math.hypot(px - h.L.vx, pz - h.L.vz)
    b_pond = math.degrees(math.atan2(px - h.L.vx, pz - h.L.vz))
    c = graze_walk(h, deer("StagC", "RedStag", timeBeforeWalk=18),
                   [(60, 12), (64, 16), (d_pond - pr - 6, b_pond - 4), (d_pond - pr - 1.5, b_pond - 1)])
    # Birds wheel over the meadow, high enough to clear the stags' line and low enough to be in view.
    for i, (d, bearing, radius, height, turn) in enumerate(((70, -22, 16, 11, 1), (84, 6, 22, 14, -1),
                                                            (64, 26, 12, 9, 1))):
        cx, cz = h.polar(d, bearing)
        top = h.ground(cx, cz) + height
        pts = []
        for k in range(12):
            a = turn * k * math.tau / 12 + i
            pts.append((cx + radius * math.cos(a), top + 1.5 * math.sin(2 * a), cz + 0.8 * radius * math.sin(a)))
        h.fliers.append(Flier(f"Bird{i}", "Duck", pts, speed=6 + i, scale=1.4))
    return a, b, c


def level_02(h):
    # The herd charges out of the gully from 50 to 60 units; each path ends 2.5 units before the player.
    bearings = [-14, -6, 3, 10, 17, -20]
    for i, bearing in enumerate(bearings):
        start = 51 + 1.8 * i
        boar = beast(f"Boar{i}", "WildBoar", timeBeforeWalk=30, timeBeforeRun=1 + i, _runSpeed=6,
                     _walkSpeed=1.5, isExploded=True)
        controls = [(start, bearing), (start * 0.6, bearing * 0.6), (start * 0.3, bearing * 0.25), (2.5, 0)]
        h.add(boar, h.walk(controls, step=3.0))
        boar.end = [ATTACK]


def level_04(h):
    # Boars root about the pasture and leave through the gap in the far fence; the cows graze.
    px0, px1, pz0, pz1 = h.L.marks["pasture"]
    vz = h.L.vz

    def rel(x, z):
        return math.hypot(x - h.L.vx, z - vz), math.degrees(math.atan2(x - h.L.vx, z - vz))

    gap = rel(12, pz1 + 1)
    out = rel(16, pz1 + 14)
    boars = [
        [rel(-18, pz0 + 10), rel(-22, pz0 + 18), rel(-14, pz0 + 26), rel(-2, pz0 + 30), rel(6, pz1 - 8), gap, out],
        [rel(14, pz0 + 8), rel(22, pz0 + 14), rel(26, pz0 + 24), rel(18, pz0 + 32), rel(14, pz1 - 6), gap, out],
        [rel(-4, pz0 + 16), rel(2, pz0 + 12), rel(8, pz0 + 18), rel(4, pz0 + 28), rel(10, pz1 - 4), gap, out],
    ]
    for i, controls in enumerate(boars):
        escape_walk(h, beast(f"Boar{i}", "WildBoar", timeBeforeWalk=8 + 7 * i, _walkSpeed=0.8, _runSpeed=6),
                    controls)
    cows = [(-30, pz0 + 12), (-26, pz0 + 32), (30, pz0 + 30), (32, pz0 + 12), (-10, pz1 - 10), (22, pz0 + 40)]
    for i, (x, z) in enumerate(cows):
        yaw = 70 + 50 * i
        dx, dz = 6 * math.sin(math.radians(yaw)), 6 * math.cos(math.radians(yaw))
        cow = beast(f"Cow{i}", "Cow", OTHER, sound=0, timeBeforeWalk=10 + 4 * i, _walkSpeed=0.6, _runSpeed=3,
                    _alertAnimState="Idle", _runAnimState="Run")
        graze_walk(h, cow, [rel(x, z), rel(x + dx, z + dz)])


def level_05(h):
    # Four deer at the forest edge; only head shots count, so there is one more than the objective.
    herd = [("StagA", "RedStag", [(78, -14), (76, -6), (78, 2), (82, 0), (84, -8), (86, -18), (90, -28), (98, -34),
                                  (110, -36), (122, -36)]),
            ("DoeA", "Doe", [(84, -3), (82, 5), (84, 13), (88, 16), (92, 10), (94, 0), (98, -8), (108, -12),
                             (120, -14)]),
            ("DoeB", "Doe", [(90, 8), (88, 0), (88, -8), (92, -12), (96, -6), (100, 4), (104, 14), (112, 20),
                             (122, 22)]),
            ("WhiteTail", "WhiteTailDeer", [(74, 16), (76, 8), (80, 2), (84, 8), (86, 18), (90, 26), (98, 32),
                                            (108, 34), (118, 34)])]
    for name, kind, controls in herd:
        escape_walk(h, deer(name, kind, timeBeforeWalk=40, HeadshotKill=True), controls)


def level_06(h):
    # The herd walks when the level starts and is alerted at once: it runs 140 units across the valley.
    herd = [("StagA", "RedStag", 92, -26), ("DoeA", "Doe", 98, -28), ("DoeB", "Doe", 86, -24),
            ("StagB", "RedStag", 106, -25), ("DoeC", "Doe", 102, -30)]
    for i, (name, kind, d, bearing) in enumerate(herd):
        a = deer(name, kind, startAnimState="Walk", timeBeforeWalk=0, timeBeforeRun=2 + i % 3, _runSpeed=5)
        x0, z0 = h.polar(d, bearing)
        controls = []
        for k in range(8):
            t = k / 7
            x = x0 + 140 * t
            z = z0 + 14 * math.sin(t * math.pi) + 6 * t
            controls.append((math.hypot(x - h.L.vx, z - h.L.vz), math.degrees(math.atan2(x - h.L.vx, z - h.L.vz))))
        escape_walk(h, a, controls)
        a.moving = True


def level_07(h):
    L = h.L
    cx, cz, radius = L.marks["lake"]
    level = L.water_level
    # Flying ducks circle the lake twice, low where they pass near, and leave over the trees: the path is
    # their whole flight, long enough to be shot at after the flock is alerted.
    ex, ey, ez = h.eye()
    lap_z, lap_a, lap_b = cz - 8, 0.9 * radius, 0.6 * radius
    for i in range(4):
        turn = 1 if i % 2 == 0 else -1
        phase = -math.pi / 2 + turn * (0.35 + 0.3 * i)
        pts = []
        for k in range(25):
            a = phase + turn * k * math.tau / 12
            x, z = cx + lap_a * math.cos(a), lap_z + lap_b * math.sin(a)
            d = math.hypot(x - ex, z - ez)
            pts.append((x, ey + 0.1 * d + 0.6 * (i % 2), z))
        lx, _, lz = pts[-1]
        away = 1 if lx >= cx else -1
        pts += [(lx + away * 45, ey + 16, lz + 25), (lx + away * 95, ey + 24, lz + 40)]
        duck = bird(f"Duck{i}", "Duck", animalType="Flying", startAnimState="Walk", timeBeforeWalk=0,
                    timeBeforeRun=0, _walkSpeed=4, _runSpeed=9)
        h.add(duck, pts, on_ground=False)
        duck.speed = 4
        duck.end = [ESCAPE]
        duck.moving = True
    # Two ducks swim near the middle with their bodies a little under the surface; they paddle and stop.
    for i, (side, d) in enumerate(((-9, 58), (11, 66))):
        x, z = L.vx + side, L.vz + d
        swim = bird(f"SwimmingDuck{i}", "SwimmingDuck", timeBeforeWalk=12 + 8 * i, _walkSpeed=0.5, _runSpeed=1.5)
        y = level - 0.1
        dx = 5 if i == 0 else -5
        h.add(swim, [(x, y, z), (x + dx * 0.5, y, z + 1.5), (x + dx, y, z + 2)], on_ground=False)
        swim.end = [GRAZE]
    # Swans circle the lake and must not be shot.
    for i, (r, y, phase) in enumerate(((30, 8, 0.5), (22, 7, math.pi))):
        pts = []
        for k in range(12):
            a = phase + k * math.tau / 12
            pts.append((cx + r * math.cos(a), level + y, cz - 6 + 0.7 * r * math.sin(a)))
        swan = bird(f"Swan{i}", "Swan", OTHER, animalType="Flying", startAnimState="Walk", timeBeforeWalk=0,
                    timeBeforeRun=0, _walkSpeed=3, _runSpeed=6)
        h.add(swan, pts, on_ground=False)
        swan.speed = 3
        swan.loop = "Loop"
        swan.moving = True


def level_08(h):
    # The boars root about the clearing, left of the camp, and drift off into the trees; unhurried, they
    # are still there when the jeep is back after 75 s. The jeep comes down the track from the right.
    from poachers import poachers

    boars = [[(66, -18), (62, -24), (66, -30), (72, -27), (78, -33), (86, -38), (98, -42), (112, -44)],
             [(74, -6), (70, -12), (76, -16), (82, -12), (86, -20), (94, -28), (106, -34), (118, -37)],
             [(82, -22), (86, -16), (80, -10), (76, -4), (84, 0), (92, -8), (104, -16), (118, -20)]]
    for i, controls in enumerate(boars):
        escape_walk(h, beast(f"Boar{i}", "WildBoar", timeBeforeWalk=20 + 8 * i, _walkSpeed=0.8, _runSpeed=6),
                    controls)
    # It comes out of the trees: the last stretch to the camp must be in view.
    jeep, _ = poachers(h, h.L)
    seen = jeep.seconds_in_sight(h)
    if seen < 25:
        h.notes.append(f"the jeep in sight for only {seen:.0f} s of its way back")


def level_09(h):
    # The cats wait at the head of the gorge until a shot, then charge; each path ends 2.5 units short.
    cats = [("LionA", "Lion", 84, -10, 1), ("LionB", "Lion", 96, 8, 2), ("Tiger", "Tiger", 76, 18, 1)]
    for name, kind, d, bearing, tbr in cats:
        cat = beast(name, kind, timeBeforeWalk=999, timeBeforeRun=tbr, _runSpeed=9, _walkSpeed=1.2)
        controls = [(d, bearing), (d * 0.66, bearing * 0.5), (d * 0.33, bearing * 0.2), (2.5, 0)]
        h.add(cat, h.walk(controls))
        cat.end = [ATTACK]


def level_13(h):
    elk = [("ElkA", [(135, -14), (140, -20), (150, -26), (165, -30), (182, -32)]),
           ("ElkB", [(148, 4), (152, 0), (160, 6), (172, 10), (188, 12)]),
           ("ElkC", [(126, 10), (132, 12), (144, 10), (158, 8), (176, 6)])]
    for i, (name, controls) in enumerate(elk):
        escape_walk(h, deer(name, "Elk", timeBeforeWalk=20 + 10 * i), controls)
    for i, controls in enumerate(([(142, -4), (146, -8), (150, -6)], [(128, -26), (133, -28), (137, -25)])):
        horse = beast(f"Horse{i}", "Horse", OTHER, sound=0, timeBeforeWalk=15 + 10 * i, _walkSpeed=0.8,
                      _runSpeed=5, _alertAnimState="Idle")
        graze_walk(h, horse, controls)


POPULATE = {0: level_00, 1: level_01, 2: level_02, 4: level_04, 5: level_05, 6: level_06, 7: level_07,
            8: level_08, 9: level_09, 13: level_13}


def populate(L):
    """The level's herd, or None for a level without animals."""
    build = POPULATE.get(L.index)
    if not build:
        return None
    herd = Herd(L)
    build(herd)
    return herd
