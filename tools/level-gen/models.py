"""Low-poly scenery models for the levels, written to data/models/ in the render module's model format.

Every snowy model encloses its summer twin (same footprint, every surface a little further out), so a
snow variant drawn over the summer one hides it: the level looks right whichever of the two is on.
The snowy conifers are sized from models/PineTree and models/BroadleafTree, which the render module owns.
"""

import math

SQ2 = math.sqrt(2)


def P(name, shape=None, pos=None, rot=None, scale=None, color=None, children=None, flat=True, **kw):
    p = {"name": name}
    if shape:
        p["shape"] = shape
        for k, v in kw.items():
            p[k] = v
        if color is not None:
            p["color"] = [round(c, 3) for c in color]
        if flat:
            p["flat"] = True
    if pos is not None:
        p["position"] = [round(v, 3) for v in pos]
    if rot is not None:
        p["rotation"] = [round(v, 2) for v in rot]
    if scale is not None:
        p["scale"] = [round(v, 3) for v in scale] if isinstance(scale, (list, tuple)) else [scale] * 3
    if children:
        p["children"] = children
    return p


def box(name, size, pos, color, rot=None, **kw):
    return P(name, "box", pos, rot, color=color, size=[round(s, 3) for s in size], **kw)


def cyl(name, r, h, pos, color, top=None, seg=8, rot=None, **kw):
    extra = {"radius": r, "height": h, "segments": seg}
    if top is not None:
        extra["topRadius"] = top
    return P(name, "cylinder", pos, rot, color=color, **extra, **kw)


def cone(name, r, h, pos, color, seg=7, rot=None, **kw):
    return P(name, "cone", pos, rot, color=color, radius=r, height=h, segments=seg, **kw)


def ball(name, r, pos, color, seg=8, rings=6, rot=None, scale=None, **kw):
    return P(name, "sphere", pos, rot, scale, color=color, radius=r, segments=seg, rings=rings, **kw)


def gable(name, width, length, rise, pos, color, along="x"):
    """A pitched roof: a square bar turned 45 degrees about the ridge, squashed to `rise`.
    Its lower half sits inside the walls below; `width` is across the ridge."""
    s = width / SQ2
    if along == "x":
        bar = box(name + "Bar", [length, s, s], [0, 0, 0], color, rot=[45, 0, 0])
    else:
        bar = box(name + "Bar", [s, s, length], [0, 0, 0], color, rot=[0, 0, 45])
    return P(name, pos=pos, scale=[1, 2 * rise / width, 1], children=[bar])


def hip(name, width, length, rise, pos, color):
    """A four-sided roof: a square pyramid stretched over the footprint."""
    pyramid = cone(name + "Cone", 1.0, 1.0, [0, 0.5, 0], color, seg=4, rot=[0, 45, 0])
    return P(name, pos=pos, scale=[width / SQ2, rise, length / SQ2], children=[pyramid])


BARK = [0.4, 0.28, 0.18]
SNOW = [0.93, 0.95, 0.98]
FROST = [0.84, 0.88, 0.91]
WOOD = [0.5, 0.36, 0.22]
DARK_WOOD = [0.32, 0.22, 0.14]
CONCRETE = [0.62, 0.62, 0.6]
STONE = [0.52, 0.5, 0.47]
GLASS = [0.22, 0.26, 0.3]
LAMP = [0.95, 0.88, 0.6]


def snow_pine():
    # models/PineTree: trunk r .22/.14 h 2.4 at 1.2; crown tiers (radius, height, y, yaw) under y 2.
    tiers = [(1.7, 2.6, 1.1, 0, 7, 3), (1.3, 2.2, 2.4, 25, 7, 4), (0.85, 1.8, 3.6, 50, 6, 5)]
    crown = []
    for i, (r, h, y, yaw, seg, seed) in enumerate(tiers):
        g_r, g_h = r * 1.08, h * 1.06
        apex = y + g_h / 2
        cap_h = 0.72 * g_h
        cap_r = g_r * cap_h / g_h
        crown.append(cone(f"Tier{i}", g_r, g_h, [0, y, 0], [0.13, 0.31, 0.2], seg=seg, rot=[0, yaw, 0],
                          jitter=0.12, seed=seed))
        crown.append(cone(f"Snow{i}", cap_r, cap_h, [0, apex + 0.08 - cap_h / 2, 0], SNOW, seg=seg,
                          rot=[0, yaw, 0], jitter=0.05, seed=seed + 10))
    return [cyl("Trunk", 0.24, 2.45, [0, 1.2, 0], BARK, top=0.15, seg=6),
            P("Crown", pos=[0, 2.0, 0], children=crown)]


def snow_broadleaf():
    # models/BroadleafTree: crown r 1.9 (roughness .22) at 4 squashed .85, tuft r 1.1 at (.9, 4.9, .3).
    return [cyl("Trunk", 0.27, 3.05, [0, 1.5, 0], [0.36, 0.27, 0.2], top=0.18, seg=6),
            ball("Crown", 2.55, [0, 4.0, 0], FROST, seg=8, rings=6, scale=[1, 0.85, 1], roughness=0.08,
                 jitter=0.12, seed=31),
            ball("Tuft", 1.5, [0.9, 4.9, 0.3], SNOW, seg=7, rings=5, roughness=0.08, jitter=0.1, seed=32)]


def bush(colors=((0.24, 0.42, 0.18), (0.28, 0.47, 0.2)), seed=41):
    return [ball("Blob", 0.9, [0, 0.35, 0], colors[0], seg=7, rings=5, scale=[1.3, 0.75, 1.1], roughness=0.22,
                 jitter=0.15, seed=seed),
            ball("Top", 0.6, [0.35, 0.75, -0.15], colors[1], seg=6, rings=4, roughness=0.2, jitter=0.15,
                 seed=seed + 1)]


