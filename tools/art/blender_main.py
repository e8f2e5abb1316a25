"""Runs inside Blender (make art calls it through tools/art/make_art.py): builds one stage of the
ward's art and writes it under content/.

    blender -b --factory-startup -t 4 -P tools/art/blender_main.py -- STAGE CONTENT_DIR

Stages: "textures" (the surfaces' pictures, content/textures/) and "models" (every model the scenes
name, content/models/NAME.glb, the people's among them), "people" (the people's skinned models
alone) and "lightmaps" (the baked light, content/lightmaps/).
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)


def main(argv):
    args = argv[argv.index("--") + 1:] if "--" in argv else []
    if len(args) != 2:
        print("usage: blender -b -P blender_main.py -- STAGE CONTENT_DIR", file=sys.stderr)
        return 2
    stage, content = args
    if stage == "textures":
        import stage_textures
        return stage_textures.run(content)
    if stage == "lightmaps":
        import stage_lightmaps
        return stage_lightmaps.run(content)
    if stage == "models":
        import stage_models
        return stage_models.run(content)
    if stage == "people":
        import stage_models
        stage_models.run_people(content)
        return 0
    print(f"blender_main: unknown stage {stage}", file=sys.stderr)
    return 2


if __name__ == "__main__":
    code = main(sys.argv)
    sys.stdout.flush()
    # Blender keeps running after a script unless told to stop, and reports 0 whatever the script did.
    os._exit(code)
