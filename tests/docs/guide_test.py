#!/usr/bin/env python3
"""The HTML guide as built: every heading has an anchor that its contents list links to, every
link inside the page lands on an anchor, every picture and linked file is there, every
command of the manual pages' synopsis is in the guide, its tables are tables (no "| ... |"
line left as text), and every placeholder the Markdown writes ("\\<X>") shows as text.

    guide_test.py GUIDE.html GUIDE.md ZUNAVREXC MANPAGE...
"""
import html.parser
import os
import re
import subprocess
import sys


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.headings = []  # (level, anchor or None, text)
        self.anchors = set()
        self.links = []  # (href, inside the contents list)
        self.images = []
        self._heading = None
        self._contents_depth = 0  # >0 inside the list that follows the "sommaire" heading
        self._after_contents_heading = False
        self.tags = set()
        self.tables = 0
        self.text_lines = []  # the lines of text outside code
        self._code_depth = 0
        self.text = ""

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        self.tags.add(tag)
        if tag == "table":
            self.tables += 1
        if tag in ("pre", "code"):
            self._code_depth += 1
        if re.fullmatch(r"h[1-6]", tag):
            self._heading = [int(tag[1]), None, ""]
        if tag == "a" and "name" in a:
            self.anchors.add(a["name"])
            if self._heading is not None and self._heading[1] is None:
                self._heading[1] = a["name"]
        if tag == "a" and "href" in a:
            self.links.append((a["href"], self._contents_depth > 0))
        if tag == "img":
            self.images.append(a.get("src", ""))
        if tag == "ul" and (self._contents_depth or self._after_contents_heading):
            self._contents_depth += 1
            self._after_contents_heading = False

    def handle_endtag(self, tag):
        if tag in ("pre", "code") and self._code_depth:
            self._code_depth -= 1
        if self._heading is not None and tag == f"h{self._heading[0]}":
            self.headings.append(tuple(self._heading))
            self._after_contents_heading = self._heading[1] == "sommaire"
            self._heading = None
        if tag == "ul" and self._contents_depth:
            self._contents_depth -= 1

    def handle_data(self, data):
        self.text += data
        if not self._code_depth:
            self.text_lines.extend(data.splitlines())
        if self._heading is not None:
            self._heading[2] += data


def main():
    guide, source, zunavrexc, manpages = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    page = Page()
    with open(guide, encoding="utf-8") as f:
        text = f.read()
    page.feed(text)
    faults = []
    contents = {href[1:] for href, inside in page.links if inside and href.startswith("#")}
    if len(page.headings) < 20:
        faults.append(f"only {len(page.headings)} headings")
    for level, anchor, title in page.headings:
        if anchor is None:
            faults.append(f"heading without an anchor: {title}")
        elif level > 1 and anchor != "sommaire" and anchor not in contents:
            faults.append(f"heading not in the contents: {title} (#{anchor})")
    for href, _ in page.links:
        if href.startswith("#"):
            if href[1:] not in page.anchors:
                faults.append(f"link to a missing anchor: {href}")
        elif not re.match(r"[a-z]+:", href):
            if not os.path.exists(os.path.join(os.path.dirname(guide), href)):
                faults.append(f"link to a missing file: {href}")
    for src in page.images:
        if not src or not os.path.isfile(os.path.join(os.path.dirname(guide), src)):
            faults.append(f"missing picture: {src}")
    # The tags a Markdown page is made of; any other is a "<word>" of the text taken as a tag.
    known = {"html", "head", "meta", "title", "body", "a", "p", "h1", "h2", "h3", "h4", "h5", "h6",
             "ul", "ol", "li", "strong", "em", "code", "pre", "img", "table", "thead", "tbody",
             "tr", "th", "td", "blockquote", "hr", "br", "style"}
    for tag in sorted(page.tags - known):
        faults.append(f"a text taken as a tag: <{tag}>")
    for line in page.text_lines:
        if re.fullmatch(r"\s*\|.*\|\s*", line):
            faults.append(f"a table left as text: {line.strip()}")
    with open(source, encoding="utf-8") as f:
        markdown = f.read()
    written = len(re.findall(r"^\|? *:?-+:? *\|", markdown, re.M))
    if page.tables < written:
        faults.append(f"{page.tables} tables in the page for {written} in the guide")
    for placeholder in sorted(set(re.findall(r"\\<(\w+)>", markdown))):
        wanted = len(re.findall(r"\\<" + placeholder + ">", markdown))
        shown = page.text.count(f"<{placeholder}>")
        if shown != wanted:
            faults.append(f"<{placeholder}> shown {shown} times, written {wanted} times")
    usage = subprocess.run([zunavrexc, "--help"], capture_output=True, text=True).stdout
    for command in sorted(set(re.findall(r"^  zunavrexc (\w+)", usage, re.M))):
        if f"zunavrexc {command}" not in text:
            faults.append(f"the guide does not describe zunavrexc {command} (--help)")
    for manpage in manpages:
        with open(manpage, encoding="utf-8") as f:
            commands = set(re.findall(r"^\.B zunavrexc (\w+)$", f.read(), re.M))
        if not commands:
            faults.append(f"no command found in {manpage}")
        for command in sorted(commands):
            if f"zunavrexc {command}" not in text:
                faults.append(f"the guide does not describe zunavrexc {command} ({manpage})")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