def snow_bush():
    return [ball("Mound", 1.3, [0, 0.4, 0], SNOW, seg=7, rings=5, scale=[1.3, 0.75, 1.15], roughness=0.06,
                 jitter=0.06, seed=45),
            ball("Top", 0.85, [0.35, 0.78, -0.15], FROST, seg=6, rings=4, roughness=0.05, jitter=0.06, seed=46)]


def birch(snowy=False):
    k = 1.18 if snowy else 1.0
    trunk = cyl("Trunk", 0.19 if snowy else 0.17, 5.25 if snowy else 5.2, [0, 2.6, 0], [0.86, 0.85, 0.8],
                top=0.115 if snowy else 0.1, seg=6)
    marks = [box(f"Mark{i}", [0.36 if snowy else 0.34, 0.08, 0.36 if snowy else 0.34], [0, y, 0],
                 [0.16, 0.15, 0.14], rot=[0, 30 * i, 0]) for i, y in enumerate((1.1, 2.0, 2.9))]
    if snowy:
        crown = [ball("Crown", 1.3 * k + 0.12, [0, 5.0, 0], FROST, seg=7, rings=6, scale=[1, 1.6, 1],
                      roughness=0.06, jitter=0.1, seed=52)]
    else:
        crown = [ball("Crown", 1.3, [0, 5.0, 0], [0.45, 0.62, 0.25], seg=7, rings=6, scale=[1, 1.6, 1],
                      roughness=0.15, jitter=0.15, seed=51)]
    return [trunk] + marks + crown


def acacia(snowy=False):
    g = 0.18 if snowy else 0.0
    trunk = [cyl("Trunk", 0.26 + g / 3, 3.4, [0.3, 1.7, 0], [0.42, 0.32, 0.22], top=0.18 + g / 3, seg=6,
                 rot=[0, 0, -10]),
             cyl("BranchL", 0.13 + g / 3, 2.2, [-0.35, 3.9, 0.2], [0.42, 0.32, 0.22], top=0.08 + g / 3, seg=5,
                 rot=[10, 0, 35]),
             cyl("BranchR", 0.13 + g / 3, 2.0, [1.3, 3.9, -0.2], [0.42, 0.32, 0.22], top=0.08 + g / 3, seg=5,
                 rot=[-10, 0, -30])]
    crown_color = FROST if snowy else [0.37, 0.46, 0.17]
    crown = [cyl("Crown", 3.3 + g, 0.9 + 2 * g, [0.2, 4.9 + g * 0.3, 0], crown_color, top=2.7 + g, seg=9,
                 jitter=0.12, seed=61),
             cyl("CrownTop", 2.0 + g, 0.7 + 2 * g, [0.6, 5.55 + g * 0.5, 0.3], crown_color, top=1.5 + g, seg=8,
                 jitter=0.12, seed=62)]
    if snowy:
        crown.append(cyl("Snow", 2.85, 0.12, [0.2, 5.62, 0], SNOW, seg=9))
        crown.append(cyl("SnowTop", 1.68, 0.12, [0.6, 6.15, 0.3], SNOW, seg=8))
    return trunk + crown


def dead_tree():
    c = [0.38, 0.33, 0.28]
    return [cyl("Trunk", 0.25, 4.5, [0, 2.2, 0], c, top=0.1, seg=6),
            cyl("Branch1", 0.09, 2.0, [0.55, 3.2, 0], c, top=0.03, seg=5, rot=[0, 0, -40]),
            cyl("Branch2", 0.08, 1.7, [-0.45, 3.7, 0.2], c, top=0.03, seg=5, rot=[15, 0, 38]),
            cyl("Branch3", 0.07, 1.4, [0.1, 3.9, -0.5], c, top=0.02, seg=5, rot=[-40, 0, 0])]


def log():
    return [cyl("Log", 0.32, 4.0, [0, 0.28, 0], [0.42, 0.3, 0.2], seg=7, rot=[0, 0, 90]),
            cyl("Ring", 0.3, 0.02, [2.0, 0.28, 0], [0.7, 0.58, 0.42], seg=7, rot=[0, 0, 90]),
            cyl("Branch", 0.08, 0.9, [0.6, 0.55, 0.25], [0.42, 0.3, 0.2], seg=5, rot=[30, 0, 10])]


def stump():
    return [cyl("Stump", 0.42, 0.55, [0, 0.25, 0], [0.42, 0.3, 0.2], top=0.36, seg=7),
            cyl("Top", 0.36, 0.02, [0, 0.53, 0], [0.72, 0.6, 0.42], seg=7)]


def boulder():
    return [ball("Stone", 1.0, [0, 0.45, 0], [0.5, 0.48, 0.45], seg=6, rings=4, scale=[1.1, 0.85, 0.95],
                 roughness=0.32, jitter=0.12, seed=71)]


def menhir():
    return [box("Stone", [1.0, 3.2, 0.6], [0, 1.4, 0], [0.46, 0.46, 0.45], roughness=0.12, seed=72, jitter=0.1)]


def reeds():
    parts = []
    spots = [(0, 0, 1.6, 4), (0.25, 0.15, 1.9, -6), (-0.2, 0.2, 1.4, 8), (0.1, -0.25, 1.7, -3), (-0.3, -0.1, 1.5, 10),
             (0.35, -0.2, 1.3, -9)]
    for i, (x, z, h, tilt) in enumerate(spots):
        parts.append(cyl(f"Stem{i}", 0.025, h, [x, h / 2, z], [0.5, 0.55, 0.28], seg=4, rot=[tilt, 0, tilt / 2],
                         flat=False))
        if i % 2 == 0:
            parts.append(cyl(f"Head{i}", 0.055, 0.28, [x, h - 0.1, z], [0.36, 0.24, 0.14], seg=5,
                             rot=[tilt, 0, tilt / 2]))
    return parts


