"""The level object being built: terrain, placed props, the mode variants, lights and markers."""

import copy
import math
import random

from terrain import HeightField

EYE = 1.7            # the player's eye above the vantage floor
GRASS_LIFT = 0.05    # the summer ground over the height field (and its collider)
SNOW_LIFT = 0.14     # the snow ground over the height field

TREE_SIZES = {"pine": (1.2, 1.9), "oak": (1.05, 1.55), "birch": (1.0, 1.4), "acacia": (1.0, 1.4),
              "bush": (0.7, 1.3), "drybush": (0.7, 1.3)}

# Trunk and wall colliders by model: (kind, size or (radius, height), centre); scaled with the instance.
COLLIDERS = {
    "PineTree": ("capsule", (0.28, 4.0), (0, 2.0, 0)),
    "SnowPine": ("capsule", (0.28, 4.0), (0, 2.0, 0)),
    "BroadleafTree": ("capsule", (0.3, 4.0), (0, 2.0, 0)),
    "SnowBroadleaf": ("capsule", (0.3, 4.0), (0, 2.0, 0)),
    "Birch": ("capsule", (0.2, 5.0), (0, 2.5, 0)),
    "SnowBirch": ("capsule", (0.2, 5.0), (0, 2.5, 0)),
    "Acacia": ("capsule", (0.3, 4.0), (0, 2.0, 0)),
    "SnowAcacia": ("capsule", (0.3, 4.0), (0, 2.0, 0)),
    "DeadTree": ("capsule", (0.26, 4.4), (0, 2.2, 0)),
    "Rock": ("box", (1.9, 1.0, 1.5), (0, 0, 0)),
    "Boulder": ("box", (1.9, 1.4, 1.6), (0, 0.45, 0)),
    "Menhir": ("box", (1.0, 3.2, 0.6), (0, 1.4, 0)),
    "Log": ("box", (4.0, 0.6, 0.6), (0, 0.28, 0)),
    "Cabin": ("box", (6.0, 4.4, 5.0), (0, 2.2, 0)),
    "Barn": ("box", (10.0, 8.5, 14.0), (0, 4.25, 0)),
    "Silo": ("capsule", (2.2, 14.2), (0, 7.1, 0)),
    "HayBale": ("box", (1.3, 1.5, 1.5), (0, 0.75, 0)),
    "HouseA": ("box", (7.0, 7.6, 8.0), (0, 3.8, 0)),
    "HouseB": ("box", (7.0, 7.6, 8.0), (0, 3.8, 0)),
    "HouseC": ("box", (7.0, 7.6, 8.0), (0, 3.8, 0)),
    "Shop": ("box", (8.0, 4.8, 8.0), (0, 2.4, 0)),
    "Fountain": ("box", (5.0, 0.6, 5.0), (0, 0.3, 0)),
    "PrisonWall": ("box", (10.0, 5.2, 0.6), (0, 2.6, 0)),
    "MudWall": ("box", (10.0, 3.3, 0.8), (0, 1.65, 0)),
    "CellBlock": ("box", (30.0, 7.4, 10.0), (0, 3.7, 0)),
    "WatchTower": ("box", (3.4, 2.4, 3.4), (0, 8.2, 0)),
    "Warehouse": ("box", (14.0, 7.0, 10.0), (0, 3.5, 0)),
    "Booth": ("box", (2.6, 2.7, 2.6), (0, 1.35, 0)),
    "JerseyBarrier": ("box", (3.0, 0.85, 0.7), (0, 0.42, 0)),
    "Sandbags": ("box", (3.0, 1.0, 0.6), (0, 0.5, 0)),
    "Crate": ("box", (1.0, 1.0, 1.0), (0, 0.5, 0)),
    "Barrel": ("capsule", (0.3, 0.9), (0, 0.45, 0)),
    "Tent": ("box", (3.4, 1.5, 3.0), (0, 0.75, 0)),
    "TermiteMound": ("capsule", (0.8, 2.6), (0, 1.3, 0)),
    "Cactus": ("capsule", (0.3, 3.2), (0, 1.6, 0)),
    "Mesa": ("capsule", (0.9, 1.0), (0, 0.5, 0)),
}


