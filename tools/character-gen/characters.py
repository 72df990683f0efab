"""The character kinds: how each is dressed, what it carries, its archetype and the behaviour
defaults a level starts from (and overrides on the instance)."""

from humanoid import (Humanoid, Look, balaclava, beanie, briefcase, cap, hand, newspaper, phone, rifle, SPINE,
                      suitcase, vest_mount)
from gestures import AIM_PITCH

LIGHT, TAN, BROWN = (0.87, 0.68, 0.55), (0.74, 0.54, 0.4), (0.47, 0.32, 0.22)
BLACK, WHITE = (0.08, 0.08, 0.09), (0.92, 0.91, 0.88)
DENIM, NAVY = (0.16, 0.22, 0.4), (0.1, 0.13, 0.3)
HAND_R, HAND_L = hand("R")[4:], hand("L")[4:]
CHEST = SPINE[4:]


def behaviour(kind, start, alert="Alert_02", run="standard_run_inPlace", death="front_death", walk=1.3,
              run_speed=4.5, before_walk=8, before_run=1, **extra):
    b = {"characterType": kind, "startAnimState": start, "_alertAnimState": alert, "_runAnimState": run,
         "_deathAnimState": death, "_walkSpeed": walk, "_runSpeed": run_speed, "timeBeforeWalk": before_walk,
         "timeBeforeRun": before_run}
    b.update(extra)
    return b


# A seated figure's head sits lower than a standing one's shoulders: its body capsule stops below the
# head, or a shot at the head through the windscreen would find the body first. Standing, the capsule
# then leaves the upper chest to the shoulders uncovered.
SEATED_BODY_TOP = 1.12


def kind(look, beh, counted, props=(), body_top=None):
    """`counted`: the countable form (a kill counts towards the objective), otherwise the plain one."""
    c = {"rig": Humanoid(look, props), "behaviour": beh, "counted": counted}
    if body_top:
        c["body_top"] = body_top
    return c


def prisoner(suit, death, stripes=None):
    look = Look(TAN, suit, suit, shoes=(0.2, 0.2, 0.2), hair=(0.3, 0.22, 0.16), stripes=stripes)
    return kind(look, behaviour("ENEMY", "standard_run_inPlace", death=death), True)


CHARACTERS = {
    "CivilianFemale": kind(Look(LIGHT, (0.82, 0.16, 0.32), DENIM, hair=(0.3, 0.17, 0.08), female=True, long_hair=True),
                           behaviour("CIVILIANFEMALE", "texting_while_standing", run="fast_run_inPlace_Girl",
                                     death="left_death", walk=1.2, run_speed=4.5), False,
                           [(HAND_R, phone())]),
    "CivilianMale": kind(Look(BROWN, (0.25, 0.45, 0.75), (0.34, 0.34, 0.37), hair=BLACK),
                         behaviour("CIVILIANMALE", "Suitcase_idle", run="Suitcase_Run", death="Suitcase_death",
                                   run_speed=4.0), False,
                         [(HAND_R, suitcase()), (HAND_L, newspaper())]),
    "Police": kind(Look(TAN, NAVY, NAVY, shoes=BLACK, headwear=cap(NAVY, BLACK), belt=BLACK,
                        stripes={"rows": [0.19, 0.33], "color": (0.95, 0.88, 0.12)}, collar=(0.6, 0.75, 0.9)),
                   behaviour("POLICE", "unarmed_idle_01", death="falling_back_death"), False),
    "Hunter": kind(Look(LIGHT, (0.3, 0.4, 0.22), (0.36, 0.3, 0.22), headwear=cap((0.95, 0.4, 0.05))),
                   behaviour("CIVILIANMALE", "unarmed_idle_01", death="right_death", before_walk=1), False),
    "Hostage": kind(Look(LIGHT, (0.96, 0.8, 0.2), (0.22, 0.2, 0.26), hair=(0.78, 0.62, 0.32), female=True,
                         long_hair=True),
                    behaviour("CIVILIANFEMALE", "hostage_idle", alert="hostage_action", run="fast_run_inPlace_Girl",
                              death="falling_back_death", run_speed=5.0, before_run=2), False),
    "Enemy": kind(Look(TAN, (0.13, 0.13, 0.14), (0.52, 0.46, 0.32), shoes=BLACK, hair=BLACK,
                       headwear=balaclava(BLACK)),
                  behaviour("ENEMY", "unarmed_idle_01"), True),
    "PrisonerOrange": prisoner((0.98, 0.45, 0.06), "front_death"),
    "PrisonerGrey": prisoner((0.52, 0.53, 0.56), "right_death"),
    "PrisonerStriped": prisoner(WHITE, "left_death", {"rows": [0.06, 0.16, 0.26, 0.36], "color": BLACK, "legs": True}),
    "Courier": kind(Look(LIGHT, (0.2, 0.2, 0.23), (0.2, 0.2, 0.23), shoes=BLACK, hair=(0.12, 0.09, 0.07),
                         collar=WHITE),
                    behaviour("ENEMY", "Suitcase_walk", death="Suitcase_death"), True, [(HAND_R, briefcase())]),
    "EnemySniper": kind(Look(TAN, (0.16, 0.17, 0.15), (0.46, 0.4, 0.28), shoes=BLACK, headwear=cap(BLACK)),
                        behaviour("ENEMY", "walking_inPlace", death="right_death", isLaserEnemy=True), True,
                        [(HAND_R, rifle(AIM_PITCH))]),
    "Driver": kind(Look(LIGHT, (0.45, 0.24, 0.12), DENIM, hair=(0.2, 0.14, 0.1)),
                   behaviour("ENEMY", "Driving", alert="ExitCar", death="DrivingDeath", before_run=2,
                             isOnVehicle=True), True, body_top=SEATED_BODY_TOP),
    "Bomber": kind(Look(BROWN, (0.62, 0.52, 0.36), (0.2, 0.2, 0.22), headwear=beanie(BLACK)),
                   behaviour("ENEMY", "walking_inPlace", death="death_from_back_headshot", HeadshotKill=True,
                             _bombDeathAnimState="flying_back_death"), True, [(CHEST, vest_mount())]),
}

# Hidden until a level shows them: (character, prop).
HIDDEN_PROPS = [("CivilianMale", "Newspaper")]
