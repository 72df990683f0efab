"""The sixteen animals: body figures, colours, extras, motion and the behaviour defaults of each."""

from bird import Bird
from gaits import Motion
from quadruped import Quadruped, antlers, bands, horns, mane, patches, rump_patch, throat, tusks, udder

DEER_CLIPS = ["Idle", "Walk", "Run", "Alert", "Death"]
BOAR_CLIPS = DEER_CLIPS + ["Attack"]
# Farm and herd animals are mostly the ones not to shoot; an Alert (head up) still keeps a level that
# alerts them from asking for a clip they lack.
STOCK_CLIPS = ["Idle", "Walk", "Run", "Alert", "Death"]
PREDATOR_CLIPS = ["Idle", "Walk", "Run", "Alert", "Death", "Attack"]
BIRD_CLIPS = ["Idle", "Walk", "Run", "Falling", "Death"]

CREAM = [0.88, 0.84, 0.76]
WHITE = [0.93, 0.92, 0.9]
BLACK = [0.08, 0.07, 0.07]
ANTLER = [0.8, 0.74, 0.6]


def behaviour(hit_sound, walk, run, before_walk, before_run, flying=False, alert="Alert"):
    return {"animalType": "Flying" if flying else "Terrestial", "targetType": "TARGET", "HeadshotKill": False,
            "isExploded": False, "HitSoundNo": hit_sound, "startAnimState": "Idle", "_alertAnimState": alert,
            "_runAnimState": "Run", "_deathAnimState": "Death", "_walkSpeed": walk, "_runSpeed": run,
            "timeBeforeWalk": before_walk, "timeBeforeRun": before_run}


def _q(animal, extras, motion, clips, beh):
    animal.extras = extras
    return {"kind": "quadruped", "rig": animal, "motion": motion, "clips": clips, "behaviour": beh}


def _b(bird, swimmer, beh):
    return {"kind": "bird", "rig": bird, "swimmer": swimmer, "clips": BIRD_CLIPS, "behaviour": beh}


def red_stag():
    a = Quadruped("RedStag", 1.2, 1.55, 0.3, [0.5, 0.29, 0.16], belly=[0.66, 0.52, 0.38], leg_radius=0.045,
                  neck_len=0.6, neck_radius=0.15, head_len=0.44, head_radius=0.1, tail_color=CREAM)
    return _q(a, [antlers(32, 4, 0.95, ANTLER), mane([0.34, 0.2, 0.12], 0.12), rump_patch(CREAM)],
              Motion(), DEER_CLIPS, behaviour(2, 1.2, 7, 10, 1))


def doe():
    a = Quadruped("Doe", 0.95, 1.25, 0.24, [0.62, 0.44, 0.28], belly=CREAM, leg_radius=0.038, neck_len=0.5,
                  neck_radius=0.11, head_len=0.36, head_radius=0.085, tail_color=CREAM)
    return _q(a, [rump_patch(CREAM)], Motion(walk=1.0, run=0.5), DEER_CLIPS, behaviour(2, 1.2, 7, 10, 1))


def reindeer():
    a = Quadruped("Reindeer", 1.1, 1.45, 0.3, [0.56, 0.51, 0.45], belly=WHITE, leg_radius=0.05, neck_len=0.5,
                  neck_radius=0.15, head_len=0.42, head_radius=0.1, tail_color=WHITE, muzzle=[0.75, 0.72, 0.68],
                  leg_color=[0.42, 0.38, 0.34])
    return _q(a, [antlers(30, 4, 0.85, [0.86, 0.8, 0.68]), throat(WHITE, 0.16),
                  rump_patch(WHITE)], Motion(walk=1.15), DEER_CLIPS, behaviour(2, 1.2, 7, 10, 1))


def white_tail_deer():
    a = Quadruped("WhiteTailDeer", 1.0, 1.35, 0.26, [0.68, 0.5, 0.32], belly=WHITE, leg_radius=0.04,
                  neck_len=0.52, neck_radius=0.12, head_len=0.38, head_radius=0.09, tail_color=WHITE, tail_len=0.3,
                  muzzle=[0.55, 0.42, 0.3])
    return _q(a, [antlers(38, 2, 0.5, ANTLER)], Motion(walk=1.05, run=0.5, tail_flag=35), DEER_CLIPS,
              behaviour(2, 1.2, 7, 10, 1))