def r2(v):
    return round(float(v), 2)


def rotate_y(x, z, yaw):
    a = math.radians(yaw)
    return x * math.cos(a) + z * math.sin(a), -x * math.sin(a) + z * math.cos(a)


def obj(name, pos=None, rot=None, scale=None, components=None, children=None, active=None, tag=None, layer=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    t = {}
    if pos is not None:
        t["position"] = [r2(v) for v in pos]
    if rot is not None and any(abs(v) > 1e-6 for v in rot):
        t["rotation"] = [round(float(v), 1) for v in rot]
    if scale is not None:
        if isinstance(scale, (int, float)):
            if abs(scale - 1) > 1e-6:
                t["scale"] = r2(scale)
        else:
            t["scale"] = [r2(v) for v in scale]
    if t:
        o["transform"] = t
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def collider_for(model):
    shape = COLLIDERS.get(model)
    if not shape:
        return None
    kind, size, centre = shape
    if kind == "box":
        return {"type": "BoxCollider", "size": list(size), "center": list(centre)}
    return {"type": "CapsuleCollider", "radius": size[0], "height": size[1], "center": list(centre)}


def mesh_box(size, color, material=None):
    m = {"type": "MeshRenderer", "mesh": {"shape": "box", "size": [r2(s) for s in size],
                                          "color": [round(c, 3) for c in color], "flat": True}}
    if material:
        m["material"] = material
    return m


class Level:
    def __init__(self, index, name, width, amplitude, frequency, dist, look, seed=None, moving=False,
                 flags=None, back=50):
        self.index = index
        self.name = name
        self.title = f"Level{index + 1:02d}"
        self.seed = seed if seed is not None else 1009 + 7919 * index
        self.rng = random.Random(self.seed)
        self.hf = HeightField(width, amplitude, frequency, self.seed % 997 + 3)
        self.width = width
        self.half = width / 2
        self.dist = dist
        self.look = look
        self.moving = moving
        self.flags = flags or {}
        self.vx, self.vz = 0.0, -self.half + back
        self.yaw = 0.0
        self.floor = 0.0  # the vantage floor above the ground (a stand, a tower)
        self.vy = None    # absolute vantage floor height, when not the ground's (vehicles)
        self.static, self.summer, self.winter = [], [], []
        self.lamps = []     # (x, y, z, colour, intensity, range) point lights at night
        self.glows = []     # small unlit shapes that show only at night
        self.extra = []     # more children of the level root (vehicle, paths)
        self.unbatched = []  # paths below StaticEnvironment that move, kept out of its batch
        self.blocked = []   # (x, z, radius): no vegetation here
        self.rects = []     # (x0, z0, x1, z1): no vegetation here
        self.sun = (42, 25)           # pitch, yaw of the daylight
        self.sun_color = [1.0, 0.95, 0.84]
        self.sun_intensity = 0.75
        self.moon = (38, -35)
        self.ground = None  # palette of the summer ground
        self.snowfall = True
        self.rain = False       # rain round the player in the day and night variants
        self.overcast = None    # (day, night) AtmosphereOverride components: the sky of a storm
        self.water_level = None
        self.collide_test = None  # the targets float here where the ground is lower (lakes)
        self.counts = {}
        self.marks = {}     # places the animals need: pond, pasture, lake
        self.warnings = []

    # --- geometry -------------------------------------------------------------------------------
    @property
    def dmid(self):
        return 0.5 * (self.dist[0] + self.dist[1])

    def ahead(self, d, side=0.0):
        """World (x, z) at distance d along the view and `side` to its right."""
        dx, dz = rotate_y(side, d, self.yaw)
        return self.vx + dx, self.vz + dz

    def h(self, x, z):
        return self.hf.surface(x, z)

    def vantage_floor(self):
        return self.vy if self.vy is not None else self.h(self.vx, self.vz) + self.floor

    def eye(self):
        """Where the player's eye is: the game puts the player rig, whose origin is the eye, at the vantage
        point. A standing player's eye is EYE above the floor; a ride's seat height is its eye already."""
        return self.vy if self.vy is not None else self.vantage_floor() + EYE

    def in_corridor(self, x, z, margin=0.0):
        """Inside the wedge between the vantage and just past the far targets."""
        dx, dz = x - self.vx, z - self.vz
        lx, lz = rotate_y(dx, dz, -self.yaw)
        if lz < -6 or lz > self.dist[1] + 18:
            return math.hypot(dx, dz) < 9 + margin
        return abs(lx) < 7 + 0.42 * max(lz, 0) + margin

    def free(self, x, z, r=0.0):
        if abs(x) > self.half - 4 or abs(z) > self.half - 4:
            return False
        for bx, bz, br in self.blocked:
            if math.hypot(x - bx, z - bz) < br + r:
                return False
        for x0, z0, x1, z1 in self.rects:
            if x0 - r <= x <= x1 + r and z0 - r <= z <= z1 + r:
                return False
        return True

    def block(self, x, z, r):
        self.blocked.append((x, z, r))

    def block_sight(self, x, z, reach=30.0, r=1.6):
        """Keeps the last `reach` units of the line from the vantage to (x, z) clear, so nothing placed
        later covers someone standing there."""
        d = math.hypot(x - self.vx, z - self.vz)
        for k in range(int(reach / r) + 1):
            f = max(0.0, 1.0 - k * r / d)
            self.block(self.vx + (x - self.vx) * f, self.vz + (z - self.vz) * f, r)

    def block_rect(self, x0, z0, x1, z1):
        self.rects.append((min(x0, x1), min(z0, z1), max(x0, x1), max(z0, z1)))

    # --- placing things -------------------------------------------------------------------------
    def _count(self, model):
        n = self.counts.get(model, 0)
        self.counts[model] = n + 1
        return f"{model}{n}"

    def instance(self, model, x, z, yaw=0.0, scale=1.0, lift=0.0, y=None, collide=True, name=None, extra=None):
        self.hf.frozen = True
        gy = self.h(x, z) + lift if y is None else y
        comps = [{"type": "ModelInstance", "model": f"models/{model}"}]
        if collide:
            c = collider_for(model)
            if c:
                comps.append(c)
        if extra:
            comps += extra
        return obj(name or self._count(model), [x, gy, z], [0, yaw, 0], scale, comps)

    def put(self, model, x, z, yaw=0.0, scale=1.0, lift=0.0, y=None, collide=True, block=None, name=None):
        """Scenery common to every mode."""
        o = self.instance(model, x, z, yaw, scale, lift, y, collide, name)
        if block:
            self.block(x, z, block)
        self.common(o)
        return o

    def common(self, o):
        if self.moving:
            self.summer.append(o)
            self.winter.append(copy.deepcopy(o))
        else:
            self.static.append(o)

    def plant(self, kind, x, z, yaw=None, scale=None):
        """A tree or bush: the summer model in DayNightEnv, its snowy twin in SnowEnv, same place."""
        pairs = {"pine": ("PineTree", "SnowPine"), "oak": ("BroadleafTree", "SnowBroadleaf"),
                 "birch": ("Birch", "SnowBirch"), "acacia": ("Acacia", "SnowAcacia"),
                 "bush": ("Bush", "SnowBush"), "drybush": ("DryBush", "SnowBush")}
        summer, winter = pairs[kind]
        yaw = round(self.rng.uniform(0, 360)) if yaw is None else yaw
        if scale is None:
            scale = self.rng.uniform(*TREE_SIZES[kind])
        scale = round(scale, 2)
        lift = -0.15 - 0.6 * min(1.0, self.hf.slope(x, z))
        n = self.counts.get(kind, 0)
        self.counts[kind] = n + 1
        collide = self.collide_zone(x, z)
        for model, bucket in ((summer, self.summer), (winter, self.winter)):
            o = self.instance(model, x, z, yaw, scale, lift, name=f"{model}{n}", collide=collide)
            bucket.append(o)

    def collide_zone(self, x, z):
        """Trees get trunks that stop shots where shots can reach; the far backdrop needs none."""
        if self.collide_test:
            return self.collide_test(x, z)
        return math.hypot(x - self.vx, z - self.vz) < self.dist[1] * 1.5 + 40

    def face(self, x, z, tx, tz):
        """The yaw that turns a model's front (its -Z side: doors, windows) towards (tx, tz)."""
        return round(math.degrees(math.atan2(-(tx - x), -(tz - z))), 1)

    def scatter(self, kinds, count, region, spacing=4.0, corridor=True, max_slope=0.9, tries=40, scale=None):
        """Puts up to `count` plants chosen from `kinds` (weights) where region(x, z) holds."""
        names = [k for k, _ in kinds]
        weights = [w for _, w in kinds]
        placed = []
        x0, z0, x1, z1 = region[0]
        test = region[1] if len(region) > 1 else (lambda x, z: True)
        for _ in range(count):
            for _ in range(tries):
                x = self.rng.uniform(x0, x1)
                z = self.rng.uniform(z0, z1)
                if not test(x, z) or not self.free(x, z, 1.0):
                    continue
                if corridor and self.in_corridor(x, z):
                    continue
                if self.hf.slope(x, z) > max_slope:
                    continue
                if any((x - px) ** 2 + (z - pz) ** 2 < spacing * spacing for px, pz in placed):
                    continue
                placed.append((x, z))
                kind = self.rng.choices(names, weights)[0]
                self.plant(kind, x, z, scale=scale() if scale else None)
                break
        return placed

    def local(self, x, z, yaw, lx, ly, lz):
        """World point of (lx, ly, lz) on a thing standing at (x, z) turned by yaw."""
        wx, wz = rotate_y(lx, lz, yaw)
        return x + wx, self.h(x, z) + ly, z + wz

    def water(self, x, z, radius, level, ice=True):
        """Open water: shots pass its surface (layer 18) on to whatever lies below. Frozen in winter."""
        self.hf.frozen = True
        o = obj("Water" if not self.counts.get("Water") else f"Water{self.counts['Water']}", [x, level, z],
                scale=[2 * radius, 1, 2 * radius], tag="Water", layer=18,
                components=[{"type": "ModelInstance", "model": "models/Water"},
                            {"type": "BoxCollider", "size": [1, 0.2, 1], "center": [0, -0.1, 0]}])
        self.counts["Water"] = self.counts.get("Water", 0) + 1
        self.common(o)
        if ice:
            self.winter.append(self.instance("IceFloe", x, z, 0, [radius * 1.02, 1, radius * 1.02], y=level + 0.05,
                                             collide=False, name=f"Ice{self.counts['Water']}"))

    def lamp(self, x, y, z, color=(1.0, 0.82, 0.55), intensity=1.4, rng=16.0, glow=0.35, pool=0.0):
        self.lamps.append((x, y, z, color, intensity, rng))
        if glow:
            self.glow_ball(x, y, z, glow, color)
        if pool:
            self.pool(x, z, pool, color)

    def pool(self, x, z, r, color=(1.0, 0.82, 0.55), y=None):
        """The lit ground under a lamp: a faint warm disc that shows at night only."""
        gy = self.h(x, z) + 0.09 if y is None else y
        self.glows.append(obj(f"Pool{len(self.glows)}", [x, gy, z], components=[{
            "type": "MeshRenderer", "mesh": {"shape": "cylinder", "radius": r, "height": 0.02, "segments": 16,
                                             "color": [round(c, 3) for c in color]},
            "material": {"shader": "unlit", "blend": "additive", "color": [0.22, 0.2, 0.16, 1]}}]))

    def glow_ball(self, x, y, z, r, color=(1.0, 0.85, 0.55)):
        self.glows.append(obj(f"Glow{len(self.glows)}", [x, y, z], components=[{
            "type": "MeshRenderer", "mesh": {"shape": "sphere", "radius": r, "segments": 6, "rings": 4,
                                             "color": [round(c, 3) for c in color]},
            "material": {"shader": "unlit"}}]))

    def glow_box(self, x, y, z, size, yaw=0.0, color=(1.0, 0.8, 0.45)):
        self.glows.append(obj(f"Glow{len(self.glows)}", [x, y, z], [0, yaw, 0], components=[
            mesh_box(size, color, {"shader": "unlit"})]))

    def windows(self, x, z, yaw, scale, local_windows, base_y=None):
        """Lit windows of a building at night: boxes just in front of the model's panes."""
        gy = self.h(x, z) if base_y is None else base_y
        for lx, ly, lz, sx, sy, sz in local_windows:
            wx, wz = rotate_y(lx * scale, lz * scale, yaw)
            self.glow_box(x + wx, gy + ly * scale, z + wz, [sx * scale, sy * scale, sz * scale], yaw)

    def strip(self, name, points, width, color, top, thickness=0.3, line=None, collide=True):
        """A flat band (road, track, path) along a polyline at height `top`, on levelled ground."""
        parts = []
        for i in range(len(points) - 1):
            (ax, az), (bx, bz) = points[i], points[i + 1]
            length = math.hypot(bx - ax, bz - az)
            yaw = math.degrees(math.atan2(bx - ax, bz - az))
            lift = 0.004 * (i % 2)
            cx, cz = (ax + bx) / 2, (az + bz) / 2
            comps = [mesh_box([width, thickness, length + width * 0.55], color)]
            if collide:
                comps.append({"type": "BoxCollider", "size": [r2(width), r2(thickness), r2(length + width * 0.55)]})
            parts.append(obj(f"{name}{i}", [cx, top - thickness / 2 + lift, cz], [0, yaw, 0],
                             components=comps, tag="Ground" if collide else None))
            if line:
                parts.append(obj(f"{name}Line{i}", [cx, top - thickness / 2 + 0.012 + lift, cz], [0, yaw, 0],
                                 components=[mesh_box([0.2, thickness, length], line)]))
        for p in parts:
            self.common(p)

    def level_along(self, points, radius, height, step=None):
        """Levels the ground along a polyline: a chain of flat basins."""
        step = step or radius * 0.3
        for i in range(len(points) - 1):
            (ax, az), (bx, bz) = points[i], points[i + 1]
            length = math.hypot(bx - ax, bz - az)
            n = max(1, int(math.ceil(length / step)))
            for k in range(n + (1 if i == len(points) - 2 else 0)):
                t = k / n
                self.hf.flatten(ax + (bx - ax) * t, az + (bz - az) * t, radius, height)

    # --- checks ---------------------------------------------------------------------------------
    def sight_ok(self, tx, tz, body=0.8):
        ex, ez = self.vx, self.vz
        ey = self.vantage_floor() + EYE
        ty = self.h(tx, tz) + body
        d = math.hypot(tx - ex, tz - ez)
        steps = int(d)
        for i in range(2, steps - 2):
            t = i / steps
            x, z = ex + (tx - ex) * t, ez + (tz - ez) * t
            if self.h(x, z) > ey + (ty - ey) * t - 0.25:
                return False
        return True

    def check_sight(self):
        bad = []
        for d in (self.dist[0], self.dmid, self.dist[1]):
            spread = min(0.25 * d, 25.0)
            for side in (-spread, 0.0, spread):
                x, z = self.ahead(d, side)
                if not self.sight_ok(x, z):
                    bad.append((round(d), round(side)))
        return bad

    def check_pitch(self):
        """The nearest targets must sit inside the look limits below the eye."""
        ey = self.vantage_floor() + EYE
        x, z = self.ahead(self.dist[0])
        gy = self.h(x, z) if self.water_level is None else max(self.h(x, z), self.water_level)
        down = math.degrees(math.atan2(ey - gy, self.dist[0]))
        # The look's pitch grows downwards, so maxY is the limit below the horizon.
        return down, self.look[3]
