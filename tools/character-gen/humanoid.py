"""The one human rig: a skeleton every character shares, so every clip fits every character, dressed
from a few colours and extras (hair, headwear, stripes, props) per kind.

Every joint a clip turns is a pivot with an identity rest rotation; the meshes hang under it. The
figure faces +Z with its feet at local y = 0 and its left side at -X."""

import parts
from parts import Node, ball, box, capsule, cyl, head_collider

parts.LAYER = 30

# Joint layout (metres), read by the clips as well.
HIPS_Y = 1.0
HIP_JOINT = [0.1, -0.06, 0.0]
THIGH, SHIN, ANKLE_Y = 0.44, 0.42, 0.08
SPINE_Y = 0.08
SHOULDER = [0.2, 0.42, 0.0]
NECK_Y, HEAD_Y = 0.46, 0.08
UPPER_ARM, FOREARM = 0.29, 0.26
# Where the sole's toe and heel end, ahead of the ankle.
SHOE_LENGTH, SHOE_AHEAD = 0.25, 0.05
TOE_HEEL = (SHOE_AHEAD + SHOE_LENGTH / 2, SHOE_AHEAD - SHOE_LENGTH / 2)
# The body capsule reaches the shoulders; the head capsule starts above it.
STANDING_BODY_TOP = 1.52
# Half the thickness of the body lying face down or on its back, and of its width lying on a side.
LIE_DEPTH, LIE_SIDE = 0.13, 0.27

SIDES = ("L", "R")

HIPS = "Rig/Hips"
SPINE = HIPS + "/Spine"
NECK = SPINE + "/Neck"
HEAD = NECK + "/Head"


def shoulder(s):
    return SPINE + "/Shoulder" + s


def elbow(s):
    return shoulder(s) + "/Elbow" + s


def hand(s):
    return elbow(s) + "/Hand" + s


def hip(s):
    return HIPS + "/Hip" + s


def knee(s):
    return hip(s) + "/Knee" + s


def ankle(s):
    return knee(s) + "/Ankle" + s


JOINTS = [HEAD, NECK, SPINE] + [f(s) for s in SIDES for f in (shoulder, elbow, hand, hip, knee, ankle)]


def sign(s):
    return -1.0 if s == "L" else 1.0


class Look:
    """The colours of one character and the extras that set it apart."""

    def __init__(self, skin, top, legs, shoes=(0.12, 0.1, 0.09), hair=(0.16, 0.11, 0.07), sleeves=None,
                 female=False, long_hair=False, headwear=None, stripes=None, collar=None, belt=None):
        self.skin, self.top, self.legs, self.shoes, self.hair = skin, top, legs, shoes, hair
        self.sleeves = sleeves or top
        self.female, self.long_hair = female, long_hair
        self.headwear, self.stripes, self.collar, self.belt = headwear, stripes, collar, belt


