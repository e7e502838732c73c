#!/usr/bin/env python3
"""The stand-in's large answers: players' story states of 4 MB read over slow links, a player's whole progress of
eight such states asked again and again, and crowds that never read them, each beside readers of "books/all" where
it says so. Prints, for each, how many answers came whole, the readers' pace and 99th percentile, and the server's
resident memory at the peak. With --reference, an earlier build's bin folder, the two builds take turns."""

import argparse
import json
import os
import pathlib
import socket
import tempfile
import threading
import time
import urllib.parse

import standin_hostile
import standin_load

MB = 1 << 20
KB = 1 << 10
STATE_BYTES = 4 * MB - 64
BOOKS = 8
READERS = 40
READ_SECONDS = 20
ALONE_SECONDS = 10


def state_text():
    return json.dumps({"variables": {"v": "x" * (STATE_BYTES - 20)}})


def player_with_states(server, name, books=BOOKS):
    """A new player who keeps the largest state that the server takes in each of `books` books: the token and the
    books."""
    token = server.register(name)
    started = [book for book in range(1, 60) if server.post("/api/progress/read", {"bookId": book}, token)[0] == 200]
    started = started[:books]
    state = state_text()
    for book in started:
        server.post("/api/progress/updateStoryState", {"bookId": book, "state": state}, token)
    return token, started


def request(path, fields, token):
    body = urllib.parse.urlencode(fields).encode()
    return standin_hostile.post_head(path, len(body), token) + body


def read_at(port, sent, bytes_a_second, receive_buffer=64 * KB):
    """Sends one request and reads its answer at the given pace, or as fast as it comes for none: whether it came
    whole."""
    return read_for(port, sent, bytes_a_second, receive_buffer=receive_buffer)[0] == "whole"


