#!/usr/bin/env python3
"""Holds the order of the first-level folders of the game and of the editor.

Each program's guide lists its folders from the top down in the table that follows the line
`<!-- folder order: src/<program> -->`. A file may include its own folder and the folders listed below it; the
files at the program's top (main.cpp) may include any. An include is read as the compiler finds it: quoted, beside
the including file first and then from src/; in angle brackets, from src/ alone. So `"../../chapter/X.h"` and
`<editor/chapter/X.h>` count as what they name. Every include against the order is printed with its file and the
include, and the check fails.

    tools/include_order.py            check both programs
    tools/include_order.py editor     check one
    tools/include_order.py --count    the includes between folders: arrows and pairs that include each other
    tools/include_order.py --best     the order with the fewest includes against it, and each of those includes
"""

import argparse
import collections
import os
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
PROGRAMS = {"editor": "docs/editor.md", "game": "docs/architecture.md"}
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"(?P<quoted>[^"]+)"|<(?P<angled>[^>]+)>)', re.M)
TABLE_ROW = re.compile(r"^\|\s*`([a-z0-9_]+)/?`\s*\|")


def included_file(path, written, quoted):
    """The file an include names, found as the compiler finds it, or None where it is not a file of src/ (a library's
    header, or one the build generates)."""
    places = ([path.parent] if quoted else []) + [ROOT / "src"]
    for place in places:
        candidate = pathlib.Path(os.path.normpath(place / written))
        if candidate.is_file():
            return candidate
    return None


def includes_between_folders(program):
    """(file, the include as written, its folder, included folder) for each include of another folder of the program; a
    file at the program's top has the folder None."""
    base = ROOT / "src" / program
    for path in sorted(base.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(base)
        folder = relative.parts[0] if len(relative.parts) > 1 else None
        for match in INCLUDE.finditer(path.read_text(encoding="utf-8")):
            quoted = match["quoted"] is not None
            written = f'"{match["quoted"]}"' if quoted else f"<{match['angled']}>"
            target = included_file(path, match["quoted"] or match["angled"], quoted)
            if target is None or not target.is_relative_to(base):
                continue
            parts = target.relative_to(base).parts
            if len(parts) > 1 and parts[0] != folder:
                yield path.relative_to(ROOT), written, folder, parts[0]


def read_order(program):
    """The program's folders from the top down, as its guide lists them."""
    guide = ROOT / PROGRAMS[program]
    lines = guide.read_text(encoding="utf-8").splitlines()
    marker = f"<!-- folder order: src/{program} -->"
    if marker not in lines:
        sys.exit(f"{guide.relative_to(ROOT)}: no line {marker} before the table of folders")
    folders = []
    for line in lines[lines.index(marker) + 1 :]:
        if folders and not line.startswith("|"):
            break
        if match := TABLE_ROW.match(line):
            folders.append(match.group(1))
    return folders


def check(program):
    order = read_order(program)
    rank = {folder: len(order) - place for place, folder in enumerate(order)}
    base = ROOT / "src" / program
    problems = [
        f"src/{program}/{folder}/ is not in the order of {PROGRAMS[program]}"
        for folder in sorted(p.name for p in base.iterdir() if p.is_dir())
        if folder not in rank
    ]
    for path, included, folder, target in includes_between_folders(program):
        if folder is None or target not in rank or folder not in rank:
            continue
        if rank[target] > rank[folder]:
            problems.append(f"{path}: #include {included}: {target}/ stands above {folder}/")
    return problems


def count(program):
    arrows = collections.Counter()
    for _, _, folder, target in includes_between_folders(program):
        arrows[(folder or "main.cpp", target)] += 1
    pairs = sorted({tuple(sorted(arrow)) for arrow in arrows if arrow[::-1] in arrows})
    print(f"src/{program}: {len(arrows)} arrows between folders, {len(pairs)} pairs that include each other")
    for a, b in pairs:
        print(f"    {a} <-> {b}: {arrows[(a, b)]} and {arrows[(b, a)]} includes")


def best(program):
    """Over every order of the folders, one with the fewest include lines against it: each folder is put below those
    already placed, and a set of placed folders keeps only its cheapest order."""
    lines = collections.defaultdict(list)
    for path, included, folder, target in includes_between_folders(program):
        if folder is not None:
            lines[(folder, target)].append(f"{path}: #include {included}")
    folders = sorted({folder for arrow in lines for folder in arrow})
    cheapest = {frozenset(): (0, [])}
    for size in range(len(folders)):
        for placed, (cost, order) in [(p, c) for p, c in cheapest.items() if len(p) == size]:
            for folder in folders:
                if folder in placed:
                    continue
                grown = (cost + sum(len(lines[(folder, above)]) for above in placed), order + [folder])
                key = placed | {folder}
                if key not in cheapest or grown[0] < cheapest[key][0]:
                    cheapest[key] = grown
    cost, order = cheapest[frozenset(folders)]
    print(f"src/{program}: {cost} includes against the order {', '.join(order)}")
    for place, folder in enumerate(order):
        for above in order[:place]:
            for line in lines[(folder, above)]:
                print(f"    {line}: {above}/ stands above {folder}/")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("programs", nargs="*", metavar="PROGRAM", help="editor or game; both unless told")
    parser.add_argument("--count", action="store_true", help="count the includes between folders instead")
    parser.add_argument("--best", action="store_true", help="find the order with the fewest includes against it")
    args = parser.parse_args()
    args.programs = args.programs or list(PROGRAMS)
    if unknown := set(args.programs) - set(PROGRAMS):
        parser.error(f"no program {', '.join(sorted(unknown))}: editor or game")
    if args.count or args.best:
        for program in args.programs:
            (best if args.best else count)(program)
        return 0
    problems = [problem for program in args.programs for problem in check(program)]
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} includes against the order of folders", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
