"""Where the generated screens put their controls, and which of them lie over one another.

The rectangles are worked out the way the engine's RectTransform does (docs/scene-format.md), in
reference units of a canvas of the given size: 1280x720 is the tightest, other aspect ratios only
widen or heighten the canvas.

Two controls (buttons, sliders, input fields) must not overlap when a player can see both at once:
- the controls of one panel (their nearest panel above them), which the panel shows together;
- the controls of a cover (a panel over the whole screen that takes every touch, such as the pause
  panel) and the controls placed straight on the canvases under it (the pause, next and skip
  buttons): the cover dims the screen beneath but still shows them through.
"""

from scene_builder import SceneError

CONTROL_TYPES = ("Button", "Slider", "InputField")
# The canvas shapes that are checked: the reference, a 4:3 tablet and a 20:9 phone.
CANVAS_SIZES = ((1280, 720), (1280, 960), (1600, 720))


def _component(o, type_name):
    for c in o.components:
        if c["type"] == type_name:
            return c
    return None


def _canvas_of(o):
    while o is not None:
        c = _component(o, "Canvas")
        if c is not None:
            return o, c.get("sort_order", 0)
        o = o.parent
    return None, None


def layout_rect(o, canvas_size):
    """(min x, min y, max x, max y) of the object before scale, in the canvas's reference units."""
    parent = o.parent
    while parent is not None and _component(parent, "RectTransform") is None:
        if _component(parent, "Canvas") is not None:
            break
        parent = parent.parent
    if parent is None or _component(parent, "Canvas") is not None:
        p = (0.0, 0.0, float(canvas_size[0]), float(canvas_size[1]))
    else:
        p = layout_rect(parent, canvas_size)
    r = _component(o, "RectTransform")
    if r is None:
        raise SceneError(f"{o.name} has no RectTransform")
    a_min, a_max = r.get("anchor_min", (0.5, 0.5)), r.get("anchor_max", (0.5, 0.5))
    pivot, position = r.get("pivot", (0.5, 0.5)), r.get("position", (0, 0))
    size = r.get("size", (100, 100))
    out = []
    for axis in (0, 1):
        span = p[2 + axis] - p[axis]
        lo, hi = p[axis] + span * a_min[axis], p[axis] + span * a_max[axis]
        length = (hi - lo) + size[axis]
        at = lo + (hi - lo) * pivot[axis] + position[axis]
        out.append((at - length * pivot[axis], at + length * (1 - pivot[axis])))
    return (out[0][0], out[1][0], out[0][1], out[1][1])


def screen_rect(o, canvas_size):
    """The object's rectangle with the scales of it and of the objects above it applied."""
    x0, y0, x1, y1 = layout_rect(o, canvas_size)
    at = o
    while at is not None and _component(at, "Canvas") is None:
        if _component(at, "RectTransform") is not None and tuple(at.scale[:2]) != (1, 1):
            ox0, oy0, ox1, oy1 = layout_rect(at, canvas_size)
            pivot = _component(at, "RectTransform").get("pivot", (0.5, 0.5))
            px, py = ox0 + (ox1 - ox0) * pivot[0], oy0 + (oy1 - oy0) * pivot[1]
            sx, sy = at.scale[0], at.scale[1]
            x0, x1 = sorted((px + (x0 - px) * sx, px + (x1 - px) * sx))
            y0, y1 = sorted((py + (y0 - py) * sy, py + (y1 - py) * sy))
        at = at.parent
    return (x0, y0, x1, y1)


def _is_control(o):
    return any(_component(o, t) is not None for t in CONTROL_TYPES)


def _is_panel(o):
    return _component(o, "Image") is not None and not _is_control(o) and _component(o, "Canvas") is None


def _is_cover(o):
    """A panel stretched over the whole of its canvas that takes every touch."""
    if not _is_panel(o) or not _component(o, "Image").get("raycast_target", True):
        return False
    r = _component(o, "RectTransform")
    return (r is not None and list(r.get("anchor_min")) == [0, 0] and list(r.get("anchor_max")) == [1, 1]
            and all(s >= 0 for s in r.get("size", (0, 0))))


def _nearest_panel(o):
    """The panel a control belongs to, or its canvas when it sits on no panel."""
    at = o.parent
    while at is not None and not _is_panel(at) and _component(at, "Canvas") is None:
        at = at.parent
    return at


def _covers_above(o):
    """The covers that hold the object, nearest first."""
    found, at = [], o.parent
    while at is not None:
        if _is_cover(at):
            found.append(at)
        at = at.parent
    return found


def _hidden_by(b, cover, area, size):
    """Whether an opaque panel of the cover (a card) lies over the whole of the area."""
    for o in b.objects:
        if _covers_above(o)[:1] != [cover] or not _is_panel(o):
            continue
        if _component(o, "Image").get("color", (1, 1, 1, 1))[3] >= 0.9:
            p = screen_rect(o, size)
            if p[0] <= area[0] and p[1] <= area[1] and p[2] >= area[2] and p[3] >= area[3]:
                return True
    return False


def _groups(b):
    """(what, controls, controls under them, the cover they are seen through or None)."""
    controls = [o for o in b.objects if _is_control(o)]
    by_panel = {}
    for c in controls:
        by_panel.setdefault(_nearest_panel(c), []).append(c)
    groups = [(f"the controls of {owner.name}", members, [], None) for owner, members in by_panel.items()
              if owner is not None and len(members) > 1]
    for cover in (o for o in b.objects if _is_cover(o)):
        _, order = _canvas_of(cover)
        own = [c for c in controls if _covers_above(c)[:1] == [cover]]
        enclosing = _covers_above(cover)
        under = [c for c in controls
                 if (_component(c.parent, "Canvas") is not None and _canvas_of(c)[1] < order)
                 or (enclosing and _covers_above(c)[:1] == enclosing[:1])]
        if own and under:
            groups.append((f"{cover.name} and what shows through it", own, under, cover))
    return groups


def _intersection(a, b):
    area = (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))
    return area if area[0] < area[2] and area[1] < area[3] else None


def overlapping_controls(b, canvas_sizes=CANVAS_SIZES):
    """One message for each two controls of the scene that a player sees at once and that overlap."""
    problems = []
    seen = set()
    for size in canvas_sizes:
        for what, own, under, cover in _groups(b):
            pairs = [(a, c) for i, a in enumerate(own) for c in own[i + 1:] + under]
            for first, second in pairs:
                area = _intersection(screen_rect(first, size), screen_rect(second, size))
                if area is None or (first.id, second.id) in seen:
                    continue
                # Where a card of the cover hides the control beneath, the two are not seen together.
                if cover is not None and second in under and _hidden_by(b, cover, area, size):
                    continue
                seen.add((first.id, second.id))
                problems.append(f"{b.scene_name}: {first.name} and {second.name} overlap on a "
                                f"{size[0]}x{size[1]} canvas ({what})")
    return problems
