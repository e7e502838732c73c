#!/usr/bin/env python3
"""tools/include_order.py over a small tree of its own: an include against the order is found however it is spelled."""

import importlib.util
import pathlib
import sys
import tempfile
import textwrap
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "include_order.py"
spec = importlib.util.spec_from_file_location("include_order", TOOL)
include_order = importlib.util.module_from_spec(spec)
spec.loader.exec_module(include_order)

GUIDE = """\
<!-- folder order: src/{program} -->
| Folder | Holds |
|---|---|
| `app/` | the top |
| `chapter/` | in between |
| `library/` | the ground |
"""


class IncludeOrder(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        for program, guide in include_order.PROGRAMS.items():
            self.write(guide, GUIDE.format(program=program))
            for header in ("app/App.h", "chapter/ui/Screen.h", "library/Books.h"):
                self.write(f"src/{program}/{header}", "#pragma once\n")
        original = include_order.ROOT
        include_order.ROOT = self.root
        self.addCleanup(setattr, include_order, "ROOT", original)

    def write(self, relative, text):
        path = self.root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text), encoding="utf-8")

    def test_an_include_against_the_order_is_found_however_it_is_written(self):
        cases = [
            ('"editor/chapter/ui/Screen.h"', "from src/"),
            ('"../../chapter/ui/Screen.h"', "beside the file"),
            ("<editor/chapter/ui/Screen.h>", "in angle brackets"),
            ('"../../app/App.h"', "two folders above"),
        ]
        for written, how in cases:
            with self.subTest(how):
                self.write("src/editor/library/model/Book.cpp", f"#include {written}\n")
                problems = include_order.check("editor")
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(f"src/editor/library/model/Book.cpp: #include {written}", problems[0])
                self.assertIn("stands above library/", problems[0])

    def test_includes_that_keep_the_order_pass(self):
        self.write(
            "src/game/chapter/ui/Screen.cpp",
            """\
            #include "Screen.h"
            #include "../../library/Books.h"
            #include <game/library/Books.h>
            #include "game/chapter/ui/Screen.h"
            #include <QString>
            #include "generated/Missing.h"
            """,
        )
        self.write("src/game/main.cpp", '#include "app/App.h"\n#include <game/chapter/ui/Screen.h>\n')
        self.assertEqual(include_order.check("game"), [])


if __name__ == "__main__":
    sys.exit(unittest.main())
