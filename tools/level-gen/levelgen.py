#!/usr/bin/env python3
"""Writes the level prefabs data/levels/Level01..20.json and the scenery models they use.

    tools/level-gen/levelgen.py                      # every level and model
    tools/level-gen/levelgen.py --preview 7 --mode snow   # also data/scenes/LevelPreview.json for level 7

Deterministic: each level has its own seed. Needs only python3 and libstb (the engine's noise library).
"""

import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from animals import populate  # noqa: E402
from chunks import merge, referenced_names  # noqa: E402
from compound import compound  # noqa: E402
from convoy import convoy  # noqa: E402
from hostage import hostage  # noqa: E402
from humans import people  # noqa: E402
from levels import BUILDERS, SNOWY  # noqa: E402
from models import MODELS, model_json  # noqa: E402
from prison import prison  # noqa: E402
from ride_herds import populate as populate_ride  # noqa: E402
from scene import EYE, GRASS_LIFT, SNOW_LIFT, obj, r2  # noqa: E402
from terrain import dumps  # noqa: E402
from vantage import place as place_vantage  # noqa: E402
from vehicles import CLIPS, PREFABS  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))


# The ground and the batched scenery are cut into this many tiles a side, so the narrow view through the
# scope shades a few of them rather than the whole level.
TILES = 4


def ground(L, colors, lift):
    return obj("Ground", [0, lift, 0], tag="Ground", components=[{
        "type": "Terrain", "heightField": L.hf.to_json(), "colors": colors, "flat": True, "snapChildren": False,
        "chunks": TILES}])


def snowfall(L):
    x, z = L.ahead(18)
    # A storm drives the snow thicker and slanting on the wind.
    rate, wind, most = (120, 1.1, 1700) if L.rain else (45, 0.25, 600)
    return obj("Snowfall", [x, L.vantage_floor() + 16, z], [90, 0, 0], components=[{
        "type": "ParticleSystem", "emissionRate": rate, "lifetime": 13, "startSpeed": 1.2, "startSize": 0.09,
        "endSize": 0.09, "startColor": [1, 1, 1, 0.9], "endColor": [1, 1, 1, 0.5], "gravity": [wind, -0.5, 0.1],
        "coneAngle": 10, "shapeRadius": 26, "maxParticles": most, "seed": L.seed,
        "material": {"shader": "particle", "blend": "alpha"}}])


def rain(L):
    """Streaks falling round the player, from a disc a little ahead so the view forward is full of them."""
    x, z = L.ahead(6)
    return obj("Rain", [x, L.vantage_floor() + 11, z], [90, 0, 0], components=[{
        "type": "ParticleSystem", "emissionRate": 1100, "lifetime": 1.15, "startSpeed": 10, "startSize": 0.022,
        "endSize": 0.022, "velocityStretch": 0.075, "startColor": [0.78, 0.8, 0.86, 0.45],
        "endColor": [0.78, 0.8, 0.86, 0.3], "gravity": [0.8, -3, 0], "coneAngle": 4, "shapeRadius": 16,
        "maxParticles": 1500, "seed": L.seed + 1, "material": {"shader": "particle", "blend": "alpha"}}])


def static_batch(L):
    batch = {"type": "StaticBatch", "cellSize": L.hf.width / TILES}
    if L.unbatched:
        batch["exclude"] = [f"./{p}" for p in L.unbatched]
    return batch


def assemble(L, herd=None):
    vantage = obj("VantagePoint", [L.vx, L.eye(), L.vz], [0, L.yaw, 0])
    tx, tz = L.ahead(L.dmid)
    ty = L.h(tx, tz)
    near_x, near_z = L.ahead(L.dist[0])
    far_x, far_z = L.ahead(L.dist[1])
    half = 0.5 * (L.dist[1] - L.dist[0])
    target = obj("TargetArea", [tx, ty, tz], [0, L.yaw, 0], children=[
        obj("Near", [0, L.h(near_x, near_z) - ty, -half]),
        obj("Far", [0, L.h(far_x, far_z) - ty, half])])

    batch = {"type": "StaticBatch", "cellSize": L.hf.width / TILES}
    collider = L.hf.collider()
    static_children = []
    if not L.moving:
        static_children = [collider] + L.static
    summer = [ground(L, L.ground, GRASS_LIFT)] + ([collider] if L.moving else []) + L.summer
    winter = [ground(L, SNOWY, SNOW_LIFT)] + ([collider] if L.moving else []) + L.winter
    if L.snowfall:
        winter.append(snowfall(L))
    if L.rain:
        summer.append(rain(L))
    day_sky, night_sky = L.overcast or (None, None)

    day = obj("DayLight", rot=[L.sun[0], L.sun[1], 0], components=[{
        "type": "Light", "lightType": "directional", "color": L.sun_color, "intensity": L.sun_intensity}])
    # DayLight is on in the day and snow variants and NightLight at night, so each carries its sky.
    if day_sky:
        day["children"] = [obj("Overcast", components=[day_sky])]
    # Lamps and glows sit in level space, so the moon's turn lives on a child of its own.
    night_children = [obj("Moon", rot=[L.moon[0], L.moon[1], 0], components=[
        {"type": "Light", "lightType": "directional", "color": [0.55, 0.62, 0.85], "intensity": 0.35}])]
    for i, (x, y, z, color, intensity, rng) in enumerate(L.lamps[:4]):
        night_children.append(obj(f"Lamp{i}", [x, y, z], components=[{
            "type": "Light", "lightType": "point", "color": list(color), "intensity": intensity, "range": rng}]))
    night_children += L.glows
    night = obj("NightLight", active=False, children=night_children, components=[batch] if len(L.glows) > 1 else None)
    if night_sky:
        night["children"].append(obj("Overcast", components=[night_sky]))

    script = {"type": "LevelScript", "_animals": [], "_sMs": [], "_otherAnimals": [],
              "isHostageLevel": bool(L.flags.get("isHostageLevel")), "isAlerted": bool(L.flags.get("isAlerted")),
              "isMovingVehicle": L.moving, "Vehicle": "./Vehicle" if L.moving else None,
              "StaticEnvironment": "./StaticEnvironment", "dayLight": "./DayLight", "nightLight": "./NightLight",
              "dayNightEnv": "./DayNightEnv", "snowEnv": "./SnowEnv"}
    rides = ("Vehicle", "EndlessRoad")
    paths = [e for e in L.extra if e["name"] not in rides]
    vehicle = [e for e in L.extra if e["name"] in rides]
    children = [vantage, target,
                obj("StaticEnvironment", components=[static_batch(L)] if static_children else None,
                    children=static_children),
                obj("DayNightEnv", components=[batch], children=summer),
                obj("SnowEnv", active=False, components=[batch], children=winter),
                day, night] + vehicle
    if herd:
        script.update(herd.script())
        children.append(obj(getattr(herd, "group", "Animals"), children=herd.objects()))
        decor = herd.decor() if hasattr(herd, "decor") else []
        if decor:
            children.append(obj("Birds", children=decor))
        paths += herd.paths()
    if paths:
        children.append(obj("Paths", children=paths))
    extra = herd.components() if hasattr(herd, "components") else []
    level = obj(L.title, components=[script] + extra, children=children)
    keep = referenced_names(level)
    for env in children:
        if env["name"] in ("StaticEnvironment", "DayNightEnv", "SnowEnv") and env.get("children"):
            env["children"] = merge(env["children"], L.hf.width / TILES, keep)
    return {"object": level}