def slow_readers(server):
    """Forty clients that each read a player's 4 MB state at a phone's pace, half at 256 KB/s and half at 512."""
    token, books = player_with_states(server, "slow-links", books=1)
    sent = request("/api/progress/getBookProgress", {"bookId": books[0]}, token)
    rates = [256 * KB] * (READERS // 2) + [512 * KB] * (READERS // 2)
    results = standin_hostile.run_threads(READERS, lambda i: read_at(server.port, sent, rates[i]))
    whole = results
    return (f"{READERS} clients reading a 4 MB state at 256 and 512 KB/s: whole {sum(whole[:READERS // 2])} of "
            f"{READERS // 2} at 256, {sum(whole[READERS // 2:])} of {READERS // 2} at 512")


def two_large_progresses(server, tries=3):
    """A client reading a player's 33.6 MB progress at 10 MB/s, and a second player asking the same 1.5 s later."""
    first, _ = player_with_states(server, "progress-one")
    second, _ = player_with_states(server, "progress-two")
    whole = 0
    for _ in range(tries):
        answer = {}
        reader = threading.Thread(target=lambda: answer.update(
            result=read_at(server.port, request("/api/progress/getProgress", {}, first), 10 * MB)))
        reader.start()
        time.sleep(1.5)
        read_at(server.port, request("/api/progress/getProgress", {}, second), 0)
        reader.join()
        whole += answer["result"]
    return f"a 33.6 MB progress read at 10 MB/s while a second player asks the same: whole {whole} of {tries}"


def books_readers(server, seconds=READ_SECONDS):
    """wrk reading "books/all" with the readers' connections: reads a second and the 99th percentile in ms."""
    status, answer = server.post("/api/auth/login", {"userId": "2", "password": "veteran"})
    url = f"http://127.0.0.1:{server.port}/api/books/all"
    p99, answered, lost = standin_load.Wrk(url, READERS, seconds, token=answer["tokenPair"]["accessToken"]).result()
    return answered / seconds, p99, lost


def readers_text(rate, p99, lost, alone):
    return (f"books/all {rate:,.0f} reads/s ({rate / alone[0]:.2f} of {alone[0]:,.0f} alone), 99th percentile "
            f"{p99:,.1f} ms ({alone[1]:.1f} alone), {lost} lost")


def progress_every_two_seconds(server):
    """A player whose eight books hold 4 MB states asks for all his progress every 2 s, beside the readers."""
    alone = books_readers(server, ALONE_SECONDS)[:2]
    token, _ = player_with_states(server, "progress-asker")
    stop, whole, asked = threading.Event(), [], request("/api/progress/getProgress", {}, token)

    def ask():
        while not stop.is_set():
            whole.append(read_at(server.port, asked, 0))
            stop.wait(2)

    asker = threading.Thread(target=ask)
    server.peak_mb = server.resident_mb()
    asker.start()
    rate, p99, lost = books_readers(server)
    stop.set()
    asker.join()
    return (f"getProgress of 33.6 MB every 2 s beside {READERS} readers: {readers_text(rate, p99, lost, alone)}; "
            f"progress whole {sum(whole)} of {len(whole)}; peak {server.peak_mb:.0f} MB")


def unread_states_beside_readers(server, count=200):
    """Two hundred clients that ask a player's 4 MB states, of eight books in turn, and never read, beside the
    readers."""
    alone = books_readers(server, ALONE_SECONDS)[:2]
    token, books = player_with_states(server, "never-reads")
    server.peak_mb = server.resident_mb()
    sockets = []
    for i in range(count):
        client = socket.socket()
        client.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        client.connect(("127.0.0.1", server.port))
        client.sendall(request("/api/progress/getBookProgress", {"bookId": books[i % len(books)]}, token))
        sockets.append(client)
    rate, p99, lost = books_readers(server)
    for client in sockets:
        client.close()
    return (f"{count} clients asking 4 MB states of {len(books)} books, never read, beside {READERS} readers: "
            f"{readers_text(rate, p99, lost, alone)}; peak {server.peak_mb:.0f} MB")


def read_for(port, sent, bytes_a_second, seconds=None, receive_buffer=64 * KB):
    """Sends one request and reads its answer at the given pace (as fast as it comes for none) for at most `seconds`:
    "whole", "reading" where the time ran out first, or "reset" where the connection broke off, with when it did."""
    began = time.monotonic()
    try:
        with socket.socket() as client:
            client.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
            client.settimeout(standin_hostile.PATIENCE_S)
            client.connect(("127.0.0.1", port))
            client.sendall(sent)
            head, length, body, read, first = b"", None, 0, 0, None
            while length is None or body < length:
                if seconds and time.monotonic() - began > seconds:
                    return "reading", time.monotonic() - began
                more = client.recv(16 * KB)
                if not more:
                    return "reset", time.monotonic() - began
                first = first or time.monotonic()
                read += len(more)
                if length is None:
                    head += more
                    if b"\r\n\r\n" in head:
                        end = head.index(b"\r\n\r\n") + 4
                        length = next(int(line.split(b":")[1]) for line in head[:end].split(b"\r\n")
                                      if line.lower().startswith(b"content-length:"))
                        body = len(head) - end
                else:
                    body += len(more)
                if bytes_a_second:
                    # No faster than the link: the next read waits until the bytes so far are due.
                    time.sleep(max(0.0, read / bytes_a_second - (time.monotonic() - first)))
            return "whole", time.monotonic() - began
    except OSError:
        return "reset", time.monotonic() - began


def asked_every(server, sent, every_s, stop):
    """Asks again and again on one connection each time, every `every_s`: how long each answer took, in ms, and how
    many failed."""
    waits, failed = [], 0
    while not stop.is_set():
        began = time.monotonic()
        status, _ = standin_hostile.exchange(server.port, sent)
        waits.append((time.monotonic() - began) * 1000)
        failed += status != 200
        stop.wait(every_s)
    return waits, failed


def waits_text(name, waits, failed):
    if not waits:
        return f"{name} never answered"
    waits = sorted(waits)
    return (f"{name} p90 {waits[int(len(waits) * 0.9)]:,.0f} ms, worst {waits[-1]:,.0f} ms of {len(waits)}, "
            f"{failed} failed")


def books_all_request(server):
    _, answer = server.post("/api/auth/login", {"userId": "2", "password": "veteran"})
    return request("/api/books/all", {}, answer["tokenPair"]["accessToken"])


def outcomes_text(outcomes):
    counts = {}
    for outcome, at in outcomes:
        counts.setdefault(outcome, []).append(at)
    return ", ".join(f"{len(ats)} {outcome}" + (f" (at {min(ats):.1f}-{max(ats):.1f} s)" if outcome == "reset" else "")
                     for outcome, ats in sorted(counts.items()))


def paced_progresses(server, per_s, seconds=None, receive_buffer=64 * KB, players=4, slow_paces=()):
    """Four players each ask their 33.6 MB progress on one connection and read it at `per_s`, for at most `seconds`,
    while a fifth asks "books/all" every 0.2 s; `slow_paces` adds readers of a 4 MB state at those paces."""
    tokens = [player_with_states(server, f"paced-{i}")[0] for i in range(players)]
    slow_token, slow_books = player_with_states(server, "paced-slow", books=1) if slow_paces else (None, [])
    books_all = books_all_request(server)
    stop = threading.Event()
    asker_result = {}
    asker = threading.Thread(target=lambda: asker_result.update(result=asked_every(server, books_all, 0.2, stop)))
    server.peak_mb = server.resident_mb()
    asker.start()
    paces = [per_s] * players + list(slow_paces)
    sent = [request("/api/progress/getProgress", {}, token) for token in tokens] + \
        [request("/api/progress/getBookProgress", {"bookId": slow_books[0]}, slow_token) for _ in slow_paces]
    outcomes = standin_hostile.run_threads(len(sent), lambda i: read_for(server.port, sent[i], paces[i], seconds,
                                                                         receive_buffer))
    stop.set()
    asker.join()
    pace = f"{per_s // KB:,} KB/s" + (f" for {seconds} s" if seconds else "")
    slow = f" and 4 MB states at {', '.join(f'{p // KB} KB/s' for p in slow_paces)}" if slow_paces else ""
    return (f"{players} progresses of 33.6 MB read at {pace}{slow} ({receive_buffer // KB} KB receive buffers): "
            f"{outcomes_text(outcomes[:players])}" + (f"; slow readers {outcomes_text(outcomes[players:])}"
                                                       if slow_paces else "") +
            f"; {waits_text('books/all every 0.2 s', *asker_result['result'])}; peak {server.peak_mb:.0f} MB")


def four_progresses_at_1_mb(server):
    return paced_progresses(server, MB)


def four_progresses_at_100_kb(server):
    return paced_progresses(server, 100 * KB, seconds=15, slow_paces=(16 * KB, 32 * KB))


def readers_beside_writes(server, readers=READERS, saves_a_second=5):
    """Forty clients read one player's 4 MB state at 512 KB/s, one coming with each save, while another player saves a
    small state five times a second, and "books/all" is asked every 0.2 s."""
    token, books = player_with_states(server, "shared-state", books=1)
    writer = server.register("small-saver")
    server.post("/api/progress/read", {"bookId": books[0]}, writer)
    books_all = books_all_request(server)
    stop = threading.Event()
    saves = []

    def save():
        count = 0
        while not stop.is_set():
            status, _ = server.post("/api/progress/updateStoryState",
                                    {"bookId": books[0], "state": json.dumps({"n": count})}, writer)
            saves.append(status == 200)
            count += 1
            stop.wait(1 / saves_a_second)

    asker_result = {}
    threads = [threading.Thread(target=save),
               threading.Thread(target=lambda: asker_result.update(result=asked_every(server, books_all, 0.2, stop)))]
    server.peak_mb = server.resident_mb()
    for thread in threads:
        thread.start()
    sent = request("/api/progress/getBookProgress", {"bookId": books[0]}, token)
    # One after another, a save or more apart: each finds the state as another's save left the database.
    outcomes = standin_hostile.run_threads(readers, lambda i: (time.sleep(i / saves_a_second),
                                                               read_for(server.port, sent, 512 * KB))[1])
    stop.set()
    for thread in threads:
        thread.join()
    return (f"{readers} readers of one 4 MB state at 512 KB/s, coming beside {saves_a_second} saves a second of another "
            f"player's: {outcomes_text(outcomes)}; {sum(saves)} of {len(saves)} saves; "
            f"{waits_text('books/all every 0.2 s', *asker_result['result'])}; peak {server.peak_mb:.0f} MB")


def small_answers_alone(server, seconds=ALONE_SECONDS):
    """wrk alone, reading "books/all", then a player's small `getBookProgress`: reads a second and the 99th
    percentile."""
    _, answer = server.post("/api/auth/login", {"userId": "2", "password": "veteran"})
    veteran = answer["tokenPair"]["accessToken"]
    token = server.register("small-state")
    server.post("/api/progress/read", {"bookId": 1}, token)
    server.post("/api/progress/updateStoryState", {"bookId": 1, "state": json.dumps({"v": "x" * 200})}, token)
    texts = []
    for name, path, body, caller in (("books/all", "books/all", "", veteran),
                                     ("getBookProgress", "progress/getBookProgress", "bookId=1", token)):
        url = f"http://127.0.0.1:{server.port}/api/{path}"
        p99, answered, lost = standin_load.Wrk(url, READERS, seconds, token=caller, body=body).result()
        texts.append(f"{name} {answered / seconds:,.0f} reads/s, 99th percentile {p99:,.1f} ms, {lost} lost")
    return "; ".join(texts)


CASES = {
    "slowreaders": slow_readers,
    "twoprogresses": two_large_progresses,
    "progressevery2s": progress_every_two_seconds,
    "unreadbeside": unread_states_beside_readers,
    "progresses1mb": four_progresses_at_1_mb,
    "progresses100kb": four_progresses_at_100_kb,
    "besidewrites": readers_beside_writes,
    "smallalone": small_answers_alone,
}
# Cases whose figures are close between the builds: the builds take turns this many times.
ROUNDS = {"smallalone": 3}


def peak_of_process(server):
    with open(f"/proc/{server.process.pid}/status") as status:
        return next(int(line.split()[1]) / 1024 for line in status if line.startswith("VmHWM:"))


def run(programs, reference=None, only=None):
    builds = {"this build": programs} | ({"the reference": reference} if reference else {})
    print(f"The stand-in's large answers (story states of {STATE_BYTES / MB:.0f} MB), the builds by turns")
    for name, case in CASES.items():
        if only and name not in only:
            continue
        for build, folder in [turn for _ in range(ROUNDS.get(name, 1)) for turn in builds.items()]:
            with tempfile.TemporaryDirectory() as data:
                server = standin_hostile.Server(folder, data).start()
                try:
                    load = os.getloadavg()[0]
                    text = case(server)
                    print(f"{build:15}{text}; VmHWM {peak_of_process(server):.0f} MB; load {load:.0f}-"
                          f"{os.getloadavg()[0]:.0f} on {os.cpu_count()} cores")
                finally:
                    server.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("programs", type=pathlib.Path, help="the build's bin folder")
    parser.add_argument("--reference", type=pathlib.Path, help="an earlier build's bin folder, run by turns")
    parser.add_argument("--only", nargs="*", choices=list(CASES), help="run these alone")
    options = parser.parse_args()
    run(options.programs, options.reference, options.only)


if __name__ == "__main__":
    main()
