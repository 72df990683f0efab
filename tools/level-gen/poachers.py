"""The poachers of Poachers' Return: their jeep driving back along the track to the camp, and the hunter
who gets out there. The jeep is the pickup without a tyre a shot could burst; its collider is on a layer
the shot leaves out, so it is scenery to the rifle. The hunter waits inactive until the jeep stops."""

import math

from animals import call
from humans import ESCAPED, Person, spline
from scene import r2

JEEP_SECONDS = 75.0
JEEP_TOP = 0.12
ROOF = 2.0
FIRESIDE = 1.4
# The hunter gets out on the camp's side of the jeep: that far out from its middle, and ahead of it.
DOOR = (1.6, 0.4)


def along(points, step=5.0):
    """The track's polyline with a point every `step` units, so the spline keeps to the drawn strip."""
    out = []
    for (ax, az), (bx, bz) in zip(points, points[1:]):
        n = max(1, int(math.ceil(math.hypot(bx - ax, bz - az) / step)))
        out += [(ax + (bx - ax) * k / n, az + (bz - az) * k / n) for k in range(n)]
    out.append(points[-1])
    return out


class Jeep:
    """The poachers' jeep: its path is the track, its last waypoint lets the hunter out and fails the level."""

    def __init__(self, name, track, hunter):
        self.name = name
        self.points = [(x, JEEP_TOP, z) for x, z in along(track)]
        self.hunter = hunter
        length = sum(math.dist(a, b) for a, b in zip(self.points, self.points[1:]))
        self.speed = length / JEEP_SECONDS
        self.moving = True

    def heading(self):
        (ax, _, az), (bx, _, bz) = self.points[0], self.points[1]
        return math.degrees(math.atan2(bx - ax, bz - az))

    def end_heading(self):
        (ax, _, az), (bx, _, bz) = self.points[-2], self.points[-1]
        return math.degrees(math.atan2(bx - ax, bz - az))

    def door(self, towards):
        """Where the hunter steps out when the jeep has stopped, on the side facing `towards`."""
        x, _, z = self.points[-1]
        a = math.radians(self.end_heading())
        right = (math.cos(a), -math.sin(a))
        side = 1 if (towards[0] - x) * right[0] + (towards[1] - z) * right[1] >= 0 else -1
        out, ahead = side * DOOR[0], DOOR[1]
        return x + out * right[0] + ahead * math.sin(a), z + out * right[1] + ahead * math.cos(a)

    def seconds_in_sight(self, herd):
        """How long the jeep is in view on its way back, from the vantage point to its roof."""
        seen = [herd.in_limits(p) and herd.sees((p[0], p[1] + ROOF, p[2])) for p in self.points]
        return sum(math.dist(a, b) for a, b, s in zip(self.points, self.points[1:], seen[1:]) if s) / self.speed

    def instance(self):
        x, y, z = self.points[0]
        stop = [call("StopCar", {"object": f"../{self.hunter.name}"}, component="SimpleVehicle"), ESCAPED]
        mover = {"type": "SplineMover", "path": f"../../Paths/{self.name}Path", "speed": r2(self.speed),
                 "events": [[] for _ in self.points[:-1]] + [stop]}
        return {"prefab": "prefabs/vehicles/Pickup", "name": self.name,
                "transform": {"position": [r2(x), r2(y), r2(z)], "rotation": [0, round(self.heading(), 1), 0]},
                "components": [mover]}

    def path_object(self):
        return spline(f"{self.name}Path", self.points)


def scenery(L):
    """The track the level drew (its route, from the far end to the camp) and the camp fire's (x, z)."""
    route = next(e for e in L.extra if e["name"] == "TrackRoute")
    track = [(x, z) for x, _, z in route["components"][0]["points"]]
    fire = next(o for o in L.static + L.summer
                if any(c.get("model", "").endswith("/Campfire") for c in o.get("components", [])))
    x, _, z = fire["transform"]["position"]
    return track, (x, z)


def poachers(h, L):
    """The jeep on the track and its hunter, who walks from the door to the camp fire when he gets out."""
    track, camp = scenery(L)
    hunter = Person("Hunter", "Hunter", False, startAnimState="unarmed_idle_01", timeBeforeWalk=1)
    jeep = Jeep("Jeep", track, hunter)
    cx, cz = camp
    dx, dz = jeep.door(camp)
    # He stops a stride short of the fire, on his side of it.
    d = math.hypot(dx - cx, dz - cz)
    stop = (cx + FIRESIDE * (dx - cx) / d, cz + FIRESIDE * (dz - cz) / d)
    hunter.points = [(x, h.ground(x, z), z) for x, z in along([(dx, dz), stop], step=1.0)]
    # At the fire he stands: 1 is the unarmed idle.
    hunter.events = {len(hunter.points) - 1: [call("playAnimation", 1, component="CharacterBehaviour")]}
    h.vehicles.append(jeep)
    h.vehicles.append(Walker(hunter))
    return jeep, hunter


class Walker:
    """A person in a herd's level: switched off until something starts him."""

    def __init__(self, person):
        self.person = person
        self.name = person.name
        self.moving = False

    def instance(self):
        o = self.person.instance()
        o["active"] = False
        return o

    def path_object(self):
        return self.person.path_object()
