"""The models stage: every model the ward's scenes name, built at its size and written as
content/models/NAME.glb, and the people's skinned models; a model file no scene names any more is
removed."""

import os
import sys

import models_furniture
import models_hands
import models_wall
import models_ward
import shapes
from scene_models import builder_name, models_of, people_of, scene_files, ModelError

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ward"))

BUILDERS = {**models_ward.MODELS, **models_furniture.MODELS, **models_hands.MODELS, **models_wall.MODELS}


def builder_for(name):
    return BUILDERS.get(builder_name(name, BUILDERS))


def run(content):
    try:
        wanted = models_of(scene_files(content))
    except ModelError as e:
        print(f"models: {e}")
        return 1
    out = os.path.join(content, "models")
    os.makedirs(out, exist_ok=True)
    missing = [name for name in wanted if builder_for(name) is None]
    if missing:
        print(f"models: no builder for {', '.join(missing)}")
        return 1
    for name, (size, users) in wanted.items():
        shapes.reset()
        obj = builder_for(name)(size)
        shapes.turn(obj, models_furniture.TURNS.get(name, 0))
        shapes.finish(obj, size)
        path = os.path.join(out, name + ".glb")
        shapes.export(obj, path)
        print(f"models: {name} {size} for {len(users)} object(s), {len(obj.data.polygons)} faces")
    people = run_people(content, "models")
    for stale in sorted(os.listdir(out)):
        if stale.endswith(".glb") and stale[:-4] not in wanted and stale[:-4] not in people:
            os.remove(os.path.join(out, stale))
            print(f"models: removed {stale}, which no scene names")
    return 0


def run_people(content, stage="people"):
    """The people's skinned models the scenes name; returns their names."""
    import models_people   # numpy, which Blender's Python has

    people = people_of(scene_files(content))
    for name, triangles in models_people.run(os.path.join(content, "models"), people):
        print(f"{stage}: {name} (skinned), {triangles} triangles")
    return people
