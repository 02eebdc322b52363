#!/usr/bin/env python3
"""Every option of zunavrexc's command table is in the manual pages, in both languages: in the
SYNOPSIS source (man/zunavrexc.synopsis, which both pages are built from) under its command,
and with an entry in the OPTIONS section of the English page and of the French one; and the
SYNOPSIS names no option the command does not take.

    man_options_test.py COMMAND_TABLE_CPP MAN_DIR
"""
import os
import re
import sys

OPTION = r"(?<![\w-])(--?[a-z][a-z-]*(?:=[a-z]+)?)"


def command_table(path):
    """Each command's option names, from the table's source, in order."""
    with open(path, encoding="utf-8") as f:
        source = f.read()
    constants = dict(re.findall(r'const OptionSpec (k\w+)\{\s*\.name = "([^"]+)"', source))
    body = source[source.index("CommandTable()"):]
    table = {}
    for name, fields in re.findall(r'\{\.name = "([\w-]+)",(.*?)\.run = ', body, re.S):
        options = []
        for literal, constant in re.findall(r'\.name = "([^"]+)"|\b(k[A-Z]\w*)\b', fields):
            if literal:
                options.append(literal)
            elif constant in constants:
                options.append(constants[constant])
        table[name] = options
    return table


def plain(text):
    return text.replace("\\-", "-")


def synopsis(path):
    """The options each command's block of the SYNOPSIS source names."""
    with open(path, encoding="utf-8") as f:
        text = plain("".join(line for line in f if not line.startswith("#")))
    blocks = {}
    for block in text.split(".br\n"):
        match = re.match(r"\.B zunavrexc (\w+)", block)
        if not match:
            continue
        # "--format=text | csv | json" names three formats.
        block = re.sub(r"--format=(\w+)((?:\s*\|\s*\w+\b(?!\.))+)",
                       lambda m: " | ".join("--format=" + w
                                            for w in [m.group(1)] + re.findall(r"\w+", m.group(2))),
                       block)
        blocks[match.group(1)] = set(re.findall(OPTION, block))
    return blocks


def documented_options(path):
    """The options that head an entry of the page's OPTIONS section."""
    with open(path, encoding="utf-8") as f:
        text = plain(f.read())
    section = text.split("\n.SH OPTIONS\n", 1)[1].split("\n.SH ", 1)[0]
    heads = re.findall(r"^\.TP\n(.*)$", section, re.M)
    return {option for head in heads for option in re.findall(OPTION, head)}


def main():
    table = command_table(sys.argv[1])
    man = sys.argv[2]
    blocks = synopsis(os.path.join(man, "zunavrexc.synopsis"))
    faults = []
    if len(table) < 10:
        faults.append(f"the command table reads as {len(table)} commands only")
    for command, options in table.items():
        if command.startswith("-"):
            continue
        named = blocks.get(command)
        if named is None:
            faults.append(f"the SYNOPSIS lacks the command {command}")
            continue
        for option in options:
            if option not in named:
                faults.append(f"the SYNOPSIS lacks {command}'s option {option}")
        for option in sorted(named - set(options)):
            faults.append(f"the SYNOPSIS gives {command} the option {option} it does not take")
    every = {o for options in table.values() for o in options}
    every |= {c for c in table if c.startswith("-")}
    for page in ("zunavrexc.1.in", os.path.join("fr", "zunavrexc.1.in")):
        documented = documented_options(os.path.join(man, page))
        for option in sorted(every - documented):
            faults.append(f"{page} has no OPTIONS entry for {option}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
