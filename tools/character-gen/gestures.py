"""Standing, sitting and working clips: idles, texting, the case and hostage poses, the alert, the
bag hand-overs, shooting, driving and leaving the car, and the four open poses."""

import math

from clips import TAU, lerp, ramp, sample, smooth
from humanoid import HEAD, HIPS, HIPS_Y, NECK, SPINE
from pose import arm, hips_at, knee_for, leg, mirrored, standing_height, stand, turn

# The right arm while shooting, in the figure's side plane; the rifle is mounted to point ahead at the
# hand's pitch that gives.
SHOOT_SHOULDER, SHOOT_ELBOW = 30.0, 60.0
AIM_PITCH = -(SHOOT_SHOULDER + SHOOT_ELBOW)
# Seated at the wheel: thighs level, shins down to the floor of the car.
SEAT_THIGH = 85.0
SEAT_Y = standing_height([(SEAT_THIGH, SEAT_THIGH)])


def idle_pose(t, length=4.0, arms=True):
    """Standing easy: breathing, a slow shift of weight from foot to foot, a look round."""
    w = math.sin(TAU * t / length)
    p = stand()
    bends = {"L": 4 + 6 * max(0.0, w), "R": 4 + 6 * max(0.0, -w)}
    hips_at(p, standing_height([(b * 0.5, b) for b in bends.values()]), 0.02 * w)
    turn(p, HIPS, 0, 0, -2.0 * w)
    turn(p, SPINE, 1.0 + 1.2 * math.sin(TAU * t / (length / 2)), 0, 2.4 * w)
    turn(p, NECK, 0, 0, 0)
    turn(p, HEAD, 2 * math.sin(TAU * t / length * 1.5), 16 * math.sin(TAU * t / length) ** 3, -1.5 * w)
    for s, bend in bends.items():
        leg(p, s, bend * 0.5, bend, 0, 2)
    if arms:
        for s, k in (("L", 1), ("R", -1)):
            arm(p, s, 3 + 2 * math.sin(TAU * t / length + k), 10, 7)
    return p


def idle():
    return sample(idle_pose, 4.0, "Loop", 40)


def texting():
    def pose(t):
        p = idle_pose(t, 3.0)
        tap = math.sin(TAU * t / 0.4) * ramp(t, 0.3, 0.5) * (1 - ramp(t, 1.8, 2.0))
        arm(p, "R", 22, 98, -8, -8 + 5 * tap)
        arm(p, "L", 14, 72, -4)
        turn(p, NECK, 12, 0, 0)
        turn(p, HEAD, 22 + 2 * tap, 4, 0)
        return p
    return sample(pose, 3.0, "Loop", 30)


def suitcase_idle():
    def pose(t):
        p = idle_pose(t, 4.0)
        arm(p, "R", 2, 3, 12)
        s = p[SPINE][1]
        turn(p, SPINE, s[0], s[1], s[2] + 3)
        return p
    return sample(pose, 4.0, "Loop", 40)


def _hands_tied(p, tremble):
    for s in ("L", "R"):
        arm(p, s, -28, 70, -6 + tremble, 10)
    turn(p, SPINE, 8, 0, 0)
    turn(p, NECK, 10, 0, 0)


def hostage_idle():
    """Hands tied behind the back, head down, shaking."""
    def pose(t):
        p = idle_pose(t, 3.0, arms=False)
        shake = 1.5 * math.sin(TAU * t / 0.25)
        _hands_tied(p, shake)
        turn(p, HEAD, 20 + shake, 10 * math.sin(TAU * t / 3.0), 0)
        return p
    return sample(pose, 3.0, "Loop", 36)


