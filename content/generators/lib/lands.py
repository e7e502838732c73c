"""One place for each of the other books. All are 1536 x 2048."""

from dataclasses import replace
from math import cos, sin
from random import Random

from . import scenery as s
from .scenery import DAWN, DUSK, LAMP, NIGHT
from .svg import arch, mix, polygon, shade, spline, tint


def _peaks(canvas, base, height, colour, snow, seed):
    random = Random(seed)
    for x in random.sample(range(-60, 1700, 290), 7):
        top = base - height * random.uniform(0.55, 1)
        reach = (base - top) * 1.05
        canvas.fill(
            polygon([(x - reach, base), (x, top), (x + reach, base), (x + reach, 2048), (x - reach, 2048)]),
            canvas.vertical(top, base, snow, colour, colour),
        )
        canvas.fill(
            polygon(
                [(x, top), (x + reach, base), (x + 40, base), (x - 30, top + reach * 0.55), (x + 34, top + reach * 0.3)]
            ),
            canvas.vertical(top, base, shade(colour, 0.4) + "c0", shade(colour, 0.4) + "00"),
        )


def _pines(canvas, base, height, colour):
    random = Random(base)
    for x in range(0, 1560, height // 4):
        s.pine(canvas, x, base + random.uniform(20, 60), height * random.uniform(0.6, 1.1), colour)
    canvas.rect(0, base, 1536, 2048 - base, colour)


def aurora(canvas):
    s.sky(canvas, NIGHT, 1300, clouds=0)
    for path, colour in (
        ("-50,620 300,760 640,560 1000,640 1600,300", "#5cf0b0"),
        ("-50,300 400,420 800,260 1200,820 1600,760", "#58c8f0"),
    ):
        with canvas.faded(0.8, 7):
            for i, (x, y) in enumerate(spline(path, 30)):
                height = 330 + 90 * sin(i * 0.9) + 60 * sin(i * 0.23)
                canvas.rect(
                    x,
                    y - height,
                    20,
                    height,
                    canvas.vertical(y - height, y, "#b060e000", "#8a70e030", colour + "70", colour + "e0"),
                )
    _peaks(canvas, 1340, 520, "#2c4a80", "#d8f4f4", 3)
    _pines(canvas, 1560, 170, "#1c3464")
    canvas.rect(0, 1290, 1536, 56, "#141c40")
    for x in range(-60, 1536, 240):
        canvas.fill(f"M{x},2048V1340h240V2048h-30V1470a90,90 0 0 0 -180,0V2048Z", "#141c40")
    for i in range(12):
        canvas.ellipse(1130 - i * 70, 1130 - i**0.6 * 36, 34 + i * 8, 24 + i * 4, "#e0ecf8", 0.6 - i * 0.045, 6)
    for x in range(40, 960, 236):
        canvas.rect(x, 1196, 226, 84, "#8a2840", radius=12)
        canvas.rect(x - 3, 1188, 232, 18, "#e0ecf8", radius=9)
        s.light_windows(canvas, [(x + 20 + k * 52, 1218, 28) for k in range(4)], 1)
    canvas.fill("M984,1284V1180h80v36h56v-50h34v50h30q30,20 14,44l30,24Z", "#0c1028")
    s.beam(canvas, 1196, 1236, 500)
    s.lamp_light(canvas, 1196, 1236, 16)
    _pines(canvas, 1980, 420, "#0a1430")


def _tower(canvas, x, top, width, wall, roof):
    canvas.rect(
        x - width / 2,
        top,
        width,
        1500 - top,
        canvas.linear(x - width / 2, 0, x + width / 2, 0, tint(wall, 0.2), shade(wall, 0.4)),
    )
    canvas.fill(
        f"M{x - width * .64},{top + 4}Q{x - width * .2},{top - width * .6} {x},{top - width * 1.6}Q{x + width * .2},{top - width * .6} {x + width * .64},{top + 4}Z",
        roof,
    )
    for y in (top + 40, top + 170):
        canvas.glow(x, y + 20, 54, "#ffb85c", 0.6)
        canvas.fill(arch(x - 11, y, 22, 48), LAMP)


def castle(canvas):
    ember = replace(DUSK, sky=("#24102c", "#6a1c3c", "#d8482c", "#ffb850"), cloud=("#ff9048", "#5a1838"), stars=0)
    s.sky(canvas, ember, 1400, (860, 820, 230), 7, 5)
    _peaks(canvas, 1500, 420, "#8a3044", "#d8604c", 8)
    for x, top, width in (
        (700, 860, 90),
        (1040, 820, 96),
        (870, 620, 130),
        (580, 1040, 100),
        (1170, 1010, 104),
        (790, 1010, 150),
        (970, 1060, 130),
    ):
        _tower(canvas, x, top, width, "#58284a", "#2c1432")
    canvas.fill("M520,1400V1240" + "h26v22h26v-22" * 14 + "V1400Z", "#401c40")
    canvas.fill(arch(830, 1290, 84, 110), "#ffb850")
    s.rock(canvas, "200,2048 380,1640 470,1390 1290,1380 1400,1600 1536,1720 1536,2048", "#44203c")
    canvas.ellipse(768, 1800, 900, 90, "#e8684c", 0.35, 40)
    _pines(canvas, 1990, 380, "#180c24")
    s.motes(canvas, 70, "#ff9838", 300)


def rooftops(canvas):
    violet = replace(NIGHT, sky=("#141038", "#30246c", "#6a4ca0", "#d88cb0"))
    s.sky(canvas, violet, 1500, (480, 560, 170), 6, 2)
    random = Random(6)
    for row, (base, width) in enumerate(((1420, 110), (1700, 170), (2100, 260))):
        if row == 1:
            canvas.rect(850, 560, 300, 1200, canvas.linear(850, 0, 1150, 0, "#8a6c9c", "#34285c"))
            canvas.fill("M820,570Q950,420 1000,130Q1050,420 1180,570ZM826,900H1174v34H826Z", "#241c48")
            canvas.glow(1000, 735, 400, "#ffb85c", 0.7)
            canvas.circle(1000, 735, 126, "#241c48")
            canvas.circle(1000, 735, 112, canvas.radial("#fffbe6", LAMP))
            for hour in range(13):
                with canvas.moved(1000, 735, angle=hour * 360 / 13):
                    canvas.stroke("M0,-100v18", "#241c48", 7)
            canvas.stroke("M1000,660V735L1044,700", "#241c48", 9)
            for x in (905, 980, 1055):
                canvas.fill(arch(x, 990, 40, 170), "#241c48")
        windows, wall = [], mix("#7a5ca4", "#241c48", row * 0.4)
        for x in range(-60, 1536, int(width * 1.3)):
            windows += s.house(
                canvas, x, base + 160, width, width * random.uniform(1.1, 1.7) + 100, wall, shade(wall, 0.5)
            )
        s.light_windows(canvas, windows, 0.4)
    s.vignette(canvas)


def dunes(canvas):
    desert = replace(DAWN, sky=("#1f5c80", "#58a0a8", "#f4c890", "#ffe0a0"))
    s.sky(canvas, desert, 1200, (900, 800, 150), 3, 8)
    for x, top, width in ((700, 1010, 110), (800, 850, 40), (920, 940, 190), (1060, 800, 44), (1160, 1020, 120)):
        canvas.fill(
            f"M{x - width / 2},1300V{top}q{-width * .2},{-width * .5} {width / 2},{-width * .9}q{width * .7},{width * .4} {width / 2},{width * .9}V1300Z",
            canvas.vertical(700, 1250, "#a8607c", "#e8a880"),
        )
        canvas.fill(arch(x - width * 0.14, top + 30, width * 0.28, width * 0.4 + 20), "#ffe9b8")
    for i, (x, y) in enumerate(((300, 1130), (1250, 1200), (520, 1370), (1200, 1560), (260, 1760))):
        sand = mix("#f8c484", "#d8743c", i / 4)
        canvas.fill(
            f"M{x - 1400},{y + 380}Q{x - 400},{y + 200} {x},{y}Q{x + 500},{y + 220} {x + 1400},{y + 300}V2048H{x - 1400}Z",
            canvas.vertical(y, y + 500, tint(sand, 0.2), sand),
        )
        canvas.fill(
            f"M{x},{y}C{x + 140},{y + 160} {x - 220},{y + 220} {x + 60},{y + 520}L{x - 1400},{y + 700}V{y + 380}Q{x - 400},{y + 200} {x},{y}Z",
            mix(sand, "#6a3060", 0.45),
        )
    s.gulls(canvas, ((480, 620, 0.8), (580, 690, 0.5)), "#4a3454")
    s.vignette(canvas, 0.35)


def forest(canvas):
    canvas.rect(0, 0, 1536, 2048, canvas.vertical(0, 2048, "#0a2438", "#1c6068", "#58b098", "#0e3440"))
    canvas.glow(800, 1150, 760, "#d8f8b0", 0.8)
    random = Random(11)
    for row, colour in enumerate(("#4a9c8c", "#2c7474", "#164850", "#0a2430")):
        ground = 1380 + row * 150
        for x in range(row * 50 - 40, 1600, 150 + row * 90):
            if abs(x - 800) > 70 + row * 120:
                width, lean = 16 + row * 20, random.uniform(-60, 60)
                canvas.fill(
                    f"M{x - width * 2.4},{ground}Q{x - width},{ground - 60} {x - width},{ground - 400}L{x + lean - width * .7},0h{width * 1.4}"
                    f"L{x + width},{ground - 400}Q{x + width},{ground - 60} {x + width * 2.4},{ground}Z",
                    colour,
                )
                fork = random.uniform(500, 900)
                canvas.brush([(x, fork + 160), (x + lean * 2, fork - 60), (x + lean * 5, fork - 380)], width, colour)
        s.ridge(canvas, ground + 10, 70, colour, row, step=260)
        for _ in range(150):
            with canvas.moved(
                random.uniform(0, 1536), random.uniform(0, 560 - row * 110), angle=random.uniform(0, 180)
            ):
                canvas.fill("M-70,0Q0,-50 70,0Q0,50 -70,0Z", colour)
    canvas.fill(
        "M780,1370Q900,1480 740,1640T480,2048H1100Q900,1800 930,1640T820,1370Z",
        canvas.vertical(1370, 2048, "#e0f8b8c0", "#58b09820"),
    )
    s.grass(canvas, 1960, "#1c5858", "#a8d8f0")
    s.motes(canvas, 90, "#f0f078", 450, 24)


def blossom(canvas):
    s.sky(canvas, DAWN, 1300, (1000, 900, 90), 5, 3)
    _peaks(canvas, 1320, 380, "#a898c8", "#fff6f0", 5)
    s.sea(canvas, DAWN, 1320, 1000)
    canvas.stroke("M200,1560Q768,1260 1336,1560", "#a83c48", 44)
    canvas.stroke("M200,1460Q768,1160 1336,1460", "#d8544c", 18)
    for i in range(13):
        canvas.stroke(f"M{200 + i * 94.6:.0f},{1560 - 600 * i / 12 * (1 - i / 12):.0f}v-116", "#d8544c", 14)
    canvas.fill(
        "M0,1480Q300,1500 500,1760T1100,1760Q1260,1500 1536,1480V2048H0Z",
        canvas.vertical(1480, 2048, "#9cbc84", "#3c6c64"),
    )
    s.grass(canvas, 1900, "#78a874", "#ffe0e8")
    random = Random(2)
    for branch in (
        "20,2700 130,1100 240,620 700,260",
        "130,1100 380,780 620,700",
        "1600,700 1300,420 880,300",
        "1540,2700 1460,1000 1240,720",
    ):
        canvas.brush(branch, 70, "#583444")
        for x, y in spline(branch):
            for _ in range(22 if y < 900 else 0):
                canvas.circle(
                    x + random.gauss(0, 90),
                    y - 40 + random.gauss(0, 80),
                    random.uniform(9, 30),
                    mix("#f088b0", "#fff0f0", random.random()),
                    0.9,
                )
    s.motes(canvas, 50, "#ffd8e4", 700)


def orbit(canvas):
    canvas.rect(0, 0, 1536, 2048, canvas.vertical(0, 1500, "#060820", "#1c1448", "#48286c"))
    canvas.glow(300, 500, 700, "#3878d8", 0.45)
    s.stars(canvas, 500, 1500)
    with canvas.moved(900, 720, angle=-20):
        rings = [(f"M{-r},0a{r},{r / 5} 0 0 {{}} {2 * r},0", width) for r, width in ((480, 16), (550, 26), (630, 10))]
        for ring, width in rings:
            canvas.stroke(ring.format(1), "#c8a8b8", width, 0.6)
        canvas.glow(0, 0, 600, "#f0987c", 0.6)
        with canvas.inside("M-340,0a340,340 0 1 0 680,0a340,340 0 1 0 -680,0"):
            canvas.rect(
                -340,
                -340,
                680,
                680,
                canvas.vertical(-340, 340, "#f8d8a8", "#e8886c", "#f8c898", "#c85c6c", "#f0a888", "#8a4878"),
            )
            canvas.ellipse(230, 130, 330, 400, "#140c34", 0.8, 50)
        for ring, width in rings:
            canvas.stroke(ring.format(0), "#f8e0c8", width, 0.8)
    _peaks(canvas, 1600, 300, "#38306c", "#b898c8", 9)
    s.ridge(canvas, 1720, 110, canvas.vertical(1600, 2048, "#6a5c9c", "#181438"), 4, step=300)
    canvas.glow(1050, 1640, 360, "#68e0f0", 0.6)
    canvas.fill("M880,1700a170,170 0 0 1 340,0Z", "#a8f0f8", 0.8)
    for k in (0.5, 1.05, 1.57, 2.09, 2.64):
        canvas.stroke(f"M1050,1530Q{1050 + 190 * cos(k):.0f},1570 {1050 + 180 * cos(k):.0f},1700", "#28245c", 5)
    canvas.stroke("M1280,1720V1380M1250,1430h60", "#181438", 8)
    canvas.glow(1280, 1376, 50, "#ff5868")
