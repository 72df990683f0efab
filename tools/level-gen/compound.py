"""The raid on the walled compound of level 17: its armed guards and workers, the truck that brings a gang
to the camp outside the walls, and the props that go off, fall or turn.

Combat NPCs walk a navigation mesh of their own: the yard inside the walls with an apron at the gate, and
the gang's camp, both far below the cliff, out of a quiet NPC's shooting range of the player. They
count through their own health, not through the level script; `_animals` lists them all the same (the
script has no animal to start in them) so that the list names the level's targets. Each guard's died hook
alerts the others, which widens their ranges to the cliff: from then on their gunfire can kill the player.
The gang waits inactive until the truck reaches the camp or stops with a burst tyre."""

import math

from animals import call
from humans import spline
from npcs import NPC, NpcCrowd, npc, npc_manager, patrol_route
from scene import COLLIDERS, r2

WORKER = "prefabs/npc/CombatNpcWorker"
BARREL, BOTTLE = "prefabs/explosives/FuelBarrel", "prefabs/explosives/GasBottle"
BARREL_HALF, BOTTLE_HALF = 0.45, 0.45
# The yard inside the walls, the gate apron in front of them and the gang's camp: (x0, z0, x1, z1).
YARD = (-29.4, -53.6, 29.4, -6.4)
APRON = (-5.8, -63.0, 5.8, -53.2)
CAMP = (-70.0, -42.0, -46.0, -30.0)
NAV_STEP = 3.0
# The behaviour's ranges once alerted: the vantage is about 105 away.
SHOOT_RANGE, ATTACK_RANGE = 130, 130
TRUCK_SPEED = 4.0
# Cover the guards' sight checks respect and the player's shots stop on.
COVER_LAYERS = (10, 20)


def alert(name):
    return call("onAlert", target=f"../{name}", component="NPCCharacterBehaviour")


def mesh(shape, color, **fields):
    m = {"shape": shape, "color": color, "flat": True}
    m.update(fields)
    return {"type": "MeshRenderer", "mesh": m}


def position(x, y, z):
    return [r2(x), r2(y), r2(z)]


def model_box(o):
    """The collider box of a scenery model, a trunk's as the box round it."""
    model = next((c["model"].split("/")[-1] for c in o.get("components", [])
                  if c.get("type") == "ModelInstance"), None)
    shape = COLLIDERS.get(model)
    if not shape:
        return None
    kind, size, centre = shape
    if kind != "box":
        size = (2 * size[0], size[1], 2 * size[0])
    return None, size, centre


