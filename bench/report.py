#!/usr/bin/env python3
"""Plays the game against a stand-in server of its own and prints the figures of docs/performance.md."""

import argparse
import collections
import json
import os
import pathlib
import statistics
import subprocess
import tempfile
import time
import urllib.parse
import urllib.request

DEVICE = "bench"
LAUNCHES = 5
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


def control(config_url, name, **fields):
    form = {key: value if isinstance(value, str) else json.dumps(value) for key, value in fields.items()}
    opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
    with opener.open(urllib.parse.urljoin(config_url, "/test/" + name), urllib.parse.urlencode(form).encode()) as reply:
        return json.load(reply)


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


def percentile(values, share):
    return sorted(values)[int(share * (len(values) - 1))]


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


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("programs", type=pathlib.Path, help="the build's bin folder")
    parser.add_argument("--chapters", type=int, default=30, choices=range(WARM_CHAPTERS, 91), metavar="3..90")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as data, subprocess.Popen(
            [options.programs / "taleon-standin", "--port", "0", "--data-dir", f"{data}/server", "--test-controls"],
            stdout=subprocess.PIPE, text=True) as server:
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

    for what, value, unit, aim in figures(launches, reading):
        verdict = "" if aim is None else f"aim {aim:g}" + (", MISSED" if value > aim else "")
        print(f"{what:56}{value:8.2f} {unit:3} {verdict}")
    print("Memory by chapter, MB:", *(round(megabytes) for megabytes in reading["chapter_mb"]))
    print("Launches:", *(f"{seconds:.2f}" for seconds in launches), "s")
    print(f"Load average {loads[0]:.1f} before the launches, {loads[1]:.1f} before reading and {loads[2]:.1f} after,",
          f"on {os.cpu_count()} cores")


if __name__ == "__main__":
    main()
