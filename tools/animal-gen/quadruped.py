"""Four-legged rigs: torso, neck, head, tail and legs of two segments, sized from a few figures.

Every joint a clip turns is a pivot with an identity rest rotation; the meshes hang under it."""

import math

from parts import Node, ball, box, capsule, cone, cyl, head_collider

LEGS = ("FL", "FR", "BL", "BR")


def _dir(angle_from_vertical):
    """Unit vector in the animal's side plane, tilted forward from straight up by the angle (degrees)."""
    a = math.radians(angle_from_vertical)
    return (0.0, math.cos(a), math.sin(a))


def _scale(v, s):
    return [c * s for c in v]


def _add(a, b):
    return [x + y for x, y in zip(a, b)]


def _x_rotation_towards(d):
    """The X rotation (degrees) that turns a part's +Y axis onto direction d in the side plane."""
    return math.degrees(math.atan2(d[2], d[1]))


class Quadruped:
    """Figures (metres, degrees) and the joint layout the clips read."""

    def __init__(self, name, shoulder, length, radius, coat, belly=None, dark=None, leg_radius=0.05,
                 neck_len=0.55, neck_angle=35, neck_radius=0.12, head_len=0.42, head_radius=0.1,
                 head_down=60, hind_drop=0.0, tail="short", tail_len=0.2, ears="deer", tail_color=None,
                 leg_color=None, hoof=None, muzzle=None):
        self.name = name
        self.r = radius
        self.L = length
        self.body_y = shoulder - radius
        self.hind_drop = hind_drop
        self.coat, self.belly = coat, belly or coat
        self.dark = dark or [c * 0.55 for c in coat]
        self.leg_color = leg_color or coat
        self.hoof = hoof or [0.12, 0.1, 0.09]
        self.muzzle = muzzle or [c * 0.75 for c in coat]
        self.tail_color = tail_color or coat
        self.leg_radius = leg_radius
        self.neck_len, self.neck_angle, self.neck_radius = neck_len, neck_angle, neck_radius
        self.head_len, self.head_radius, self.head_down = head_len, head_radius, head_down
        self.tail, self.tail_len, self.ears = tail, tail_len, ears
        # The side the animal falls onto when it dies: it rolls about this line on the ground.
        self.side = radius * 0.95
        self.extras = []

    # Joint positions relative to the body pivot.
    def hip(self, leg):
        x = self.r * 0.55 * (-1 if leg[1] == "L" else 1)
        z = (self.L / 2 - self.r * 0.95) * (1 if leg[0] == "F" else -1)
        y = -self.r * 0.15 - (self.hind_drop if leg[0] == "B" else 0)
        return [x, y, z]

    def leg_length(self, leg):
        return self.body_y + self.hip(leg)[1]

    def neck_base(self):
        return [0, self.r * 0.5, self.L / 2 - self.r * 0.55]

    def neck_end(self):
        return _scale(_dir(self.neck_angle), self.neck_len)

    def tail_base(self):
        return [0, self.r * 0.55 - self.hind_drop * 0.6, -self.L / 2 + 0.03]

    def head_forward(self):
        """The muzzle's direction in the head pivot's frame."""
        a = math.radians(self.head_down)
        return (0.0, -math.sin(a), math.cos(a))

    def head_centre(self):
        return _add(_scale(self.head_forward(), self.head_len * 0.38), [0, self.head_radius * 0.35, 0])

    def build(self):
        body = Node("Body", [0, self.body_y, 0])
        self._torso(body)
        neck = Node("NeckBase", self.neck_base())
        self._neck(neck)
        body.add(neck)
        tail = Node("Tail", self.tail_base())
        self._tail(tail)
        body.add(tail)
        for leg in LEGS:
            body.add(self._leg(leg))
        for extra in self.extras:
            extra(self, body)
        return Node("Rig").add(body)

    def _torso(self, body):
        r, L = self.r, self.L
        slope = math.degrees(math.atan2(self.hind_drop, L * 0.7))
        body.add(capsule("Torso", r, L, [0, -self.hind_drop * 0.45, 0], self.coat, rot=(90 - slope, 0, 0)))
        body.add(capsule("Belly", r * 0.8, L * 0.78, [0, -r * 0.32 - self.hind_drop * 0.4, 0.02], self.belly,
                         rot=(90 - slope, 0, 0)))
        body.add(ball("Chest", r * 1.06, [0, r * 0.04, L / 2 - r * 1.05], self.coat, scale=[0.95, 1.05, 1.0]))
        body.add(ball("Rump", r * 1.02, [0, -self.hind_drop * 0.8, -L / 2 + r * 1.0], self.coat,
                      scale=[0.95, 1.0, 1.0]))

    def _neck(self, neck):
        d = _dir(self.neck_angle)
        rot = (_x_rotation_towards(d), 0, 0)
        neck.add(cyl("Neck", self.neck_radius, self.neck_len * 1.15, _scale(d, self.neck_len * 0.5), self.coat,
                     top=self.neck_radius * 0.78, rot=rot))
        head = Node("Head", self.neck_end())
        self._head(head)
        neck.add(head)

    def _head(self, head):
        fwd = self.head_forward()
        hl, hr = self.head_len, self.head_radius
        rot = (_x_rotation_towards(fwd), 0, 0)
        head.add(capsule("Skull", hr, hl * 0.8, _add(_scale(fwd, hl * 0.3), [0, hr * 0.3, 0]), self.coat, rot=rot))
        head.add(capsule("Muzzle", hr * 0.72, hl * 0.5, _add(_scale(fwd, hl * 0.62), [0, hr * 0.05, 0]),
                         self.muzzle, rot=rot))
        head.add(ball("Nose", hr * 0.42, _add(_scale(fwd, hl * 0.88), [0, hr * 0.1, 0]), [0.08, 0.07, 0.07]))
        for side in (-1, 1):
            head.add(ball("Eye" + ("L" if side < 0 else "R"), hr * 0.2,
                          _add(_scale(fwd, hl * 0.28), [side * hr * 0.85, hr * 0.55, 0]), [0.05, 0.04, 0.04],
                          seg=5, rings=3))
            self._ear(head, side)
        centre = self.head_centre()
        head_collider(head, hr * 1.25, hl * 1.15, centre)

    def _ear(self, head, side):
        hr = self.head_radius
        name = "Ear" + ("L" if side < 0 else "R")
        base = [side * hr * 0.75, hr * 1.1, -hr * 0.2]
        if self.ears == "round":
            head.add(ball(name, hr * 0.38, base, self.dark, scale=[1, 1, 0.45]))
        elif self.ears == "small":
            head.add(cone(name, hr * 0.3, hr * 0.6, base, self.coat, rot=(-10, 0, -side * 40)))
        elif self.ears == "pointed":
            head.add(cone(name, hr * 0.38, hr * 1.1, base, self.coat, rot=(-10, 0, -side * 20), seg=4))
        else:
            head.add(cone(name, hr * 0.42, hr * 1.5, base, self.coat, rot=(-25, 0, -side * 60),
                          scale=[1, 1, 0.45], seg=4))

    def _tail(self, tail):
        tl = self.tail_len
        c = self.tail_color
        if self.tail == "short":
            d = (0, 0.55, -0.83)
            tail.add(cone("TailTip", self.r * 0.28, tl, _scale(d, tl * 0.5), c, rot=(_x_rotation_towards(d), 0, 0),
                          scale=[1, 1, 0.6]))
        elif self.tail == "bushy":
            d = (0, -0.6, -0.8)
            tail.add(capsule("TailTip", tl * 0.16, tl, _scale(d, tl * 0.5), c, rot=(_x_rotation_towards(d), 0, 0)))
        elif self.tail == "tuft":
            d = (0, -0.75, -0.66)
            tail.add(cyl("TailRope", 0.025, tl, _scale(d, tl * 0.5), self.coat, rot=(_x_rotation_towards(d), 0, 0)))
            tail.add(ball("TailTuft", 0.06, _scale(d, tl), c, scale=[1, 1.4, 1]))
        elif self.tail == "long":
            d = (0, -0.9, -0.42)
            tail.add(cyl("TailHair", 0.05, tl, _scale(d, tl * 0.5), c, top=0.08, rot=(_x_rotation_towards(d), 0, 0)))
        else:
            d = (0, -0.85, -0.5)
            tail.add(cyl("TailRope", 0.025, tl, _scale(d, tl * 0.5), self.coat, top=0.03,
                         rot=(_x_rotation_towards(d), 0, 0)))
            tail.add(ball("TailTuft", 0.05, _scale(d, tl), c, scale=[1, 1.5, 1]))

    def _leg(self, leg):
        length = self.leg_length(leg)
        upper = length * 0.5
        hoof = min(0.07, length * 0.08)
        lower = length - upper - hoof
        lr = self.leg_radius
        front = leg[0] == "F"
        hip = Node("Hip" + leg, self.hip(leg))
        hip.add(cyl("Thigh", lr * (1.5 if front else 1.9), upper + lr, [0, -upper / 2 + lr * 0.5, 0], self.coat,
                    top=lr * (2.3 if front else 3.0)))
        knee = Node("Knee" + leg, [0, -upper, 0])
        knee.add(cyl("Shin", lr, lower + 0.02, [0, -lower / 2, 0], self.leg_color, top=lr * 1.2))
        knee.add(cyl("Hoof", lr * 1.15, hoof, [0, -lower - hoof / 2, 0.01], self.hoof, top=lr * 1.0))
        hip.add(knee)
        return hip

    def collider(self):
        """The body capsule on the root: torso and chest, standing."""
        return {"radius": round(self.r * 1.05, 3), "height": round(self.L + self.r * 0.4, 3),
                "center": [0, round(self.body_y, 3), 0]}


