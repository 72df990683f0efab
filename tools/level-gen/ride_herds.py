"""The animals of the two ridden levels: the hyenas and zebras under the helicopter's circle, and the wolves
that chase the pickup down the highway."""

import math

from animals import ATTACK, ESCAPE, GRAZE, OTHER, Herd, beast
from rides import BED_EYE, HIGHWAY_SPEED, HIGHWAY_START, LANE
from scene import r2
from vehicles import ROAD_TOP

WOLF_RUN = 11.0
WOLF_WAIT = 2.0   # the alert before the chase; the pickup pulls away meanwhile
ATTACK_SHORT = 2.5


class RideHerd(Herd):
    """A herd whose level also starts the vehicle's path when the level starts."""

    def __init__(self, L, vehicle_moves):
        super().__init__(L)
        self.vehicle_moves = vehicle_moves

    def script(self):
        s = super().script()
        if self.vehicle_moves:
            s["_sMs"] = ["./Vehicle"] + s["_sMs"]
        return s


def loop_then_exit(h, centre, radius, laps, start_angle, exit_bearing, exit_distance, turn=1):
    """World points circling `centre` and then heading out along `exit_bearing` (degrees from +z)."""
    cx, cz = centre
    pts = []
    n = int(12 * laps)
    for k in range(n + 1):
        a = start_angle + turn * k * 2 * math.pi / 12
        pts.append((cx + radius * math.cos(a), cz + radius * math.sin(a)))
    lx, lz = pts[-1]
    b = math.radians(exit_bearing)
    steps = int(exit_distance / 5)
    for k in range(1, steps + 1):
        pts.append((lx + 5 * k * math.sin(b), lz + 5 * k * math.cos(b)))
    return [(x, h.ground(x, z), z) for x, z in (h._clear(x, z) for x, z in pts)]


def level_18(h):
    # Hyenas prowl round the middle of the plain, then slink off; the zebras graze among them.
    hyenas = [((-8, 6), 8, 0.0, -40, 1), ((10, -4), 9, 2.0, 120, -1), ((4, 14), 8, 4.0, 20, 1),
              ((-4, -14), 7, 1.0, 200, -1)]
    for i, (centre, radius, angle, bearing, turn) in enumerate(hyenas):
        hyena = beast(f"Hyena{i}", "Hyena", timeBeforeWalk=12 + 6 * i, _walkSpeed=1.3, _runSpeed=3,
                      timeBeforeRun=1)
        h.add(hyena, loop_then_exit(h, centre, radius, 2, angle, bearing, 70, turn))
        hyena.end = [ESCAPE]
    zebras = [(-16, -2), (18, 20), (2, -24), (-20, 18), (14, -18)]
    for i, (x, z) in enumerate(zebras):
        yaw = 40 + 65 * i
        dx, dz = 5 * math.sin(math.radians(yaw)), 5 * math.cos(math.radians(yaw))
        zebra = beast(f"Zebra{i}", "Zebra", OTHER, sound=0, timeBeforeWalk=12 + 5 * i, _walkSpeed=0.7,
                      _runSpeed=6, _alertAnimState="Idle")
        pts = [(x, h.ground(x, z), z), (x + dx, h.ground(x + dx, z + dz), z + dz)]
        h.add(zebra, pts)
        zebra.end = [GRAZE]


def level_19(h):
    # Each wolf runs straight up the road to where the pickup's tailgate will be when it catches up.
    eye_z = HIGHWAY_START + BED_EYE[2]
    wolves = [(-3.0, 12), (0.5, 17), (4.0, 22), (-4.5, 27), (2.0, 32)]
    for i, (x, behind) in enumerate(wolves):
        z0 = eye_z - behind
        # Both set off when the level starts; the wolf waits out its alert first.
        catch = (behind - ATTACK_SHORT + WOLF_RUN * WOLF_WAIT) / (WOLF_RUN - HIGHWAY_SPEED)
        z1 = eye_z + HIGHWAY_SPEED * catch - ATTACK_SHORT
        x1 = LANE + 0.6 * (i - 2)
        wolf = beast(f"Wolf{i}", "Wolf", timeBeforeWalk=999, timeBeforeRun=WOLF_WAIT, _runSpeed=WOLF_RUN,
                     _walkSpeed=1.4)
        n = 8
        pts = [(x + (x1 - x) * k / n, ROAD_TOP, z0 + (z1 - z0) * k / n) for k in range(n + 1)]
        h.add(wolf, [(r2(px), py, r2(pz)) for px, py, pz in pts], on_ground=False)
        wolf.end = [ATTACK]


POPULATE = {18: (level_18, False), 19: (level_19, True)}


def populate(L):
    entry = POPULATE.get(L.index)
    if not entry:
        return None
    build, vehicle_moves = entry
    herd = RideHerd(L, vehicle_moves)
    build(herd)
    return herd
