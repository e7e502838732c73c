"""Eyes, brows, nose and mouth for every emotion. They hold no skin, so any face suits any body."""

from dataclasses import dataclass

from .svg import polygon, shade, spline, tint, tube

INK = "#2b1620"
WARM_SHADOW = "#7a2f2c"


@dataclass(frozen=True)
class Face:
    iris: str
    brows: str
    lips: str
    male: bool = False
    eye_height: float = 1
    freckles: bool = False
    old: bool = False


@dataclass(frozen=True)
class Expression:
    """Brows are raised by (inner end, outer end) pixels, and `quirk` more on the far side."""

    brows: tuple = (0, 0)
    quirk: int = 0
    eyes: tuple = (1, 1)
    squint: float = 0
    gaze: tuple = (2, 0)
    smile: float = 4
    smirk: float = 0
    gape: float = 0
    mouth: float = 1
    blush: float = 0
    tears: bool = False


EXPRESSIONS = {
    "Neutral": Expression(),
    "Angry": Expression((-15, 5), eyes=(0.72, 0.72), squint=0.3, smile=-6, gape=9, mouth=0.92),
    "Contempt": Expression((-4, -2), 12, (0.62, 0.66), gaze=(6, 0), smile=-1, smirk=8),
    "Disgust": Expression((-9, -2), 4, (0.55, 0.7), 0.7, (-4, 0), -7, 5, 7, 0.9),
    "Fear": Expression((15, -3), eyes=(1.22, 1.22), gaze=(0, 0), smile=-7, gape=14, mouth=0.85),
    "Happy": Expression((6, 4), eyes=(0.95, 0.95), squint=0.75, smile=10, gape=16, mouth=1.16, blush=0.15),
    "Sorrow": Expression((15, -10), eyes=(0.8, 0.8), gaze=(0, 3), smile=-6, mouth=0.9),
    "Surprise": Expression((17, 13), eyes=(1.28, 1.28), gaze=(1, 0), smile=-5, gape=25, mouth=0.64),
    "Custom1": Expression((7, -2), eyes=(0.78, 0.78), squint=0.4, gaze=(-7, 2), smile=6, mouth=0.92, blush=0.5),  # shy
    "Custom2": Expression((4, 3), -6, (1, 0), 0.4, smile=7, smirk=5, mouth=1.05, blush=0.1),  # a wink
    "Custom3": Expression((9, 4), eyes=(0, 0), smile=11, gape=24, mouth=1.18, blush=0.3),  # laughing
    "Custom4": Expression((14, -7), eyes=(0.85, 0.85), squint=0.5, smile=5, blush=0.3, tears=True),  # moved to tears
}


def _eye(canvas, face, mood, opening, gaze):
    """One eye around the origin, with its outer corner to the right."""
    if not opening:
        canvas.brush("-32,6 -12,-7 14,-8 40,5", 8, INK)
        return
    height = 21 * face.eye_height * opening * (0.8 if face.male else 1)
    frown = min(0, mood.brows[0]) * 0.35
    upper = spline([(-33, 6), (-20, 3 - height * 0.78 - frown), (2, 2 - height), (23, 1 - height * 0.72), (36, -2)])
    sag = (15 - 9 * mood.squint) * (0.8 if face.male else 1) * face.eye_height
    lower = spline([(-33, 6), (-18, 3 + sag * 0.6), (3, sag), (24, sag * 0.62), (36, -2)])
    white = polygon(upper + lower[::-1])
    canvas.glow(6, -14, 48, WARM_SHADOW, 0.3, 0.6)
    canvas.fill(white, "#fdf8f4")
    radius = (16 if face.male else 18.5) * (0.88 if opening > 1.1 else 1)
    x, y = gaze, mood.gaze[1] - 2
    with canvas.inside(white):
        canvas.circle(x, y, radius, shade(face.iris, 0.65))
        canvas.circle(
            x, y, radius - 2, canvas.vertical(-14, 16, shade(face.iris, 0.55), face.iris, tint(face.iris, 0.35))
        )
        canvas.circle(x, y, radius * 0.44, "#150c16")
        canvas.brush([(px, py + 2) for px, py in upper], 12, "#3a2038", 0.28)
    lash = 2.4 if face.male else 3.9
    canvas.fill(tube([(px, py - 1, 0.8 + lash * min(1, i / 26)) for i, (px, py) in enumerate(upper)]), INK)
    if not face.male:
        canvas.fill("M26,-13Q38,-8 48,-13Q43,-2 34,2Z", INK)
    canvas.brush(lower[10:], 2.6, INK, 0.55)
    canvas.brush([(px + 1, py * 0.75 - 13) for px, py in upper[5:-2]], 2.6, WARM_SHADOW, 0.5)
    if face.old:
        for wrinkle in ("-20,22 4,28 30,18", "42,4 50,8 56,15", "44,-3 52,-3 59,0"):
            canvas.brush(wrinkle, 2.6, WARM_SHADOW, 0.35)
    if mood.tears:
        canvas.brush(lower[4:], 6, "#d8f1ff", 0.85)
        canvas.fill("M24,14Q13,44 23,47Q34,44 24,14Z", "#d8f1ff", 0.85)


