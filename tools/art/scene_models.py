"""Which models the ward's scenes ask for, and the size each must fill.

A MeshRenderer whose mesh is not one of the engine's primitives names a model: the file
content/models/NAME.glb. Like a primitive, a model fills the unit box round its object's origin and
the renderer's size stretches it to metres, so the art tools build each model at the size the scene
gives it (read here from the scene files, as tools/ward wrote them) and store it shrunk by that size.
Every renderer that names one model must give it the same size. A skinned renderer's model (a person,
tools/art/models_people.py) is not stretched: it stands in its person's frame, moved by its joints.

Plain Python: the art tools run it inside Blender, the tests without it.
"""

import json
import os

PRIMITIVES = ("cube", "plane", "quad", "screen_box", "cylinder", "sphere", "capsule")


class ModelError(Exception):
    pass


def _renderers(scene):
    for o in scene["objects"]:
        for c in o.get("components", []):
            if c.get("type") == "MeshRenderer":
                yield o, c


def models_of(scene_files):
    """{model name: (size, [(scene, object name), ...])} over the scene files, in name order."""
    found = {}
    for path in sorted(scene_files):
        with open(path, encoding="utf-8") as f:
            scene = json.load(f)
        for o, c in _renderers(scene):
            mesh = c.get("mesh", "cube")
            if mesh in PRIMITIVES or c.get("skinned"):
                continue
            size = tuple(float(x) for x in c.get("size", (1, 1, 1)))
            where = (scene["scene"], o["name"])
            if mesh in found:
                known, users = found[mesh]
                if any(abs(a - b) > 1e-4 for a, b in zip(known, size)):
                    raise ModelError(f"{where[0]}/{where[1]}: model {mesh} at size {size}, but "
                                     f"{users[0][0]}/{users[0][1]} has it at {known}")
                users.append(where)
            else:
                found[mesh] = (size, [where])
    return dict(sorted(found.items()))


def people_of(scene_files):
    """The skinned models the scenes name, sorted."""
    found = set()
    for path in sorted(scene_files):
        with open(path, encoding="utf-8") as f:
            scene = json.load(f)
        found.update(c["mesh"] for _, c in _renderers(scene) if c.get("skinned") and c.get("mesh") not in PRIMITIVES)
    return sorted(found)


def builder_name(model, builders):
    """Which builder makes a model: the one of its own name, or the longest builder name it starts
    with and an underscore (a door leaf 80 cm wide is "daun_pintu_80"); None when none does."""
    if model in builders:
        return model
    return max((k for k in builders if model.startswith(k + "_")), key=len, default=None)


def scene_files(content_dir):
    folder = os.path.join(content_dir, "scenes")
    return [os.path.join(folder, n) for n in sorted(os.listdir(folder)) if n.endswith(".json")]