def ice_floe():
    return [cyl("Ice", 1.0, 0.1, [0, 0, 0], [0.82, 0.9, 0.96], seg=7, jitter=0.08, seed=81)]


def water():
    return [P("Surface", "cylinder", [0, 0, 0], color=[0.16, 0.34, 0.44], radius=0.5, height=0.02, segments=32,
              flat=False, material={"shader": "lit", "blend": "alpha", "color": [1, 1, 1, 0.8]})]


def fence():
    c = [0.46, 0.36, 0.26]
    return [box("PostL", [0.14, 1.25, 0.14], [-2.0, 0.55, 0], c),
            box("PostR", [0.14, 1.25, 0.14], [2.0, 0.55, 0], c),
            box("RailLow", [4.2, 0.1, 0.06], [0, 0.45, 0.08], [0.52, 0.41, 0.3]),
            box("RailHigh", [4.2, 0.1, 0.06], [0, 0.95, 0.08], [0.52, 0.41, 0.3])]


def cabin():
    return [box("Walls", [6, 2.6, 5], [0, 1.3, 0], [0.47, 0.31, 0.19]),
            box("Sill", [6.2, 0.35, 5.2], [0, 0.17, 0], [0.36, 0.34, 0.32]),
            gable("Roof", 5.8, 6.8, 1.9, [0, 2.6, 0], [0.3, 0.21, 0.15]),
            box("Chimney", [0.7, 2.4, 0.7], [2.0, 3.4, 1.1], [0.5, 0.47, 0.44]),
            box("Door", [1.0, 1.9, 0.1], [0, 0.95, -2.53], DARK_WOOD),
            box("WindowL", [1.0, 0.8, 0.08], [-1.9, 1.5, -2.52], [0.7, 0.72, 0.58]),
            box("WindowR", [1.0, 0.8, 0.08], [1.9, 1.5, -2.52], [0.7, 0.72, 0.58]),
            box("WindowSide", [0.08, 0.8, 1.0], [3.02, 1.5, 0], [0.7, 0.72, 0.58]),
            box("Step", [1.6, 0.2, 0.7], [0, 0.1, -2.85], [0.4, 0.3, 0.2])]


def barn():
    red, white = [0.58, 0.16, 0.12], [0.9, 0.88, 0.84]
    return [box("Walls", [10, 5, 14], [0, 2.5, 0], red),
            gable("Roof", 10.8, 14.8, 4.0, [0, 5.0, 0], [0.3, 0.3, 0.32], along="z"),
            box("Door", [4.2, 4.0, 0.12], [0, 2.0, -7.02], [0.5, 0.13, 0.1]),
            box("DoorX1", [0.25, 5.6, 0.06], [0, 2.0, -7.1], white, rot=[0, 0, 45]),
            box("DoorX2", [0.25, 5.6, 0.06], [0, 2.0, -7.1], white, rot=[0, 0, -45]),
            box("Trim", [4.6, 0.25, 0.1], [0, 4.1, -7.05], white),
            box("Loft", [1.6, 1.4, 0.12], [0, 6.6, -7.0], [0.18, 0.14, 0.12])]


def silo():
    return [cyl("Tower", 2.2, 12, [0, 6, 0], [0.66, 0.68, 0.7], seg=12),
            ball("Dome", 2.2, [0, 12, 0], [0.48, 0.5, 0.54], seg=12, rings=6),
            box("Ladder", [0.4, 12, 0.1], [0, 6, -2.25], [0.3, 0.3, 0.3])]


def hay_bale():
    return [cyl("Bale", 0.75, 1.3, [0, 0.75, 0], [0.82, 0.7, 0.38], seg=10, rot=[0, 0, 90]),
            cyl("Face", 0.7, 0.02, [0.66, 0.75, 0], [0.74, 0.62, 0.32], seg=10, rot=[0, 0, 90])]


STEEL = [0.55, 0.56, 0.58]
# Where the wind pump's rotor turns, in the pump's own space: in front of the gearbox on top.
WINDMILL_HUB = (0, 10.3, -0.55)


def windmill():
    # A farm wind pump without its rotor, which is a model of its own so that it can turn.
    steel, tail = STEEL, [0.72, 0.2, 0.16]
    legs, tilt = [], math.degrees(math.atan2(1.05 * SQ2, 10))
    for i, (sx, sz) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1))):
        yaw = math.degrees(math.atan2(-sx, -sz))
        legs.append(box(f"Leg{i}", [0.14, 10.1, 0.14], [sx * 0.78, 5.0, sz * 0.78], steel, rot=[tilt, yaw, 0]))
    braces = []
    for j, (y, half) in enumerate(((2.5, 1.04), (5.5, 0.73), (8.3, 0.44))):
        for k, (dx, dz, w, d) in enumerate(((0, half, 2 * half, 0.08), (0, -half, 2 * half, 0.08),
                                            (half, 0, 0.08, 2 * half), (-half, 0, 0.08, 2 * half))):
            braces.append(box(f"Brace{j}{k}", [w, 0.08, d], [dx, y, dz], steel))
    head = P("Head", pos=[0, WINDMILL_HUB[1], 0], children=[
        box("Gearbox", [0.5, 0.5, 1.0], [0, 0, 0], [0.4, 0.4, 0.42]),
        box("TailBoom", [0.1, 0.1, 2.6], [0, 0, 1.6], steel),
        box("TailVane", [0.05, 1.2, 1.5], [0, 0.1, 2.9], tail)])
    return legs + braces + [box("Platform", [1.2, 0.1, 1.2], [0, 9.9, 0], [0.45, 0.35, 0.25]),
                            cyl("PumpRod", 0.04, 9.6, [0, 5.1, 0], [0.35, 0.35, 0.35], seg=4),
                            box("Tank", [1.8, 1.1, 1.8], [2.6, 0.55, 0.4], [0.48, 0.5, 0.52]), head]


