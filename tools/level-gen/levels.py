"""The twenty levels. Each builder shapes the ground around the vantage point and the target area at
the level's distances, then dresses it. The player faces +Z (the view yaw) from (vx, vz)."""

import math

import rides
from models import WINDMILL_HUB
from scene import Level, obj

WIND_PUMP_SPEED = 100  # degrees a second: a steady breeze

# Ground colours by height: {"stops": [[h, colour]...], "steep": colour, "steepness": normal.y}
def palette(stops, steep, steepness=0.8):
    return {"stops": [[h, list(c)] for h, c in stops], "steep": list(steep), "steepness": steepness}


MEADOW = palette([(-4, (0.38, 0.46, 0.22)), (-0.6, (0.36, 0.5, 0.22)), (3, (0.33, 0.5, 0.21)),
                  (9, (0.3, 0.46, 0.2)), (18, (0.4, 0.45, 0.3))], (0.47, 0.44, 0.38))
LUSH = palette([(-3, (0.5, 0.46, 0.32)), (-1.6, (0.4, 0.46, 0.24)), (-0.6, (0.32, 0.52, 0.2)), (4, (0.36, 0.55, 0.22)),
                (10, (0.3, 0.48, 0.19))], (0.44, 0.42, 0.36))
FOREST = palette([(-4, (0.3, 0.37, 0.19)), (0, (0.27, 0.4, 0.18)), (5, (0.25, 0.38, 0.17)),
                  (12, (0.3, 0.38, 0.22))], (0.38, 0.34, 0.28))
GOLDEN = palette([(-4, (0.52, 0.5, 0.28)), (0, (0.56, 0.54, 0.28)), (5, (0.5, 0.52, 0.27)),
                  (12, (0.44, 0.48, 0.28))], (0.5, 0.45, 0.36))
DRY = palette([(-3, (0.56, 0.44, 0.3)), (0, (0.64, 0.52, 0.33)), (6, (0.6, 0.48, 0.3)),
               (14, (0.56, 0.42, 0.28))], (0.54, 0.36, 0.25), 0.84)
MOOR = palette([(-3, (0.34, 0.32, 0.24)), (0, (0.3, 0.36, 0.2)), (5, (0.36, 0.34, 0.22)),
                (10, (0.32, 0.3, 0.24)), (18, (0.38, 0.36, 0.3))], (0.42, 0.42, 0.4))
ALPINE = palette([(-3, (0.42, 0.42, 0.3)), (0, (0.32, 0.46, 0.22)), (10, (0.36, 0.46, 0.25)),
                  (18, (0.45, 0.47, 0.36)), (26, (0.52, 0.52, 0.5))], (0.47, 0.46, 0.44), 0.83)
DESERT = palette([(-3, (0.72, 0.58, 0.4)), (0, (0.8, 0.66, 0.45)), (6, (0.78, 0.62, 0.42)),
                  (14, (0.74, 0.54, 0.38))], (0.66, 0.42, 0.3), 0.82)
SAVANNA = palette([(-2.5, (0.5, 0.44, 0.3)), (-1.0, (0.66, 0.6, 0.34)), (3, (0.7, 0.62, 0.36)),
                   (8, (0.62, 0.56, 0.33))], (0.6, 0.46, 0.32))
YARD = palette([(-4, (0.38, 0.46, 0.26)), (0, (0.38, 0.48, 0.26)), (6, (0.36, 0.46, 0.24))],
               (0.46, 0.43, 0.38))
SNOWY = palette([(-3, (0.82, 0.86, 0.9)), (0, (0.92, 0.94, 0.97)), (10, (0.95, 0.96, 0.98)),
                 (25, (0.97, 0.98, 1.0))], (0.6, 0.62, 0.67), 0.74)

# Lit panes of the house models at night: (x, y, z, width, height, depth) in model space.
HOUSE_WINDOWS = [(-2.2, 1.6, -4.08, 1.0, 1.0, 0.05), (2.2, 1.6, -4.08, 1.0, 1.0, 0.05),
                 (-2.2, 4.0, -4.08, 1.0, 1.0, 0.05), (2.2, 4.0, -4.08, 1.0, 1.0, 0.05)]
CABIN_WINDOWS = [(-1.9, 1.5, -2.58, 1.0, 0.8, 0.05), (1.9, 1.5, -2.58, 1.0, 0.8, 0.05), (3.08, 1.5, 0, 0.05, 0.8, 1.0)]
SHOP_WINDOWS = [(-0.6, 1.5, -4.08, 4.8, 1.6, 0.05)]

ROAD = (0.24, 0.24, 0.25)
TRACK = (0.46, 0.36, 0.24)
PAVING = (0.62, 0.6, 0.55)
CENTRE_LINE = (0.9, 0.82, 0.3)


def forest_ring(L, kinds, count, inner, centre=None, spacing=5.0, outer=None):
    """Trees everywhere farther than `inner` from `centre`."""
    cx, cz = centre or L.ahead(L.dmid)
    h = L.half - 6
    far = outer or 1e9
    L.scatter(kinds, count, ((-h, -h, h, h), lambda x, z: inner < math.hypot(x - cx, z - cz) < far),
              spacing=spacing)


def band(L, kinds, count, z0, z1, x0=None, x1=None, spacing=4.0):
    h = L.half - 6
    L.scatter(kinds, count, ((x0 if x0 is not None else -h, z0, x1 if x1 is not None else h, z1),), spacing=spacing)


def rocks(L, count, region, big=(0.6, 1.6), model="Rock", corridor=True, max_slope=2.0):
    x0, z0, x1, z1 = region
    for _ in range(count):
        for _ in range(30):
            x, z = L.rng.uniform(x0, x1), L.rng.uniform(z0, z1)
            if not L.free(x, z, 1.5) or (corridor and L.in_corridor(x, z)):
                continue
            if L.hf.slope(x, z) > max_slope:
                continue
            s = L.rng.uniform(*big)
            L.put(model, x, z, L.rng.uniform(0, 360), round(s, 2), lift=-0.25 * s)
            L.block(x, z, 1.5 * s)
            break


def backdrop(L, arc=150, count=11, kind="Mountain", size=(0.22, 0.36), height=(0.08, 0.16)):
    """Far mountains (or hills, mesas) on a ring round the terrain: they close the horizon and hide its edge.
    Each stands mostly beyond the edge and keeps well away from the vantage point and the targets."""
    w = L.width
    tx, tz = L.ahead(L.dmid)
    for i in range(count):
        a = -arc + 2 * arc * (i + L.rng.uniform(0.2, 0.8)) / count
        if arc >= 180:
            a = 360 * (i + L.rng.uniform(0.2, 0.8)) / count
        rad = w * L.rng.uniform(*size)
        ht = w * L.rng.uniform(*height)
        r = L.half + rad * L.rng.uniform(0.45, 0.7)
        yaw_rad = math.radians(a + L.yaw)
        x, z = math.sin(yaw_rad) * r, math.cos(yaw_rad) * r
        if math.hypot(x - L.vx, z - L.vz) - rad < 70 or math.hypot(x - tx, z - tz) - rad < 50:
            continue
        y = -12
        if kind == "Mesa":
            rad *= 0.5
            ht *= 1.6
        elif kind == "Hill":
            ht *= 0.7
            y = -ht * 0.35
        L.put(kind, x, z, round(L.rng.uniform(0, 360)), [rad, ht, rad], y=y, collide=False)


def fence_line(L, a, b, yaw_jitter=0.0):
    (ax, az), (bx, bz) = a, b
    length = math.hypot(bx - ax, bz - az)
    n = max(1, int(round(length / 4.0)))
    yaw = math.degrees(math.atan2(bx - ax, bz - az)) - 90
    for k in range(n):
        t = (k + 0.5) / n
        x, z = ax + (bx - ax) * t, az + (bz - az) * t
        L.put("Fence", x, z, yaw + L.rng.uniform(-yaw_jitter, yaw_jitter), [length / n / 4.0, 1, 1], lift=-0.05,
              collide=False)


