"""The indoor places: the keeper's cottage, the tower and the theatre. All are 1536 x 2048."""

from math import cos, sin
from random import Random

from . import scenery as s
from .scenery import LAMP
from .svg import arch, oval, polygon, shade, tint

WOOD, BRASS = "#7a4c34", "#d8a850"


def _view(canvas, hour, shape, horizon):
    with canvas.inside(shape):
        s.sky(canvas, hour, horizon, (430, horizon - 300, 40), 4)
        s.sea(canvas, hour, horizon, 430)


def _books(canvas, left, right, y):
    random = Random(y)
    while left < right - 30:
        width, height = random.uniform(22, 40), random.uniform(90, 135)
        canvas.rect(
            left,
            y - height,
            width - 2,
            height,
            random.choice(("#a8423c", "#2f6670", "#d8b070", "#3c4878", "#5a7c50")),
            radius=3,
        )
        canvas.rect(left + 3, y - height + 18, width - 8, 5, LAMP, 0.7)
        left += width


def _hearth(canvas):
    with canvas.inside("M900,1620V1000H960V0H1400V1000H1460V1620Z"):
        s.masonry(canvas, 0, 1620, "#b8a498", 62)
    canvas.fill(arch(1020, 1170, 320, 450), canvas.vertical(1170, 1620, "#120c1c", "#38202a"))
    canvas.stroke("M1090,1596L1270,1570M1100,1566L1280,1600", "#4a2c24", 34)
    canvas.rect(870, 980, 620, 50, canvas.vertical(980, 1030, tint(WOOD, 0.2), shade(WOOD, 0.4)), radius=6)
    _books(canvas, 1270, 1440, 980)
    with canvas.moved(1040, 972, 0.36):
        s.boat(canvas, "#2f7f86")
    canvas.circle(1180, 590, 104, BRASS)
    canvas.circle(1180, 590, 86, "#f8f0dc")
    for hour in range(12):
        canvas.circle(1180 + 70 * sin(hour * 0.5236), 590 + 70 * cos(hour * 0.5236), 4, "#2a2236")
    canvas.stroke("M1180,530V590L1140,610", "#2a2236", 7)


def cottage(canvas, hour):
    window = arch(250, 480, 440, 680)
    with canvas.lit("#b8a4b4" if hour.lamps else "#ffffff"):
        canvas.rect(0, 0, 1536, 1620, canvas.vertical(0, 1300, "#c8a888", "#f0dcb8"))
        canvas.rect(0, 1260, 1536, 360, "#44747a")
        for x in range(0, 1536, 64):
            canvas.stroke(f"M{x},1260v360", "#2c5058", 4)
        canvas.rect(0, 1246, 1536, 24, "#6a9c9c")
        s.planks(canvas, 1620, "#a87448")
        _hearth(canvas)
        for y in (90, 270):
            canvas.rect(0, y, 1536, 74, canvas.vertical(y, y + 74, WOOD, shade(WOOD, 0.5)))
        for radius, colour in (
            (620, "#8a3840"),
            (540, "#e0c090"),
            (500, "#a8483c"),
            (340, "#2f6670"),
            (220, "#e0c090"),
        ):
            canvas.ellipse(860, 1870, radius, radius * 0.24, colour)
    _view(canvas, hour, window, 960)
    with canvas.lit("#c0a0b0" if hour.lamps else "#ffffff"):
        canvas.stroke(window + "M470,480v680M250,720h440M250,940h440", "#f4ead8", 20)
        canvas.rect(210, 1160, 520, 34, "#f4ead8", radius=6)
        for x, mirror in ((170, False), (770, True)):
            with canvas.moved(x, 430, mirror=mirror):
                canvas.fill(
                    "M0,0H190Q170,380 70,520Q110,680 90,800H0Z",
                    canvas.linear(0, 0, 190, 0, *("#8a3038", "#c8584c") * 3),
                )
                canvas.stroke("M0,510l72,12", BRASS, 14)
        canvas.stroke("M140,430H800", shade(WOOD, 0.4), 16)
        for leaf in range(-3, 4):
            canvas.brush([(600, 1110), (600 + leaf * 14, 1040), (600 + leaf * 30, 990 + abs(leaf) * 16)], 22, "#4f8f5c")
        canvas.fill("M560,1096h80l-12,66h-56Z", "#c8704c")
        canvas.stroke("M190,1520L160,1840M610,1520L640,1840", shade(WOOD, 0.3), 34)
        canvas.fill(
            "M150,1420H650L720,1510v34H80v-34Z",
            canvas.vertical(1420, 1544, tint(WOOD, 0.3), tint(WOOD, 0.15), shade(WOOD, 0.3)),
        )
        canvas.stroke("M520,1400q70,-30 50,30M420,1420l-40,-44", "#e8f0f4", 13)
        canvas.ellipse(472, 1414, 60, 50, canvas.linear(412, 0, 532, 0, "#e8f0f4", "#8ab0d0"))
        canvas.circle(472, 1360, 11, "#3c5478")
    s.lantern(canvas, 250, 1400, hour.lamps)
    if not hour.lamps:
        canvas.fill("M260,620L690,560L1400,1900H560Z", canvas.vertical(560, 1900, "#fff6d850", "#fff6d808"), 1, 18)
    s.vignette(canvas, 0.7 if hour.lamps else 0.35)


