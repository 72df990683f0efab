"""The eight gun models. Each ends its barrel at the muzzle flash of its prefab (MUZZLE), so the flash,
the shot origin and the smoke stay where the weapon's figures put them."""

from parts import ball, box, post, scope, tube

BLUED = [0.15, 0.15, 0.17]
STEEL = [0.26, 0.27, 0.29]
BLACK = [0.1, 0.1, 0.105]
RUBBER = [0.06, 0.06, 0.06]

MUZZLE = {1: 0.84, 2: 0.91, 3: 0.98, 4: 1.05, 5: 1.12, 6: 0.8, 7: 0.84, 8: 0.88}


def bolt_action():
    """What every bolt rifle shares: the round receiver, its bolt handle with a knob, the trigger guard."""
    return [tube("Receiver", 0.022, -0.13, 0.12, STEEL, y=0.012, segments=12),
            box("BoltHandle", [0.055, 0.01, 0.01], [0.045, 0.012, -0.09], STEEL, rot=[0, 0, -25]),
            ball("BoltKnob", 0.012, [0.072, -0.002, -0.09], BLUED),
            box("TriggerGuard", [0.012, 0.008, 0.075], [0, -0.058, -0.065], BLUED),
            box("TriggerGuardBow", [0.012, 0.035, 0.008], [0, -0.042, -0.1], BLUED),
            box("Trigger", [0.006, 0.025, 0.006], [0, -0.04, -0.07], BLUED, rot=[15, 0, 0])]


def gun1():
    """Hunter's sporter: slim walnut stock with a curved wrist, a light tapered barrel, a short scope."""
    w = [0.47, 0.3, 0.16]
    return bolt_action() + [
        box("Butt", [0.05, 0.11, 0.22], [0, -0.045, -0.39], w, rot=[-5, 0, 0]),
        box("Comb", [0.045, 0.03, 0.2], [0, 0.012, -0.36], w),
        box("ButtPad", [0.054, 0.13, 0.016], [0, -0.04, -0.505], RUBBER),
        box("Wrist", [0.042, 0.06, 0.16], [0, -0.02, -0.21], w),
        box("Grip", [0.04, 0.06, 0.05], [0, -0.06, -0.15], w, rot=[30, 0, 0]),
        box("Forend", [0.046, 0.05, 0.42], [0, -0.02, 0.12], w),
        box("ForendTip", [0.04, 0.04, 0.04], [0, -0.018, 0.345], [0.2, 0.12, 0.07]),
        tube("Barrel", 0.013, 0.12, MUZZLE[1], BLUED, y=0.012, end_radius=0.009),
        post("SlingSwivel", 0.006, 0.02, [0, -0.055, 0.26], STEEL),
    ] + scope("Scope", 0.068, -0.15, 0.15, 0.014, 0.021, 0.019, BLUED, BLUED, [-0.05, 0.07], turrets=False)


def gun2():
    """Stalker: a full-length dark walnut stock to the muzzle cap, a cheek piece, a scope with turrets."""
    w = [0.31, 0.19, 0.1]
    return bolt_action() + [
        box("Butt", [0.052, 0.12, 0.22], [0, -0.05, -0.39], w, rot=[-6, 0, 0]),
        box("CheekPiece", [0.06, 0.04, 0.12], [-0.006, 0.012, -0.37], w),
        box("ButtPad", [0.056, 0.14, 0.02], [0, -0.045, -0.51], RUBBER),
        box("Wrist", [0.044, 0.06, 0.15], [0, -0.02, -0.21], w),
        box("Grip", [0.042, 0.065, 0.05], [0, -0.065, -0.15], w, rot=[30, 0, 0]),
        box("Forend", [0.048, 0.05, 0.7], [0, -0.01, 0.29], w),
        box("Floorplate", [0.036, 0.012, 0.1], [0, -0.04, 0.0], STEEL),
        tube("MuzzleCap", 0.017, 0.64, 0.68, BLUED, y=0.008),
        tube("Barrel", 0.012, 0.64, MUZZLE[2], BLUED, y=0.012),
        tube("FrontBand", 0.028, 0.5, 0.52, BLUED, y=-0.005),
    ] + scope("Scope", 0.07, -0.17, 0.24, 0.016, 0.027, 0.021, BLUED, STEEL, [-0.07, 0.1])


