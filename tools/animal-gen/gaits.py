"""The clips of four-legged animals: idle (grazing or watchful), walk, gallop, alert, attack and death."""

import math

from clips import TAU, lerp, ramp, rolled, sample, smooth
from quadruped import LEGS

RIG, BODY = "Rig", "Rig/Body"
NECK, HEAD, TAIL = BODY + "/NeckBase", BODY + "/NeckBase/Head", BODY + "/Tail"


def hip(leg):
    return BODY + "/Hip" + leg


def knee(leg):
    return hip(leg) + "/Knee" + leg


class Motion:
    """How one kind of animal moves: cycle times (s), swings and bends (degrees), bob (m)."""

    def __init__(self, walk=1.1, walk_swing=22, walk_bend=45, run=0.55, run_swing=40, run_bend=55, graze=95,
                 idle="graze", alert="head_up", attack=None, bob=0.02, run_pitch=6, tail_flag=0):
        self.walk, self.walk_swing, self.walk_bend = walk, walk_swing, walk_bend
        self.run, self.run_swing, self.run_bend = run, run_swing, run_bend
        self.graze, self.idle, self.alert, self.attack = graze, idle, alert, attack
        self.bob, self.run_pitch, self.tail_flag = bob, run_pitch, tail_flag


def rest(a):
    pose = {RIG: ([0, 0, 0], [0, 0, 0]), BODY: ([0, a.body_y, 0], [0, 0, 0]), NECK: (None, [0, 0, 0]),
            HEAD: (None, [0, 0, 0]), TAIL: (None, [0, 0, 0])}
    for leg in LEGS:
        pose[hip(leg)] = (None, [0, 0, 0])
        pose[knee(leg)] = (None, [0, 0, 0])
    return pose


def legs_cycle(a, pose, phase, offsets, swing, bend):
    """Swings the legs and returns the body height at which the lowest hoof just meets the ground."""
    height = 0.0
    for leg in LEGS:
        p = TAU * (phase - offsets[leg])
        h = -swing * math.cos(p)
        flex = bend * max(0.0, -math.sin(p)) * (1.0 if leg[0] == "F" else 0.75)
        pose[hip(leg)] = (None, [h, 0, 0])
        pose[knee(leg)] = (None, [flex, 0, 0])
        length = a.leg_length(leg)
        reach = 0.5 * length * (math.cos(math.radians(h)) + math.cos(math.radians(h + flex)))
        height = max(height, reach - a.hip(leg)[1])
    return height


WALK_PHASES = {"BL": 0.0, "FL": 0.25, "BR": 0.5, "FR": 0.75}
GALLOP_PHASES = {"BL": 0.0, "BR": 0.1, "FL": 0.5, "FR": 0.6}


def walk(a, m):
    def pose(t):
        f = t / m.walk
        p = rest(a)
        planted = legs_cycle(a, p, f, WALK_PHASES, m.walk_swing, m.walk_bend)
        p[BODY] = ([0, planted, 0], [1.5 * math.sin(2 * TAU * f), 0, 0])
        p[NECK] = (None, [6 * math.sin(2 * TAU * f + 0.6), 0, 0])
        p[HEAD] = (None, [-3 * math.sin(2 * TAU * f + 0.6), 0, 0])
        p[TAIL] = (None, [0, 10 * math.sin(TAU * f), 0])
        return p
    return sample(pose, m.walk, "Loop", 24)


def run(a, m):
    def pose(t):
        f = t / m.run
        p = rest(a)
        planted = legs_cycle(a, p, f, GALLOP_PHASES, m.run_swing, m.run_bend)
        # A short flight between the push of the hind legs and the reach of the front ones.
        lift = max(0.0, math.sin(TAU * f)) ** 2
        p[BODY] = ([0, planted + m.bob * 2 * lift, 0], [-m.run_pitch * math.sin(TAU * f + 0.9), 0, 0])
        p[NECK] = (None, [12 + 8 * math.sin(TAU * f + 2.4), 0, 0])
        p[HEAD] = (None, [-10, 0, 0])
        p[TAIL] = (None, [-20 - m.tail_flag + 8 * math.sin(TAU * f), 0, 0])
        return p
    return sample(pose, m.run, "Loop", 16)


def idle(a, m):
    if m.idle == "watch":
        return _idle_watch(a)
    length = 6.0

    def pose(t):
        p = rest(a)
        down = ramp(t, 1.2, 2.2) * (1 - ramp(t, 4.6, 5.6))
        nibble = math.sin(TAU * t / 0.6) * 4 * ramp(t, 2.2, 2.6) * (1 - ramp(t, 4.2, 4.6))
        look = 14 * math.sin(TAU * t / 6.0) * (1 - down)
        p[NECK] = (None, [m.graze * down + nibble, look, 0])
        p[HEAD] = (None, [18 * down - nibble * 0.5, 0, 0])
        p[BODY] = ([0, a.body_y + 0.004 * math.sin(TAU * t / 3.0), 0], [2 * down, 0, 0])
        flick = math.sin(TAU * t / 0.25) * 25 * (ramp(t, 0.4, 0.5) - ramp(t, 0.9, 1.0))
        p[TAIL] = (None, [0, flick, 0])
        for leg in ("FL", "FR"):
            p[hip(leg)] = (None, [-6 * down, 0, 0])
        return p
    return sample(pose, length, "Loop", 60)


def _idle_watch(a):
    length = 5.0

    def pose(t):
        p = rest(a)
        p[NECK] = (None, [4 * math.sin(TAU * t / 5.0), 25 * math.sin(TAU * t / 5.0) * ramp(t, 0.3, 1.0), 0])
        p[HEAD] = (None, [-4 * math.sin(TAU * t / 2.5), 0, 0])
        p[BODY] = ([0, a.body_y + 0.006 * math.sin(TAU * t / 2.5), 0], [0, 0, 0])
        p[TAIL] = (None, [10 * math.sin(TAU * t / 2.5), 22 * math.sin(TAU * t / 2.5), 0])
        return p
    return sample(pose, length, "Loop", 50)