def firelight(canvas):
    canvas.glow(1180, 1500, 900, "#ff9a40", 0.55)


def flames(canvas):
    """240 x 300, standing on its bottom edge."""
    for scale, colour in ((1, "#e8582c"), (0.72, "#ffa83c"), (0.42, "#fff0b0")):
        with canvas.moved(120, 296, scale):
            canvas.fill(
                "M-80,0Q-130,-70 -70,-170Q-60,-120 -36,-110Q-50,-210 10,-290Q10,-200 56,-140Q76,-160 76,-200Q140,-70 80,0Z",
                colour,
                1,
                2,
            )


def letter(canvas):
    canvas.glow(420, 1484, 130, "#fff2c8", 0.7, 0.5)
    canvas.fill("M350,1464l130,-6l34,44l-146,8Z", "#fff8e8")
    canvas.circle(430, 1484, 11, "#b5383c")


def stairs(canvas):
    s.masonry(canvas, 0, 2048, "#8a84a0", 96)
    canvas.rect(
        0, 0, 1536, 2048, canvas.linear(0, 0, 1536, 0, "#0c0820e0", "#141038a0", "#14103860", "#141038a0", "#0c0820e0")
    )
    window = arch(330, 960, 200, 400)
    _view(canvas, s.NIGHT, window, 1280)
    canvas.stroke(window + "M430,960v400M330,1160h200", "#4a4668", 16)
    canvas.fill("M340,1060L530,1020L1100,1900L560,2000Z", canvas.vertical(1020, 2000, "#b8d4ff58", "#b8d4ff00"), 1, 14)
    turn = [(i * 0.27 - 2.2, 2150 - i * 56) for i in range(42)]
    for front in (False, True):
        for angle, y in turn:
            if (cos(angle) > 0) == front:
                (x1, y1), (x2, y2) = ((860 + 560 * sin(a), y + 90 * cos(a)) for a in (angle, angle + 0.27))
                canvas.fill(
                    polygon([(860, y), (x1, y1), (x2, y2), (x2, y2 + 30), (x1, y1 + 30), (860, y + 26)]), "#241c34"
                )
                canvas.fill(polygon([(860, y), (x1, y1), (x2, y2)]), "#b08058" if front else "#6a5058")
                canvas.stroke(f"M{x1:.0f},{y1:.0f}v-230", "#1c1630", 8)
                canvas.stroke(
                    f"M{x1:.0f},{y1 - 230:.0f}L{x2:.0f},{y2 - 286:.0f}", BRASS if front else shade(BRASS, 0.5), 14
                )
        if not front:
            canvas.rect(820, 0, 80, 2048, canvas.linear(820, 0, 900, 0, "#6a6088", "#241c34", "#4a3440"))
    s.lantern(canvas, 1180, 620)
    s.motes(canvas, 30, LAMP, size=8)
    s.vignette(canvas, 0.7)


LENS = "M640,560Q470,700 470,940T640,1320H896Q1066,1180 1066,940T896,560Z"


def _lens(canvas, bright, dim):
    canvas.fill(LENS, canvas.radial(bright, bright, dim))
    with canvas.inside(LENS):
        for y in range(560, 1330, 36):
            canvas.stroke(f"M440,{y}Q768,{y + (y - 940) * .2} 1096,{y}", tint(bright, 0.7), 7, 0.6)
            canvas.stroke(f"M440,{y + 12}Q768,{y + 12 + (y - 940) * .2} 1096,{y + 12}", shade(dim, 0.3), 5, 0.4)
        for radius in range(190, 20, -32):
            canvas.circle(768, 940, radius, canvas.vertical(940 - radius, 940 + radius, tint(bright, 0.7), bright, dim))
    canvas.stroke(
        LENS
        + oval(768, 940, 194, 194)
        + "M700,560Q650,660 640,790M836,560Q886,660 896,790M700,1320Q650,1220 640,1090M836,1320Q886,1220 896,1090",
        shade(BRASS, 0.25),
        13,
    )


