#!/usr/bin/env python3
"""The stand-in under editors who save and readers beside them: fifty editors save texts of 1-32 KB into chapters of
their own, each a second after its last answer, while wrk reads "books/all" with 100 connections,
"scripts/currentSnapshot" with 50 and "GET /config" with 50, all for 60 s, and a client asks "GET /config" on a new
connection every 20 ms. Every save is checked against the snapshot
that its answer reads back, and each editor's last text is read back at the end. Prints the 99th percentiles, the
answers lost and how often the list of books was built.

Then the crowd: wrk reads "books/all" with 100 connections among 40 editors who save, and then among 200, each for
20 s on a server of its own, and prints how many reads a second the readers keep among the larger crowd. With
--reference, an earlier build's bin folder, the two builds take turns."""

import argparse
import http.client
import json
import multiprocessing
import os
import pathlib
import random
import re
import subprocess
import tempfile
import threading
import time
import urllib.parse

SAVERS = 50
# The crowds of editors among which the readers of "books/all" keep their pace.
CROWDS = (40, 200)
CROWD_SECONDS = 20
BOOK_READERS = 100
SNAPSHOT_READERS = 50
CONFIG_READERS = 50
SECONDS = 60
ALONE_SECONDS = 10
ALONE_SAVES = 40
# An editor's pace: the pause after each answered save before the next.
PAUSE_SECONDS = 1.0
FRESH_EVERY_SECONDS = 0.02
# The editor's draft book, into which each editor adds a chapter of its own.
BOOK = 20
SMALLEST_TEXT = 1024
LARGEST_TEXT = 32 * 1024
LINE = "@hero Line {} of the chapter, long enough to be a line.\n"
WRK_LUA = """wrk.method = "{method}"
wrk.headers["Authorization"] = "Bearer {token}"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.body = "{body}"
"""


def post(port, path, fields, token=None):
    """The status and body of one request on a connection of its own, and the seconds it took. The fields may come
    encoded already, so that the client's own encoding of a large form is not timed."""
    headers = {"Content-Type": "application/x-www-form-urlencoded"}
    if token:
        headers["Authorization"] = "Bearer " + token
    form = fields if isinstance(fields, bytes) else urllib.parse.urlencode(fields).encode()
    began = time.monotonic()
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=60)
    try:
        connection.request("POST", path, form, headers)
        reply = connection.getresponse()
        body = reply.read()
        return reply.status, body, time.monotonic() - began
    finally:
        connection.close()


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(len(ordered) * share))] if ordered else float("nan")


def editor_token(port):
    status, body, _ = post(port, "/editor-api/auth/login", {"login": "admin", "password": "admin"})
    return json.loads(body)["accessToken"]


def new_chapter(port, token, title):
    status, body, _ = post(port, "/editor-api/chapters/create", {"bookId": BOOK, "title": title, "season": 1, "serie": 0,
                                                                  "priceType": 0}, token)
    return json.loads(body)["id"]


def text_of(size, seed):
    lines, length, line = [], 0, 0
    while length < size:
        lines.append(LINE.format(f"{seed}.{line}"))
        length += len(lines[-1])
        line += 1
    return "".join(lines)


class Editor:
    """One author at a chapter of its own, who saves texts one after another over the last one saved. The authors of
    a crowd share one sign-in: a user keeps only its newest 32 tokens, so that each signing in for itself would leave
    all but the last 32 refused."""

    def __init__(self, port, name, token):
        self.port = port
        self.token = token
        self.chapter = new_chapter(port, self.token, name)
        self.last_id, self.last_index, self.last_text = 0, 0, None
        self.random = random.Random(name)
        self.saves = 0

    def save(self):
        """Whether the server answered that it holds what was sent, and the seconds it took."""
        text = text_of(self.random.randint(SMALLEST_TEXT, LARGEST_TEXT), f"{self.chapter}.{self.saves}")
        self.saves += 1
        form = urllib.parse.urlencode({"chapterId": self.chapter, "bookId": BOOK, "text": text,
                                       "prevHistoryId": self.last_id, "prevIndex": self.last_index}).encode()
        status, body, seconds = post(self.port, "/editor-api/scripts/save", form, self.token)
        if status != 200:
            return False, seconds
        answer = json.loads(body)
        stored = answer["current"]["text"] == text
        if stored:
            self.last_id, self.last_index = answer["current"]["id"], answer["current"]["index"]
            self.last_text = text
        return stored and not answer["conflicting"], seconds

    def read_back(self):
        """Whether the chapter's current snapshot is the last text that this editor saved."""
        status, body, _ = post(self.port, "/editor-api/scripts/currentSnapshot", {"chapterId": self.chapter},
                               self.token)
        return status == 200 and self.last_text is not None and json.loads(body)["text"] == self.last_text