class Humanoid:
    def __init__(self, look, props=()):
        self.look = look
        # (joint path below Rig, node builder): things in the hands or on the body.
        self.props = list(props)

    def build(self):
        lk = self.look
        hips = Node("Hips", [0, HIPS_Y, 0])
        width = 0.17 if lk.female else 0.16
        hips.add(box("Pelvis", [width * 2.1, 0.2, 0.22], [0, -0.03, 0], lk.legs))
        if lk.belt:
            hips.add(box("Belt", [width * 2.1 + 0.01, 0.05, 0.23], [0, 0.06, 0], lk.belt))
        hips.add(self._spine())
        for s in SIDES:
            hips.add(self._leg(s))
        rig = Node("Rig").add(hips)
        for path, make in self.props:
            rig.find(path).add(make())
        return rig

    def _spine(self):
        lk = self.look
        spine = Node("Spine", [0, SPINE_Y, 0])
        chest_w = 0.36 if lk.female else 0.42
        spine.add(box("Belly", [chest_w * 0.86, 0.24, 0.22], [0, 0.1, 0], lk.top))
        spine.add(box("Chest", [chest_w, 0.26, 0.25], [0, 0.3, 0.005], lk.top))
        spine.add(capsule("ShoulderLine", 0.075, chest_w + 0.1, [0, SHOULDER[1] - 0.02, 0], lk.top, rot=(0, 0, 90)))
        if lk.collar:
            spine.add(box("Collar", [0.16, 0.12, 0.02], [0, 0.36, 0.128], lk.collar))
        for i, y in enumerate(lk.stripes["rows"] if lk.stripes else ()):
            spine.add(box("Stripe%d" % i, [chest_w + 0.012, 0.045, 0.262], [0, y, 0.005], lk.stripes["color"]))
        spine.add(self._neck())
        for s in SIDES:
            spine.add(self._arm(s))
        return spine

    def _neck(self):
        lk = self.look
        neck = Node("Neck", [0, NECK_Y, 0])
        neck.add(cyl("NeckSkin", 0.055, 0.12, [0, 0.03, 0], lk.skin, seg=6))
        head = Node("Head", [0, HEAD_Y, 0])
        head.add(ball("Skull", 0.112, [0, 0.1, 0.01], lk.skin, scale=[0.88, 1.08, 1.0]))
        head.add(box("Jaw", [0.13, 0.07, 0.1], [0, 0.025, 0.05], lk.skin))
        head.add(ball("Nose", 0.025, [0, 0.09, 0.115], lk.skin, seg=5, rings=3))
        head.add(ball("Hair", 0.118, [0, 0.14, -0.015], lk.hair, scale=[0.92, 0.8, 1.0]))
        if lk.long_hair:
            head.add(box("HairBack", [0.2, 0.28, 0.06], [0, 0.02, -0.07], lk.hair))
        if lk.headwear:
            lk.headwear(head)
        head_collider(head, 0.13, 0.34, [0, 0.1, 0.01])
        head.components[-1]["direction"] = 1
        neck.add(head)
        return neck

    def _arm(self, s):
        lk = self.look
        sh = Node("Shoulder" + s, [sign(s) * SHOULDER[0], SHOULDER[1], 0])
        sh.add(cyl("UpperArm", 0.06, UPPER_ARM + 0.04, [0, -UPPER_ARM / 2, 0], lk.sleeves, top=0.07, seg=6))
        el = Node("Elbow" + s, [0, -UPPER_ARM, 0])
        el.add(cyl("Forearm", 0.05, FOREARM + 0.02, [0, -FOREARM / 2, 0], lk.sleeves, top=0.058, seg=6))
        hd = Node("Hand" + s, [0, -FOREARM, 0])
        hd.add(ball("Palm", 0.052, [0, -0.05, 0], lk.skin, scale=[0.7, 1.25, 0.9], seg=6, rings=4))
        el.add(hd)
        sh.add(el)
        return sh

    def _leg(self, s):
        lk = self.look
        hp = Node("Hip" + s, [sign(s) * HIP_JOINT[0], HIP_JOINT[1], 0])
        hp.add(cyl("Thigh", 0.08, THIGH + 0.04, [0, -THIGH / 2, 0], lk.legs, top=0.098, seg=7))
        kn = Node("Knee" + s, [0, -THIGH, 0])
        kn.add(cyl("Shin", 0.058, SHIN + 0.02, [0, -SHIN / 2, 0], lk.legs, top=0.074, seg=6))
        if lk.stripes and lk.stripes.get("legs"):
            for i, f in enumerate((0.3, 0.7)):
                hp.add(cyl("ThighStripe%d" % i, 0.09 - 0.012 * f, 0.05, [0, -THIGH * f, 0], lk.stripes["color"], seg=7))
                kn.add(cyl("ShinStripe%d" % i, 0.068 - 0.014 * f, 0.05, [0, -SHIN * f, 0], lk.stripes["color"], seg=6))
        an = Node("Ankle" + s, [0, -SHIN, 0])
        an.add(box("Shoe", [0.11, ANKLE_Y, SHOE_LENGTH], [0, -ANKLE_Y / 2, SHOE_AHEAD], lk.shoes))
        kn.add(an)
        hp.add(kn)
        return hp

    @staticmethod
    def collider(top=STANDING_BODY_TOP):
        """The body capsule on the root, upright from the feet to the shoulders (`top`); the head has
        its own."""
        return {"radius": 0.24, "height": top, "center": [0, round(top / 2, 3), 0]}