def wall_line(L, model, a, b, seg=10.0, lift=-0.1):
    (ax, az), (bx, bz) = a, b
    length = math.hypot(bx - ax, bz - az)
    n = max(1, int(round(length / seg)))
    yaw = math.degrees(math.atan2(bx - ax, bz - az)) - 90
    for k in range(n):
        t = (k + 0.5) / n
        x, z = ax + (bx - ax) * t, az + (bz - az) * t
        L.put(model, x, z, yaw, [length / n / seg, 1, 1], lift=lift)


def road_route(L, name, points, top):
    L.extra.append({"name": name, "components": [{"type": "SplinePath", "points": [
        [round(x, 2), round(top, 2), round(z, 2)] for x, z in points]}]})


def overcast(top, horizon, ground, glow, ambient, fog, density):
    """A sky shut in by cloud: the sun or moon only a faint glow through it, no stars, and the haze the
    colour of the horizon."""
    return {"type": "AtmosphereOverride", "skyMaterial": {"shader": "sky", "colors": {
        "_TopColor": top, "_HorizonColor": horizon, "_GroundColor": ground, "_SunColor": glow},
        "floats": {"_SunSize": 0.09, "_Exponent": 0.7, "_Stars": 0}},
        "ambientLight": ambient + [1], "fog": True, "fogColor": fog + [1], "fogDensity": density}


STORM_DAY = overcast([0.3, 0.33, 0.37], [0.47, 0.5, 0.53], [0.28, 0.29, 0.28], [0.54, 0.56, 0.59],
                     [0.3, 0.31, 0.34], [0.45, 0.48, 0.51], 0.005)
STORM_NIGHT = overcast([0.03, 0.034, 0.045], [0.13, 0.145, 0.18], [0.04, 0.04, 0.05], [0.15, 0.16, 0.2],
                       [0.16, 0.16, 0.18], [0.14, 0.155, 0.19], 0.005)


def storm(L, strikes):
    """Lightning over the level in every mode: each emitter flashes its own light from its (bearing, pitch)
    and rolls its thunder when the storm asks it for a strike. Under it an overcast sky, rain in the day
    and night variants and a thicker, wind-driven snowfall in the snow one."""
    L.rain, L.overcast = True, (STORM_DAY, STORM_NIGHT)
    emitters = [obj(f"Lightning{i}", rot=[pitch, L.yaw + bearing, 0], components=[
        {"type": "Light", "lightType": "directional", "color": [0.82, 0.86, 1.0], "intensity": 0.0},
        {"type": "AudioSource", "clip": "Thunder", "playOnAwake": False, "spatialBlend": 0.0},
        {"type": "LightningStrike", "flashLight": ".", "thunder": ".", "minStrikeDelay": 1.0,
         "maxStrikeDelay": 8.0, "flashIntensity": 2.2, "flashSeconds": 0.15}])
        for i, (bearing, pitch) in enumerate(strikes)]
    L.common(obj("Storm", components=[{"type": "ThunderStormStarter", "thunderStormObjects": [
        f"./Lightning{i}" for i in range(len(emitters))]}], children=emitters))


def raise_vantage(L, height, radius):
    """A rise under the vantage point, which stands near its front edge so the slope below is in view."""
    bx, bz = L.ahead(-0.22 * radius)
    L.hf.flatten(bx, bz, radius, height)


# --- 0 First Blood: a meadow below the ridge --------------------------------------------------------
def level_00():
    L = Level(0, "First Blood", 256, 5.0, 0.02, (45, 60), (-40, 40, -15, 15))
    tx, tz = L.ahead(L.dmid)
    L.hf.flatten(tx, tz, 48, 0.0)
    raise_vantage(L, 4.0, 28)
    L.ground, L.sun = MEADOW, (40, 30)
    forest_ring(L, [("pine", 3), ("oak", 2)], 150, 46, spacing=5.5)
    L.scatter([("oak", 1), ("bush", 3)], 24, ((-90, L.vz + 10, 90, tz + 30),), spacing=9)
    rocks(L, 7, (-14, L.vz - 10, 14, L.vz + 10), (0.5, 1.3))
    rocks(L, 6, (-60, tz - 20, 60, tz + 30), (0.6, 1.2))
    L.put("Log", 6.5, L.vz + 3, 70, 1.0, lift=-0.05)
    L.put("Stump", -5, L.vz + 5, 0, 1.0)
    backdrop(L)
    return L


# --- 1 Meadow Stags: open meadow, an old stone wall, lone oaks --------------------------------------
def level_01():
    L = Level(1, "Meadow Stags", 320, 3.0, 0.014, (50, 80), (-50, 50, -15, 15))
    tx, tz = L.ahead(L.dmid)
    L.hf.flatten(tx, tz, 70, 0.0)
    # A pond on the right of the meadow, where one stag goes to drink.
    px, pz = L.ahead(78, 30)
    L.hf.basin(px, pz, 13, 1.4)
    raise_vantage(L, 3.2, 24)
    L.ground, L.sun = MEADOW, (48, -20)
    L.water(px, pz, 9.5, -0.55)
    L.block(px, pz, 12)
    L.marks["pond"] = (px, pz, 8.5)
    # The dry-stone wall runs across the left of the meadow and on behind it.
    for i in range(34):
        t = i / 33
        x, z = -95 + 70 * t, L.vz + 30 + 95 * t
        if L.in_corridor(x, z):
            continue
        L.put("Rock", x + L.rng.uniform(-0.4, 0.4), z, L.rng.uniform(0, 360), round(L.rng.uniform(0.55, 0.8), 2),
              lift=-0.15, block=2.5)
    for x, z in ((-58, tz - 10), (52, tz + 4), (34, tz - 28), (-38, tz + 40)):
        L.plant("oak", x, z, scale=1.5)
        L.block(x, z, 6)
    band(L, [("oak", 2), ("pine", 2), ("birch", 1)], 120, tz + 45, L.half - 8, spacing=6)
    band(L, [("pine", 2), ("oak", 1)], 50, L.vz - 40, L.vz + 30, spacing=6)
    L.scatter([("bush", 1)], 30, ((-120, L.vz + 15, 120, tz + 40),), spacing=10)
    rocks(L, 5, (-12, L.vz - 8, 12, L.vz + 8), (0.5, 1.0))
    backdrop(L, kind="Hill", count=12, size=(0.16, 0.26), height=(0.1, 0.16))
    return L


# --- 2 Boar Rush: a clearing in a close pine wood; the herd charges ---------------------------------
def level_02():
    L = Level(2, "Boar Rush", 256, 3.0, 0.03, (8, 60), (-50, 50, -10, 25), flags={"isAlerted": True})
    cx, cz = L.ahead(34)
    L.hf.flatten(cx, cz, 62, 0.0)
    raise_vantage(L, 1.2, 14)
    L.ground, L.sun = FOREST, (55, 40)
    forest_ring(L, [("pine", 5), ("oak", 1), ("birch", 1)], 260, 44, centre=(cx, cz), spacing=4.5)
    forest_ring(L, [("bush", 1)], 40, 30, centre=(cx, cz), spacing=5, outer=46)
    for i in range(7):
        a = L.rng.uniform(0, math.tau)
        r = L.rng.uniform(14, 34)
        x, z = cx + math.cos(a) * r, cz + math.sin(a) * r
        if L.in_corridor(x, z, -4) or not L.free(x, z, 2):
            continue
        L.put("Stump" if i % 2 else "Log", x, z, L.rng.uniform(0, 360), 1.0, lift=-0.05, block=3)
    rocks(L, 8, (cx - 45, cz - 45, cx + 45, cz + 45), (0.6, 1.5), model="Boulder")
    L.put("Log", -5.5, L.vz + 2.5, 100, 1.1, lift=-0.05)
    L.put("Log", 5.0, L.vz + 1.0, 75, 1.0, lift=-0.05)
    backdrop(L, kind="Hill", size=(0.18, 0.28), height=(0.12, 0.18))
    return L


