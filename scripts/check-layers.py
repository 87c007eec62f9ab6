#!/usr/bin/env python3
"""Fails when a file of src/ includes a header from a folder above its own layer.

The layers, top to bottom (docs/ARCHITECTURE.md draws them):
  application   accounts/, ui/register/        the account operations and the register window
  services      find/, accessories/            the search and its dialog, the About box
  core          data/, values/                 the register, the files, amounts and dates
  framework     ui/framework/                  windows, subclassing, dialogs, the owner window
                                               and the message-box seam the files report through
  shell/ is the entry point and the base (log, paths, bounded text): any layer may include it,
  and it may include any layer. resources/ holds the resource ids and may be included anywhere.
A folder may include its own layer and the layers below it.

Usage: check-layers.py [SRC_DIR]      (default: src/ beside this script's folder)
       check-layers.py --self-test    (plants a violation in a copy and expects the check to fail)
"""
import os
import re
import shutil
import sys
import tempfile

LAYER = {
    "ui/framework": 0,
    "values": 1, "data": 1,
    "find": 2, "accessories": 2, "import": 2,
    "accounts": 3, "ui/register": 3,
}
FREE = {"shell", "resources"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if parts[0] == "ui" else parts[0]


def violations(src):
    found = []
    for directory, _, files in os.walk(src):
        for name in sorted(files):
            path = os.path.join(directory, name)
            own = folder_of(os.path.relpath(path, src).replace(os.sep, "/"))
            if own in FREE or own not in LAYER:
                continue
            with open(path, encoding="latin-1") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match or "/" not in match.group(1):
                        continue
                    target = folder_of(match.group(1))
                    if target in LAYER and LAYER[target] > LAYER[own]:
                        found.append(f"{os.path.relpath(path, src)}:{number}: {own}/ includes "
                                     f"{match.group(1)} from a higher layer ({target}/)")
    return found


def self_test(src):
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, "src")
        shutil.copytree(src, copy)
        planted = os.path.join(copy, "values", "Planted.cpp")
        with open(planted, "w") as out:
            out.write('#include "ui/register/EditGrid.h"\n')
        if not violations(copy):
            print("check-layers: the planted include of ui/register/ from values/ was not caught")
            return 1
    print("check-layers: a planted violation is caught")
    return 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    args = [a for a in sys.argv[1:] if a != "--self-test"]
    src = args[0] if args else os.path.join(here, "..", "src")
    if "--self-test" in sys.argv[1:]:
        return self_test(src)
    found = violations(src)
    for line in found:
        print(line)
    print(f"check-layers: {len(found)} include(s) against the layering")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