def gun3():
    """Ranger: olive thumbhole stock, a detachable box magazine, a heavy barrel with a muzzle brake."""
    g = [0.27, 0.3, 0.19]
    return bolt_action() + [
        box("Butt", [0.056, 0.17, 0.12], [0, -0.055, -0.44], g),
        box("ButtPad", [0.06, 0.175, 0.02], [0, -0.055, -0.51], RUBBER),
        box("StockTop", [0.05, 0.04, 0.3], [0, 0.002, -0.28], g),
        box("StockBottom", [0.05, 0.032, 0.26], [0, -0.125, -0.3], g, rot=[6, 0, 0]),
        box("Grip", [0.05, 0.13, 0.05], [0, -0.07, -0.16], g, rot=[12, 0, 0]),
        box("Forend", [0.062, 0.06, 0.4], [0, -0.025, 0.13], g),
        box("Magazine", [0.04, 0.07, 0.085], [0, -0.075, 0.0], BLACK),
        tube("Barrel", 0.016, 0.12, MUZZLE[3] - 0.07, BLUED, y=0.012),
        box("Brake", [0.042, 0.036, 0.07], [0, 0.012, MUZZLE[3] - 0.035], STEEL),
        box("BrakePort", [0.05, 0.016, 0.012], [0, 0.012, MUZZLE[3] - 0.04], BLACK),
    ] + scope("Scope", 0.074, -0.18, 0.27, 0.018, 0.03, 0.022, [0.19, 0.21, 0.14], BLACK, [-0.07, 0.1])


def gun4():
    """Tactical: a grey chassis with a skeleton stock, a long railed handguard, a bipod and a suppressor."""
    c = [0.33, 0.34, 0.35]
    tip = MUZZLE[4]
    legs = []
    for side in (-1, 1):
        legs.append(box(f"BipodLeg{'L' if side < 0 else 'R'}", [0.012, 0.2, 0.012],
                        [side * 0.045, -0.13, 0.5], BLACK, rot=[-20, 0, side * 14]))
    return [
        box("Receiver", [0.058, 0.07, 0.3], [0, 0.005, 0.0], c),
        box("Rail", [0.026, 0.012, 0.62], [0, 0.046, 0.17], BLACK),
        box("BoltHandle", [0.06, 0.01, 0.01], [0.05, 0.015, -0.1], STEEL),
        ball("BoltKnob", 0.013, [0.08, 0.015, -0.1], BLACK),
        box("Grip", [0.04, 0.11, 0.05], [0, -0.08, -0.14], BLACK, rot=[18, 0, 0]),
        box("TriggerGuard", [0.012, 0.008, 0.07], [0, -0.055, -0.07], c),
        box("Magazine", [0.04, 0.1, 0.075], [0, -0.08, -0.0], BLACK),
        box("StockSpine", [0.03, 0.03, 0.32], [0, 0.0, -0.3], c),
        box("StockBar", [0.024, 0.024, 0.22], [0, -0.1, -0.37], c),
        box("StockStrut", [0.024, 0.11, 0.024], [0, -0.05, -0.25], c, rot=[-25, 0, 0]),
        box("CheekRiser", [0.04, 0.03, 0.12], [0, 0.028, -0.35], BLACK),
        box("ButtPlate", [0.05, 0.18, 0.025], [0, -0.05, -0.49], RUBBER),
        tube("Handguard", 0.032, 0.15, 0.6, c, y=0.008, segments=8),
        tube("Barrel", 0.016, 0.6, tip - 0.22, BLUED, y=0.008),
        tube("Suppressor", 0.026, tip - 0.22, tip, BLACK, y=0.008, segments=12),
        box("BipodMount", [0.05, 0.02, 0.03], [0, -0.03, 0.52], BLACK),
    ] + legs + scope("Scope", 0.085, -0.2, 0.34, 0.02, 0.032, 0.024, BLACK, BLACK, [-0.08, 0.12])


