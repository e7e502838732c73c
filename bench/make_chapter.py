#!/usr/bin/env python3
"""Prints a long chapter of the sample book "The Lighthouse": make_chapter.py [LINES]. Its three chapters follow one
another again and again, each copy with labels of its own, and lines of narration from them fill up to the count."""
import pathlib
import re
import sys

BOOK = pathlib.Path(__file__).parent.parent / "content/books/lighthouse"
LABELS = re.compile(r"^(\s*\*(?:label|goto) )(\w+)|( change=)(\w+)")


def copy(lines, number):
    """The lines with each label and each jump to one renamed for this copy."""
    return [LABELS.sub(lambda m: (m.group(1) or m.group(3)) + (m.group(2) or m.group(4)) + f"_{number}", line)
            for line in lines]


def chapter(count):
    sample = [line for path in sorted(BOOK.glob("chapter*.story"))
              for line in path.read_text().splitlines() if not line.startswith("//")]
    narration = [line for line in sample if line.startswith("@author ")]
    lines = []
    while len(lines) + len(sample) <= count:
        lines += copy(sample, len(lines) // len(sample) + 1)
    while len(lines) < count:
        lines.append(narration[len(lines) % len(narration)])
    return lines


if __name__ == "__main__":
    print("\n".join(chapter(int(sys.argv[1]) if len(sys.argv) > 1 else 5000)))