def check(L, herd=None):
    notes = list(herd.notes) if herd else []
    bad = L.check_sight()
    if bad:
        notes.append(f"no clear sight to {bad}")
    down, limit = L.check_pitch()
    if down > limit - 2:
        notes.append(f"near targets {down:.1f} deg below the eye, look limit {limit}")
    ex, ez = L.vx, L.vz
    if abs(ex) > L.half - 20 or abs(ez) > L.half - 20:
        notes.append("vantage too close to the terrain edge")
    fx, fz = L.ahead(L.dist[1])
    if abs(fx) > L.half - 30 or abs(fz) > L.half - 30:
        notes.append("far targets too close to the terrain edge")
    return notes


def preview_scene(L, mode):
    """A camera at the vantage point over one level, lit for the mode, for looking at a level alone."""
    floor = L.vantage_floor()
    tx, tz = L.ahead(L.dmid)
    dx, dy, dz = tx - L.vx, L.h(tx, tz) + 1.0 - (floor + EYE), tz - L.vz
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    overrides = []
    if mode == "snow":
        overrides.append({"path": "SnowEnv", "active": True})
    if mode == "night":
        overrides += [{"path": "NightLight", "active": True}, {"path": "DayLight", "active": False}]
    instance = {"prefab": f"levels/{L.title}", "active": True}
    if overrides:
        instance["overrides"] = overrides
    return {"objects": [
        {"name": "RenderSettings", "components": [{"type": "RenderSettings", "environment": mode}]},
        instance,
        obj("Main Camera", [L.vx, floor + EYE, L.vz], [pitch, L.yaw, 0], tag="MainCamera", components=[
            {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 1200,
             "clearFlags": "sky"}])]}


def write(path, value, row=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = dumps(value, row=row) + "\n"
    with open(path, "w") as f:
        f.write(text)
    return len(text)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--data", default=DATA, help="data directory to write into")
    ap.add_argument("--only", type=int, action="append", help="level index 0..19 (repeatable)")
    ap.add_argument("--preview", type=int, help="write scenes/LevelPreview.json for this level index")
    ap.add_argument("--mode", default="day", choices=["day", "snow", "night"])
    ap.add_argument("--no-models", action="store_true")
    args = ap.parse_args()

    if not args.no_models:
        for name in sorted(MODELS):
            write(os.path.join(args.data, "models", f"{name}.json"), model_json(name))
    for name, build in sorted(PREFABS.items()):
        write(os.path.join(args.data, "prefabs", "vehicles", f"{name}.json"), build())
    for name, build in sorted(CLIPS.items()):
        write(os.path.join(args.data, "clips", "vehicles", f"{name}.json"), build(), row=4)
    problems = 0
    for i, build in enumerate(BUILDERS):
        if args.only and i not in args.only and i != args.preview:
            continue
        L = build()
        herd = populate(L) or people(L) or prison(L) or populate_ride(L) or convoy(L)
        herd = herd or hostage(L) or compound(L)
        place_vantage(L)
        size = write(os.path.join(args.data, "levels", f"{L.title}.json"), assemble(L, herd), row=65)
        notes = check(L, herd)
        problems += len(notes)
        plants = sum(v for k, v in L.counts.items() if k in ("pine", "oak", "birch", "acacia", "bush", "drybush"))
        fauna = f"  animals {len(herd.animals):2d}" if herd else ""
        print(f"{L.title} {L.name:18s} {size / 1024:6.1f} KiB  plants {plants:3d}  props {len(L.static) + len(L.summer):4d}"
              + fauna
              + ("  ! " + "; ".join(notes) if notes else ""))
        if args.preview == i:
            write(os.path.join(args.data, "scenes", "LevelPreview.json"), preview_scene(L, args.mode))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
