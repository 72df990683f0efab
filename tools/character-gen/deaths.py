"""The death clips: a stagger or a buckle of the knees, then a fall about a line on the ground in one
of four directions that ends with the body lying on its front, back or side and holding there."""

import math

from clips import lerp, ramp, sample, smooth
from humanoid import HEAD, HIPS_Y, LIE_DEPTH, LIE_SIDE, NECK, SPINE
from pose import BACK, FORWARD, LEFT, RIGHT, RIG, arm, fallen, hips_at, leg, standing_height, stand, turn

OTHER = {"L": "R", "R": "L"}


class Lying:
    """Where the limbs come to rest: legs (forward, bend, foot, out), arms (forward, bend, out), and
    the spine, neck and head turns (pitch, yaw, roll)."""

    def __init__(self, legs, arms, spine, neck, head):
        self.legs, self.arms, self.spine, self.neck, self.head = legs, arms, spine, neck, head

    def mirrored(self):
        def flip(t):
            return (t[0], -t[1], -t[2])
        return Lying({OTHER[s]: v for s, v in self.legs.items()}, {OTHER[s]: v for s, v in self.arms.items()},
                     flip(self.spine), flip(self.neck), flip(self.head))


# Face down on one cheek with the toes pointing back; on the back with the head turned; on the right
# side half curled, the lower arm ahead of the chest.
_ON_SIDE = Lying({"L": (30, 45, 20, 0), "R": (12, 18, 15, 0)}, {"L": (45, 40, 5), "R": (80, 20, -12)},
                 (8, 0, 0), (0, 0, -10), (5, 10, -16))
LYING = {
    FORWARD: Lying({"L": (0, 6, 50, 8), "R": (0, 10, 45, 12)}, {"L": (4, 5, 55), "R": (2, 5, 40)},
                   (-4, 0, 0), (-10, 0, 0), (-5, 72, 0)),
    BACK: Lying({"L": (0, 6, -5, 10), "R": (4, 14, -5, 14)}, {"L": (-8, 15, 50), "R": (-8, 25, 70)},
                (0, 0, 0), (8, 0, 0), (14, 10, 0)),
    RIGHT: _ON_SIDE,
    LEFT: _ON_SIDE.mirrored(),
}
REACH = {FORWARD: LIE_DEPTH, BACK: LIE_DEPTH, RIGHT: LIE_SIDE, LEFT: LIE_SIDE}


class Death:
    """`fall` (start, end) seconds; `buckle` degrees of knee before the fall; `step` a stagger (m) in
    the direction of the fall; `throw` (m) a blast's flight; `twist` degrees of turn while falling;
    `snap` degrees the head is thrown forward by a hit from behind."""

    def __init__(self, direction, length, fall, buckle=0.0, step=0.0, throw=0.0, twist=0.0, snap=0.0):
        self.direction, self.length, self.fall = direction, length, fall
        self.buckle, self.step, self.throw, self.twist, self.snap = buckle, step, throw, twist, snap

    def angle(self, t):
        t0, t1 = self.fall
        if t <= t0:
            return 0.0
        if t < t1:
            return 90.0 * ((t - t0) / (t1 - t0)) ** 2
        # One small bounce as it lands.
        return 90.0 - 5.0 * math.sin(math.pi * min(1.0, (t - t1) / 0.2))

    def pose(self, t):
        t0, t1 = self.fall
        end = LYING[self.direction]
        u = ramp(t, t0, t1)
        give = smooth(t / max(0.05, t0)) * (1 - u)
        p = stand()
        legs = []
        for s in ("L", "R"):
            fw, bd, ft, out = end.legs[s]
            b = self.buckle * give
            f = lerp(b * 0.45, fw, u)
            k = lerp(b, bd, u)
            # The feet turn to their resting angle early, so the toes clear the ground as it goes over.
            foot = lerp(0, ft, min(1.0, 2 * u))
            leg(p, s, f, k, foot, lerp(3, out, u))
            legs.append((f, k, foot))
        hips_at(p, lerp(standing_height(legs), HIPS_Y, u))
        flail = math.sin(math.pi * u)
        for s in ("L", "R"):
            fw, bd, out = end.arms[s]
            reach = 45 if self.direction == FORWARD else 25
            arm(p, s, lerp(5, fw, u) + reach * flail, lerp(12, bd, u) + 20 * flail, lerp(8, out, u) + 15 * flail)
        hit = smooth(t / 0.08) * (1 - ramp(t, 0.2, 0.5))
        turn(p, SPINE, *[lerp(a, b, u) for a, b in zip((6 * give, 0, 0), end.spine)])
        turn(p, NECK, *[lerp(a, b, u) for a, b in zip((self.snap * 0.4 * hit, 0, 0), end.neck)])
        turn(p, HEAD, *[lerp(a, b, u) for a, b in zip((self.snap * hit, 0, 0), end.head)])
        p[RIG] = self._rig(t, u)
        return p

    def _rig(self, t, u):
        d = {FORWARD: (0, 1), BACK: (0, -1), RIGHT: (1, 0), LEFT: (-1, 0)}[self.direction]
        t0, t1 = self.fall
        stagger = self.step * smooth(t / max(0.05, t0))
        fly = ramp(t, 0.0, t1)
        along = stagger + self.throw * fly
        lift = self.throw * 0.22 * math.sin(math.pi * min(1.0, t / t1))
        pos, rot = fallen(self.direction, self.angle(t), REACH[self.direction])
        yaw = self.twist * u
        c, s = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
        x, z = pos[0] * c + pos[2] * s, -pos[0] * s + pos[2] * c
        return [x + d[0] * along, pos[1] + lift, z + d[1] * along], [rot[0], yaw, rot[2]]


def _sample(death):
    return sample(death.pose, death.length, "ClampForever", int(death.length * 30))


DEATHS = {
    "standing_death_forward_01": Death(FORWARD, 2.0, (0.6, 1.3), buckle=60),
    "death_from_back_headshot": Death(FORWARD, 1.5, (0.12, 0.8), buckle=10, step=0.15, snap=40),
    "front_death": Death(FORWARD, 1.8, (0.35, 1.05), buckle=25, step=0.2, twist=35),
    "right_death": Death(RIGHT, 1.7, (0.3, 1.0), buckle=30, step=0.1),
    "left_death": Death(LEFT, 1.7, (0.3, 1.0), buckle=30, step=0.1),
    "flying_back_death": Death(BACK, 1.6, (0.05, 0.7), throw=2.2),
    "falling_back_death": Death(BACK, 1.9, (0.45, 1.15), buckle=20, step=0.3),
    # Onto the side of the case, which it keeps hold of: the arm ahead of the chest lays it flat.
    "Suitcase_death": Death(RIGHT, 1.9, (0.45, 1.15), buckle=45, twist=-20),
}


def clips():
    return {name: _sample(d) for name, d in DEATHS.items()}
