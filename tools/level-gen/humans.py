"""The people of the human levels: the character instances, the cars they drive, the paths they walk,
the calls at their waypoints and died hooks, and the level script lists that count and start them.

Characters are never started or alerted by the level script, which only reaches animals: a Director, an
invisible mover listed in `_sMs` that covers one unit a second along a straight line, calls
`startCharacterBehaviour()` and the other timed hooks at its waypoints (waypoint i fires i seconds after
the start button). A counted person (HC) carries a disabled AnimalBehaviour counter tag and a died hook to
the game play manager; civilians and police (HN) carry neither."""

import math

from animals import Herd, call
from levels import OVERWATCH_SNIPER_WALK, OVERWATCH_SPOTTERS
from scene import r2

GPM = "/GamePlayManager"
CAMERA = "/tovanFPSMain/FPS Player/LookRig/Main Camera"
BRIEFCASE = "Rig/Hips/Spine/ShoulderR/ElbowR/HandR/Briefcase"
# Body centre and head above a character's feet, for the sight checks.
BODY, HEAD = 0.76, 1.62
# The driver's seat above the car's root, a little left of the middle.
SEAT = (-0.38, 0.32, 0.1)

ESCAPED = call("SimpleVehicle_OnHunterCarDestination", target=GPM, component="GamePlayManager")
DONE = call("characterDoneHisWork", {"object": "."}, component="CharacterBehaviour")


def spline(name, points):
    return {"name": name, "components": [{"type": "SplinePath", "points": [[r2(v) for v in p] for p in points]}]}


def behaviour_call(method, arg=None, target="."):
    return call(method, arg, target=target, component="CharacterBehaviour")


def switch(target, on):
    """Switches an object on or off: an operation on the object itself, not on one of its components."""
    return call("SetActive", on, target=target, component="GameObject")


class Person:
    """One character: its prefab, behaviour fields, path and the calls at its waypoints."""

    def __init__(self, name, kind, counted, **fields):
        self.name = name
        self.kind = kind
        self.counted = counted
        self.fields = fields
        self.points = []        # world points of its path; the first is where it stands
        self.events = {}        # waypoint index -> calls
        self.speed = fields.get("_walkSpeed", 1.3)
        self.moving = False     # the level starts its path
        self.died = []          # calls after the standard died hook
        self.components = []
        self.children = []
        self.overrides = []
        self.place = None       # (position, yaw) when it has no path of its own
        self.path_ref = None    # a path elsewhere than Paths/<name>Path
        self.local_path = None  # a path object that goes under the person's car

    def heading(self):
        (ax, _, az), (bx, _, bz) = self.points[0], self.points[1]
        return math.degrees(math.atan2(bx - ax, bz - az))

    def died_hook(self):
        hook = [behaviour_call("TovanCharacterDamage_onDie", "$dynamic")]
        if self.counted:
            hook.append(call("TovanAnimalDamage_onDie", "$dynamic", target=GPM, component="GamePlayManager"))
        return hook + self.died

    def instance(self, path_base="../../Paths"):
        comps = [dict({"type": "CharacterBehaviour"}, **self.fields),
                 {"type": "TovanCharacterDamage", "OnDie": self.died_hook()}]
        if self.points or self.path_ref:
            events = [self.events.get(i, []) for i in range(max(self.events, default=-1) + 1)]
            mover = {"type": "SplineMover", "path": self.path_ref or f"{path_base}/{self.name}Path",
                     "speed": r2(self.speed)}
            if events:
                mover["events"] = events
            comps.append(mover)
        comps += self.components
        if self.points:
            x, y, z = self.points[0]
            pos, yaw = (x, y, z), self.heading()
        else:
            pos, yaw = self.place
        o = {"prefab": f"prefabs/characters/{self.kind}", "name": self.name,
             "transform": {"position": [r2(v) for v in pos], "rotation": [0, round(yaw, 1), 0]},
             "components": comps}
        if self.children:
            o["children"] = self.children
        if self.overrides:
            o["overrides"] = self.overrides
        return o

    def path_object(self):
        return spline(f"{self.name}Path", self.points)