# Extras: functions (animal, body) that add parts.

def antlers(spread, tines, beam_len, color=(0.78, 0.72, 0.58)):
    """A beam that rises back and out, then curves forward and up, with a brow tine low in front and
    tines along the upper beam."""
    def add(a, body):
        head = body.find("NeckBase/Head")
        hr = a.head_radius
        out = math.sin(math.radians(spread))
        for side in (-1, 1):
            s = "L" if side < 0 else "R"
            base = [side * hr * 0.45, hr * 1.15, -hr * 0.15]
            low = _norm([side * out, 0.75, -0.55])
            lower_len = beam_len * 0.5
            bend = _add(base, _scale(low, lower_len))
            high = _norm([side * out * 0.6, 0.9, 0.25])
            head.add(_bar("Antler" + s, base, low, lower_len + 0.01, 0.036, color, top=0.028))
            head.add(_bar("Beam" + s, bend, high, beam_len * 0.5, 0.028, color, top=0.014))
            brow = _add(base, _scale(low, lower_len * 0.2))
            head.add(_bar("Brow" + s, brow, _norm([side * 0.2, 0.35, 0.9]), beam_len * 0.3, 0.016, color, top=0.006))
            for i in range(tines - 1):
                f = (i + 1) / tines
                p = _add(bend, _scale(high, beam_len * 0.5 * f))
                # Fanning from forward low on the beam to upright at the crown.
                td = _norm([side * (0.15 + 0.25 * f), 0.5 + 0.6 * f, 0.85 - 0.6 * f])
                head.add(_bar("Tine%s%d" % (s, i), p, td, beam_len * (0.3 - 0.08 * f), 0.014, color, top=0.005))
    return add


