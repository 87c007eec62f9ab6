#!/usr/bin/env python3
"""Fails when a file of src/ includes a header from a folder above its own.

Each folder of src/ is one layer; LAYERS lists them from the bottom up, and docs/ARCHITECTURE.md
draws the same list. A file may include headers of its own folder and of the folders below it,
never of one above (upward, or sideways into a layer that stands higher in the list). A folder of
src/ that is not in the list fails too, so a new folder must be given its place.

Usage: check-layers.py [SRC_DIR]      (default: src/ beside this script's folder)
       check-layers.py --self-test    (plants an upward and a sideways include in a copy of src/
                                       and expects the check to catch both)
"""
import os
import re
import shutil
import sys
import tempfile

LAYERS = [
    "resources",    # the resource ids, the maker's settings, the menu, the pictures
    "base",         # bounded text, the log and its clocks, path limits, late-loaded libraries, data folders
    "framework",    # windows, subclassing, dialog tables and runners, the message-box seam, owner window
    "values",       # amounts and dates
    "data",         # the register in memory, the open account's state, the files, backups, exports
    "find",         # the find engine and the Find dialog
    "accessories",  # the hyperlink, the About box, the help page, the calculator
    "import",       # bank statements read, matched with the register, and applied
    "register",     # the main window, the grid, field input, the register's events and its save
    "accounts",     # the commands on whole accounts and rows
    "app",          # the entry point, the message loop, the single-instance guard, the start-up
                    # dialog, the command table
]
RANK = {name: rank for rank, name in enumerate(LAYERS)}
INCLUDE = re.compile(r'^\s*#\s*include\s+"(([^"/]+)/[^"]+)"')


def violations(src):
    found = []
    for folder in sorted(os.listdir(src)):
        if os.path.isdir(os.path.join(src, folder)) and folder not in RANK:
            found.append(f"{folder}/: a folder without a place in the layers (add it to LAYERS)")
    for directory, _, files in os.walk(src):
        for name in sorted(files):
            path = os.path.join(directory, name)
            relative = os.path.relpath(path, src).replace(os.sep, "/")
            own = relative.split("/")[0]
            if own not in RANK:
                continue
            with open(path, encoding="latin-1") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    header, target = match.group(1), match.group(2)
                    if target in RANK and RANK[target] > RANK[own]:
                        found.append(f"{relative}:{number}: {own}/ includes {header} "
                                     f"from a layer above ({target}/)")
    return found


def plant(copy, folder, include):
    with open(os.path.join(copy, folder, "Planted.cpp"), "w") as out:
        out.write(f'#include "{include}"\n')


def self_test(src):
    plants = [("values", "register/EditGrid.h", "an upward include"),
              ("find", "accessories/HelpPage.h", "a sideways include into a higher layer")]
    for folder, include, what in plants:
        with tempfile.TemporaryDirectory() as scratch:
            copy = os.path.join(scratch, "src")
            shutil.copytree(src, copy)
            plant(copy, folder, include)
            if not violations(copy):
                print(f"check-layers: {what} ({folder}/ -> {include}) was not caught")
                return 1
    print("check-layers: a planted upward and a planted sideways include are caught")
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