def lamp_room(canvas):
    s.sky(canvas, s.NIGHT, 1130, (270, 560, 52), 5, 9)
    s.sea(canvas, s.NIGHT, 1130, 270)
    for x in range(-192, 1536, 384):
        canvas.stroke(f"M{x},300L{x + 384},1440M{x + 384},300L{x},1440", "#1c1a38", 12)
    canvas.fill("M0,0H1536V400Q768,230 0,400Z", canvas.vertical(0, 400, "#120e28", "#3a2c48"))
    for x in range(0, 1537, 256):
        canvas.stroke(f"M768,-160L{x},{310 + abs(x - 768) ** 2 / 6900:.0f}", "#574058", 12)
    canvas.fill("M0,1380Q768,1460 1536,1380V1720H0Z", canvas.vertical(1380, 1720, "#4a3c58", "#241c38"))
    canvas.stroke("M0,400Q768,230 1536,400M0,1380Q768,1460 1536,1380", shade(BRASS, 0.4), 20)
    s.planks(canvas, 1700, "#5c4448")
    metal = canvas.linear(540, 0, 1000, 0, shade(BRASS, 0.7), shade(BRASS, 0.1), shade(BRASS, 0.45), shade(BRASS, 0.75))
    canvas.ellipse(768, 1850, 340, 54, "#0c0820", 0.6, 12)
    canvas.fill("M620,566Q768,400 916,566ZM580,1316H956v56l-90,60V1740l110,60v50H560v-50l110,-60V1432l-90,-60Z", metal)
    for x, y, radius in ((730, 1560, 62), (830, 1640, 44)):
        canvas.stroke(oval(x, y, radius, radius), BRASS, 16, dash="2 24")
        canvas.stroke(
            oval(x, y, radius - 10, radius - 10)
            + f"M{x - radius + 10},{y}h{2 * radius - 20}M{x},{y - radius + 10}v{2 * radius - 20}",
            BRASS,
            11,
        )
    _lens(canvas, "#6fa8b8", "#24486c")
    s.vignette(canvas, 0.6)


def burning_lens(canvas):
    canvas.glow(768, 940, 1200, "#ffb85c", 0.8)
    _lens(canvas, "#ffe9a8", "#f09a38")
    s.lamp_light(canvas, 768, 940, 90)


def stage(canvas):
    s.sky(canvas, s.NIGHT, 1500, (930, 720, 110), 4, 6)
    for base, colour in ((1420, "#3c5c98"), (1520, "#284078")):
        s.ridge(canvas, base, 190, colour, base, step=220)
    for x, y in ((470, 700), (640, 860), (760, 560), (1090, 960)):
        canvas.stroke(f"M{x},0V{y}", "#c8c0d8", 2, 0.6)
        canvas.fill(
            polygon([(x + (42, 18)[i % 2] * sin(i * 0.628), y - (42, 18)[i % 2] * cos(i * 0.628)) for i in range(10)]),
            LAMP,
        )
    s.planks(canvas, 1520, "#b87c4c")
    for x in (200, 1336):
        canvas.fill(f"M{x - 30},200h60L1100,1760H436Z", canvas.vertical(200, 1760, "#fff2c870", "#fff2c810"), 1, 10)
    canvas.glow(768, 1740, 560, "#fff2c8", 0.8, 0.26)
    for x, mirror in ((0, False), (1536, True)):
        with canvas.moved(x, 0, mirror=mirror):
            drape = "M0,0H560Q520,800 230,1160Q330,1420 320,1700Q160,1740 0,1700Z"
            canvas.fill(drape, "#a82840")
            with canvas.inside(drape):
                for i in range(7):
                    canvas.brush(
                        [(i * 84, -400), (i * 72, 500), (i * 32, 1160), (i * 48, 1700), (i * 48, 2100)],
                        40,
                        "#4a1030",
                        0.7,
                        7,
                    )
            canvas.stroke("M0,1130Q130,1200 236,1156", BRASS, 24)
    for x in range(0, 1536, 384):
        for depth, colour in ((520, BRASS), (490, "#7a1c38"), (380, "#a82840"), (250, "#7a1c38")):
            canvas.fill(f"M{x - 30},0v130q222,{depth - 130} 444,0V0Z", colour)
    canvas.rect(0, 1950, 1536, 98, "#241428")
    for x in range(96, 1536, 192):
        canvas.glow(x, 1930, 170, LAMP, 0.8)
        canvas.fill(arch(x - 36, 1916, 72, 44), shade(BRASS, 0.4))
    s.vignette(canvas)