def alert(a, m):
    length = 0.5
    stalk = m.alert == "stalk"

    def pose(t):
        k = smooth(t / 0.35)
        p = rest(a)
        if stalk:
            p[BODY] = ([0, a.body_y - 0.1 * a.body_y * k, 0], [3 * k, 0, 0])
            p[NECK] = (None, [22 * k, 0, 0])
            p[HEAD] = (None, [-24 * k, 0, 0])
            p[TAIL] = (None, [-10 * k, 0, 0])
            for leg in LEGS:
                p[hip(leg)] = (None, [(-12 if leg[0] == "F" else 14) * k, 0, 0])
                p[knee(leg)] = (None, [(18 if leg[0] == "F" else -10) * k, 0, 0])
        else:
            p[BODY] = ([0, a.body_y + 0.02 * k, 0], [-3 * k, 0, 0])
            p[NECK] = (None, [-16 * k, 0, 0])
            p[HEAD] = (None, [-14 * k, 0, 0])
            p[TAIL] = (None, [-(35 + m.tail_flag) * k, 0, 0])
            for leg in ("FL", "FR"):
                p[hip(leg)] = (None, [-5 * k, 0, 0])
        return p
    return sample(pose, length, "ClampForever", 10)


def attack(a, m):
    if m.attack == "gore":
        return _gore(a)
    length = 0.9

    def pose(t):
        crouch = smooth(t / 0.25) * (1 - ramp(t, 0.25, 0.4))
        leap = ramp(t, 0.25, 0.55)
        p = rest(a)
        z = 0.8 * a.L * leap
        y = a.body_y - 0.12 * a.body_y * crouch + 0.3 * a.body_y * leap * (1 - 0.3 * ramp(t, 0.55, 0.9))
        p[BODY] = ([0, y, z], [6 * crouch - 26 * leap, 0, 0])
        p[NECK] = (None, [18 * crouch + 4 * leap, 0, 0])
        p[HEAD] = (None, [-10 * crouch - 22 * leap, 0, 0])
        p[TAIL] = (None, [-25 * leap, 0, 0])
        for leg in LEGS:
            front = leg[0] == "F"
            side = 0 if leg[1] == "L" else 0.08
            reach = ramp(t, 0.3 + side, 0.6 + side)
            p[hip(leg)] = (None, [(-80 * reach + 10 * crouch) if front else (30 * leap - 15 * crouch), 0, 0])
            p[knee(leg)] = (None, [(-15 * reach + 30 * crouch) if front else (10 * leap), 0, 0])
        return p
    return sample(pose, length, "ClampForever", 27)


def _gore(a):
    length = 0.8

    def pose(t):
        low = smooth(t / 0.2)
        toss = ramp(t, 0.3, 0.45) * (1 - ramp(t, 0.45, 0.65))
        lunge = ramp(t, 0.15, 0.4)
        p = rest(a)
        p[BODY] = ([0, a.body_y - 0.06 * a.body_y * low, 0.45 * a.L * lunge], [8 * low - 10 * toss, 0, 0])
        p[NECK] = (None, [28 * low - 45 * toss, 0, 0])
        p[HEAD] = (None, [10 * low - 20 * toss, 0, 0])
        p[TAIL] = (None, [-30 * low, 0, 0])
        for leg in LEGS:
            front = leg[0] == "F"
            p[hip(leg)] = (None, [(-22 if front else 25) * lunge, 0, 0])
            p[knee(leg)] = (None, [(15 if front else 10) * low, 0, 0])
        return p
    return sample(pose, length, "ClampForever", 24)


def death(a, m):
    length = 1.5

    def pose(t):
        buckle = smooth(t / 0.35)
        fall = ramp(t, 0.3, 1.05)
        theta = 90 * (((t - 0.3) / 0.75) ** 2 if 0.3 < t < 1.05 else (1.0 if t >= 1.05 else 0.0))
        if 1.05 < t < 1.25:
            theta = 90 - 7 * math.sin(math.pi * (t - 1.05) / 0.2)
        p = rest(a)
        p[RIG] = rolled(a.side, theta)
        sag = 0.16 * a.body_y * buckle * (1 - fall)
        p[BODY] = ([0, a.body_y - sag, 0], [4 * buckle * (1 - fall), 0, 0])
        p[NECK] = (None, [lerp(-12 * buckle, 25, fall), 0, 40 * fall])
        p[HEAD] = (None, [lerp(-10 * buckle, 12, fall), 0, 22 * fall])
        p[TAIL] = (None, [15 * fall, 0, 0])
        kick = math.sin(math.pi * min(1.0, max(0.0, (t - 1.2) / 0.3))) * 12
        for leg in LEGS:
            front = leg[0] == "F"
            fold_hip = (28 if front else -18) * buckle * (1 - fall)
            stretch = (-22 if front else 25) * fall
            p[hip(leg)] = (None, [fold_hip + stretch + (kick if leg == "BR" else 0), 0, 0])
            fold_knee = (70 if front else 45) * buckle * (1 - fall)
            p[knee(leg)] = (None, [fold_knee + 12 * fall, 0, 0])
        return p
    return sample(pose, length, "ClampForever", 45)


BUILDERS = {"Idle": idle, "Walk": walk, "Run": run, "Alert": alert, "Attack": attack, "Death": death}


def clips(a, m, names):
    return {name: BUILDERS[name](a, m) for name in names}