class Compound(NpcCrowd):
    """The compound's NPCs, the truck, the gang and the props, with Crowd's sight checks."""

    group = "Compound"

    def __init__(self, L):
        super().__init__(L)
        self.guards = []  # dicts: name, kind (prefab), place, yaw, ai fields, died calls, route, counted
        self.gang = []
        self.props = []
        self.truck = None
        self.truck_route = []

    @property
    def animals(self):
        return self.guards + self.gang

    # --- people -----------------------------------------------------------------------------------
    def guard(self, name, x, z, yaw, route=None, kind=NPC, counted=True):
        y = self.ground(x, z)
        fields = {"standWatch": route is None}
        if route:
            fields.update(walkOnPatrol=True, waypointGroup=f"../{name}Route")
        entry = {"name": name, "kind": kind, "place": (x, y, z), "yaw": yaw, "ai": fields, "died": [],
                 "route": [(px, self.ground(px, pz), pz) for px, pz in route] if route else None,
                 "counted": counted}
        if entry["route"]:
            self.check_route(name, self.along(entry["route"], closed=True))
        else:
            self.check(name, (x, y, z))
        return entry

    def along(self, points, closed=False, step=2.0):
        """Points every `step` units round a patrol, for the sight check."""
        pts = points + ([points[0]] if closed else [])
        out = []
        for a, b in zip(pts, pts[1:]):
            n = max(1, int(math.dist(a, b) / step))
            out += [tuple(a[k] + (b[k] - a[k]) * i / n for k in range(3)) for i in range(n)]
        return out

    def npc_object(self, g):
        ranges = [{"type": "NPCCharacterBehaviour", "ShootRange": SHOOT_RANGE, "AttackRange": ATTACK_RANGE}]
        return npc(g["name"], g["place"], g["yaw"], g["ai"], {"onDie": g["died"]},
                   ranges if g["counted"] else (), prefab=g["kind"])

    # --- props ------------------------------------------------------------------------------------
    def explosive(self, prefab, name, x, z, half):
        y = self.ground(x, z) + half
        self.props.append({"prefab": prefab, "name": name, "transform": {"position": position(x, y, z)}})

    def solid(self, name, x, z, yaw, size, color, layer=0, lift=0.0):
        """A box of cover or structure standing on the ground, with its collider."""
        y = self.ground(x, z) + lift + 0.5 * size[1]
        o = {"name": name, "transform": {"position": position(x, y, z), "rotation": [0, yaw, 0]},
             "components": [mesh("box", color, size=list(size)), {"type": "BoxCollider", "size": list(size)}]}
        if layer:
            o["layer"] = layer
        self.props.append(o)
        self.nav_box({"position": position(x, y, z), "rotation": [0, yaw, 0]}, size)
        self.geo.screens.append((x, z, 0.5 * math.hypot(size[0], size[2]), y + 0.5 * size[1]))
        return o

    # --- the level data ---------------------------------------------------------------------------
    def objects(self):
        out = [{"name": "NavGround", "children": self.nav}, npc_manager()]
        out += [patrol_route(f"{g['name']}Route", g["route"]) for g in self.guards if g["route"]]
        out += [self.npc_object(g) for g in self.guards]
        out += self.props
        out.append(self.truck)
        out.append({"name": "Gang", "active": False, "children": [self.npc_object(g) for g in self.gang]})
        return out

    def paths(self):
        return [spline("TruckPath", self.truck_route)]

    def script(self):
        counted = [f"./{self.group}/{g['name']}" for g in self.guards if g["counted"]]
        counted += [f"./{self.group}/Gang/{g['name']}" for g in self.gang]
        return {"_animals": counted, "_otherAnimals": [], "_sMs": [f"./{self.group}/Truck"]}


def wire_alerts(people):
    """Each one's death alerts the others."""
    for g in people:
        g["died"] += [alert(o["name"]) for o in people if o is not g]


def truck(c, route):
    """The gang's truck, a sedan under an olive canvas: every tyre brings the gang out when shot, and so
    does the end of the road."""
    (ax, ay, az), (bx, _, bz) = route[0], route[1]
    stop = call("StopCar", {"object": "../Gang"}, target=".", component="SimpleVehicle")
    tyre = {"type": "BurstTire", "isGang": True, "gang": "../../Gang"}
    c.truck_route = route
    c.check_route("Truck", route, body=1.1, head=1.5)
    c.truck = {"prefab": "prefabs/vehicles/Sedan", "name": "Truck",
               "transform": {"position": position(ax, ay, az),
                             "rotation": [0, round(math.degrees(math.atan2(bx - ax, bz - az)), 1), 0]},
               "components": [{"type": "SplineMover", "path": "../../Paths/TruckPath", "speed": TRUCK_SPEED,
                               "events": [[] for _ in route[:-1]] + [[stop]]}],
               "overrides": [{"path": f"Wheel{i}", "components": [tyre]} for i in range(4)] + [
                   {"path": f"Body/{part}", "components": [mesh("box", [0.3, 0.34, 0.22], size=size)]}
                   for part, size in (("Chassis", [1.8, 0.55, 4.4]), ("Roof", [1.6, 0.08, 2.0]))],
               "children": [{"name": "Canvas", "transform": {"position": [0, 1.45, -1.05]},
                             "components": [mesh("box", [0.42, 0.4, 0.27], size=[1.84, 1.1, 2.3])]},
                            {"name": "Bed", "transform": {"position": [0, 0.92, -1.05]},
                             "components": [mesh("box", [0.25, 0.25, 0.22], size=[1.86, 0.12, 2.3])]}]}