class Car:
    """A sedan driven along a road path, its driver seated inside."""

    def __init__(self, name, points, speed, driver):
        self.name = name
        self.points = points
        self.speed = speed
        self.driver = driver
        self.end = []
        driver.place = (SEAT, 0.0)
        self.wheel_fields = {}
        driver.fields.update(isOnVehicle=True, vehicleAnim="..", vehicleSM="..", vehicleTiresScript="..")

    def instance(self):
        (ax, ay, az), (bx, _, bz) = self.points[0], self.points[1]
        mover = {"type": "SplineMover", "path": f"../../Paths/{self.name}Path", "speed": r2(self.speed)}
        if self.end:
            mover["events"] = [[] for _ in self.points[:-1]] + [self.end]
        children = [self.driver.instance(path_base="../../../Paths")]
        if self.driver.local_path:
            children.append(self.driver.local_path)
        o = {"prefab": "prefabs/vehicles/Sedan", "name": self.name,
             "transform": {"position": [r2(ax), r2(ay), r2(az)],
                           "rotation": [0, round(math.degrees(math.atan2(bx - ax, bz - az)), 1), 0]},
             "components": [mover], "children": children}
        if self.wheel_fields:
            o["overrides"] = [{"path": f"Wheel{i}", "components": [dict({"type": "BurstTire"}, **self.wheel_fields)]}
                              for i in range(4)]
        return o

    def path_object(self):
        return spline(f"{self.name}Path", self.points)


class Crowd:
    """The people and cars of one level, the Director's timed calls and the checks that keep them in sight."""

    group = "People"

    def __init__(self, L):
        self.L = L
        self.geo = Herd(L)
        self.people = []
        self.cars = []
        self.director = {}  # second -> calls, targets relative to the Director
        self.notes = []

    @property
    def animals(self):
        return [p for p in self.everyone() if p.counted]

    def everyone(self):
        return self.people + [c.driver for c in self.cars]

    def add(self, person, controls=None, points=None, step=3.0):
        if controls:
            points = self.geo.walk(controls, step=step)
        if points:
            person.points = points
            self.check_route(person.name, points)
        self.people.append(person)
        return person

    def add_car(self, car):
        self.check_route(car.name, car.points, body=1.1, head=1.5)
        self.cars.append(car)
        return car

    def rel(self, x, z):
        """(distance, bearing) of world (x, z) from the vantage point, for Herd.walk."""
        L = self.L
        return math.hypot(x - L.vx, z - L.vz), math.degrees(math.atan2(x - L.vx, z - L.vz)) - L.yaw

    def at(self, second, *calls):
        self.director.setdefault(second, []).extend(calls)

    def start(self, person, second=0):
        self.at(second, behaviour_call("startCharacterBehaviour", target=f"../{person.name}"))

    def in_sight(self, p, body=BODY, head=HEAD):
        x, y, z = p
        return self.geo.in_limits((x, y + body, z)) and all(self.geo.sees((x, y + h, z)) for h in (body, head))

    def check(self, name, p, body=BODY, head=HEAD):
        if not self.in_sight(p, body, head):
            self.notes.append(f"{name} out of sight or outside the look limits")

    def check_route(self, name, points, body=BODY, head=HEAD):
        """Someone on the move is shot somewhere along the way: most of the way must be in sight."""
        seen = sum(self.in_sight(p, body, head) for p in points)
        if seen < 0.6 * len(points):
            self.notes.append(f"{name} in sight for only {seen} of {len(points)} points of the way")

    def objects(self):
        out = [c.instance() for c in self.cars] + [p.instance() for p in self.people]
        if self.director:
            last = max(self.director)
            events = [self.director.get(i, []) for i in range(last + 1)]
            out.append({"name": "Director", "transform": {"position": [r2(self.L.vx), -40, r2(self.L.vz)]},
                        "components": [{"type": "SplineMover", "path": "../../Paths/DirectorPath", "speed": 1,
                                        "orientToPath": False, "events": events}]})
        return out

    def paths(self):
        out = [c.path_object() for c in self.cars] + [p.path_object() for p in self.people if p.points]
        if self.director:
            last = max(self.director) + 1
            out.append({"name": "DirectorPath", "transform": {"position": [r2(self.L.vx), -40, r2(self.L.vz)]},
                        "components": [{"type": "SplinePath", "curve": "Linear",
                                        "points": [[i, 0, 0] for i in range(last + 1)]}]})
        return out

    def script(self):
        movers = [f"./People/{c.name}" for c in self.cars] + [f"./People/{p.name}" for p in self.people if p.moving]
        if self.director:
            movers.append("./People/Director")
        counted = [f"./People/{p.name}" for p in self.people if p.counted]
        counted += [f"./People/{c.name}/{c.driver.name}" for c in self.cars if c.driver.counted]
        return {"_animals": counted, "_otherAnimals": [], "_sMs": movers}


def road_points(road, start, end, top=0.18, step=6.0):
    """Points along a road polyline between world x `start` and `end`, on the road's top."""
    pts = []
    for (ax, az), (bx, bz) in zip(road, road[1:]):
        n = max(1, int(math.ceil(math.hypot(bx - ax, bz - az) / step)))
        for k in range(n):
            pts.append((ax + (bx - ax) * k / n, az + (bz - az) * k / n))
    pts.append(road[-1])
    lo, hi = min(start, end), max(start, end)
    pts = [p for p in pts if lo <= p[0] <= hi]
    if start > end:
        pts.reverse()
    return [(x, top, z) for x, z in pts]


