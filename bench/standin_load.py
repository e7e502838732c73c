#!/usr/bin/env python3
"""The stand-in under editors who save and readers of the game's book list: wrk reads "books/all" while editors save
scripts in a loop, first each alone, then together. Prints the 99th percentiles, the answers lost and how often the
list of books was built."""

import argparse
import http.client
import json
import os
import pathlib
import re
import subprocess
import tempfile
import threading
import time
import urllib.parse

SAVERS = 50
READERS = 200
SECONDS = 20
ALONE_SECONDS = 10
ALONE_SAVES = 40
# An editor's pace: the pause after each answered save before the next.
PAUSE_SECONDS = 1.0
# A chapter of the editor's draft book, and a script of some 2,000 lines to save into it.
BOOK = 20
CHAPTER = 2002
SCRIPT = "".join(f"@hero Line {line} of the chapter, long enough to be a line.\n" for line in range(2000))
WRK_LUA = """wrk.method = "POST"
wrk.headers["Authorization"] = "Bearer {token}"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.body = ""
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


SAVE_FORM = urllib.parse.urlencode({"chapterId": CHAPTER, "bookId": BOOK, "text": SCRIPT, "prevHistoryId": 0,
                                     "prevIndex": 0}).encode()


def save(port, token):
    status, body, seconds = post(port, "/editor-api/scripts/save", SAVE_FORM, token)
    return status == 200 and b'"current"' in body, seconds


class Savers:
    """Editors who save again and again, each pausing after an answer as an author does, until stopped."""

    def __init__(self, port, count):
        self._port = port
        self._tokens = [editor_token(port) for _ in range(count)]
        self._stop = threading.Event()
        self._lock = threading.Lock()
        self.seconds = []
        self.lost = 0
        self._threads = [threading.Thread(target=self._run, args=(token,)) for token in self._tokens]

    def _run(self, token):
        while not self._stop.is_set():
            try:
                saved, seconds = save(self._port, token)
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


def read_with_wrk(config_url, token, seconds):
    """The 99th percentile of "books/all" in ms, the requests answered and those lost, from wrk's own report."""
    with tempfile.NamedTemporaryFile("w", suffix=".lua", delete=False) as script:
        script.write(WRK_LUA.format(token=token))
    try:
        report = subprocess.run(["wrk", "-t4", f"-c{READERS}", f"-d{seconds}s", "--timeout", "30s", "--latency",
                                 "-s", script.name, urllib.parse.urljoin(config_url, "/api/books/all")],
                                capture_output=True, text=True, check=True).stdout
    finally:
        os.unlink(script.name)
    units = {"us": 0.001, "ms": 1.0, "s": 1000.0}
    value, unit = re.search(r"^\s+99%\s+([\d.]+)(us|ms|s)$", report, re.M).groups()
    answered = int(re.search(r"(\d+) requests in", report).group(1))
    lost = sum(int(count) for count in re.findall(r"(?:connect|read|write|timeout) (\d+)", report))
    lost += int(next(iter(re.findall(r"Non-2xx or 3xx responses: (\d+)", report)), 0))
    return float(value) * units[unit], answered, lost


def book_lists_built(port):
    return json.loads(post(port, "/test/bookListsBuilt", {})[1])


def measure(programs):
    with tempfile.TemporaryDirectory() as data:
        server = subprocess.Popen([programs / "taleon-standin", "--port", "0", "--data-dir", f"{data}/server",
                                   "--test-controls"], stdout=subprocess.PIPE, text=True)
        try:
            config_url = server.stdout.readline().strip()
            port = urllib.parse.urlsplit(config_url).port
            status, body, _ = post(port, "/api/auth/login", {"userId": "2", "password": "veteran"})
            reader = json.loads(body)["tokenPair"]["accessToken"]

            read_alone, _, read_alone_lost = read_with_wrk(config_url, reader, ALONE_SECONDS)
            token = editor_token(port)
            alone = [save(port, token) for _ in range(ALONE_SAVES)]
            built_before = book_lists_built(port)
            with Savers(port, SAVERS) as savers:
                read_mixed, answered, read_lost = read_with_wrk(config_url, reader, SECONDS)
            built = book_lists_built(port) - built_before
        finally:
            server.terminate()
            server.wait()

    print(f"The stand-in: {READERS} readers of books/all (wrk) and {SAVERS} editors saving a script of "
          f"{len(SCRIPT) // 1024} KB, each {PAUSE_SECONDS:g} s after its last answer")
    print(f"{'books/all alone, 99th percentile':56}{read_alone:8.1f} ms")
    print(f"{'books/all among the saves, 99th percentile':56}{read_mixed:8.1f} ms  aim 100")
    print(f"{'a save alone, 99th percentile':56}{percentile([s for _, s in alone], 0.99) * 1000:8.1f} ms")
    print(f"{'a save among the readers, 99th percentile':56}{percentile(savers.seconds, 0.99) * 1000:8.1f} ms  aim 200")
    print(f"Reads answered {answered}, lost {read_alone_lost + read_lost}; saves made {len(savers.seconds)}, "
          f"lost {savers.lost + sum(1 for saved, _ in alone if not saved)}; the book list built {built} times")
    print(f"Load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("programs", type=pathlib.Path, help="the build's bin folder")
    measure(parser.parse_args().programs)


if __name__ == "__main__":
    main()