def _brow(canvas, face, inner, outer):
    thick = 6.5 if face.male else 4.2
    rest = -35 if face.male else -43
    peak = rest - (5 if face.male else 9) - (inner * 0.35 + outer * 0.65)
    canvas.fill(
        tube(
            spline(
                [
                    (-35, rest - inner, thick * 0.8),
                    (-14, (rest - inner + peak) / 2 - 2, thick),
                    (18, peak, thick * 0.85),
                    (46, rest + 3 - outer, 0.8),
                ]
            )
        ),
        face.brows,
    )


def _mouth(canvas, face, mood):
    half = (35 if face.male else 32) * mood.mouth
    left, right = (-half, -mood.smile * 0.8), (half * 0.86, -mood.smile * 0.8 - mood.smirk)

    def lip(middle, fullness=0.8):
        side = middle * fullness - mood.smile * 0.8 * (1 - fullness)
        return spline([left, (-half * 0.55, side), (2, middle), (half * 0.55, side - mood.smirk * 0.4), right])

    parting = mood.smile * 0.3 - mood.gape * 0.2
    top, bottom = lip(parting), lip(parting + mood.gape)
    plump = 0.6 if face.male else 1
    bow = spline(
        [
            left,
            (-half * 0.5, parting - 6 * plump - 1),
            (-5, parting - 10 * plump),
            (3, parting - 7.5 * plump),
            (10, parting - 10 * plump),
            (half * 0.58, parting - 6 * plump - 1 - mood.smirk * 0.4),
            right,
        ],
        6,
    )
    strength = 0.42 if face.male else 0.85
    canvas.glow(2, parting + mood.gape + 21, 24, WARM_SHADOW, 0.35, 0.35)
    canvas.fill(polygon(bottom + lip(parting + mood.gape + 15 * plump, 0.72)[::-1]), face.lips, strength)
    canvas.fill(polygon(bow + top[::-1]), shade(face.lips, 0.15), strength)
    canvas.ellipse(6, parting + mood.gape + 6.5 * plump, 9, 2.2, "#ffffff", 0.35 * plump)
    if mood.gape:
        hole = polygon(top + bottom[::-1])
        canvas.fill(hole, "#571a28")
        with canvas.inside(hole):
            canvas.ellipse(2, parting + mood.gape + 2, 17, mood.gape * 0.35, "#d4666f")
            canvas.fill(polygon(top + [(x, y + (9 if mood.mouth > 0.7 else 4)) for x, y in top[::-1]]), "#fffaf2")
    canvas.brush(top, 3.6, "#5a1f2a", 0.9)
    for x, y in (left, right):
        canvas.circle(x, y, 1.9, "#5a1f2a", 0.6)


