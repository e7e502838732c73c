"""Garments and accessories. Each is cut from the wearer's outlines, so one pattern fits both figures."""

from functools import partial
from random import Random

from .svg import polygon, polyline, shade, spline, tint

GOLD = "#e6b85c"


def _cloth(canvas, shape, colour, edge, pattern=None):
    """Fills a piece, lit from the right, with its shadow along `edge`."""
    canvas.stroke(shape, shade(colour, 0.6), 4, 0.8)
    canvas.fill(shape, canvas.linear(300, 1500, 700, 900, shade(colour, 0.1), colour, tint(colour, 0.08)))
    with canvas.inside(shape):
        if pattern:
            pattern(canvas)
        canvas.brush(edge, 90 if edge[0][0] > 380 else 56, shade(colour, 0.6), 0.42, 12)


def _sleeve(canvas, build, index, colour, ease, pattern):
    spine = [point for point in build.arm_spine(index, ease) if point[1] <= 1610]
    shape = build.arm(index, ease, 1610)
    _cloth(canvas, shape, colour, [(x - r * 0.9, y) for x, y, r in spine], pattern)
    with canvas.inside(shape):
        x, y, _ = spine[20]
        for dy in (-24, 6, 34):
            canvas.brush([(x - 30, y + dy - 14), (x + 8, y + dy), (x + 50, y + dy * 0.5)], 7, shade(colour, 0.5), 0.35)
        x, y, _ = spine[-1]
        if index in build.hands:
            canvas.rect(x - 70, y - 44, 140, 60, shade(colour, 0.16))


def _top(canvas, build, colour, ease, hem, drape, neckline, pattern=None, front=None):
    _sleeve(canvas, build, 1, colour, ease, pattern)
    shape = front or build.torso(ease, hem, drape, neckline)
    _cloth(canvas, shape, colour, build.sides(ease, hem, drape)[0], pattern)
    with canvas.inside(shape):
        if not build.male:
            canvas.brush("400,1110 470,1146 560,1140 670,1124", 40, shade(colour, 0.6), 0.2, 12)
        for fold in ("372,1160 410,1250 470,1310", "664,1180 630,1260 584,1316", "380,1290 420,1350 480,1380"):
            canvas.brush(fold, 9, shade(colour, 0.5), 0.22)
    _sleeve(canvas, build, 0, colour, ease, pattern)


def sweater(canvas, build, colour):
    hem = build.waist + 150

    def cables(canvas):
        for x in range(400, 680, 62):
            for y in range(850, hem - 70, 38):
                canvas.brush([(x - 13, y), (x, y + 22), (x + 13, y + 46)], 7, shade(colour, 0.4), 0.3)
                canvas.brush([(x + 13, y), (x + 6, y + 12), (x, y + 20)], 6, tint(colour, 0.5), 0.4)
            canvas.stroke(f"M{x + 31},840V{hem - 50}", shade(colour, 0.4), 3, 0.22)
        for x in range(330, 710, 14):
            canvas.stroke(f"M{x},{hem - 40}v70", shade(colour, 0.4), 4, 0.25)

    _top(canvas, build, colour, 10, hem, 0.45, 20, cables)
    left, right = build.neck
    roll = f"M{left - 8},736Q520,782 {right + 8},748L{right + 18},796Q520,846 {left - 20},786Z"
    canvas.brush(f"{left - 24},792 520,830 {right + 22},802", 20, shade(colour, 0.6), 0.35, 4)
    canvas.stroke(roll, shade(colour, 0.6), 4, 0.8)
    canvas.fill(roll, canvas.linear(left, 0, right, 0, shade(colour, 0.18), tint(colour, 0.1)))
    with canvas.inside(roll):
        for x in range(420, 610, 13):
            canvas.stroke(f"M{x},730l{(x - 520) / 8},110", shade(colour, 0.4), 3, 0.25)


def breton(canvas, build, colour):
    def stripes(canvas):
        for y in range(880, 1600, 46):
            canvas.stroke(f"M160,{y - 26}Q515,{y + 40} 860,{y - 26}", colour, 17)

    _top(canvas, build, "#f4eee2", 5, build.waist + 40, 0.1, 74, stripes)


def shirt(canvas, build, colour):
    _top(canvas, build, colour, 7, build.waist + 40, 0.2, 84)
    left, right = build.neck
    canvas.stroke(f"M524,856Q544,1080 528,{build.waist + 52}", shade(colour, 0.4), 3, 0.6)
    for y in range(920, build.waist + 30, 92):
        canvas.circle(545, y, 6, shade(colour, 0.35))
    for wing in (
        f"M{left},746Q{left + 16},810 524,858L474,884Q{left - 24},830 {left - 18},776Z",
        f"M{right},754Q{right - 4},816 524,858L570,882Q{right + 24},830 {right + 16},780Z",
    ):
        canvas.stroke(wing, shade(colour, 0.5), 4, 0.7)
        canvas.fill(wing, tint(colour, 0.3))


