"""The vehicles the player rides and the pieces of the endless road, written to data/prefabs/vehicles/,
and the clip of the rider who runs to the helicopter, written to data/clips/vehicles/.

Every part is a primitive with its own renderer, so the rotors and wheels can turn on their own objects.
+Z is a vehicle's forward, +X its right."""

import math

from models import GLASS, LAMP, ball, box, cyl

ROAD_PIECE = 21.862       # three pieces leapfrog by their sum, 65.586
ROAD_WIDTH = 10.0
ROAD_TOP = 0.2            # a little over the scenery's own road strip, so the two never fight
ROAD_COLOR = (0.24, 0.24, 0.25)
UNSHOT = 2                # a layer the shot's mask leaves out: the player rides inside these colliders

RUN_SECONDS = 3.0
RUN_FROM = (5.5, 0.0, -6.0)  # where the rider starts, from the door


def part_object(p):
    """A models.py part as a scene object with a renderer of its own."""
    o = {"name": p["name"]}
    t = {k: p[k] for k in ("position", "rotation", "scale") if k in p}
    if t:
        o["transform"] = t
    if "shape" in p:
        mesh = {k: v for k, v in p.items() if k not in ("name", "position", "rotation", "scale", "children")}
        o["components"] = [{"type": "MeshRenderer", "mesh": mesh}]
    if p.get("children"):
        o["children"] = [part_object(c) for c in p["children"]]
    return o


def group(name, pos, parts, components=None, **extra):
    o = {"name": name, "transform": {"position": [round(v, 3) for v in pos]}, "children": [part_object(p) for p in parts]}
    if components:
        o["components"] = components
    o.update(extra)
    return o


def hidden(o):
    """A part whose renderer starts switched off."""
    o["components"][0]["enabled"] = False
    return o


def look_rotation(eye, target):
    dx, dy, dz = (t - e for t, e in zip(target, eye))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


# --- helicopter -------------------------------------------------------------------------------------
def door_frame(metal):
    """The right-hand door the player shoots from, seen from the bench inboard of it: posts fore and aft,
    the roof lip over it and the sill under it edged in yellow, the sliding door pushed back, the cabin's
    ceiling and bulkheads, a grab handle. Drawn only: the shot and the player pass through."""
    inner, edge, body = [0.2, 0.23, 0.19], [0.8, 0.64, 0.16], [0.3, 0.35, 0.28]
    floor, height, width = 0.48, 1.32, 2.1
    return [box("DoorPostFore", [0.09, height, 0.1], [1.0, floor + height / 2, width / 2 - 0.05], inner),
            box("DoorPostAft", [0.09, height, 0.1], [1.0, floor + height / 2, -width / 2 + 0.05], inner),
            box("DoorHeader", [0.12, 0.18, width], [1.0, floor + height + 0.09, 0], inner),
            box("DoorRail", [0.06, 0.05, 2.8], [1.07, floor + height + 0.2, -0.7], metal),
            box("SlidingDoor", [0.05, height, width], [1.1, floor + height / 2, -width - 0.05], body),
            box("DoorWindow", [0.02, 0.4, 0.6], [1.13, floor + 0.95, -width - 0.05], GLASS),
            box("Sill", [0.14, 0.06, width], [1.0, floor + 0.03, 0], inner),
            box("SillEdge", [0.02, 0.065, width], [1.075, floor + 0.03, 0], edge),
            box("Ceiling", [1.9, 0.05, 2.8], [0, 2.03, 0.1], inner),
            box("BulkheadFore", [1.9, 1.5, 0.05], [0, 1.25, 1.35], inner),
            box("BulkheadAft", [1.9, 1.5, 0.05], [0, 1.25, -1.35], inner),
            cyl("GrabHandle", 0.018, 0.5, [0.93, floor + 0.85, width / 2 - 0.14], metal, seg=6)]


