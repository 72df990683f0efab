"""data/scenes/CharacterShowcase.json: every character in two rows on a meadow in daylight, turned
three-quarters to the camera, each playing one of its clips (two lie dead, one sits at a wheel)."""

from humanoid import hand

NEWSPAPER = hand("L") + "/Newspaper"

# (character, clip, props to show) per row, from right to left as the camera sees them.
BACK = [("Police", "unarmed_idle_01", []), ("Hunter", "waving_hand", []),
        ("CivilianFemale", "texting_while_standing", []), ("CivilianMale", "walking_inPlace_readingNewsPaper",
                                                           [NEWSPAPER]),
        ("Courier", "Suitcase_walk", []), ("Hostage", "hostage_idle", []), ("Bomber", "walking_inPlace", [])]
FRONT = [("PrisonerOrange", "standard_run_inPlace", []), ("PrisonerGrey", "walking_inPlace", []),
         ("PrisonerStriped", "fast_run_inPlace_Girl", []), ("EnemySniper", "Shoot", []),
         ("Enemy", "falling_back_death", []), ("Driver", "Driving", []), ("CivilianMale", "Suitcase_death", [])]
# A seat for the driver, who has no car here.
SEAT_HEIGHT = 0.52


def character(name, clip, shown, position, yaw):
    o = {"prefab": f"prefabs/characters/{name}",
         "transform": {"position": [round(v, 2) for v in position], "rotation": [0, yaw, 0]},
         "components": [{"type": "Animation", "clip": f"characters/Humanoid/{clip}"},
                        # No gameplay here: only the character's own death handler listens.
                        {"type": "TovanCharacterDamage", "OnDie": [
                            {"target": ".", "component": "CharacterBehaviour", "method": "TovanCharacterDamage_onDie",
                             "arg": "$dynamic"}]}]}
    if shown:
        o["overrides"] = [{"path": p, "active": True} for p in shown]
    return o


def row(chars, z, spacing, yaw, shift=0.0):
    x0 = spacing * (len(chars) - 1) / 2 + shift
    return [character(name, clip, shown, [x0 - i * spacing, 0, z], yaw) for i, (name, clip, shown) in enumerate(chars)]


def seat(x, z):
    return {"name": "Seat", "transform": {"position": [x, SEAT_HEIGHT / 2, z - 0.12]},
            "components": [{"type": "MeshRenderer",
                            "mesh": {"shape": "box", "size": [0.5, SEAT_HEIGHT, 0.45], "color": [0.25, 0.25, 0.28],
                                     "flat": True}}]}


def scene():
    ground = {"name": "Ground", "tag": "Ground", "transform": {"position": [0, 0, 0]},
              "components": [{"type": "MeshRenderer",
                              "mesh": {"shape": "plane", "size": [240, 1, 240], "color": [0.4, 0.55, 0.27]}}]}
    camera = {"name": "Main Camera", "tag": "MainCamera",
              "transform": {"position": [0, 1.8, -9.5], "rotation": [6, 0, 0]},
              "components": [{"type": "Camera", "fieldOfView": 44, "nearClipPlane": 0.2, "farClipPlane": 800,
                              "clearFlags": "sky"}]}
    front = row(FRONT, 0.0, 1.5, 215, 0.45)
    driver = next(o for o in front if o["prefab"].endswith("/Driver"))
    x, _, z = driver["transform"]["position"]
    return {"objects": [
        {"name": "RenderSettings", "components": [{"type": "RenderSettings", "environment": "day", "sun": "/Sun"}]},
        {"name": "Sun", "transform": {"rotation": [40, 30, 0]},
         "components": [{"type": "Light", "lightType": "directional", "intensity": 0.8}]},
        ground, camera] + row(BACK, 3.5, 1.5, 200, -0.3) + front + [seat(x, z)]}