def hostage_action():
    """Set free: a flinch, a look round, then the arms come loose and it stands ready to run."""
    length = 2.0

    def pose(t):
        p = stand()
        duck = smooth(t / 0.3) * (1 - ramp(t, 0.6, 1.0))
        free = ramp(t, 0.9, 1.5)
        knee = 25 * duck + 8 * free
        for s in ("L", "R"):
            leg(p, s, knee * 0.5, knee, 0, 4)
        hips_at(p, standing_height([(knee * 0.5, knee)]))
        _hands_tied(p, 0)
        for s in ("L", "R"):
            arm(p, s, lerp(-28, 20, free), lerp(70, 45, free), lerp(-6, 12, free))
        turn(p, SPINE, lerp(8 + 18 * duck, 10, free), 0, 0)
        turn(p, HEAD, 15 * duck - 5 * free, 35 * math.sin(math.pi * ramp(t, 0.6, 1.6)), 0)
        return p
    return sample(pose, length, "ClampForever", 40)


def alert():
    """Startled: a half step back onto bent knees, hands up, the head turned to the noise."""
    def pose(t):
        k = smooth(t / 0.35)
        p = stand()
        leg(p, "L", 6 * k, 14 * k, 0, 5 * k)
        leg(p, "R", -10 * k, 12 * k, 0, 5 * k)
        hips_at(p, standing_height([(6 * k, 14 * k), (-10 * k, 12 * k)]), 0, -0.04 * k)
        turn(p, SPINE, -6 * k, -10 * k, 0)
        turn(p, HEAD, -6 * k, 28 * k, 0)
        for s in ("L", "R"):
            arm(p, s, 28 * k, 55 * k, 14 * k)
        return p
    return sample(pose, 0.6, "ClampForever", 12)


EXCHANGE_LENGTH = 3.0


def exchange_pose(t):
    """The right hand holds the bag out to someone in front, then comes back."""
    p = idle_pose(t, EXCHANGE_LENGTH)
    out = ramp(t, 0.3, 1.0) * (1 - ramp(t, 2.0, 2.7))
    arm(p, "R", lerp(2, 55, out), lerp(3, 25, out), lerp(12, 2, out))
    turn(p, SPINE, 1 + 8 * out, 0, 0)
    turn(p, HEAD, 6 * out, 0, 0)
    return p


def shoot_pose(t):
    """Shouldering the rifle, braced, with a recoil at the start of each cycle."""
    kick = math.exp(-t / 0.08) * (1 if t < 0.6 else 0)
    p = stand()
    leg(p, "L", 14, 10, 0, 6)
    leg(p, "R", -10, 6, 0, 6)
    hips_at(p, standing_height([(14, 10), (-10, 6)]), 0, -0.03 * kick)
    turn(p, HIPS, 0, -14, 0)
    turn(p, SPINE, -4 * kick, 14, 0)
    turn(p, HEAD, 8, -4, 0)
    arm(p, "R", SHOOT_SHOULDER + 6 * kick, SHOOT_ELBOW - 6 * kick)
    arm(p, "L", 62 + 5 * kick, 30, -18)
    return p


def shoot():
    return sample(shoot_pose, 1.2, "Loop", 24)


def driving_pose(t, length=4.0):
    steer = math.sin(TAU * t / length)
    p = stand()
    for s in ("L", "R"):
        leg(p, s, SEAT_THIGH, SEAT_THIGH, 0, 6)
    hips_at(p, SEAT_Y)
    turn(p, SPINE, -12, 0, 2 * steer)
    turn(p, NECK, 8, 0, 0)
    turn(p, HEAD, 4, 10 * math.sin(TAU * t / length * 0.5), 0)
    arm(p, "L", 48 + 4 * steer, 32, -6)
    arm(p, "R", 48 - 4 * steer, 32, -6)
    return p


def driving():
    return sample(driving_pose, 4.0, "Loop", 32)


def driving_death():
    """Shot at the wheel: it slumps forward and to the side in the seat."""
    def pose(t):
        k = smooth(t / 0.8)
        p = driving_pose(0)
        turn(p, SPINE, lerp(-12, 50, k), 0, 14 * k)
        turn(p, NECK, lerp(8, 30, k), 0, 10 * k)
        turn(p, HEAD, lerp(4, 35, k), 20 * k, 18 * k)
        arm(p, "L", lerp(48, 15, k), lerp(32, 15, k), lerp(-6, 4, k))
        arm(p, "R", lerp(48, 30, k), lerp(32, 35, k), -6)
        return p
    return sample(pose, 1.2, "ClampForever", 24)


