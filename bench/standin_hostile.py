#!/usr/bin/env python3
"""The stand-in under clients that try to take it down: large bodies with and without a token, bodies that never end,
chunked bodies that trickle, answers that nobody reads, crowds of idle connections, more connections than it has
descriptors. Prints, for each, what the server held at its peak and how long a plain `GET /config` waited meanwhile."""

import argparse
import asyncio
import hashlib
import json
import multiprocessing
import os
import pathlib
import re
import resource
import socket
import sqlite3
import statistics
import subprocess
import tempfile
import threading
import time
import urllib.parse

import standin_load

MB = 1 << 20
DEVICE_SECRET = "standin"
CONFIG_EVERY_S = 0.2
PATIENCE_S = 60


class Server:
    """A stand-in of its own on a free port, with its resident memory sampled as it runs."""

    def __init__(self, programs, data, open_files=0):
        self.programs, self.data, self.open_files = programs, data, open_files
        self.process = None
        self.port = 0

    def start(self):
        """Starts the server, again on the same port after a stop."""
        limit = (lambda: resource.setrlimit(resource.RLIMIT_NOFILE, (self.open_files, self.open_files))
                 ) if self.open_files else None
        self.process = subprocess.Popen([str(self.programs / "taleon-standin"), "--port", str(self.port), "--data-dir",
                                         self.data], stdout=subprocess.PIPE, text=True, preexec_fn=limit)
        url = urllib.parse.urlparse(self.process.stdout.readline().strip())
        self.port = url.port
        self.peak_mb = 0.0
        self.sampling = True
        self.sampler = threading.Thread(target=self.sample, daemon=True)
        self.sampler.start()
        return self

    def stop(self):
        self.sampling = False
        self.process.terminate()
        self.process.wait()

    def resident_mb(self):
        try:
            with open(f"/proc/{self.process.pid}/status") as status:
                for line in status:
                    if line.startswith("VmRSS:"):
                        return int(line.split()[1]) / 1024
        except OSError:
            pass
        return 0.0

    def sample(self):
        while self.sampling:
            self.peak_mb = max(self.peak_mb, self.resident_mb())
            time.sleep(0.02)

    def connect(self, timeout=PATIENCE_S):
        return socket.create_connection(("127.0.0.1", self.port), timeout=timeout)

    def exchange(self, head, body=b"", timeout=PATIENCE_S):
        return exchange(self.port, head, body, timeout)

    def post(self, path, fields, token=None):
        body = urllib.parse.urlencode(fields).encode()
        status, answer = self.exchange(post_head(path, len(body), token), body)
        return status, json.loads(answer) if answer else None

    def register(self, name):
        proof = hashlib.md5(f"{name}_{DEVICE_SECRET}".encode()).hexdigest()
        _, answer = self.post("/api/auth/register", {"accountId": name, "accountType": 1, "deviceToken": proof})
        return answer["tokenPair"]["accessToken"]


def exchange(port, head, body=b"", timeout=PATIENCE_S):
    """Sends one request and reads its answer whole: the status and the body, or 0 for a broken connection."""
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=timeout) as client:
            client.sendall(head + body)
            return read_answer(client)
    except OSError:
        return 0, b""


def post_head(path, length, token=None, chunked=False):
    head = f"POST {path} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
    if token:
        head += f"Authorization: Bearer {token}\r\n"
    head += "Transfer-Encoding: chunked\r\n" if chunked else f"Content-Length: {length}\r\n"
    return (head + "\r\n").encode()


def read_answer(client):
    data = b""
    while b"\r\n\r\n" not in data:
        more = client.recv(65536)
        if not more:
            return 0, b""
        data += more
    head, _, body = data.partition(b"\r\n\r\n")
    status = int(head.split()[1])
    length = next((int(line.split(b":")[1]) for line in head.split(b"\r\n") if line.lower().startswith(b"content-length:")), 0)
    while len(body) < length:
        more = client.recv(65536)
        if not more:
            return 0, b""
        body += more
    return status, body