class Savers:
    """Editors who save again and again, each pausing after an answer as an author does, until stopped."""

    def __init__(self, editors):
        self.editors = editors
        self._stop = threading.Event()
        self._lock = threading.Lock()
        self.seconds = []
        self.lost = 0
        self._threads = [threading.Thread(target=self._run, args=(editor,)) for editor in editors]

    def _run(self, editor):
        while not self._stop.is_set():
            try:
                saved, seconds = editor.save()
            except OSError:
                saved, seconds = False, 0
            with self._lock:
                self.seconds.append(seconds)
                self.lost += 0 if saved else 1
            self._stop.wait(PAUSE_SECONDS)

    def __enter__(self):
        for thread in self._threads:
            thread.start()
        return self

    def __exit__(self, *_):
        self._stop.set()
        for thread in self._threads:
            thread.join()


class Wrk:
    """wrk asking one URL over many connections, started at once and read when it ends."""

    def __init__(self, url, connections, seconds, method="POST", token="", body=""):
        self._script = tempfile.NamedTemporaryFile("w", suffix=".lua", delete=False)
        self._script.write(WRK_LUA.format(method=method, token=token, body=body))
        self._script.close()
        threads = min(4, connections)
        self._process = subprocess.Popen(["wrk", f"-t{threads}", f"-c{connections}", f"-d{seconds}s", "--timeout",
                                          "30s", "--latency", "-s", self._script.name, url],
                                         stdout=subprocess.PIPE, text=True)

    def result(self):
        """The 99th percentile in ms, the requests answered and those lost, from wrk's own report."""
        report = self._process.communicate()[0]
        os.unlink(self._script.name)
        units = {"us": 0.001, "ms": 1.0, "s": 1000.0, "m": 60000.0}
        found = re.search(r"^\s+99%\s+([\d.]+)(us|ms|s|m)\s*$", report, re.M)
        if not found:
            raise RuntimeError("wrk reported no 99th percentile:\n" + report)
        value, unit = found.groups()
        answered = int(re.search(r"(\d+) requests in", report).group(1))
        lost = sum(int(count) for count in re.findall(r"(?:connect|read|write|timeout) (\d+)", report))
        lost += int(next(iter(re.findall(r"Non-2xx or 3xx responses: (\d+)", report)), 0))
        return float(value) * units[unit], answered, lost


def ask_on_new_connections(port, seconds, results):
    waits = []
    stop_at = time.monotonic() + seconds
    while time.monotonic() < stop_at:
        began = time.monotonic()
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=60)
        try:
            connection.request("GET", "/config")
            reply = connection.getresponse()
            reply.read()
            waits.append(time.monotonic() - began if reply.status == 200 else float("inf"))
        except OSError:
            waits.append(float("inf"))
        finally:
            connection.close()
        time.sleep(FRESH_EVERY_SECONDS)
    results.send(waits)


class FreshConnections:
    """A client that asks "GET /config" on a new connection again and again, in a process of its own, so that the
    readers' and editors' work here does not delay it."""

    def __init__(self, port, seconds):
        self._results, sender = multiprocessing.Pipe()
        self._process = multiprocessing.Process(target=ask_on_new_connections, args=(port, seconds, sender))
        self._process.start()

    def result(self):
        """The median and the 99th percentile in ms, and the requests answered."""
        waits = self._results.recv()
        self._process.join()
        return percentile(waits, 0.5) * 1000, percentile(waits, 0.99) * 1000, len(waits)


def book_lists_built(port):
    return json.loads(post(port, "/test/bookListsBuilt", {})[1])


def measure(programs):
    with tempfile.TemporaryDirectory() as data:
        server, config_url = start_server(programs, data)
        try:
            port = urllib.parse.urlsplit(config_url).port
            status, body, _ = post(port, "/api/auth/login", {"userId": "2", "password": "veteran"})
            reader = json.loads(body)["tokenPair"]["accessToken"]
            books_url = urllib.parse.urljoin(config_url, "/api/books/all")

            read_alone, _, read_alone_lost = Wrk(books_url, BOOK_READERS, ALONE_SECONDS, token=reader).result()
            token = editor_token(port)
            editors = [Editor(port, f"Chapter {i}", token) for i in range(SAVERS)]
            alone = [editors[0].save() for _ in range(ALONE_SAVES)]
            built_before = book_lists_built(port)
            with Savers(editors) as savers:
                readers = {
                    "books/all": Wrk(books_url, BOOK_READERS, SECONDS, token=reader),
                    "scripts/currentSnapshot": Wrk(
                        urllib.parse.urljoin(config_url, "/editor-api/scripts/currentSnapshot"), SNAPSHOT_READERS,
                        SECONDS, token=editors[0].token, body=f"chapterId={editors[0].chapter}"),
                    "GET /config": Wrk(urllib.parse.urljoin(config_url, "/config"), CONFIG_READERS, SECONDS,
                                       method="GET"),
                }
                fresh = FreshConnections(port, SECONDS)
                read = {name: wrk.result() for name, wrk in readers.items()}
                fresh_median, fresh_p99, fresh_answered = fresh.result()
            built = book_lists_built(port) - built_before
            unread = sum(not editor.read_back() for editor in editors)
        finally:
            server.terminate()
            server.wait()

    print(f"The stand-in: {BOOK_READERS} readers of books/all, {SNAPSHOT_READERS} of scripts/currentSnapshot and "
          f"{CONFIG_READERS} of GET /config (wrk), {SECONDS} s, among {SAVERS} editors saving texts of "
          f"{SMALLEST_TEXT // 1024}-{LARGEST_TEXT // 1024} KB, each {PAUSE_SECONDS:g} s after its last answer")
    print(f"{'books/all alone, 99th percentile':56}{read_alone:8.1f} ms")
    aims = {"books/all": 100, "scripts/currentSnapshot": 100, "GET /config": 20}
    for name, (p99, answered, lost) in read.items():
        print(f"{name + ' among the saves, 99th percentile':56}{p99:8.1f} ms  aim {aims[name]}; "
              f"{answered} answered, {lost} lost")
    print(f"{'GET /config on a new connection, median':56}{fresh_median:8.1f} ms")
    print(f"{'GET /config on a new connection, 99th percentile':56}{fresh_p99:8.1f} ms  aim 20; "
          f"{fresh_answered} asked")
    print(f"{'a save alone, 99th percentile':56}{percentile([s for _, s in alone], 0.99) * 1000:8.1f} ms")
    print(f"{'a save among the readers, 99th percentile':56}{percentile(savers.seconds, 0.99) * 1000:8.1f} ms  aim 200")
    print(f"Saves made {len(savers.seconds)}, lost {savers.lost + sum(1 for saved, _ in alone if not saved)}, "
          f"not read back at the end {unread} of {len(editors)}; reads lost alone {read_alone_lost}; "
          f"the book list built {built} times")
    print(f"Load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")