# --- 3 Jailbreak: a prison yard seen from a low guard post on the near wall ---------------------------
def level_03():
    L = Level(3, "Jailbreak", 256, 2.0, 0.02, (12, 45), (-60, 60, -10, 20))
    z0, z1, xw = L.vz - 2.5, L.vz + 56, 42
    L.hf.flatten(0, (z0 + z1) / 2, 96, 0.0)
    L.ground, L.sun = YARD, (50, -35)
    L.floor = 2.15
    L.put("GuardPost", L.vx, L.vz, L.yaw + 180, 1.0, collide=False, block=4)
    # The yard floor, with snow of its own so that the winter yard is not bare earth.
    yard = [2 * xw - 1, 0.1, z1 - z0 - 1]
    L.common({"name": "YardFloor", "tag": "Ground", "transform": {"position": [0, 0.06, round((z0 + z1) / 2, 2)]},
              "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": yard,
                                                               "color": [0.55, 0.5, 0.42], "flat": True}}]})
    L.winter.append(L.instance("SnowSlab", 0, (z0 + z1) / 2, 0, [yard[0], 0.3, yard[2]], y=0.12, collide=False,
                               name="YardSnow"))
    for a, b in (((-xw, z0 - 1), (xw, z0 - 1)), ((-xw, z1), (xw, z1)),
                 ((-xw, z0 - 1), (-xw, z1)), ((xw, z0 - 1), (xw, z1))):
        wall_line(L, "PrisonWall", a, b)
    zc = (z0 + z1) / 2
    L.put("CellBlock", -xw + 8, zc + 2, L.face(-xw + 8, zc + 2, 0, zc + 2), 1.0)
    L.put("CellBlock", xw - 14, z1 - 8, 0, [0.6, 1, 1])
    L.windows(-xw + 8, zc + 2, L.face(-xw + 8, zc + 2, 0, zc + 2), 1.0,
              [(x, 5.0, -5.08, 0.9, 0.7, 0.04) for x in (-13, -6.5, 0, 6.5, 13)])
    L.put("WatchTower", -xw + 2, z1 - 2, 45, 1.0)
    L.put("WatchTower", xw - 2, z1 - 2, -45, 1.0)
    L.put("WatchTower", xw - 2, z0 + 1, -135, 1.0)
    # An exercise court in the middle of the yard.
    cx, cz = 10, L.vz + 30
    L.common({"name": "Court", "tag": "Ground", "transform": {"position": [cx, 0.14, round(cz, 2)]},
              "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": [26, 0.06, 15],
                                                               "color": [0.5, 0.5, 0.5], "flat": True}}]})
    for k, (dx, dz, sx, sz) in enumerate(((-12.4, 0, 0.2, 14), (12.4, 0, 0.2, 14), (0, -6.9, 25, 0.2),
                                          (0, 6.9, 25, 0.2), (0, 0, 0.2, 14))):
        L.common({"name": f"CourtLine{k}", "transform": {"position": [cx + dx, 0.175, round(cz + dz, 2)]},
                  "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": [sx, 0.02, sz],
                                                                   "color": [0.9, 0.9, 0.88], "flat": True}}]})
    L.put("Hoop", cx - 13.2, cz, -90, 1.0, collide=False)
    L.put("Hoop", cx + 13.2, cz, 90, 1.0, collide=False)
    for x, z in ((-12, cz - 12), (-14, cz - 4), (cx + 6, cz + 14)):
        L.put("PicnicTable", x, z, 90, 1.0)
    for x, z in ((-xw + 3, z0 + 3), (xw - 3, zc), (0, z1 - 3)):
        yaw = L.face(x, z, 0, zc)
        L.put("Floodlight", x, z, yaw, 1.0, collide=False)
        lx, ly, lz = L.local(x, z, yaw, 0, 9.0, -0.4)
        L.lamp(lx, ly, lz, (1.0, 0.95, 0.8), 1.6, 30, glow=0.5)
        px, _, pz = L.local(x, z, yaw, 0, 0, -9)
        L.pool(px, pz, 9, (1.0, 0.95, 0.8), y=0.2)
    for x, z, yaw in ((-16, L.vz + 14, 20), (-8, L.vz + 42, -10), (28, L.vz + 40, 80)):
        L.put("Bench", x, z, yaw, 1.0, collide=False)
    for x, z in ((30, L.vz + 12), (31.2, L.vz + 12.4), (30.5, L.vz + 13.6), (-20, L.vz + 50)):
        L.put("Crate", x, z, round(L.rng.uniform(0, 90)), 1.0)
    L.block_rect(-xw - 8, z0 - 8, xw + 8, z1 + 8)
    band(L, [("oak", 2), ("pine", 2)], 90, z1 + 25, L.half - 6, spacing=7)
    L.scatter([("pine", 1), ("oak", 1)], 40, ((-L.half + 6, L.vz - 40, L.half - 6, z1 + 25),
                                             lambda x, z: abs(x) > xw + 22), spacing=7)
    backdrop(L, kind="Hill", size=(0.18, 0.28), height=(0.1, 0.16))
    return L


# --- 4 Cattle Country: a farm with a wind pump, a barn, pasture fences --------------------------------
def level_04():
    L = Level(4, "Cattle Country", 320, 4.0, 0.015, (60, 90), (-45, 45, -10, 15))
    tx, tz = L.ahead(L.dmid)
    L.hf.flatten(tx, tz, 80, 0.0)
    L.hf.flatten(-60, tz + 34, 24, 0.0)
    L.hf.basin(-60, tz + 34, 20, 1.6)
    for x, z in ((80, tz + 20), (92, tz + 20), (80, tz - 4), (92, tz - 4)):
        L.hf.flatten(x, z, 22, 0.0)
    raise_vantage(L, 5.0, 24)
    L.ground, L.sun = LUSH, (38, 50)
    # Pasture, fenced with gaps for the boars.
    px0, px1, pz0, pz1 = -42, 42, tz - 22, tz + 26
    L.marks["pasture"] = (px0, px1, pz0, pz1)
    for a, b in (((px0, pz0), (-12, pz0)), ((12, pz0), (px1, pz0)), ((px0, pz0), (px0, pz1)),
                 ((px1, pz0), (px1, pz1 - 14)), ((px0, pz1), (-6, pz1))):
        fence_line(L, a, b, 2)
    L.put("Barn", 30, tz + 46, L.face(30, tz + 46, 10, tz), 1.0, block=12)
    L.put("Silo", 44, tz + 52, 0, 1.0, block=4)
    pump = L.put("Windmill", -20, tz + 36, 0, 1.0, collide=False, block=4)
    pump["children"] = [obj("Rotor", list(WINDMILL_HUB), components=[
        {"type": "ModelInstance", "model": "models/WindmillRotor"},
        {"type": "Rotate", "rot": [0, 0, 1], "speed": WIND_PUMP_SPEED}])]
    L.unbatched.append(f"{pump['name']}/Rotor")
    L.put("Trough", -16, tz + 30, 90, 1.0, collide=False)
    hy = L.face(-34, tz + 58, 0, tz)
    L.put("HouseA", -34, tz + 58, hy, 1.0, block=9)
    L.windows(-34, tz + 58, hy, 1.0, HOUSE_WINDOWS)
    by = L.face(30, tz + 46, 10, tz)
    L.lamp(*L.local(30, tz + 46, by, 0, 6.0, -7.6), (1.0, 0.8, 0.5), 1.4, 18, pool=6)
    for x, z in ((52, tz + 28), (54, tz + 31), (9, tz + 52), (61, tz + 8)):
        L.put("HayBale", x, z, L.rng.uniform(0, 180), 1.0)
    # Crop plots beside the farm; under snow they are smooth white slabs.
    for x, z in ((80, tz + 20), (92, tz + 20), (80, tz - 4), (92, tz - 4)):
        L.summer.append(L.instance("CropRows", x, z, 0, 1.0, lift=0.02, collide=False))
        L.winter.append(L.instance("SnowSlab", x, z, 0, [10.6, 1.2, 20.6], lift=0.15, collide=False))
        L.block_rect(x - 6, z - 11, x + 6, z + 11)
    # A pond by the farm.
    L.water(-60, tz + 34, 15, -0.7)
    L.block(-60, tz + 34, 18)
    L.block_rect(px0 - 2, pz0 - 2, px1 + 2, pz1 + 2)
    L.block_rect(-45, tz + 30, 60, tz + 66)
    band(L, [("oak", 3), ("pine", 1)], 70, tz + 70, L.half - 6, spacing=8)
    L.scatter([("oak", 2), ("bush", 3)], 40, ((-L.half + 8, L.vz - 30, L.half - 8, tz + 70),), spacing=12)
    rocks(L, 5, (-10, L.vz - 8, 10, L.vz + 8), (0.5, 1.0))
    backdrop(L, kind="Hill", count=12, size=(0.16, 0.26), height=(0.1, 0.16))
    return L


