#!/usr/bin/env python3
"""Prints deb-src entries (deb822) for the Debian archives this machine's apt already uses.

Reads apt's own configuration at run time (sources.list and sources.list.d/), so no mirror address
is ever written into the repository: the source packages come from wherever the machine's binary
packages come from. Entries that are disabled are skipped.
"""
import glob
import os
import subprocess
import sys


def apt_config(name, default):
    try:
        out = subprocess.run(["apt-config", "shell", "v", name], capture_output=True, text=True,
                             check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return default
    # apt-config shell prints v='value'
    return out.partition("=")[2].strip().strip("'") or default


def deb822_stanzas(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for block in text.split("\n\n"):
        fields = {}
        for line in block.splitlines():
            if line.startswith("#") or ":" not in line or line[:1].isspace():
                continue
            key, _, value = line.partition(":")
            fields[key.strip().lower()] = value.strip()
        if fields:
            yield fields


def one_line_entries(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if len(words) >= 3 and words[0] == "deb":
                options = ""
                if words[1].startswith("["):
                    end = next(i for i, w in enumerate(words) if w.endswith("]"))
                    options = " ".join(words[1:end + 1])
                    words = [words[0]] + words[end + 1:]
                signed = ""
                for option in options.strip("[]").split():
                    if option.startswith("signed-by="):
                        signed = option.partition("=")[2]
                yield {"uris": words[1], "suites": words[2], "components": " ".join(words[3:]),
                       "signed-by": signed}


def main():
    etc = "/" + apt_config("Dir::Etc", "etc/apt").strip("/")
    source_list = os.path.join(etc, apt_config("Dir::Etc::sourcelist", "sources.list"))
    parts = os.path.join(etc, apt_config("Dir::Etc::sourceparts", "sources.list.d"))
    entries = []
    if os.path.isfile(source_list):
        entries += list(one_line_entries(source_list))
    for path in sorted(glob.glob(os.path.join(parts, "*.list"))):
        entries += list(one_line_entries(path))
    for path in sorted(glob.glob(os.path.join(parts, "*.sources"))):
        for fields in deb822_stanzas(path):
            if "deb" in fields.get("types", "").split() and fields.get("enabled", "yes") != "no":
                entries.append(fields)
    if not entries:
        sys.exit("deb_src_entries: apt has no deb entries to take the archive's address from")
    for fields in entries:
        print("Types: deb-src")
        print("URIs: " + fields["uris"])
        print("Suites: " + fields["suites"])
        print("Components: " + fields.get("components", "main"))
        if fields.get("signed-by"):
            print("Signed-By: " + fields["signed-by"])
        print()


if __name__ == "__main__":
    main()