# Headwear: functions (head) that add parts.

def cap(color, peak=None):
    def add(head):
        head.add(cyl("Cap", 0.118, 0.09, [0, 0.19, -0.005], color, top=0.11, seg=8))
        head.add(box("Peak", [0.19, 0.015, 0.09], [0, 0.155, 0.12], peak or color, rot=(-8, 0, 0)))
    return add


def beanie(color):
    def add(head):
        head.add(ball("Beanie", 0.122, [0, 0.15, -0.01], color, scale=[0.95, 0.85, 1.0]))
    return add


def balaclava(color):
    """A knitted mask that leaves only the face showing."""
    def add(head):
        head.add(ball("Mask", 0.116, [0, 0.1, 0.014], color, scale=[0.92, 1.1, 1.05]))
        head.add(box("MaskJaw", [0.136, 0.075, 0.105], [0, 0.025, 0.052], color))
        head.add(box("EyeSlit", [0.12, 0.035, 0.02], [0, 0.125, 0.128], (0.78, 0.6, 0.48)))
    return add


# Props: builders of nodes hung on a joint.

def suitcase(color=(0.22, 0.14, 0.08)):
    def make():
        n = Node("Suitcase")
        n.add(box("Case", [0.12, 0.34, 0.46], [0, -0.26, 0.0], color))
        n.add(box("Handle", [0.03, 0.05, 0.12], [0, -0.07, 0.0], (0.08, 0.07, 0.06)))
        return n
    return make


def briefcase(color=(0.36, 0.2, 0.09)):
    def make():
        n = Node("Briefcase")
        n.add(box("Case", [0.09, 0.28, 0.4], [0, -0.22, 0.0], color))
        n.add(box("Clasp", [0.095, 0.03, 0.06], [0, -0.1, 0.0], (0.8, 0.7, 0.3)))
        return n
    return make


def newspaper():
    """Held open in the left hand; the reading clips bring it up before the face."""
    def make():
        n = Node("Newspaper")
        n.add(box("Pages", [0.5, 0.015, 0.34], [0.2, -0.08, 0.02], (0.93, 0.92, 0.86), rot=(0, 0, 0)))
        n.add(box("Headline", [0.4, 0.017, 0.05], [0.2, -0.08, 0.15], (0.15, 0.15, 0.15)))
        return n
    return make


def phone():
    def make():
        return box("Phone", [0.06, 0.12, 0.015], [0, -0.08, 0.03], (0.1, 0.1, 0.12))
    return make


def rifle(aim_pitch):
    """A scoped rifle in the right hand, turned so that it points ahead when the hand is at the aim pitch
    (degrees about X) of the shooting clip."""
    def make():
        n = Node("Rifle", rot=(-aim_pitch, 0, 0))
        dark, wood = (0.1, 0.1, 0.1), (0.3, 0.2, 0.12)
        n.add(box("Stock", [0.06, 0.12, 0.38], [0, -0.02, -0.22], wood))
        n.add(box("Receiver", [0.06, 0.08, 0.3], [0, 0.02, 0.1], dark))
        n.add(cyl("Barrel", 0.018, 0.6, [0, 0.03, 0.54], dark, rot=(90, 0, 0), seg=5))
        n.add(cyl("Scope", 0.03, 0.28, [0, 0.1, 0.1], dark, rot=(90, 0, 0), seg=6))
        return n
    return make


def vest_mount():
    """Where a level hangs a bomb vest: the chest's centre, moving with the torso."""
    def make():
        return Node("VestMount", [0, 0.22, 0.0])
    return make