def elk():
    a = Quadruped("Elk", 1.5, 1.95, 0.38, [0.66, 0.52, 0.36], belly=[0.5, 0.38, 0.26], leg_radius=0.055,
                  neck_len=0.7, neck_radius=0.2, head_len=0.56, head_radius=0.12, tail_color=CREAM,
                  leg_color=[0.32, 0.22, 0.14])
    return _q(a, [antlers(30, 4, 1.15, ANTLER), mane([0.3, 0.2, 0.12], 0.2), rump_patch(CREAM)],
              Motion(walk=1.3, run=0.65, graze=90), DEER_CLIPS, behaviour(2, 1.3, 7, 10, 1))


def wild_boar():
    a = Quadruped("WildBoar", 0.8, 1.15, 0.28, [0.26, 0.21, 0.17], belly=[0.3, 0.25, 0.2], leg_radius=0.04,
                  neck_len=0.22, neck_angle=72, neck_radius=0.22, head_len=0.5, head_radius=0.13, head_down=28,
                  tail="thin", tail_len=0.22, ears="pointed", muzzle=[0.34, 0.28, 0.24])
    return _q(a, [tusks(0.15), mane([0.16, 0.13, 0.11], 0.1)],
              Motion(walk=0.8, walk_swing=25, run=0.4, graze=32, attack="gore"), BOAR_CLIPS,
              behaviour(1, 1.0, 6, 8, 1))


def cow():
    a = Quadruped("Cow", 1.4, 1.9, 0.42, WHITE, belly=[0.85, 0.82, 0.78], leg_radius=0.06, neck_len=0.42,
                  neck_angle=62, neck_radius=0.24, head_len=0.5, head_radius=0.14, head_down=55, tail="thin",
                  tail_len=0.75, tail_color=BLACK, ears="small", muzzle=[0.85, 0.65, 0.62])
    spots = [(0.18, 0.35, 0.55), (0.45, 0.1, 0.7), (0.72, 0.4, 0.5), (0.6, -0.3, 0.4)]
    return _q(a, [horns(0.18), patches(BLACK, spots), udder([0.9, 0.65, 0.65])],
              Motion(walk=1.5, walk_swing=18, run=0.75, run_swing=32, graze=78, bob=0.015), STOCK_CLIPS,
              behaviour(0, 0.8, 3.5, 15, 2))


def horse():
    a = Quadruped("Horse", 1.6, 1.75, 0.36, [0.46, 0.27, 0.15], leg_radius=0.05, neck_len=0.8, neck_angle=32,
                  neck_radius=0.18, head_len=0.62, head_radius=0.12, head_down=68, tail="long", tail_len=0.8,
                  tail_color=[0.16, 0.1, 0.07], ears="small", leg_color=[0.2, 0.13, 0.09])
    return _q(a, [mane([0.16, 0.1, 0.07], 0.14)], Motion(walk=1.2, run=0.6, graze=92), STOCK_CLIPS,
              behaviour(0, 1.4, 8, 12, 1))


def zebra():
    a = Quadruped("Zebra", 1.3, 1.5, 0.32, WHITE, leg_radius=0.045, neck_len=0.65, neck_angle=34, neck_radius=0.16,
                  head_len=0.55, head_radius=0.11, head_down=66, tail="tuft", tail_len=0.5, tail_color=BLACK,
                  ears="deer", muzzle=[0.15, 0.14, 0.14])
    return _q(a, [mane(BLACK, 0.12), bands(BLACK, 9, width=0.07)], Motion(walk=1.15, run=0.58, graze=92),
              STOCK_CLIPS, behaviour(0, 1.4, 8, 12, 1))


def _cat(name, shoulder, length, radius, coat, extras, tail_color):
    a = Quadruped(name, shoulder, length, radius, coat, belly=[min(1, c * 1.2) for c in coat], leg_radius=0.065,
                  neck_len=0.34, neck_angle=58, neck_radius=0.17, head_len=0.38, head_radius=0.15, head_down=18,
                  tail="tuft", tail_len=0.85, tail_color=tail_color, ears="round", hoof=coat,
                  muzzle=[min(1, c * 1.15) for c in coat])
    return _q(a, extras, Motion(walk=1.05, walk_swing=24, run=0.5, run_swing=45, run_bend=80, idle="watch",
                                alert="stalk", attack="pounce", run_pitch=9), PREDATOR_CLIPS,
              behaviour(1, 1.2, 9, 20, 1))


