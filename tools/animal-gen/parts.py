"""Rig nodes: pivots that clips move and the primitive meshes hung on them, written as scene objects."""

LAYER = 15


def r3(v, n=3):
    return [round(float(x), n) for x in v]


class Node:
    """One object of the rig. Pivots keep an identity rest rotation where clips turn them, so a
    clip's rotation keys read as bends away from the rest pose."""

    def __init__(self, name, pos=(0, 0, 0), rot=None, mesh=None, children=None, scale=None):
        self.name = name
        self.pos = list(pos)
        self.rot = rot
        self.mesh = mesh
        self.scale = scale
        self.children = list(children or [])
        self.tag = None
        self.components = []

    def add(self, *nodes):
        self.children.extend(nodes)
        return self

    def find(self, path):
        node = self
        for part in path.split("/"):
            node = next(c for c in node.children if c.name == part)
        return node

    def to_object(self):
        o = {"name": self.name, "layer": LAYER}
        if self.tag:
            o["tag"] = self.tag
        t = {"position": r3(self.pos)}
        if self.rot is not None and any(abs(a) > 1e-9 for a in self.rot):
            t["rotation"] = r3(self.rot, 2)
        if self.scale is not None:
            t["scale"] = r3(self.scale)
        o["transform"] = t
        comps = list(self.components)
        if self.mesh:
            comps.insert(0, {"type": "MeshRenderer", "mesh": self.mesh})
        if comps:
            o["components"] = comps
        if self.children:
            o["children"] = [c.to_object() for c in self.children]
        return o


def _mesh(shape, color, **kw):
    m = {"shape": shape}
    m.update({k: (round(v, 3) if isinstance(v, float) else v) for k, v in kw.items()})
    m["color"] = r3(color)
    m["flat"] = True
    return m


def capsule(name, r, length, pos, color, rot=(90, 0, 0), seg=8, scale=None):
    """A capsule; by default lying along Z (the animal's length)."""
    return Node(name, pos, rot, _mesh("capsule", color, radius=r, height=length, segments=seg, rings=4), scale=scale)


def cyl(name, r, length, pos, color, top=None, rot=None, seg=6, scale=None):
    kw = {"radius": r, "height": length, "segments": seg}
    if top is not None:
        kw["topRadius"] = top
    return Node(name, pos, rot, _mesh("cylinder", color, **kw), scale=scale)


def cone(name, r, length, pos, color, rot=None, seg=5, scale=None):
    return Node(name, pos, rot, _mesh("cone", color, radius=r, height=length, segments=seg), scale=scale)


def ball(name, r, pos, color, scale=None, seg=7, rings=5, rot=None):
    return Node(name, pos, rot, _mesh("sphere", color, radius=r, segments=seg, rings=rings), scale=scale)


def box(name, size, pos, color, rot=None):
    return Node(name, pos, rot, _mesh("box", color, size=r3(size)))


def head_collider(node, radius, length, center):
    """The head capsule: a trigger along Z on the object tagged "Head", following the head's pivot."""
    node.tag = "Head"
    node.components.append({"type": "CapsuleCollider", "isTrigger": True, "radius": round(radius, 3),
                            "height": round(length, 3), "direction": 2, "center": r3(center)})
    return node
