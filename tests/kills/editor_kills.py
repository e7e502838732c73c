#!/usr/bin/env python3
"""Kills the real editor with SIGKILL at random moments of typing, panel edits, saving and draft writes, and checks every
start after.

editor_author logs in, opens one chapter and works on it, and reports each text that the editor holds. After each kill
the draft file must be whole, the server's chapter must be a text that was sent whole, and the next start must open the
draft (asking first when it was made from another snapshot), or else the server's text; what it opens must be a text
that the editor held no more than ten seconds before the kill. The moments are drawn from the seed, so a run can be
repeated; every tenth kill is meant for the editor's start. It prints what it saw, and exits non-zero at the first fault.
"""

import argparse
import collections
import contextlib
import hashlib
import json
import os
import pathlib
import random
import signal
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request

CHAPTER = 101
LOGIN = "admin"
DRAFT_SECONDS = 10
# What a draft may lag behind its loop: a frame or two, and a slow one under the sanitizers.
SLACK_SECONDS = 1.0
BYTE_ORDER_MARK = b"\xef\xbb\xbf"
START_PATIENCE_S = 240
PHASE_PATIENCE_S = 40
KILL_WHILE_STARTING_EVERY = 10
# A phase is drawn, then a moment inside the next run of it: a run of typing lasts seconds, a panel edit less than one,
# and a save is killed from the click that sends it until a little after its answer.
PHASES = {"typing": ("phase", 3.0), "panel": ("phase", 0.8), "saving": ("saving", 0.2), "writing a draft": (None, 0)}
WEIGHTS = [3, 2, 3, 2]
DRAFT_PATIENCE_S = 25


def sha1(text):
    return hashlib.sha1(text.encode("utf-8")).hexdigest()


class Server:
    """The stand-in, read through the editor's own API as an administrator."""

    def __init__(self, programs, folder):
        self.process = subprocess.Popen([programs / "taleon-standin", "--port", "0", "--data-dir", folder],
                                        stdout=subprocess.PIPE, text=True)
        self.config_url = self.process.stdout.readline().strip()
        self.opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        self.token = self.post("auth/login", login=LOGIN, password=LOGIN)["accessToken"]

    def post(self, path, **fields):
        request = urllib.request.Request(urllib.parse.urljoin(self.config_url, "/editor-api/" + path),
                                         urllib.parse.urlencode(fields).encode())
        if getattr(self, "token", None):
            request.add_header("Authorization", "Bearer " + self.token)
        with self.opener.open(request) as reply:
            return json.load(reply)

    def snapshot(self):
        return self.post("scripts/currentSnapshot", chapterId=CHAPTER)

    def stop(self):
        self.process.terminate()
        self.process.wait()


