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
    try:
        with socket.socket() as client:
            client.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
            client.settimeout(standin_hostile.PATIENCE_S)
            client.connect(("127.0.0.1", port))
            client.sendall(sent)
            began, head, length, body, read = time.monotonic(), b"", None, 0, 0
            while length is None or body < length:
                more = client.recv(16 * KB)
                if not more:
                    break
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
                    time.sleep(max(0.0, read / bytes_a_second - (time.monotonic() - began)))
            return length is not None and body == length
    except OSError:
        return False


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


CASES = {
    "slowreaders": slow_readers,
    "twoprogresses": two_large_progresses,
    "progressevery2s": progress_every_two_seconds,
    "unreadbeside": unread_states_beside_readers,
}


def peak_of_process(server):
    with open(f"/proc/{server.process.pid}/status") as status:
        return next(int(line.split()[1]) / 1024 for line in status if line.startswith("VmHWM:"))


def run(programs, reference=None, only=None):
    builds = {"this build": programs} | ({"the reference": reference} if reference else {})
    print(f"The stand-in's large answers (story states of {STATE_BYTES / MB:.0f} MB), the builds by turns")
    for name, case in CASES.items():
        if only and name not in only:
            continue
        for build, folder in builds.items():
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