# --- the levels ----------------------------------------------------------------------------------------

def stand(L):
    """The player shoots from a hunting stand: the eye stays clear of the near ground on the way down to
    targets well below the vantage point."""
    L.floor = 3.12
    L.put("HuntingStand", L.vx, L.vz, L.yaw + 180, 1.0, collide=False)


def level_10(c):
    L = c.L
    road = [(-L.half, L.vz + 118), (-90, L.vz + 112), (-30, L.vz + 104), (30, L.vz + 100), (90, L.vz + 92),
            (L.half, L.vz + 80)]
    driver = Person("Driver", "Driver", True)
    car = c.add_car(Car("Sedan", road_points(road, -120, 130), 7.0, driver))
    car.end = [call("ReachedEndPoint_LevelFailed", target=".", component="SimpleVehicle"), ESCAPED]


def level_12(c):
    L = c.L
    stand(L)
    tx, tz = L.ahead(L.dmid)
    rel = c.rel

    # Courier and buyer come from either side, meet at the fountain and leave by different streets.
    meet_a, meet_b = (tx - 5, tz - 6), (tx - 2.5, tz - 6.5)
    legs = {"Courier": [(tx - 26, tz - 12), (tx - 12, tz - 8), meet_a],
            "Buyer": [(tx + 19, tz - 3), (tx + 10, tz - 7), meet_b]}
    exits = {"Courier": [(tx - 3, tz - 12), (tx + 7, tz - 20), (tx + 10, tz - 34), (tx + 11, tz - 46)],
             "Buyer": [(tx + 8, tz - 12), (tx + 20, tz + 1), (tx + 40, tz + 4), (tx + 62, tz + 7)]}
    pair = {"Courier": "Buyer", "Buyer": "Courier"}
    for name, walk_state in (("Courier", "Suitcase_walk"), ("Buyer", "walking_inPlace")):
        p = Person(name, "Courier", True, startAnimState=walk_state, _walkSpeed=1.3, _runSpeed=3.0,
                   timeBeforeRun=1, _runAnimState="standard_run_inPlace")
        controls = [rel(*q) for q in legs[name] + exits[name]]
        c.add(p, controls, step=2.5)
        meet = len(c.geo.walk([rel(*q) for q in legs[name]], step=2.5)) - 1
        p.events = {meet: [call("StopForBriefcaseExchanging", target=".", component="BreifcaseExchange")],
                    len(p.points) - 1: [ESCAPED]}
        p.moving = True
        p.died = [behaviour_call("onAlert", target=f"../{pair[name]}")]
        p.components = [{"type": "BreifcaseExchange", "briefCase": f"./{BRIEFCASE}", "talkingTime": 10}]
        if name == "Buyer":
            p.overrides = [{"path": BRIEFCASE, "active": False}]
        c.start(p)
    civilians = [("TextingA", "CivilianFemale", dict(startAnimState="texting_while_standing", timeBeforeWalk=6),
                  [(tx + 14, tz + 8), (tx + 6, tz + 12), (tx - 8, tz + 13), (tx - 22, tz + 9)]),
                 ("TextingB", "CivilianFemale", dict(startAnimState="texting_while_standing", timeBeforeWalk=12),
                  [(tx - 16, tz + 4), (tx - 10, tz - 1), (tx + 2, tz + 8), (tx + 16, tz + 12)]),
                 ("Reader", "CivilianMale", dict(startAnimState="Suitcase_idle", isReadingNewsPaper=True,
                                                 timeBeforeWalk=4),
                  [(tx + 6, tz + 14), (tx + 16, tz + 6), (tx + 17, tz - 6), (tx + 8, tz - 13)]),
                 ("Officer", "Police", dict(startAnimState="unarmed_idle_01", timeBeforeWalk=9),
                  [(tx - 14, tz + 12), (tx - 2, tz + 14), (tx + 10, tz + 13), (tx + 18, tz + 10)])]
    for name, kind, fields, walk in civilians:
        p = c.add(Person(name, kind, False, **fields), [rel(*q) for q in walk], step=2.5)
        p.events = {len(p.points) - 1: [DONE]}
        c.start(p)


