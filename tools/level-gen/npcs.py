"""Combat NPCs in the level data: the guard instances, the routes they patrol, the navigation ground they
walk and the register they join. The levels choose the places, fields and alerts; this is the form the
game reads them in.

A guard looks up his PatrolRoute, the navigation ground and the "NPC Manager" as he wakes, so a level
writes those objects before the guards."""

from humans import Crowd
from scene import obj, r2

NPC = "prefabs/npc/CombatNpc"
# A guard's body and head zones above his feet, for the sight checks.
GUARD_BODY, GUARD_HEAD = 0.8, 1.75


def npc(name, place, yaw, ai, health, more=(), prefab=NPC):
    """A combat NPC standing at `place`: the fields of its AI and its CharacterHealth, then `more`
    components."""
    return {"prefab": prefab, "name": name,
            "transform": {"position": [r2(v) for v in place], "rotation": [0, round(yaw, 1), 0]},
            "components": [dict({"type": "AI"}, **ai), dict({"type": "CharacterHealth"}, **health), *more]}


def patrol_route(name, points):
    """A PatrolRoute through world points; the guard walking it starts on its first."""
    return {"name": name, "components": [{"type": "PatrolRoute"}],
            "children": [obj(f"Point{i}", p) for i, p in enumerate(points)]}


def npc_manager():
    return {"name": "NPC Manager", "components": [{"type": "NpcRoster"}]}


class NpcCrowd(Crowd):
    """A Crowd whose combat NPCs walk navigation ground of their own, gathered in `nav`."""

    def __init__(self, L):
        super().__init__(L)
        self.nav = []  # NavMeshSource objects

    def ground(self, x, z):
        return self.geo.ground(x, z)

    def nav_sheet(self, name, rect, step, origin=(0.0, 0.0)):
        """One sheet of triangles on the drawn ground over `rect` (x0, z0, x1, z1) from `origin`, its
        corners about `step` apart."""
        ox, oz = origin
        x0, z0, x1, z1 = rect
        nx, nz = max(1, round((x1 - x0) / step)), max(1, round((z1 - z0) / step))
        verts = []
        for j in range(nz + 1):
            for i in range(nx + 1):
                x, z = ox + x0 + (x1 - x0) * i / nx, oz + z0 + (z1 - z0) * j / nz
                verts.append([r2(x), r2(self.ground(x, z)), r2(z)])
        tris = []
        for j in range(nz):
            for i in range(nx):
                a = j * (nx + 1) + i
                tris += [a, a + nx + 1, a + 1, a + 1, a + nx + 1, a + nx + 2]
        self.nav.append({"name": name, "components": [{"type": "NavMeshSource", "vertices": verts,
                                                       "indices": tris}]})

    def nav_box(self, transform, size, center=None, name=None):
        """A solid box the agents go round; unnamed ones are numbered by their place in `nav`."""
        source = {"type": "NavMeshSource", "shape": "Box"}
        if center is not None:
            source["center"] = list(center)
        source["size"] = list(size)
        self.nav.append({"name": name or f"NavBlock{len(self.nav)}", "transform": dict(transform),
                         "components": [source]})

    def cut_scenery(self, objects, rects, solid, origin=(0.0, 0.0), margin=0.0):
        """Boxes where scenery stands on the walkable `rects` (from `origin`, widened by `margin`).
        `solid(o)` gives an object's (name or None, size, centre), or None where the agents pass it."""
        ox, oz = origin
        for o in objects:
            t = o.get("transform", {})
            x, _, z = t.get("position", [0, 0, 0])
            if not any(a - margin <= x - ox <= c + margin and b - margin <= z - oz <= d + margin
                       for a, b, c, d in rects):
                continue
            box = solid(o)
            if box:
                name, size, centre = box
                self.nav_box(t, size, centre, name)
