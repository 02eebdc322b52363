#!/usr/bin/env python3
"""The arrow check on small trees: what it lets through and what it refuses."""

import contextlib
import io
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import include_arrows  # noqa: E402

TABLE = """# Rooms

| room | may include |
| --- | --- |
| `low` | |
| `mid` | `low` |
| `top` | `mid`, `low` |
| `top/inner` | `low` |

After the table.
"""

# name, the table, the files {path: text}, the expected status, a text the report holds
CASES = [
    ("arrows down pass", TABLE,
     {"low/a.h": "", "mid/b.cpp": '#include "low/a.h"\n#include "mid/b.h"\n',
      "top/main.cpp": '#include "mid/b.h"\n#include <vector>\n#include "generated.h"\n',
      "top/inner/c.cpp": '#include "low/a.h"\n'}, 0, "keep to the table"),
    ("an arrow up fails", TABLE,
     {"low/a.cpp": '// first\n#include "mid/b.h"\n'}, 1, "low/a.cpp:2: low may not include mid"),
    ("a sibling room not in the row fails", TABLE,
     {"top/inner/c.cpp": '#include "top/d.h"\n'}, 1, "top/inner may not include top"),
    ("the longer room is the one reached", TABLE,
     {"mid/b.cpp": '#include "top/inner/c.h"\n'}, 1, "mid may not include top/inner"),
    ("a folder without a row fails", TABLE,
     {"top/other/d.cpp": ""}, 1, "its folder top/other is no room"),
    ("a circle in the table fails", TABLE.replace("| `low` | |", "| `low` | `top` |"),
     {"low/a.h": ""}, 1, "make a circle"),
    ("a row naming an unknown room fails", TABLE.replace("| `low` | |", "| `low` | `gone` |"),
     {"low/a.h": ""}, 1, "gone, which has no row"),
]


def run(table, files):
    with tempfile.TemporaryDirectory() as root:
        os.mkdir(os.path.join(root, "docs"))
        with open(os.path.join(root, "docs", "DESIGN.md"), "w", encoding="utf-8") as f:
            f.write(table)
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        report = io.StringIO()
        with contextlib.redirect_stdout(report), contextlib.redirect_stderr(report):
            try:
                status = include_arrows.main(["include_arrows.py", root])
            except SystemExit as stop:
                print(stop.code, file=sys.stderr)
                status = 1
        return status, report.getvalue()


def main():
    failures = 0
    for name, table, files, status, text in CASES:
        got, report = run(table, files)
        if got != status or text not in report:
            failures += 1
            print(f"FAIL {name}: status {got} (expected {status}), report:\n{report}")
        else:
            print(f"ok   {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