# --- 5 Clean Shot: across a valley to a forest edge ---------------------------------------------------
def level_05():
    L = Level(5, "Clean Shot", 320, 8.0, 0.016, (70, 100), (-40, 40, -10, 15))
    tx, tz = L.ahead(L.dmid)
    L.hf.flatten(tx, tz, 52, 3.0)
    L.hf.basin(*L.ahead(40), 34, 2.0)
    raise_vantage(L, 8.0, 22)
    L.ground, L.sun = MEADOW, (34, -45)
    band(L, [("pine", 4), ("birch", 1)], 170, tz + 22, L.half - 6, spacing=4.5)
    L.scatter([("birch", 3), ("pine", 1)], 30, ((-90, tz - 5, 90, tz + 24),), spacing=6)
    L.scatter([("pine", 2), ("oak", 2), ("bush", 1)], 70, ((-L.half + 6, L.vz - 40, L.half - 6, tz - 5),),
              spacing=8)
    rocks(L, 10, (-16, L.vz - 8, 16, L.vz + 10), (0.7, 1.8), model="Boulder")
    rocks(L, 8, (-80, tz - 30, 80, tz + 20), (0.6, 1.4))
    L.put("DeadTree", -9, L.vz + 6, 30, 1.1)
    backdrop(L)
    return L


# --- 6 Spooked Herd: a broad golden valley under far mountains ----------------------------------------
def level_06():
    L = Level(6, "Spooked Herd", 384, 6.0, 0.009, (70, 120), (-70, 70, -10, 15), flags={"isAlerted": True})
    tx, tz = L.ahead(L.dmid)
    L.hf.flatten(tx, tz, 110, 0.0)
    raise_vantage(L, 6.5, 26)
    L.ground, L.sun = GOLDEN, (28, 60)
    L.sun_color = [1.0, 0.88, 0.7]
    L.scatter([("drybush", 2), ("bush", 1)], 45, ((-170, L.vz + 10, 170, L.half - 10),), spacing=12)
    for x, z in ((-70, tz - 20), (85, tz + 35), (-110, tz + 60), (40, tz + 90)):
        L.plant("oak", x, z, scale=1.4)
    band(L, [("pine", 3), ("oak", 1)], 90, tz + 85, L.half - 6, spacing=7)
    band(L, [("pine", 2), ("oak", 1)], 40, L.vz - 40, L.vz + 25, spacing=8)
    rocks(L, 14, (-160, L.vz, 160, L.half - 20), (0.7, 2.0), model="Boulder")
    rocks(L, 5, (-12, L.vz - 8, 12, L.vz + 8), (0.5, 1.0))
    backdrop(L, count=13, height=(0.1, 0.18))
    return L


# --- 7 Lake Flight: a lake with reeds, a jetty and a boat ---------------------------------------------
def level_07():
    L = Level(7, "Lake Flight", 320, 4.0, 0.018, (40, 90), (-60, 60, -40, 10))
    cx, cz = L.ahead(70)
    L.hf.flatten(cx, cz, 80, 0.2)
    L.hf.basin(cx, cz, 66, 3.2)
    raise_vantage(L, 1.0, 14)
    L.ground, L.sun = LUSH, (45, 20)
    level = L.water_level = -1.0
    # The shore: where the ground meets the water.
    radius = 0
    for r in range(10, 80):
        if min(L.h(cx + math.cos(a) * r, cz + math.sin(a) * r) for a in [k * math.tau / 24 for k in range(24)]) > level:
            radius = r
            break
    L.water(cx, cz, radius + 2, level, ice=False)
    L.marks["lake"] = (cx, cz, radius)
    L.block(cx, cz, radius + 1)
    shore = []
    for k in range(90):
        a = k * math.tau / 90
        for r in range(int(radius * 0.5), radius + 12):
            x, z = cx + math.cos(a) * r, cz + math.sin(a) * r
            if L.h(x, z) > level + 0.15:
                shore.append((x, z))
                break
    # The jetty starts on the shore right of the player and runs out towards the middle.
    sx, sz = min(shore, key=lambda p: math.hypot(p[0] - (L.vx + 16), p[1] - (L.vz + 24)))
    dyaw = math.degrees(math.atan2(cx - sx, cz - sz))
    ox, oz = sx + math.sin(math.radians(dyaw)) * 5, sz + math.cos(math.radians(dyaw)) * 5
    L.put("Dock", ox, oz, round(dyaw, 1), 1.0, y=level + 0.3, collide=False)
    L.block(ox, oz, 8)
    for i, (x, z) in enumerate(shore):
        if L.rng.random() < 0.55 and math.hypot(x - L.vx, z - L.vz) > 10 and math.hypot(x - sx, z - sz) > 5:
            L.put("Reeds", x, z, L.rng.uniform(0, 360), round(L.rng.uniform(0.8, 1.3), 2), y=level - 0.05,
                  collide=False)
    for i, (x, z) in enumerate(shore[::3]):
        L.winter.append(L.instance("IceFloe", x + (cx - x) * 0.06, z + (cz - z) * 0.06, L.rng.uniform(0, 360),
                                   [L.rng.uniform(3, 6), 1, L.rng.uniform(2.5, 5)], y=level + 0.04, collide=False))
    L.put("Rowboat", cx + 18, cz - 12, 70, 1.0, y=level - 0.1, collide=False)
    ky = L.face(cx - 58, cz + 30, cx, cz)
    L.put("Cabin", cx - 58, cz + 30, ky, 1.0, block=8)
    L.windows(cx - 58, cz + 30, ky, 1.0, CABIN_WINDOWS)
    L.lamp(*L.local(cx - 58, cz + 30, ky, 0.9, 2.3, -3.1), (1.0, 0.8, 0.5), 1.3, 14)
    forest_ring(L, [("pine", 3), ("birch", 2), ("oak", 1)], 200, radius + 8, centre=(cx, cz), spacing=5)
    rocks(L, 10, (cx - radius - 15, cz - radius - 15, cx + radius + 15, cz + radius + 15), (0.6, 1.5))
    backdrop(L)
    return L


