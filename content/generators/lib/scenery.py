"""The things that places are composed of: sky, water, land, buildings and boats."""

from dataclasses import dataclass
from math import cos, pi, sin
from random import Random

from .svg import arch, mix, polygon, shade, spline, tint

LAMP = "#ffd98a"


@dataclass(frozen=True)
class Hour:
    """The light of one time of day. `light` multiplies the colours of whatever stands in it."""

    sky: tuple
    sea: tuple
    cloud: tuple
    orb: str
    light: str
    lamps: bool = True
    stars: int = 0


DAY = Hour(
    ("#3c82c8", "#6fb0e0", "#b4dcee", "#f6efd8"),
    ("#7cc0d4", "#2f86ac", "#17507c"),
    ("#ffffff", "#b4cce6"),
    "#fffbe6",
    "#ffffff",
    False,
)
DUSK = Hour(
    ("#1f2558", "#5a4088", "#d06a84", "#ffc27e"),
    ("#d98a84", "#52467e", "#1a2148"),
    ("#ffb090", "#6a4686"),
    "#fff0c0",
    "#c99cb4",
    stars=70,
)
NIGHT = Hour(
    ("#080d2a", "#12204e", "#234078", "#4c74a0"),
    ("#3a6090", "#162c58", "#0a1230"),
    ("#6f8fc0", "#1e3264"),
    "#eaf2ff",
    "#6274b4",
    stars=420,
)
DAWN = Hour(
    ("#4f74b8", "#a49ad0", "#f8b8b0", "#ffe8b0"),
    ("#fbd0b0", "#8a98c4", "#34528a"),
    ("#fff0d8", "#c898bc"),
    "#fffbe6",
    "#ffe0d4",
)
STORM = Hour(
    ("#0b1220", "#1b2c3e", "#34505e", "#5f8084"),
    ("#3f6468", "#1a3c4a", "#0a1826"),
    ("#587684", "#141f30"),
    "",
    "#66849c",
)


def sky(canvas, hour, horizon, orb=None, clouds=7, seed=1):
    """`orb` is the sun's or moon's (x, y, radius)."""
    canvas.rect(0, 0, canvas.width, canvas.height, canvas.vertical(0, horizon, *hour.sky))
    stars(canvas, hour.stars, horizon * (0.9 if hour.stars > 100 else 0.4))
    if orb and hour.orb:
        x, y, radius = orb
        canvas.glow(x, y, radius * 9, mix(hour.orb, hour.sky[-1], 0.4), 0.75)
        canvas.circle(x, y, radius, hour.orb)
        if hour is NIGHT:
            for dx, dy, size in ((-0.3, -0.25, 0.24), (0.35, 0.2, 0.17), (-0.1, 0.5, 0.12)):
                canvas.circle(x + dx * radius, y + dy * radius, size * radius, "#b8c8e6", 0.45)
    random = Random(seed)
    for i in range(clouds):
        height = (i + 0.5) / clouds
        cloud(
            canvas, random.uniform(0, canvas.width), horizon * (0.14 + 0.76 * height), 520 - 260 * height, hour, random
        )


def stars(canvas, count, depth):
    random = Random(count)
    for _ in range(count):
        x, y, size = random.uniform(0, canvas.width), random.uniform(0, depth), random.random() ** 6
        canvas.circle(x, y, 1.3 + 2.6 * size, "#fff8e8", 1 - 0.85 * y / depth)
        if size > 0.6:
            canvas.glow(x, y, 22, "#cfe0ff", 0.6)


def cloud(canvas, x, y, reach, hour, random):
    paint = canvas.vertical(y - reach * 0.3, y + 10, *(hour.cloud if hour in (DAY, NIGHT, STORM) else hour.cloud[::-1]))
    with canvas.faded(0.78, 3):
        canvas.ellipse(x, y, reach, reach * 0.04, paint)
        with canvas.inside(f"M{x - reach:.0f},{y + 4:.0f}v-400h{2 * reach:.0f}v400Z"):
            for i in range(11):
                along = i / 5 - 1
                puff = reach * (0.06 + 0.17 * (1 - abs(along))) * random.uniform(0.7, 1.2)
                canvas.ellipse(x + along * reach * 0.72, y - puff * 0.2, puff * 1.35, puff, paint)


