"""The outdoor places of The Lighthouse. All are 2048 high."""

from math import pi, sin
from random import Random

from . import scenery as s
from .scenery import DAWN, DAY, DUSK, LAMP, NIGHT, STORM
from .svg import arch, mix, polygon, polyline, shade, tint

WALLS = ("#d9574a", "#f0c05a", "#f4ead8", "#5a9ab0", "#e89a86", "#6fa888")
CLIFF_LAMP = (960, 440)


def _far_light(canvas, hour, x, y, scale):
    with canvas.lit(hour.light), canvas.moved(x, y, scale):
        s.rock(canvas, "-520,300 -400,150 -280,110 -190,0 170,-6 260,90 400,160 540,300", "#6a6078")
        s.lighthouse(canvas)
    if hour.lamps:
        s.beam(canvas, x, y - 700 * scale, -2600 * scale, 60)
        s.lamp_light(canvas, x, y - 700 * scale, 50 * scale)


def _railing(canvas, top, bottom, colour, gap):
    for x in range(60, canvas.width, gap):
        canvas.rect(x - 11, top, 22, bottom - top, canvas.linear(x - 11, 0, x + 11, 0, shade(colour, 0.4), colour))
    for y in (top + (bottom - top) * 0.36, top + (bottom - top) * 0.68):
        canvas.rect(0, y, canvas.width, 13, shade(colour, 0.2))


def ferry(canvas):
    s.sky(canvas, DUSK, 1080, (760, 1010, 84), 11, 4)
    s.ridge(canvas, 1082, 70, "#9a5a88", 2, (-100, 560))
    s.ridge(canvas, 1082, 190, "#6a4680", 5, (1250, 2700), 200)
    s.sea(canvas, DUSK, 1080, 760)
    _far_light(canvas, DUSK, 1900, 985, 0.46)
    s.gulls(canvas, ((980, 620, 1.2), (1120, 700, 0.8), (1220, 590, 0.6), (2200, 520, 0.9), (420, 760, 0.7)), "#2c2450")
    with canvas.lit("#e0b0b8"):
        s.planks(canvas, 1760, "#a06c48")
        _railing(canvas, 1380, 1770, "#f0e6dc", 240)
        canvas.rect(0, 1352, canvas.width, 40, canvas.vertical(1352, 1392, "#e8a868", "#6a3c28"))
        ring = "M1990,1560a110,110 0 1 0 220,0a110,110 0 1 0 -220,0"
        canvas.stroke(ring, "#f4ead8", 58)
        canvas.stroke(ring, "#d9483c", 58, dash="30 143")
        canvas.rect(160, 0, 40, 1800, canvas.linear(160, 0, 200, 0, "#3a2c40", "#8a6458"))
    wire = [(200 + i * 118, 190 + 250 * sin(pi * i / 23)) for i in range(21)]
    canvas.stroke(polyline(wire), "#2a2236", 4)
    for x, y in wire[1:]:
        canvas.glow(x, y + 16, 70, "#ffb85c", 0.7)
        canvas.ellipse(x, y + 16, 10, 14, "#fff2c8")
    s.vignette(canvas)


def harbour(canvas, hour):
    s.sky(canvas, hour, 1150, (330, 1090 if hour.lamps else 420, 60), 9, 7)
    s.sea(canvas, hour, 1150, 330)
    _far_light(canvas, hour, 560, 1060, 0.36)
    random = Random(8)
    with canvas.lit(hour.light):
        canvas.fill(
            "M760,1240Q1000,820 1400,700T2560,520V1240Z",
            canvas.vertical(520, 1240, mix("#7aa878", hour.sky[2], 0.35), "#3c6a5c"),
        )
        for x in range(1380, 2560, 46):
            s.pine(canvas, x, 760 - (x - 1380) * 0.17 + random.uniform(0, 40), random.uniform(110, 180), "#35645c")
    for row, (left, base, width) in enumerate(((1260, 900, 104), (1020, 1060, 132), (820, 1250, 168))):
        windows = []
        with canvas.lit(hour.light):
            for i, x in enumerate(range(left, 2560, int(width * 1.42))):
                foot = base - (0 if row == 2 else i * 12)
                canvas.ellipse(x - 14, foot - 20, 60, 56, "#3f7460")
                windows += s.house(
                    canvas, x, foot, width, width * random.choice((0.8, 0.85, 1.2)), WALLS[(i + row * 2) % 6], "#4a4460"
                )
        if hour.lamps:
            s.light_windows(canvas, windows[1::2] if row < 2 else windows)
    with canvas.lit(hour.light):
        with canvas.inside("M740,1340L770,1246H2560V1340Z"):
            s.masonry(canvas, 1246, 1340, "#9a90a0", 32)
    for i, x in enumerate(range(900, 2560, 238)):
        s.reflection(canvas, x, 1340, 330, LAMP if hour.lamps else WALLS[(i + 4) % 6])
    with canvas.lit(hour.light):
        for x, y, size, hull in (
            (1180, 1470, 0.8, "#d9574a"),
            (1900, 1560, 1.1, "#2f7f86"),
            (330, 1500, 0.7, "#f0c05a"),
        ):
            with canvas.moved(x, y, size, mirror=x > 1500):
                s.boat(canvas, hull)
        s.planks(canvas, 1740, "#a88460")
        for x in range(140, 2560, 560):
            canvas.rect(x, 1600, 76, 190, canvas.linear(x, 0, x + 76, 0, "#8a6444", "#3c2a28"), radius=14)
            canvas.stroke(f"M{x},1660h76M{x},1676h76M{x + 76},1668q240,130 484,0", "#d8c090", 13)
        canvas.stroke("M1560,1800V900", "#2a2236", 20)
    s.lantern(canvas, 1560, 840, hour.lamps)
    if not hour.lamps:
        s.gulls(canvas, ((900, 520, 1.3), (1060, 430, 0.9), (700, 640, 0.7), (1900, 300, 1)), "#ffffff")
    s.vignette(canvas, 0.5 if hour.lamps else 0.2)