def helicopter():
    body, dark, metal = [0.3, 0.35, 0.28], [0.15, 0.15, 0.16], [0.22, 0.22, 0.24]
    airframe = [ball("Cabin", 1.0, [0, 1.35, 0.4], body, seg=10, rings=6, scale=[1.1, 1.05, 2.2]),
                box("Floor", [1.9, 0.12, 3.2], [0, 0.42, 0], dark),
                ball("Nose", 0.8, [0, 1.2, 2.0], GLASS, seg=8, rings=5, scale=[1.1, 0.9, 0.9]),
                cyl("Boom", 0.32, 6.0, [0, 1.5, -4.6], body, top=0.16, seg=8, rot=[-90, 0, 0]),
                box("Fin", [0.1, 1.4, 0.9], [0, 2.1, -7.4], body),
                cyl("SkidL", 0.06, 3.6, [-1.0, 0.0, 0.2], dark, seg=5, rot=[90, 0, 0]),
                cyl("SkidR", 0.06, 3.6, [1.0, 0.0, 0.2], dark, seg=5, rot=[90, 0, 0]),
                box("StrutL", [0.08, 0.5, 0.08], [-0.9, 0.22, 1.0], dark),
                box("StrutR", [0.08, 0.5, 0.08], [0.9, 0.22, 1.0], dark),
                box("StrutL2", [0.08, 0.5, 0.08], [-0.9, 0.22, -0.6], dark),
                box("StrutR2", [0.08, 0.5, 0.08], [0.9, 0.22, -0.6], dark),
                box("Seat", [0.6, 0.12, 0.6], [0.55, 0.72, 0], [0.25, 0.2, 0.16])] + door_frame(metal)
    rotor = group("MainRotor", [0, 3.3, 0], [
        box("BladeA", [0.35, 0.05, 11], [0, 0, 0], dark), box("BladeB", [11, 0.05, 0.35], [0, 0, 0], dark),
        cyl("Mast", 0.12, 1.2, [0, -0.6, 0], [0.3, 0.3, 0.3], seg=6)],
        components=[{"type": "ChopperWingsRotator", "maxSpeed": 900}])
    tail = group("TailRotor", [0.2, 2.1, -7.5], [
        box("BladeA", [0.06, 1.8, 0.18], [0, 0, 0], dark), box("BladeB", [0.06, 0.18, 1.8], [0, 0, 0], dark)],
        components=[{"type": "Rotate", "rot": [1, 0, 0], "speed": 1440}])
    # The door gun on the left and its gunner; the straps (7 to 10) are always there.
    gun = [box("Mount", [0.1, 0.5, 0.1], [0, 0.7, 0], metal), box("Pivot", [0.16, 0.12, 0.16], [0, 0.98, 0], metal),
           box("Receiver", [0.16, 0.16, 0.6], [0, 1.08, 0.05], metal),
           cyl("Barrel", 0.035, 1.0, [0, 1.1, 0.8], dark, seg=6, rot=[90, 0, 0]),
           box("Grip", [0.05, 0.16, 0.08], [0, 0.98, -0.22], dark), box("Ammo", [0.2, 0.16, 0.22], [0.15, 1.0, 0.05], dark),
           box("Sight", [0.03, 0.08, 0.04], [0, 1.2, 0.3], dark)]
    straps = [box(f"Strap{i}", [0.04, 0.9, 0.04], [0.3 + 0.25 * (i % 2), 1.5, -0.6 + 0.4 * (i // 2)], [0.3, 0.27, 0.2])
              for i in range(4)]
    gunner = [box("GunnerBody", [0.42, 0.6, 0.3], [0.45, 1.1, -0.35], [0.32, 0.34, 0.26]),
              ball("GunnerHead", 0.13, [0.45, 1.55, -0.35], [0.8, 0.62, 0.5], seg=8, rings=5),
              ball("GunnerHelmet", 0.16, [0.45, 1.62, -0.35], [0.24, 0.28, 0.22], seg=8, rings=4, scale=[1, 0.7, 1.05])]
    door_gun = [hidden(part_object(p)) for p in gun] + [part_object(p) for p in straps] + \
               [hidden(part_object(p)) for p in gunner]
    gun_group = {"name": "DoorGun", "transform": {"position": [-0.95, 0, 0.3]}, "children": door_gun}

    eye = (8.0, 2.4, -5.0)
    camera = {"name": "ChopperCamera", "transform": {"position": list(eye), "rotation": look_rotation(eye, (2.2, 1.0, -2.0))},
              "components": [{"type": "Camera", "fieldOfView": 55, "nearClipPlane": 0.2, "farClipPlane": 1200,
                              "depth": 2, "clearFlags": "sky"}]}
    runner = {"name": "TpcPlayer", "components": [{"type": "Animation", "clips": ["vehicles/Rider/Run"],
                                                   "playAutomatically": False}],
              "children": [rider()]}
    parent = {"name": "TpcParent", "transform": {"position": [1.2, 0, 0]}, "children": [runner]}
    gun_refs = [f"./DoorGun/{c['name']}" for c in door_gun]
    script = {"type": "chopperScript", "chopper": ".", "chopperCamera": "./ChopperCamera",
              "tpc_Player": "./TpcParent/TpcPlayer", "tpc_Parent": "./TpcParent", "gunMesh": gun_refs}
    mover = {"type": "SplineMover", "speed": 4.0, "orientToPath": True, "loopType": "None"}
    children = [group("Airframe", [0, 0, 0], airframe), rotor, tail, gun_group, camera, parent]
    return {"object": {"name": "Helicopter", "components": [script, mover], "children": children}}


RIDER_LIMBS = (("LegL", -0.11, 0.9), ("LegR", 0.11, 0.9), ("ArmL", -0.27, 1.45), ("ArmR", 0.27, 1.45))


def rider():
    """The third-person player of the intro: a low figure in the hunting jacket, hinged at hips and shoulders."""
    jacket, trousers, skin = [0.36, 0.32, 0.22], [0.22, 0.24, 0.2], [0.8, 0.62, 0.5]
    parts = [box("Torso", [0.42, 0.6, 0.24], [0, 1.2, 0], jacket),
             ball("Head", 0.13, [0, 1.68, 0], skin, seg=8, rings=5),
             ball("Cap", 0.14, [0, 1.76, 0.01], [0.3, 0.26, 0.18], seg=8, rings=4, scale=[1, 0.55, 1.1])]
    limbs = []
    for name, x, y in RIDER_LIMBS:
        leg = name.startswith("Leg")
        length = 0.86 if leg else 0.6
        limbs.append({"name": name, "transform": {"position": [x, y, 0]}, "children": [part_object(
            box("Limb", [0.15 if leg else 0.11, length, 0.16 if leg else 0.11], [0, -length / 2, 0],
                trousers if leg else jacket))]})
    rig = {"name": "Rig", "transform": {"position": list(RUN_FROM)}, "children": [part_object(p) for p in parts] + limbs}
    return rig


def rider_run_clip():
    """Three seconds of running from RUN_FROM to the door, limbs swinging; it holds at the door."""
    frames = 31
    heading = math.degrees(math.atan2(-RUN_FROM[0], -RUN_FROM[2]))
    rig_pos, rig_rot = [], []
    limbs = {name: [] for name, _, _ in RIDER_LIMBS}
    for k in range(frames):
        t = RUN_SECONDS * k / (frames - 1)
        s = t / RUN_SECONDS
        bob = 0.05 * abs(math.sin(t * 2 * math.pi * 1.6)) if k < frames - 1 else 0.0
        rig_pos.append([round(t, 3), round(RUN_FROM[0] * (1 - s), 3), round(RUN_FROM[1] + bob, 3),
                        round(RUN_FROM[2] * (1 - s), 3)])
        rig_rot.append([round(t, 3), 0, round(heading, 2), 0])
        swing = 35 * math.sin(t * 2 * math.pi * 1.6) if k < frames - 1 else 0.0
        for name, x, _ in RIDER_LIMBS:
            sign = 1 if (name in ("LegL", "ArmR")) else -1
            limbs[name].append([round(t, 3), round(sign * swing, 2), 0, 0])
    tracks = [{"path": "Rig", "position": rig_pos, "rotation": rig_rot}]
    tracks += [{"path": f"Rig/{name}", "rotation": keys} for name, keys in limbs.items()]
    return {"length": RUN_SECONDS, "wrapMode": "ClampForever", "transforms": tracks}


# --- pickup -------------------------------------------------------------------------------------------
def bed(paint, dark):
    """The bed the player kneels in, looking back over the tailgate: capped rails, ribs in the floor, wheel
    wells, a toolbox across the front, a spare tyre and a fuel can. Drawn only, like the door."""
    cap, rib = [0.5, 0.52, 0.5], [0.3, 0.3, 0.28]
    well = [c * 0.8 for c in paint]
    parts = [box("BedRailL", [0.16, 0.05, 2.35], [-0.95, 1.675, -1.6], cap),
             box("BedRailR", [0.16, 0.05, 2.35], [0.95, 1.675, -1.6], cap),
             box("TailgateCap", [2.0, 0.05, 0.14], [0, 1.675, -2.75], cap),
             box("TailgateHandle", [0.3, 0.06, 0.04], [0, 1.5, -2.69], dark),
             box("WheelWellL", [0.3, 0.35, 0.9], [-0.78, 1.28, -1.7], well),
             box("WheelWellR", [0.3, 0.35, 0.9], [0.78, 1.28, -1.7], well),
             box("Toolbox", [1.8, 0.35, 0.4], [0, 1.285, -0.7], [0.55, 0.57, 0.58]),
             cyl("SpareTyre", 0.38, 0.26, [-0.42, 1.24, -2.3], dark, seg=10),
             cyl("SpareHub", 0.2, 0.27, [-0.42, 1.24, -2.3], [0.5, 0.5, 0.52], seg=8),
             box("FuelCan", [0.2, 0.36, 0.3], [0.66, 1.29, -1.05], [0.6, 0.12, 0.1])]
    parts += [box(f"BedRib{k}", [0.05, 0.03, 2.2], [-0.6 + 0.3 * k, 1.125, -1.6], rib) for k in range(5)]
    return parts


def pickup():
    paint, dark = [0.32, 0.38, 0.3], [0.12, 0.12, 0.13]
    body = [box("Chassis", [2.0, 0.5, 5.4], [0, 0.75, 0], dark),
            box("Hood", [2.0, 0.7, 1.6], [0, 1.3, 1.9], paint),
            box("Cab", [2.0, 1.2, 1.8], [0, 1.6, 0.4], paint),
            box("Windscreen", [1.8, 0.7, 0.06], [0, 1.9, 1.32], GLASS, rot=[-15, 0, 0]),
            box("RearWindow", [1.7, 0.5, 0.06], [0, 1.85, -0.52], GLASS),
            box("BedFloor", [1.9, 0.12, 2.3], [0, 1.05, -1.6], [0.22, 0.22, 0.2]),
            box("BedLeft", [0.1, 0.6, 2.3], [-0.95, 1.35, -1.6], paint),
            box("BedRight", [0.1, 0.6, 2.3], [0.95, 1.35, -1.6], paint),
            box("Tailgate", [2.0, 0.6, 0.1], [0, 1.35, -2.75], paint),
            box("Bumper", [2.1, 0.25, 0.2], [0, 0.7, 2.75], [0.5, 0.5, 0.5]),
            box("LampL", [0.4, 0.2, 0.05], [-0.7, 1.35, 2.71], LAMP),
            box("LampR", [0.4, 0.2, 0.05], [0.7, 1.35, 2.71], LAMP),
            box("TailLampL", [0.12, 0.25, 0.05], [-0.88, 1.4, -2.81], [0.7, 0.08, 0.06]),
            box("TailLampR", [0.12, 0.25, 0.05], [0.88, 1.4, -2.81], [0.7, 0.08, 0.06]),
            box("RollBar", [1.9, 0.08, 0.08], [0, 2.2, -0.7], [0.2, 0.2, 0.2])] + bed(paint, dark)
    wheels = []
    for i, (x, z) in enumerate(((-1.0, 1.8), (1.0, 1.8), (-1.0, -1.7), (1.0, -1.7))):
        # The pivot turns about its own x; the tyre's cylinder lies along it.
        wheels.append(group(f"Wheel{i}", [x, 0.45, z], [
            cyl("Tyre", 0.45, 0.35, [0, 0, 0], dark, seg=10, rot=[0, 0, 90]),
            box("Hub", [0.37, 0.3, 0.08], [0, 0, 0], [0.5, 0.5, 0.52])]))
    components = [
        # The cab and hood only: the bed, where the player rides, stays clear of it.
        {"type": "BoxCollider", "size": [2.0, 1.7, 3.5], "center": [0, 1.2, 1.05]},
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "SplineMover", "speed": 10.0, "orientToPath": True, "loopType": "None"},
        {"type": "SimpleVehicle", "wheelsArray": [f"./Wheel{i}" for i in range(4)], "splineMoveObj": "."},
        # Darkens the road under the whole truck when sun shadows are off.
        {"type": "ContactShadow", "size": [2.4, 4.2], "offset": [0, 1.05]}]
    return {"object": {"name": "Pickup", "tag": "Vehicle", "layer": UNSHOT, "components": components,
                       "children": [group("Body", [0, 0, 0], body)] + wheels}}


# --- road piece ---------------------------------------------------------------------------------------
def road_piece():
    """One piece of the endless road, laid along its local x from 0 to ROAD_PIECE, with its end trigger
    two levels down (Piece/Verge/EndTrigger) as the road's root expects."""
    half = ROAD_PIECE / 2
    parts = [box("Asphalt", [ROAD_PIECE, 0.04, ROAD_WIDTH], [half, ROAD_TOP - 0.02, 0], ROAD_COLOR)]
    for k in range(3):
        parts.append(box(f"Dash{k}", [3.0, 0.02, 0.16], [ROAD_PIECE * (k + 0.5) / 3, ROAD_TOP + 0.005, 0],
                         [0.9, 0.82, 0.3]))
    trigger = {"name": "EndTrigger", "layer": UNSHOT, "transform": {"position": [ROAD_PIECE, 1.5, 0]},
               "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.6, 3.0, ROAD_WIDTH + 2]},
                              {"type": "PatchEndingDetection"}]}
    verge = {"name": "Verge", "children": [trigger]}
    return {"object": {"name": "RoadPiece", "children": [part_object(p) for p in parts] + [verge]}}


PREFABS = {"Helicopter": helicopter, "Pickup": pickup, "RoadPiece": road_piece}
CLIPS = {"Rider/Run": rider_run_clip}