def windmill_rotor():
    # The wind pump's wheel of twelve blades about a hub, turning about its own Z.
    blades = [box(f"Blade{i}", [0.34, 1.6, 0.04], [0, 0, 0], [0.8, 0.8, 0.78],
                  rot=[0, 0, i * 30]) for i in range(12)]
    for i, b in enumerate(blades):
        a = math.radians(i * 30)
        b["position"] = [round(-math.sin(a) * 1.05, 3), round(math.cos(a) * 1.05, 3), 0]
    return [cyl("Hub", 0.22, 0.3, [0, 0, 0], STEEL, seg=8, rot=[90, 0, 0])] + blades


def trough():
    return [box("Trough", [3.0, 0.6, 0.9], [0, 0.3, 0], [0.5, 0.52, 0.55]),
            box("Water", [2.8, 0.05, 0.7], [0, 0.55, 0], [0.2, 0.36, 0.44])]


def house(wall, roof, trim=(0.92, 0.9, 0.86)):
    return [box("Walls", [7, 5.4, 8], [0, 2.7, 0], wall),
            hip("Roof", 7.8, 8.8, 2.6, [0, 5.4, 0], roof),
            box("Chimney", [0.7, 2.0, 0.7], [-2.0, 6.8, 1.5], [0.5, 0.34, 0.28]),
            box("Door", [1.2, 2.2, 0.1], [0, 1.1, -4.03], [0.35, 0.22, 0.16]),
            box("Lintel", [1.6, 0.2, 0.14], [0, 2.3, -4.05], list(trim))] + [
        box(f"Window{i}", [1.1, 1.1, 0.08], [x, y, -4.03], GLASS)
        for i, (x, y) in enumerate(((-2.2, 1.6), (2.2, 1.6), (-2.2, 4.0), (0, 4.0), (2.2, 4.0)))] + [
        box(f"SideWindow{i}", [0.08, 1.1, 1.1], [3.53, y, z], GLASS)
        for i, (z, y) in enumerate(((-1.8, 1.6), (1.8, 1.6), (-1.8, 4.0), (1.8, 4.0)))]


def shop():
    stripes = [box(f"Awning{i}", [1.2, 0.08, 1.8], [-3.0 + i * 1.2, 2.9, -4.7],
                   [0.75, 0.2, 0.18] if i % 2 == 0 else [0.92, 0.9, 0.85], rot=[-18, 0, 0]) for i in range(6)]
    return [box("Walls", [8, 4.4, 8], [0, 2.2, 0], [0.78, 0.7, 0.56]),
            box("Parapet", [8.3, 0.5, 8.3], [0, 4.6, 0], [0.6, 0.55, 0.46]),
            box("Window", [5.0, 1.8, 0.08], [-0.6, 1.5, -4.03], GLASS),
            box("Door", [1.1, 2.2, 0.08], [2.9, 1.1, -4.03], [0.3, 0.2, 0.15]),
            box("Sign", [5.6, 0.7, 0.12], [0, 3.6, -4.08], [0.2, 0.3, 0.42])] + stripes


def fountain():
    return [cyl("Basin", 2.6, 0.6, [0, 0.3, 0], [0.68, 0.66, 0.62], seg=12),
            cyl("Water", 2.35, 0.05, [0, 0.58, 0], [0.24, 0.42, 0.52], seg=12),
            cyl("Column", 0.3, 1.8, [0, 1.2, 0], [0.7, 0.68, 0.64], seg=8),
            cyl("Bowl", 0.9, 0.3, [0, 2.1, 0], [0.7, 0.68, 0.64], top=1.1, seg=10),
            cone("Spout", 0.25, 0.5, [0, 2.5, 0], [0.6, 0.7, 0.78], seg=6)]


def bench():
    c = [0.5, 0.36, 0.22]
    return [box("Seat", [1.8, 0.08, 0.5], [0, 0.45, 0], c), box("Back", [1.8, 0.45, 0.06], [0, 0.75, 0.24], c),
            box("LegL", [0.08, 0.45, 0.5], [-0.8, 0.22, 0], [0.2, 0.2, 0.2]),
            box("LegR", [0.08, 0.45, 0.5], [0.8, 0.22, 0], [0.2, 0.2, 0.2])]


def lamp_post(height=4.5):
    return [cyl("Pole", 0.08, height, [0, height / 2, 0], [0.2, 0.21, 0.22], seg=6),
            box("Arm", [0.08, 0.08, 0.8], [0, height - 0.05, -0.35], [0.2, 0.21, 0.22]),
            box("Head", [0.35, 0.18, 0.5], [0, height - 0.15, -0.7], [0.25, 0.25, 0.26]),
            box("Glass", [0.28, 0.06, 0.4], [0, height - 0.27, -0.7], LAMP)]


