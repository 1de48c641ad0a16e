#!/usr/bin/env python3
"""Fails when a subsystem folder includes the header of a subsystem above it.

Subsystems, lowest first: shell < city < computer < online < savegames. A file in
src/core/<sub>/ or src/ui/<sub>/ may include its own folder, the root of its layer and
lower subsystems, never a higher one.
"""
import os
import re
import sys

ORDER = ["shell", "city", "computer", "online", "savegames"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def subsystem_of(path, src):
    parts = os.path.relpath(path, src).split(os.sep)
    if len(parts) >= 3 and parts[0] in ("core", "ui") and parts[1] in ORDER:
        return parts[1]
    return None


def main():
    src = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src"))
    faults = []
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            own = subsystem_of(path, src)
            if own is None:
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for inc in INCLUDE.findall(text):
                for base in (root, src):
                    target = os.path.normpath(os.path.join(base, inc))
                    if os.path.exists(target):
                        break
                else:
                    continue
                theirs = subsystem_of(target, src)
                if theirs and ORDER.index(theirs) > ORDER.index(own):
                    faults.append(f"{os.path.relpath(path, src)}: includes {inc} ({theirs} is above {own})")
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