def sea(canvas, hour, horizon, glitter=None):
    """`glitter` is the x below which the sun or moon is reflected."""
    depth = canvas.height - horizon
    canvas.rect(0, horizon, canvas.width, depth, canvas.vertical(horizon, canvas.height, *hour.sea))
    random = Random(horizon)
    for i in range(canvas.width // 4):
        near = random.random() ** 1.8
        ripple(
            canvas,
            random.uniform(0, canvas.width),
            horizon + 4 + near * depth,
            near,
            hour.sky[2] if i % 2 else hour.sea[2],
            0.35,
            random,
        )
    if glitter and hour.orb:
        reflection(canvas, glitter, horizon, depth * 0.8, hour.orb, 150)


def ripple(canvas, x, y, near, colour, opacity, random):
    reach = (18 + 110 * near) * random.uniform(0.5, 1.3)
    canvas.fill(
        f"M{x - reach:.0f},{y:.0f}q{reach:.0f},{-4 - 18 * near:.0f} {2 * reach:.0f},0q{-reach:.0f},1 {-2 * reach:.0f},0",
        colour,
        opacity,
    )


def reflection(canvas, x, top, length, colour, count=26):
    random = Random(int(x))
    for _ in range(count):
        near = random.random() ** 1.6
        ripple(
            canvas,
            x + random.gauss(0, length * (0.03 + 0.11 * near)),
            top + 6 + near * length,
            near * length / 1100,
            colour,
            0.85 - 0.7 * near,
            random,
        )


def ridge(canvas, base, height, paint, seed, span=None, step=150):
    """Hills or mountains; with a `span` of (left, right) they are an island that ends at `base`."""
    random = Random(seed)
    left, right = span or (-step, canvas.width + step)
    count = max(3, round((right - left) / step))
    crest = [
        (
            left + (right - left) * i / count,
            base - height * random.uniform(0.35, 1) * (sin(pi * i / count) if span else 1),
        )
        for i in range(count + 1)
    ]
    foot = base if span else canvas.height
    canvas.fill(polygon(spline(crest) + [(right, foot), (left, foot)]), paint)


def rock(canvas, outline, colour, seed=1):
    """A crag broken into facets."""
    shape = polygon(outline)
    random = Random(seed)
    xs, ys = zip(*(map(float, corner.split(",")) for corner in outline.split()))
    canvas.fill(shape, canvas.vertical(min(ys), max(ys), colour, shade(colour, 0.6)))
    size = (max(xs) - min(xs) + max(ys) - min(ys)) / 12
    with canvas.inside(shape):
        for i in range(46):
            x, y, w = (
                random.uniform(min(xs), max(xs)),
                random.uniform(min(ys) - size, max(ys)),
                size * random.uniform(0.4, 1),
            )
            facet = [
                (x, y),
                (x + w, y + w * 0.3),
                (x + w * 1.1, y + w * 1.5),
                (x + w * 0.4, y + w * 2.4),
                (x - w * 0.2, y + w),
            ]
            light = tint(colour, 0.35) if i % 2 else shade(colour, 0.8)
            canvas.fill(polygon(facet), canvas.vertical(y, y + w * 2.4, light + "70", light + "00"))


def lighthouse(canvas):
    """Stands on the origin; its lamp is 700 above it."""
    tower = "M-104,0L-62,-620H62L104,0Z"
    canvas.fill(tower, "#f8f0e4")
    with canvas.inside(tower):
        for y in (-520, -270):
            canvas.fill(f"M-120,{y}q120,-18 240,0v120q-120,-18 -240,0Z", "#cf4540")
        canvas.rect(
            -110, -620, 220, 620, canvas.linear(-104, 0, 104, 0, "#1c103088", "#1c103020", "#ffffff18", "#1c103030")
        )
        canvas.rect(-110, -620, 220, 60, canvas.vertical(-620, -560, "#1c103090", "#1c103000"))
    for y in (-575, -370):
        canvas.fill(arch(-4, y, 24, 44), "#2a2c4c")
    canvas.fill(arch(-14, -86, 48, 86), "#2f5560")
    canvas.fill("M-66,-606L-94,-632v-12H94v12L66,-606Z", "#33304a")
    canvas.rect(-52, -750, 104, 108, "#9cc4d8")
    canvas.stroke("M-90,-644v-44H90v44M-60,-644v-44M-30,-644v-44M0,-644v-44M30,-644v-44M60,-644v-44", "#33304a", 4)
    canvas.stroke("M-52,-646V-750M-18,-690V-750M18,-690V-750M52,-646V-750M0,-810v-40", "#33304a", 6)
    canvas.fill("M-68,-746Q-54,-806 0,-816Q54,-806 68,-746Z", "#b03a3a")


def lamp_light(canvas, x, y, size):
    canvas.glow(x, y, size * 6, LAMP, 0.85)
    canvas.glow(x, y, size * 9, "#fff2cc", 0.8, 0.06)
    canvas.ellipse(x, y, size * 0.7, size * 0.85, "#fffdf0", 1, size / 7)


def beam(canvas, x, y, length, rise=0):
    """A negative length points left."""
    for spread, opacity in ((0.14, 0.5), (0.06, 0.55)):
        wedge = [
            (x, y - 12),
            (x + length, y - rise - abs(length) * spread),
            (x + length, y - rise + abs(length) * spread),
            (x, y + 12),
        ]
        canvas.fill(
            polygon(wedge), canvas.linear(x, 0, x + length, 0, "#fff2c8ff", "#ffe6a870", "#ffe6a800"), opacity, 5
        )


def house(canvas, x, y, width, height, wall, roof):
    """Its gable faces us; (x, y) is the bottom left corner. Returns its windows, to be lit afterwards."""
    peak, side = y - height - width * 0.48, width * 0.34
    canvas.rect(x + width * 0.78, peak - 6, width * 0.13, width * 0.4, shade(wall, 0.4))
    canvas.rect(x + width - 1, y - height, side, height, shade(wall, 0.3))
    canvas.fill(
        polygon([(x, y), (x, y - height), (x + width / 2, peak), (x + width, y - height), (x + width, y)]),
        canvas.vertical(peak, y, tint(wall, 0.12), shade(wall, 0.14)),
    )
    canvas.fill(
        polygon(
            [
                (x + width / 2, peak),
                (x + width / 2 + side, peak),
                (x + width + side + 8, y - height + 6),
                (x + width, y - height + 6),
            ]
        ),
        roof,
    )
    canvas.stroke(
        f"M{x - 5},{y - height + 5}L{x + width / 2},{peak}L{x + width + 3},{y - height + 5}",
        tint(wall, 0.7),
        width * 0.04,
    )
    size = width * 0.19
    windows = [
        (x + width * column, y - height + size * (0.5 + 2 * row), size)
        for row in range(max(1, int(height / size / 2)))
        for column in (0.18, 0.62)
    ]
    for window in windows:
        pane(canvas, *window, "#3c5478", "#f4ecdc")
    return windows


def pane(canvas, x, y, size, glass, frame):
    canvas.rect(x, y, size, size * 1.25, glass)
    canvas.stroke(
        f"M{x:.1f},{y:.1f}h{size:.1f}v{size * 1.25:.1f}h{-size:.1f}Zm{size / 2:.1f},0v{size * 1.25:.1f}"
        f"m{-size / 2:.1f},{-size * .65:.1f}h{size:.1f}",
        frame,
        size * 0.08,
    )


def light_windows(canvas, windows, share=0.7):
    random = Random(len(windows))
    for x, y, size in windows:
        if random.random() < share:
            canvas.glow(x + size / 2, y + size * 0.6, size * 2.2, "#ffb85c", 0.5)
            pane(canvas, x, y, size, LAMP, "#8a5438")


def boat(canvas, hull, mast=True):
    """Floats on the origin, 400 long."""
    canvas.ellipse(0, 22, 210, 26, "#0a1230", 0.4, 6)
    if mast:
        canvas.stroke("M40,-60V-430", "#5a3c2c", 9)
        canvas.stroke("M200,-84L40,-420L-186,-66", "#3a3040", 2.5)
        canvas.fill("M44,-430l70,18l-70,18Z", "#e8b040")
        canvas.rect(-120, -160, 124, 110, "#f4ecdc", radius=6)
        canvas.rect(-132, -172, 148, 16, shade(hull, 0.3), radius=6)
        for x in (-102, -52):
            canvas.rect(x, -138, 38, 36, "#3c5478", radius=6)
    canvas.fill(
        "M-196,-70Q0,-40 208,-92Q186,-10 140,18H-160Q-190,-10 -196,-70Z",
        canvas.vertical(-80, 20, hull, shade(hull, 0.45)),
    )
    canvas.stroke("M-196,-70Q0,-40 208,-92", "#f4ecdc", 11)
    canvas.stroke("M-188,-36Q0,-12 188,-48", shade(hull, 0.5), 3, 0.6)


def pine(canvas, x, y, height, colour):
    for tier in range(6):
        top, reach = y - height * (1 - tier * 0.14), height * (0.07 + tier * 0.035)
        canvas.fill(
            f"M{x:.0f},{top:.0f}q{reach * .4:.0f},{height * .2:.0f} {reach:.0f},{height * .3:.0f}"
            f"q{-reach:.0f},{-height * .04:.0f} {-2 * reach:.0f},0q{reach * .6:.0f},{-height * .1:.0f} {reach:.0f},{-height * .3:.0f}",
            colour,
        )


def grass(canvas, top, colour, flowers=None, seed=2):
    """Fills the foreground below `top`."""
    random = Random(seed)
    for y in sorted(random.uniform(top, canvas.height + 60) for _ in range(420)):
        x, height, lean = (
            random.uniform(0, canvas.width),
            random.uniform(40, 90) + (y - top) * 0.3,
            random.uniform(-20, 50),
        )
        canvas.fill(
            f"M{x:.0f},{y:.0f}q2,{-height * .6:.0f} {lean:.0f},{-height:.0f}q{-lean * .6:.0f},{height * .5:.0f} {11 - lean:.0f},{height:.0f}",
            shade(colour, random.uniform(0, 0.6)),
        )
        if flowers and random.random() < 0.2:
            for petal in range(5):
                canvas.circle(x + lean + 8 * cos(petal * 1.26), y - height + 8 * sin(petal * 1.26), 7, flowers)
            canvas.circle(x + lean, y - height, 4, LAMP)


def gulls(canvas, spots, colour):
    for i, (x, y, size) in enumerate(spots):
        with canvas.moved(x, y, size, (i % 3 - 1) * 14):
            canvas.fill("M-44,-6Q-18,-26 0,-2Q18,-28 46,-12Q20,-16 0,8Q-20,-14 -44,-6Z", colour)


def motes(canvas, count, colour, top=0, size=16, seed=5):
    """Fireflies, sparks or dust."""
    random = Random(seed)
    for _ in range(count):
        x, y, radius = (
            random.uniform(0, canvas.width),
            random.uniform(top, canvas.height),
            size * random.uniform(0.5, 1.8),
        )
        canvas.glow(x, y, radius, colour, 0.8)
        canvas.circle(x, y, radius / 7, tint(colour, 0.7))


def rain(canvas, count):
    random = Random(count)
    for _ in range(count):
        length = random.uniform(50, 150)
        x, y = random.uniform(0, canvas.width), random.uniform(0, canvas.height)
        for wrap in (0, -canvas.height):
            canvas.stroke(
                f"M{x:.0f},{y + wrap:.0f}l{-length * .16:.0f},{length:.0f}", "#d8ecf8", length / 50, length / 420
            )


def planks(canvas, top, colour):
    """A wooden floor that runs away from us to `top`."""
    middle, bottom = canvas.width / 2, canvas.height
    random = Random(top)
    for x in range(-90, canvas.width + 90, 90):
        board = [(x, top), (x + 90, top), (middle + (x + 90 - middle) * 2, bottom), (middle + (x - middle) * 2, bottom)]
        canvas.fill(polygon(board), shade(colour, random.uniform(0, 0.16)))
        canvas.stroke(polygon(board), shade(colour, 0.6), 3, 0.7)
    canvas.rect(0, top, canvas.width, bottom - top, canvas.vertical(top, bottom, "#1c103070", "#1c103000", "#1c103060"))


def masonry(canvas, top, bottom, colour, course=84):
    random = Random(course)
    canvas.rect(0, top, canvas.width, bottom - top, shade(colour, 0.4))
    for y in range(top, bottom, course):
        x = -random.uniform(0, course * 2)
        while x < canvas.width:
            width = course * random.uniform(1.4, 2.6)
            canvas.rect(
                x, y + 3, width - 6, min(course, bottom - y) - 6, shade(colour, random.uniform(0, 0.22)), radius=10
            )
            x += width


def lantern(canvas, x, y, lit=True):
    """A ship's lantern whose flame is at (x, y)."""
    with canvas.moved(x, y):
        if lit:
            canvas.glow(0, 0, 340, "#ffb85c", 0.65)
        canvas.fill("M-38,-50H38L28,48H-28Z", canvas.radial("#fffdf0", LAMP, "#f0a040") if lit else "#b8d0dc")
        canvas.stroke("M-38,-50L-28,48M38,-50L28,48M0,-104a12,12 0 1 1 1,0", "#2a2236", 6)
        canvas.fill("M-50,-48L-12,-92V-104H12V-92L50,-48ZM-36,46H36V62H-36Z", "#2a2236")


def vignette(canvas, strength=0.5):
    edge = canvas.radial("#0c082000", "#0c082000", "#0c082040", "#0c0820ff")
    canvas.ellipse(canvas.width / 2, canvas.height / 2, canvas.width * 0.85, canvas.height * 0.8, edge, strength)
