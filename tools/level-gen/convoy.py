"""The convoy of the explosives level: armed jeeps driving the desert road, drones circling above it and
fuel barrels at its side.

The jeeps and drones are the level's targets: each counts a kill when it blows up, so they are listed in
`_animals` (the level script only starts and alerts the animal behaviours it finds there, and these have
none) and their movers in `_sMs`. The barrels count nothing; they are there to blow up a passing jeep."""

import math

from humans import ESCAPED, Crowd, road_points, spline
from scene import r2

JEEP = "prefabs/explosives/ExplosiveJeep"
DRONE = "prefabs/explosives/Drone"
BARREL = "prefabs/explosives/FuelBarrel"
WHEELS = ("Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR")
WHEEL_RADIUS = 0.38
# The jeep's root above the road: its wheels' centres sit 0.35 below it.
RIDE_HEIGHT = 0.35 + WHEEL_RADIUS
BARREL_HALF = 0.45
# The jeep's body centre above its root, and the drone's above its own, for the sight checks.
JEEP_BODY, DRONE_BODY = (0.3, 1.0), (0.0, 0.1)


class Convoy(Crowd):
    """The jeeps, drones and barrels of one level, with Crowd's sight checks."""

    group = "Convoy"

    def __init__(self, L):
        super().__init__(L)
        self.movers = []   # (name, points, speed, loop, end calls, prefab, wheel or propeller overrides)
        self.barrels = []

    @property
    def animals(self):
        return self.movers

    def jeep(self, name, points, speed):
        spin = speed / (math.tau * WHEEL_RADIUS) * 360.0
        # The wheels stand on their sides: their own y axis is the axle.
        overrides = [{"path": w, "components": [{"type": "Rotate", "rot": [0, 1, 0], "speed": round(spin, 1)}]}
                     for w in WHEELS]
        self.check_route(name, points, *JEEP_BODY)
        self.movers.append((name, points, speed, None, [ESCAPED], JEEP, overrides))

    def drone(self, name, points, speed):
        overrides = [{"path": f"Motor_{i}/Propeller_{i}",
                      "components": [{"type": "Rotate", "rot": [0, 1, 0], "speed": 1440}]} for i in range(1, 5)]
        self.check_route(name, points, *DRONE_BODY)
        self.movers.append((name, points, speed, "Loop", [], DRONE, overrides))

    def barrel(self, x, z):
        y = self.geo.ground(x, z) + BARREL_HALF
        self.check(f"Barrel{len(self.barrels)}", (x, y - BARREL_HALF, z), BARREL_HALF, BARREL_HALF)
        self.barrels.append((x, y, z))

    def objects(self):
        out = []
        for name, points, speed, loop, end, prefab, overrides in self.movers:
            (ax, ay, az), (bx, _, bz) = points[0], points[1]
            mover = {"type": "SplineMover", "path": f"../../Paths/{name}Path", "speed": r2(speed),
                     "loopType": loop or "None"}
            if end:
                mover["events"] = [[] for _ in points[:-1]] + [end]
            out.append({"prefab": prefab, "name": name,
                        "transform": {"position": [r2(ax), r2(ay), r2(az)],
                                      "rotation": [0, round(math.degrees(math.atan2(bx - ax, bz - az)), 1), 0]},
                        "components": [mover], "overrides": overrides})
        for i, (x, y, z) in enumerate(self.barrels):
            out.append({"prefab": BARREL, "name": f"Barrel{i}", "transform": {"position": [r2(x), r2(y), r2(z)]}})
        return out

    def paths(self):
        out = []
        for name, points, _, loop, *_ in self.movers:
            path = spline(f"{name}Path", points)
            if loop:
                path["components"][0]["closed"] = True
            out.append(path)
        return out

    def script(self):
        listed = [f"./{self.group}/{m[0]}" for m in self.movers]
        return {"_animals": listed, "_otherAnimals": [], "_sMs": listed}


def level_17(c):
    L = c.L
    road = L.marks["road"]
    # Three jeeps drive the road left to right, 8 units apart: each path has 8 more units of lead-in.
    route = road_points(road, -196, 196, top=0.18 + RIDE_HEIGHT)
    (ax, ay, az), (bx, _, bz) = route[0], route[1]
    d = math.hypot(bx - ax, bz - az)
    ux, uz = (bx - ax) / d, (bz - az) / d
    for k in range(3):
        lead = [(ax - ux * 8 * k, ay, az - uz * 8 * k)] if k else []
        c.jeep(f"Jeep{k}", lead + route, 2.5)
    # Two drones circle over the road at 15 units.
    for k, (dist, bearing, radius) in enumerate(((112, -18, 14), (128, 22, 16))):
        cx, cz = c.geo.polar(dist, bearing)
        y = c.geo.ground(cx, cz) + 15
        pts = [(cx + radius * math.cos(a), y, cz + radius * math.sin(a))
               for a in (k * 0.7 + i * math.tau / 10 for i in range(10))]
        c.drone(f"Drone{k}", pts, 5.0)
    # Barrels on the near side of the road, where a jeep passes within their blast.
    for x in (-150, -95, -40, 20, 75, 135):
        (x0, z0), (x1, z1) = next((a, b) for a, b in zip(road, road[1:]) if a[0] <= x <= b[0])
        c.barrel(x, z0 + (z1 - z0) * (x - x0) / (x1 - x0) - 6.5)


CONVOYS = {17: level_17}


def convoy(L):
    """The level's convoy, or None for a level without one."""
    build = CONVOYS.get(L.index)
    if not build:
        return None
    c = Convoy(L)
    build(c)
    return c