def coat(canvas, build, colour, buttons, hem, lapels=True):
    """Worn open, so the shirt shows."""
    left, right = build.sides(20, hem, 0.55)
    openings = (
        spline([(486, hem + 18), (492, 1320), (494, 1050), (462, 860), left[0]]),
        spline([(580, hem + 18), (574, 1320), (584, 1050), (586, 860), right[0]]),
    )
    for opening in openings:
        canvas.brush(opening, 34, "#1c1030", 0.3, 7)
    _top(canvas, build, colour, 20, hem, 0.55, 0, front=polygon(left + openings[0]) + polygon(right + openings[1]))
    (lx, ly), (rx, ry) = left[0], right[0]
    if lapels:
        for lapel in (
            f"M{lx},{ly - 10}L{lx - 62},812l22,50l-26,22L494,1110Q484,900 {lx},{ly - 10}Z",
            f"M{rx},{ry - 8}L{rx + 54},814l-16,48l22,22L582,1110Q592,900 {rx},{ry - 8}Z",
        ):
            canvas.fill(lapel, shade(colour, 0.7), 0.45, 7)
            canvas.stroke(lapel, shade(colour, 0.6), 4, 0.8)
            canvas.fill(lapel, tint(colour, 0.12))
    for y in range(1160, hem - 120, 120):
        canvas.circle(468, y + 3, 13, shade(colour, 0.6), 0.6)
        canvas.circle(468, y, 12, buttons)
        canvas.stroke(f"M594,{y}h22", shade(colour, 0.55), 5)
    for pocket in (f"M366,{hem - 210}l72,12v26l-74,-12Z", f"M612,{hem - 198}l58,-12l2,26l-60,12Z"):
        canvas.fill(pocket, shade(colour, 0.25))


def trousers(canvas, build, colour):
    left, right = ([point for point in side if point[1] >= build.waist] for side in build.sides(3))
    shape = polygon(left + right[::-1])
    _cloth(canvas, shape, colour, left)
    with canvas.inside(shape):
        canvas.glow(430, 1830, 70, tint(colour, 0.4), 0.4, 4)
        canvas.glow(620, 1830, 56, tint(colour, 0.4), 0.4, 5)
        canvas.fill("M522,1700Q500,1880 504,2070H534Q534,1860 522,1700Z", shade(colour, 0.7))
        canvas.brush("450,1660 500,1690 524,1716 580,1668", 9, shade(colour, 0.6), 0.6)
        top = build.waist + 80
        canvas.stroke(
            f"M526,{top}V1690M430,{top}q-10,90 -90,100M610,{top}q10,80 80,96", tint(colour, 0.3), 3, 0.6, "9 8"
        )
        canvas.stroke(f"M300,{top - 26}Q515,{top + 10} 730,{top - 26}", "#5a3626", 32)
        canvas.stroke(f"M506,{top - 24}h40v32h-40Z", GOLD, 6)


def skirt(canvas, build, colour, pattern=None):
    left = spline("390,1290 350,1420 304,1640 270,1860 246,2070")
    right = spline("634,1290 672,1420 714,1640 746,1860 770,2070")
    shape = polygon(left + right[::-1])
    _cloth(canvas, shape, colour, left, pattern)
    with canvas.inside(shape):
        for i in range(-3, 4):
            canvas.brush(
                [(515 + i * 32, 1340), (515 + i * 56, 1720), (515 + i * 82, 2400)], 30, shade(colour, 0.6), 0.32, 4
            )
            canvas.brush([(532 + i * 32, 1400), (542 + i * 56, 1740), (552 + i * 82, 2400)], 12, tint(colour, 0.4), 0.2)


def gown(canvas, build, colour):
    def sequins(canvas):
        random = Random(4)
        for _ in range(240):
            x, y, size = random.uniform(250, 770), random.uniform(900, 2048), random.random() ** 5
            canvas.circle(x, y, 1.6 + size * 2, "#ffe9b0", 0.85)
            if size > 0.4:
                canvas.brush([(x - 15, y), (x, y), (x + 15, y)], 4, "#ffe9b0")
                canvas.brush([(x, y - 18), (x, y), (x, y + 18)], 4, "#ffe9b0")

    skirt(canvas, build, colour, sequins)
    left, right = ([point for point in side if point[1] >= 950] for side in build.sides(4, 1310))
    neckline = spline([right[0], (606, 946), (528, 1000)]) + spline([(528, 1000), (440, 942), left[0]])
    _cloth(canvas, polygon(left + right[::-1] + neckline), colour, left, sequins)
    canvas.stroke(polyline(neckline), GOLD, 7)
    canvas.stroke("M420,940L404,806M622,944L614,810", GOLD, 8)
    for drape in ("286,930 340,975 420,944", "622,948 690,968 736,920"):
        canvas.brush(drape, 46, tint(colour, 0.25), 0.8)
    canvas.stroke("M394,1296Q515,1330 630,1296", GOLD, 24)
    canvas.circle(528, 1313, 21, tint(GOLD, 0.5))
    canvas.circle(528, 1313, 12, tint(colour, 0.3))