def exit_car():
    """From the seat: swing round to the door on the left, stand up and turn back to face ahead."""
    length = 2.0

    def pose(t):
        swing = ramp(t, 0.0, 0.6) * (1 - ramp(t, 1.3, 1.9))
        rise = ramp(t, 0.5, 1.3)
        p = stand()
        thigh = lerp(SEAT_THIGH, 0, rise)
        y = lerp(SEAT_Y, HIPS_Y, rise)
        for s in ("L", "R"):
            leg(p, s, thigh, knee_for(thigh, y) if rise < 1 else 0, 0, 6)
        hips_at(p, y)
        turn(p, HIPS, 0, -70 * swing, 0)
        turn(p, SPINE, lerp(-12, 20, rise * (1 - ramp(t, 1.3, 1.8))), 0, 0)
        turn(p, HEAD, 0, -15 * swing, 0)
        for s in ("L", "R"):
            arm(p, s, lerp(48, 5, ramp(t, 0.1, 0.8)), lerp(32, 12, ramp(t, 0.1, 0.8)), lerp(-6, 7, rise))
        return p
    return sample(pose, length, "ClampForever", 40)


def waving():
    def pose(t):
        p = idle_pose(t, 1.2)
        arm(p, "R", 20, 40, 140 + 14 * math.sin(TAU * t / 0.6))
        turn(p, HEAD, -4, 0, 0)
        return p
    return sample(pose, 1.2, "Loop", 24)


def signal_transmitting():
    """A radio held to the ear with the left hand."""
    def pose(t):
        p = idle_pose(t, 3.0)
        arm(p, "L", 35, 138, 38)
        turn(p, HEAD, 6, 0, 8 + 3 * math.sin(TAU * t / 1.5))
        return p
    return sample(pose, 3.0, "Loop", 30)


def bomb_planting():
    """Squatting over something on the ground, hands busy at it."""
    def pose(t):
        work = math.sin(TAU * t / 1.0)
        p = stand()
        y = 0.58
        for s in ("L", "R"):
            leg(p, s, 70, knee_for(70, y), 0, 14)
        hips_at(p, y)
        turn(p, SPINE, 38, 0, 0)
        turn(p, HEAD, 20, 0, 0)
        arm(p, "L", 45 + 6 * work, 45, -8)
        arm(p, "R", 45 - 6 * work, 45, -8)
        return p
    return sample(pose, 2.0, "Loop", 30)


def locker_opening():
    """Reaching for a door in front, pulling it open and looking in."""
    length = 3.0

    def pose(t):
        p = idle_pose(t, length)
        reach = ramp(t, 0.2, 0.7)
        pull = ramp(t, 0.8, 1.6)
        arm(p, "R", lerp(3, 68, reach) - 25 * pull, lerp(10, 20, reach) + 50 * pull, lerp(7, 2, reach) + 25 * pull)
        turn(p, SPINE, 6 * reach + 6 * ramp(t, 1.6, 2.2), 0, 0)
        turn(p, HEAD, 10 * ramp(t, 1.6, 2.2), 0, 0)
        return p
    return sample(pose, length, "Loop", 36)


def clips():
    return {
        "unarmed_idle_01": idle(),
        "texting_while_standing": texting(),
        "Suitcase_idle": suitcase_idle(),
        "hostage_idle": hostage_idle(),
        "hostage_action": hostage_action(),
        "Alert_02": alert(),
        "bag_exchange": sample(exchange_pose, EXCHANGE_LENGTH, "ClampForever", 36),
        "bage_exchange_L": sample(mirrored(exchange_pose), EXCHANGE_LENGTH, "ClampForever", 36),
        "Shoot": shoot(),
        "Driving": driving(),
        "DrivingDeath": driving_death(),
        "ExitCar": exit_car(),
        "waving_hand": waving(),
        "signal_transmitting": signal_transmitting(),
        "bomb_planting": bomb_planting(),
        "locker_opening": locker_opening(),
    }
