"""Poses of the human rig as {joint path: (position or None, Euler degrees)}: the rest pose, limb
setters, the left-right mirror and the fall about a line on the ground that every death uses."""

import math

from humanoid import (ANKLE_Y, HIP_JOINT, HIPS, HIPS_Y, JOINTS, SHIN, THIGH, TOE_HEEL, ankle, elbow, hand, hip, knee,
                      shoulder, sign)

RIG = "Rig"


def stand():
    pose = {RIG: ([0, 0, 0], [0, 0, 0]), HIPS: ([0, HIPS_Y, 0], [0, 0, 0])}
    for j in JOINTS:
        pose[j] = (None, [0, 0, 0])
    return pose


def turn(pose, joint, pitch=0.0, yaw=0.0, roll=0.0):
    """Pitch forward, yaw towards +X and roll towards -X (the figure's left), in degrees."""
    pos, _ = pose[joint]
    pose[joint] = (pos, [pitch, yaw, roll])


def hips_at(pose, y, x=0.0, z=0.0):
    pose[HIPS] = ([x, y, z], pose[HIPS][1])


def leg(pose, s, forward, bend, foot=0.0, out=0.0):
    """Thigh `forward` of vertical, knee `bend`, and the foot `foot` toe-down from level with the
    ground the figure stands on (all degrees)."""
    pose[hip(s)] = (None, [-forward, 0, sign(s) * out])
    pose[knee(s)] = (None, [bend, 0, 0])
    pose[ankle(s)] = (None, [forward - bend + foot, 0, 0])


def arm(pose, s, forward, bend, out=0.0, wrist=0.0):
    """Upper arm `forward` of hanging straight down (above 90 it is raised), `out` from the side, elbow
    `bend` bringing the forearm forward and up."""
    pose[shoulder(s)] = (None, [-forward, 0, sign(s) * out])
    pose[elbow(s)] = (None, [-bend, 0, 0])
    pose[hand(s)] = (None, [wrist, 0, 0])


def drop(forward, bend):
    """How far the ankle hangs below the hip joint."""
    return THIGH * math.cos(math.radians(forward)) + SHIN * math.cos(math.radians(forward - bend))


def standing_height(legs):
    """The hips' height at which the lower of the legs (forward, bend[, foot]) just stands on the
    ground, heel or toe."""
    def lowest(leg):
        f, b = leg[0], leg[1]
        th = math.radians(leg[2] if len(leg) > 2 else 0.0)
        # Heel and toe of the shoe relative to the ankle, turned toe-down by the foot's pitch.
        sole = max(ANKLE_Y * math.cos(th) + z * math.sin(th) for z in TOE_HEEL)
        return drop(f, b) + sole
    return -HIP_JOINT[1] + max(lowest(leg) for leg in legs)


def knee_for(forward, hips_y):
    """The knee bend that puts the foot on the ground, under the hips, for a thigh `forward`."""
    reach = hips_y + HIP_JOINT[1] - ANKLE_Y - THIGH * math.cos(math.radians(forward))
    c = max(-1.0, min(1.0, reach / SHIN))
    return forward + math.degrees(math.acos(c))


def mirror(pose):
    """The same pose with left and right swapped."""
    out = {}
    for path, (pos, rot) in pose.items():
        other = path.replace("L/", "#/").replace("R/", "L/").replace("#/", "R/")
        if other.endswith("L"):
            other = other[:-1] + "R"
        elif other.endswith("R"):
            other = other[:-1] + "L"
        out[other] = ([-pos[0], pos[1], pos[2]] if pos is not None else None, [rot[0], -rot[1], -rot[2]])
    return out


def mirrored(pose_fn):
    return lambda t: mirror(pose_fn(t))


# Fall directions: the unit vector along the ground and the Euler axis the rig turns about.
FORWARD, BACK, RIGHT, LEFT = "forward", "back", "right", "left"
_FALLS = {FORWARD: ((0, 0, 1), 0, 1), BACK: ((0, 0, -1), 0, -1), RIGHT: ((1, 0, 0), 2, -1), LEFT: ((-1, 0, 0), 2, 1)}


def fallen(direction, theta, reach, offset=(0, 0, 0)):
    """Rig position and rotation for a fall of `theta` degrees in `direction` about the line on the ground
    `reach` from the feet: at 90 the body lies on the ground rather than sinking through it."""
    d, axis, s = _FALLS[direction]
    th = math.radians(theta)
    # The rig's origin turns about the line at reach * d.
    lx, lz = d[0] * reach, d[2] * reach
    if axis == 0:
        # About X: (y, z) -> (y cos - z sin, y sin + z cos), signed.
        a = s * th
        ry, rz = -lz * math.sin(a), lz * math.cos(a)
        pos = [0.0, -ry, lz - rz]
        rot = [s * theta, 0, 0]
    else:
        a = s * th
        rx, ry = lx * math.cos(a), lx * math.sin(a)
        pos = [lx - rx, -ry, 0.0]
        rot = [0, 0, s * theta]
    return [pos[0] + offset[0], pos[1] + offset[1], pos[2] + offset[2]], rot
