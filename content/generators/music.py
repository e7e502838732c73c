"""The music: short loops of a tune over broken chords."""

from dataclasses import dataclass

from lib.bundle import Bundle, output
from lib.synth import HARP, MUSIC_BOX, PIANO, STRINGS, note, place, reverberate, save, silence

STEPS = {"C": 0, "C#": 1, "D": 2, "Eb": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "Bb": 10, "B": 11}


@dataclass(frozen=True)
class Piece:
    """One chord to a bar. `figure` picks the accompaniment's notes from the chord; in `tune`, "-" holds for a step."""

    step: float
    chords: str
    figure: tuple
    lead: tuple
    tune: str


# The keeper's theme opens with her signal: three short notes and a long one.
KEEPER = Piece(
    0.38,
    "D Bm G A D F#m G A G D Em A",
    (0, 2, 3, 4, 3, 2),
    PIANO,
    "A4 A4 A4 F#5 - -  F#5 - E5 D5 - -  B4 B4 B4 G5 - -  F#5 - E5 C#5 - -  A4 A4 A4 F#5 - -  A5 - F#5 C#5 - - "
    "D5 - E5 B4 - D5  E5 - - - - -  B5 - A5 G5 - D5  F#5 - - A4 - D5  G5 - F#5 E5 - B4  C#5 - - - - -",
)
HEARTH = Piece(
    0.36,
    "F C Dm Bb F Am Bb C",
    (0, 2, 4, 2, 3, 2, 4, 2),
    MUSIC_BOX,
    "A5 - - C6 A5 - G5 F5  G5 - - - E5 - C5 -  F5 - - A5 F5 - E5 D5  D5 - F5 - - - - - "
    "A5 - - C6 F6 - C6 -  E6 - C6 - A5 - - -  Bb5 - A5 - F5 - D5 F5  G5 - - - - - - -",
)
FOG = Piece(
    0.46,
    "Am F Dm E Am C F E",
    (0, 2, 3, 2, 4, 2),
    MUSIC_BOX,
    "E5 E5 E5 B5 - -  A5 - - - - -  F5 F5 F5 D6 - -  B5 - - G#5 - -  E5 E5 E5 C6 - -  B5 - G5 E5 - -  A5 - - F5 - -  E5 - - - - -",
)
GALE = Piece(
    0.2,
    "Dm Dm Bb Bb Gm Gm A A Dm F Bb A",
    (0, 0, 2, 0, 3, 0, 2, 1),
    PIANO,
    "A4 A4 A4 - F5 - - -  - - - - E5 - D5 -  Bb4 Bb4 Bb4 - F5 - - -  - - - - - - - -  D5 D5 D5 - Bb5 - - -  - - - - A5 - G5 - "
    "A5 - - - E5 - - -  C#5 - - - - - - -  D5 - F5 - A5 - - -  C6 - - - A5 - - -  Bb5 - A5 - G5 - F5 -  E5 - - - - - - -",
)
CURTAIN_UP = Piece(
    0.21,
    "C Am F G C E F G",
    (0, 3, 2, 4, 0, 3, 2, 4),
    MUSIC_BOX,
    "E5 - G5 C6 - G5 E5 -  A5 - C6 E6 - C6 A5 -  F5 A5 C6 - A5 - F5 -  G5 - B5 - D6 - - - "
    "E6 - D6 C6 - G5 E5 -  G#5 - B5 E6 - B5 G#5 -  A5 - C6 - F6 - E6 -  D6 - B5 - G5 - - -",
)


def play(piece):
    chords, bar = piece.chords.split(), piece.step * len(piece.figure)
    track = silence(bar * len(chords))
    for index, chord in enumerate(chords):
        root = 43 + (STEPS[chord.removesuffix("m")] - 7) % 12
        third = 3 if chord.endswith("m") else 4
        tones = (root, root + third, root + 7, root + 12, root + 12 + third)
        for tone in tones[2:]:
            place(track, index * bar, note(STRINGS, tone, round(bar * 1.3, 2), bar * 0.4), 0.1)
        for beat, pick in enumerate(piece.figure):
            place(track, index * bar + beat * piece.step, note(HARP, tones[pick], 1.2), 0.3 if beat else 0.45)
    for beat, name in enumerate(piece.tune.split()):
        if name != "-":
            place(track, beat * piece.step, note(piece.lead, STEPS[name[:-1]] + 12 * (int(name[-1]) + 1), 2.2), 0.55)
    return reverberate(track)


for title, score, other_uses in (
    ("mKeeper", KEEPER, [output("packaged/Embeded/Default/mHomeMusic.ogg")]),
    ("mHearth", HEARTH, [output("packaged/Embeded/Default/mDefaultMusic.ogg")]),
    ("mFog", FOG, []),
    ("mGale", GALE, []),
    ("mCurtainUp", CURTAIN_UP, [Bundle("vipoffermusic").file("mVipOffer.ogg")]),
):
    recording = Bundle(title).file(title + ".ogg", "MUSIC")
    save(recording, play(score), 0.55)
    for copy in other_uses:
        copy.write_bytes(recording.read_bytes())
