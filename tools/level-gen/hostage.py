"""The hostage level: a captor holding a woman at the cabin door, three armed guards about the yard and
the car she runs to once the captor is down.

The captor's death alerts the hostage and clears the level's hostage flag. The guards are combat NPCs on
layer 13, counted through the character kit's death event, so killing one while the hostage is held fails
the level; `_animals` lists them beside the captor all the same, so that the list names every target.
They walk a navigation mesh laid over the yard, far out of reach of the vantage point, and register with
the level's "NPC Manager". Twenty seconds after the start the Director has the captor open fire: his
laser closes in on the player over the next twenty."""

import math

from animals import call
from humans import CAMERA, Person
from npcs import GUARD_BODY, GUARD_HEAD, NpcCrowd, npc, npc_manager, patrol_route
from scene import mesh_box, obj, r2

GUARD_AI = {"factionNum": 1, "magzineSize": 4}
GUARD_HEALTH = {"hitPoints": 100}
# The yard the guards walk, around the cabin: (x0, z0, x1, z1) from the cabin's centre, and the spacing
# of the mesh's corners.
YARD = (-14.0, -18.0, 24.0, 4.0)
NAV_STEP = 2.0
# Solid scenery this tall stands in a guard's way.
NAV_OBSTACLE = 0.5
ALERT_ENEMY_AT = 20
# The car's wheels, body and roof: its root sits on the track.
WHEEL_RADIUS = 0.35
CAR_BODY = (1.8, 0.7, 4.2)
CAR_ROOF = (1.6, 0.55, 2.2)


def tall_box(o):
    """The box collider of scenery tall enough to stand in a guard's way; the ground is walked on."""
    box = next((c for c in o.get("components", []) if c.get("type") == "BoxCollider"), None)
    if not box or o.get("tag") == "Ground":
        return None
    s = o["transform"].get("scale", 1)
    if box["size"][1] * (s if isinstance(s, (int, float)) else s[1]) < NAV_OBSTACLE:
        return None
    return f"{o['name']}Obstacle", box["size"], box.get("center", [0, 0, 0])


ESCAPED = call("characterEscaped", {"object": "."}, component="CharacterBehaviour")
# From the Director, the level object two steps up.
ALERT_ENEMY = call("AlertEnemy", target="../..", component="HostageMechanism")


class HostageCrowd(NpcCrowd):
    """Captor and hostage as the Crowd's people, with the guards, their patrol and their ground."""

    def __init__(self, L):
        super().__init__(L)
        self.guards = []    # instances of the combat NPC prefab
        self.patrols = []   # PatrolRoute objects

    @property
    def animals(self):
        return super().animals + self.guards

    def guard(self, name, x, z, yaw, **ai):
        p = (x, self.ground(x, z), z)
        self.check(name, p, GUARD_BODY, GUARD_HEAD)
        self.guards.append(npc(name, p, yaw, dict(GUARD_AI, **ai), GUARD_HEALTH))

    def patrol(self, name, points):
        """A route of ground points, walked there and back."""
        points = [(x, self.ground(x, z), z) for x, z in points]
        for i, p in enumerate(points):
            self.check(f"{name} point {i}", p, GUARD_BODY, GUARD_HEAD)
        self.patrols.append(patrol_route(name, points))
        return f"../{name}"

    def yard(self, cx, cz):
        """The walkable ground of the yard as one sheet on the drawn ground, and the solid scenery on it
        as boxes."""
        self.nav_sheet("YardGround", YARD, NAV_STEP, origin=(cx, cz))
        self.cut_scenery(self.L.static, [YARD], tall_box, origin=(cx, cz))

    def objects(self):
        return self.nav + [npc_manager()] + self.patrols + super().objects() + self.guards

    def script(self):
        s = super().script()
        s["_animals"] += [f"./{self.group}/{g['name']}" for g in self.guards]
        return s

    def components(self):
        return [{"type": "HostageMechanism", "hostageCharacterBehaviour": f"./{self.group}/Hostage",
                 "enemyCharacterBehaviour": f"./{self.group}/Captor"}]


