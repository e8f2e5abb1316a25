"""Checks the scenes the ward writes against the game's own table of component types.

The table is what `velmora --dump-types` prints: every component type, its fields with their kinds
and its methods with their argument kinds, as the game declares them. The ward keeps no copy of it, so
a field renamed or added in the game is checked here the moment the game is built.

    types = wiring_check.load_types()           # runs the built game (VELMORA_EXE or build/velmora)
    problems = wiring_check.check_scene(scene_dict, types, materials, sounds)

A problem names the scene, the object, its id, the component and the field, like the game's loader.
"""

import json
import math
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

# What a control's event hands a bound method that takes an argument and gets none from the scene.
EVENT_VALUES = {"on_click": "none", "on_change": "float", "on_submit": "string"}


class TypesUnavailable(Exception):
    pass


def velmora_program():
    """The game to ask: VELMORA_EXE when given (the tests' runner gives it), else the build's."""
    given = os.environ.get("VELMORA_EXE")
    if given:
        return given
    return os.path.join(ROOT, os.environ.get("BUILD_DIR", "build"), "velmora")


def load_types(program=None):
    """{type name: {"behaviour": bool, "fields": {name: field}, "methods": {name: arg kind}}}."""
    program = program or velmora_program()
    if not os.path.exists(program):
        raise TypesUnavailable(f"no built game at {program} to ask for its types (make build)")
    try:
        out = subprocess.run([program, "--dump-types"], check=True, capture_output=True, text=True,
                             timeout=120).stdout
    except (OSError, subprocess.SubprocessError) as e:
        raise TypesUnavailable(f"{program} --dump-types failed: {e}") from e
    return {t["name"]: {"behaviour": t["behaviour"],
                        "fields": {f["name"]: f for f in t["fields"]},
                        "methods": {m["name"]: m["arg"] for m in t["methods"]}}
            for t in json.loads(out)["types"]}


def _number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool) and math.isfinite(v)


def _arg_fits(arg, kind):
    return {"int": lambda v: isinstance(v, int) and not isinstance(v, bool),
            "float": _number,
            "bool": lambda v: isinstance(v, bool),
            "string": lambda v: isinstance(v, str)}.get(kind, lambda v: False)(arg)


class _Scene:
    def __init__(self, scene, types, materials, sounds):
        self.name = scene["scene"]
        self.types = types
        self.materials = materials
        self.sounds = sounds
        self.by_id = {o["id"]: o for o in scene["objects"]}
        self.problems = []

    def carries(self, oid, type_name):
        o = self.by_id.get(oid)
        return o is not None and any(c["type"] == type_name for c in o.get("components", []))

    def one_value(self, field, v):
        """What is wrong with one value of the field's kind, or None."""
        kind = field["kind"]
        if kind == "int":
            return None if isinstance(v, int) and not isinstance(v, bool) else f"expected int, got {v!r}"
        if kind == "float":
            return None if _number(v) else f"expected a number, got {v!r}"
        if kind == "bool":
            return None if isinstance(v, bool) else f"expected bool, got {v!r}"
        if kind == "string":
            return None if isinstance(v, str) else f"expected string, got {v!r}"
        if kind.startswith("vec"):
            n = int(kind[3:])
            ok = isinstance(v, list) and len(v) == n and all(_number(x) for x in v)
            return None if ok else f"expected a list of {n} numbers, got {v!r}"
        if kind == "int map":
            ok = isinstance(v, dict) and all(isinstance(x, int) and not isinstance(x, bool) for x in v.values())
            return None if ok else f"expected an object of integers, got {v!r}"
        if kind == "material":
            return None if v in self.materials else f"material {v!r} is not in materials.json"
        if kind == "clip":
            return None if v == "" or v in self.sounds else f"clip {v!r} is not in sounds.json"
        if kind in ("object", "component"):
            if v is None:
                return None
            if not isinstance(v, int) or isinstance(v, bool) or v not in self.by_id:
                return f"no object with id {v!r}"
            if kind == "component" and not self.carries(v, field["component"]):
                target = self.by_id[v]
                return f"object {v} ('{target['name']}') has no {field['component']}"
            return None
        if kind == "bindings":
            return None if isinstance(v, list) else f"expected a list of bindings, got {v!r}"
        return f"the ward cannot check a field of kind {kind!r}"

    def value(self, field, v):
        if field["list"]:
            if not isinstance(v, list):
                return f"expected a list, got {v!r}"
            for i, item in enumerate(v):
                if (error := self.one_value(field, item)) is not None:
                    return f"entry {i}: {error}"
            return None
        return self.one_value(field, v)

    def unset(self, field, v):
        # The game reads an empty clip name as no clip.
        empty = (None, "") if field["kind"] == "clip" else (None,)
        if v in empty:
            return True
        return field["list"] and any(item in empty for item in v)

    def bindings(self, where, event, bindings):
        for i, b in enumerate(bindings):
            at = f"{where}, binding {i}"
            if not isinstance(b, dict) or not {"target", "behaviour", "method"} <= set(b):
                self.problems.append(f"{at}: needs target, behaviour and method")
                continue
            type_name, method = b["behaviour"], b["method"]
            if not self.carries(b["target"], type_name):
                self.problems.append(f"{at}: object {b['target']} has no {type_name}")
                continue
            methods = self.types.get(type_name, {}).get("methods", {})
            if method not in methods:
                self.problems.append(f"{at}: unknown method {type_name}.{method}")
                continue
            arg = methods[method]
            if "arg" in b:
                if not _arg_fits(b["arg"], arg):
                    self.problems.append(f"{at}: {method} takes {arg}, not {b['arg']!r}")
            elif arg not in ("none", EVENT_VALUES.get(event)):
                self.problems.append(f"{at}: {method} needs an argument")

    def component(self, o, c):
        type_name = c["type"]
        where = f"{self.name}/{o['name']}#{o['id']}, component {type_name}"
        declared = self.types.get(type_name)
        if declared is None:
            self.problems.append(f"{where}: unknown type")
            return
        fields = declared["fields"]
        if declared["behaviour"]:
            for key in sorted(set(c) - {"type", "enabled", "fields"}):
                self.problems.append(f"{where}, field '{key}': unknown field (a behaviour's values go "
                                     f"under \"fields\")")
            values = c.get("fields", {})
        else:
            values = {k: v for k, v in c.items() if k not in ("type", "enabled")}
        for name, v in sorted(values.items()):
            field = fields.get(name)
            if field is None:
                self.problems.append(f"{where}, field '{name}': unknown field")
            elif (error := self.value(field, v)) is not None:
                self.problems.append(f"{where}, field '{name}': {error}")
            elif field["kind"] == "bindings":
                self.bindings(f"{where}, field '{name}'", name, v)
        if declared["behaviour"]:
            for name, field in fields.items():
                if field["reference"] and not field["optional"] and self.unset(field, values.get(name)):
                    self.problems.append(f"{where}, field '{name}': reference left unset")


def check_scene(scene, types, materials, sounds):
    """Every component of a written scene (SceneBuilder.to_dict()) against the game's types."""
    s = _Scene(scene, types, materials, sounds)
    for o in scene["objects"]:
        for c in o.get("components", []):
            s.component(o, c)
    return s.problems
