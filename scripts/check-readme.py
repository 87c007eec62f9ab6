#!/usr/bin/env python3
"""Holds the README to being the user's page.

- It opens with the title and one block of exactly two commands: run.sh and test.sh.
- Its sections are the user's; the developer's (building, where things are, the proofs, the
  benchmarks) are in docs/DEVELOPING.md, and the README points there.
- Every picture and file both pages name by a relative link exists.

Usage: check-readme.py [ROOT]   (default: the tree this script is in)
"""
import os
import re
import sys

DEVELOPER_SECTIONS = ["Building by hand", "Where things are", "Proofs that nothing is lost", "Benchmarks",
                      "Benchmark through the real window"]
LINK = re.compile(r"\]\(([^)#\s]+)\)")


def problems(root):
    found = []
    readme = open(os.path.join(root, "README.md"), encoding="utf-8").read()
    developing_path = os.path.join(root, "docs", "DEVELOPING.md")
    developing = open(developing_path, encoding="utf-8").read() if os.path.exists(developing_path) else ""
    head = re.match(r"# Tarvellan\n\n```sh\n(.*?)```\n", readme, re.S)
    if not head:
        found.append("README.md does not open with the title and a block of commands")
    else:
        commands = [line.split("#")[0].strip() for line in head.group(1).splitlines() if line.strip()]
        if commands != ["bash scripts/run.sh", "bash scripts/test.sh"]:
            found.append(f"README.md's first block holds {commands}, not run.sh and test.sh")
    headings = re.findall(r"^##+ (.+)$", readme, re.M)
    for section in DEVELOPER_SECTIONS:
        if section in headings:
            found.append(f"README.md holds the developer's section \"{section}\"")
        if f"## {section}\n" not in developing:
            found.append(f"docs/DEVELOPING.md lacks the section \"{section}\"")
    if "docs/DEVELOPING.md" not in readme:
        found.append("README.md does not point to docs/DEVELOPING.md")
    for page, text, base in (("README.md", readme, root), ("docs/DEVELOPING.md", developing, os.path.join(root, "docs"))):
        for target in LINK.findall(text):
            if "://" in target:
                continue
            if not os.path.exists(os.path.normpath(os.path.join(base, target))):
                found.append(f"{page} links to {target}, which does not exist")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    found = problems(root)
    for line in found:
        print(line)
    print(f"check-readme: {len(found)} problem(s)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