# --- 8 Poachers' Return: their camp in a clearing, the track they will drive back in on ----------------
def level_08():
    L = Level(8, "Poachers' Return", 320, 5.0, 0.02, (60, 90), (-45, 45, -10, 15))
    tx, tz = L.ahead(L.dmid)
    L.hf.flatten(tx, tz, 66, 0.0)
    raise_vantage(L, 4.5, 20)
    L.ground, L.sun = FOREST, (46, -30)
    track = [(L.half - 4, tz + 56), (95, tz + 40), (55, tz + 30), (24, tz + 14)]
    L.level_along(track, 12, 0.0)
    L.strip("Track", track, 4.0, TRACK, 0.12)
    road_route(L, "TrackRoute", track, 0.12)
    for p in track:
        L.block(p[0], p[1], 6)
    for a, b in zip(track, track[1:]):
        for t in (0.25, 0.5, 0.75):
            L.block(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, 6)
    camp = (20, tz + 18)
    L.put("Tent", camp[0] + 6, camp[1] + 6, 20, 1.0, block=4)
    L.put("Tent", camp[0] - 5, camp[1] + 9, -30, 1.0, block=4)
    L.put("Campfire", camp[0], camp[1], 0, 1.0, collide=False, block=3)
    L.lamp(camp[0], 1.0, camp[1], (1.0, 0.55, 0.25), 1.8, 16, glow=0.3)
    for x, z in ((camp[0] + 10, camp[1] - 2), (camp[0] + 11, camp[1] - 0.8), (camp[0] - 9, camp[1] + 1)):
        L.put("Crate", x, z, L.rng.uniform(0, 90), 1.0)
    L.put("Barrel", camp[0] + 9.5, camp[1] + 1.5, 0, 1.0)
    L.put("Log", camp[0] - 2.5, camp[1] - 2.0, 10, 0.6, lift=-0.05)
    forest_ring(L, [("pine", 3), ("oak", 2), ("birch", 1)], 220, 50, spacing=5)
    L.scatter([("bush", 1)], 20, ((tx - 50, tz - 45, tx + 50, tz + 45),), spacing=8)
    rocks(L, 6, (-12, L.vz - 8, 12, L.vz + 8), (0.5, 1.0))
    backdrop(L, kind="Hill", size=(0.18, 0.28), height=(0.12, 0.18))
    return L


# --- 9 Big Cats: a dry rocky gorge ---------------------------------------------------------------------
def level_09():
    L = Level(9, "Big Cats", 384, 7.0, 0.02, (70, 110), (-45, 45, -10, 20))
    tx, tz = L.ahead(L.dmid)
    for k in range(7):
        z = L.vz + 40 + k * 40
        L.hf.flatten(-62 - 6 * (k % 2), z, 46, 15.0 + 3 * (k % 3))
        L.hf.flatten(64 + 5 * (k % 2), z + 14, 46, 14.0 + 3 * ((k + 1) % 3))
    L.hf.flatten(tx, tz, 50, 0.0)
    L.hf.flatten(*L.ahead(45), 30, 0.0)
    raise_vantage(L, 6.0, 20)
    L.ground, L.sun = DRY, (52, 35)
    L.sun_color = [1.0, 0.92, 0.78]
    rocks(L, 26, (-110, L.vz + 20, 110, L.half - 10), (1.5, 4.5), model="Boulder", max_slope=3)
    rocks(L, 14, (-40, L.vz + 15, 40, tz + 40), (0.6, 1.4))
    rocks(L, 8, (-14, L.vz - 8, 14, L.vz + 10), (0.8, 2.0), model="Boulder")
    for _ in range(12):
        x, z = L.rng.uniform(-90, 90), L.rng.uniform(L.vz + 20, L.half - 20)
        if L.free(x, z, 2) and not L.in_corridor(x, z):
            L.put("DeadTree", x, z, L.rng.uniform(0, 360), round(L.rng.uniform(0.8, 1.3), 2), lift=-0.2)
    L.scatter([("drybush", 4), ("acacia", 1)], 45, ((-120, L.vz - 20, 120, L.half - 10),), spacing=9, max_slope=1.5)
    backdrop(L, kind="DryPeak", count=10, size=(0.2, 0.3), height=(0.08, 0.14))
    return L


# --- 10 Getaway: a road winding below a wooded hillside ------------------------------------------------
def level_10():
    L = Level(10, "Getaway", 384, 8.0, 0.012, (80, 130), (-70, 70, -10, 15))
    road = [(-L.half, L.vz + 118), (-90, L.vz + 112), (-30, L.vz + 104), (30, L.vz + 100), (90, L.vz + 92),
            (L.half, L.vz + 80)]
    L.level_along(road, 15, 0.0)
    raise_vantage(L, 10.0, 26)
    L.ground, L.sun = MEADOW, (44, -50)
    L.strip("Road", road, 8.0, ROAD, 0.18, line=CENTRE_LINE)
    road_route(L, "RoadRoute", road, 0.18)
    for a, b in zip(road, road[1:]):
        for t in [k / 6 for k in range(7)]:
            L.block(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, 9)
        for t in (0.3, 0.8):
            x, z = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t + 9
            L.put("PowerPole", x, z, math.degrees(math.atan2(b[0] - a[0], b[1] - a[1])) + 90, 1.0)
    L.scatter([("pine", 3), ("oak", 2)], 90, ((-L.half + 6, L.vz - 40, L.half - 6, L.vz + 85),), spacing=6)
    band(L, [("pine", 3), ("oak", 2), ("birch", 1)], 140, L.vz + 130, L.half - 6, spacing=5.5)
    hy = L.face(70, L.vz + 128, 40, L.vz)
    L.put("HouseC", 70, L.vz + 128, hy, 1.0, block=9)
    L.windows(70, L.vz + 128, hy, 1.0, HOUSE_WINDOWS)
    L.lamp(*L.local(70, L.vz + 128, hy, 0.6, 2.8, -4.6), (1.0, 0.8, 0.5), 1.3, 14)
    rocks(L, 6, (-14, L.vz - 8, 14, L.vz + 10), (0.6, 1.4), model="Boulder")
    backdrop(L)
    return L


# --- 11 Hostage: a cabin in a clearing ------------------------------------------------------------------
def level_11():
    L = Level(11, "Hostage", 320, 6.0, 0.018, (80, 100), (-35, 35, -10, 15), flags={"isHostageLevel": True})
    tx, tz = L.ahead(L.dmid)
    L.hf.flatten(tx, tz, 58, 1.0)
    raise_vantage(L, 8.0, 22)
    L.ground, L.sun = FOREST, (36, 25)
    cab = (tx, tz + 10)
    track = [(-L.half + 4, tz + 30), (-70, tz + 24), (-30, tz + 8), (cab[0] - 6, cab[1] - 6)]
    L.level_along(track[:-1], 12, 1.0)
    L.put("Cabin", cab[0], cab[1], 0, 1.0, block=9)
    L.windows(cab[0], cab[1], 0, 1.0, CABIN_WINDOWS)
    L.lamp(cab[0] + 0.9, 2.3, cab[1] - 3.1, (1.0, 0.78, 0.45), 1.4, 16)
    L.put("Cabin", cab[0] + 16, cab[1] + 6, -20, [0.55, 0.7, 0.6], block=5)
    for k in range(4):
        L.put("Log", cab[0] - 7, cab[1] + 1 + 0.62 * k, 90, 0.5, lift=0.0)
    fence_line(L, (cab[0] - 14, cab[1] - 10), (cab[0] - 14, cab[1] + 14))
    fence_line(L, (cab[0] - 14, cab[1] + 14), (cab[0] + 24, cab[1] + 14))
    L.put("Barrel", cab[0] + 4, cab[1] - 3, 0, 1.0)
    L.put("Crate", cab[0] - 4.2, cab[1] - 3.4, 20, 1.0)
    L.strip("Track", track, 4.0, TRACK, 1.12)
    road_route(L, "TrackRoute", track, 1.12)
    L.marks["track"] = (track, 4.0, 1.12)
    for a, b in zip(track, track[1:]):
        for t in [k / 5 for k in range(6)]:
            L.block(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, 6)
    forest_ring(L, [("pine", 4), ("oak", 1), ("birch", 1)], 240, 44, spacing=4.8)
    rocks(L, 6, (-12, L.vz - 8, 12, L.vz + 8), (0.5, 1.1))
    backdrop(L, kind="Hill", size=(0.18, 0.28), height=(0.12, 0.18))
    return L


