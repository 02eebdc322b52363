#!/usr/bin/env python3
"""Checks a translation file against the sources:
    check_translations.py LUPDATE FILE.ts CONTEXTS SOURCE...

- the file is up to date: lupdate, run over the sources into a copy, finds no text the file
  lacks and none it holds in excess (else: cmake --build BUILD --target update_translations);
- every text of the contexts named in CONTEXTS (comma-separated: the catalogs translated whole)
  has a finished translation;
- every finished translation keeps its source's %1..%9 placeholders, each as many times, its
  line breaks, and fits in Windows-1252 (the core's encoding);
- the catalogs (the sources named *_texts.cpp) hand every text to the translation: no
  CatalogText without its context, no text given to a message helper (Message, UploadMessage)
  or to QStringLiteral without going through CatalogText or QCoreApplication::translate, since
  such a text would be found by no translator (and, in the core, not converted to
  Windows-1252)."""

import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def messages(path):
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("obsolete", "vanished"):
                continue
            text = translation.text if translation is not None else None
            finished = kind != "unfinished" and bool(text)
            found[(name, message.findtext("source") or "")] = text if finished else None
    return found


def placeholders(text):
    return collections.Counter(re.findall(r"%[1-9]", text))


UNTRANSLATED = [
    (re.compile(r'\bCatalogText\(\s*"(?![a-z_]+",)'), "CatalogText without a context"),
    (re.compile(r'\b(?:Upload)?Message\(\s*"'), "a text given to a message helper as it is"),
    (re.compile(r'QStringLiteral\(\s*"[^"]*[A-Za-z\u00C0-\u00FF]{2,}'), "a text outside the translation"),
]


def untranslated(sources):
    faults = []
    for source in sources:
        if not source.endswith("_texts.cpp"):
            continue
        with open(source, encoding="utf-8") as f:
            text = f.read()
        for pattern, why in UNTRANSLATED:
            for found in pattern.finditer(text):
                number = text.count("\n", 0, found.start()) + 1
                faults.append("%s:%d: %s: %s" % (source, number, why,
                                                 " ".join(found.group(0).split())))
    return faults


def main(lupdate, ts_file, contexts, sources):
    faults = untranslated(sources)
    committed = messages(ts_file)
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(ts_file))
        shutil.copyfile(ts_file, copy)
        run = subprocess.run([lupdate, "-tr-function-alias", "QT_TRANSLATE_NOOP+=CatalogText",
                              "-locations", "none", "-no-obsolete", *sources, "-ts", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr)
            return 1
        current = messages(copy)
    for key in sorted(set(current) - set(committed)):
        faults.append("not in the translation file (run the update_translations target): %s: %r"
                      % key)
    for key in sorted(set(committed) - set(current)):
        faults.append("no longer in the sources (run the update_translations target): %s: %r"
                      % key)
    whole = set(filter(None, contexts.split(",")))
    for (context, source), translation in sorted(committed.items()):
        if translation is None:
            if context in whole:
                faults.append("no English translation: %s: %r" % (context, source))
            continue
        if placeholders(translation) != placeholders(source):
            faults.append("placeholders differ: %s: %r -> %r" % (context, source, translation))
        if translation.count("\n") != source.count("\n"):
            faults.append("line breaks differ: %s: %r -> %r" % (context, source, translation))
        try:
            translation.encode("cp1252")
        except UnicodeEncodeError:
            faults.append("not in Windows-1252: %s: %r" % (context, translation))
    for fault in faults:
        print(fault)
    print("%d texts, %d translated, %d faults" % (
        len(committed), sum(1 for t in committed.values() if t is not None), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]))