class Editor:
    """One run of editor_author, whose reports are read as they come."""

    def __init__(self, command, seed, log_path):
        self.log = open(log_path, "w")
        self.events = []
        self.changed = threading.Condition()
        env = {**os.environ, "TALEON_AUTHOR_SEED": str(seed), "QT_QPA_PLATFORM": "offscreen",
               "QTWEBENGINE_DISABLE_SANDBOX": "1",
               "ASAN_OPTIONS": "detect_leaks=0:new_delete_type_mismatch=0"}
        self.process = subprocess.Popen(command, env=env, text=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.began = time.monotonic()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.log.write(line)
            if line.startswith("author "):
                _, name, moment, *fields = line.split()
                with self.changed:
                    self.events.append((name, float(moment), fields))
                    self.changed.notify_all()
        with self.changed:
            self.changed.notify_all()

    def wait_for(self, test, seconds):
        """The first event from the start on for which `test` holds, or None when the time or the program ends."""
        until = time.monotonic() + seconds
        seen = 0
        with self.changed:
            while True:
                for event in self.events[seen:]:
                    if event[0] == "failed":
                        return event
                    if test(event):
                        return event
                seen = len(self.events)
                left = until - time.monotonic()
                if left <= 0 or self.process.poll() is not None:
                    return None
                self.changed.wait(min(left, 0.2))

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        killed = time.monotonic()
        self.reader.join()
        self.log.close()
        return killed

    def tail(self):
        with open(self.log.name) as log:
            return "".join(log.readlines()[-40:])


def list_drafts(folder):
    try:
        return os.listdir(folder / "scripts")
    except FileNotFoundError:
        return []


def catch_a_draft_write(folder, pid):
    """Returns as soon as the editor holds a file of the drafts folder open: the draft loop is writing one."""
    drafts = str(folder / "scripts") + "/"
    fds = f"/proc/{pid}/fd"
    until = time.monotonic() + DRAFT_PATIENCE_S
    while time.monotonic() < until:
        try:
            for fd in os.listdir(fds):
                try:
                    if os.readlink(f"{fds}/{fd}").startswith(drafts):
                        return True
                except OSError:
                    pass
        except OSError:
            return False
    return False


def read_draft(folder):
    """The draft's snapshot, or None; fails on a file that is not whole."""
    path = folder / "scripts" / str(CHAPTER)
    if not path.exists():
        return None
    data = path.read_bytes()
    if not data.startswith(BYTE_ORDER_MARK):
        raise AssertionError(f"the draft does not begin with a byte-order mark: {data[:40]!r}")
    try:
        draft = json.loads(data[len(BYTE_ORDER_MARK):].decode("utf-8"))
    except ValueError as error:
        raise AssertionError(f"the draft is not whole ({len(data)} bytes): {error}") from error
    if not isinstance(draft.get("text"), str):
        raise AssertionError(f"the draft holds no text: {list(draft)}")
    return draft


class Timeline:
    """The texts that the editor held, each from the moment it was reported."""

    def __init__(self, text_hash):
        self.states = [(float("-inf"), text_hash)]

    def add(self, moment, text_hash):
        self.states.append((moment, text_hash))

    def held_since(self, moment):
        """Each text held at or after the moment, with how long before the end it stopped being held."""
        held = {}
        for index, (began, text_hash) in enumerate(self.states):
            ended = self.states[index + 1][0] if index + 1 < len(self.states) else float("inf")
            if ended >= moment:
                held[text_hash] = max(held.get(text_hash, float("-inf")), ended)
        return held


def fail(kill, message, editor=None):
    tail = f"\nIts log ended:\n{editor.tail()}" if editor else ""
    sys.exit(f"Start {kill}: {message}{tail}")


def run(options):
    rng = random.Random(options.seed)
    phases = collections.Counter()
    losses = []
    asked = 0
    drafts_opened = 0
    leftovers = []
    with tempfile.TemporaryDirectory() if options.keep is None else contextlib.nullcontext(options.keep) as data:
        server = Server(options.programs, f"{data}/server")
        try:
            folder = pathlib.Path(data, "editor")
            command = [options.programs / "editor_author", "--config-url", server.config_url, "--data-dir",
                       str(folder)]
            first = server.snapshot()
            timeline = Timeline(sha1(first["text"]))
            sent = {sha1(first["text"])}
            allowed = {sha1(first["text"]): float("inf")}
            killed_at = None
            for kill in range(options.kills + 1):
                last = kill == options.kills
                draft = read_draft(folder)
                current = server.snapshot()
                editor = Editor(command, options.seed * 1000 + kill, f"{data}/run{kill}.log")
                starting = not last and kill % KILL_WHILE_STARTING_EVERY == KILL_WHILE_STARTING_EVERY - 1
                if starting:
                    time.sleep(rng.uniform(0.3, 3))
                    editor.wait_for(lambda event: False, 0)
                    opened = next((event for event in editor.events if event[0] == "opened"), None)
                    if opened is None:
                        phases["starting"] += 1
                        editor.kill()
                        continue
                else:
                    opened = editor.wait_for(lambda event: event[0] == "opened", START_PATIENCE_S)
                if opened is None or opened[0] == "failed":
                    fail(kill, f"never opened the chapter: {opened}", editor)
                text_hash, modified, was_asked = opened[2][0], opened[2][1] == "1", opened[2][2] == "1"
                expected = sha1(draft["text"]) if draft else sha1(current["text"])
                if text_hash != expected:
                    fail(kill, "opened neither the draft nor the server's text", editor)
                if draft and draft["text"] != current["text"] and not modified:
                    fail(kill, "opened the draft unmarked as modified", editor)
                if was_asked != bool(draft and draft.get("id") != current.get("id")):
                    fail(kill, f"asked {was_asked} about a draft of snapshot {draft and draft.get('id')} "
                               f"where the server has {current.get('id')}", editor)
                asked += was_asked
                drafts_opened += draft is not None
                if text_hash not in allowed:
                    fail(kill, "lost what was typed more than "
                               f"{DRAFT_SECONDS} s before the kill at {killed_at:.3f}", editor)
                if killed_at is not None:
                    losses.append(max(0.0, killed_at - allowed[text_hash]))
                timeline.add(opened[1], text_hash)
                if last:
                    editor.kill()
                    break
                phase = rng.choices(list(PHASES), weights=WEIGHTS)[0]
                after = opened[1] + rng.uniform(1, 35)
                report, longest = PHASES[phase]
                while time.monotonic() < after and editor.process.poll() is None:
                    time.sleep(0.05)
                if report:
                    began = editor.wait_for(lambda event: event[1] >= after and event[0] == report and
                                            (report != "phase" or event[2] == [phase]), PHASE_PATIENCE_S)
                    if began is not None and began[0] == "failed":
                        fail(kill, f"the author failed: {' '.join(began[2])}", editor)
                    time.sleep(rng.uniform(0, longest) if began else 0)
                else:
                    began = catch_a_draft_write(folder, editor.process.pid)
                if editor.process.poll() is not None:
                    fail(kill, "ended by itself", editor)
                phases[phase if began else "waiting"] += 1
                killed_at = editor.kill()
                failure = next((event for event in editor.events if event[0] == "failed"), None)
                if failure:
                    fail(kill, f"the author failed: {' '.join(failure[2])}", editor)
                with open(editor.log.name) as log:
                    errors = [line for line in log if line.startswith("[ERROR]")]
                if errors:
                    fail(kill, f"logged an error: {errors[0]}", editor)
                opened_seen = False
                for name, moment, fields in editor.events:
                    opened_seen = opened_seen or name == "opened"
                    if name == "text" and opened_seen:
                        timeline.add(moment, fields[0])
                    elif name == "saving":
                        sent.add(fields[0])
                # A request that arrived whole is still acted on.
                time.sleep(0.5)
                stored = server.snapshot()
                if sha1(stored.get("text", "")) not in sent:
                    fail(kill, "the server's chapter is a text that the editor never sent whole")
                draft = read_draft(folder)
                everything = {text_hash for _, text_hash in timeline.states}
                if draft and sha1(draft["text"]) not in everything:
                    fail(kill, "the draft holds a text that the editor never held")
                leftovers = sorted(set(list_drafts(folder)) - {str(CHAPTER)})
                allowed = timeline.held_since(killed_at - DRAFT_SECONDS - SLACK_SECONDS)
        finally:
            server.stop()
    print(f"{options.kills} kills with seed {options.seed}: " +
          ", ".join(f"{count} while {phase}" for phase, count in sorted(phases.items())))
    print(f"{len(losses)} starts after a kill opened the chapter: {drafts_opened} from a draft, {asked} of them asked "
          f"first; work lost at most {max(losses, default=0):.1f} s, on average {sum(losses) / max(len(losses), 1):.1f} s")
    print(f"Files left in the drafts folder beside the draft: {len(leftovers)} {' '.join(leftovers[:5])}")
    print(f"{options.kills} passed, 0 failed")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("programs", type=pathlib.Path, help="the build's bin folder")
    parser.add_argument("--kills", type=int, default=5)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="a new folder for the files of the run, kept after it")
    run(parser.parse_args())


if __name__ == "__main__":
    main()
