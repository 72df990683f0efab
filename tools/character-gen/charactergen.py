#!/usr/bin/env python3
"""Writes the human character prefabs data/prefabs/characters/<Name>.json, the clips they share
data/clips/characters/Humanoid/<Clip>.json and the scene data/scenes/CharacterShowcase.json.

    tools/character-gen/charactergen.py                     # every character, the clips and the showcase
    tools/character-gen/charactergen.py --only Police       # one prefab (repeatable); clips and showcase too

Deterministic; python3 standard library only. Builds on tools/animal-gen's rig nodes, keyframe
sampling and JSON layout.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.join(HERE, "..", "animal-gen"))

import deaths  # noqa: E402
import gait  # noqa: E402
import gestures  # noqa: E402
import showcase  # noqa: E402
from animalgen import write  # noqa: E402
from characters import CHARACTERS, HIDDEN_PROPS  # noqa: E402
from humanoid import STANDING_BODY_TOP, Humanoid  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))
RIG = "Humanoid"
LAYER = 30


def clip_path(clip):
    return f"characters/{RIG}/{clip}"


def all_clips():
    clips = {}
    for part in (gestures.clips(), gait.clips(), deaths.clips()):
        assert not set(part) & set(clips)
        clips.update(part)
    return clips


def on_die(counted):
    hooks = [{"target": ".", "component": "CharacterBehaviour", "method": "TovanCharacterDamage_onDie",
              "arg": "$dynamic"}]
    if counted:
        hooks.append({"target": "/GamePlayManager", "component": "GamePlayManager",
                      "method": "TovanAnimalDamage_onDie", "arg": "$dynamic"})
    return hooks


def hide(obj, name):
    if obj.get("name") == name:
        obj["active"] = False
        return True
    return any(hide(c, name) for c in obj.get("children", []))


def prefab(name, character, clip_names):
    body = Humanoid.collider(character.get("body_top", STANDING_BODY_TOP))
    beh = character["behaviour"]
    comps = [{"type": "TovanCharacterDamage", "hitPoints": 100, "OnDie": on_die(character["counted"])},
             dict({"type": "CharacterBehaviour"}, **beh)]
    if character["counted"]:
        # The outcome rules count a kill only through an animal behaviour on the dying object; disabled,
        # it is never started or alerted.
        comps.append({"type": "AnimalBehaviour", "enabled": False, "targetType": "TARGET", "HeadshotKill": False})
    comps += [
        {"type": "Animation", "clips": [clip_path(c) for c in clip_names], "clip": clip_path(beh["startAnimState"]),
         "playAutomatically": True},
        {"type": "CapsuleCollider", "radius": body["radius"], "height": body["height"], "direction": 1,
         "center": body["center"]},
        # The dark patch under the feet when the sun casts no shadows.
        {"type": "ContactShadow", "size": [round(body["radius"] * 3.6, 3), round(body["radius"] * 3.0, 3)]},
    ]
    rig = character["rig"].build().to_object()
    for who, prop in HIDDEN_PROPS:
        if who == name:
            assert hide(rig, prop), (name, prop)
    return {"object": {"name": name, "layer": LAYER, "tag": "Flesh", "components": comps, "children": [rig]}}


def count_meshes(obj):
    own = any(c["type"] == "MeshRenderer" for c in obj.get("components", []))
    return int(own) + sum(count_meshes(c) for c in obj.get("children", []))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--data", default=DATA, help="data directory to write into")
    ap.add_argument("--only", action="append", help="character name (repeatable)")
    args = ap.parse_args()
    clips = all_clips()
    for clip, c in clips.items():
        write(os.path.join(args.data, "clips", "characters", RIG, f"{clip}.json"), c.to_json())
    print(f"{len(clips)} clips: {', '.join(clips)}")
    for name, character in CHARACTERS.items():
        if args.only and name not in args.only:
            continue
        for field in ("startAnimState", "_alertAnimState", "_runAnimState", "_deathAnimState", "_bombDeathAnimState"):
            assert character["behaviour"].get(field, "unarmed_idle_01") in clips, (name, field)
        obj = prefab(name, character, list(clips))
        size = write(os.path.join(args.data, "prefabs", "characters", f"{name}.json"), obj)
        form = "counted" if character["counted"] else "plain"
        print(f"{name:16s} {size / 1024:5.1f} KiB  meshes {count_meshes(obj['object']):3d}  {form}")
    write(os.path.join(args.data, "scenes", "CharacterShowcase.json"), showcase.scene())
    return 0


if __name__ == "__main__":
    sys.exit(main())