def level_14(c):
    L = c.L
    stand(L)
    tx, tz = L.ahead(L.dmid)
    rel = c.rel

    # The sniper walks along the ridge to the sandbag nest and starts shooting when he gets there.
    sniper = Person("Sniper", "EnemySniper", True, startAnimState="walking_inPlace", _walkSpeed=1.3,
                    startFiringLaser=".")
    c.add(sniper, [rel(tx + dx, tz + dz) for dx, dz in OVERWATCH_SNIPER_WALK[::2]], step=2.0)
    sniper.events = {len(sniper.points) - 1: [behaviour_call("playAnimation", 20)]}
    sniper.moving = True
    sniper.components = [{"type": "StartFiring", "parent": ".", "mainCamTransform": CAMERA,
                          "laserHandler": "./LaserSight"}]
    sniper.children = [{"prefab": "prefabs/sniper/LaserSight", "name": "LaserSight",
                        "transform": {"position": [0, 1.45, 0.3]}}]
    c.start(sniper)
    for name, (dx, dz) in OVERWATCH_SPOTTERS.items():
        x, z = tx + dx, tz + dz
        p = Person(name, "Enemy", True, startAnimState="unarmed_idle_01", timeBeforeWalk=999)
        yaw = math.degrees(math.atan2(L.vx - x, L.vz - z))
        p.place = ((x, c.geo.ground(x, z), z), yaw)
        c.check(name, p.place[0])
        if name == "SpotterA":
            p.children = [{"prefab": "prefabs/sniper/LaserBeam", "name": "LaserBeam",
                           "transform": {"position": [0.2, 1.35, 0.3]}}]
        c.add(p)
        c.start(p)


def level_15(c):
    L = c.L
    stand(L)
    tx, tz = L.ahead(L.dmid)
    road = [(-L.half, tz + 6), (-60, tz + 2), (60, tz - 2), (L.half, tz - 12)]
    rel = c.rel

    # The criminal drives at the post; a burst tyre stops him and he runs for the woods on foot.
    criminal = Person("Criminal", "Driver", True, _alertAnimState="ExitCar", _runAnimState="standard_run_inPlace",
                      timeBeforeRun=2, _runSpeed=3.5)
    criminal.path_ref = "../EscapePath"
    escape = [(-1.4, -0.32, 0.6), (-5, -0.32, 0.5), (-12, -0.3, -4), (-22, -0.3, -14), (-34, -0.3, -26)]
    criminal.local_path = spline("EscapePath", escape)
    criminal.events = {len(escape) - 1: [ESCAPED]}
    car = c.add_car(Car("CriminalCar", road_points(road, -110, tx - 9), 5.0, criminal))
    car.end = [ESCAPED]
    car.wheel_fields = {"isCharacterEscaped": True, "carDoorAnim": "..", "enemyChar": "../Criminal"}
    # The bomber walks from the warehouses to the post; his vest goes off unless he dies by a head shot.
    bomber = Person("Bomber", "Bomber", True, startAnimState="walking_inPlace", _walkSpeed=1.1,
                    explosiveObject="./BombVest")
    c.add(bomber, [rel(tx + 30, tz + 24), rel(tx + 22, tz + 16), rel(tx + 12, tz + 14), rel(tx + 4, tz + 10)],
          step=2.5)
    # At the post he sets it off himself, as his death by a body shot would.
    bomber.events = {len(bomber.points) - 1: [
        switch("./BombVest", True), call("ApplyDamage", 100, target="./BombVest", component="ExplosiveObject"),
        ESCAPED]}
    bomber.moving = True
    bomber.children = [{"prefab": "prefabs/explosives/BombVest", "name": "BombVest", "active": False,
                        "transform": {"position": [0, 1.2, 0.05]},
                        "components": [{"type": "ExplosiveObject", "explosionDamage": 200}]}]
    c.start(bomber)
    for name, kind, (dx, dz), state in (("OfficerA", "Police", (-3, 6), "unarmed_idle_01"),
                                        ("OfficerB", "Police", (5, 5.5), "unarmed_idle_01"),
                                        ("OfficerC", "Police", (2, 9.5), "texting_while_standing"),
                                        ("Passer", "CivilianMale", (-16, 9), "unarmed_idle_01"),
                                        ("Walker", "CivilianFemale", (14, 8.5), "texting_while_standing")):
        x, z = tx + dx, tz + dz
        p = Person(name, kind, False, startAnimState=state, timeBeforeWalk=999)
        p.place = ((x, c.geo.ground(x, z), z), math.degrees(math.atan2(L.vx - x, L.vz - z)))
        c.add(p)
        c.start(p)


PEOPLE = {10: level_10, 12: level_12, 14: level_14, 15: level_15}


def people(L):
    """The level's crowd, or None for a level without people."""
    build = PEOPLE.get(L.index)
    if not build:
        return None
    crowd = Crowd(L)
    build(crowd)
    return crowd
