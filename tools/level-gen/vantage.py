"""The place under the player on the levels shot from bare ground: a rock ledge at the front of the rise,
with its snow in the snow variant (models Ledge and SnowLedge). Stands, the guard post and the rides are
places of their own."""


def on_bare_ground(L):
    return not L.moving and L.vy is None and L.floor == 0


def place(L):
    """Puts the ledge under the player, turned with the view, on the levels shot from bare ground."""
    if not on_bare_ground(L):
        return
    L.put("Ledge", L.vx, L.vz, L.yaw, collide=False)
    L.winter.append(L.instance("SnowLedge", L.vx, L.vz, L.yaw, collide=False))
