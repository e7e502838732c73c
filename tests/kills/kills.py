#!/usr/bin/env python3
"""Kills the real game with SIGKILL at random moments of starting, downloading and reading, and checks every start after.

Each start must reach home and open the chapter again no further back than the step that the server had saved when the
game died. The moments are drawn from the seed, so a run can be repeated; every tenth start is a fresh install, which
downloads the bundles again. It prints what it saw, and exits non-zero at the first broken start.
"""

import argparse
import collections
import json
import os
import pathlib
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request

DEVICE = "kills"
BOOK = 1
CHAPTERS = 40
LINES = 90
BACKGROUNDS = ["bCottageDay", "bHarbourDay", "bCave", "bHarbourDusk", "bStage"]
LONGEST_MOMENT_S = 45
START_PATIENCE_S = 150
FRESH_INSTALL_EVERY = 10


def control(config_url, name, **fields):
    form = {key: value if isinstance(value, str) else json.dumps(value) for key, value in fields.items()}
    opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
    with opener.open(urllib.parse.urljoin(config_url, "/test/" + name), urllib.parse.urlencode(form).encode()) as reply:
        return json.load(reply)


def chapter_script(index):
    lines = [f"*background name={BACKGROUNDS[index % len(BACKGROUNDS)]} in=0"]
    lines += [f"@author Line {line} of chapter {index + 1}." for line in range(LINES)]
    return "\n".join(lines + ["@author The end.", ""])


def seed(config_url):
    """A returning reader whom nothing greets, in a book of long free chapters without advertisements."""
    chapters = [{"title": {"en": "Chapter"}, "price": 0, "priceType": 1, "status": 1, "engineVersion": 1,
                 "text": chapter_script(index)} for index in range(CHAPTERS)]
    control(config_url, "override", books=[{"id": BOOK, "chapters": chapters, "chaptersPlanned": CHAPTERS}])
    control(config_url, "override", rules={"news": [], "gifts": {"enabled": False}})
    control(config_url, "override", config="adGeneral.minChapter", value=str(CHAPTERS + 1))
    player = control(config_url, "createPlayer", accountId=DEVICE, accountType=1)
    opened = control(config_url, "api/progress/read", bookId=BOOK, asPlayer=player)
    control(config_url, "api/progress/finish", bookId=BOOK, state=opened["bookProgress"]["storyState"], asPlayer=player)
    return player


def saved_position(config_url, player):
    """The chapter that the server will open, and the step saved in it."""
    record = control(config_url, "player", asPlayer=player)
    book = next(book for book in record["books"] if book["bookId"] == BOOK)
    chapter = next((c for c in book["chapters"] if c["chapterId"] == book["currentChapterId"]), {})
    return book["currentChapterId"], chapter.get("currentStep", 0)


class Game:
    """One run of the program, whose reports are read as they come."""

    def __init__(self, command, log_path):
        self.log = open(log_path, "w")
        self.reports = collections.defaultdict(list)
        self.lines = []
        env = {**os.environ, "TALEON_BENCH_CHAPTERS": "1000", "QT_QPA_PLATFORM": "offscreen"}
        self.process = subprocess.Popen(command, env=env, text=True, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT)
        self.began = time.monotonic()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.log.write(line)
            self.lines.append(line)
            if line.startswith("bench "):
                _, name, value = line.split()
                self.reports[name].append(float(value))

    def phase(self, fresh):
        if self.reports["first_line_s"]:
            return "reading"
        if self.reports["home_at"]:
            return "opening a chapter"
        return "downloading a fresh install" if fresh else "starting"

    def resumed(self):
        steps = self.reports["first_line_step"]
        return int(steps[0]) if steps else None

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.reader.join()
        self.log.close()

    def died_by_itself(self):
        return self.process.poll() is not None


def run(options):
    rng = random.Random(options.seed)
    phases = collections.Counter()
    moments = []
    checked = 0
    resumes = []
    with tempfile.TemporaryDirectory() as data, subprocess.Popen(
            [options.programs / "taleon-standin", "--port", "0", "--data-dir", f"{data}/server", "--test-controls"],
            stdout=subprocess.PIPE, text=True) as server:
        try:
            config_url = server.stdout.readline().strip()
            player = seed(config_url)
            game_data = pathlib.Path(data, "game")
            command = [options.programs / "game_bench", "--config-url", config_url, "--data-dir", str(game_data),
                       "--device-id", DEVICE, "--size", "540x960"]
            expected = saved_position(config_url, player)
            for kill in range(options.kills + 1):
                fresh = kill % FRESH_INSTALL_EVERY == FRESH_INSTALL_EVERY - 1
                if fresh:
                    shutil.rmtree(game_data, ignore_errors=True)
                last = kill == options.kills
                moment = START_PATIENCE_S if last else rng.uniform(0, LONGEST_MOMENT_S)
                game = Game(command, f"{data}/run{kill}.log")
                while time.monotonic() - game.began < moment:
                    if game.died_by_itself():
                        sys.exit(f"Start {kill} ended by itself; its log:\n{''.join(game.lines[-60:])}")
                    if game.resumed() is not None and expected is not None:
                        chapter, step = saved_position(config_url, player)
                        if chapter == expected[0] and game.resumed() < expected[1]:
                            sys.exit(f"Start {kill} went back to step {game.resumed()} of chapter {chapter}; "
                                     f"the server had saved step {expected[1]}")
                        checked += 1
                        resumes.append((expected[1], game.resumed()))
                        expected = None
                        if last:
                            break
                    time.sleep(0.05)
                if last:
                    game.kill()
                    if expected is not None:
                        sys.exit(f"The last start never reached its chapter; its log:\n{''.join(game.lines[-60:])}")
                    break
                phases[game.phase(fresh)] += 1
                moments.append(time.monotonic() - game.began)
                game.kill()
                # A request that arrived whole is still acted on.
                time.sleep(0.5)
                # A start that died before it opened its chapter saved nothing, so the next start is held to the
                # same step.
                expected = saved_position(config_url, player)
        finally:
            server.terminate()
    print(f"{options.kills} kills with seed {options.seed}: " +
          ", ".join(f"{count} while {phase}" for phase, count in sorted(phases.items())))
    print(f"Moments after launch: {min(moments):.1f}-{max(moments):.1f} s; "
          f"{checked} starts reached their chapter at or after the saved step")
    print("Saved and resumed steps: " + " ".join(f"{saved}->{resumed}" for saved, resumed in resumes))
    print(f"{options.kills} passed, 0 failed")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("programs", type=pathlib.Path, help="the build's bin folder")
    parser.add_argument("--kills", type=int, default=5)
    parser.add_argument("--seed", type=int, default=1)
    run(parser.parse_args())


if __name__ == "__main__":
    main()
