"""Where the two ridden vehicles go in their levels: the helicopter on its pad with its patrol circle, and
the pickup on the highway with the endless road under it. The vehicles themselves are in vehicles.py."""

import math

from vehicles import ROAD_PIECE, ROAD_WIDTH, UNSHOT

# Sky Patrol: a circle round the herd's plain, one lap in three minutes, at patrol height.
PATROL_RADIUS = 70.0
PATROL_HEIGHT = 30.0
PATROL_LAP_SECONDS = 180.0
PATROL_LAPS = 3
PATROL_POINTS_PER_LAP = 16
# The player's eye in the right-hand door, from the helicopter's origin (under its skids): seated on the
# bench inboard of the door, so the door's frame, sill and roof lip frame the view out.
DOOR_EYE = (0.5, 0.48 + 1.18, 0.0)
PAD_TOP = 0.18

# Night Highway: the pickup drives up the highway at 10 units a second; the player rides in its bed.
HIGHWAY_START = -245.0
HIGHWAY_SPEED = 10.0
LANE = 2.5
# The player's eye in the pickup's bed, kneeling behind the tailgate: the tailgate and the bed's sides
# show at the bottom of the view, and the road behind over them.
BED_EYE = (0.0, 1.11 + 1.0, -1.4)
# Past the front of the pickup's collider, which reaches 2.8 ahead of its origin.
START_GATE_AHEAD = 4.0


def helipad(L, x, z):
    # Its top stands clear of both ground variants, which lie 0.05 and 0.14 over the levelled pad.
    mark = PAD_TOP + 0.005
    pad = [("Pad", [12, 0.2, 12], [0, PAD_TOP - 0.1, 0], [0.42, 0.42, 0.4]),
           ("BarL", [0.6, 0.02, 5], [-1.5, mark, 0], [0.92, 0.92, 0.9]),
           ("BarR", [0.6, 0.02, 5], [1.5, mark, 0], [0.92, 0.92, 0.9]),
           ("Cross", [3.0, 0.02, 0.6], [0, mark, 0], [0.92, 0.92, 0.9])]
    for name, size, (dx, y, dz), color in pad:
        L.common({"name": f"Helipad{name}", "transform": {"position": [round(x + dx, 2), y, round(z + dz, 2)]},
                  "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": size, "color": color,
                                                                   "flat": True}}]})


def helicopter_instance(x, z):
    lap = 2 * math.pi * PATROL_RADIUS
    return {"prefab": "prefabs/vehicles/Helicopter", "name": "Vehicle",
            "transform": {"position": [round(x, 2), PAD_TOP, round(z, 2)]},
            "components": [{"type": "SplineMover", "path": "../Paths/VehicleRoute",
                            "speed": round(lap / PATROL_LAP_SECONDS, 3)}]}


def patrol_route(radius):
    """From the pad, climbing over the first few points, then laps of the circle, centre on the right."""
    points = []
    climb = 3
    for k in range(PATROL_LAPS * PATROL_POINTS_PER_LAP + 1):
        a = k * 2 * math.pi / PATROL_POINTS_PER_LAP
        y = PAD_TOP + (PATROL_HEIGHT - PAD_TOP) * min(1.0, k / climb)
        points.append([round(-radius * math.cos(a), 2), round(y, 2), round(radius * math.sin(a), 2)])
    return {"name": "VehicleRoute", "components": [{"type": "SplinePath", "points": points}]}


def pickup_instance(x, z):
    return {"prefab": "prefabs/vehicles/Pickup", "name": "Vehicle",
            "transform": {"position": [x, 0.18, round(z, 2)]},
            "components": [{"type": "SplineMover", "path": "../Paths/VehicleRoute", "speed": HIGHWAY_SPEED}]}


def endless_road(start):
    """Three pieces along the root's local x, which points up the highway (+z). The pickup starts in the
    middle of piece B, clear of every end trigger, with A behind it."""
    pieces = [{"prefab": "prefabs/vehicles/RoadPiece", "name": f"Piece{'ABC'[i]}",
               "transform": {"position": [round(i * ROAD_PIECE, 3), 0, 0]}} for i in range(3)]
    # B's end trigger waits for the start gate, just ahead of the pickup, to arm it.
    pieces[1]["overrides"] = [{"path": "Verge/EndTrigger", "components": [{"type": "BoxCollider", "enabled": False}]}]
    gate = {"name": "StartGate", "layer": UNSHOT,
            "transform": {"position": [round(1.5 * ROAD_PIECE + START_GATE_AHEAD, 3), 1.5, 0]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.6, 3.0, ROAD_WIDTH + 2]},
                           {"type": "EdgeClimbTriggerActivate", "triggerToActivate": "../PieceB/Verge/EndTrigger"}]}
    return {"name": "EndlessRoad", "transform": {"position": [0, 0, round(start - 1.5 * ROAD_PIECE, 3)],
                                                 "rotation": [0, -90, 0]},
            "components": [{"type": "CreatingNewPatch", "previousPatch": "./PieceA"}], "children": pieces + [gate]}