def cliff(canvas, hour, lit=True):
    """Gannet Rock. The animated version draws it with the lamp dark and adds the light as a layer."""
    orb = (430, 1170, 80) if hour in (DAWN, DUSK) else (400, 400, 70)
    s.sky(canvas, hour, 1230, orb, 7, 12)
    s.ridge(canvas, 1232, 60, mix(hour.sky[2], hour.sea[1], 0.5), 3, (-60, 330), 90)
    s.sea(canvas, hour, 1230, orb[0])
    with canvas.lit(hour.light):
        canvas.ellipse(760, 1650, 420, 34, "#ffffff", 0.55, 10)
        s.rock(
            canvas, "440,1660 520,1500 590,1450 620,1290 720,1180 1000,1130 1536,1110 1536,1800 800,1760", "#7a6c80", 4
        )
        s.rock(canvas, "200,1600 250,1490 310,1460 370,1600", "#6a6078")
        canvas.fill(
            "M690,1210Q740,1130 960,1112L1536,1070V1250Q1300,1190 1100,1230T690,1210Z",
            canvas.vertical(1080, 1250, "#8ab870", "#3f7458"),
        )
        windows = s.house(canvas, 1100, 1150, 170, 120, "#f4ead8", "#a8423c")
        with canvas.moved(CLIFF_LAMP[0], CLIFF_LAMP[1] + 700):
            s.lighthouse(canvas)
        canvas.fill("M0,1860Q500,1800 900,1680T1536,1500V2048H0Z", canvas.vertical(1500, 2048, "#6a9c64", "#24484a"))
        canvas.fill("M560,2048Q900,1860 1130,1720T1500,1510h36Q1400,1640 1260,1760T1020,2048Z", "#c8b08c", 0.85)
        s.grass(canvas, 1890, "#5a9464", "#f4b0c8")
    if hour.lamps:
        s.light_windows(canvas, windows, 1)
    if lit:
        s.beam(canvas, *CLIFF_LAMP, -1300, 50)
        s.lamp_light(canvas, *CLIFF_LAMP, 50)
    if hour is not NIGHT:
        s.gulls(canvas, ((560, 720, 1.1), (680, 800, 0.7), (1250, 640, 0.9)), "#fff6ec")
    s.vignette(canvas, 0.35)


def gallery(canvas):
    """The balcony around the lamp, under the Milky Way."""
    s.sky(canvas, NIGHT, 1380, clouds=0)
    with canvas.moved(700, 620, angle=-52):
        for x, colour in ((-420, "#5a8ad8"), (0, "#b890e0"), (420, "#6a70d8")):
            canvas.glow(x, 0, 700, colour, 0.6, 0.36)
        random = Random(3)
        for _ in range(900):
            canvas.circle(
                random.uniform(-900, 900),
                random.gauss(0, 90),
                random.uniform(0.7, 2),
                "#ffffff",
                random.uniform(0.3, 0.9),
            )
    canvas.brush("1020,300 1130,380 1240,460", 5, "#ffffff")
    s.sea(canvas, NIGHT, 1380, 420)
    for x in (200, 520, 760, 1010):
        s.ridge(canvas, 1400, 34, "#111c40", x, (x, x + 150), 40)
    canvas.ellipse(768, 1400, 900, 40, "#a8c4e8", 0.35, 16)
    s.planks(canvas, 1880, "#3a3c60")
    _railing(canvas, 1500, 1890, "#3c4068", 130)
    canvas.rect(0, 1484, 1536, 28, canvas.vertical(1484, 1512, "#d8b078", "#2a2848"))
    canvas.glow(1560, 1000, 900, LAMP, 0.6)