def radar(c, x, z):
    """A dish turning on a mast; it stops when its operator dies."""
    gy = c.ground(x, z)
    c.solid("RadarMast", x, z, 0, (0.5, 7.0, 0.5), [0.35, 0.35, 0.37])
    c.props.append({"name": "Radar", "transform": {"position": position(x, gy + 7.2, z)},
                    "components": [{"type": "Rotate", "rot": [0, 1, 0], "speed": 45}],
                    "children": [
                        {"name": "Dish", "transform": {"position": [0, 0.6, 0.25], "rotation": [-20, 0, 0]},
                         "components": [mesh("box", [0.75, 0.77, 0.8], size=[2.6, 1.3, 0.12])]},
                        {"name": "Horn", "transform": {"position": [0, 0.7, 0.9]},
                         "components": [mesh("box", [0.3, 0.3, 0.32], size=[0.14, 0.14, 1.0])]},
                        {"name": "Hub", "components": [mesh("cylinder", [0.3, 0.3, 0.32], radius=0.3,
                                                            height=0.5, segments=8)]}]})


def crane(c, x, z, over):
    """A crane whose jib holds a crate over a patrol's way; shot or blasted, the crate drops."""
    ox, oz = over
    gy = c.ground(x, z)
    top = 9.0
    length = math.hypot(ox - x, oz - z)
    yaw = round(math.degrees(math.atan2(ox - x, oz - z)), 1)
    steel = [0.78, 0.6, 0.12]
    c.solid("CraneMast", x, z, yaw, (0.6, top, 0.6), steel)
    mx, mz = (x + ox) / 2, (z + oz) / 2
    c.props.append({"name": "CraneJib", "transform": {"position": position(mx, gy + top + 0.25, mz),
                                                      "rotation": [0, yaw, 0]},
                    "components": [mesh("box", steel, size=[0.5, 0.5, r2(length + 1.5)])]})
    cy = gy + top - 3.0
    c.props.append({"name": "CraneCable", "transform": {"position": position(ox, cy + 1.6, oz)},
                    "components": [mesh("box", [0.15, 0.15, 0.15], size=[0.05, 3.0, 0.05])]})
    c.props.append({"name": "HangingCrate", "transform": {"position": position(ox, cy, oz)},
                    "components": [mesh("box", [0.55, 0.42, 0.25], size=[1.4, 1.2, 1.4]),
                                   {"type": "BoxCollider", "size": [1.4, 1.2, 1.4]},
                                   {"type": "Rigidbody", "isKinematic": True, "useGravity": False, "mass": 80},
                                   {"type": "FallingProp", "hitPoints": 30}]})


def mine(c, name, x, z, alerted):
    y = c.ground(x, z) + 0.04
    c.props.append({"name": name, "transform": {"position": position(x, y, z)},
                    "components": [mesh("cylinder", [0.24, 0.26, 0.18], radius=0.22, height=0.08, segments=10),
                                   {"type": "BoxCollider", "size": [0.44, 0.1, 0.44]},
                                   {"type": "HitEffects"},
                                   {"type": "LandMine", "hitPoints": 1, "effects": ".",
                                    "onDetonate": [alert(n) for n in alerted]}]})


def gate_triggers(c, z):
    """Passing the gate arms the trigger inside it; the shot's mask leaves their layer out."""
    y = c.ground(0, z) + 1.0
    c.props.append({"name": "InnerTrigger", "layer": 2, "transform": {"position": position(0, y, z + 6)},
                    "components": [{"type": "BoxCollider", "isTrigger": True, "size": [10, 2, 2],
                                    "enabled": False}]})
    c.props.append({"name": "GateTrigger", "layer": 2, "transform": {"position": position(0, y, z - 1)},
                    "components": [{"type": "BoxCollider", "isTrigger": True, "size": [11, 2, 2]},
                                   {"type": "EdgeClimbTriggerActivate", "triggerToActivate": "../InnerTrigger"}]})


