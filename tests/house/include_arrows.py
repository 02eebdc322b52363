#!/usr/bin/env python3
"""Checks the arrows between the product's rooms against the table in docs/DESIGN.md.

Reads the table whose header is "| room | may include |" (one row a room, the rooms it may
include in backticks), then every `#include "room/..."` in the rooms' sources, and fails on an
include that the table does not allow, on a source folder of a room the table does not name
and on a circle in the table itself. A file belongs to the longest room that is a prefix of its
path, so `ui/listing/listing_box.h` is in `ui/listing` and `ui/main.cpp` in `ui`.

    include_arrows.py ROOT [DESIGN_MD]
"""

import os
import re
import sys

HEADER = re.compile(r"^\|\s*room\s*\|\s*may include\s*\|\s*$")
ROW = re.compile(r"^\|\s*`([^`]+)`\s*\|(.*)\|\s*$")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".cc")


def read_table(design):
    """The table's rows as {room: set of rooms it may include}."""
    with open(design, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for start, line in enumerate(lines):
        if HEADER.match(line):
            break
    else:
        raise SystemExit(f"{design}: no table with the header '| room | may include |'")
    table = {}
    for line in lines[start + 2:]:
        m = ROW.match(line)
        if not m:
            break
        room = m.group(1)
        if room in table:
            raise SystemExit(f"{design}: the room {room} has two rows")
        table[room] = set(re.findall(r"`([^`]+)`", m.group(2)))
    if not table:
        raise SystemExit(f"{design}: the table of arrows has no rows")
    for room, targets in table.items():
        for target in targets:
            if target not in table:
                raise SystemExit(f"{design}: {room} may include {target}, which has no row")
    return table


def circle(table):
    """A circle of arrows in the table as a list of rooms, or None."""
    state = {}

    def visit(room, path):
        state[room] = "open"
        for target in sorted(table[room]):
            if state.get(target) == "open":
                return path[path.index(target):] + [target] if target in path else [room, target]
            if target not in state:
                found = visit(target, path + [target])
                if found:
                    return found
        state[room] = "done"
        return None

    for room in sorted(table):
        if room not in state:
            found = visit(room, [room])
            if found:
                return found
    return None


def room_of(path, rooms):
    """The longest room whose folder holds `path`, or None."""
    best = None
    for room in rooms:
        if path.startswith(room + "/") and (best is None or len(room) > len(best)):
            best = room
    return best


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    root = argv[1]
    design = argv[2] if len(argv) == 3 else os.path.join(root, "docs", "DESIGN.md")
    table = read_table(design)
    faults = []
    found = circle(table)
    if found:
        faults.append(f"{design}: the table's arrows make a circle: {' -> '.join(found)}")
    tops = {room.split("/")[0] for room in table}
    checked = 0
    for top in sorted(tops):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                room = room_of(path, table)
                if os.path.dirname(path) != room:
                    faults.append(f"{path}: its folder {os.path.dirname(path)} is no room of "
                                  "the table")
                checked += 1
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m or "/" not in m.group(1):
                            continue
                        included = m.group(1)
                        if included.split("/")[0] not in tops:
                            continue
                        target = room_of(included, table)
                        if target == room:
                            continue
                        if target is None or target not in table[room]:
                            faults.append(f"{path}:{number}: {room} may not include "
                                          f"{target or included} ({included})")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print(f"{checked} files of {len(table)} rooms keep to the table of arrows")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