def cave(canvas):
    canvas.rect(0, 0, 1536, 2048, canvas.vertical(500, 1300, "#8fd8e0", "#f4fbe8"))
    canvas.rect(0, 1130, 1536, 918, canvas.vertical(1130, 2048, "#9ce8dc", "#1f9ca8", "#0e4a6c", "#0a1c3c"))
    s.reflection(canvas, 800, 1130, 700, "#eafff4", 130)
    for depth, colour in enumerate(("#4f9ca8", "#2f6484", "#22386a", "#171c44")):
        random, reach, foot = Random(depth), 210 + depth * 165, 1190 + depth * 130
        mouth = [
            (
                800 + reach * sin(a * pi / 14 - pi / 2) + random.uniform(-30, 30),
                foot - (520 + depth * 330) * sin(a * pi / 14) ** 0.7 * random.uniform(0.9, 1.04),
            )
            for a in range(14)
        ]
        corners = [(-50, foot + 90), *mouth, (800 + reach, foot), (1590, foot + 90), (1590, -50), (-50, -50)]
        s.rock(canvas, " ".join(f"{x:.0f},{y:.0f}" for x, y in corners), colour, depth)
        for x, y in mouth[4:11]:
            canvas.fill(
                polygon([(x - 30, y - 50), (x + 30, y - 50), (x + 4, y + random.uniform(40, 90 + depth * 50))]),
                shade(colour, 0.2),
            )
    canvas.fill(
        "M700,720L900,720L1200,1900H300Z", canvas.vertical(720, 1900, "#eafff400", "#eafff440", "#eafff400"), 1, 20
    )
    canvas.fill("M0,1760Q500,1700 900,1850T1536,1880V2048H0Z", canvas.vertical(1720, 2048, "#5a7c90", "#1c2448"))
    with canvas.lit("#90c0d8"), canvas.moved(1060, 1640, 1.2, -9):
        s.boat(canvas, "#d9574a", mast=False)
    s.motes(canvas, 110, "#6ff0dc", size=15)
    s.vignette(canvas)


def storm_sky(canvas):
    s.sky(canvas, STORM, 1250, clouds=16, seed=3)
    s.sea(canvas, STORM, 1250)
    _far_light(canvas, STORM, 1230, 1170, 0.3)
    with canvas.lit("#7c98b0"):
        s.rock(canvas, "300,1400 400,1230 500,1170 700,1160 800,1250 900,1400", "#5a5870")
        canvas.fill("M510,1180V760L600,620L690,760V1180Z", canvas.linear(510, 0, 690, 0, "#5a5870", "#a8a0a8"))
        canvas.fill("M490,770L600,590L710,770Z", "#3a3450")
    canvas.fill(arch(560, 800, 80, 140), "#ffc870")
    canvas.fill("M574,900q0,-60 26,-60t26,60l8,12h-68Z", "#3a2c30")
    canvas.glow(600, 880, 200, "#ffb85c", 0.6)


def wave(canvas, top, colour, phase):
    """One rank of breakers across the whole canvas."""
    crest = [
        (x, top + 150 * abs(sin(x / 210 + phase)) ** 0.9 + 40 * sin(x / 330 + phase * 3))
        for x in range(-20, canvas.width + 40, 12)
    ]
    canvas.fill(
        polygon([*crest, (canvas.width + 40, canvas.height), (-20, canvas.height)]),
        canvas.vertical(top, top + 520, tint(colour, 0.14), colour, shade(colour, 0.6)),
    )
    random = Random(top)
    for _ in range(46):
        start, drop = random.randrange(len(crest) - 24), random.random() ** 2 * 190
        canvas.brush(
            [(x, y + drop) for x, y in crest[start : start + 24]], 20 - drop / 12, "#e0f4f4", 0.75 - drop / 300
        )
    for x, y in crest:
        if y < top + 70:
            for _ in range(4):
                canvas.circle(
                    x + random.uniform(-24, 24), y - random.uniform(-8, 56), random.uniform(1.5, 6), "#e0f4f4", 0.7
                )


WAVES = ((1270, "#2a5a68", 0), (1470, "#1f4c60", 1.3), (1700, "#163a54", 2.2))


def lightning(canvas):
    canvas.rect(0, 0, canvas.width, canvas.height, "#cfe4ff", 0.3)
    bolt = "M1010,0L930,230L1000,300L880,560L950,620L860,940M930,230L800,350L770,500M950,620L1060,760"
    with canvas.faded(1, 14):
        canvas.stroke(bolt, "#a8c8ff", 30)
    canvas.stroke(bolt, "#ffffff", 7)