def _nose(canvas, face):
    drop = 6 if face.male else 0
    canvas.fill(
        f"M540,548Q552,585 538,{622 + drop}Q552,{638 + drop} 574,{628 + drop}Q552,{624 + drop} 555,600Q556,570 540,548Z",
        WARM_SHADOW,
        0.2,
        3,
    )
    canvas.brush(f"565,570 571,{596 + drop} 579,{615 + drop} 571,{627 + drop} 560,{630 + drop}", 3.4, WARM_SHADOW, 0.6)
    canvas.brush(f"540,{624 + drop} 547,{624 + drop} 555,{629 + drop}", 4.5, "#5a1f2a", 0.65)
    canvas.ellipse(566, 611 + drop, 4, 5, "#ffffff", 0.3)


def draw_face(canvas, face, emotion="Neutral"):
    mood = EXPRESSIONS[emotion]
    for x, radius in ((474, 54), (622, 32)):
        canvas.glow(x, 618, radius, "#ee5566", (0.14 if face.male else 0.36) + mood.blush, 0.68)
    if face.freckles:
        for x, y in (
            (470, 604),
            (486, 612),
            (500, 601),
            (514, 610),
            (458, 614),
            (598, 604),
            (612, 611),
            (624, 601),
            (528, 598),
        ):
            canvas.circle(x, y, 1.9, "#a4552f", 0.45)
    if face.old:
        for wrinkle in ("528,628 510,648 503,676", "586,628 598,646 600,668", "490,468 550,460 610,468"):
            canvas.brush(wrinkle, 3, WARM_SHADOW, 0.3)
    _nose(canvas, face)
    for far, (x, scale) in enumerate(((489, 1), (607, 0.88))):
        gaze = mood.gaze[0] if far else -mood.gaze[0]
        with canvas.moved(x, 556, scale, mirror=not far):
            _eye(canvas, face, mood, mood.eyes[far], gaze)
            if mood.eyes[far]:
                canvas.circle(gaze + (6 if far else -6), mood.gaze[1] - 1 - 6 * mood.eyes[far], 3.8, "#ffffff", 0.95)
            _brow(canvas, face, *(lift + far * (mood.quirk + 4) for lift in mood.brows))
    with canvas.moved(553, 678 if face.male else 667):
        _mouth(canvas, face, mood)


def draw_puzzlement(canvas):
    """Laid over the neutral face of any layered character."""
    canvas.fill(
        "M668,440Q640,490 650,505Q668,524 686,503Q694,486 668,440Z",
        canvas.vertical(440, 515, "#eaf8ff", "#8fd0f5"),
        0.95,
    )
    canvas.brush("660,480 656,495 663,506", 5, "#ffffff")
    with canvas.moved(740, 420, angle=14):
        canvas.stroke("M-22,-44C-20,-78 30,-76 26,-42C24,-24 0,-24 0,0M0,28v1", "#3a2a4a", 20, 0.7)
        canvas.stroke("M-22,-44C-20,-78 30,-76 26,-42C24,-24 0,-24 0,0M0,28v1", "#ffd98a", 12)


FACES = {
    "fFaceAlmond": Face("#6b3f26", "#2c2028", "#dc6468", eye_height=0.86),
    "fFaceHazel": Face("#a8792c", "#38221e", "#c2454f"),
    "fFaceUmber": Face("#7a4420", "#21141a", "#96364a", eye_height=1.03),
    "fFaceElder": Face("#5b93b8", "#948c94", "#c4747a", eye_height=0.85, old=True),
    "fCustomFace247": Face("#3d9a78", "#6e3422", "#d95f63", freckles=True),
    "mFaceUmber": Face("#6b3f26", "#21161c", "#9c4448", male=True),
    "mFaceElder": Face("#6f8ea0", "#b4b0b4", "#b05c5c", male=True, eye_height=0.85, old=True),
    "mCustomFace205": Face("#3f88b4", "#38241f", "#b0524e", male=True),
}