def level_16(c):
    L = c.L
    tx, tz = L.ahead(L.dmid + 5)
    gate_z = YARD[1] - 0.4
    # Two patrols cross the yard where it shows over the near wall; two guards stand at the gate.
    west = c.guard("PatrolWest", tx - 25, tz - 4, 90,
                   route=[(tx - 25, tz - 4), (tx - 6, tz - 4), (tx - 6, tz + 3), (tx - 25, tz + 4)])
    east = c.guard("PatrolEast", tx + 4, tz - 1, 90,
                   route=[(tx + 4, tz - 1), (tx + 25, tz - 3), (tx + 25, tz + 3), (tx + 6, tz + 3)])
    left = c.guard("GateLeft", tx - 3, gate_z - 2.5, 180)
    right = c.guard("GateRight", tx + 3, gate_z - 2.5, 180)
    c.guards = [west, east, left, right]
    wire_alerts(c.guards)
    # The right-hand gate guard minds the radar beside the gate.
    right["died"].append(call("StopRotation", target="../Radar", component="Rotate"))
    # Workers by the stores; they count for nothing.
    c.guards += [c.guard("WorkerA", tx - 2, tz + 4, 200, kind=WORKER, counted=False),
                 c.guard("WorkerB", tx + 9, tz + 7, 120, kind=WORKER, counted=False)]

    # Fuel barrels by the patrols' ways and between the gate guards, gas bottles beside two of them.
    for i, (dx, dz) in enumerate(((-8, 0), (15, -4), (0, gate_z - 2.9 - tz), (26, 3.5))):
        c.explosive(BARREL, f"FuelBarrel{i}", tx + dx, tz + dz, BARREL_HALF)
    for i, (dx, dz) in enumerate(((-8.8, 0.7), (15.8, -4.6))):
        c.explosive(BOTTLE, f"GasBottle{i}", tx + dx, tz + dz, BOTTLE_HALF)
    # Cover the patrols pass behind: a sandbag wall and a stack of crates.
    c.solid("CoverSandbags", tx - 11, tz - 6.5, 0, (4.0, 1.0, 0.7), [0.55, 0.5, 0.36], layer=COVER_LAYERS[0])
    c.solid("CoverCrates", tx + 17, tz + 1.2, 15, (1.6, 1.6, 1.6), [0.5, 0.38, 0.22], layer=COVER_LAYERS[1])
    radar(c, tx + 12, gate_z - 5)
    crane(c, tx - 21, tz + 9, (tx - 15, tz + 3.8))
    mine(c, "LandMine", tx + 1.5, APRON[1] + 1.5, [g["name"] for g in c.guards[:4]])
    gate_triggers(c, gate_z)

    # The truck comes down the track from the left and stops at the gang's camp; its gang waits there.
    controls = [(-120, tz + 40), (-100, tz + 22), (-82, tz + 6), (-66, tz - 4), (-54, tz - 6)]
    route = []
    for (ax, az), (bx, bz) in zip(controls, controls[1:]):
        n = max(1, int(math.hypot(bx - ax, bz - az) / 6))
        route += [(ax + (bx - ax) * k / n, az + (bz - az) * k / n) for k in range(n)]
    route.append(controls[-1])
    truck(c, [(x, c.ground(x, z), z) for x, z in route])
    c.gang = [c.guard(name, x, z, yaw) for name, x, z, yaw in
              (("GangA", -58.5, tz - 8.5, 160), ("GangB", -62.5, tz - 7.0, 150), ("GangC", -51.0, tz - 9.0, 200))]
    wire_alerts(c.gang)

    for name, rect in (("YardGround", YARD), ("GateGround", APRON), ("CampGround", CAMP)):
        c.nav_sheet(name, rect, NAV_STEP)
    c.cut_scenery(L.static, (YARD, APRON, CAMP), model_box, margin=1)


def compound(L):
    """The compound raid, or None for any other level."""
    if L.index != 16:
        return None
    c = Compound(L)
    level_16(c)
    return c
