"""Measures and small builders shared by the ward's world modules.

Conventions of the ward (see docs/ward.md): metres, y up, x east, z north. Every object faces its
local +z, so a yaw of 180 faces south. The floor slab is FL thick and its top is the walking level,
which is also the standing height of every character marker (the lift staging puts the ghosts at
y = 0.225, so the slab is that thick).
"""

from scene_builder import comp

FL = 0.225          # top of the floor slab: the walking level
ROOM_H = 2.8        # floor to ceiling
CEIL_Y = FL + ROOM_H
WALL_T = 0.2        # wall thickness
DOOR_H = 2.1        # door openings
EYE = 1.6           # camera height above the player's feet

# Layer for invisible boxes that must never stop the look ray: walk-in triggers and unseen blockers.
NO_RAY = "Ignore Raycast"


def at(x, h, z):
    """A point h metres above the walking level."""
    return (x, FL + h, z)


def renderer(mesh, size, materials, static=False, skinned=False):
    keys = {"mesh": mesh, "size": list(size), "materials": list(materials)}
    if static:
        keys["static"] = True
    if skinned:
        keys["skinned"] = True
    return comp("MeshRenderer", **keys)


def box_collider(size, center=(0, 0, 0), trigger=False, nav=None):
    keys = {"size": list(size), "center": list(center)}
    if trigger:
        keys["trigger"] = True
    if nav:
        keys["nav"] = nav
    return comp("BoxCollider", **keys)


def solid(b, parent, name, center, size, material, nav="obstacle", rot=(0, 0, 0), tag="Untagged",
          layer="Default", active=True, static=True, mesh="cube"):
    """A visible piece of furniture or building that blocks walking: renderer and collider of one size."""
    return b.obj(name, parent, pos=center, rot=rot, tag=tag, layer=layer, active=active, components=[
        renderer(mesh, size, [material], static=static),
        box_collider(size, nav=nav),
    ])


def prop(b, parent, name, center, size, materials, rot=(0, 0, 0), mesh="cube", active=True, tag="Untagged",
         layer="Default", static=False, collider=None, scale=(1, 1, 1)):
    """A visible thing with no collider unless one is given (small props do not block the nurse)."""
    comps = [renderer(mesh, size, materials if isinstance(materials, (list, tuple)) else [materials],
                      static=static)]
    if collider is not None:
        comps.append(collider)
    return b.obj(name, parent, pos=center, rot=rot, scale=scale, tag=tag, layer=layer, active=active,
                 components=comps)


def trigger_box(b, name, center, size, active=True, parent=None, layer=NO_RAY, tag="Untagged"):
    """An invisible walk-in box. On NO_RAY so the look ray passes through it."""
    return b.obj(name, parent, pos=center, tag=tag, layer=layer, active=active,
                 components=[box_collider(size, trigger=True)])


def look_box(b, name, center, size, active=True, parent=None, tag="Untagged", rot=(0, 0, 0)):
    """An invisible box that the look ray is meant to hit (a trigger, so it never blocks walking)."""
    return b.obj(name, parent, pos=center, rot=rot, tag=tag, active=active,
                 components=[box_collider(size, trigger=True)])


def blocker(b, name, center, size, active=True, parent=None, rot=(0, 0, 0)):
    """An invisible solid box that keeps the nurse out of a place; the look ray passes through it."""
    return b.obj(name, parent, pos=center, rot=rot, layer=NO_RAY, active=active,
                 components=[box_collider(size)])


def marker(b, name, pos, rot=(0, 0, 0), parent=None, active=True):
    return b.obj(name, parent, pos=pos, rot=rot, active=active)


def audio(b, name, parent, pos=(0, 0, 0), clip="", loop=False, volume=1.0, spatial=True, enabled=True,
          play_on_enable=False, min_distance=1.0, max_distance=15.0, layer="Default"):
    keys = {"clip": clip, "loop": loop, "volume": volume, "spatial": spatial}
    if not enabled:
        keys["enabled"] = False
    if play_on_enable:
        keys["play_on_enable"] = True
    if spatial:
        keys["min_distance"] = min_distance
        keys["max_distance"] = max_distance
    return b.obj(name, parent, pos=pos, layer=layer, components=[comp("AudioSource", **keys)])