def prison_wall():
    return [box("Wall", [10, 5, 0.6], [0, 2.5, 0], [0.6, 0.6, 0.58]),
            box("Coping", [10, 0.25, 0.8], [0, 5.1, 0], [0.5, 0.5, 0.49]),
            box("Stain", [10.02, 0.6, 0.62], [0, 0.3, 0], [0.48, 0.47, 0.44])] + [
        box(f"WirePost{i}", [0.06, 0.9, 0.06], [x, 5.6, 0], [0.3, 0.3, 0.3]) for i, x in enumerate((-4.9, 0, 4.9))] + [
        cyl(f"Wire{i}", 0.03, 10, [0, y, 0], [0.35, 0.35, 0.36], seg=4, rot=[0, 0, 90])
        for i, y in enumerate((5.5, 5.8, 6.0))]


def guard_post():
    """A low watch platform (floor 2.15 up): a waist-high parapet, the roof on the two back posts."""
    c, floor = [0.56, 0.56, 0.54], 1.9
    parts = [box(f"Leg{i}", [0.3, floor, 0.3], [x, floor / 2, z], c)
             for i, (x, z) in enumerate(((-1.7, -1.7), (1.7, -1.7), (1.7, 1.7), (-1.7, 1.7)))]
    parts += [box("Floor", [4, 0.25, 4], [0, floor + 0.12, 0], [0.45, 0.44, 0.42]),
              box("RailFront", [4, 0.55, 0.12], [0, floor + 0.52, -1.94], c),
              box("RailLeft", [0.12, 0.55, 4], [-1.94, floor + 0.52, 0], c),
              box("RailRight", [0.12, 0.55, 4], [1.94, floor + 0.52, 0], c),
              box("RailBack", [4, 0.9, 0.12], [0, floor + 0.7, 1.94], c),
              box("Roof", [4.4, 0.2, 3.0], [0, floor + 3.1, 0.7], [0.36, 0.36, 0.36], rot=[-8, 0, 0])]
    parts += [box(f"Post{i}", [0.14, 2.9, 0.14], [x, floor + 1.6, 1.9], [0.3, 0.3, 0.3])
              for i, x in enumerate((-1.9, 1.9))]
    parts.append(box("Ladder", [0.6, floor + 0.9, 0.08], [0, (floor + 0.9) / 2, 2.05], [0.3, 0.3, 0.3]))
    return parts


def watch_tower():
    """A tall tower with a closed cabin: prison corners, compounds."""
    c = [0.52, 0.5, 0.46]
    parts = [box(f"Leg{i}", [0.3, 7, 0.3], [x, 3.5, z], c)
             for i, (x, z) in enumerate(((-1.4, -1.4), (1.4, -1.4), (1.4, 1.4), (-1.4, 1.4)))]
    parts += [box("Cabin", [3.4, 2.4, 3.4], [0, 8.2, 0], c),
              box("Slit", [3.45, 0.6, 3.45], [0, 8.6, 0], [0.12, 0.12, 0.13]),
              hip("Roof", 4.2, 4.2, 1.2, [0, 9.4, 0], [0.34, 0.3, 0.28]),
              box("Brace", [3.0, 0.15, 0.15], [0, 3.5, -1.4], c, rot=[0, 0, 60]),
              box("Brace2", [3.0, 0.15, 0.15], [0, 3.5, 1.4], c, rot=[0, 0, -60])]
    return parts


def cell_block():
    parts = [box("Block", [30, 7, 10], [0, 3.5, 0], [0.66, 0.64, 0.6]),
             box("Roof", [30.6, 0.4, 10.6], [0, 7.2, 0], [0.45, 0.45, 0.45]),
             box("Door", [2.4, 3.0, 0.12], [0, 1.5, -5.03], [0.3, 0.32, 0.34])]
    for row, y in enumerate((2.3, 5.0)):
        for i in range(9):
            x = -13 + i * 3.25
            if row == 0 and abs(x) < 2:
                continue
            parts.append(box(f"Bars{row}_{i}", [0.9, 0.7, 0.08], [x, y, -5.03], [0.14, 0.14, 0.15]))
    return parts


def floodlight():
    return [cyl("Pole", 0.12, 9, [0, 4.5, 0], [0.35, 0.36, 0.37], seg=6),
            box("Bar", [1.6, 0.12, 0.12], [0, 8.9, 0], [0.35, 0.36, 0.37]),
            box("LampL", [0.5, 0.4, 0.3], [-0.6, 9.1, -0.1], [0.3, 0.3, 0.3], rot=[-25, 0, 0]),
            box("LampR", [0.5, 0.4, 0.3], [0.6, 9.1, -0.1], [0.3, 0.3, 0.3], rot=[-25, 0, 0]),
            box("GlassL", [0.42, 0.32, 0.04], [-0.6, 9.04, -0.27], LAMP, rot=[-25, 0, 0]),
            box("GlassR", [0.42, 0.32, 0.04], [0.6, 9.04, -0.27], LAMP, rot=[-25, 0, 0])]


def barrier():
    parts = [box("Post", [0.4, 1.1, 0.4], [0, 0.55, 0], [0.4, 0.42, 0.44]),
             box("Counterweight", [0.5, 0.4, 0.3], [-0.6, 1.05, 0], [0.3, 0.3, 0.3])]
    for i in range(8):
        parts.append(box(f"Arm{i}", [0.7, 0.14, 0.14], [0.35 + i * 0.7, 1.05, 0],
                         [0.85, 0.15, 0.12] if i % 2 == 0 else [0.95, 0.95, 0.95]))
    parts.append(box("Rest", [0.15, 1.0, 0.15], [5.8, 0.5, 0], [0.4, 0.42, 0.44]))
    return parts


def booth():
    return [box("Base", [2.6, 1.0, 2.6], [0, 0.5, 0], [0.85, 0.85, 0.82]),
            box("Glass", [2.5, 1.4, 2.5], [0, 1.7, 0], [0.3, 0.38, 0.44]),
            box("Roof", [3.0, 0.3, 3.0], [0, 2.55, 0], [0.2, 0.3, 0.5]),
            box("Stripe", [3.02, 0.12, 3.02], [0, 2.35, 0], [0.9, 0.9, 0.9])]