def horns(length, color=(0.85, 0.8, 0.68)):
    def add(a, body):
        head = body.find("NeckBase/Head")
        hr = a.head_radius
        for side in (-1, 1):
            s = "L" if side < 0 else "R"
            head.add(_bar("Horn" + s, [side * hr * 0.7, hr * 1.05, -hr * 0.1], _norm([side * 0.9, 0.5, 0.1]),
                          length, 0.03, color, top=0.008))
    return add


def tusks(length, color=(0.95, 0.92, 0.82)):
    def add(a, body):
        head = body.find("NeckBase/Head")
        fwd = a.head_forward()
        for side in (-1, 1):
            s = "L" if side < 0 else "R"
            p = _add(_scale(fwd, a.head_len * 0.7), [side * a.head_radius * 0.62, -a.head_radius * 0.2, 0])
            head.add(_bar("Tusk" + s, p, _norm([side * 0.55, 0.75, 0.4]), length, 0.026, color, top=0.006))
    return add


def mane(color, size, along_neck=True, ruff=False):
    def add(a, body):
        neck = body.find("NeckBase")
        d = _dir(a.neck_angle)
        if ruff:
            # A big cat's mane: a shaggy ring round the neck and behind the head.
            neck.add(ball("Mane", size, _add(_scale(d, a.neck_len * 0.55), [0, 0, size * 0.15]), color,
                          scale=[1.0, 1.15, 0.85], seg=8))
            neck.find("Head").add(ball("ManeTop", size * 0.7, [0, a.head_radius * 0.6, -a.head_radius * 0.6], color,
                                       scale=[1.15, 1.0, 0.8], seg=7))
        if along_neck:
            neck.add(box("Crest", [0.05, a.neck_len * 1.05, size], _add(_scale(d, a.neck_len * 0.5),
                                                                       [0, a.neck_radius * 0.5, -a.neck_radius * 0.9]),
                         color, rot=(_x_rotation_towards(d), 0, 0)))
    return add


