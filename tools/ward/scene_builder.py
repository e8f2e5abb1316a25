"""Builds one scene file of content/scenes in code.

The world and the UI parts of a scene are written by separate modules that both add objects to the
same SceneBuilder. Components may point at other objects through Ref; every Ref is resolved to an id
when the file is written, so an object can be referred to before it exists. The output is
deterministic: objects in scene order, sorted keys inside components, floats rounded to 4 decimals,
one object per line with one component per line.
"""

import json
import math
import os

TAGS = ("Untagged", "benda", "orang", "Finish", "pintu", "lampu", "batas", "Player", "MainCamera")
LAYERS = ("Default", "Ignore Raycast", "tangan", "barang", "hantu", "UI")

NAV_KINDS = ("none", "walkable", "obstacle")

_UNSET = object()


class SceneError(Exception):
    pass


class Ref:
    """A reference to an object by scene name (or by its Obj handle), resolved to an id on write.

    index picks the n-th object of that name in scene order. When index is not given, the name must
    belong to exactly one object of the scene.
    """

    def __init__(self, target, index=_UNSET):
        if not isinstance(target, (str, Obj)):
            raise SceneError(f"Ref target must be a name or an Obj, not {target!r}")
        self.target = target
        self.explicit = index is not _UNSET
        self.index = 0 if index is _UNSET else index

    def __repr__(self):
        name = self.target if isinstance(self.target, str) else self.target.name
        return f"Ref({name!r}" + (f", {self.index})" if self.explicit else ")")


class Obj:
    """Handle of one object in a SceneBuilder."""

    def __init__(self, builder, oid, name, parent, pos, rot, scale, tag, layer, active):
        self._builder = builder
        self.id = oid
        self.name = name
        self.parent = parent
        self.pos = tuple(pos)
        self.rot = tuple(rot)
        self.scale = tuple(scale)
        self.tag = tag
        self.layer = layer
        self.active = active
        self.components = []

    def add(self, component):
        if not isinstance(component, dict) or "type" not in component:
            raise SceneError(f"{self.name}: a component is a dict with a 'type', not {component!r}")
        self.components.append(component)
        return self

    def children(self):
        return [o for o in self._builder.objects if o.parent is self]

    def child(self, n):
        kids = self.children()
        if n >= len(kids):
            raise SceneError(f"{self.name} has {len(kids)} children, no child {n}")
        return kids[n]

    def component(self, type_name):
        for c in self.components:
            if c["type"] == type_name:
                return c
        raise SceneError(f"{self.name} has no {type_name}")

    def __repr__(self):
        return f"Obj({self.id}, {self.name!r})"


def comp(type_name, **keys):
    return {"type": type_name, **keys}


def behaviour(type_name, **fields):
    return {"type": type_name, "fields": dict(fields)}


def bind_event(b, control_name, component_type, event, target, type_name, method, arg=None):
    """Binds (once) a UI control's event (on_click, on_change, on_submit) to a behaviour's method."""
    control = b.find(control_name).component(component_type)
    bindings = [x for x in control.get(event, []) if not (x.get("behaviour") == type_name and x.get("method") == method)]
    binding = {"target": target, "behaviour": type_name, "method": method}
    if arg is not None:
        binding["arg"] = arg
    bindings.append(binding)
    control[event] = bindings


def _type_first(component):
    return {"type": component["type"], **{k: v for k, v in component.items() if k != "type"}}


def _vec3(value, what, name):
    v = tuple(value)
    if len(v) != 3 or not all(isinstance(x, (int, float)) and math.isfinite(x) for x in v):
        raise SceneError(f"{name}: {what} must be three finite numbers, not {value!r}")
    return v


