#!/usr/bin/env python3
"""Plays the game, and works in the story editor, against a stand-in server of their own, and prints the figures of
docs/performance.md."""

import argparse
import collections
import contextlib
import json
import os
import shutil
import pathlib
import statistics
import subprocess
import tempfile
import threading
import time
import urllib.parse
import urllib.request

import make_chapter
import standin_answers
import standin_load
import standin_hostile

DEVICE = "bench"
LAUNCHES = 5
# The lines that the editor's bench puts into a chapter at once; TALEON_BENCH_HUGE_LINES asks for more.
HUGE_LINES = int(os.environ.get("TALEON_BENCH_HUGE_LINES", "100000"))
WARM_CHAPTERS = 3
BACKGROUNDS = ["bCottageDay", "bHarbourDay", "bCave"]
# The waits that the game is asked to make, which the aims leave out. At launch: the pause before the local bundles are
# unpacked. Before a first line: the curtain opens over the saved scenery, closes and opens again for the chapter's own
# scenery (0.35 s each), and the first speaker waits 0.15 s.
LAUNCH_WAITS = 0.1
DIALOG_REST = "dialog_rest_percent_"
FIRST_LINE_WAITS = 3 * 0.35 + 0.15
SCRIPT = """*music name=mHearth
*ambient name=aSurf
*background name={background} in=0
@author Thursday arrives bright and innocent. Only out on the skerries does the fog still lie.
@nadia =| Gannet Rock is to be switched off tomorrow at midnight. Ships have satellites now.
@hero =( I've been up all night with a lamp. It brought six boats home.
@author The end.
"""


# The editor's starts, and as many of the bare page's between them.
EDITOR_LAUNCHES = 7
EDITOR_BOOK = 1
LONG_CHAPTER_LINES = 5000
TRANSLATED_CHAPTERS = 20
# The editor's figures: name, what, unit, aim; the 99th percentile of the samples where the name says so.
EDITOR_FIGURES = [
    ("open_s", "Open a 5,000-line chapter until it takes typing", "s", 1.0),
    ("open_s_waits", "  of which waiting for the server", "s", None),
    ("key_ms 99", "Key press to the frame that shows it, 99th percentile", "ms", 16),
    ("key_ms 50", "Key press to the frame that shows it, median", "ms", None),
    ("row_ms 99", "Caret to another row until its panel is filled, 99th", "ms", 50),
    ("row_ms 50", "Caret to another row until its panel is filled, median", "ms", None),
    ("row_waits_ms 99", "  server waits set aside, 99th percentile", "ms", None),
    ("row_first_background_ms 99", "  on the first visit of each background, highest", "ms", 50),
    ("caret_ms 99", "Caret to another row until the page shows it, 99th", "ms", 16),
    ("caret_ms 50", "Caret to another row until the page shows it, median", "ms", None),
    ("validate_ms", "Validate that chapter, characters cached", "ms", 50),
    ("validate_first_ms", "Validate it with its requests, the first time", "ms", None),
    ("validate_deep_ms", "Validate a chapter of 10,000 nested conditions", "ms", 1000),
    ("validate_deep_peak_mb", "  its peak memory above the resident set before", "MB", None),
    ("findings_shown_s", "40,000 findings listed and marked until a frame shows them", "s", 2.0),
    ("findings_mb", "  memory of all the editor's processes above the chapter at rest", "MB", 500),
    ("play_s", "Play-test from its line 4,000 to the first line", "s", 0.5),
    ("play_s_waits", "  of which waiting for the servers", "s", None),
    ("export_s", "XLIFF export of a 20-chapter book", "s", 1.0),
    ("export_s_waits", "  of which waiting for the server", "s", None),
    ("import_ms", "XLIFF import of one chapter", "ms", 200),
    ("import_peak_mb", "  its peak memory above the resident set before", "MB", None),
    ("import_huge_ms", "  of that chapter with a target of 50 MB", "ms", 3000),
    ("import_huge_peak_mb", "  its peak memory above the resident set before", "MB", 600),
    ("import_controls_ms", "  of a target of 300,000 raw U+0001", "ms", 3000),
    ("import_refused_ms", "  of 50,000 units each refused", "ms", 3000),
    ("import_ampersands_ms", "  of a target of 3,000,000 \"&\" without \";\"", "ms", 3000),
    ("huge_report_ms", f"{HUGE_LINES:,} lines put in: longest frame while the page reports", "ms", 100),
    ("huge_sent_ms", "  the frame that sends them to the page", "ms", None),
    ("huge_rest_ms", "  the longest frame after, until rest", "ms", None),
    ("memory_mb", "Resident memory of all the editor's processes", "MB", 400),
    ("memory_pss_mb", "  shared pages divided among them", "MB", None),
    ("memory_own_mb", "  of which the editor's own process", "MB", 200),
]