def start_server(programs, data, test_controls=True):
    """The server and the URL of its configuration."""
    server = subprocess.Popen([programs / "taleon-standin", "--port", "0", "--data-dir", f"{data}/server"] +
                              (["--test-controls"] if test_controls else []), stdout=subprocess.PIPE, text=True)
    return server, server.stdout.readline().strip()


def among_editors(programs, count):
    """The reads of "books/all" a second and their 99th percentile in ms among `count` editors who save, and the saves
    made, lost and not read back at the end."""
    with tempfile.TemporaryDirectory() as data:
        # As the programs run it: the log of the test controls would keep every text saved.
        server, config_url = start_server(programs, data, test_controls=False)
        try:
            port = urllib.parse.urlsplit(config_url).port
            status, body, _ = post(port, "/api/auth/login", {"userId": "2", "password": "veteran"})
            reader = json.loads(body)["tokenPair"]["accessToken"]
            token = editor_token(port)
            editors = [Editor(port, f"Chapter {i}", token) for i in range(count)]
            with Savers(editors) as savers:
                p99, answered, lost = Wrk(urllib.parse.urljoin(config_url, "/api/books/all"), BOOK_READERS,
                                          CROWD_SECONDS, token=reader).result()
            unread = sum(not editor.read_back() for editor in editors)
        finally:
            server.terminate()
            server.wait()
    return {"rate": answered / CROWD_SECONDS, "p99": p99, "lost": lost, "saves": len(savers.seconds),
            "saves lost": savers.lost, "unread": unread}


def crowds(programs, reference=None):
    """Readers among the crowds, the builds by turns."""
    builds = {"this build": programs} | ({"the reference": reference} if reference else {})
    print(f"The stand-in: {BOOK_READERS} readers of books/all (wrk) for {CROWD_SECONDS} s among editors saving texts "
          f"of {SMALLEST_TEXT // 1024}-{LARGEST_TEXT // 1024} KB, each {PAUSE_SECONDS:g} s after its last answer")
    rates = {}
    for count in CROWDS:
        for name, folder in builds.items():
            loads = [os.getloadavg()[0]]
            figures = among_editors(folder, count)
            loads.append(os.getloadavg()[0])
            rates[name, count] = figures["rate"]
            print(f"{name:15}{count:4} editors: {figures['rate']:8.0f} reads/s, 99th percentile "
                  f"{figures['p99']:7.1f} ms (aim 100), {figures['lost']} lost; saves {figures['saves']}, lost "
                  f"{figures['saves lost']}, not read back {figures['unread']} of {count}; load "
                  f"{min(loads):.0f}-{max(loads):.0f} on {os.cpu_count()} cores")
    fewest, most = CROWDS[0], CROWDS[-1]
    for name in builds:
        print(f"{name:15}reads kept among {most} editors: {rates[name, most] / rates[name, fewest]:.2f} of their rate "
              f"among {fewest} (aim 0.33)")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("programs", type=pathlib.Path, help="the build's bin folder")
    parser.add_argument("--reference", type=pathlib.Path, help="an earlier build's bin folder, run by turns")
    parser.add_argument("--crowds", action="store_true", help="measure the crowds alone")
    options = parser.parse_args()
    if not options.crowds:
        measure(options.programs)
    crowds(options.programs, options.reference)


if __name__ == "__main__":
    main()
