"""The prison break of level 3: three prisoner templates in the cell block, the run they all make from its
door to the far wall, the level object's PrisonEscapeLevel that copies them, and the tower searchlights.

The templates stand active inside the cell block with their SplineMover disabled: a copy of an inactive
template would not start, and a disabled mover keeps the template itself from running. Starting a copy
enables its mover, which then starts on its own and puts the copy on the door. The copies are appended to
`_animals` as they come, so the list starts empty."""

import math

from humans import ESCAPED, Crowd, Person, spline
from scene import r2

GPM = "/GamePlayManager"
# Template kind and death, in the order the copies come out.
PRISONERS = (("PrisonerOrange", "front_death"), ("PrisonerGrey", "right_death"),
             ("PrisonerStriped", "left_death"))
RUN_SPEED = 4.5
RUN_LENGTH = 45.0
# The first leg runs straight at the guard post, so a prisoner leaving the door stays under a fixed aim.
FIRST_LEG = 10.0
SEARCHLIGHT_SPEED = 25
# Where a prisoner touches the far wall: its half thickness and the prisoner's own.
WALL_GAP = 0.8


class Prison(Crowd):
    # Not under a StaticBatch: the searchlights turn.
    group = "Prison"

    def __init__(self, L):
        super().__init__(L)
        self.route = []
        self.lights = []

    def paths(self):
        return [spline("PrisonerPath", self.route)]

    def script(self):
        return {"_animals": [], "_otherAnimals": [], "_sMs": []}

    def components(self):
        return [{"type": "PrisonEscapeLevel", "_gpManager": GPM, "_birthTimeInterval": 5,
                 "_prisonersArr": [f"./{self.group}/{p.name}" for p in self.people]}]

    def objects(self):
        out = []
        for p in self.people:
            o = p.instance()
            mover = next(c for c in o["components"] if c["type"] == "SplineMover")
            mover.update(enabled=False, startOnAwake=True)
            out.append(o)
        return out + self.lights


def yard_top(L):
    floor = next(o for o in L.static if o.get("name") == "YardFloor")
    return floor["transform"]["position"][1] + 0.5 * floor["components"][0]["mesh"]["size"][1]


def sample(corners, y, step=3.0):
    pts = []
    for (ax, az), (bx, bz) in zip(corners, corners[1:]):
        n = max(1, int(math.ceil(math.hypot(bx - ax, bz - az) / step)))
        pts += [(ax + (bx - ax) * k / n, y, az + (bz - az) * k / n) for k in range(n)]
    return pts + [(corners[-1][0], y, corners[-1][1])]


def searchlights(c, towers):
    """A lamp on each tower roof sweeping the yard; at night a spot light turns with it."""
    L = c.L
    turn = {"type": "Rotate", "rot": [0, 1, 0], "speed": SEARCHLIGHT_SPEED}
    for i, (x, z, yaw) in enumerate(towers):
        y = L.h(x, z) + 10.7
        head = {"name": "Head", "transform": {"rotation": [30, 0, 0]}, "children": [
            {"name": "Lamp", "components": [{"type": "MeshRenderer", "mesh": {
                "shape": "box", "size": [0.6, 0.5, 0.7], "color": [0.3, 0.3, 0.32], "flat": True}}]},
            {"name": "Lens", "transform": {"position": [0, 0, 0.36]}, "components": [{"type": "MeshRenderer", "mesh": {
                "shape": "box", "size": [0.5, 0.4, 0.02], "color": [1.0, 0.97, 0.85], "flat": True}}]}]}
        c.lights.append({"name": f"Searchlight{i}", "transform": {"position": [r2(x), r2(y), r2(z)], "rotation": [0, yaw, 0]},
                  "components": [dict(turn)], "children": [head]})
        L.glows.append({"name": f"SearchBeam{i}", "transform": {"position": [r2(x), r2(y), r2(z)],
                                                               "rotation": [0, yaw, 0]},
                        "components": [dict(turn)], "children": [
                            {"name": "Spot", "transform": {"rotation": [30, 0, 0]}, "components": [{
                                "type": "Light", "lightType": "spot", "color": [1.0, 0.96, 0.85], "intensity": 2.0,
                                "range": 45, "spotAngle": 16}]}]})


def block_screens(c, bx, bz, yaw, length=30.0, width=10.0, top=7.4):
    """The sight check stands a long block in one circle round it, which would hide its own door: a row of
    circles along its length stands for it instead."""
    r = math.hypot(0.5 * length, 0.5 * width)
    c.geo.screens = [s for s in c.geo.screens if math.hypot(s[0] - bx, s[1] - bz) > 0.1 or abs(s[2] - r) > 0.1]
    n = int(length / width) + 1
    for i in range(n):
        x, _, z = c.L.local(bx, bz, yaw, 0.5 * (length - width) * (2 * i / (n - 1) - 1), 0, 0)
        c.geo.screens.append((x, z, 0.5 * width, top))


def level_03(c):
    L = c.L
    block = next(o for o in L.static if o.get("name", "").startswith("CellBlock"))
    (bx, _, bz), yaw = block["transform"]["position"], block["transform"]["rotation"][1]
    block_screens(c, bx, bz, yaw)
    inside = [L.local(bx, bz, yaw, dx, 0, 0)[0::2] for dx in (-4, 0, 4)]
    door = L.local(bx, bz, yaw, 0, 0, -5.6)
    dx, dz = L.vx - door[0], L.vz - door[2]
    k = FIRST_LEG / math.hypot(dx, dz)
    corner = (door[0] + dx * k, door[2] + dz * k)
    # Out of the door at the post, then a turn for the far wall, past the picnic table and the bench.
    walls = [o["transform"]["position"][2] for o in L.static if o.get("name", "").startswith("PrisonWall")]
    wall = max(walls) - WALL_GAP
    bend = (corner[0] + 5.5, corner[1] + 11.5)
    rest = RUN_LENGTH - FIRST_LEG - math.dist(corner, bend)
    end = (bend[0] + math.sqrt(max(rest * rest - (wall - bend[1]) ** 2, 0.0)), wall)
    y = yard_top(L)
    c.route = sample([(door[0], door[2]), corner, bend, end], y)
    c.check_route("PrisonerPath", c.route)
    last = len(c.route) - 1
    for i, (kind, death) in enumerate(PRISONERS):
        p = Person(kind, kind, True, startAnimState="standard_run_inPlace", _runSpeed=RUN_SPEED,
                   _deathAnimState=death, characterType="ENEMY")
        p.speed = RUN_SPEED
        p.path_ref = "../../Paths/PrisonerPath"
        p.events = {last: [ESCAPED]}
        x, z = inside[i]
        p.place = ((x, y, z), L.face(x, z, door[0], door[2]))
        c.add(p)
    towers = [t for t in L.static if t.get("name", "").startswith("WatchTower")]
    searchlights(c, [(t["transform"]["position"][0], t["transform"]["position"][2],
                      t["transform"]["rotation"][1]) for t in towers[:2]])


def prison(L):
    """The prison break, or None for any other level."""
    if L.index != 3:
        return None
    c = Prison(L)
    level_03(c)
    return c