def beanie(canvas, build, colour):
    canvas.circle(496, 272, 40, tint(colour, 0.55))
    crown, band = "M366,450C350,240 690,230 684,440Z", "M356,440Q520,360 688,424L690,486Q530,424 362,514Z"
    for shape, tone in ((crown, colour), (band, tint(colour, 0.1))):
        canvas.stroke(shape, shade(colour, 0.6), 4)
        canvas.fill(shape, canvas.linear(360, 0, 690, 0, shade(tone, 0.3), tone, tint(tone, 0.1)))
        with canvas.inside(shape):
            for x in range(350, 700, 18):
                canvas.stroke(f"M{510 + (x - 520) * .4},280Q{x},340 {x},520", shade(colour, 0.5), 4, 0.3)


def cap(canvas, build, colour):
    canvas.fill(
        "M372,440C310,380 380,300 530,292C680,286 740,350 676,424Z",
        canvas.linear(340, 420, 700, 300, shade(colour, 0.3), tint(colour, 0.14)),
    )
    canvas.fill("M370,424Q530,372 678,408V456Q530,424 374,484Z", shade(colour, 0.55))
    canvas.fill("M430,462Q560,420 678,450Q724,476 704,492Q580,470 500,490Q450,486 430,462Z", "#17141f")
    canvas.brush("520,466 600,456 684,470", 7, "#ffffff", 0.25)
    canvas.stroke("M420,456Q550,414 674,440", GOLD, 7)
    canvas.stroke("M574,338v46M560,350h28M552,368q22,32 44,0", GOLD, 6)


def glasses(canvas, build, colour):
    lenses = "M442,556a47,42 0 1 0 94,0a47,42 0 1 0 -94,0M570,556a41,41 0 1 0 82,0a41,41 0 1 0 -82,0"
    canvas.fill(lenses, "#dff2ff", 0.1)
    canvas.stroke(lenses + "M536,550q17,-12 34,0M442,548l-40,-6", colour, 4.5)


def pendant(canvas, build, colour):
    canvas.stroke("M452,778Q474,870 526,904Q566,870 572,784", GOLD, 3.5)
    canvas.glow(526, 932, 56, colour, 0.6)
    canvas.fill(
        "M526,900Q496,940 510,956Q526,968 542,956Q556,940 526,900Z",
        canvas.vertical(900, 965, tint(colour, 0.7), colour),
    )


def earring(canvas, build, colour):
    canvas.stroke("M404,612v20", GOLD, 3)
    canvas.circle(404, 641, 11, canvas.linear(410, 632, 396, 652, "#ffffff", colour))


def _both(name, kind, layer, pattern, female, male=None):
    return {
        "f" + name: (kind, layer, partial(pattern, colour=female)),
        "m" + name: (kind, layer, partial(pattern, colour=male or female)),
    }


# Catalogue id: item type, view layer, pattern. The id's first letter is the figure that it is cut for.
GARMENTS = {
    **_both("Breton", "shirt", "shirtTop", breton, "#2b4270"),
    "fBlouse": ("shirt", "shirtTop", partial(shirt, colour="#f6e4dc")),
    "mShirt": ("shirt", "shirtTop", partial(shirt, colour="#e6edf4")),
    **_both("Sweater", "shirt", "shirtTop", sweater, "#eee0c6", "#2f6670"),
    **_both("Slacks", "pants", "pants", trousers, "#45404f"),
    "fSkirt": ("pants", "pants", partial(skirt, colour="#a9483f")),
    **_both("Jeans", "pants", "pants", trousers, "#3f608c", "#364660"),
    **_both("Raincoat", "jacket", "jacket", partial(coat, buttons="#5a3626", hem=1740), "#f2b632", "#dd7a2e"),
    **_both("Peacoat", "jacket", "jacket", partial(coat, buttons=GOLD, hem=1680), "#8a2f45", "#27355a"),
    **_both(
        "Cardigan", "jacket", "jacket", partial(coat, buttons="#e9d9bb", hem=1600, lapels=False), "#4d7f72", "#8a5a3a"
    ),
    "fGownStarlight": ("costume", "costume", partial(gown, colour="#2a3a86")),
    "fGownEmber": ("costume", "costume", partial(gown, colour="#a2243a")),
    **_both("Beanie", "hat", "hat", beanie, "#2f7f86", "#a63d38"),
    **_both("Cap", "hat", "hat", cap, "#2a3a62"),
    **_both("Glasses", "glasses", "glasses", glasses, GOLD, "#3a2c30"),
    "fPendant": ("coulomb", "coulomb", partial(pendant, colour="#4fd6c0")),
    "fPearls": ("earring", "earring", partial(earring, colour="#d8c8d4")),
}