def jersey_barrier():
    return [box("Base", [3.0, 0.35, 0.7], [0, 0.17, 0], [0.7, 0.69, 0.66]),
            box("Top", [3.0, 0.5, 0.32], [0, 0.6, 0], [0.72, 0.71, 0.68])]


def sandbags():
    parts = []
    for row, (y, n, off) in enumerate(((0.18, 5, 0.0), (0.5, 4, 0.3), (0.8, 3, 0.6))):
        for i in range(n):
            parts.append(ball(f"Bag{row}_{i}", 0.35, [-1.2 + off + i * 0.6, y, 0], [0.6, 0.55, 0.4], seg=6,
                              rings=4, scale=[0.9, 0.5, 0.6], jitter=0.08, seed=90 + i))
    return parts


def mud_wall():
    return [box("Wall", [10, 3.2, 0.8], [0, 1.6, 0], [0.66, 0.52, 0.36], jitter=0.05),
            box("Top", [10.05, 0.2, 0.9], [0, 3.25, 0], [0.58, 0.45, 0.31])]


def warehouse():
    return [box("Walls", [14, 6, 10], [0, 3, 0], [0.45, 0.5, 0.45]),
            gable("Roof", 10.6, 14.4, 1.4, [0, 6, 0], [0.5, 0.5, 0.52], along="x"),
            box("Door", [4.5, 4.5, 0.1], [0, 2.25, -5.03], [0.34, 0.36, 0.34]),
            box("Vent", [1.5, 0.5, 0.1], [3.5, 5.0, -5.03], [0.2, 0.2, 0.2])]


def barrel():
    return [cyl("Drum", 0.3, 0.9, [0, 0.45, 0], [0.68, 0.16, 0.12], seg=8),
            cyl("Band", 0.31, 0.06, [0, 0.3, 0], [0.3, 0.3, 0.3], seg=8),
            cyl("Band2", 0.31, 0.06, [0, 0.62, 0], [0.3, 0.3, 0.3], seg=8)]


def crate():
    return [box("Crate", [1.0, 1.0, 1.0], [0, 0.5, 0], [0.6, 0.46, 0.28], jitter=0.08),
            box("SlatX", [1.02, 0.12, 1.02], [0, 0.5, 0], [0.44, 0.32, 0.2])]


def tent(color=(0.44, 0.47, 0.3)):
    # An A-frame: a square bar on its edge, the lower half in the ground.
    return [box("Canvas", [3.4, 2.3, 2.3], [0, 0, 0], list(color), rot=[45, 0, 0]),
            box("Flap", [0.05, 1.1, 0.8], [-1.72, 0.55, 0], [0.2, 0.2, 0.16])]


def campfire():
    parts = [ball(f"Stone{i}", 0.22, [math.cos(a) * 0.7, 0.08, math.sin(a) * 0.7], STONE, seg=5, rings=3,
                  roughness=0.2, seed=100 + i)
             for i, a in enumerate([k * math.tau / 8 for k in range(8)])]
    parts += [cyl("Wood1", 0.08, 1.1, [0, 0.25, 0], [0.32, 0.22, 0.14], seg=5, rot=[0, 0, 65]),
              cyl("Wood2", 0.08, 1.1, [0, 0.25, 0], [0.32, 0.22, 0.14], seg=5, rot=[65, 0, 0]),
              cone("Embers", 0.35, 0.3, [0, 0.15, 0], [0.9, 0.4, 0.12], seg=6)]
    return parts


def mountain():
    # Unit size: scale the instance to [radius, height, radius]. The cap shares the flank's slope.
    return [cone("Flank", 1.0, 1.0, [0, 0.5, 0], [0.44, 0.47, 0.5], seg=7, jitter=0.1, seed=111),
            cone("Cap", 0.3, 0.3, [0, 0.86, 0], SNOW, seg=7, jitter=0.05, seed=112)]


def hill(color=(0.42, 0.5, 0.4)):
    # Unit size like the mountain: a low dome for lowland horizons.
    return [ball("Dome", 1.0, [0, 0, 0], list(color), seg=9, rings=6, jitter=0.08, seed=115, roughness=0.08)]


def dry_peak():
    return [cone("Flank", 1.0, 1.0, [0, 0.5, 0], [0.58, 0.42, 0.32], seg=6, jitter=0.12, seed=116),
            cone("Top", 0.42, 0.42, [0, 0.8, 0], [0.5, 0.36, 0.28], seg=6, rot=[0, 30, 0])]


def hoop():
    return [cyl("Pole", 0.08, 3.3, [0, 1.65, 0], [0.3, 0.3, 0.32], seg=6),
            box("Board", [1.8, 1.1, 0.06], [0, 3.4, -0.3], [0.92, 0.92, 0.9]),
            cyl("Ring", 0.23, 0.03, [0, 3.0, -0.58], [0.85, 0.35, 0.1], seg=8)]


def picnic_table():
    c = [0.5, 0.38, 0.24]
    return [box("Top", [2.0, 0.08, 0.8], [0, 0.75, 0], c),
            box("SeatL", [2.0, 0.06, 0.3], [0, 0.45, -0.6], c), box("SeatR", [2.0, 0.06, 0.3], [0, 0.45, 0.6], c),
            box("LegL", [0.08, 0.75, 1.5], [-0.8, 0.37, 0], [0.4, 0.3, 0.2]),
            box("LegR", [0.08, 0.75, 1.5], [0.8, 0.37, 0], [0.4, 0.3, 0.2])]


