"""Ambient loops and single sounds."""

from math import exp, pi, sin
from random import Random

from lib.bundle import Bundle, output
from lib.synth import BELL, HARP, MUSIC_BOX, glide, noise, note, place, reverberate, save, silence

LOOP = 12


def swell(t, count):
    """Rises from 0 to 1 and falls again, `count` times in a loop."""
    return sin(pi * count * t / LOOP) ** 2


def burst(seconds, brightness, decay):
    return noise(seconds, lambda t: brightness, lambda t: min(1, t * 400) * exp(-decay * t) * (1 - t / seconds))


def scatter(track, count, make):
    random = Random(count)
    for _ in range(count):
        place(track, random.uniform(0, LOOP), make(random), random.uniform(0.2, 1))
    return track


def surf():
    return noise(LOOP, lambda t: 0.06 + 0.22 * swell(t, 2), lambda t: 0.25 + 0.75 * swell(t + 0.4, 2))


def harbour():
    return scatter(
        surf(),
        5,
        lambda random: [0.2 * x for x in glide(0.4, lambda k: 1500 + 500 * sin(k * 4) - 400 * k, (1, 0.6, 0.3))],
    )


def wind():
    return noise(LOOP, lambda t: 0.04 + 0.07 * swell(t, 3) * swell(t + 2, 1), lambda t: 0.5 + 0.5 * swell(t, 3))


def gale():
    return place(wind(), 0, noise(LOOP, lambda t: 0.7, lambda t: 0.3 + 0.08 * swell(t, 5)))


def hearth():
    return scatter(
        noise(LOOP, lambda t: 0.02, lambda t: 0.25), 110, lambda random: burst(0.03, random.uniform(0.3, 0.9), 160)
    )


def drips():
    return reverberate(
        scatter(
            noise(LOOP, lambda t: 0.02, lambda t: 0.3),
            14,
            lambda random: glide(0.06, lambda k, pitch=random.uniform(700, 1300): pitch * (1 + k), (0.6,)),
        )
    )


def train():
    track = noise(LOOP, lambda t: 0.03, lambda t: 0.6)
    for second in range(LOOP):
        for offset in (0, 0.14, 0.4, 0.54):
            place(track, second + offset, burst(0.14, 0.12, 28), 1.6)
    return track


def chime():
    track = silence(2.6)
    for i, pitch in enumerate((81, 86, 90, 93)):
        place(track, i * 0.09, note(MUSIC_BOX, pitch, 1.4))
    return reverberate(track)


def knock():
    track = silence(0.9)
    for at in (0, 0.22, 0.44):
        place(place(track, at, burst(0.15, 0.08, 40), 2), at, note(HARP, 45, 0.09))
    return track


AMBIENCE = {
    "aSurf": surf,
    "aHarbour": harbour,
    "aWind": wind,
    "aGale": gale,
    "aHearth": hearth,
    "aDrips": drips,
    "aTrain": train,
}
SOUNDS = {
    "sHorn": lambda: reverberate(
        glide(1.8, lambda k: 108 + 3 * min(1, k * 8), (1, 0.9, 0.7, 0.5, 0.3, 0.2)) + silence(0.9)
    ),
    "sMeow": lambda: glide(0.65, lambda k: 520 + 300 * sin(pi * k**0.6) - 90 * k, (0.6, 1, 0.7, 0.35, 0.15)),
    "sThunder": lambda: place(burst(4, 0.018, 0.7), 0, burst(0.7, 0.25, 6), 0.7),
    "sBell": lambda: note(BELL, 62, 4),
    "sMatch": lambda: burst(0.12, 0.9, 10) + noise(0.9, lambda t: 0.3, lambda t: sin(pi * t / 0.9) * exp(-2 * t)),
    "sSplash": lambda: burst(1.4, 0.4, 2.5),
    "sChime": chime,
    "sKnock": knock,
}

for name, make_loop in AMBIENCE.items():
    save(Bundle(name).file(name + ".ogg", "AMBIENT"), make_loop(), 0.3)
# Two sounds carry a tag and a date, so that the sound picker can filter and order by them.
SOUND_LABELS = {"sThunder": {"tag": "storm", "date": "05.10.2024"}, "sSplash": {"tag": "sea", "date": "17.02.2025"}}
for name, make_sound in SOUNDS.items():
    save(Bundle("sounds").file(name + ".wav", "SOUND", **SOUND_LABELS.get(name, {})), make_sound(), 0.6)
save(output("packaged/Embeded/Default/aDefaultAmbient.ogg"), wind(), 0.08)
save(output("packaged/Embeded/Sounds/click.wav"), note(HARP, 84, 0.05, 0.001), 0.3)