def lion():
    return _cat("Lion", 1.1, 1.6, 0.3, [0.78, 0.6, 0.36],
                [mane([0.42, 0.26, 0.13], 0.3, along_neck=False, ruff=True)], [0.3, 0.18, 0.1])


def tiger():
    return _cat("Tiger", 1.0, 1.75, 0.28, [0.86, 0.46, 0.13], [bands(BLACK, 10, legs=0, width=0.05)], BLACK)


def hyena():
    a = Quadruped("Hyena", 0.85, 1.15, 0.25, [0.7, 0.6, 0.42], belly=[0.76, 0.68, 0.52], leg_radius=0.045,
                  neck_len=0.36, neck_angle=48, neck_radius=0.16, head_len=0.36, head_radius=0.12, head_down=30,
                  hind_drop=0.17, tail="bushy", tail_len=0.3, tail_color=[0.2, 0.16, 0.12], ears="round",
                  muzzle=[0.22, 0.18, 0.14], hoof=[0.25, 0.2, 0.16])
    spots = [(0.18, 0.35, 0.16), (0.28, -0.05, 0.15), (0.4, 0.4, 0.17), (0.5, 0.05, 0.14), (0.6, 0.42, 0.16),
             (0.7, -0.02, 0.15), (0.82, 0.3, 0.16), (0.34, 0.72, 0.13), (0.62, 0.75, 0.13)]
    return _q(a, [patches([0.36, 0.27, 0.18], spots), mane([0.3, 0.24, 0.18], 0.08)],
              Motion(walk=0.95, run=0.45, idle="watch", alert="stalk", attack="pounce", run_pitch=7),
              PREDATOR_CLIPS, behaviour(1, 1.3, 8, 15, 1))


def wolf():
    a = Quadruped("Wolf", 0.8, 1.1, 0.2, [0.5, 0.5, 0.49], belly=[0.78, 0.77, 0.74], leg_radius=0.038,
                  neck_len=0.28, neck_angle=68, neck_radius=0.14, head_len=0.4, head_radius=0.1, head_down=8,
                  tail="bushy", tail_len=0.48, tail_color=[0.42, 0.41, 0.4], ears="pointed",
                  muzzle=[0.72, 0.71, 0.68], hoof=[0.3, 0.3, 0.3])
    return _q(a, [mane([0.4, 0.4, 0.39], 0.1)],
              Motion(walk=0.9, run=0.45, idle="watch", alert="stalk", attack="pounce", run_pitch=7),
              PREDATOR_CLIPS, behaviour(1, 1.4, 11, 15, 1))


def _mallard(name):
    return Bird(name, 1.0, body=[0.62, 0.62, 0.6], head=[0.08, 0.34, 0.18], chest=[0.42, 0.25, 0.16],
                wing=[0.52, 0.49, 0.45], wing_tip=[0.32, 0.3, 0.28], bill=[0.88, 0.76, 0.2], ring=WHITE,
                speculum=[0.18, 0.3, 0.72], tail_color=[0.15, 0.15, 0.15])


def duck():
    return _b(_mallard("Duck"), False, behaviour(3, 4, 9, 5, 0, flying=True, alert="Run"))


def swimming_duck():
    return _b(_mallard("SwimmingDuck"), True, behaviour(3, 0.6, 2.5, 8, 1, alert="Run"))


def swan():
    b = Bird("Swan", 2.6, body=WHITE, head=WHITE, chest=WHITE, wing=[0.95, 0.95, 0.93], wing_tip=[0.88, 0.88, 0.87],
             bill=[0.92, 0.45, 0.12], neck_len=0.24, neck_angle=10, foot=[0.12, 0.12, 0.12])
    return _b(b, False, behaviour(3, 4, 8, 5, 0, flying=True, alert="Run"))


ANIMALS = {f().get("rig").name: f for f in (red_stag, doe, reindeer, white_tail_deer, elk, wild_boar, cow, horse,
                                             zebra, lion, tiger, hyena, wolf, duck, swimming_duck, swan)}
