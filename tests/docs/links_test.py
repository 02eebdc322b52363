#!/usr/bin/env python3
"""The README is a front page and the reference lives in docs/: every relative link of the README
and of docs/*.md reaches a file of the repository (and its heading, when it names one), and the
README's first screen tells how to install, start and test.

    links_test.py REPOSITORY
"""

import os
import re
import sys

LINK = re.compile(r"\]\(([^)\s]+)\)")
FIRST_SCREEN = 40  # lines


def slug(heading):
    """A heading's anchor, as the repository's web pages make it."""
    text = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return text.replace(" ", "-")


def anchors(path):
    """The headings' anchors of a page, and those it names itself (<a name="...">)."""
    found = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            found.update(re.findall(r'<a name="([^"]+)">', line))
            if line.startswith("#"):
                found.add(slug(re.sub(r"<[^>]*>", "", line.lstrip("#"))))
    return found


def main(argv):
    root = argv[1]
    pages = [os.path.join(root, "README.md")]
    docs = os.path.join(root, "docs")
    pages += sorted(os.path.join(docs, n) for n in os.listdir(docs) if n.endswith(".md"))
    faults = []
    for page in pages:
        with open(page, encoding="utf-8") as f:
            text = f.read()
        for target in LINK.findall(text):
            if re.match(r"^[a-z]+:", target):
                continue
            path, _, anchor = target.partition("#")
            where = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
            name = os.path.relpath(page, root)
            if not os.path.exists(where):
                faults.append(f"{name}: the link {target} reaches no file")
            elif anchor and where.endswith(".md") and anchor not in anchors(where):
                faults.append(f"{name}: the link {target} reaches no heading")
    with open(pages[0], encoding="utf-8") as f:
        first = "".join(f.readlines()[:FIRST_SCREEN])
    for command in ("scripts/package", "sudo apt-get install ./build-package/zunavrex_*.deb",
                    "scripts/run", "scripts/test"):
        if command not in first:
            faults.append(f"README.md: '{command}' is not in its first {FIRST_SCREEN} lines")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