def post(url, fields, headers=None):
    form = {key: value if isinstance(value, str) else json.dumps(value) for key, value in fields.items()}
    opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
    request = urllib.request.Request(url, urllib.parse.urlencode(form).encode(), headers or {})
    with opener.open(request) as reply:
        return json.load(reply)


def control(config_url, name, **fields):
    return post(urllib.parse.urljoin(config_url, "/test/" + name), fields)


def editor_api(config_url, token, path, **fields):
    return post(urllib.parse.urljoin(config_url, "/editor-api/" + path), fields, {"Authorization": "Bearer " + token})


def seed(config_url, chapter_count):
    """A returning reader whom nothing greets, and a book of short free chapters without advertisements."""
    chapters = [{"title": {"en": "Chapter"}, "price": 0, "priceType": 1, "status": 1, "engineVersion": 1,
                 "text": SCRIPT.format(background=BACKGROUNDS[index % len(BACKGROUNDS)])}
                for index in range(chapter_count)]
    control(config_url, "override", books=[{"id": 1, "chapters": chapters, "chaptersPlanned": chapter_count}])
    control(config_url, "override", rules={"news": [], "gifts": {"enabled": False}})
    control(config_url, "override", config="adGeneral.minChapter", value=str(chapter_count + 1))
    player = control(config_url, "createPlayer", accountId=DEVICE, accountType=1)
    opened = control(config_url, "api/progress/read", bookId=1, asPlayer=player)
    control(config_url, "api/progress/finish", bookId=1, state=opened["bookProgress"]["storyState"], asPlayer=player)


def greet(config_url):
    """From now on the home screen greets the reader with the daily gift and the news, as on a new day."""
    catalog = json.loads((pathlib.Path(__file__).parent.parent / "content/server/catalog.json").read_text())
    control(config_url, "override", rules={"news": catalog["news"], "gifts": {"enabled": True}})


def play(command, chapters):
    """The samples of one run of the game, by name."""
    began = time.monotonic()
    run = subprocess.run(command, env={**os.environ, "TALEON_BENCH_CHAPTERS": str(chapters)}, text=True,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60 + 20 * chapters)
    samples = collections.defaultdict(list)
    for line in run.stdout.splitlines():
        if line.startswith("bench "):
            _, name, value = line.split()
            samples[name].append(float(value))
    if run.returncode != 0 or not samples["home_at"] or len(samples["chapter_mb"]) != chapters:
        raise SystemExit(f"The game did not play to the end (status {run.returncode}):\n{run.stdout[-4000:]}")
    samples["launch_s"] = [samples["home_at"][0] - began]
    return samples


