"""Hairstyles. Each is a pair of functions, for what hangs behind the body and what lies over the face."""

from math import cos, pi, sin
from random import Random

from .body import FEMALE
from .svg import between, mix, polygon, shade, spline, tint


def _lock(canvas, colour, outer, inner, strands=16):
    """A mass of hair between two edges with equally many points; its strands follow them."""
    outer, inner = spline(outer), spline(inner)
    shape = polygon(outer + inner[::-1])
    light = mix(colour, "#ffd9b8", 0.42)
    random = Random(len(shape))
    canvas.stroke(shape, shade(colour, 0.55), 3.5, 0.8)
    canvas.fill(shape, canvas.vertical(330, 1100, tint(colour, 0.06), colour, shade(colour, 0.22)))
    with canvas.inside(shape):
        canvas.brush(inner, 34, shade(colour, 0.5), 0.55, 6)
        canvas.glow(470, 395, 110, light, 0.55, 0.45)
        canvas.glow(630, 420, 60, light, 0.5)
        for i in range(strands):
            strand = between(outer, inner, (i + random.random()) / strands)
            start = random.randrange(len(strand) // 2)
            part = strand[start : start + random.randrange(len(strand) // 2, len(strand))]
            canvas.brush(
                part, random.uniform(2.5, 7), light if i % 2 else shade(colour, 0.5), random.uniform(0.25, 0.55)
            )


def _forehead_shadow(canvas, hairline):
    with canvas.inside(FEMALE.head):
        canvas.brush(hairline, 44, "#6a2830", 0.3, 7)


def _parted(canvas, colour):
    """Swept from a side parting to behind the ears."""
    _forehead_shadow(canvas, "420,560 470,480 568,420 630,470 655,540")
    _lock(canvas, colour, "562,334 630,352 676,430 678,520 656,590", "566,412 596,430 628,468 648,520 654,590", 10)
    _lock(canvas, colour, "572,336 490,326 402,376 368,470 382,560", "574,410 536,440 480,470 436,510 414,580")


def waves_back(canvas, colour):
    _lock(
        canvas,
        shade(colour, 0.3),
        "520,340 390,400 350,560 318,720 330,860 300,1000 380,1120",
        "530,340 660,390 692,560 716,700 700,850 730,980 650,1100",
        26,
    )


def waves_front(canvas, colour):
    _forehead_shadow(canvas, "420,600 460,490 568,420 630,470 655,560")
    _lock(
        canvas,
        colour,
        "562,332 640,352 688,450 690,580 716,700 690,820 712,930 656,1060",
        "566,410 604,436 640,490 654,590 630,700 612,800 640,920 652,1060",
        14,
    )
    _lock(
        canvas,
        colour,
        "574,334 480,324 386,390 352,530 322,680 340,810 322,940 408,1120",
        "576,408 532,448 464,488 424,560 428,680 456,800 424,940 412,1120",
        24,
    )
    canvas.brush("560,400 500,462 446,520 436,610 452,690", 9, colour)
    canvas.brush("400,380 350,480 338,600 304,720 316,820", 4, colour, 0.8)


def bob_back(canvas, colour):
    _lock(
        canvas,
        shade(colour, 0.35),
        "520,340 390,400 356,560 362,700 420,764",
        "530,340 660,390 688,560 680,700 620,760",
    )


def bob_front(canvas, colour):
    _forehead_shadow(canvas, "420,520 480,496 560,490 655,510")
    _lock(
        canvas,
        colour,
        "540,334 636,352 686,450 696,590 680,700 616,762",
        "545,380 610,420 644,490 656,590 640,680 612,760",
        10,
    )
    _lock(
        canvas,
        colour,
        "540,334 470,336 398,378 356,490 352,630 384,734 468,772",
        "545,370 490,400 446,450 426,520 424,620 440,700 472,770",
    )
    _lock(canvas, colour, "535,336 470,368 432,430 424,506", "545,336 550,390 552,440 550,492", 12)
    _lock(canvas, colour, "545,336 614,368 648,430 654,504", "538,336 540,390 542,440 540,492", 10)


def nape(canvas, colour):
    canvas.ellipse(505, 520, 134, 170, shade(colour, 0.35))


def braid_front(canvas, colour):
    _lock(canvas, colour, "404,1130 380,1190 388,1250 410,1296", "420,1130 444,1190 432,1250 412,1296", 8)
    for i, (x, y) in reversed(list(enumerate(spline("396,630 404,760 400,920 412,1100", 4)))):
        side, width = (1 if i % 2 else -1), 44 - i * 1.3
        _lock(
            canvas,
            colour,
            [(x + side * width * 0.6, y - 34), (x + side * width, y + 8), (x - side * 10, y + 58)],
            [(x + side * width * 0.5, y - 34), (x - side * 8, y + 4), (x - side * 14, y + 56)],
            5,
        )
    canvas.rect(392, 1136, 42, 18, "#2f7f86", radius=8)
    _parted(canvas, colour)
    canvas.brush("600,430 646,510 662,610 644,700", 10, colour)
    canvas.brush("520,450 450,510 428,600 442,690", 11, colour)


def bun_back(canvas, colour):
    _lock(
        canvas,
        shade(colour, 0.12),
        "400,420 366,350 410,282 490,280 530,340",
        "420,430 440,400 460,380 490,370 520,370",
    )
    nape(canvas, colour)


def _ringlets(canvas, colour, centres, seed):
    random = Random(seed)
    for x, y in centres:
        canvas.circle(x, y, random.uniform(28, 38), colour)
    for x, y in centres * 3:
        x, y, start, r = (
            x + random.uniform(-20, 20),
            y + random.uniform(-20, 20),
            random.uniform(0, 6),
            random.uniform(8, 15),
        )
        curl = [(x + r * cos(start + k), y + r * sin(start + k)) for k in range(5)]
        canvas.brush(curl, 4, mix(colour, "#d89a70", random.uniform(0.1, 0.4) if y < 520 else 0.14), 0.8)


def curls_back(canvas, colour):
    canvas.ellipse(516, 520, 195, 215, shade(colour, 0.3))
    for radius, depth in ((196, 0.12), (160, 0.25)):
        ring = [(514 + radius * cos(i * pi / 16), 518 + radius * 1.1 * sin(i * pi / 16)) for i in range(32)]
        _ringlets(canvas, shade(colour, depth), ring, radius)


def curls_front(canvas, colour):
    _forehead_shadow(canvas, "410,540 460,460 560,430 630,460 660,530")
    _ringlets(
        canvas,
        colour,
        spline("384,500 420,400 520,356 620,380 676,470", 3) + spline("392,516 440,440 540,402 626,426 678,500", 3),
        3,
    )


def _crop(canvas, colour):
    _lock(
        canvas,
        shade(colour, 0.15),
        "480,350 398,390 374,480 386,548 418,590",
        "520,420 462,450 438,496 430,540 426,592",
        10,
    )
    _lock(canvas, shade(colour, 0.15), "580,350 650,390 670,460 658,540", "580,410 626,436 648,480 656,540", 5)


def short_back(canvas, colour):
    canvas.ellipse(500, 520, 122, 156, shade(colour, 0.35))


def tousled_front(canvas, colour):
    _forehead_shadow(canvas, "430,520 480,470 560,462 655,490")
    _crop(canvas, colour)
    for outer, inner in (
        ("500,340 430,338 384,380 354,430", "520,400 460,410 410,420 356,432"),
        ("490,350 540,304 620,312 690,352", "480,400 550,390 630,372 690,354"),
        ("520,340 630,350 682,420 684,494", "510,390 590,420 646,450 682,494"),
        ("520,322 448,334 410,410 424,490", "540,380 490,416 450,450 426,490"),
        ("490,330 590,346 634,430 618,508", "470,376 540,416 594,456 616,508"),
        ("480,326 548,364 566,440 530,504", "450,356 486,404 518,450 528,504"),
    ):
        _lock(canvas, colour, outer, inner, 9)


def swept_front(canvas, colour):
    _forehead_shadow(canvas, "430,520 470,450 560,432 655,470")
    _crop(canvas, colour)
    _lock(canvas, colour, "470,350 420,366 386,420 376,480", "480,430 450,450 414,470 378,484", 8)
    _lock(
        canvas,
        colour,
        "440,372 490,320 580,308 656,350 678,420 660,470",
        "462,444 500,430 560,428 610,436 640,450 658,472",
        20,
    )


def draw_beard(canvas, colour):
    """Leaves the mouth free, so the face can still speak."""
    _lock(canvas, colour, "412,590 412,670 460,750 560,800", "432,590 466,650 508,706 560,716", 14)
    _lock(canvas, colour, "657,590 660,670 626,754 552,800", "650,600 626,660 598,704 552,716", 10)
    _lock(canvas, colour, "560,640 524,640 494,668 484,700", "560,664 534,668 508,678 486,700", 6)
    _lock(canvas, colour, "558,640 588,640 612,664 618,694", "558,664 580,668 600,676 616,694", 6)


WAVES, SWEPT = (waves_back, waves_front), (short_back, swept_front)
HAIRSTYLES = {
    "fHair52": (*WAVES, "#a8482a"),
    "fHairRaven": (*WAVES, "#33263a"),
    "fHairRose": (*WAVES, "#e08aa4"),
    "fHairBob": (bob_back, bob_front, "#2c2638"),
    "fHairBraid": (nape, braid_front, "#dcae62"),
    "fHairBun": (bun_back, _parted, "#cfcbd6"),
    "fHairCurls": (curls_back, curls_front, "#36222a"),
    "mHair147": (short_back, tousled_front, "#4a2f28"),
    "mHairFair": (short_back, tousled_front, "#c99a55"),
    "mHairSwept": (*SWEPT, "#2c2430"),
    "mHairGrey": (*SWEPT, "#c4c2c8"),
}
BEARDS = {"mBeardGrey": "#d6d3d6", "mBeardBrown": "#4a2f28"}