def probe_config(port, stopping, results):
    waits, failed = [], 0
    while not stopping.is_set():
        began = time.monotonic()
        status, _ = exchange(port, b"GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
        waits.append(time.monotonic() - began)
        failed += status != 200
        stopping.wait(CONFIG_EVERY_S)
    results.send((waits, failed))


class ConfigProbe:
    """Asks for the configuration again and again, each on a new connection, and keeps how long each took. It runs in
    a process of its own, so that the clients' work here does not delay it."""

    def __init__(self, server):
        self.stopping = multiprocessing.Event()
        self.results, sender = multiprocessing.Pipe()
        self.process = multiprocessing.Process(target=probe_config, args=(server.port, self.stopping, sender),
                                               daemon=True)
        self.process.start()

    def stop(self):
        self.stopping.set()
        self.waits, self.failed = self.results.recv()
        self.process.join()
        return self

    def text(self):
        if not self.waits:
            return "no GET /config answered"
        return (f"GET /config: median {statistics.median(self.waits) * 1000:.0f} ms, worst {max(self.waits) * 1000:.0f} ms"
                f" of {len(self.waits)}, {self.failed} failed")


def run_threads(count, work):
    results = [None] * count
    threads = [threading.Thread(target=lambda i=i: results.__setitem__(i, work(i)), daemon=True) for i in range(count)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return results


def large_bodies_without_a_token(server, clients=64, size=31 * MB, token=None):
    body = b"bookId=1&state=" + b"a" * size
    view = memoryview(body)

    def send(_):
        with server.connect() as client:
            try:
                client.sendall(post_head("/api/progress/updateStoryState", len(body), token))
                for start in range(0, len(body), MB):
                    client.sendall(view[start:start + MB])
                return read_answer(client)[0]
            except OSError:
                return "refused before its body"

    statuses = run_threads(clients, send)
    return f"{clients} POSTs of {size // MB} MB {'with' if token else 'without'} a token: " + summary(statuses)


def large_bodies_with_a_token(server):
    """As many bodies as the largest that a path takes, which are read: at most a few at once."""
    return large_bodies_without_a_token(server, size=12 * MB, token=server.register("sender"))


def unfinished_bodies_without_a_token(server, clients=260, size=16 * MB, hold_s=5):
    chunk = b"a" * MB
    sockets, sent = [], [0] * clients

    def send(i):
        client = server.connect(timeout=2)
        sockets.append(client)
        try:
            client.sendall(post_head("/api/progress/updateStoryState", size))
            for _ in range(size // MB - 1):
                client.sendall(chunk)
                sent[i] += MB
        except OSError:
            pass

    run_threads(clients, send)
    time.sleep(hold_s)
    for client in sockets:
        client.close()
    return (f"{clients} unfinished bodies of {size // MB} MB without a token, held {hold_s} s:"
            f" {sum(sent) / MB:.0f} MB sent in all")


def large_story_states(server, books=8, size=4 * MB - 64, at_once=40):
    """A player who keeps the largest state that the server takes in each of eight books, then asks at once as many
    requests as a busy client might."""
    token = server.register("hostile-reader")
    started = [book for book in range(1, 30) if server.post("/api/progress/read", {"bookId": book}, token)[0] == 200]
    started = started[:books]
    state = json.dumps({"variables": {"v": "x" * (size - 20)}})
    kept = sum(server.post("/api/progress/updateStoryState", {"bookId": book, "state": state}, token)[0] == 200
               for book in started)
    lines = [f"{len(started)} story states of {len(state) / MB:.1f} MB by a new player: {kept} kept"]

    def later_requests(count, path="/api/player/get", fields=None):
        server.peak_mb = server.resident_mb()
        probe = ConfigProbe(server)
        began = time.monotonic()
        statuses = run_threads(count, lambda _: server.post(path, fields or {}, token)[0])
        seconds = time.monotonic() - began
        return (f"{seconds:.2f} s, peak {server.peak_mb:.0f} MB, answers {summary(statuses)}; "
                f"{probe.stop().text()}")

    lines.append("  then one player/get of that player: " + later_requests(1))
    lines.append(f"  {at_once} at once: " + later_requests(at_once))
    lines.append(f"  {at_once} progress/getBookProgress at once, each of one book: " +
                 later_requests(at_once, "/api/progress/getBookProgress", {"bookId": started[0]}))
    server.stop()
    server.start()
    lines.append("  after a restart, one player/get: " + later_requests(1))
    lines.append(f"  and {at_once} at once: " + later_requests(at_once))
    return "\n".join(lines)


def trickling_chunked_bodies(server, clients=200, seconds=40):
    token = server.register("trickler")
    sockets = []
    for _ in range(clients):
        client = server.connect(timeout=2)
        client.sendall(post_head("/api/player/get", 0, token, chunked=True))
        sockets.append(client)
    closed = set()
    for _ in range(seconds):
        for i, client in enumerate(sockets):
            if i not in closed:
                try:
                    client.sendall(b"1\r\na\r\n")
                except OSError:
                    closed.add(i)
        time.sleep(1)
    for client in sockets:
        client.close()
    return (f"{clients} chunked bodies with a token, a chunk a second for {seconds} s: {len(closed)} closed by the"
            " server")


def unread_bundles(server, clients=70, hold_s=165):
    """Longer than an answer may take to be read, so that the server lets them go."""
    bundles = sorted((server.programs.parent / "content" / "bundles").glob("*.bundle"), key=lambda path: path.stat().st_size)
    largest = bundles[-1]
    sockets = []
    for _ in range(clients):
        client = socket.socket()
        client.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        client.connect(("127.0.0.1", server.port))
        client.sendall(f"GET /assets/bundles/android/{largest.name} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n".encode())
        sockets.append(client)
    time.sleep(hold_s)
    closed = sum(hung_up(client) for client in sockets)
    for client in sockets:
        client.close()
    return (f"{clients} clients that never read the largest bundle ({largest.stat().st_size / MB:.1f} MB), for {hold_s} s:"
            f" {closed} let go by the server")


def alias_of(number, tokens=20):
    """A name of the same file for each number: its bits spelled as "./" and as an empty step, which no two numbers
    share."""
    return "".join("./" if number >> bit & 1 else "/" for bit in range(tokens))


def aliases(server, count=1_000_000, clients=8, batch=500, settle_s=5):
    """Asks for one bundle by a million names of it, each a HEAD, pipelined in batches on a few connections: what the
    server keeps once they have closed."""
    bundle = min((server.programs.parent / "content" / "bundles").glob("*.bundle"), key=lambda path: path.stat().st_size)
    exchange(server.port, f"GET /assets/bundles/android/{bundle.name} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n".encode())
    start_mb = server.resident_mb()

    def ask(client_number):
        answered = 0
        with server.connect() as client:
            for first in range(client_number * count // clients, (client_number + 1) * count // clients, batch):
                last = min(first + batch, (client_number + 1) * count // clients)
                client.sendall("".join(f"HEAD /assets/bundles/android/{alias_of(number)}{bundle.name} HTTP/1.1\r\n"
                                       "Host: 127.0.0.1\r\n\r\n" for number in range(first, last)).encode())
                heads, tail = 0, b""
                while heads < last - first:
                    more = client.recv(1 << 20)
                    if not more:
                        return answered
                    # What straddles two reads is counted once: the tail was counted with the read before.
                    data = tail + more
                    heads += data.count(b"\r\n\r\n") - tail.count(b"\r\n\r\n")
                    answered += data.count(b"HTTP/1.1 200 ") - tail.count(b"HTTP/1.1 200 ")
                    tail = data[-12:]
        return answered

    began = time.monotonic()
    answered = sum(run_threads(clients, ask))
    seconds = time.monotonic() - began
    time.sleep(settle_s)
    return (f"{count:,} names of one bundle ({bundle.name}), HEAD, pipelined on {clients} connections: {answered:,} "
            f"answered 200 in {seconds:.0f} s; {server.resident_mb():.0f} MB resident {settle_s} s after they closed, "
            f"{start_mb:.0f} MB before (aim: within 20 MB)")


def open_many(server, count, first_bytes):
    """Opens `count` connections, each sending `first_bytes`, and reads what comes back at once: an answer to a whole
    request."""
    sockets = []
    for _ in range(count):
        client = socket.create_connection(("127.0.0.1", server.port), timeout=PATIENCE_S)
        if first_bytes:
            client.sendall(first_bytes)
        sockets.append(client)
    if first_bytes.endswith(b"\r\n\r\n"):
        for client in sockets:
            try:
                read_answer(client)
            except OSError:
                pass
    return sockets


def idle_connections(server, count=15000, first_bytes=b"GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", hold_s=5):
    """Connections that stay open and send no more: their memory while held, and once they close."""
    sockets = open_many(server, count, first_bytes)
    time.sleep(hold_s)
    held_mb = server.resident_mb()
    for client in sockets:
        client.close()
    time.sleep(hold_s)
    what = "one request" if first_bytes.endswith(b"\r\n\r\n") else f"{len(first_bytes)} byte"
    return (f"{count} idle connections that sent {what}: {held_mb:.0f} MB resident while held,"
            f" {server.resident_mb():.0f} MB {hold_s} s after they closed")


def idle_after_one_byte(server):
    return idle_connections(server, first_bytes=b"G")


def out_of_descriptors(programs, data, open_files=256, held=3000):
    """More connections held than the server has descriptors: what its files, descriptors and configuration are
    answered meanwhile, and how long a new client waits."""
    server = Server(programs, data, open_files).start()
    try:
        idle_mb = server.resident_mb()
        sockets = open_many(server, held, b"")
        bundle = min((programs.parent / "content" / "bundles").glob("*.bundle"), key=lambda path: path.stat().st_size)
        statuses, waits, named = [], [], 0
        folder = str((programs.parent / "content").resolve()).encode()
        for path in ("/config", "/descriptors/keys.xml", f"/assets/bundles/android/{bundle.name}") * 2:
            began = time.monotonic()
            status, body = server.exchange(f"GET {path} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n".encode())
            waits.append(time.monotonic() - began)
            statuses.append(status)
            named += folder in body
        shed = sum(hung_up(client) for client in sockets)
        for client in sockets:
            client.close()
        return (f"{held} connections held under an open-file limit of {open_files}: answers {summary(statuses)},"
                f" {named} naming the content's folder; a new client waited {max(waits) * 1000:.0f} ms at worst;"
                f" {shed} held connections let go\n  peak {server.peak_mb:.0f} MB resident (idle {idle_mb:.0f} MB)")
    finally:
        server.stop()


def kernel_tcp_mb():
    """What the system holds for every TCP socket of the machine, in its own pages."""
    with open("/proc/net/sockstat") as stat:
        for line in stat:
            if line.startswith("TCP:"):
                fields = line.split()
                return int(fields[fields.index("mem") + 1]) * resource.getpagesize() / MB
    return 0.0


def right_answers(server, token=None, count=20):
    """How many of `count` plain requests by a client that reads are answered as they should be."""
    right = 0
    for _ in range(count):
        right += server.exchange(b"GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")[0] == 200
        if token:
            status, answer = server.post("/api/player/get", {}, token)
            right += status == 200 and answer is not None and "code" not in answer
    return f"{right} of {count * (2 if token else 1)} answered right"


def heads_without_an_end(server, count=15000, size=60 * 1024, hold_s=5):
    """Connections that each send a long head that never ends, and hold it: what the server keeps meanwhile."""
    head = b"GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + b"a" * (size - 48) + b"\r\n"
    sockets = []
    for _ in range(count):
        client = socket.create_connection(("127.0.0.1", server.port), timeout=PATIENCE_S)
        client.setblocking(False)
        try:
            client.send(head)
        except OSError:
            pass
        sockets.append(client)
    time.sleep(hold_s)
    held_mb = server.resident_mb()
    answered = right_answers(server, server.register("head-reader"))
    statuses = {}
    for client in sockets:
        try:
            data = client.recv(64)
            status = data.split()[1].decode() if data.startswith(b"HTTP/1.1 ") else "closed" if not data else "?"
        except BlockingIOError:
            status = "none yet"
        except OSError:
            status = "reset"
        statuses[status] = statuses.get(status, 0) + 1
        client.close()
    return (f"{count} heads of {size // 1024} KB without their blank line, held {hold_s} s: {held_mb:.0f} MB"
            f" resident while held; answers {', '.join(f'{n} x {s}' for s, n in sorted(statuses.items()))};"
            f" meanwhile {answered}")


def registrations_with_their_bodies(server, count=10000, size=64 * 1024):
    """Registrations whose bodies come whole with their heads, all sent before any answer is read."""
    sockets = []
    for i in range(count):
        name = f"crowd-{i}"
        proof = hashlib.md5(f"{name}_{DEVICE_SECRET}".encode()).hexdigest()
        form = f"accountId={name}&accountType=1&deviceToken={proof}&pad=".encode()
        body = form + b"a" * (size - len(form))
        client = socket.create_connection(("127.0.0.1", server.port), timeout=PATIENCE_S)
        client.sendall(post_head("/api/auth/register", len(body)) + body)
        sockets.append(client)
    held_mb = server.resident_mb()
    statuses = []
    for client in sockets:
        try:
            statuses.append(read_answer(client)[0])
        except OSError:
            statuses.append(0)
        client.close()
    return (f"{count} registrations with bodies of {size // 1024} KB sent whole: {held_mb:.0f} MB resident once"
            f" sent; answers {summary(statuses)}")


def unread_story_states(server, count=200, size=4 * MB - 64, hold_s=10):
    """A new player's largest state, asked by many connections that never read: what the server and the system hold,
    and whether a client that reads gets the state whole."""
    token = server.register("unread-states")
    server.post("/api/progress/read", {"bookId": 1}, token)
    state = json.dumps({"variables": {"v": "x" * (size - 20)}})
    server.post("/api/progress/updateStoryState", {"bookId": 1, "state": state}, token)
    kernel_before = kernel_tcp_mb()
    body = urllib.parse.urlencode({"bookId": 1}).encode()
    request = post_head("/api/progress/getBookProgress", len(body), token) + body
    sockets = []
    for _ in range(count):
        client = socket.socket()
        client.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        client.connect(("127.0.0.1", server.port))
        client.sendall(request)
        sockets.append(client)
    time.sleep(1)
    read_whole, waits = 0, []
    for _ in range(5):
        began = time.monotonic()
        status, answer = server.post("/api/progress/getBookProgress", {"bookId": 1}, token)
        waits.append(time.monotonic() - began)
        read_whole += status == 200 and answer.get("storyState", answer.get("state")) is not None and \
            len(json.dumps(answer)) > size
    peak_kernel = kernel_tcp_mb() - kernel_before
    time.sleep(hold_s)
    held_mb, kernel_mb = server.resident_mb(), kernel_tcp_mb() - kernel_before
    for client in sockets:
        client.close()
    return (f"{count} connections asking a {size / MB:.0f} MB story state, never read, held {hold_s} s:"
            f" system's TCP memory {peak_kernel:.0f} MB after 1 s, {kernel_mb:.0f} MB at the end, server"
            f" {held_mb:.0f} MB at the end; a reader got the state whole {read_whole} of 5 times, waiting"
            f" {max(waits) * 1000:.0f} ms at worst")


def answer_bytes(port, path, fields, token, per_s=None):
    """Asks once on a connection that closes after the answer, and reads the answer to its end without keeping it,
    at most `per_s` bytes a second: the status and the bytes after the head, however they are framed."""
    body = urllib.parse.urlencode(fields).encode()
    head = post_head(path, len(body), token).replace(b"\r\n\r\n", b"\r\nConnection: close\r\n\r\n")
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=PATIENCE_S) as client:
            client.sendall(head + body)
            data = b""
            while b"\r\n\r\n" not in data:
                more = client.recv(65536)
                if not more:
                    return 0, 0
                data += more
            status = int(data.split()[1])
            length = len(data.partition(b"\r\n\r\n")[2])
            began = time.monotonic()
            while more := client.recv(1 << 20):
                length += len(more)
                if per_s:
                    time.sleep(max(0.0, began + length / per_s - time.monotonic()))
            return status, length
    except OSError:
        return 0, 0


def numbers_state(size):
    """A state of `size` bytes as sent, of numbers that the server writes four times as long (1e14 as
    100000000000000.0)."""
    count = (size - len('{"v":[]}') + 1) // 5
    text = '{"v":[' + ",".join(["1e14"] * count) + "]}"
    return text[:-2] + " " * (size - len(text)) + "]}"


def worst_stored_states(programs, data, books=8, at_once=15, paces=(None, 16 * MB)):
    """A player whose eight books each keep the state that the server stores longest, then 15 `getProgress` at once,
    read as fast as they come and then at 16 MB/s each. The worst is 4 MB of 1e14 as sent; where the server refuses
    that, a plain text of 4 MB."""
    server = Server(programs, data).start()
    try:
        idle_mb = server.resident_mb()
        token = server.register("worst-states")
        started = [book for book in range(1, 30) if server.post("/api/progress/read", {"bookId": book}, token)[0] == 200]
        started = started[:books]
        kinds = []
        for book in started:
            status, _ = server.post("/api/progress/updateStoryState",
                                    {"bookId": book, "state": numbers_state(4 * MB - 2)}, token)
            if status == 200:
                kinds.append("numbers")
                continue
            plain = json.dumps({"variables": {"v": "x" * (4 * MB - 64 - 20)}})
            status, _ = server.post("/api/progress/updateStoryState", {"bookId": book, "state": plain}, token)
            kinds.append("plain" if status == 200 else "none")
        _, one = answer_bytes(server.port, "/api/progress/getProgress", {}, token)
        kept = ", ".join(f"{kinds.count(kind)} {kind}" for kind in ("numbers", "plain", "none") if kind in kinds)
        lines = [f"states kept: {kept}; a getProgress {one / 1e6:.1f} MB (idle {idle_mb:.0f} MB)"]
        for per_s in paces:
            server.peak_mb = server.resident_mb()
            began = time.monotonic()
            answers = run_threads(at_once, lambda _, pace=per_s: answer_bytes(
                server.port, "/api/progress/getProgress", {}, token, pace))
            whole = sum(status == 200 and length >= one for status, length in answers)
            pace = f"at {per_s // MB} MB/s" if per_s else "as fast as they come"
            lines.append(f"{at_once} at once read {pace}: peak {server.peak_mb:.0f} MB, {time.monotonic() - began:.1f}"
                         f" s, {whole} whole")
        return "; ".join(lines)
    finally:
        server.stop()


def processor_s(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def add_players(database, first, count):
    """Players with a device and three secrets each, as a registration leaves them, written while the server is
    stopped."""
    with sqlite3.connect(database) as db:
        ids = range(first, first + count)
        db.executemany("INSERT INTO players VALUES (?, '{}')", ((i,) for i in ids))
        db.executemany("INSERT INTO accounts VALUES (1, ?, ?)", ((f"bulk-{i}", i) for i in ids))
        db.executemany("INSERT INTO secrets (kind, hash, player, expires) VALUES (?, ?, ?, 0)",
                       ((kind, os.urandom(32).hex(), i) for i in ids for kind in (0, 1, 2)))


def sign_ins_among(programs, data, players, count=300):
    """The server's processor time of a registration and of a sign-in among `players` others."""
    server = Server(programs, data).start()
    server.stop()
    add_players(f"{data}/standin.db", 10_000_000, players)
    server.start()
    try:
        devices = [f"device-{i}" for i in range(count)]

        def timed(path):
            before = processor_s(server.process.pid)
            for device in devices:
                proof = hashlib.md5(f"{device}_{DEVICE_SECRET}".encode()).hexdigest()
                status, answer = server.post(path, {"accountId": device, "accountType": 1, "deviceToken": proof})
                assert status == 200 and answer["resultCode"] == 0, (path, status, answer)
            return (processor_s(server.process.pid) - before) / count * 1000
        return timed("/api/auth/register"), timed("/api/auth/authenticate")
    finally:
        server.stop()


def sign_ins(programs, data, players=4_000):
    """Registrations and sign-ins among n and 10n players."""
    figures = []
    for among in (players, 10 * players):
        with tempfile.TemporaryDirectory() as folder:
            figures.append((among, *sign_ins_among(programs, folder, among)))
    return "; ".join(f"among {among:,} players a registration takes {registration:.2f} ms of the server's processor,"
                     f" a sign-in {sign_in:.2f} ms" for among, registration, sign_in in figures)


def add_pairs(database, player, count, now):
    """Live token pairs of one player, as sign-ins of an earlier version left them: each access token expired, naming
    its refresh token, which lives."""
    with sqlite3.connect(database) as db:
        rows = []
        for _ in range(count):
            refresh = os.urandom(32).hex()
            rows += [(1, os.urandom(32).hex(), player, now - 1, refresh), (2, refresh, player, now + 90 * 86400, refresh)]
        db.executemany("INSERT INTO secrets (kind, hash, player, expires, origin) VALUES (?, ?, ?, ?, ?)", rows)


def sign_ins_beside_pairs(programs, data, pairs, count=100):
    """The server's processor time of a sign-in of a device whose login holds `pairs` live pairs."""
    server = Server(programs, data).start()
    device = "paired"
    proof = hashlib.md5(f"{device}_{DEVICE_SECRET}".encode()).hexdigest()
    fields = {"accountId": device, "accountType": 1, "deviceToken": proof}
    player = int(server.post("/api/auth/register", fields)[1]["authUser"]["id"])
    server.stop()
    add_pairs(f"{data}/standin.db", player, pairs, int(time.time()))
    server.start()
    try:
        # The first lets go of what it may; the rest are timed.
        server.post("/api/auth/authenticate", fields)
        before = processor_s(server.process.pid)
        for _ in range(count):
            status, answer = server.post("/api/auth/authenticate", fields)
            assert status == 200 and answer["resultCode"] == 0, (status, answer)
        return (processor_s(server.process.pid) - before) / count * 1000
    finally:
        server.stop()


def login_pairs(programs, data, pairs=2_000):
    """Sign-ins of a login that holds n and 10n live pairs."""
    figures = []
    for among in (pairs, 10 * pairs):
        with tempfile.TemporaryDirectory() as folder:
            figures.append((among, sign_ins_beside_pairs(programs, folder, among)))
    return "; ".join(f"beside {among:,} pairs of its login a sign-in takes {ms:.2f} ms of the server's processor"
                     for among, ms in figures)


def keep_large_states(server, name, books=8, size=4 * MB - 64):
    """A new player who keeps the largest state that the server takes in each of `books` books: the token."""
    token = server.register(name)
    started = [book for book in range(1, 60) if server.post("/api/progress/read", {"bookId": book}, token)[0] == 200]
    state = json.dumps({"variables": {"v": "x" * (size - 20)}})
    for book in started[:books]:
        server.post("/api/progress/updateStoryState", {"bookId": book, "state": state}, token)
    return token


def read_slowly(port, sent, per_s, stop):
    """Sends one request and reads its answer at `per_s` bytes a second until it ends or `stop` is set."""
    try:
        with socket.socket() as client:
            client.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 64 * 1024)
            client.settimeout(PATIENCE_S)
            client.connect(("127.0.0.1", port))
            client.sendall(sent)
            began, read = time.monotonic(), 0
            while not stop.is_set():
                more = client.recv(64 * 1024)
                if not more:
                    return
                read += len(more)
                time.sleep(max(0.0, read / per_s - (time.monotonic() - began)))
    except OSError:
        pass


def order_behind_large_answers(programs, data, count=40, apart_s=0.025, per_s=MB, large_answers=4):
    """Players' 33.6 MB progresses, more than the answers in flight hold, each read at 1 MB/s, and behind them small
    requests of another player that each pass a stored state on, each on a connection of its own, sent 25 ms apart:
    the order in which they are answered."""
    server = Server(programs, data).start()
    try:
        large = [keep_large_states(server, f"large-{i}") for i in range(large_answers)]
        small = server.register("small")
        server.post("/api/progress/read", {"bookId": 1}, small)
        stop = threading.Event()
        readers = [threading.Thread(target=read_slowly, args=(server.port, post_head("/api/progress/getProgress", 0,
                                                                                     token), per_s, stop), daemon=True)
                   for token in large]
        for reader in readers:
            reader.start()
        time.sleep(1)
        began = time.monotonic()
        done = [0.0] * count
        statuses = [0] * count

        def ask(i):
            time.sleep(max(0.0, began + i * apart_s - time.monotonic()))
            statuses[i] = server.post("/api/progress/getBookProgress", {"bookId": 1}, small)[0]
            done[i] = time.monotonic()

        run_threads(count, ask)
        stop.set()
        order = sorted(range(count), key=lambda i: done[i])
        inverted = sum(done[i] > done[j] for i in range(count) for j in range(i + 1, count))
        waits = sorted(done[i] - began - i * apart_s for i in range(count))
        return (f"{count} getBookProgress of a small state sent {apart_s * 1000:.0f} ms apart behind {large_answers} 33.6 MB progresses read at"
                f" {per_s // MB} MB/s: answered in the order {' '.join(map(str, order[:12]))} ..., {inverted} of"
                f" {count * (count - 1) // 2} pairs inverted, the first sent answered {order.index(0) + 1}th and the"
                f" last {order.index(count - 1) + 1}th, each at most {max(abs(order.index(i) - i) for i in range(count))}"
                f" places from where it was sent; waits median {waits[count // 2] * 1000:.0f} ms, worst"
                f" {waits[-1] * 1000:.0f} ms; answers {summary(statuses)}")
    finally:
        server.stop()


def idle_keep_alive(server, count=3000, hold_s=12):
    """Connections answered once and kept: how many the server closes before the time its answers announce, and
    whether each serves a POST after the wait."""
    sockets = []
    for _ in range(count):
        client = socket.create_connection(("127.0.0.1", server.port), timeout=PATIENCE_S)
        client.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        # In two writes, as a client may send its head: the second may wake the server after it has read both.
        client.sendall(b"GET /config HTTP/1.1\r\n")
        client.sendall(b"Host: 127.0.0.1\r\n\r\n")
        sockets.append(client)
    for client in sockets:
        read_answer(client)
    time.sleep(hold_s)
    closed = sum(hung_up(client) for client in sockets)
    body = b"now=1"
    served = 0
    for client in sockets:
        client.setblocking(True)
        try:
            client.sendall(post_head("/test/none", len(body)) + body)
            served += read_answer(client)[0] != 0
        except OSError:
            pass
        client.close()
    return (f"{count} keep-alive connections idle for {hold_s} s: {closed} closed by the server, {served} answered a"
            f" POST after it")


def ask_and_ask(port, clients, stop):
    """Keep-alive clients, each asking for the configuration a few milliseconds after its last answer, until
    stopped; a broken connection is opened again."""

    def asking():
        while not stop.is_set():
            try:
                with socket.create_connection(("127.0.0.1", port), timeout=5) as client:
                    while not stop.is_set():
                        client.sendall(b"GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
                        if read_answer(client)[0] == 0:
                            break
                        stop.wait(0.003)
            except OSError:
                stop.wait(0.01)

    run_threads(clients, lambda _: asking())


def shedding_under_pressure(programs, data, open_files=256, busy=180, idle=60, rounds=3, round_s=5, processes=6):
    """Busy keep-alive clients beside idle holders under a small open-file limit, in rounds: whether a new client is
    served after each, how many idle connections the server keeps, and what it holds with none open."""
    server = Server(programs, data, open_files).start()

    def kept_idle(count=idle):
        sockets = open_many(server, count, b"GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
        time.sleep(1)
        kept = sum(not hung_up(client) for client in sockets)
        for client in sockets:
            client.close()
        return kept

    try:
        lines = [f"{busy} keep-alive clients asking every 3 ms beside {idle} idle holders, open-file limit"
                 f" {open_files}, {rounds} rounds of {round_s} s: idle connections kept before {kept_idle()},"
                 f" {server.resident_mb():.0f} MB resident"]
        for round_ in range(rounds):
            holders = open_many(server, idle, b"GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
            stop = multiprocessing.Event()
            askers = [multiprocessing.Process(target=ask_and_ask, args=(server.port, busy // processes, stop),
                                              daemon=True) for _ in range(processes)]
            for asker in askers:
                asker.start()
            time.sleep(round_s)
            stop.set()
            for asker in askers:
                asker.join()
            for client in holders:
                client.close()
            time.sleep(2)
            fresh = server.exchange(b"GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", timeout=5)[0]
            lines.append(f"  round {round_ + 1}: a new GET /config answered {fresh or 'never'}, idle connections kept"
                         f" {kept_idle()}, {server.resident_mb():.0f} MB resident with none open")
        return "\n".join(lines)
    finally:
        server.stop()


def hung_up(client):
    """Whether the server has closed the connection, once what it sent is read."""
    client.setblocking(False)
    try:
        while client.recv(65536):
            pass
        return True
    except BlockingIOError:
        return False
    except OSError:
        return True


def holders_beside_a_player(programs, data):
    """Crowds of strangers that promise registrations and hold them: long ones, short ones (64 KB, no more than comes
    whole with a head), and both; then short ones that promise saves with the token of a device registered for it."""
    server = Server(programs, data).start()
    try:
        holder = server.register("holders-holder")
        server.post("/api/progress/read", {"bookId": 1}, holder)
        return "; ".join([holders_and_a_player(server, long, short) for long, short in ((70, 0), (0, 1100), (70, 300))]
                         + [holders_and_a_player(server, 0, 1100, holder)])
    finally:
        server.stop()


def holders_and_a_player(server, long, short, holder=None, tries=56):
    """Connections that promise registrations of 1 MB (`long`) or 64 KB (`short`), or with the `holder`'s token saves of
    as much, and never send them, beside a player who asks for one book's progress again and again, each time on a new
    connection."""
    token = server.register(f"holders-player-{long}-{short}-{bool(holder)}")
    server.post("/api/progress/read", {"bookId": 1}, token)
    sockets = []
    path = "/api/progress/updateStoryState" if holder else "/api/auth/register"
    for i in range(long + short):
        client = server.connect()
        client.sendall(post_head(path, MB if i < long else 64 * 1024, holder))
        sockets.append(client)
    time.sleep(0.5)
    body = b"bookId=1"
    statuses = [server.exchange(post_head("/api/progress/getBookProgress", len(body), token), body)[0]
                for _ in range(tries)]
    for client in sockets:
        client.close()
    time.sleep(0.5)
    held = "saves with a registered device's token" if holder else "registrations without a token"
    return (f"{long} holders of 1 MB and {short} of 64 KB {held}: a player's {len(body)}-byte getBookProgress,"
            f" {tries} tries: {summary(statuses)}")


def trickle(port, sent, stop, step=64 * 1024, every_s=20):
    """Sends one request and takes `step` bytes of the answer every `every_s`, through a receive buffer no larger, until
    `stop` is set: whether the server still held the connection then."""
    try:
        with socket.socket() as client:
            client.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, step)
            client.settimeout(PATIENCE_S)
            client.connect(("127.0.0.1", port))
            client.sendall(sent)
            wait_s = 0
            while not stop.wait(wait_s):
                wait_s = every_s
                taken = 0
                while taken < step:
                    more = client.recv(step - taken)
                    if not more:
                        return False
                    taken += len(more)
            return True
    except OSError:
        return False


def request_bytes(path, fields, token):
    body = urllib.parse.urlencode(fields).encode()
    return post_head(path, len(body), token) + body


def keep_a_state(server, name, size):
    """A new player who keeps one state of `size` bytes in the first book: the token."""
    token = server.register(name)
    server.post("/api/progress/read", {"bookId": 1}, token)
    server.post("/api/progress/updateStoryState", {"bookId": 1, "state": json.dumps({"v": "x" * (size - 10)})}, token)
    return token


def asked_every_second(port, sent, stop, results):
    """Asks again and again, a second apart, each time on a new connection: how long each answer took, and its
    status."""
    while not stop.is_set():
        began = time.monotonic()
        status, _ = exchange(port, sent)
        results.append((time.monotonic() - began, status))
        stop.wait(max(0.0, 1 - (time.monotonic() - began)))


def waits_summary(results):
    if not results:
        return "never answered"
    waits = sorted(wait for wait, _ in results)
    late = sum(wait > 1 for wait in waits)
    return (f"{len(results)} asks, {late} later than 1 s, p90 {waits[int(len(waits) * 0.9)] * 1000:,.0f} ms, worst"
            f" {waits[-1] * 1000:,.0f} ms, answers {summary([status for _, status in results])}")


def slow_clients_beside_a_player(programs, data, seconds=60):
    """Three clients that take 64 KB of their 33.6 MB progresses every 20 s, and three that read theirs at 100 KB/s,
    beside a player who asks for its own small progress every second."""
    server = Server(programs, data).start()
    try:
        trickling = [keep_large_states(server, f"trickling-{i}") for i in range(3)]
        honest = [keep_large_states(server, f"honest-{i}") for i in range(3)]
        player = keep_a_state(server, "small-progress", 200)
        stop = threading.Event()
        kept = [None] * 3
        tricklers = [threading.Thread(target=lambda i=i, token=token: kept.__setitem__(i, trickle(
            server.port, request_bytes("/api/progress/getProgress", {}, token), stop)), daemon=True)
                     for i, token in enumerate(trickling)]
        for thread in tricklers:
            thread.start()
        time.sleep(2)
        outcomes = [None] * 3
        # Read through the same reader as the answers' bench, imported here as it imports this one.
        import standin_answers
        readers = [threading.Thread(target=lambda i=i, token=token: outcomes.__setitem__(i, standin_answers.read_for(
            server.port, request_bytes("/api/progress/getProgress", {}, token), 100 * 1024, seconds)[0]), daemon=True)
                   for i, token in enumerate(honest)]
        for thread in readers:
            thread.start()
        time.sleep(1)
        waits = []
        asker = threading.Thread(target=asked_every_second, args=(
            server.port, request_bytes("/api/progress/getProgress", {}, player), stop, waits), daemon=True)
        asker.start()
        for thread in readers:
            thread.join()
        stop.set()
        asker.join()
        for thread in tricklers:
            thread.join()
        return (f"a player's own progress every 1 s for {seconds} s beside 3 clients that take 64 KB every 20 s and 3"
                f" that read at 100 KB/s, each of its own 33.6 MB progress: {waits_summary(waits)}; the 100 KB/s"
                f" readers {summary(outcomes)}; tricklers still served {sum(bool(k) for k in kept)} of 3; peak"
                f" {server.peak_mb:.0f} MB")
    finally:
        server.stop()


def ask_until_answered(port, sent, patience_s, gave_up_s=None):
    """Asks, and asks again a second after each 503 or broken connection, as the game does: the time of the answer
    that is no 503, or None once the patience has run out. With `gave_up_s`, each try gives up after so long."""
    began = time.monotonic()
    while time.monotonic() - began < patience_s:
        status, _ = exchange(port, sent, timeout=gave_up_s or PATIENCE_S)
        if status not in (0, 503):
            return time.monotonic() - began
        time.sleep(1)
    return None


def crowd_past_the_line(programs, data, players=200, state=MB, patience_s=60):
    """Beside three clients that trickle through their 33.6 MB progresses, 200 players with a 1 MB state each ask for
    it at once, asking again after each 503 as the game does, each try giving up after 10 s; once they have gone, a
    player asks for its own state that nobody holds."""
    server = Server(programs, data).start()
    try:
        trickling = [keep_large_states(server, f"line-trickling-{i}") for i in range(3)]
        crowd = [keep_a_state(server, f"line-{i}", state) for i in range(players)]
        later = keep_a_state(server, "line-later", state)
        stop = threading.Event()
        for token in trickling:
            threading.Thread(target=trickle, args=(server.port, request_bytes("/api/progress/getProgress", {}, token),
                                                   stop), daemon=True).start()
        time.sleep(2)
        times = run_threads(players, lambda i: ask_until_answered(
            server.port, request_bytes("/api/progress/getBookProgress", {"bookId": 1}, crowd[i]), patience_s, 10))
        answered = sorted(t for t in times if t is not None)
        began = time.monotonic()
        status, _ = exchange(server.port, request_bytes("/api/progress/getBookProgress", {"bookId": 1}, later),
                             timeout=30)
        after = time.monotonic() - began
        stop.set()
        last = f", the last after {answered[-1]:.1f} s" if answered else ""
        return (f"{players} players asking their {state // MB} MB states at once beside 3 tricklers: {len(answered)}"
                f" answered within {patience_s} s{last}; a read once they had gone: {status or 'no answer'} after"
                f" {after * 1000:,.0f} ms; peak {server.peak_mb:.0f} MB")
    finally:
        server.stop()


def progresses_at_one_instant(programs, data, players=16):
    """Sixteen players each keep eight states of 4 MB and ask for all of them (33.6 MB) at the same instant, read as
    fast as they come: the server's peak."""
    server = Server(programs, data).start()
    try:
        tokens = [keep_large_states(server, f"instant-{i}") for i in range(players)]
        idle = server.resident_mb()
        server.peak_mb = idle
        ready = threading.Barrier(players)

        def ask(i):
            ready.wait()
            return answer_bytes(server.port, "/api/progress/getProgress", {}, tokens[i])[1]

        lengths = run_threads(players, ask)
        with open(f"/proc/{server.process.pid}/status") as status:
            high = next(int(line.split()[1]) / 1024 for line in status if line.startswith("VmHWM:"))
        whole = sum(length >= 33 * 10**6 for length in lengths)
        return (f"{players} progresses of 33.6 MB asked at one instant: {whole} whole; peak {server.peak_mb:.0f} MB"
                f" resident while they were read (idle {idle:.0f} MB; VmHWM {high:.0f} MB, the saves before them"
                " included)")
    finally:
        server.stop()


async def read_answers(reader, count):
    """The statuses of up to `count` answers in a row, until the connection ends."""
    statuses = []
    while len(statuses) < count:
        try:
            head = await reader.readuntil(b"\r\n\r\n")
        except (asyncio.IncompleteReadError, asyncio.LimitOverrunError, OSError):
            break
        lines = head.split(b"\r\n")
        length = next((int(line.split(b":")[1]) for line in lines if line.lower().startswith(b"content-length:")), 0)
        try:
            await reader.readexactly(length)
        except (asyncio.IncompleteReadError, OSError):
            break
        statuses.append(int(lines[0].split()[1]))
    return statuses


async def pipelined(port, requests, patience_s, resend):
    """Sends the requests down one connection at once, and reads their answers; with `resend`, those answered 503 or
    not at all are sent again on a new connection after a second, as our clients do, until the patience runs out.
    The statuses of the last answers, 0 for none."""
    left, statuses = list(requests), []
    deadline = time.monotonic() + patience_s
    while left and time.monotonic() < deadline:
        try:
            reader, writer = await asyncio.open_connection("127.0.0.1", port, limit=1 << 22)
            writer.write(b"".join(left))
            await writer.drain()
            got = await asyncio.wait_for(read_answers(reader, len(left)), max(1.0, deadline - time.monotonic()))
            writer.close()
        except (OSError, asyncio.TimeoutError):
            got = []
        answered = [status for status in got if status != 503]
        statuses += answered
        left = left[len(answered):] if len(answered) == len(got) else left[len(got):]
        if not resend:
            break
        if left:
            await asyncio.sleep(1)
    return statuses + [0] * len(left)


def run_crowd(port, crowd, patience_s, resend, results):
    async def all_of_them():
        return await asyncio.gather(*(pipelined(port, requests, patience_s, resend) for requests in crowd))

    results.send([status for statuses in asyncio.run(all_of_them()) for status in statuses])


class Crowd:
    """Connections that each pipeline their requests, in processes of their own, so that the readers measured beside
    them are not slowed by this one."""

    def __init__(self, port, crowd, patience_s, resend=True, processes=4):
        self.pipes, self.processes = [], []
        for part in range(processes):
            receiver, sender = multiprocessing.Pipe(duplex=False)
            process = multiprocessing.Process(target=run_crowd, args=(port, crowd[part::processes], patience_s, resend,
                                                                      sender), daemon=True)
            process.start()
            self.pipes.append(receiver)
            self.processes.append(process)

    def statuses(self):
        statuses = [status for pipe in self.pipes for status in pipe.recv()]
        for process in self.processes:
            process.join()
        return statuses

    def stop(self):
        for process in self.processes:
            process.kill()


def save_requests(token, chapter, count, tag):
    requests = []
    for i in range(count):
        body = urllib.parse.urlencode({"chapterId": chapter, "bookId": standin_load.BOOK, "text": f"@hero {tag} {i}.\n",
                                       "prevHistoryId": 0, "prevIndex": 0}).encode()
        requests.append(f"POST /editor-api/scripts/save HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {token}\r\n"
                        "Content-Type: application/x-www-form-urlencoded\r\n"
                        f"Content-Length: {len(body)}\r\n\r\n".encode() + body)
    return requests


def registration_requests(connection, count):
    requests = []
    for i in range(count):
        name = f"flood-{connection}-{i}"
        proof = hashlib.md5(f"{name}_{DEVICE_SECRET}".encode()).hexdigest()
        body = urllib.parse.urlencode({"accountId": name, "accountType": 1, "deviceToken": proof}).encode()
        requests.append(post_head("/api/auth/register", len(body)) + body)
    return requests


def authentication_requests(connection, count, known):
    """Sign-ins that alternate between devices that are registered, which write a token pair, and devices that are
    not, which only read."""
    requests = []
    for i in range(count):
        name = known[(connection * count + i) % len(known)] if i % 2 == 0 else f"unknown-{connection}-{i}"
        proof = hashlib.md5(f"{name}_{DEVICE_SECRET}".encode()).hexdigest()
        body = urllib.parse.urlencode({"accountId": name, "accountType": 1, "deviceToken": proof}).encode()
        requests.append(post_head("/api/auth/authenticate", len(body)) + body)
    return requests


def threads_of(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("Threads:"))


class PeakThreads:
    """The most threads that a process has had while this sampled it."""

    def __init__(self, pid):
        self.pid, self.peak, self.sampling = pid, 0, True
        self.sampler = threading.Thread(target=self.sample, daemon=True)
        self.sampler.start()

    def sample(self):
        while self.sampling:
            try:
                self.peak = max(self.peak, threads_of(self.pid))
            except OSError:
                return
            time.sleep(0.05)

    def stop(self):
        self.sampling = False
        self.sampler.join()
        return self.peak


def alternating_sign_ins(programs, data, connections=2000, sign_ins=100, known=200, seconds=15):
    """Readers of books/all alone, then beside connections that each pipeline sign-ins alternating between registered
    devices and unknown ones: their rate, and the most handler threads that the server started."""
    server, config_url = standin_load.start_server(programs, data, test_controls=False)
    try:
        port = urllib.parse.urlsplit(config_url).port
        reader = json.loads(standin_load.post(port, "/api/auth/login", {"userId": "2", "password": "veteran"})[1])[
            "tokenPair"]["accessToken"]
        devices = [f"known-{i}" for i in range(known)]
        for device in devices:
            proof = hashlib.md5(f"{device}_{DEVICE_SECRET}".encode()).hexdigest()
            standin_load.post(port, "/api/auth/register", {"accountId": device, "accountType": 1, "deviceToken": proof})
        alone, alone_p99, _ = books_all_rate(port, reader, seconds)
        peak = PeakThreads(server.pid)
        crowd = Crowd(port, [authentication_requests(i, sign_ins, devices) for i in range(connections)], 600,
                      resend=False)
        time.sleep(2)
        among, among_p99, lost = books_all_rate(port, reader, seconds)
        crowd.stop()
        threads = peak.stop()
        return (f"books/all alone: {alone:,.0f}/s (p99 {alone_p99:.1f} ms); among {connections:,} connections each"
                f" pipelining {sign_ins} sign-ins, registered and unknown devices in turn: {among:,.0f}/s (p99"
                f" {among_p99:.1f} ms, {lost} lost), {among / alone:.2f} of the rate; {threads:,} threads at the peak")
    finally:
        server.terminate()
        server.wait()


def stored_saves(port, token, chapter):
    status, body, _ = standin_load.post(port, "/editor-api/scripts/currentSnapshot", {"chapterId": chapter}, token)
    return json.loads(body)["index"] if status == 200 and body and json.loads(body) else 0


def books_all_rate(port, reader, seconds):
    p99, answered, lost = standin_load.Wrk(f"http://127.0.0.1:{port}/api/books/all", standin_load.BOOK_READERS,
                                           seconds, token=reader).result()
    return answered / seconds, p99, lost


def floods_of_writers(programs, data, connections=2000, saves=100, registrations=20, seconds=15, patience_s=600):
    """Readers of books/all (wrk) alone, then beside connections that each pipeline saves with one editor's token,
    then beside connections that each pipeline registrations without a token: their rate, and whether every save was
    answered and stored."""
    lines = []
    server, config_url = standin_load.start_server(programs, data, test_controls=False)
    try:
        port = urllib.parse.urlsplit(config_url).port
        reader = json.loads(standin_load.post(port, "/api/auth/login", {"userId": "2", "password": "veteran"})[1])[
            "tokenPair"]["accessToken"]
        editor = standin_load.editor_token(port)
        chapter = standin_load.new_chapter(port, editor, "Flood")
        alone, alone_p99, _ = books_all_rate(port, reader, seconds)
        crowd = Crowd(port, [save_requests(editor, chapter, saves, f"c{i}") for i in range(connections)],
                      patience_s)
        time.sleep(2)
        among, among_p99, lost = books_all_rate(port, reader, seconds)
        statuses = crowd.statuses()
        stored = stored_saves(port, editor, chapter)
        lines.append(f"books/all alone: {alone:,.0f}/s (p99 {alone_p99:.1f} ms); among {connections:,} connections"
                     f" each pipelining {saves} saves: {among:,.0f}/s (p99 {among_p99:.1f} ms, {lost} lost),"
                     f" {among / alone:.2f} of the rate (aim 0.33); saves {summary(statuses)}, {stored:,} stored")
        crowd = Crowd(port, [registration_requests(i, registrations) for i in range(connections)], patience_s,
                      resend=False)
        time.sleep(2)
        among, among_p99, lost = books_all_rate(port, reader, seconds)
        crowd.stop()
        lines.append(f"  among {connections:,} connections each pipelining {registrations} registrations without a"
                     f" token: {among:,.0f}/s (p99 {among_p99:.1f} ms, {lost} lost), {among / alone:.2f} of the"
                     " rate (aim 0.33)")
    finally:
        server.terminate()
        server.wait()
    return "\n".join(lines)


def saves_under_an_address_cap(programs, data, connections=2000, saves=10, cap_gb=4, patience_s=120):
    """The server under a cap on its address space, beside connections that each pipeline saves, sent again when
    answered 503 or not at all: whether it stays up, and how many saves it stores."""
    with open(f"{data}/errors", "w+") as errors:
        cap = cap_gb << 30
        # What the server says goes to a file: a pipe that nobody reads meanwhile would stop it once full.
        server = subprocess.Popen([programs / "taleon-standin", "--port", "0", "--data-dir", f"{data}/server"],
                                  stdout=subprocess.PIPE, stderr=errors, text=True,
                                  preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS, (cap, cap)))
        port = urllib.parse.urlsplit(server.stdout.readline().strip()).port
        try:
            editor = standin_load.editor_token(port)
            chapter = standin_load.new_chapter(port, editor, "Capped")
            began = time.monotonic()
            statuses = Crowd(port, [save_requests(editor, chapter, saves, f"c{i}") for i in range(connections)],
                             patience_s).statuses()
            took = time.monotonic() - began
            alive = server.poll() is None
            stored = stored_saves(port, editor, chapter) if alive else "?"
        finally:
            server.terminate()
            server.wait()
            errors.seek(0)
            said = errors.read().strip().splitlines()
    ended = "" if alive else f"; it ended: {said[-1] if said else 'silently'}"
    return (f"{connections:,} connections of {saves} saves, each sent again after 503 or silence, under a"
            f" {cap_gb} GB address-space cap: {'up' if alive else 'DOWN'} after {took:.0f} s, answers"
            f" {summary(statuses)}, {stored} stored, {len(said)} lines logged{ended}")


def once_head(path, length, token, request_id):
    """The head of a request that must not act twice, as the game sends it."""
    return post_head(path, length, token).replace(b"\r\n\r\n", f"\r\nRequest-Id: {request_id}\r\n\r\n".encode())


def post_once(server, path, fields, token, request_id):
    body = urllib.parse.urlencode(fields).encode()
    return server.exchange(once_head(path, len(body), token, request_id), body)


def pipelined_to_close(port, requests):
    """Sends the requests down one connection and reads until it closes after the last: the statuses."""
    with socket.create_connection(("127.0.0.1", port), timeout=PATIENCE_S) as client:
        client.sendall(b"".join(requests) + b"GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")
        data = b""
        while more := client.recv(1 << 20):
            data += more
    return [int(status) for status in re.findall(rb"HTTP/1\.1 (\d{3}) ", data)][:-1]


def balances(server, token):
    player = server.post("/api/player/get", {}, token)[1]
    return player["diamondCount"], player["keyCount"]


def resends_beside_another_player(programs, data, large=5, small=1100):
    """A player redeems a promo code and spins the diamond wheel, each with a Request-Id; another player then sends
    five requests whose answers carry its 4 MB global values and 1,100 small saves, each with an id of its own; then
    the first resends both: whether each gets its first answer, and what its balances come to."""
    server = Server(programs, data).start()
    try:
        spinner, other = server.register("resend-spinner"), server.register("resend-other")
        promo = post_once(server, "/api/promo/apply", {"promo": "WELCOME"}, spinner, "promo-1")
        spin = post_once(server, "/api/fortuneWheel/spin", {"fortuneWheelType": 1}, spinner, "spin-1")
        after_first = balances(server, spinner)
        post_once(server, "/api/promo/apply", {"promo": "WELCOME"}, other, "promo-other")
        globals_state = json.dumps({"variables": {"v": "x" * (4 * MB - 64)}})
        server.post("/api/progress/updateGlobal", {"state": globals_state}, other)
        opened, sizes = [], []
        for book in range(1, 60):
            if len(opened) == large:
                break
            # Sent again after a 503 or a broken connection, as the game does, with the same id.
            for _ in range(5):
                status, body = post_once(server, "/api/progress/read", {"bookId": book}, other, f"read-{book}")
                if status not in (0, 503):
                    break
                time.sleep(1)
            if status == 200:
                opened.append(book)
                sizes.append(len(body))
        saves = []
        for i in range(small):
            body = urllib.parse.urlencode({"bookId": opened[0], "state": json.dumps({"n": i})}).encode()
            saves.append(once_head("/api/progress/updateStoryState", len(body), other, f"save-{i}") + body)
        saved = pipelined_to_close(server.port, saves)
        promo_again = post_once(server, "/api/promo/apply", {"promo": "WELCOME"}, spinner, "promo-1")
        spin_again = post_once(server, "/api/fortuneWheel/spin", {"fortuneWheelType": 1}, spinner, "spin-1")
        after_resends = balances(server, spinner)
        same = lambda first, again: "the first answer" if first == again else f"another: {again[1][:80].decode()}"
        return (f"another player's {len(opened)} answers of {min(sizes, default=0) / MB:.1f} MB and {small:,} saves"
                f" ({summary(saved)}) between a player's requests and their resends: the promo code resent got"
                f" {same(promo, promo_again)}, the spin {same(spin, spin_again)}; diamonds and keys"
                f" {after_first} after the first, {after_resends} after the resends")
    finally:
        server.stop()


class SmallDisk:
    """A file system of `size_mb` of its own, in memory, mounted for the case and gone after it (as root)."""

    def __init__(self, size_mb):
        self.size_mb = size_mb
        self.folder = tempfile.mkdtemp(prefix="standin-disk-")

    def __enter__(self):
        subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={self.size_mb}m", "tmpfs", self.folder], check=True)
        return self

    def __exit__(self, *failure):
        subprocess.run(["umount", "-l", self.folder], check=False)
        os.rmdir(self.folder)

    def free_mb(self):
        disk = os.statvfs(self.folder)
        return disk.f_bavail * disk.f_frsize / MB

    def used_mb(self):
        disk = os.statvfs(self.folder)
        return (disk.f_blocks - disk.f_bfree) * disk.f_frsize / MB

    def files_mb(self):
        """What the named files take: all but the answers' file, which has none."""
        return sum(path.stat().st_blocks * 512 for path in pathlib.Path(self.folder).rglob("*") if path.is_file()) / MB

    def fill(self, leave_bytes):
        """A file that takes all but `leave_bytes` of the disk."""
        with open(f"{self.folder}/filler", "wb") as filler:
            left = int(self.free_mb() * MB) - leave_bytes
            while left > 0:
                try:
                    left -= filler.write(b"f" * min(left, MB))
                except OSError:
                    break


def saves_beside_new_versions_on_a_small_disk(programs, data, clients=150, size_mb=160, hold_s=20):
    """On a disk of 160 MB, a player rewrites its 4 MB state again and again, and after each version a client asks
    for it and takes 64 KB of it every 20 s, while every half second a new device registers and its player saves a
    state of 200 KB: what the registrations and saves are answered, and what the answers' file takes at its peak."""
    with SmallDisk(size_mb) as disk:
        server = Server(programs, f"{disk.folder}/data").start()
        try:
            writer = keep_a_state(server, "versions", 4 * MB - 64)
            stop = threading.Event()
            saves, registrations, file_mb, rewrites = [], [], [0.0], []

            def save():
                # Each save is a new player's, so that the database grows by its 200 KB.
                count = 0
                while not stop.wait(0.5):
                    proof = hashlib.md5(f"disk-{count}_{DEVICE_SECRET}".encode()).hexdigest()
                    status, answer = server.post("/api/auth/register", {
                        "accountId": f"disk-{count}", "accountType": 1, "deviceToken": proof})
                    registrations.append(status)
                    if status == 200:
                        token = answer["tokenPair"]["accessToken"]
                        server.post("/api/progress/read", {"bookId": 1}, token)
                        state = json.dumps({"v": f"{count}-" + "s" * (200 * 1024)})
                        saves.append(server.post("/api/progress/updateStoryState", {"bookId": 1, "state": state},
                                                 token)[0])
                    count += 1

            def sample():
                while not stop.wait(0.2):
                    file_mb[0] = max(file_mb[0], disk.used_mb() - disk.files_mb())

            side_threads = [threading.Thread(target=save, daemon=True), threading.Thread(target=sample, daemon=True)]
            for thread in side_threads:
                thread.start()
            held = [None] * clients
            tricklers = []
            for i in range(clients):
                state = json.dumps({"variables": {"v": chr(ord("a") + i % 26) * (4 * MB - 84), "n": i}})
                rewrites.append(server.post("/api/progress/updateStoryState", {"bookId": 1, "state": state},
                                            writer)[0])
                thread = threading.Thread(target=lambda i=i: held.__setitem__(i, trickle(
                    server.port, request_bytes("/api/progress/getBookProgress", {"bookId": 1}, writer), stop)),
                                          daemon=True)
                thread.start()
                tricklers.append(thread)
                time.sleep(0.1)
            time.sleep(hold_s)
            stop.set()
            for thread in side_threads + tricklers:
                thread.join()
            return (f"{clients} clients each holding a new 4 MB version on a {size_mb} MB tmpfs: rewrites"
                    f" {summary(rewrites)}; other players' registrations {summary(registrations)}, their saves"
                    f" {summary(saves)}; the answers' file {file_mb[0]:.0f} MB at its peak, the database's"
                    f" files {disk.files_mb():.0f} MB, {disk.free_mb():.0f} MB free at the end;"
                    f" {sum(bool(h) for h in held)} of {clients} clients still served; peak {server.peak_mb:.0f} MB")
        finally:
            server.stop()


def never_reading(port, sent, count, receive_buffer=4096):
    sockets = []
    for _ in range(count):
        client = socket.socket()
        client.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
        client.connect(("127.0.0.1", port))
        client.sendall(sent)
        sockets.append(client)
    return sockets


def own_progress_on_a_full_disk(programs, data, readers=18, texts=16, size_mb=200, seconds=40):
    """On a disk that is full but for 16 KB, 18 clients that never read ask for 16 different 4 MB states, while a
    player asks for its own 50 KB progress every second, and another for its own 1 MB one."""
    with SmallDisk(size_mb) as disk:
        server = Server(programs, f"{disk.folder}/data").start()
        try:
            holders = [keep_a_state(server, f"full-holder-{i}", 4 * MB - 64) for i in range(texts)]
            small = keep_a_state(server, "full-own-50kb", 50 * 1024)
            large = keep_a_state(server, "full-own-1mb", MB)
            disk.fill(16 * 1024)
            sockets = []
            for i in range(readers):
                sockets += never_reading(server.port, request_bytes("/api/progress/getBookProgress", {"bookId": 1},
                                                                    holders[i % texts]), 1)
            time.sleep(2)
            stop = threading.Event()
            waits = {"50 KB": [], "1 MB": []}
            askers = [threading.Thread(target=asked_every_second, args=(
                server.port, request_bytes("/api/progress/getBookProgress", {"bookId": 1}, token), stop,
                waits[name]), daemon=True) for name, token in (("50 KB", small), ("1 MB", large))]
            for asker in askers:
                asker.start()
            time.sleep(seconds)
            stop.set()
            for asker in askers:
                asker.join()
            saved = server.post("/api/progress/updateStoryState", {"bookId": 1, "state": '{"n":1}'}, small)
            for client in sockets:
                client.close()
            return (f"{readers} never-reading clients of {texts} different 4 MB states on a full {size_mb} MB tmpfs"
                    f" ({disk.free_mb() * 1024:.0f} KB free): a player's own 50 KB progress every 1 s for {seconds} s:"
                    f" {waits_summary(waits['50 KB'])}; a 1 MB one: {waits_summary(waits['1 MB'])}; a save meanwhile"
                    f" {saved[0]} {json.dumps(saved[1])[:60]}; peak {server.peak_mb:.0f} MB")
        finally:
            server.stop()


def let_go_after(client, patience_s):
    """Seconds until the server resets or closes a connection that reads nothing, or None past the patience."""
    began = time.monotonic()
    while time.monotonic() - began < patience_s:
        try:
            if client.recv(1, socket.MSG_PEEK | socket.MSG_DONTWAIT) == b"":
                return time.monotonic() - began
        except BlockingIOError:
            pass
        except OSError:
            return time.monotonic() - began
        error = client.getsockopt(socket.SOL_SOCKET, socket.SO_ERROR)
        if error:
            return time.monotonic() - began
        time.sleep(0.5)
    return None


def read_steadily(port, sent, per_s, receive_buffer, patience_s):
    """Reads one answer a kilobyte at a time at `per_s`: "whole", "reset" or "reading", the seconds, the bytes."""
    began, read = time.monotonic(), 0
    try:
        with socket.socket() as client:
            if receive_buffer:
                client.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
            client.settimeout(PATIENCE_S * 3)
            client.connect(("127.0.0.1", port))
            client.sendall(sent)
            data = b""
            while time.monotonic() - began < patience_s:
                more = client.recv(1024)
                if not more:
                    return "closed", time.monotonic() - began, read
                read += len(more)
                if len(data) < 4096:
                    data += more
                head, _, _ = data.partition(b"\r\n\r\n")
                length = next((int(line.split(b":")[1]) for line in head.split(b"\r\n")
                               if line.lower().startswith(b"content-length:")), None)
                if length is not None and read >= len(head) + 4 + length:
                    return "whole", time.monotonic() - began, read
                time.sleep(max(0.0, read / per_s - (time.monotonic() - began)))
            return "reading", time.monotonic() - began, read
    except OSError:
        return "reset", time.monotonic() - began, read


def pace_of_slow_clients(programs, data, state=640 * 1024, per_s=1024, buffers=(0, 4096, 64 * 1024)):
    """Clients that never read a 640 KB state, and clients that read it at 1 KB/s, with the system's receive buffer
    and with 4 KB and 64 KB ones: when the server lets the first go, and whether the others get it whole."""
    server = Server(programs, data).start()
    try:
        token = keep_a_state(server, "paced", state)
        sent = request_bytes("/api/progress/getBookProgress", {"bookId": 1}, token)
        never = [None] * len(buffers)
        steady = [None] * len(buffers)
        patience = state / per_s + 120
        threads = []
        for i, buffer in enumerate(buffers):
            def wait(i=i, buffer=buffer):
                with socket.socket() as client:
                    if buffer:
                        client.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, buffer)
                    client.connect(("127.0.0.1", server.port))
                    client.sendall(sent)
                    never[i] = let_go_after(client, 240)
            threads.append(threading.Thread(target=wait, daemon=True))
            threads.append(threading.Thread(target=lambda i=i, buffer=buffer: steady.__setitem__(
                i, read_steadily(server.port, sent, per_s, buffer, patience)), daemon=True))
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        name = lambda buffer: f"a {buffer // 1024} KB buffer" if buffer else "the system's buffer"
        lets = ", ".join(f"{name(b)} {'after %.0f s' % t if t is not None else 'not within 240 s'}"
                         for b, t in zip(buffers, never))
        reads = ", ".join(f"{name(b)} {o} after {t:.0f} s ({n / 1024:.0f} KB)" for b, (o, t, n) in zip(buffers, steady))
        return (f"clients that never read a {state // 1024} KB state let go: {lets}; readers at {per_s // 1024} KB/s:"
                f" {reads}")
    finally:
        server.stop()


def summary(statuses):
    counts = {}
    for status in statuses:
        counts[status] = counts.get(status, 0) + 1
    return ", ".join(f"{count} x {status}" for status, count in sorted(counts.items(), key=str))


SCENARIOS = {
    "bodies": large_bodies_without_a_token,
    "tokened": large_bodies_with_a_token,
    "unfinished": unfinished_bodies_without_a_token,
    "states": large_story_states,
    "chunked": trickling_chunked_bodies,
    "unread": unread_bundles,
    "idle": idle_connections,
    "idlebyte": idle_after_one_byte,
    "aliases": aliases,
    "longheads": heads_without_an_end,
    "registrations": registrations_with_their_bodies,
    "unreadstates": unread_story_states,
    "keepalive": idle_keep_alive,
}
# Cases that start a server of their own.
OWN_SERVER = {"descriptors": out_of_descriptors, "shedding": shedding_under_pressure}
# Cases measured beside the reference build, when one is given, in the same run.
COMPARED = {"worststates": worst_stored_states, "signins": sign_ins, "loginpairs": login_pairs,
            "holders": holders_beside_a_player, "floods": floods_of_writers, "alternating": alternating_sign_ins,
            "order": order_behind_large_answers, "addresscap": saves_under_an_address_cap,
            "slowclients": slow_clients_beside_a_player, "pastline": crowd_past_the_line,
            "instant": progresses_at_one_instant, "resends": resends_beside_another_player,
            "smalldisk": saves_beside_new_versions_on_a_small_disk, "fulldisk": own_progress_on_a_full_disk,
            "pace": pace_of_slow_clients}


def run(programs, only=None, reference=None):
    print("The stand-in under hostile clients (resident memory at the peak; a GET /config every 0.2 s meanwhile)")
    # The crowds of connections need descriptors of their own here.
    _, most = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (most, most))
    for name, scenario in SCENARIOS.items():
        if only and name not in only:
            continue
        with tempfile.TemporaryDirectory() as data:
            server = Server(programs, data).start()
            try:
                idle_mb = server.resident_mb()
                probe = ConfigProbe(server)
                text = scenario(server)
                probe.stop()
                print(text)
                print(f"  peak {server.peak_mb:.0f} MB resident (idle {idle_mb:.0f} MB); {probe.text()}")
            finally:
                server.stop()
    for name, scenario in OWN_SERVER.items():
        if not only or name in only:
            with tempfile.TemporaryDirectory() as data:
                print(scenario(programs, data))
    builds = {"this build": programs} | ({"the reference": reference} if reference else {})
    for name, scenario in COMPARED.items():
        if only and name not in only:
            continue
        print(f"{name} (load {os.getloadavg()[0]:.0f}):")
        for build, folder in builds.items():
            with tempfile.TemporaryDirectory() as data:
                print(f"  {build}: {scenario(folder, data)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("programs", type=pathlib.Path, help="the build's bin folder")
    parser.add_argument("--only", nargs="*", choices=list(SCENARIOS) + list(OWN_SERVER) + list(COMPARED),
                        help="run these alone")
    parser.add_argument("--reference", type=pathlib.Path,
                        help="an earlier build's bin folder, measured beside this one in the cases that compare")
    options = parser.parse_args()
    run(options.programs, options.only, options.reference)


if __name__ == "__main__":
    main()
