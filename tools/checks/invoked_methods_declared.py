#!/usr/bin/env python3
"""Every delayed call names a method its type declares with VELMORA_METHOD. A delayed call takes a member
pointer, so a misspelt method does not compile; one that exists but is not declared compiles, and is only
logged and dropped when the call is made. This finds those in the source: each `invoke(&T::m, ...)`,
`is_invoking(&T::m)` and `cancel_invoke(&T::m)` under src/ whose class T has no `VELMORA_METHOD(m)`.

    python3 tools/checks/invoked_methods_declared.py      prints each one; exit 1 if any
"""

import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SRC = os.path.join(ROOT, "src")
CALL = re.compile(r"\b(invoke|is_invoking|cancel_invoke)\(\s*&(?:[\w:]*::)?(\w+)::(\w+)\s*[,)]")
COMMENT = re.compile(r"//[^\n]*")
DECLARED = re.compile(r"\bVELMORA_METHOD\(\s*(\w+)\s*\)")


def class_bodies(text):
    """{class name: its body} for each class or struct defined in the text."""
    bodies = {}
    for m in re.finditer(r"\b(?:class|struct)\s+(\w+)\b[^;{(]*\{", text):
        depth, i = 1, m.end()
        while depth and i < len(text):
            depth += {"{": 1, "}": -1}.get(text[i], 0)
            i += 1
        bodies[m.group(1)] = text[m.end():i]
    return bodies


def sources(folder):
    for base, _, files in os.walk(folder):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(base, name)
                with open(path, encoding="utf-8") as f:
                    yield path, COMMENT.sub("", f.read())


def problems(folder=SRC):
    texts = list(sources(folder))
    declared = {}
    for _, text in texts:
        for name, body in class_bodies(text).items():
            declared.setdefault(name, set()).update(DECLARED.findall(body))
    found = []
    for path, text in texts:
        for m in CALL.finditer(text):
            call, owner, method = m.groups()
            if method not in declared.get(owner, set()):
                line = text.count("\n", 0, m.start()) + 1
                found.append(f"{os.path.relpath(path, ROOT)}:{line}: {call}(&{owner}::{method}) names a method "
                             f"{owner} does not declare with VELMORA_METHOD({method})")
    return found


def main():
    found = problems()
    for line in found:
        print(line, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