# --- 12 The Exchange: a small town square below a hill --------------------------------------------------
def level_12():
    L = Level(12, "The Exchange", 320, 3.0, 0.012, (90, 120), (-45, 45, -10, 15))
    tx, tz = L.ahead(L.dmid)
    L.hf.flatten(tx, tz, 100, 0.0)
    raise_vantage(L, 12.0, 28)
    L.ground, L.sun = MEADOW, (50, 15)
    L.common({"name": "Square", "tag": "Ground", "transform": {"position": [round(tx, 2), 0.08, round(tz, 2)]},
              "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": [44, 0.16, 34],
                                                               "color": list(PAVING), "flat": True}},
                             {"type": "BoxCollider", "size": [44, 0.16, 34]}]})
    streets = [[(tx - 22, tz - 4), (tx - 120, tz - 20)], [(tx + 22, tz + 2), (tx + 130, tz + 10)],
               [(tx - 4, tz + 17), (tx - 10, tz + 120)], [(tx + 6, tz - 17), (tx + 12, tz - 60)]]
    for i, s in enumerate(streets):
        L.strip(f"Street{i}_", s, 7.0, ROAD, 0.17)
        for t in [k / 8 for k in range(9)]:
            L.block(s[0][0] + (s[1][0] - s[0][0]) * t, s[0][1] + (s[1][1] - s[0][1]) * t, 7)
    L.put("Fountain", tx, tz, 0, 1.0, block=4)
    # Houses face the square on three sides; the near side stays open to the hill.
    lots = [(-17, 25, 180), (-7, 25, 180), (13, 25, 180), (23, 25, 180),
            (-30, 12, 90), (-30, -12, 90), (31, 13, -90), (31, -11, -90), (-30, 1, 90)]
    kinds = ["HouseA", "Shop", "HouseB", "HouseC", "HouseB", "HouseA", "Shop", "HouseC", "Shop"]
    for (dx, dz, yaw), kind in zip(lots, kinds):
        if kind == "Shop" and dx == -30 and dz == 1:
            continue
        x, z = tx + dx, tz + dz
        yaw = 0.0 if dz == 25 else (-90.0 if dx < 0 else 90.0)
        L.put(kind, x, z, yaw, 1.0, block=7)
        L.windows(x, z, yaw, 1.0, HOUSE_WINDOWS if kind.startswith("House") else SHOP_WINDOWS)
    for x, z in ((tx - 19, tz - 14), (tx + 19, tz - 14), (tx - 19, tz + 14), (tx + 19, tz + 14)):
        yaw = L.face(x, z, tx, tz)
        L.put("LampPost", x, z, yaw, 1.0, collide=False)
        L.lamp(*L.local(x, z, yaw, 0, 4.25, -0.7), (1.0, 0.85, 0.6), 1.5, 18, pool=5)
    for x, z in ((tx - 8, tz - 12), (tx + 8, tz - 12), (tx - 12, tz + 10), (tx + 12, tz + 10)):
        L.put("Bench", x, z, L.face(x, z, tx, tz), 1.0, collide=False)
    L.block_rect(tx - 36, tz - 20, tx + 36, tz + 32)
    for x in (-95, -70, 60, 85, 110):
        L.put("HouseB" if x % 2 else "HouseA", tx + x, tz + 20 + (x % 7), 0, 1.0, block=8)
    for dz in (50, 75):
        L.put("HouseC", tx - 30, tz + dz, -90, 1.0, block=8)
        L.put("HouseA", tx + 15, tz + dz, 90, 1.0, block=8)
    L.scatter([("oak", 3), ("birch", 1)], 60, ((tx - 140, tz - 70, tx + 140, tz + 110),
                                              lambda x, z: not (abs(x - tx) < 40 and abs(z - tz) < 35)), spacing=9)
    band(L, [("pine", 2), ("oak", 2)], 80, tz + 100, L.half - 6, spacing=6)
    L.scatter([("oak", 2), ("bush", 2)], 30, ((-40, L.vz - 20, 40, L.vz + 30),), spacing=8)
    backdrop(L, kind="Hill", count=12, size=(0.16, 0.26), height=(0.1, 0.16))
    return L


# --- 13 Thunderstorm: a dark highland moor, a tarn and standing stones ---------------------------------
def level_13():
    L = Level(13, "Thunderstorm", 448, 10.0, 0.011, (120, 170), (-50, 50, -10, 10))
    tx, tz = L.ahead(L.dmid)
    L.hf.flatten(tx, tz, 90, 0.0)
    raise_vantage(L, 7.0, 26)
    ring = (tx - 75, tz + 30)
    L.hf.flatten(ring[0], ring[1], 30, 3.0)
    tarn = (tx + 70, tz - 30)
    L.hf.flatten(tarn[0], tarn[1], 40, 0.0)
    L.hf.basin(tarn[0], tarn[1], 30, 2.0)
    L.floor = 3.12
    L.put("HuntingStand", L.vx, L.vz, L.yaw + 180, 1.0, collide=False, block=3)
    L.ground = MOOR
    L.sun, L.sun_color, L.sun_intensity = (30, -20), [0.78, 0.8, 0.86], 0.55
    for k in range(9):
        a = k * math.tau / 9
        L.put("Menhir", ring[0] + math.cos(a) * 9, ring[1] + math.sin(a) * 9,
              math.degrees(a) + 90, round(L.rng.uniform(0.8, 1.25), 2), lift=-0.3)
    L.block(ring[0], ring[1], 14)
    L.water(tarn[0], tarn[1], 21, -0.8)
    L.block(tarn[0], tarn[1], 24)
    rocks(L, 24, (-200, L.vz + 10, 200, L.half - 10), (0.8, 2.4), model="Boulder")
    for _ in range(10):
        x, z = L.rng.uniform(-180, 180), L.rng.uniform(L.vz, L.half - 20)
        if L.free(x, z, 3) and not L.in_corridor(x, z):
            L.put("DeadTree", x, z, L.rng.uniform(0, 360), round(L.rng.uniform(0.9, 1.3), 2), lift=-0.2)
    L.scatter([("pine", 2), ("drybush", 3), ("bush", 2)], 70, ((-200, L.vz - 40, 200, L.half - 10),), spacing=12)
    fence_line(L, (-120, tz - 40), (-60, tz - 50))
    fence_line(L, (-60, tz - 50), (-20, tz - 75))
    backdrop(L, kind="Hill", count=12, size=(0.18, 0.28), height=(0.08, 0.14))
    storm(L, [(-110, 25), (20, 35), (130, 30)])
    return L


# --- 14 Overwatch: ridge against ridge across a deep valley -------------------------------------------
# The sniper's walk to the nest and where his spotters stand, from the middle of the nest.
OVERWATCH_SNIPER_WALK = ((-16, 2), (-12, 1.5), (-8, 1), (-4, 1.1), (0, 1.2))
OVERWATCH_SPOTTERS = {"SpotterA": (-5, 5), "SpotterB": (6, 4)}


def level_14():
    L = Level(14, "Overwatch", 512, 12.0, 0.009, (180, 220), (-40, 40, -15, 10))
    tx, tz = L.ahead(L.dmid)
    L.hf.flatten(*L.ahead(100), 90, -3.0)
    raise_vantage(L, 20.0, 44)
    L.hf.flatten(tx - 60, tz + 40, 50, 24.0)
    L.hf.flatten(tx + 70, tz + 30, 50, 23.0)
    L.hf.flatten(tx, tz + 26, 56, 20.5)
    L.hf.flatten(tx, tz - 8, 60, 16.5)
    L.ground = ALPINE
    L.sun = (40, 40)
    # The enemy's nest on the far ridge.
    L.put("Sandbags", tx, tz - 2, 0, 1.0)
    L.put("Sandbags", tx - 2.8, tz - 0.6, 40, 1.0)
    L.put("Sandbags", tx + 2.8, tz - 0.6, -40, 1.0)
    for k, (dx, dz, yaw) in enumerate(((-14, 6, 10), (-4, 10, -5), (12, 7, 20))):
        L.put("MudWall", tx + dx, tz + dz, yaw, [0.5, 0.7 + 0.2 * (k % 2), 1], lift=-0.4)
    # The boulders give the far ridge its cover, but never in front of a man of the nest.
    for dx, dz in OVERWATCH_SNIPER_WALK + tuple(OVERWATCH_SPOTTERS.values()):
        L.block_sight(tx + dx, tz + dz)
    rocks(L, 18, (tx - 60, tz - 25, tx + 60, tz + 30), (0.8, 2.5), model="Boulder", corridor=False)
    rocks(L, 10, (-25, L.vz - 10, 25, L.vz + 14), (0.8, 2.0), model="Boulder")
    L.block(tx, tz, 10)
    L.scatter([("pine", 5), ("birch", 1)], 230, ((-L.half + 6, L.vz - 40, L.half - 6, L.half - 6),),
              spacing=6, max_slope=1.4)
    backdrop(L, count=12, height=(0.1, 0.18))
    return L


