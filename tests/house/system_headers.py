#!/usr/bin/env python3
"""Checks that only posix/ speaks to the operating system.

Every room of the table in docs/DESIGN.md but posix is read, and a source that includes a
header of the system rather than of C++ (unistd.h, fcntl.h, poll.h, malloc.h, signal.h and
csignal, dirent.h, sys/..., and the like) fails the check with its line: what a room needs of
the system is a function of posix/, so that a port to another system is one more room beside it.

    system_headers.py ROOT [DESIGN_MD]
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from include_arrows import SOURCES, read_table, room_of  # noqa: E402

INCLUDE = re.compile(r"^\s*#\s*include\s*<([^>]+)>")
SYSTEM = re.compile(
    r"^(sys/.*|unistd\.h|fcntl\.h|poll\.h|malloc\.h|signal\.h|csignal|dirent\.h|pwd\.h|grp\.h|"
    r"termios\.h|spawn\.h|dlfcn\.h|pthread\.h|sched\.h|syslog\.h|netdb\.h|arpa/.*|netinet/.*|"
    r"linux/.*|asm/.*|windows\.h|io\.h|direct\.h)$")
POSIX_ROOM = "posix"


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    root = argv[1]
    design = argv[2] if len(argv) == 3 else os.path.join(root, "docs", "DESIGN.md")
    table = read_table(design)
    faults = []
    checked = 0
    for top in sorted({room.split("/")[0] for room in table} - {POSIX_ROOM}):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                if room_of(path, table) == POSIX_ROOM:
                    continue
                checked += 1
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m and SYSTEM.match(m.group(1)):
                            faults.append(f"{path}:{number}: <{m.group(1)}> is the system's: "
                                          "only posix/ includes it")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print(f"{checked} files outside posix/ include no header of the system")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