def mesa():
    return [cyl("Butte", 1.0, 1.0, [0, 0.5, 0], [0.7, 0.44, 0.3], top=0.72, seg=8, jitter=0.1, seed=121),
            cyl("Band", 0.9, 0.12, [0, 0.62, 0], [0.58, 0.34, 0.24], top=0.87, seg=8)]


def power_pole():
    return [cyl("Pole", 0.14, 8.5, [0, 4.25, 0], [0.38, 0.28, 0.2], top=0.11, seg=6),
            box("Crossarm", [2.4, 0.14, 0.14], [0, 7.9, 0], [0.38, 0.28, 0.2])] + [
        cyl(f"Insulator{i}", 0.06, 0.2, [x, 8.07, 0], [0.85, 0.85, 0.8], seg=5) for i, x in enumerate((-1, 0, 1))]


def street_lamp():
    return lamp_post(7.5)


def dock():
    parts = [box("Deck", [2.4, 0.16, 12], [0, 0.55, 0], [0.52, 0.4, 0.28])]
    for i, z in enumerate((-5.5, -2.0, 1.5, 5.0)):
        for s in (-1, 1):
            parts.append(cyl(f"Post{i}{'LR'[s > 0]}", 0.12, 2.4, [s * 1.1, -0.5, z], [0.36, 0.27, 0.18], seg=6))
    return parts


def rowboat():
    return [ball("Hull", 1.0, [0, 0.05, 0], [0.5, 0.3, 0.18], seg=8, rings=4, scale=[0.75, 0.35, 2.0]),
            box("Seat", [1.3, 0.06, 0.35], [0, 0.28, 0.3], [0.6, 0.46, 0.3]),
            box("Inside", [1.1, 0.04, 3.0], [0, 0.3, 0], [0.4, 0.25, 0.15])]


def hunting_stand():
    """A wooden stand with its floor 3 up; the player stands on its boards, behind a rail with a rest."""
    c, floor = [0.44, 0.33, 0.22], 3.0
    board = ([0.52, 0.4, 0.27], [0.47, 0.35, 0.23])
    parts = [cyl(f"Leg{i}", 0.1, floor, [x, floor / 2, z], c, seg=5)
             for i, (x, z) in enumerate(((-1.0, -1.0), (1.0, -1.0), (1.0, 1.0), (-1.0, 1.0)))]
    parts += [box(f"Joist{i}", [2.3, 0.07, 0.1], [0, floor + 0.035, z], c) for i, z in enumerate((-0.9, 0.9))]
    # Six boards across the floor with a finger's gap between them; the top stays at floor + 0.12.
    parts += [box(f"Board{i}", [2.3, 0.05, 0.36], [0, floor + 0.095, -0.95 + 0.38 * i], board[i % 2])
              for i in range(6)]
    posts = ((-1.12, -1.12), (0.0, -1.12), (1.12, -1.12), (-1.12, 0.0), (1.12, 0.0), (-1.12, 1.0), (1.12, 1.0))
    parts += [box(f"Post{i}", [0.07, 0.86, 0.07], [x, floor + 0.55, z], c) for i, (x, z) in enumerate(posts)]
    # A flat top rail at hip height and a board half way down, on the front and both sides.
    for side, x, z, across in (("Front", 0.0, -1.12, False), ("Left", -1.12, -0.05, True),
                               ("Right", 1.12, -0.05, True)):
        top, mid = ([0.12, 0.05, 2.2], [0.03, 0.1, 2.2]) if across else ([2.3, 0.05, 0.12], [2.3, 0.1, 0.03])
        parts += [box(f"Rail{side}", top, [x, floor + 0.98, z], c),
                  box(f"MidRail{side}", mid, [x, floor + 0.55, z], board[1])]
    parts += [box("Rest", [1.3, 0.04, 0.24], [0, floor + 1.02, -1.08], board[0]),
              box("Ladder", [0.5, floor + 0.2, 0.06], [0, floor / 2, 1.3], c, rot=[-12, 0, 0])]
    return parts


# The vantage ledge's top over the ground at the vantage point: just above the snow ground, so the eye stays
# within a few centimetres of its height over what the player stands on, in every mode.
LEDGE_TOP = 0.18
LEDGE_DARK = [0.44, 0.42, 0.39]
LICHEN = [0.6, 0.62, 0.36]

# (name, centre, scale, colour) of the flattened rocks, +z towards the targets; each top is centre + scale y:
# the player's rock at LEDGE_TOP, a lower step in front, higher rocks beside and behind.
LEDGE_ROCKS = [("Slab", [0.0, LEDGE_TOP - 0.3, 0.3], [1.7, 0.3, 2.0], STONE),
               ("Step", [0.4, LEDGE_TOP - 0.47, 2.3], [1.5, 0.4, 1.0], LEDGE_DARK),
               ("Left", [-1.9, LEDGE_TOP - 0.2, 0.1], [1.0, 0.35, 1.5], LEDGE_DARK),
               ("Back", [0.5, LEDGE_TOP - 0.25, -1.8], [1.6, 0.4, 1.0], STONE),
               ("Boulder", [2.2, LEDGE_TOP - 0.1, -0.6], [0.9, 0.6, 0.75], LEDGE_DARK)]


def _rock(name, centre, scale, color, seed):
    return ball(name, 1.0, centre, color, seg=7, rings=4, scale=scale, roughness=0.18, jitter=0.08, seed=seed)


