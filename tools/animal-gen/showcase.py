"""data/scenes/AnimalShowcase.json: every animal side-on in three rows on a meadow under daylight, each
playing a clip (a few mid-death), for a look at them all in one frame."""

# (animal, clip, height above the ground) per row, from right to left as the camera sees them.
BACK = [("Elk", "Idle", 0), ("Horse", "Walk", 0), ("Cow", "Idle", 0), ("Zebra", "Run", 0), ("Reindeer", "Walk", 0)]
MIDDLE = [("RedStag", "Alert", 0), ("WhiteTailDeer", "Run", 0), ("Doe", "Death", 0), ("Tiger", "Walk", 0),
          ("Lion", "Attack", 0)]
FRONT = [("Wolf", "Walk", 0), ("WildBoar", "Run", 0), ("Hyena", "Alert", 0), ("SwimmingDuck", "Idle", 0)]
# The fliers against the sky: (animal, clip, position).
SKY = [("Duck", "Walk", [-3.0, 2.9, -3.0]), ("Swan", "Idle", [3.5, 5.2, 6.0])]


def on_die_self():
    return {"target": ".", "component": "AnimalBehaviour", "method": "TovanAnimalDamage_onDie", "arg": "$dynamic"}


def animal(name, clip, position):
    return {"prefab": f"prefabs/animals/{name}",
            "transform": {"position": [round(v, 2) for v in position], "rotation": [0, -90, 0]},
            "components": [{"type": "Animation", "clip": f"animals/{name}/{clip}"},
                           # No gameplay here: only the animal's own death handler listens.
                           {"type": "TovanAnimalDamage", "OnDie": [on_die_self()]}]}


def row(animals, z, spacing):
    # The camera looks along +Z with +X to its right; the animals face -X, to its left.
    x0 = spacing * (len(animals) - 1) / 2
    return [animal(name, clip, [x0 - i * spacing, lift, z]) for i, (name, clip, lift) in enumerate(animals)]


def scene():
    ground = {"name": "Ground", "tag": "Ground", "transform": {"position": [0, 0, 0]},
              "components": [{"type": "MeshRenderer",
                              "mesh": {"shape": "plane", "size": [240, 1, 240], "color": [0.4, 0.55, 0.27]}}]}
    camera = {"name": "Main Camera", "tag": "MainCamera",
              "transform": {"position": [0, 2.2, -10.0], "rotation": [5, 0, 0]},
              "components": [{"type": "Camera", "fieldOfView": 44, "nearClipPlane": 0.2, "farClipPlane": 800,
                              "clearFlags": "sky"}]}
    return {"objects": [
        {"name": "RenderSettings", "components": [{"type": "RenderSettings", "environment": "day", "sun": "/Sun"}]},
        {"name": "Sun", "transform": {"rotation": [40, 30, 0]},
         "components": [{"type": "Light", "lightType": "directional", "intensity": 0.8}]},
        ground, camera] + row(BACK, 6.0, 4.0) + row(MIDDLE, 1.5, 2.6) + row(FRONT, -3.0, 2.6)
        + [animal(name, clip, pos) for name, clip, pos in SKY]}
