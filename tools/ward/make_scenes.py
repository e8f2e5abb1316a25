#!/usr/bin/env python3
"""Writes content/scenes/*.json: the world part, then the UI part of each scene, on one builder.

    python3 tools/ward/make_scenes.py           check the ward's facts, then write the three scenes
                                                and bake their navigation meshes (content/navigation/)
    python3 tools/ward/make_scenes.py --check   only check; exits non-zero if anything is wrong

The output is deterministic, so a regeneration without changes leaves the files as they are.
"""

import glob
import importlib
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from scene_builder import SceneBuilder, SceneError  # noqa: E402
import ui_main  # noqa: E402
import ui_menu  # noqa: E402
import surfaces  # noqa: E402
import ui_layout  # noqa: E402
import ui_splash  # noqa: E402
import world  # noqa: E402
import wiring_check  # noqa: E402
import world_facts  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")
WORLD_FIRST_ID = 1


def build_scenes():
    """The three scenes, each built world first and UI second."""
    main = SceneBuilder("Scene_fps_fix", WORLD_FIRST_ID)
    world.build_main(main)
    ui_main.build_main_ui(main)

    menu = SceneBuilder("scene_menu_awal", WORLD_FIRST_ID)
    world.build_menu(menu)
    ui_menu.build_menu_ui(menu)

    splash = SceneBuilder("splash", WORLD_FIRST_ID)
    world.build_splash(splash)
    ui_splash.build_splash_ui(splash)

    # Then each behaviour area's wiring, tools/ward/wire_*.py, in name order.
    for path in sorted(glob.glob(os.path.join(HERE, "wire_*.py"))):
        wire = importlib.import_module(os.path.splitext(os.path.basename(path))[0])
        for function, scene in (("wire_main", main), ("wire_menu", menu), ("wire_splash", splash)):
            if hasattr(wire, function):
                getattr(wire, function)(scene)
    return [main, menu, splash]


def _load(name):
    with open(os.path.join(CONTENT, name), encoding="utf-8") as f:
        return json.load(f)


def check(scenes, types):
    """What is wrong with the scenes; `types` (wiring_check.load_types()) checks every component
    against the game's own declarations, None leaves that out."""
    materials = _load("materials.json")
    sounds = _load("sounds.json")
    problems = world_facts.check_main(scenes[0])
    for b in scenes:
        problems += ui_layout.overlapping_controls(b)
        try:
            scene = b.to_dict()     # resolves every reference and checks ids, parents, tags and layers
        except SceneError as e:
            problems.append(str(e))
            continue
        if types is not None:
            problems += wiring_check.check_scene(scene, types, materials, sounds)
        problems += [f"{b.scene_name}: {p}" for p in surfaces.coplanar_tops(
            scene, materials, world_facts.EYE, world_facts.NEVER_SEEN_TOGETHER)]
    return problems


def main(argv):
    only_check = "--check" in argv[1:]
    try:
        scenes = build_scenes()
    except SceneError as e:
        print(f"make_scenes: {e}", file=sys.stderr)
        return 1
    try:
        types = wiring_check.load_types()
    except wiring_check.TypesUnavailable as e:
        print(f"make_scenes: the wiring is not checked against the game's types: {e}")
        types = None
    problems = check(scenes, types)
    if problems:
        for p in problems:
            print(f"make_scenes: {p}", file=sys.stderr)
        return 1
    if not only_check:
        for b in scenes:
            b.write(os.path.join(CONTENT, "scenes", b.scene_name + ".json"))
            print(f"wrote content/scenes/{b.scene_name}.json ({len(b.objects)} objects)")
        return bake_navigation()
    return 0


def bake_navigation():
    """The scenes' navigation meshes follow their colliders: baked again by the built baker."""
    baker = os.path.join(ROOT, os.environ.get("BUILD_DIR", "build"), "velmora_bake_navigation")
    if not os.path.exists(baker):
        print("make_scenes: no navigation baker built yet; run `make navigation` and commit "
              "content/navigation/ (a test fails while it is stale)")
        return 0
    return subprocess.call([baker, CONTENT])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
