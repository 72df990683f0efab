#!/usr/bin/env python3
"""Writes the animal prefabs data/prefabs/animals/<Name>.json and their clips data/clips/animals/<Name>/.

    tools/animal-gen/animalgen.py               # all sixteen animals
    tools/animal-gen/animalgen.py --only Doe    # one animal (repeatable)

Deterministic; python3 standard library only.
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import flight  # noqa: E402
import gaits  # noqa: E402
import showcase  # noqa: E402
from animals import ANIMALS  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))


def dumps(value, indent=0):
    """Indented JSON with lists of numbers (keys, vectors) kept on one line."""
    pad = " " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [f'{pad} {json.dumps(k)}: {dumps(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            return json.dumps(value)
        if all(isinstance(v, list) and all(not isinstance(x, (dict, list)) for x in v) for v in value):
            return "[" + ", ".join(json.dumps(v) for v in value) + "]"
        items = [pad + " " + dumps(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value)


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = dumps(value) + "\n"
    with open(path, "w") as f:
        f.write(text)
    return len(text)


def clip_name(animal, clip):
    return f"animals/{animal}/{clip}"


def on_die():
    return [{"target": ".", "component": "AnimalBehaviour", "method": "TovanAnimalDamage_onDie", "arg": "$dynamic"},
            {"target": "/GamePlayManager", "component": "GamePlayManager", "method": "TovanAnimalDamage_onDie",
             "arg": "$dynamic"}]


def prefab(name, animal, rig):
    body = animal["rig"].collider()
    comps = [
        {"type": "TovanAnimalDamage", "hitPoints": 100, "OnDie": on_die()},
        dict({"type": "AnimalBehaviour"}, **animal["behaviour"]),
        {"type": "Animation", "clips": [clip_name(name, c) for c in animal["clips"]],
         "clip": clip_name(name, "Idle"), "playAutomatically": True},
        {"type": "CapsuleCollider", "radius": body["radius"], "height": body["height"], "direction": 2,
         "center": body["center"]},
    ]
    if animal["behaviour"]["animalType"] != "Flying":
        # The dark patch under its feet when the sun casts no shadows: the body's length along, a little
        # more than its width across.
        comps.append({"type": "ContactShadow", "size": [round(body["radius"] * 3.2, 3), round(body["height"] * 1.05, 3)]})
    if animal["behaviour"]["animalType"] == "Flying":
        # Kinematic while it flies its path; the death handler lets it fall. Upright, so the ground
        # test that looks straight down finds the ground.
        comps.append({"type": "Rigidbody", "isKinematic": True, "useGravity": True, "mass": 1.0,
                      "freezeRotation": True})
    return {"object": {"name": name, "layer": 15, "tag": "Flesh", "components": comps,
                       "children": [rig.to_object()]}}


def clips_of(animal):
    if animal["kind"] == "bird":
        return flight.clips(animal["rig"], animal["swimmer"])
    return gaits.clips(animal["rig"], animal["motion"], animal["clips"])


def count_meshes(node):
    return (1 if node.mesh else 0) + sum(count_meshes(c) for c in node.children)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--data", default=DATA, help="data directory to write into")
    ap.add_argument("--only", action="append", help="animal name (repeatable)")
    args = ap.parse_args()
    for name, make in ANIMALS.items():
        if args.only and name not in args.only:
            continue
        animal = make()
        rig = animal["rig"].build()
        clips = clips_of(animal)
        assert sorted(clips) == sorted(animal["clips"]), name
        for clip, c in clips.items():
            write(os.path.join(args.data, "clips", "animals", name, f"{clip}.json"), c.to_json())
        size = write(os.path.join(args.data, "prefabs", "animals", f"{name}.json"), prefab(name, animal, rig))
        print(f"{name:14s} {size / 1024:5.1f} KiB  meshes {count_meshes(rig):3d}  clips {', '.join(animal['clips'])}")
    if not args.only:
        write(os.path.join(args.data, "scenes", "AnimalShowcase.json"), showcase.scene())
    return 0


if __name__ == "__main__":
    sys.exit(main())
