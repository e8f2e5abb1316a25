#!/usr/bin/env python3
"""The ward's art (make art): Blender, headless, builds what the game draws from the scene files.

    python3 tools/art/make_art.py [STAGE ...]    the stages in order, or only those named

Stages: textures (content/textures/), models (content/models/, the people's skinned models among
them), people (those alone), lightmaps (content/lightmaps/, the baked light; make lightmaps runs it
alone, then the scenes again). Each runs in a Blender of its own,
niced and on a few threads, since other work shares the machine. The outputs are deterministic and
committed, so neither make play nor make test needs Blender; tools/deps.sh --art installs it.
"""

import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")
STAGES = ("textures", "models", "people", "lightmaps")
# The stages a plain `make art` runs; "people" is the people's models alone, which "models" also makes.
DEFAULT_STAGES = ("textures", "models", "lightmaps")
THREADS = os.environ.get("ART_THREADS", "4")


def blender_environment():
    """Blender embeds the system's Python and finds its library by the python3 first on PATH: a Python
    that a version manager put there (and this script may run under) would hide numpy from it."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("PYENV") and k not in ("PYTHONHOME", "PYTHONPATH")}
    env["PATH"] = os.pathsep.join(p for p in env.get("PATH", "").split(os.pathsep) if "pyenv" not in p)
    return env


def run_stage(blender, stage):
    command = ["nice", "-n", "10", blender, "-b", "--factory-startup", "-t", THREADS,
               "-P", os.path.join(HERE, "blender_main.py"), "--", stage, CONTENT]
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          env=blender_environment())
    # Blender's own chatter is dropped; the stage's lines (and any Python error) are kept.
    for line in done.stdout.splitlines():
        if line.startswith(stage + ":") or "Error" in line or "Traceback" in line or line.startswith("  "):
            print(line)
    return done.returncode


def main(argv):
    stages = argv or list(DEFAULT_STAGES)
    unknown = [s for s in stages if s not in STAGES]
    if unknown:
        print(f"make_art: unknown stage {', '.join(unknown)}; the stages are {', '.join(STAGES)}",
              file=sys.stderr)
        return 2
    blender = shutil.which("blender")
    if not blender:
        print("make_art: Blender is not installed; tools/deps.sh --art installs it", file=sys.stderr)
        return 1
    for stage in STAGES:
        if stage in stages and run_stage(blender, stage) != 0:
            print(f"make_art: the {stage} stage failed", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