def parked_car(L, x, z, yaw, top):
    """The getaway car on the track: primitives only, one collider, nothing that moves or counts."""
    wheel = {"shape": "cylinder", "radius": WHEEL_RADIUS, "height": 0.24, "segments": 12,
             "color": [0.08, 0.08, 0.08], "flat": True}
    wx, wz = 0.5 * CAR_BODY[0], 0.32 * CAR_BODY[2]
    wheels = [obj(f"Wheel{i}", [sx * wx, WHEEL_RADIUS, sz * wz], [0, 0, 90],
                  components=[{"type": "MeshRenderer", "mesh": dict(wheel)}])
              for i, (sx, sz) in enumerate(((-1, 1), (1, 1), (-1, -1), (1, -1)))]
    body_y = WHEEL_RADIUS + 0.5 * CAR_BODY[1]
    roof_y = WHEEL_RADIUS + CAR_BODY[1] + 0.5 * CAR_ROOF[1]
    height = WHEEL_RADIUS + CAR_BODY[1] + CAR_ROOF[1]
    collider = {"type": "BoxCollider", "size": [CAR_BODY[0], r2(height), CAR_BODY[2]],
                "center": [0, r2(0.5 * height), 0]}
    shell = [obj("Body", [0, body_y, 0], components=[mesh_box(CAR_BODY, (0.38, 0.12, 0.1))]),
             obj("Roof", [0, roof_y, -0.3], components=[mesh_box(CAR_ROOF, (0.16, 0.2, 0.24))])]
    L.common(obj("GetawayCar", [x, top, z], [0, yaw, 0], components=[collider], children=shell + wheels))


def on_track(L, x, z):
    """The walking height at (x, z): the track's top where the track is, else the drawn ground."""
    track, width, top = L.marks["track"]
    for (ax, az), (bx, bz) in zip(track, track[1:]):
        dx, dz = bx - ax, bz - az
        t = max(0.0, min(1.0, ((x - ax) * dx + (z - az) * dz) / (dx * dx + dz * dz)))
        if math.hypot(x - ax - dx * t, z - az - dz * t) < 0.5 * width + 0.3:
            return top
    return None


def level_11(c):
    L = c.L
    tx, tz = L.ahead(L.dmid)
    cx, cz = tx, tz + 10  # the cabin
    track, _, top = L.marks["track"]

    # The captor holds her just outside the door, between the barrel and the crate, facing the hill.
    captor = Person("Captor", "EnemySniper", True, startAnimState="Alert_02", isLaserEnemy=True,
                    startFiringLaser=".")
    x, z = cx + 1.3, cz - 5.6
    captor.place = ((x, c.geo.ground(x, z), z), math.degrees(math.atan2(L.vx - x, L.vz - z)))
    c.check("Captor", captor.place[0])
    captor.components = [{"type": "StartFiring", "parent": ".", "mainCamTransform": CAMERA,
                          "laserHandler": "./LaserSight"},
                         {"type": "Animation", "clip": "characters/Humanoid/Alert_02"}]
    captor.children = [{"prefab": "prefabs/sniper/LaserSight", "name": "LaserSight",
                        "transform": {"position": [0, 1.45, 0.3]}}]
    c.add(captor)
    c.start(captor)
    c.at(ALERT_ENEMY_AT, ALERT_ENEMY)

    # She runs along the front of the yard to the car parked on the track, some thirty units.
    (ax, az), (bx, bz) = track[-2], track[-1]
    k = 0.25
    car_x, car_z = ax + (bx - ax) * k, az + (bz - az) * k
    car_yaw = math.degrees(math.atan2(bx - ax, bz - az))
    parked_car(L, car_x, car_z, car_yaw, top)
    hostage = Person("Hostage", "Hostage", False, characterType="CIVILIANFEMALE", startAnimState="hostage_idle",
                     _alertAnimState="hostage_action", _runAnimState="fast_run_inPlace_Girl", timeBeforeRun=2,
                     _runSpeed=5.0)
    door = L.local(car_x, car_z, car_yaw, 1.6, 0, 0.2)
    controls = [(cx - 0.2, cz - 6.0), (cx - 6, cz - 10.5), (cx - 14, cz - 12.5), (door[0], door[2])]
    # The sight checks took in the scenery before the car was parked.
    c.geo.screens.append((car_x, car_z, 2.2, top + 1.6))
    points = c.geo.walk([c.rel(*q) for q in controls], step=2.5)
    points = [(x, on_track(L, x, z) or y, z) for x, y, z in points]
    c.add(hostage, points=points)
    hostage.events = {len(points) - 1: [ESCAPED]}
    c.start(hostage)

    # Two guards stand watch by the woodpile and the shed; the third walks the front of the yard.
    c.yard(cx, cz)
    c.guard("GuardWest", cx - 10.5, cz - 4, 200, standWatch=True)
    c.guard("GuardEast", cx + 11, cz - 2, 160, standWatch=True)
    route = c.patrol("GuardRoute", [(cx + 5, cz - 12), (cx + 13, cz - 9), (cx + 19, cz - 3)])
    c.guard("GuardPatrol", cx + 5, cz - 12, 60, standWatch=False, waypointGroup=route, walkOnPatrol=True)


HOSTAGES = {11: level_11}


def hostage(L):
    """The level's captor, hostage and guards, or None for any other level."""
    build = HOSTAGES.get(L.index)
    if not build:
        return None
    c = HostageCrowd(L)
    build(c)
    return c