def gun5():
    """Anti-materiel rifle: tan, a big square receiver, a fat barrel with a box brake, a huge scope."""
    t = [0.58, 0.49, 0.33]
    tip = MUZZLE[5]
    legs = []
    for side in (-1, 1):
        legs.append(box(f"BipodLeg{'L' if side < 0 else 'R'}", [0.016, 0.24, 0.016],
                        [side * 0.055, -0.14, 0.44], BLACK, rot=[-30, 0, side * 18]))
    return [
        box("Receiver", [0.075, 0.1, 0.56], [0, 0.0, 0.02], t),
        box("Rail", [0.03, 0.014, 0.5], [0, 0.057, 0.02], BLACK),
        box("Magazine", [0.05, 0.13, 0.1], [0, -0.1, 0.08], BLACK, rot=[-8, 0, 0]),
        box("Grip", [0.045, 0.12, 0.055], [0, -0.1, -0.16], BLACK, rot=[16, 0, 0]),
        box("TriggerGuard", [0.014, 0.01, 0.08], [0, -0.065, -0.1], t),
        box("Stock", [0.06, 0.09, 0.18], [0, -0.02, -0.36], t),
        box("ButtPad", [0.066, 0.2, 0.04], [0, -0.055, -0.47], RUBBER),
        box("Monopod", [0.02, 0.1, 0.02], [0, -0.11, -0.4], BLACK),
        box("CarryHandle", [0.02, 0.012, 0.16], [0.05, 0.07, 0.18], BLACK),
        tube("Shroud", 0.036, 0.3, 0.5, t, y=0.005, segments=8),
        tube("Barrel", 0.022, 0.5, tip - 0.12, BLUED, y=0.005),
        box("Brake", [0.085, 0.05, 0.12], [0, 0.005, tip - 0.06], STEEL),
        box("BrakeSlot0", [0.09, 0.03, 0.016], [0, 0.005, tip - 0.09], BLACK),
        box("BrakeSlot1", [0.09, 0.03, 0.016], [0, 0.005, tip - 0.04], BLACK),
    ] + legs + scope("Scope", 0.1, -0.24, 0.36, 0.024, 0.038, 0.027, BLACK, t, [-0.1, 0.14])


def assault_grip(color):
    return [box("Grip", [0.04, 0.11, 0.05], [0, -0.1, -0.1], color, rot=[20, 0, 0]),
            box("TriggerGuard", [0.012, 0.008, 0.07], [0, -0.062, -0.03], color),
            box("Trigger", [0.006, 0.025, 0.006], [0, -0.045, -0.03], color, rot=[15, 0, 0])]


def gun6():
    """AK pattern: red-brown wood, a curved magazine, the gas tube over the barrel, a tall front sight."""
    w = [0.5, 0.25, 0.12]
    tip = MUZZLE[6]
    mag = [box(f"Magazine{i}", [0.04, 0.08, 0.07], [0, -0.08 - 0.056 * i, 0.09 + (0.0, 0.014, 0.042)[i]], BLACK,
               rot=[-10 - 15 * i, 0, 0]) for i in range(3)]
    return [
        box("Receiver", [0.06, 0.085, 0.38], [0, 0.0, 0.02], STEEL),
        box("DustCover", [0.052, 0.02, 0.32], [0, 0.05, 0.0], STEEL),
        box("Selector", [0.004, 0.02, 0.12], [0.032, 0.01, 0.02], BLACK),
        box("RearSight", [0.03, 0.025, 0.05], [0, 0.055, 0.19], STEEL),
        box("Stock", [0.042, 0.085, 0.3], [0, -0.045, -0.33], w, rot=[-8, 0, 0]),
        box("ButtPlate", [0.05, 0.13, 0.015], [0, -0.08, -0.48], STEEL),
        box("LowerGuard", [0.06, 0.055, 0.2], [0, -0.005, 0.31], w),
        box("UpperGuard", [0.04, 0.03, 0.16], [0, 0.045, 0.3], w),
        box("GasBlock", [0.04, 0.06, 0.03], [0, 0.025, 0.43], STEEL),
        tube("GasTube", 0.012, 0.2, 0.43, STEEL, y=0.045),
        tube("Barrel", 0.012, 0.2, tip - 0.05, BLUED, y=0.005),
        box("FrontSight", [0.012, 0.07, 0.02], [0, 0.035, tip - 0.1], STEEL),
        tube("Brake", 0.016, tip - 0.05, tip, STEEL, y=0.005, end_radius=0.013),
    ] + assault_grip(BLACK) + mag