def seed_editor(config_url):
    """A chapter of 5,000 lines at the end of the sample book, and a book of twenty sample chapters to translate.
    Answers their ids, and the sample book's chapters: id and text."""
    token = post(urllib.parse.urljoin(config_url, "/editor-api/auth/login"),
                 {"login": "admin", "password": "admin"})["accessToken"]

    def add_chapter(book, number, text):
        chapter = editor_api(config_url, token, "chapters/create", bookId=book, title=f"Chapter {number}",
                             season=1, serie=number, priceType=0)
        editor_api(config_url, token, "scripts/save", bookId=book, chapterId=chapter["id"], text=text,
                   description="bench", prevHistoryId=0, prevIndex=0)
        return chapter["id"]

    chapters = editor_api(config_url, token, "chapters/getByBook", bookId=EDITOR_BOOK)
    sample_chapters = [(chapter["id"], editor_api(config_url, token, "scripts/currentSnapshot",
                                                  chapterId=chapter["id"])["text"]) for chapter in chapters]
    long_chapter = add_chapter(EDITOR_BOOK, len(chapters) + 1,
                               "\n".join(make_chapter.chapter(LONG_CHAPTER_LINES)))
    book = editor_api(config_url, token, "books/create", title="Twenty chapters", language=0, chaptersPlanned=20,
                      startBook=False)
    samples = sorted((pathlib.Path(__file__).parent.parent / "content/books/lighthouse").glob("chapter*.story"))
    for number in range(1, TRANSLATED_CHAPTERS + 1):
        add_chapter(book["id"], number, samples[(number - 1) % len(samples)].read_text())
    return long_chapter, book["id"], sample_chapters


def samples_of(output):
    """The samples that a program printed, by name."""
    samples = collections.defaultdict(list)
    for line in output.splitlines():
        if line.startswith("bench "):
            _, name, value = line.split()
            samples[name].append(float(value))
    return samples


def editor_samples(mode, status, output, began):
    """The samples of one run of the editor's script, by name, once it is seen to have got through."""
    samples = samples_of(output)
    wanted = {"login": "logged_in", "start": "book_screen_at", "work": "imported_chars"}[mode]
    if status != 0 or not samples[wanted]:
        raise SystemExit(f"The editor did not get through '{mode}' (status {status}):\n{output[-4000:]}")
    if "book_screen_at" in samples:
        samples["start_s"] = [samples["book_screen_at"][0] - began]
    return samples


