"""Walks and runs in place (the path follower moves the root): legs in opposite phase, arms against
the legs, the hips kept so the lower foot stands on the ground."""

import math

from clips import TAU, sample
from humanoid import HEAD, HIPS, NECK, SPINE
from pose import arm, hips_at, leg, standing_height, stand, turn


class Gait:
    """One way of moving: cycle (s), thigh swing and knee bends (degrees), arm swing, lean, sway."""

    def __init__(self, cycle, swing, swing_bend, stance_bend=4, arms=18, elbow=12, elbow_swing=10, lean=2,
                 roll=2, yaw=4, flight=0.0, arm_out=6, head_bob=1.5):
        self.cycle, self.swing, self.swing_bend, self.stance_bend = cycle, swing, swing_bend, stance_bend
        self.arms, self.elbow, self.elbow_swing, self.lean = arms, elbow, elbow_swing, lean
        self.roll, self.yaw, self.flight, self.arm_out, self.head_bob = roll, yaw, flight, arm_out, head_bob


WALK = Gait(1.1, 24, 55)
GIRL_WALK = Gait(1.0, 22, 52, arms=14, elbow=18, roll=5, yaw=7, arm_out=4)
JOG = Gait(0.72, 34, 85, stance_bend=14, arms=30, elbow=70, elbow_swing=15, lean=8, roll=3, yaw=8, flight=0.03,
           arm_out=8, head_bob=2)
RUN = Gait(0.66, 40, 95, stance_bend=18, arms=40, elbow=80, elbow_swing=18, lean=12, roll=2, yaw=10,
           flight=0.05, arm_out=10, head_bob=2.5)
SPRINT = Gait(0.56, 48, 110, stance_bend=20, arms=52, elbow=88, elbow_swing=20, lean=16, roll=2, yaw=12,
              flight=0.07, arm_out=8, head_bob=3)


def _leg_angles(g, phase):
    """Thigh forward and knee bend at a leg's phase (radians): the thigh swings forward while cos > 0,
    and the knee folds early in that swing."""
    forward = g.swing * math.sin(phase)
    fold = max(0.0, math.cos(phase + 0.5)) ** 1.5
    bend = g.stance_bend * max(0.0, -math.cos(phase)) + g.swing_bend * fold
    # The foot stays level with the ground in stance and points a little toe-down in the swing.
    stance = min(1.0, max(0.0, 0.5 - 1.5 * math.cos(phase)))
    foot = (1 - stance) * 15
    return forward, bend, foot


def gait_pose(g, t, arms=None):
    """The pose at time t; `arms(pose, phase)` may replace the arm swing (a case, a newspaper)."""
    f = t / g.cycle
    ph = TAU * f
    p = stand()
    angles = {"L": _leg_angles(g, ph), "R": _leg_angles(g, ph + math.pi)}
    for s, (fw, bd, ft) in angles.items():
        leg(p, s, fw, bd, ft)
    y = standing_height(list(angles.values()))
    y += g.flight * max(0.0, math.sin(2 * ph - 0.6))
    hips_at(p, y)
    # The hips swing the side of the leg that steps forward; the chest turns against them.
    turn(p, HIPS, 0, g.yaw * math.sin(ph), g.roll * math.sin(ph + math.pi / 2))
    turn(p, SPINE, g.lean, -g.yaw * 1.3 * math.sin(ph), -g.roll * 0.6 * math.sin(ph + math.pi / 2))
    turn(p, NECK, -g.lean * 0.4, 0, 0)
    turn(p, HEAD, -g.lean * 0.3 + g.head_bob * math.sin(2 * ph), g.yaw * 0.3 * math.sin(ph), 0)
    if arms:
        arms(p, ph)
    else:
        swing_arms(g, p, ph)
    return p


def swing_arms(g, p, ph):
    for s, side_phase in (("L", ph + math.pi), ("R", ph)):
        fwd = g.arms * math.sin(side_phase)
        arm(p, s, fwd, g.elbow + g.elbow_swing * max(0.0, math.sin(side_phase)), g.arm_out)


def gait(g, arms=None, steps=24):
    return sample(lambda t: gait_pose(g, t, arms), g.cycle, "Loop", steps)


def case_arms(g):
    """The right hand carries a case: that arm hangs stiff and a little out, the other swings."""
    def arms(p, ph):
        swing_arms(g, p, ph)
        arm(p, "R", g.arms * 0.15 * math.sin(ph), 4, 12)
        t = p[SPINE][1]
        turn(p, SPINE, t[0], t[1], t[2] + 3)
    return arms


def reading_arms(g):
    """A newspaper held up in the left hand, read while walking; the right still carries its case."""
    def arms(p, ph):
        arm(p, "L", 50 + 2 * math.sin(2 * ph), 80, -12)
        arm(p, "R", g.arms * 0.15 * math.sin(ph), 4, 12)
        turn(p, HEAD, 18, 6, 0)
    return arms


def clips():
    return {
        "walking_inPlace": gait(WALK),
        "Girl_walk_inPlace": gait(GIRL_WALK),
        "Girl_normal_run_inPlace": gait(JOG, steps=18),
        "fast_run_inPlace_Girl": gait(SPRINT, steps=16),
        "standard_run_inPlace": gait(RUN, steps=16),
        "Suitcase_walk": gait(WALK, case_arms(WALK)),
        "Suitcase_Run": gait(RUN, case_arms(RUN), steps=16),
        "walking_inPlace_readingNewsPaper": gait(Gait(1.2, 20, 58, arms=0, roll=2, yaw=3), reading_arms(WALK)),
    }


