"""The clips of birds: gliding or floating idle, flapping walk, fast flap, falling and death."""

import math

from clips import TAU, ramp, rolled, sample, smooth

RIG, BODY = "Rig", "Rig/Body"
NECK, HEAD, TAIL = BODY + "/Neck", BODY + "/Neck/Head", BODY + "/Tail"


def wing(s):
    return BODY + "/Wing" + s


def tip(s):
    return wing(s) + "/WingTip" + s


def foot(s):
    return BODY + "/Foot" + s


SIDES = (("L", -1), ("R", 1))


def rest(b):
    pose = {RIG: ([0, 0, 0], [0, 0, 0]), BODY: ([0, b.body_y, 0], [0, 0, 0]), NECK: (None, [0, 0, 0]),
            HEAD: (None, [0, 0, 0]), TAIL: (None, [0, 0, 0])}
    for s, _ in SIDES:
        pose[wing(s)] = (None, [0, 0, 0])
        pose[tip(s)] = (None, [0, 0, 0])
        pose[foot(s)] = (None, [0, 0, 0])
    return pose


def spread(p, up, tip_up=0.0, sweep=0.0):
    """Both wings raised by `up` degrees (negative lowers), the tips by `tip_up` more."""
    for s, side in SIDES:
        p[wing(s)] = (None, [0, -side * sweep, side * up])
        p[tip(s)] = (None, [0, 0, side * tip_up])


def folded(p, droop=0.0):
    for s, side in SIDES:
        p[wing(s)] = (None, [0, side * 88, side * 4 - side * droop])
        p[tip(s)] = (None, [0, -side * 170, 0])


def paddle(p, degrees, phase):
    """The feet kicking in turn, half a cycle apart."""
    for s, side in SIDES:
        p[foot(s)] = (None, [degrees * math.sin(phase + (0 if side < 0 else math.pi)), 0, 0])


def flying(p, b, stretch=1.0):
    """Neck reached out, bill level, feet tucked back."""
    p[NECK] = (None, [62 * stretch, 0, 0])
    p[HEAD] = (None, [-58 * stretch, 0, 0])
    for s, _ in SIDES:
        p[foot(s)] = (None, [75, 0, 0])


def flap_clip(b, period, amplitude, swim=False):
    def pose(t):
        f = t / period
        p = rest(b)
        if swim:
            p[BODY] = ([0, b.body_y + 0.02 * b.s, 0], [-14, 0, 0])
            p[NECK] = (None, [10, 0, 0])
            p[HEAD] = (None, [4, 0, 0])
            paddle(p, 50, TAU * f * 2)
        else:
            flying(p, b)
            p[BODY] = ([0, b.body_y - 0.02 * b.s * math.sin(TAU * f), 0], [0, 0, 0])
        up = 12 + amplitude * math.sin(TAU * f)
        spread(p, up, tip_up=0.4 * amplitude * math.sin(TAU * f - 0.9))
        p[TAIL] = (None, [4 * math.sin(TAU * f), 0, 0])
        return p
    return sample(pose, period, "Loop", 12)


def glide(b):
    length = 2.4

    def pose(t):
        f = t / length
        p = rest(b)
        flying(p, b)
        p[BODY] = ([0, b.body_y + 0.012 * b.s * math.sin(TAU * f), 0], [0, 0, 3 * math.sin(TAU * f)])
        spread(p, 8 + 4 * math.sin(TAU * f), tip_up=4)
        p[TAIL] = (None, [0, 6 * math.sin(TAU * f), 0])
        return p
    return sample(pose, length, "Loop", 24)


def float_idle(b):
    length = 4.0

    def pose(t):
        f = t / length
        p = rest(b)
        folded(p)
        p[BODY] = ([0, b.body_y + 0.008 * b.s * math.sin(TAU * f * 2), 0], [2 * math.sin(TAU * f * 2), 0, 0])
        p[NECK] = (None, [4 * math.sin(TAU * f * 2), 0, 0])
        p[HEAD] = (None, [0, 30 * math.sin(TAU * f), 0])
        p[TAIL] = (None, [0, 12 * math.sin(TAU * f * 4) * ramp(t, 1.0, 1.2) * (1 - ramp(t, 1.6, 1.8)), 0])
        paddle(p, 20, TAU * f * 2)
        return p
    return sample(pose, length, "Loop", 40)


def swim(b):
    length = 0.9

    def pose(t):
        f = t / length
        p = rest(b)
        folded(p)
        p[BODY] = ([0, b.body_y + 0.006 * b.s * math.sin(TAU * f * 2), 0], [0, 0, 2 * math.sin(TAU * f)])
        p[NECK] = (None, [8 + 8 * math.sin(TAU * f), 0, 0])
        p[HEAD] = (None, [-6 * math.sin(TAU * f), 0, 0])
        p[TAIL] = (None, [0, 8 * math.sin(TAU * f), 0])
        paddle(p, 45, TAU * f)
        return p
    return sample(pose, length, "Loop", 18)


def falling(b):
    length = 0.6

    def pose(t):
        f = t / length
        p = rest(b)
        p[BODY] = ([0, b.body_y, 0], [-20 + 10 * math.sin(TAU * f), 0, 25 * math.sin(TAU * f)])
        p[NECK] = (None, [95 + 12 * math.sin(TAU * f * 2), 0, 15 * math.sin(TAU * f)])
        p[HEAD] = (None, [20, 0, 0])
        for s, side in SIDES:
            lag = 0 if side < 0 else 1.7
            p[wing(s)] = (None, [0, 0, side * (55 + 25 * math.sin(TAU * f + lag))])
            p[tip(s)] = (None, [0, 0, side * 30 * math.sin(TAU * f * 2 + lag)])
            p[foot(s)] = (None, [-30 + 20 * math.sin(TAU * f + lag), 0, 0])
        p[TAIL] = (None, [-15, 0, 0])
        return p
    return sample(pose, length, "Loop", 12)


def death(b):
    length = 0.9

    def pose(t):
        fall = smooth(t / 0.55)
        theta = 82 * fall
        if 0.55 < t < 0.75:
            theta = 82 - 6 * math.sin(math.pi * (t - 0.55) / 0.2)
        p = rest(b)
        p[RIG] = rolled(b.side, theta)
        p[BODY] = ([0, b.body_y - 0.1 * b.body_y * fall, 0], [0, 0, 0])
        p[NECK] = (None, [70 * fall, 0, 35 * fall])
        p[HEAD] = (None, [10 * fall, 0, 15 * fall])
        p[TAIL] = (None, [0, 0, 0])
        for s, side in SIDES:
            # The lower wing lies flat on the ground, the upper one flops open.
            up = -8 if side < 0 else 40
            p[wing(s)] = (None, [0, -side * 25 * fall, side * up * fall])
            p[tip(s)] = (None, [0, 0, side * -10 * fall])
            p[foot(s)] = (None, [-35 * fall, 0, 0])
        return p
    return sample(pose, length, "ClampForever", 27)


def clips(b, swimmer):
    return {
        "Idle": float_idle(b) if swimmer else glide(b),
        "Walk": swim(b) if swimmer else flap_clip(b, 0.5, 42),
        "Run": flap_clip(b, 0.32, 50, swim=swimmer),
        "Falling": falling(b),
        "Death": death(b),
    }