def gun7():
    """AR pattern: black, a carry handle, a buffer tube and solid stock, a straight magazine, a flash hider."""
    tip = MUZZLE[7]
    return [
        box("Receiver", [0.055, 0.075, 0.34], [0, 0.0, 0.02], BLACK),
        box("MagWell", [0.045, 0.05, 0.08], [0, -0.055, 0.08], BLACK),
        box("Magazine", [0.036, 0.16, 0.07], [0, -0.14, 0.09], STEEL, rot=[-7, 0, 0]),
        box("CarryHandle", [0.02, 0.018, 0.16], [0, 0.078, 0.0], BLACK),
        box("HandlePost0", [0.02, 0.03, 0.02], [0, 0.05, -0.07], BLACK),
        box("HandlePost1", [0.02, 0.03, 0.02], [0, 0.05, 0.07], BLACK),
        box("ChargingHandle", [0.03, 0.01, 0.02], [0, 0.035, -0.14], BLACK),
        tube("BufferTube", 0.018, -0.3, -0.14, BLACK, y=0.0),
        box("Stock", [0.045, 0.11, 0.2], [0, -0.035, -0.38], BLACK, rot=[-8, 0, 0]),
        box("ButtPlate", [0.05, 0.13, 0.015], [0, -0.05, -0.485], RUBBER),
        tube("Handguard", 0.03, 0.19, 0.5, [0.1, 0.1, 0.11], y=0.005, segments=10),
        tube("Barrel", 0.011, 0.5, tip - 0.05, BLUED, y=0.005),
        box("FrontSight", [0.012, 0.075, 0.02], [0, 0.038, 0.56], BLACK),
        box("FrontSightTop", [0.03, 0.018, 0.02], [0, 0.07, 0.56], BLACK),
        tube("FlashHider", 0.013, tip - 0.05, tip, STEEL, y=0.005),
    ] + assault_grip(BLACK)


def gun8():
    """Bullpup: one long green shell over the action with the magazine behind the grip, an integral optic."""
    g = [0.2, 0.26, 0.18]
    tip = MUZZLE[8]
    return [
        box("Shell", [0.07, 0.12, 0.5], [0, -0.02, -0.2], g),
        box("ShellNose", [0.066, 0.09, 0.14], [0, -0.005, 0.11], g, rot=[6, 0, 0]),
        box("ButtPad", [0.074, 0.13, 0.02], [0, -0.025, -0.455], RUBBER),
        box("CheekRest", [0.05, 0.02, 0.2], [0, 0.045, -0.3], g),
        box("Magazine", [0.035, 0.13, 0.07], [0, -0.12, -0.2], [0.25, 0.27, 0.26], rot=[-5, 0, 0]),
        box("Grip", [0.04, 0.11, 0.05], [0, -0.12, 0.05], g, rot=[12, 0, 0]),
        box("GuardFront", [0.05, 0.1, 0.02], [0, -0.12, 0.16], g, rot=[-10, 0, 0]),
        box("GuardBottom", [0.05, 0.015, 0.13], [0, -0.17, 0.09], g),
        box("Handguard", [0.056, 0.05, 0.16], [0, -0.01, 0.25], g),
        box("ForeGrip", [0.035, 0.09, 0.035], [0, -0.075, 0.28], BLACK, rot=[-10, 0, 0]),
        tube("Barrel", 0.013, 0.16, tip - 0.04, BLUED, y=0.0),
        tube("FlashHider", 0.015, tip - 0.04, tip, STEEL, y=0.0),
        box("OpticBase", [0.04, 0.05, 0.16], [0, 0.065, -0.02], g),
        tube("Optic", 0.024, -0.1, 0.08, BLACK, y=0.105, segments=12),
        tube("OpticLens", 0.02, 0.078, 0.084, [0.2, 0.32, 0.42], y=0.105),
    ]


GUNS = {1: gun1, 2: gun2, 3: gun3, 4: gun4, 5: gun5, 6: gun6, 7: gun7, 8: gun8}

# Where the empty cases leave each gun, when it is not the sniper's ejection port over the trigger.
SHELL_EJECT = {8: [0.045, 0.02, -0.18]}