def ledge():
    """The rock the player stands on where the vantage point is bare ground."""
    parts = [_rock(n, c, s, col, 170 + i) for i, (n, c, s, col) in enumerate(LEDGE_ROCKS)]
    top = LEDGE_TOP - 0.01
    for i, (x, z, sx, sz) in enumerate(((-0.7, 1.1, 0.35, 0.25), (0.9, -0.9, 0.25, 0.35), (-2.0, 0.6, 0.3, 0.2))):
        parts.append(ball(f"Lichen{i}", 1.0, [x, top + (0.14 if x < -1.5 else 0), z], LICHEN, seg=6, rings=3,
                          scale=[sx, 0.03, sz]))
    parts += [ball(f"Pebble{i}", 0.14, [x, 0.02, z], STONE, seg=5, rings=3, scale=[1.2, 0.6, 1.0], jitter=0.1,
                   seed=190 + i) for i, (x, z) in enumerate(((-1.4, 2.6), (1.9, 1.7), (-0.6, 3.4)))]
    return parts


def snow_ledge():
    """Snow lying on the rocks of the ledge: drawn over it in the snow variant, the rocks' sides still bare."""
    caps = []
    for i, (n, (x, y, z), (sx, sy, sz), _) in enumerate(LEDGE_ROCKS):
        caps.append(ball(f"{n}Snow", 1.0, [x, y + 0.25 * sy, z], SNOW, seg=7, rings=4,
                         scale=[0.85 * sx, 0.8 * sy, 0.85 * sz], roughness=0.06, jitter=0.04, seed=180 + i))
    return caps


def termite_mound():
    return [cone("Mound", 0.9, 2.6, [0, 1.2, 0], [0.62, 0.38, 0.24], seg=6, jitter=0.1, seed=131),
            cone("Spire", 0.35, 1.3, [0.35, 2.0, 0.1], [0.6, 0.37, 0.23], seg=5)]


def cactus():
    g = [0.3, 0.48, 0.26]
    return [cyl("Stem", 0.28, 3.2, [0, 1.6, 0], g, top=0.22, seg=7),
            cyl("ArmL", 0.16, 1.2, [-0.55, 1.9, 0], g, seg=6, rot=[0, 0, 90]),
            cyl("ArmLUp", 0.15, 1.1, [-1.05, 2.5, 0], g, seg=6),
            cyl("ArmR", 0.15, 0.9, [0.45, 1.4, 0], g, seg=6, rot=[0, 0, 90]),
            cyl("ArmRUp", 0.14, 0.9, [0.85, 1.9, 0], g, seg=6)]


def snow_slab():
    # A unit slab of snow laid over flat ground, scaled per use.
    return [box("Snow", [1.0, 0.5, 1.0], [0, 0, 0], SNOW, jitter=0.04, seed=141)]


def crop_rows():
    # A 10 x 20 plot: dark soil with rows of green.
    parts = [box("Soil", [10, 0.2, 20], [0, 0.0, 0], [0.36, 0.27, 0.18])]
    for i in range(8):
        parts.append(box(f"Row{i}", [0.6, 0.35, 19.4], [-4.4 + i * 1.25, 0.2, 0], [0.4, 0.56, 0.2], jitter=0.1,
                         seed=150 + i))
    return parts


MODELS = {
    "SnowPine": snow_pine,
    "SnowBroadleaf": snow_broadleaf,
    "Bush": lambda: bush(),
    "DryBush": lambda: bush(((0.52, 0.5, 0.28), (0.56, 0.52, 0.3)), seed=43),
    "SnowBush": snow_bush,
    "Birch": lambda: birch(False),
    "SnowBirch": lambda: birch(True),
    "Acacia": lambda: acacia(False),
    "SnowAcacia": lambda: acacia(True),
    "DeadTree": dead_tree,
    "Log": log,
    "Stump": stump,
    "Boulder": boulder,
    "Menhir": menhir,
    "Reeds": reeds,
    "IceFloe": ice_floe,
    "Water": water,
    "Fence": fence,
    "Cabin": cabin,
    "Barn": barn,
    "Silo": silo,
    "HayBale": hay_bale,
    "Windmill": windmill,
    "WindmillRotor": windmill_rotor,
    "Trough": trough,
    "HouseA": lambda: house([0.9, 0.84, 0.7], [0.62, 0.26, 0.18]),
    "HouseB": lambda: house([0.7, 0.78, 0.82], [0.32, 0.33, 0.38]),
    "HouseC": lambda: house([0.86, 0.66, 0.5], [0.45, 0.28, 0.2]),
    "Shop": shop,
    "Fountain": fountain,
    "Bench": bench,
    "LampPost": lambda: lamp_post(),
    "StreetLamp": street_lamp,
    "PrisonWall": prison_wall,
    "GuardPost": guard_post,
    "WatchTower": watch_tower,
    "CellBlock": cell_block,
    "Floodlight": floodlight,
    "Barrier": barrier,
    "Booth": booth,
    "JerseyBarrier": jersey_barrier,
    "Sandbags": sandbags,
    "MudWall": mud_wall,
    "Warehouse": warehouse,
    "Barrel": barrel,
    "Crate": crate,
    "Tent": lambda: tent(),
    "Campfire": campfire,
    "Mountain": mountain,
    "Mesa": mesa,
    "Hill": lambda: hill(),
    "DryPeak": dry_peak,
    "Hoop": hoop,
    "PicnicTable": picnic_table,
    "PowerPole": power_pole,
    "Dock": dock,
    "Rowboat": rowboat,
    "HuntingStand": hunting_stand,
    "TermiteMound": termite_mound,
    "Cactus": cactus,
    "SnowSlab": snow_slab,
    "Ledge": ledge,
    "SnowLedge": snow_ledge,
    "CropRows": crop_rows,
}


def model_json(name):
    return {"name": name, "parts": MODELS[name]()}
