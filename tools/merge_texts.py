#!/usr/bin/env python3
"""Merges the features' "texts/<language>.txt" files into the translation files that the game embeds.

usage: merge_texts.py SOURCE_FOLDER [--skip FOLDER] OUTPUT...      (each OUTPUT is named <name><Language>.xml)

The files below the folder that --skip names are left out.

One text a line; "\\n" is a line break, "\\s" a blank (for one at the end of a text, which the code joins to what
follows it), and a line that starts with "//" is a comment:

    #play = Play
    #days [plural] = :count: day | :count: days
    #arrived [gender] = He came | She came
"""
import re
import sys
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

ENTRY = re.compile(r"(\S+?)\s*(?:\[(plural|gender)\])?\s*=\s*(.*)")


def read_entries(path):
    """Yields (key, kind, text) for each line of one file."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("//"):
            continue
        match = ENTRY.fullmatch(line.strip())
        if not match:
            sys.exit(f"{path}:{number}: expected 'key = text'")
        yield match[1].removeprefix("#"), match[2] or "message", match[3].replace("\\n", "\n").replace("\\s", " ")


def to_element(key, kind, text):
    if kind == "message":
        body = escape(text)
    else:
        body = "".join(f"<form>{escape(form.strip())}</form>" for form in text.split("|"))
    return f"<{kind} key={quoteattr(key)}>{body}</{kind}>\n"


def merge(source, skipped, language):
    elements = {}
    for path in sorted(source.rglob(f"texts/{language}.txt")):
        if skipped and path.is_relative_to(skipped):
            continue
        for key, kind, text in read_entries(path):
            elements.setdefault(key, to_element(key, kind, text))
    return f'<config><lang name="{language}">\n{"".join(elements.values())}</lang></config>\n'


def main():
    arguments = sys.argv[2:]
    skipped = None
    if arguments[:1] == ["--skip"]:
        skipped, arguments = Path(arguments[1]), arguments[2:]
    for output in map(Path, arguments):
        output.parent.mkdir(parents=True, exist_ok=True)
        language = re.search(r"[A-Z][a-z]*$", output.stem)[0].lower()
        output.write_text(merge(Path(sys.argv[1]), skipped, language), encoding="utf-8")


if __name__ == "__main__":
    main()