class SceneBuilder:
    def __init__(self, scene_name, first_id):
        self.scene_name = scene_name
        self.first_id = first_id
        self.objects = []
        self._next_id = {}          # the id range an object is made in: first id -> next free id
        self._range = first_id

    def id_range(self, first_id):
        """Makes the following objects take ids from first_id on (the UI part starts at 20000)."""
        self._range = first_id
        self._next_id.setdefault(first_id, first_id)

    def obj(self, name, parent=None, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), tag="Untagged",
            layer="Default", active=True, components=()):
        if not isinstance(name, str) or not name:
            raise SceneError(f"an object needs a name, not {name!r}")
        if tag not in TAGS:
            raise SceneError(f"{name}: unknown tag {tag!r}")
        if layer not in LAYERS:
            raise SceneError(f"{name}: unknown layer {layer!r}")
        parent = self._parent(parent, name)
        self._next_id.setdefault(self._range, self._range)
        oid = self._next_id[self._range]
        if any(o.id == oid for o in self.objects):
            raise SceneError(f"{name}: id {oid} is already taken")
        self._next_id[self._range] = oid + 1
        o = Obj(self, oid, name, parent, _vec3(pos, "pos", name), _vec3(rot, "rot", name),
                _vec3(scale, "scale", name), tag, layer, bool(active))
        self.objects.append(o)
        for c in components:
            o.add(c)
        return o

    def _parent(self, parent, name):
        if parent is None:
            return None
        if isinstance(parent, Obj):
            if parent._builder is not self:
                raise SceneError(f"{name}: parent {parent.name} belongs to another scene")
            return parent
        if isinstance(parent, Ref):
            return self._resolve(parent, f"{name}.parent")
        if isinstance(parent, str):
            return self.find(parent)
        raise SceneError(f"{name}: parent must be an Obj, a Ref or a name, not {parent!r}")

    def find(self, name, index=_UNSET):
        return self._resolve(Ref(name, index), f"find({name!r})")

    def all(self, name):
        return [o for o in self.objects if o.name == name]

    def _resolve(self, ref, where):
        if isinstance(ref.target, Obj):
            if ref.target._builder is not self:
                raise SceneError(f"{where}: {ref.target.name} belongs to another scene")
            return ref.target
        matches = self.all(ref.target)
        if not matches:
            raise SceneError(f"{where}: no object named {ref.target!r} in {self.scene_name}")
        if not ref.explicit and len(matches) > 1:
            ids = ", ".join(str(o.id) for o in matches)
            raise SceneError(f"{where}: {len(matches)} objects are named {ref.target!r} "
                             f"(ids {ids}); give the Ref an index")
        if not 0 <= ref.index < len(matches):
            raise SceneError(f"{where}: {ref!r} but only {len(matches)} objects have that name")
        return matches[ref.index]

    # ---- writing ----

    def _value(self, v, where):
        if isinstance(v, Ref):
            return self._resolve(v, where).id
        if isinstance(v, Obj):
            return self._resolve(Ref(v), where).id
        if isinstance(v, bool) or v is None or isinstance(v, str):
            return v
        if isinstance(v, int):
            return v
        if isinstance(v, float):
            if not math.isfinite(v):
                raise SceneError(f"{where}: {v} is not a finite number")
            r = round(v, 4)
            return 0.0 if r == 0 else r
        if isinstance(v, dict):
            return {str(k): self._value(v[k], f"{where}.{k}") for k in sorted(v, key=str)}
        if isinstance(v, (list, tuple)):
            return [self._value(x, f"{where}[{i}]") for i, x in enumerate(v)]
        raise SceneError(f"{where}: cannot write {v!r}")

    def _check_component(self, o, c):
        t = c["type"]
        where = f"{self.scene_name}/{o.name}#{o.id}.{t}"
        # Which keys and fields each type takes is the game's own table (wiring_check.py checks it).
        if "fields" in c:
            unknown = set(c) - {"type", "enabled", "fields"}
            if unknown:
                raise SceneError(f"{where}: a behaviour takes only 'fields' and 'enabled', "
                                 f"not {sorted(unknown)}")
        if c.get("nav", "none") not in NAV_KINDS:
            raise SceneError(f"{where}: nav must be one of {NAV_KINDS}")
        return where

    def to_dict(self):
        out = []
        seen = set()
        for o in self.objects:
            if o.id in seen:
                raise SceneError(f"{o.name}: id {o.id} is used twice")
            if o.parent is not None and o.parent.id not in seen:
                raise SceneError(f"{o.name}: parent {o.parent.name} comes later in the file")
            seen.add(o.id)
            d = {"id": o.id, "name": o.name, "tag": o.tag, "layer": o.layer, "active": o.active}
            if o.parent is not None:
                d["parent"] = o.parent.id
            d["position"] = self._value(list(o.pos), f"{o.name}.position")
            d["rotation"] = self._value(list(o.rot), f"{o.name}.rotation")
            d["scale"] = self._value(list(o.scale), f"{o.name}.scale")
            comps = []
            for c in o.components:
                where = self._check_component(o, c)
                comps.append(self._value(c, where))
            d["components"] = comps
            out.append(d)
        return {"scene": self.scene_name, "objects": out}

    def dumps(self):
        data = self.to_dict()
        lines = ["{", f'  "scene": {json.dumps(data["scene"])},', '  "objects": [']
        for i, d in enumerate(data["objects"]):
            head = {k: v for k, v in d.items() if k != "components"}
            text = json.dumps(head, ensure_ascii=False)[:-1]
            comps = d["components"]
            if comps:
                body = ",\n".join("      " + json.dumps(_type_first(c), ensure_ascii=False)
                                  for c in comps)
                text += ', "components": [\n' + body + "\n    ]}"
            else:
                text += ', "components": []}'
            lines.append("    " + text + ("," if i + 1 < len(data["objects"]) else ""))
        lines += ["  ]", "}", ""]
        return "\n".join(lines)

    def write(self, path):
        text = self.dumps()
        json.loads(text)    # the hand-made layout must still be plain JSON
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        tmp = path + ".tmp"
        with open(tmp, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        os.replace(tmp, path)