def throat(color, size):
    """A pale ruff hanging under the neck (reindeer)."""
    def add(a, body):
        neck = body.find("NeckBase")
        d = _dir(a.neck_angle)
        neck.add(ball("Ruff", size, _add(_scale(d, a.neck_len * 0.35), [0, -a.neck_radius * 0.4, a.neck_radius * 0.7]),
                      color, scale=[0.85, 1.4, 0.8], seg=7))
    return add


def bands(color, count, legs=1, neck=True, width=0.06, start=0.15, end=0.85):
    """Stripes as rings a little proud of the coat, across the torso and neck, and `legs` rings round
    each thigh."""
    def add(a, body):
        for i in range(count):
            f = start + (end - start) * i / max(1, count - 1)
            z = a.L / 2 - f * a.L
            body.add(cyl("Stripe%d" % i, a.r * 1.03 + 0.004, width, [0, 0, z], color, rot=(90, 0, 0), seg=8))
        if neck:
            n = body.find("NeckBase")
            d = _dir(a.neck_angle)
            for i in range(3):
                f = 0.25 + 0.25 * i
                n.add(cyl("NeckStripe%d" % i, a.neck_radius * (1.02 - 0.2 * f) + 0.01, width * 0.8,
                          _scale(d, a.neck_len * f), color, rot=(_x_rotation_towards(d), 0, 0), seg=7))
        for leg in LEGS if legs else ():
            hip = body.find("Hip" + leg)
            up = a.leg_length(leg) * 0.5
            for i in range(legs):
                hip.add(cyl("LegStripe%d" % i, a.leg_radius * (2.3 - 0.5 * i) + 0.01, width * 0.6,
                            [0, -up * (0.35 + 0.35 * i), 0], color, seg=6))
    return add


def patches(color, spots):
    """Coloured blotches on the flanks: (z fraction along the body, height fraction, size)."""
    def add(a, body):
        for i, (fz, fy, s) in enumerate(spots):
            z = a.L / 2 - fz * a.L
            for side in (-1, 1):
                body.add(ball("Patch%d%s" % (i, "L" if side < 0 else "R"), a.r * s,
                              [side * a.r * 0.78, a.r * fy, z], color, scale=[0.5, 1, 1.3], seg=6, rings=4))
    return add


def udder(color):
    def add(a, body):
        body.add(ball("Udder", a.r * 0.32, [0, -a.r * 0.95, -a.L * 0.22], color, scale=[1, 0.8, 1.2]))
    return add


def rump_patch(color):
    def add(a, body):
        body.add(ball("RumpPatch", a.r * 0.7, [0, a.r * 0.1 - a.hind_drop * 0.8, -a.L / 2 - a.r * 0.05], color,
                      scale=[1, 1, 0.35]))
    return add


def _norm(v):
    n = math.sqrt(sum(c * c for c in v))
    return [c / n for c in v]


def _bar(name, base, d, length, radius, color, top=None):
    """A cylinder from `base` along direction d (any direction)."""
    # Turn +Y onto d: pitch in the side plane, then yaw about Y.
    yaw = math.degrees(math.atan2(d[0], d[2])) if abs(d[0]) + abs(d[2]) > 1e-9 else 0.0
    pitch = math.degrees(math.atan2(math.hypot(d[0], d[2]), d[1]))
    centre = _add(base, _scale(d, length / 2))
    return cyl(name, radius, length, centre, color, top=top if top is not None else radius * 0.55,
               rot=(pitch, yaw, 0), seg=4)
