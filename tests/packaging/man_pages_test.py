#!/usr/bin/env python3
"""The French manual pages hold everything the English ones do: the same commands, the same
options, the same keys (Ctrl+Shift is Ctrl+Maj in French), and the same words a reader looks
for (textconv); and both pages of the editor give the upload's key, Ctrl+U.

    man_pages_test.py MAN_DIR
"""
import os
import re
import sys


def facts(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    plain = text.replace("\\-", "-").replace("\\(em", "—")
    found = set()
    found |= {"command " + c for c in re.findall(r"^\.B zunavrexc (\w+)", plain, re.M)}
    found |= {"option " + o for o in re.findall(r"(?<![\w-])(--[a-z][a-z-]*(?:=[a-z]+)?)", plain)}
    found |= {"option " + o for o in re.findall(r"^\.(?:B|BR|BI|IP|TP)?\s*\\?f?B?(-[a-zA-Z])\b", plain, re.M)}
    keys = re.findall(r"Ctrl\+(?:Shift\+|Maj\+)?[A-Z0-9]\w*", plain)
    found |= {"key " + k.replace("Shift+", "Maj+") for k in keys}
    for word in ("textconv",):
        if word in plain:
            found.add("word " + word)
    return found


def main():
    man = sys.argv[1]
    faults = []
    for page in sorted(os.listdir(man)):
        if not page.endswith((".1", ".1.in")):
            continue
        french = os.path.join(man, "fr", page)
        if not os.path.exists(french):
            continue
        missing = facts(os.path.join(man, page)) - facts(french)
        for fact in sorted(missing):
            faults.append(f"fr/{page} lacks the {fact}")
    for page in ("zunavrex.1.in", os.path.join("fr", "zunavrex.1.in")):
        if "key Ctrl+U" not in facts(os.path.join(man, page)):
            faults.append(f"{page} lacks the key Ctrl+U")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
