#!/usr/bin/env python3
"""The front end talks only to the engine: no file of the desktop's window, renderer, sound output or
input (src/app/desktop, src/app/audio) includes a header of a game behaviour, directly or through
another game header. Game headers that only name things (the stored keys, the player's settings
readers) may be read; the program's entry (src/app/main.cpp) may register the game's types.

    python3 tools/checks/front_end_includes.py      prints each include that breaks it; exit 1 if any
"""

import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SRC = os.path.join(ROOT, "src")
FRONT_END = ("app/desktop", "app/audio")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
# What makes a header a behaviour's: the engine's behaviour bases, or a class built on one.
BEHAVIOUR_BASES = ("engine/core/behaviour.h", "engine/components/screen_effect.h", "engine/ui/pointer_handler.h")
BEHAVIOUR_CLASS = re.compile(r"class\s+\w+\s*(final\s*)?:\s*public\s+(Behaviour|ScreenEffect)\b")


def includes(path):
    with open(path, encoding="utf-8") as f:
        return INCLUDE.findall(f.read())


def behaviour_reason(header, seen):
    """Why the game header declares or brings in a behaviour, or None."""
    if header in seen:
        return None
    seen.add(header)
    path = os.path.join(SRC, header)
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if BEHAVIOUR_CLASS.search(text):
        return f"{header} declares a behaviour"
    for included in INCLUDE.findall(text):
        if included in BEHAVIOUR_BASES:
            return f"{header} includes {included}"
        if included.startswith("game/"):
            reason = behaviour_reason(included, seen)
            if reason:
                return f"{header} includes {reason}"
    return None


def problems():
    found = []
    for folder in FRONT_END:
        for base, _, files in os.walk(os.path.join(SRC, folder)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(base, name)
                for header in includes(path):
                    if not header.startswith("game/"):
                        continue
                    reason = behaviour_reason(header, set())
                    if reason:
                        found.append(f"{os.path.relpath(path, ROOT)}: {reason}")
    return found


def main():
    found = problems()
    for line in found:
        print(f"the front end reaches into a game behaviour: {line}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