# --- 15 Checkpoint: a police checkpoint on the road into an industrial lot ------------------------------
def level_15():
    L = Level(15, "Checkpoint", 384, 4.0, 0.012, (90, 140), (-60, 60, -10, 15))
    tx, tz = L.ahead(L.dmid)
    L.hf.flatten(tx, tz, 80, 0.0)
    road = [(-L.half, tz + 6), (-60, tz + 2), (60, tz - 2), (L.half, tz - 12)]
    L.level_along(road, 15, 0.0)
    raise_vantage(L, 9.0, 24)
    L.ground, L.sun = MEADOW, (46, -25)
    L.strip("Road", road, 8.0, ROAD, 0.18, line=(0.92, 0.92, 0.9))
    road_route(L, "RoadRoute", road, 0.18)
    for a, b in zip(road, road[1:]):
        for t in [k / 8 for k in range(9)]:
            L.block(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, 9)
    cx, cz = tx, tz + 0.0
    L.put("Booth", cx + 1, cz + 7.5, 0, 1.0)
    L.windows(cx + 1, cz + 7.5, 0, 1.0, [(0, 1.7, -1.28, 2.3, 1.2, 0.04)])
    L.put("Barrier", cx - 2, cz + 4.6, 0, 1.0, collide=False)
    L.put("Barrier", cx + 4, cz - 4.6, 180, 1.0, collide=False)
    for dx in (-14, -10, 12, 16):
        L.put("JerseyBarrier", cx + dx, cz + (4.8 if dx < 0 else -4.8), 0, 1.0)
    L.put("Sandbags", cx - 6, cz + 8, 0, 1.0)
    L.put("Floodlight", cx + 5, cz + 8, 180, 1.0, collide=False)
    L.lamp(cx + 5, 9.0, cz + 8.4, (1.0, 0.95, 0.8), 1.7, 28)
    L.block_rect(cx - 20, cz - 8, cx + 20, cz + 12)
    for dx, dz, yaw in ((-40, 30, 0), (-18, 34, 0), (30, 32, 0)):
        L.put("Warehouse", cx + dx, cz + dz, yaw, 1.0, block=10)
    for dx, dz in ((-48, 18), (-47, 19.2), (38, 20), (6, 26)):
        L.put("Barrel", cx + dx, cz + dz, 0, 1.0)
    for dx, dz in ((12, 22), (13.1, 22.3), (12.6, 23.4)):
        L.put("Crate", cx + dx, cz + dz, L.rng.uniform(0, 90), 1.0)
    L.lamp(cx - 18, 5.2, cz + 28.5, (1.0, 0.85, 0.6), 1.3, 16)
    L.lamp(cx + 30, 5.2, cz + 26.5, (1.0, 0.85, 0.6), 1.3, 16)
    fence_line(L, (cx - 60, cz + 14), (cx - 22, cz + 14))
    fence_line(L, (cx + 22, cz + 14), (cx + 60, cz + 14))
    L.block_rect(cx - 62, cz + 12, cx + 62, cz + 46)
    for a, b in zip(road, road[1:]):
        for t in (0.3, 0.8):
            x, z = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t - 9
            if not L.in_corridor(x, z):
                L.put("PowerPole", x, z, math.degrees(math.atan2(b[0] - a[0], b[1] - a[1])) + 90, 1.0)
    L.scatter([("oak", 2), ("pine", 2), ("bush", 1)], 90, ((-L.half + 6, L.vz - 40, L.half - 6, tz - 15),),
              spacing=8)
    band(L, [("pine", 2), ("oak", 1)], 100, tz + 50, L.half - 6, spacing=6)
    backdrop(L, kind="Hill", count=12, size=(0.16, 0.26), height=(0.1, 0.16))
    return L


# --- 16 Compound Raid: a walled compound seen from a cliff ---------------------------------------------
def level_16():
    L = Level(16, "Compound Raid", 384, 5.0, 0.014, (80, 130), (-50, 50, -10, 20))
    tx, tz = L.ahead(L.dmid + 5)
    L.hf.flatten(tx, tz, 100, 0.0)
    raise_vantage(L, 22.0, 22)
    L.ground = DRY
    L.sun, L.sun_color = (55, -40), [1.0, 0.93, 0.8]
    x0, x1, z0, z1 = tx - 30, tx + 30, tz - 22, tz + 26
    for a, b in (((x0, z0), (tx - 6, z0)), ((tx + 6, z0), (x1, z0)), ((x0, z1), (x1, z1)),
                 ((x0, z0), (x0, z1)), ((x1, z0), (x1, z1))):
        wall_line(L, "MudWall", a, b)
    L.put("Warehouse", tx - 12, tz + 14, 0, 1.0)
    L.put("Warehouse", tx + 17, tz + 10, 90, [0.8, 1, 0.9])
    L.put("WatchTower", x0 + 3, z0 + 3, 45, 1.0)
    L.put("WatchTower", x1 - 3, z1 - 3, -135, 1.0)
    L.put("Tent", tx - 16, tz - 6, 90, 1.2)
    L.put("Tent", tx + 4, tz - 10, 0, 1.0)
    for k, (dx, dz) in enumerate(((-4, 2), (-3.3, 2.6), (-4.6, 3.0), (8, -2), (8.7, -1.4), (22, -14), (-24, -16))):
        L.put("Barrel", tx + dx, tz + dz, 0, 1.0)
    for dx, dz in ((2, 6), (3.1, 6.2), (2.5, 7.2), (-20, 4)):
        L.put("Crate", tx + dx, tz + dz, L.rng.uniform(0, 90), 1.0)
    L.put("Sandbags", tx - 8, z0 - 3, 0, 1.0)
    L.put("Sandbags", tx + 8, z0 - 3, 0, 1.0)
    L.lamp(tx - 12, 4.5, tz + 8.6, (1.0, 0.8, 0.5), 1.4, 16)
    L.lamp(tx, 2.0, tz - 4, (1.0, 0.55, 0.25), 1.6, 14, glow=0.0)
    L.put("Campfire", tx, tz - 4, 0, 1.0, collide=False)
    L.block_rect(x0 - 8, z0 - 8, x1 + 8, z1 + 8)
    # The gang's camp outside the walls.
    gx, gz = tx - 62, tz + 6
    L.put("Tent", gx, gz, 30, 1.0, block=3)
    L.put("Tent", gx - 6, gz + 8, -20, 1.0, block=3)
    L.put("Campfire", gx + 5, gz + 4, 0, 1.0, collide=False, block=2)
    L.lamp(gx + 5, 1.0, gz + 4, (1.0, 0.55, 0.25), 1.6, 14, glow=0.3)
    rocks(L, 20, (-150, L.vz, 150, L.half - 10), (1.0, 3.5), model="Boulder")
    rocks(L, 8, (-14, L.vz - 8, 14, L.vz + 10), (0.8, 1.8), model="Boulder")
    L.scatter([("drybush", 4), ("acacia", 1)], 60, ((-170, L.vz - 30, 170, L.half - 10),), spacing=10)
    backdrop(L, kind="DryPeak", size=(0.2, 0.3), height=(0.07, 0.12))
    return L