def point_light(intensity, rng, color=(1, 1, 1, 1), enabled=True, kind="point", spot_angle=None):
    keys = {"kind": kind, "intensity": intensity, "range": rng, "color": list(color)}
    if spot_angle is not None:
        keys["spot_angle"] = spot_angle
    if not enabled:
        keys["enabled"] = False
    return comp("Light", **keys)


def animator(controller):
    return comp("Animator", controller=controller, params={"aksi": 0})


def pose_tween(value, prop_name, to, duration, swing=None):
    """A prepared move played when the animator above sets aksi to value (see docs/scene-format.md);
    a rotation may then swing on about `to`: swing = (degrees either way, phase in degrees, period)."""
    keys = {}
    if swing:
        amplitude, phase, period = swing
        keys = {"swing": list(amplitude), "phase": phase, "period": period}
    return comp("TweenAnimation", tween_id=f"aksi:{value}", property=prop_name, to=list(to),
                duration=duration, **keys)


# ---- building shell ----

def floor_slab(b, parent, name, x0, x1, z0, z1, material):
    w, d = x1 - x0, z1 - z0
    return b.obj(name, parent, pos=((x0 + x1) / 2, 0, (z0 + z1) / 2), components=[
        renderer("cube", (w, FL, d), [material], static=True),
        box_collider((w, FL, d), center=(0, FL / 2, 0), nav="walkable"),
    ])


def ceiling_slab(b, parent, name, x0, x1, z0, z1, material):
    w, d = x1 - x0, z1 - z0
    return b.obj(name, parent, pos=((x0 + x1) / 2, CEIL_Y + 0.05, (z0 + z1) / 2), components=[
        renderer("cube", (w, 0.1, d), [material], static=True),
        box_collider((w, 0.1, d)),
    ])


def _wall_pieces(a0, a1, openings):
    """Splits a wall running from a0 to a1 around its openings.

    openings: (start, end, bottom, top) along the wall, bottom/top above the walking level.
    Yields (start, end, y0, y1) in world heights for each solid piece.
    """
    cuts = sorted(openings)
    pos = a0
    for s, e, bottom, top in cuts:
        if s > pos:
            yield (pos, s, 0.0, CEIL_Y)
        if bottom > 0:
            yield (s, e, 0.0, FL + bottom)
        if FL + top < CEIL_Y:
            yield (s, e, FL + top, CEIL_Y)
        pos = e
    if pos < a1:
        yield (pos, a1, 0.0, CEIL_Y)


def wall_along_x(b, parent, name, z, x0, x1, material, openings=()):
    """A wall on the line z = const from x0 to x1."""
    pieces = []
    for s, e, y0, y1 in _wall_pieces(x0, x1, openings):
        size = (e - s, y1 - y0, WALL_T)
        pieces.append(solid(b, parent, name, ((s + e) / 2, (y0 + y1) / 2, z), size, material))
    return pieces


def wall_along_z(b, parent, name, x, z0, z1, material, openings=()):
    """A wall on the line x = const from z0 to z1."""
    pieces = []
    for s, e, y0, y1 in _wall_pieces(z0, z1, openings):
        size = (WALL_T, y1 - y0, e - s)
        pieces.append(solid(b, parent, name, (x, (y0 + y1) / 2, (s + e) / 2), size, material))
    return pieces


def ceiling_lamp(b, parent, name, x, z, intensity=1.2, rng=6.0, color=(1.0, 0.97, 0.9, 1), active=True,
                 panel_material="m_lampu_nyala", frame=True):
    """A ceiling light: a static dark housing, and the light object with its glowing panel.

    Hiding the light object (the lobby going dark) leaves the housing in the ceiling.
    """
    if frame:
        prop(b, parent, "rangka_lampu", (x, CEIL_Y - 0.015, z), (0.66, 0.03, 0.66), "m_lampu_mati",
             static=True, mesh="rangka_lampu")
    return b.obj(name, parent, pos=(x, CEIL_Y - 0.04, z), active=active, components=[
        point_light(intensity, rng, color),
        renderer("cube", (0.6, 0.02, 0.6), [panel_material]),
    ])