def run_editor(command, mode, environment, timeout=120):
    """The samples of one run of the editor's script, by name."""
    began = time.monotonic()
    run = subprocess.run(command, env={**os.environ, **environment, "TALEON_BENCH_EDITOR": mode}, text=True,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
    return editor_samples(mode, run.returncode, run.stdout, began)


def run_work(command, environment, bare_page, display, loads, timeout=600):
    """The samples of the editor's work, by name, in which the bare page types in turns with it on its display: at
    each of the script's turns it is handed over to the bare page, started at the first with the page area that the
    editor reported, and the editor goes on once the bare page has done it. The load is noted at each turn."""
    began = time.monotonic()
    environment = {**os.environ, **environment, "TALEON_BENCH_EDITOR": "work", "TALEON_BENCH_TURNS": "1"}
    output = []
    with subprocess.Popen(command, env=environment, text=True, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT) as run:
        watchdog = threading.Timer(timeout, lambda: (run.kill(), bare_page.kill()))
        watchdog.start()
        try:
            for line in run.stdout:
                output.append(line)
                if line.startswith("turn "):
                    if not bare_page.taking_turns():
                        bare_page.start_turns(page_area(samples_of("".join(output))), display)
                    bare_page.take_turn(line.removeprefix("turn ").strip())
                    loads.append(os.getloadavg()[0])
                    run.stdin.write("go\n")
                    run.stdin.flush()
        finally:
            watchdog.cancel()
            if run.poll() is None:
                run.kill()
            bare_page.stop()
    return editor_samples("work", run.returncode, "".join(output), began)


def run_bare(program, chapters, environment):
    """The samples of one start of the bare page on the chapter's text (a file), by name."""
    began = time.monotonic()
    run = subprocess.run([program, *chapters], env={**os.environ, **environment}, text=True, stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, timeout=300)
    samples = samples_of(run.stdout)
    if run.returncode != 0 or not samples["shown_at"]:
        raise SystemExit(f"The bare page did not get through (status {run.returncode}):\n{run.stdout[-4000:]}")
    samples["start_s"] = [samples["shown_at"][0] - began]
    return samples


class BarePage:
    """The bare page with the 5,000-line chapter and the sample book's chapters, in the editor's page area."""

    def __init__(self, program, data, chapter, samples):
        self.program = program
        self.files = []
        for name, text in [("long", chapter)] + [(f"sample{number}", text) for number, text in enumerate(samples, 1)]:
            self.files.append(pathlib.Path(data, f"{name}.story"))
            self.files[-1].write_text(text)
        self.turns = None
        self.output = []

    def environment(self, page_area):
        return {"QTWEBENGINE_DISABLE_SANDBOX": "1", "LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8",
                **({"TALEON_BENCH_PAGE_AREA": page_area} if page_area else {})}

    def launch(self, page_area):
        """One start, from starting the process to its shown text."""
        return run_bare(self.program, self.files[:1], self.environment(page_area))["start_s"][0]

    def taking_turns(self):
        return self.turns is not None

    def start_turns(self, page_area, display):
        """Starts the run that types in turns with the editor, on its own display, and waits until it is ready."""
        self.turns = subprocess.Popen([self.program, "--turns", *self.files], text=True,
                                      env={**os.environ, **self.environment(page_area), "DISPLAY": display},
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.wait_done()

    def take_turn(self, turn):
        self.turns.stdin.write(turn + "\n")
        self.turns.stdin.flush()
        self.wait_done()

    def wait_done(self):
        for line in self.turns.stdout:
            self.output.append(line)
            if line.strip() == "done":
                return
        raise SystemExit(f"The bare page stopped during its turns (status {self.turns.wait()}):\n"
                         f"{''.join(self.output)[-4000:]}")

    def kill(self):
        if self.turns is not None:
            self.turns.kill()

    def stop(self):
        """Closes its input, on which it ends, and waits for it; a run that does not end is killed."""
        if self.turns is None or self.turns.poll() is not None:
            return
        try:
            self.turns.stdin.close()
            self.turns.wait(30)
        except (OSError, subprocess.TimeoutExpired):
            self.turns.kill()
            self.turns.wait()
        self.output += self.turns.stdout.readlines()

    def samples(self, launches):
        """The samples of its turns, and its launches."""
        bare = samples_of("".join(self.output))
        if self.turns is None or self.turns.returncode != 0 or not bare["key_ms"]:
            raise SystemExit(f"The bare page did not get through its turns:\n{''.join(self.output)[-4000:]}")
        bare["start_s"] = launches
        return bare


@contextlib.contextmanager
def own_display():
    """A display of the bare page's own, beside the one of the editor: on one display the two windows would stand
    one on the other, and the covered one would neither have the keyboard nor show its frames to the X server, where
    they are read. Answers its name; it listens on no network."""
    ready, told = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(told), "-nolisten", "tcp", "-screen", "0", "1600x960x24"],
                              pass_fds=[told], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(told)
    try:
        with os.fdopen(ready) as number:
            yield ":" + number.readline().strip()
    finally:
        server.terminate()
        server.wait()


# Where the editor's page stands in its 1600 x 900 window with the panels beside it: "x,y,width,height".
DEFAULT_PAGE_AREA = "303.2,117.2,878.6,769.6"


def page_area(work):
    """Where the editor's page was in its window, as the bare page takes it; from outside for a build that does not
    say."""
    if not work["page_width"]:
        return os.environ.get("TALEON_BENCH_PAGE_AREA", DEFAULT_PAGE_AREA)
    return ",".join(f"{work[name][0]:g}" for name in ("page_x", "page_y", "page_width", "page_height"))


def bench_editor(programs, config_url, data, bare_program, bare_display):
    """Rows of what, value, unit and aim, the launches, the loads, the work's samples and the bare page's."""
    long_chapter, book, samples = seed_editor(config_url)
    editor = [programs / "editor_bench", "--config-url", config_url, "--data-dir", f"{data}/editor"]
    environment = {"QTWEBENGINE_DISABLE_SANDBOX": "1", "LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8",
                   "TALEON_BENCH_CHAPTER": str(long_chapter), "TALEON_BENCH_BOOK": str(book),
                   "TALEON_BENCH_FOLDER": f"{data}/xliff",
                   "TALEON_BENCH_SAMPLES": ",".join(str(chapter) for chapter, _ in samples)}
    bare_page = BarePage(bare_program, data, "\n".join(make_chapter.chapter(LONG_CHAPTER_LINES)),
                         [text for _, text in samples])
    # Where the editor's page stands is known once the editor has shown it; a build that does not say is told.
    first_area = os.environ.get("TALEON_BENCH_PAGE_AREA", DEFAULT_PAGE_AREA)
    run_editor(editor, "login", environment)
    run_editor(editor, "start", environment)  # Fills the download cache.
    bare_page.launch(first_area)  # As the editor's first start.
    loads = [os.getloadavg()[0]]
    # The two programs start by turns, so that a load that comes and goes weighs on both alike.
    launches, bare_launches = [], []
    for _ in range(EDITOR_LAUNCHES):
        launches.append(run_editor(editor, "start", environment)["start_s"][0])
        bare_launches.append(bare_page.launch(first_area))
    loads.append(os.getloadavg()[0])
    turn_loads = []
    work = run_work(editor, environment, bare_page, bare_display, turn_loads)
    loads += [min(turn_loads, default=loads[-1]), max(turn_loads, default=loads[-1]), os.getloadavg()[0]]
    if len(work["huge_until_report_ms"]) > 1:
        # The first frame is the one in which the lines were sent to the page.
        work["huge_sent_ms"] = work["huge_until_report_ms"][:1]
        work["huge_report_ms"] = [max(work["huge_until_report_ms"][1:])]
        work["huge_rest_ms"] = [max(work["huge_after_report_ms"], default=0)]
    shutil.rmtree(f"{data}/xliff", ignore_errors=True)
    bare = bare_page.samples(bare_launches)
    work["start_s"] = launches
    rows = [("Start to the book screen, stored login", statistics.median(launches), "s", 1.0)]
    for name, what, unit, aim in EDITOR_FIGURES:
        name, _, share = name.partition(" ")
        values = work[name]
        if values:
            rows.append((what, percentile(values, int(share) / 100) if share else statistics.median(values), unit, aim))
    return rows, launches, loads, work, bare


def percentile(values, share):
    return sorted(values)[int(share * (len(values) - 1))]


# The editor beside the bare page, measured in the same run. Each function answers rows of what, the editor's value,
# the bare page's, unit, and the aim for their ratio (or None); a figure without samples in either gives no row.
def keys_beside_bare(editor, bare):
    rows = []
    for name, where in (("key_ms", "the 5,000-line chapter"), ("sample_key_ms", "the sample book's chapters")):
        if editor[name] and bare[name]:
            rows.append((f"Key press to its frame, median, {where}", statistics.median(editor[name]),
                         statistics.median(bare[name]), "ms", 1.15))
            rows.append(("  99th percentile", percentile(editor[name], 0.99), percentile(bare[name], 0.99), "ms", 1.25))
    return rows


def caret_beside_bare(editor, bare):
    """The same down keys from short rows; the aim is the editor's own (16 ms at the 99th percentile, above)."""
    if not (editor["caret_ms"] and bare["caret_ms"]):
        return []
    return [("Caret to another row until the page shows it, median", statistics.median(editor["caret_ms"]),
             statistics.median(bare["caret_ms"]), "ms", None),
            ("  99th percentile", percentile(editor["caret_ms"], 0.99), percentile(bare["caret_ms"], 0.99), "ms", None)]


def start_beside_bare(editor, bare):
    return [("Start to the book screen; the bare page's to its text", statistics.median(editor["start_s"]),
             statistics.median(bare["start_s"]), "s", 1.5)]


def memory_beside_bare(editor, bare):
    return [("Resident memory of all processes, 5,000 lines open", editor["memory_mb"][0], bare["memory_mb"][0], "MB",
             None),
            ("  of which the program's own process", editor["memory_own_mb"][0], bare["memory_own_mb"][0], "MB", None)]


def web_memory_beside_bare(editor, bare):
    """What the processes below the program hold: Qt WebEngine's zygotes and the page's renderer."""
    return [("  of which the web processes below it", editor["memory_mb"][0] - editor["memory_own_mb"][0],
             bare["memory_mb"][0] - bare["memory_own_mb"][0], "MB", None)]


BESIDE_BARE = [keys_beside_bare, caret_beside_bare, start_beside_bare, memory_beside_bare, web_memory_beside_bare]


def print_beside_bare(editor, bare):
    print(f"{'Beside the bare page':56}{'editor':>8} {'bare':>8}     ratio")
    for figure in BESIDE_BARE:
        for what, mine, floor, unit, aim in figure(editor, bare):
            ratio = mine / floor if floor else float("inf")
            verdict = "" if aim is None else f"aim {aim:g}" + (", MISSED" if ratio > aim else "")
            print(f"{what:56}{mine:8.2f} {floor:8.2f} {unit:3} {ratio:5.2f} {verdict}")


def figures(launches, reading):
    """Rows of what, value, unit and aim."""
    memory = reading["chapter_mb"]
    third = memory[WARM_CHAPTERS - 1]
    launch = statistics.median(launches)
    first_line = statistics.median(reading["first_line_s"])
    return [
        ("Launch to home", launch, "s", None),
        ("Launch to home, less prescribed waits", launch - LAUNCH_WAITS, "s", 1.0),
        ("Play to the story screen", statistics.median(reading["story_screen_s"]), "s", None),
        ("Play to the first line", first_line, "s", None),
        ("Play to the first line, less prescribed waits", first_line - FIRST_LINE_WAITS, "s", 0.4),
        ("Frame while reading, drawing aside, 99th percentile", percentile(reading["read_frame_ms"], 0.99), "ms", 4),
        ("Frame while scrolling, drawing aside, 99th percentile", percentile(reading["scroll_frame_ms"], 0.99), "ms", 4),
        ("Drawing while reading, median", statistics.median(reading["read_draw_ms"]), "ms", None),
        ("Drawing while scrolling, median", statistics.median(reading["scroll_draw_ms"]), "ms", None),
        ("Resident memory on home", reading["home_mb"][0], "MB", 250),
        ("Resident memory in a chapter, highest", max(memory), "MB", 330),
        (f"Growth from chapter {WARM_CHAPTERS} to {len(memory)}", 100 * (memory[-1] / third - 1), "%", 5),
        ("Processor at rest on a story line", reading["line_rest_percent"][0], "%", 3),
        ("Processor at rest on home", reading["home_rest_percent"][0], "%", 3),
        ("Processor at rest in the shop", reading["shop_rest_percent"][0], "%", 3),
    ] + [(f"Processor at rest under {name.removeprefix(DIALOG_REST)}", values[0], "%", 3)
         for name, values in reading.items() if name.startswith(DIALOG_REST)]


def print_rows(rows):
    for what, value, unit, aim in rows:
        verdict = "" if aim is None else f"aim {aim:g}" + (", MISSED" if value > aim else "")
        print(f"{what:56}{value:8.2f} {unit:3} {verdict}")


def serve(programs, data):
    return subprocess.Popen([programs / "taleon-standin", "--port", "0", "--data-dir", f"{data}/server",
                             "--test-controls"], stdout=subprocess.PIPE, text=True)


def main_editor(options):
    with tempfile.TemporaryDirectory() as data, serve(options.programs, data) as server, own_display() as display:
        try:
            rows, launches, loads, work, bare = bench_editor(options.programs, server.stdout.readline().strip(), data,
                                                             options.bare or options.programs / "bare_page", display)
        finally:
            server.terminate()
    print("The story editor")
    print_rows(rows)
    print_beside_bare(work, bare)
    print("Launches:", *(f"{seconds:.2f}" for seconds in launches), "s;",
          f"{len(work['key_ms']) + len(work['sample_key_ms'])} keys shown ({int(sum(work['keys_unseen']))} not within 2 s),",
          f"{len(work['row_ms'])} row moves ({len(work['row_unfilled'])} panels not within 2 s,",
          f"{len(work['row_first_background_ms'])} first visits of a background,",
          f"{len(work['carets_unseen'])} caret moves not seen);",
          "processes with the chapter open:",
          *(int(count) for count in work["processes"]))
    print(f"Bare page in the page's area {page_area(work)}, typing in turns on its own display: launches",
          *(f"{seconds:.2f}" for seconds in bare["start_s"]), "s;",
          f"{len(bare['key_ms']) + len(bare['sample_key_ms'])} keys shown ({int(sum(bare['keys_unseen']))} not",
          f"within 2 s), {len(bare['caret_ms'])} caret moves shown; processes:", *(int(count) for count in bare["processes"]))
    print(f"Load average {loads[0]:.1f} before the launches of both, {loads[1]:.1f} before the work,",
          f"{loads[2]:.1f}-{loads[3]:.1f} at the turns with the bare page and {loads[4]:.1f} after,",
          f"on {os.cpu_count()} cores")


# Hostile chapters: a greeting, then the hostile part, then the end. A run is stopped at these limits.
HOSTILE_SECONDS = 300
HOSTILE_MAX_MB = 3000
HOSTILE_WORD = 1024 * 1024


def hostile_chapters(answers):
    """Name, script and the count of answers of each hostile chapter."""
    choice = "".join(f"*option Answer {number}\n    @author Took {number}\n" for number in range(answers))
    return [(f"word of {HOSTILE_WORD // 10} letters", f"@author Hi\n@osgood {'x' * (HOSTILE_WORD // 10)}\n@author The end.\n", 0),
            (f"word of {HOSTILE_WORD} letters", f"@author Hi\n@osgood {'x' * HOSTILE_WORD}\n@author The end.\n", 0),
            (f"choice of {answers // 10}", "@author Hi\n*choice Which?\n" +
             choice[:choice.index(f"*option Answer {answers // 10}\n")] + "*end\n@author The end.\n", answers // 10),
            (f"choice of {answers}", f"@author Hi\n*choice Which?\n{choice}*end\n@author The end.\n", answers)]


def resident_mb(pid):
    try:
        return int(pathlib.Path(f"/proc/{pid}/statm").read_text().split()[1]) * os.sysconf("SC_PAGE_SIZE") / 2**20
    except (FileNotFoundError, ProcessLookupError):
        return 0


def play_hostile(programs, script, answers):
    """The samples of one run of the game on one hostile chapter, with the peak seen from outside; a run that
    passes the limits is stopped and says so."""
    with tempfile.TemporaryDirectory() as data, serve(programs, data) as server:
        try:
            config_url = server.stdout.readline().strip()
            seed(config_url, 1)
            chapter = {"title": {"en": "Chapter"}, "price": 0, "priceType": 1, "status": 1, "engineVersion": 1,
                       "text": script}
            control(config_url, "override", books=[{"id": 1, "chapters": [chapter], "chaptersPlanned": 1}])
            game = [programs / "game_bench", "--config-url", config_url, "--data-dir", f"{data}/game",
                    "--device-id", DEVICE, "--size", "540x960"]
            play(game, 0)  # Fills the download cache.
            environment = {**os.environ, "TALEON_BENCH_CHAPTERS": "0", "TALEON_BENCH_HOSTILE": "1",
                           "TALEON_BENCH_ANSWERS": str(answers)}
            began = time.monotonic()
            peak, stopped = 0, None
            with subprocess.Popen(game, env=environment, text=True, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT) as run:
                output = []
                reader = __import__("threading").Thread(target=lambda: output.extend(run.stdout), daemon=True)
                reader.start()
                while run.poll() is None:
                    peak = max(peak, resident_mb(run.pid))
                    if peak > HOSTILE_MAX_MB or time.monotonic() - began > HOSTILE_SECONDS:
                        stopped = f"stopped after {time.monotonic() - began:.0f} s at {peak:.0f} MB"
                        run.kill()
                    time.sleep(0.2)
                reader.join(5)
        finally:
            server.terminate()
    samples = collections.defaultdict(list)
    for line in output:
        if line.startswith("bench "):
            _, name, value = line.split()
            samples[name].append(float(value))
    return samples, peak, stopped


def main_hostile(options):
    print("Hostile chapters (seconds from the tap on the greeting; stall = the longest frame)")
    for name, script, answers in hostile_chapters(options.answers):
        samples, peak, stopped = play_hostile(options.programs, script, answers)
        shown = ", ".join(f"{key} {values[0]:.2f}" for key, values in samples.items())
        print(f"{name}: peak {peak:.0f} MB; {stopped or 'read to the end'}; {shown}", flush=True)
    print(f"Load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")


def use_own_libraries(programs):
    """A build's programs find its libraries where it was built: a copy kept elsewhere would run those of the folder it
    came from, whatever they have become since, unless it is pointed at its own."""
    libraries = programs.resolve().parent / "lib"
    if libraries.is_dir():
        os.environ["LD_LIBRARY_PATH"] = os.pathsep.join(
            [str(libraries)] + [path for path in os.environ.get("LD_LIBRARY_PATH", "").split(os.pathsep) if path])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("programs", type=pathlib.Path, help="the build's bin folder")
    parser.add_argument("--chapters", type=int, default=30, choices=range(WARM_CHAPTERS, 91), metavar="3..90")
    parser.add_argument("--only", choices=["game", "editor", "hostile", "standin"],
                        help="measure one program only, the game on hostile chapters, or the stand-in under load and"
                             " under hostile clients")
    parser.add_argument("--answers", type=int, default=100_000, help="the answers of the larger hostile choice")
    parser.add_argument("--bare", type=pathlib.Path, help="the bare page's program, if not the one in the bin folder")
    parser.add_argument("--reference", type=pathlib.Path,
                        help="with --only standin, an earlier build's bin folder, run by turns with this one for the"
                             " crowds, the large answers and the stored states and sign-ins")
    options = parser.parse_args()
    use_own_libraries(options.programs)
    if options.only == "hostile":
        main_hostile(options)
        return
    if options.only == "standin":
        standin_load.measure(options.programs)
        standin_load.crowds(options.programs, options.reference)
        standin_answers.run(options.programs, options.reference)
        standin_hostile.run(options.programs, reference=options.reference)
        return
    if options.only != "game":
        main_editor(options)
    if options.only == "editor":
        return

    with tempfile.TemporaryDirectory() as data, serve(options.programs, data) as server:
        try:
            config_url = server.stdout.readline().strip()
            seed(config_url, options.chapters + 2)
            game = [options.programs / "game_bench", "--config-url", config_url, "--data-dir", f"{data}/game",
                    "--device-id", DEVICE, "--size", "540x960"]
            play(game, 0)  # Fills the download cache.
            loads = [os.getloadavg()[0]]
            launches = [play(game, 0)["launch_s"][0] for _ in range(LAUNCHES)]
            loads.append(os.getloadavg()[0])
            greet(config_url)
            reading = play(game, options.chapters)
            loads.append(os.getloadavg()[0])
        finally:
            server.terminate()

    print("The game")
    print_rows(figures(launches, reading))
    print("Memory by chapter, MB:", *(round(megabytes) for megabytes in reading["chapter_mb"]))
    print("Launches:", *(f"{seconds:.2f}" for seconds in launches), "s")
    print(f"Load average {loads[0]:.1f} before the launches, {loads[1]:.1f} before reading and {loads[2]:.1f} after,",
          f"on {os.cpu_count()} cores")


if __name__ == "__main__":
    main()