# --- 17 Iron Convoy: a desert road between mesas ---------------------------------------------------------
def level_17():
    L = Level(17, "Iron Convoy", 448, 6.0, 0.01, (90, 160), (-70, 70, -35, 10))
    road = [(-L.half, L.vz + 140), (-80, L.vz + 128), (0, L.vz + 124), (90, L.vz + 116), (L.half, L.vz + 92)]
    L.marks["road"] = road
    L.level_along(road, 16, 0.0)
    raise_vantage(L, 8.0, 24)
    for x, z, r, ht in ((-120, L.vz + 230, 34, 26), (90, L.vz + 250, 40, 30), (170, L.vz + 170, 26, 20)):
        L.hf.flatten(x, z, r, ht)
    L.ground = DESERT
    L.sun, L.sun_color, L.sun_intensity = (62, 20), [1.0, 0.93, 0.8], 0.85
    L.strip("Road", road, 9.0, ROAD, 0.18, line=CENTRE_LINE)
    road_route(L, "RoadRoute", road, 0.18)
    for a, b in zip(road, road[1:]):
        for t in [k / 8 for k in range(9)]:
            L.block(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, 10)
    for _ in range(40):
        x, z = L.rng.uniform(-200, 200), L.rng.uniform(L.vz - 20, L.half - 10)
        if L.free(x, z, 2) and not L.in_corridor(x, z):
            L.put("Cactus", x, z, L.rng.uniform(0, 360), round(L.rng.uniform(0.7, 1.3), 2), lift=-0.1, block=3)
    rocks(L, 26, (-210, L.vz, 210, L.half - 10), (1.0, 3.5), model="Boulder")
    rocks(L, 8, (-14, L.vz - 8, 14, L.vz + 10), (0.8, 1.6), model="Boulder")
    for _ in range(8):
        x, z = L.rng.uniform(-180, 180), L.rng.uniform(L.vz, L.half - 20)
        if L.free(x, z, 2) and not L.in_corridor(x, z):
            L.put("DeadTree", x, z, L.rng.uniform(0, 360), 1.0, lift=-0.2)
    L.scatter([("drybush", 1)], 60, ((-210, L.vz - 30, 210, L.half - 10),), spacing=11)
    backdrop(L, kind="Mesa", count=9, size=(0.14, 0.24), height=(0.04, 0.09))
    return L


# --- 18 Sky Patrol: savanna under the helicopter -----------------------------------------------------
def level_18():
    L = Level(18, "Sky Patrol", 640, 4.0, 0.007, (40, 120), (-360, 360, -10, 60), moving=True)
    L.ground = SAVANNA
    L.sun, L.sun_color = (35, 70), [1.0, 0.9, 0.72]
    # The patrol circles the herd's plain, the door facing its middle; it starts on a pad on the circle.
    R = rides.PATROL_RADIUS
    L.hf.flatten(-R, 0, 16, 0.0)
    L.hf.flatten(0, 0, 48, 0.0)
    L.vx, L.vz, L.yaw = -R + rides.DOOR_EYE[0], rides.DOOR_EYE[2], 90.0
    L.vy = rides.PAD_TOP + rides.DOOR_EYE[1]
    hole = (40, 46)
    L.hf.flatten(hole[0], hole[1], 40, 0.0)
    L.hf.basin(hole[0], hole[1], 30, 1.8)
    L.water(hole[0], hole[1], 18, -0.6)
    L.block(hole[0], hole[1], 22)
    L.block(0, 0, 40)
    L.block(-R, 0, 12)
    L.block_rect(-R, -10, 0, 10)
    rides.helipad(L, -R, 0)
    L.extra.append(rides.helicopter_instance(-R, 0.0))
    L.extra.append(rides.patrol_route(R))
    L.collide_test = lambda x, z: True
    L.scatter([("acacia", 3), ("drybush", 4), ("bush", 1)], 240, ((-L.half + 8, -L.half + 8, L.half - 8, L.half - 8),),
              spacing=14, corridor=False)
    for _ in range(40):
        x, z = L.rng.uniform(-L.half + 10, L.half - 10), L.rng.uniform(-L.half + 10, L.half - 10)
        if L.free(x, z, 2):
            L.put("TermiteMound", x, z, L.rng.uniform(0, 360), round(L.rng.uniform(0.7, 1.4), 2), lift=-0.2,
                  block=2)
    for _ in range(7):
        kx, kz = L.rng.uniform(-L.half + 40, L.half - 40), L.rng.uniform(-L.half + 40, L.half - 40)
        if not L.free(kx, kz, 10):
            continue
        for _ in range(6):
            L.put("Boulder", kx + L.rng.uniform(-8, 8), kz + L.rng.uniform(-8, 8), L.rng.uniform(0, 360),
                  round(L.rng.uniform(2, 4.5), 2), lift=-0.6)
        L.block(kx, kz, 12)
    backdrop(L, kind="Hill", arc=180, count=16, size=(0.2, 0.3), height=(0.1, 0.16))
    L.snowfall = False
    return L


# --- 19 Night Highway: a pickup on the forest highway, wolves behind -----------------------------------
def level_19():
    L = Level(19, "Night Highway", 640, 6.0, 0.01, (10, 40), (-360, 360, -15, 30), moving=True,
              flags={"isAlerted": True})
    L.ground = FOREST
    L.sun = (40, 60)
    road = [(0, -L.half), (0, L.half)]
    L.level_along(road, 26, 0.0, step=6)
    L.strip("Road", road, 10.0, ROAD, 0.18, line=CENTRE_LINE)
    L.block_rect(-14, -L.half, 14, L.half)
    start = rides.HIGHWAY_START
    L.extra.append(rides.pickup_instance(rides.LANE, start))
    L.extra.append({"name": "VehicleRoute", "components": [{"type": "SplinePath", "curve": "Linear", "points": [
        [rides.LANE, 0.18, round(start, 2)], [rides.LANE, 0.18, 0], [rides.LANE, 0.18, round(L.half - 30, 2)]]}]})
    L.extra.append(rides.endless_road(start))
    # In the bed, looking back down the road.
    L.vx, L.vz, L.yaw, L.vy = rides.LANE, start + rides.BED_EYE[2], 180.0, 0.18 + rides.BED_EYE[1]
    for k in range(14):
        z = start - 60 + k * 40
        L.put("StreetLamp", 7.0, z, 90, 1.0, collide=False)
        if k < 4:
            L.lamp(7.7, 7.23, z, (1.0, 0.8, 0.5), 1.5, 22)
        else:
            L.glow_ball(7.7, 7.23, z, 0.22)
    for k in range(30):
        z = -L.half + 12 + k * 21
        for x in (-6.2, 6.2):
            L.common({"name": f"Rail{k}{'LR'[x > 0]}", "transform": {"position": [x, 0.55, round(z, 2)]},
                      "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": [0.12, 0.3, 20],
                                                                       "color": [0.62, 0.63, 0.64], "flat": True}}]})
    L.collide_test = lambda x, z: abs(x) < 60
    L.scatter([("pine", 6), ("birch", 1), ("oak", 1)], 300, ((-90, -L.half + 8, 90, L.half - 8),
                                                             lambda x, z: abs(x) > 17), spacing=5.5, corridor=False)
    L.scatter([("pine", 5), ("oak", 1)], 120, ((-L.half + 8, -L.half + 8, L.half - 8, L.half - 8),
                                               lambda x, z: abs(x) > 90), spacing=9, corridor=False)
    rocks(L, 20, (-120, -L.half + 10, 120, L.half - 10), (0.8, 2.0), model="Boulder", corridor=False)
    backdrop(L, kind="Hill", arc=180, count=16, size=(0.2, 0.3), height=(0.1, 0.16))
    L.snowfall = False
    return L


BUILDERS = [level_00, level_01, level_02, level_03, level_04, level_05, level_06, level_07, level_08, level_09,
            level_10, level_11, level_12, level_13, level_14, level_15, level_16, level_17, level_18, level_19]
