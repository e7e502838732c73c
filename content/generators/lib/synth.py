"""A tiny synthesiser. A sound is a list of mono samples."""

import subprocess
from array import array
from functools import cache
from math import exp, sin, tau
from operator import add
from random import Random

RATE = 22050

# Each partial is (multiple of the pitch, level, decay per second).
PIANO = ((1, 1, 1.3), (2.001, 0.42, 2), (3.004, 0.16, 3.2), (4.01, 0.07, 5))
MUSIC_BOX = ((1, 1, 1.8), (2, 0.1, 3), (4.02, 0.22, 7), (6.3, 0.05, 16))
HARP = ((1, 1, 3), (2, 0.5, 5), (3, 0.25, 8))
STRINGS = ((0.998, 0.5, 0), (1.002, 0.5, 0), (2.003, 0.3, 0), (2.996, 0.13, 0))
BELL = ((0.5, 0.6, 0.7), (1, 1, 1), (1.19, 0.6, 1.4), (1.5, 0.3, 1.8), (2, 0.5, 2), (2.67, 0.25, 3.5), (4.1, 0.12, 6))


def times(seconds):
    return (i / RATE for i in range(int(seconds * RATE)))


def silence(seconds):
    return [0.0] * int(seconds * RATE)


@cache
def note(instrument, pitch, seconds, attack=0.004):
    """`pitch` is a MIDI number."""
    turn = tau * 440 * 2 ** ((pitch - 69) / 12)
    partials = [
        (turn * multiple, level, decay) for multiple, level, decay in instrument if turn * multiple < tau * RATE / 2
    ]
    return [
        min(1, t / attack, (seconds - t) / (seconds * 0.3))
        * sum(level * exp(-decay * t) * sin(speed * t) for speed, level, decay in partials)
        for t in times(seconds)
    ]


def glide(seconds, frequency, harmonics):
    """A voice whose `frequency` is a function of how far along it is, from 0 to 1."""
    phase, samples = 0, []
    for t in times(seconds):
        phase += tau * frequency(t / seconds) / RATE
        swell = sin(tau * t / seconds / 2) ** 0.6
        samples.append(swell * sum(level * sin(phase * n) for n, level in enumerate(harmonics, 1)))
    return samples


def noise(seconds, brightness, loudness):
    """Low-passed noise; `brightness` (0 to 1) and `loudness` are functions of time."""
    random, first, second, samples = Random(1), 0, 0, []
    for t in times(seconds):
        pull = brightness(t)
        first += (random.uniform(-1, 1) - first) * pull
        second += (first - second) * pull
        samples.append(second * loudness(t) / pull**0.5)
    return samples


def place(track, at, sound, level=1):
    """Mixes `sound` in at a time. What runs past the end wraps round, so that a loop has no seam."""
    start = int(at * RATE) % len(track)
    while sound:
        head, sound = sound[: len(track) - start], sound[len(track) - start :]
        track[start : start + len(head)] = map(
            add, track[start : start + len(head)], (sample * level for sample in head)
        )
        start = 0
    return track


def reverberate(track):
    for delay, level in ((0.043, 0.25), (0.113, 0.25), (0.271, 0.25), (0.419, 0.18)):
        place(track, delay, list(track), level)
    return track


def save(file, samples, peak):
    """Encodes by the file's extension, with the loudest sample at `peak`."""
    gain = peak / max(map(abs, samples))
    data = array("f", (sample * gain for sample in samples)).tobytes()
    subprocess.run(
        ["ffmpeg", "-v", "error", "-y", "-f", "f32le", "-ar", str(RATE), "-ac", "1", "-i", "-", "-bitexact", file],
        input=data,
        check=True,
    )
