"""Bird rigs: an egg-shaped body, a neck and head, wings of two segments, a tail and two feet."""

from parts import Node, ball, box, cone, cyl, head_collider
from quadruped import _bar, _norm


class Bird:
    def __init__(self, name, size, body, head, chest, wing, wing_tip, bill, neck_len=0.1, neck_angle=20,
                 foot=(0.95, 0.55, 0.15), neck_color=None, ring=None, tail_color=None, speculum=None):
        self.name = name
        self.s = size
        self.r = 0.11 * size
        self.body_y = 0.2 * size
        self.body, self.head_color, self.chest = body, head, chest
        self.wing, self.wing_tip, self.bill, self.foot = wing, wing_tip, bill, foot
        self.neck_len = neck_len * size
        self.neck_angle = neck_angle
        self.neck_color = neck_color or head
        self.ring = ring
        self.tail_color = tail_color or wing_tip
        self.speculum = speculum
        self.wing_len = 0.22 * size
        self.tip_len = 0.2 * size
        self.side = self.r * 0.9

    def shoulder(self, side):
        return [side * self.r * 0.85, self.r * 0.4, 0.03 * self.s]

    def neck_base(self):
        return [0, self.r * 0.55, self.r * 1.3]

    def head_centre(self):
        return [0, 0.01 * self.s, 0.03 * self.s]

    def build(self):
        s, r = self.s, self.r
        body = Node("Body", [0, self.body_y, 0])
        body.add(ball("Torso", r, [0, 0, 0], self.body, scale=[1, 0.85, 1.75], seg=8))
        body.add(ball("Breast", r * 0.82, [0, -r * 0.05, r * 0.85], self.chest, scale=[1, 0.95, 1.05]))
        tail = Node("Tail", [0, r * 0.2, -r * 1.6])
        tail.add(cone("Tail", r * 0.5, r * 1.0, [0, 0.0, -r * 0.4], self.tail_color, rot=(-80, 0, 0),
                      scale=[1, 1, 0.35], seg=4))
        body.add(tail)
        body.add(self._neck())
        for side in (-1, 1):
            body.add(self._wing(side))
            body.add(self._foot(side))
        return Node("Rig").add(body)

    def _neck(self):
        s, r = self.s, self.r
        neck = Node("Neck", self.neck_base())
        d = _norm([0, 1, 0.35 if self.neck_angle < 30 else 0.15])
        neck.add(_bar("NeckMesh", [0, -r * 0.3, 0], d, self.neck_len + r * 0.4, r * 0.42, self.neck_color,
                      top=r * 0.36))
        head = Node("Head", [0, self.neck_len, self.neck_len * d[2]])
        head.add(ball("Skull", 0.055 * s, [0, 0.01 * s, 0.01 * s], self.head_color, scale=[0.9, 0.95, 1.25], seg=7))
        head.add(box("Bill", [0.04 * s, 0.018 * s, 0.075 * s], [0, -0.002 * s, 0.085 * s], self.bill))
        head.add(box("BillBase", [0.036 * s, 0.022 * s, 0.02 * s], [0, 0.001 * s, 0.055 * s],
                     [c * 0.5 for c in self.bill]))
        for side in (-1, 1):
            head.add(ball("Eye" + ("L" if side < 0 else "R"), 0.009 * s, [side * 0.045 * s, 0.022 * s, 0.03 * s],
                          [0.03, 0.03, 0.03], seg=4, rings=3))
        if self.ring:
            neck.add(cyl("Collar", r * 0.45, 0.012 * s, [0, -r * 0.05, 0.0], self.ring, seg=7))
        head_collider(head, 0.06 * s, 0.17 * s, self.head_centre())
        neck.add(head)
        return neck

    def _wing(self, side):
        s = "L" if side < 0 else "R"
        wing = Node("Wing" + s, self.shoulder(side))
        wl, tl = self.wing_len, self.tip_len
        wing.add(box("Feathers", [wl, 0.02 * self.s, 0.15 * self.s], [side * wl / 2, 0, -0.02 * self.s], self.wing))
        if self.speculum:
            wing.add(box("Speculum", [wl * 0.5, 0.022 * self.s, 0.04 * self.s], [side * wl * 0.6, 0, -0.07 * self.s],
                         self.speculum))
        tip = Node("WingTip" + s, [side * wl, 0, 0])
        tip.add(box("Primaries", [tl, 0.015 * self.s, 0.11 * self.s], [side * tl / 2, 0, -0.035 * self.s],
                    self.wing_tip, rot=(0, side * 12, 0)))
        wing.add(tip)
        return wing

    def _foot(self, side):
        s = "L" if side < 0 else "R"
        foot = Node("Foot" + s, [side * 0.04 * self.s, -self.r * 0.6, -0.02 * self.s])
        leg_len = self.body_y - self.r * 0.6 - 0.01 * self.s
        foot.add(cyl("Leg", 0.008 * self.s, leg_len, [0, -leg_len / 2, 0], self.foot, seg=4))
        foot.add(box("Web", [0.05 * self.s, 0.008 * self.s, 0.06 * self.s], [0, -leg_len, 0.02 * self.s], self.foot))
        return foot

    def collider(self):
        return {"radius": round(self.r * 1.05, 3), "height": round(self.r * 3.6, 3),
                "center": [0, round(self.body_y, 3), 0]}
