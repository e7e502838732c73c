"""Each book's covers, title lettering and end-of-chapter picture, and the news banners and wheel prizes."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

from lib import coast, lands, rooms, scenery
from lib.bundle import Bundle, image
from lib.cat import draw_cat
from lib.portrait import draw_figure

WREN = "Fair fCustomFace247 fHair52 fJeans fBreton fRaincoat"
ELIAS = "Tan mCustomFace205 mHair147 mJeans mSweater"
CAT = "cat"
# The interface languages, as the bundle names spell them.
LANGUAGES = ("En", "Ru", "Tr", "Pl", "De", "Nl", "Fi", "Fr", "Es", "Pt", "It")
INK = "#0c0a24"


@dataclass(frozen=True)
class Cover:
    """A title is "small first line|large second line". The cast are (look, emotion), the lead first."""

    place: Callable
    light: str
    english: str
    russian: str
    cast: tuple


COVERS = {
    "Lighthouse": Cover(
        partial(coast.cliff, hour=scenery.DUSK),
        "#ffe6e0",
        "The|Lighthouse",
        "|Маяк",
        ((WREN, "Neutral"), (ELIAS, "Neutral")),
    ),
    "Aurora": Cover(
        lands.aurora,
        "#f4f0fa",
        "The|Aurora Express",
        "Экспресс|«Аврора»",
        (
            ("Fair fCustomFace247 fHairBraid fSlacks fSweater fPeacoat", "Neutral"),
            ("Golden mFaceUmber mHairSwept mSlacks mShirt mPeacoat", "Neutral"),
        ),
    ),
    "Backstage": Cover(
        rooms.stage,
        "#fff0e0",
        "|Backstage",
        "За|кулисами",
        (("Deep fFaceUmber fHairCurls fGownStarlight", "Custom2"), (CAT, "Happy")),
    ),
    "Embers": Cover(
        lands.castle,
        "#ffdcc8",
        "A Crown of|Embers",
        "Корона|из углей",
        (
            ("Tan fFaceHazel fHairRaven fGownEmber", "Neutral"),
            ("Fair mCustomFace205 mHairFair mSlacks mShirt mPeacoat", "Contempt"),
        ),
    ),
    "Clockmaker": Cover(
        lands.rooftops,
        "#faf0f8",
        "The|Thirteenth Hour",
        "Тринадцатый|час",
        (
            ("Golden fFaceAlmond fHairBob fSlacks fBreton fPeacoat", "Custom2"),
            ("Fair mCustomFace205 mHairFair mSlacks mShirt mCardigan", "Surprise"),
        ),
    ),
    "Dunes": Cover(
        lands.dunes,
        "#fff0dc",
        "The|Map of Sand",
        "Карта|из песка",
        (
            ("Deep fFaceUmber fHairCurls fSkirt fBlouse", "Happy"),
            ("Deep mFaceUmber mHairSwept mJeans mShirt", "Neutral"),
        ),
    ),
    "Fireflies": Cover(
        lands.forest,
        "#faf8ee",
        "|Firefly Wood",
        "Лес|светлячков",
        (("Golden fFaceAlmond fHairRose fSkirt fBlouse fCardigan", "Neutral"),),
    ),
    "Blossom": Cover(
        lands.blossom,
        "#fff0f0",
        "Letters in|Spring",
        "Весенние|письма",
        (("Golden fFaceAlmond fHairRaven fSkirt fBlouse", "Custom1"),),
    ),
    "Orbit": Cover(
        lands.orbit,
        "#f8f0fa",
        "Far Side of|Tomorrow",
        "Обратная сторона|завтра",
        (("Deep mFaceUmber mHairSwept mSlacks mSweater mRaincoat", "Neutral"),),
    ),
}
NEWS = {"Welcome": "Backstage", "Lighthouse": "Lighthouse", "Aurora": "Aurora"}
PRIZES = {
    "prStarlight": ("Fair fCustomFace247 fHair52 fGownStarlight", 0.36),
    "prRose": ("Fair fCustomFace247 fHairRose fJeans fSweater", 0.62),
    "prKeepersCap": ("Fair fCustomFace247 fHair52 fJeans fSweater fCap", 0.62),
}


def place(canvas, cover, x, y, scale):
    canvas.inset(cover.place, (1536, 2048), x, y, scale)


def cast(canvas, cover, faces, scale):
    """Puts the lead's face at the first of `faces`, and the partner's, turned towards it, at the second."""
    for index, ((look, emotion), (x, y)) in reversed(list(enumerate(zip(cover.cast, faces)))):
        with canvas.lit(cover.light), canvas.moved(x, y, scale, mirror=index == 1), canvas.moved(-524, -560):
            if look == CAT:
                draw_cat(canvas, emotion)
            else:
                draw_figure(canvas, look, emotion)


def dusk_below(canvas, top):
    canvas.rect(
        0,
        top,
        canvas.width,
        canvas.height - top,
        canvas.vertical(top, canvas.height, INK + "00", INK + "b0", INK + "f0"),
    )


def title(canvas, words):
    """Lettering for a 900 x 360 area. Russian stays upright: the italic lacks some Cyrillic letters."""
    small, large = words.split("|")
    size, small_size = min(180, 1850 / len(large)), min(104, 1560 / max(1, len(small)))
    for paint, weight, blur in ((INK, 16, 9), (canvas.vertical(60, 280, "#ffffff", "#fff0c8", "#f0c068"), 2.6, 0)):
        if small:
            canvas.text(450, 250 - size * 0.82, small, small_size, paint, small.isascii(), weight * 0.7, blur=blur)
        canvas.text(450, 256, large, size, paint, weight=weight, blur=blur)
    for flourish in ("190,328 310,328 430,328", "470,328 590,328 710,328"):
        canvas.brush(flourish, 5, "#f0c068")
    canvas.fill("M450,316l12,12l-12,12l-12,-12Z", "#fff0c8")


def normal(canvas, cover):
    place(canvas, cover, -192, 0, 1)
    cast(canvas, cover, ((330, 1150), (850, 1090)), 0.74)
    dusk_below(canvas, 1480)


def small(canvas, cover, words):
    place(canvas, cover, -30, 0, 0.352)
    cast(canvas, cover, ((135, 405), (355, 385)), 0.39)
    dusk_below(canvas, 470)
    with canvas.moved(6, 528, 0.52):
        title(canvas, words)


def banner(canvas, cover):
    place(canvas, cover, 0, -190, 0.704)
    cast(canvas, cover, ((300, 300), (900, 280)) if len(cover.cast) > 1 else ((300, 300),), 0.56)
    dusk_below(canvas, 470)


def square(canvas, cover):
    place(canvas, cover, -40, -60, 0.34)
    cast(canvas, cover, ((190, 185),), 0.6)


def chapter_end(canvas, cover):
    cover.place(canvas)
    scenery.vignette(canvas, 0.9)


def prize(canvas, look, scale):
    with canvas.moved(256 - 516 * scale, 20 - 290 * scale, scale):
        draw_figure(canvas, look, "Happy")


def write_book(prefix, cover):
    Bundle(prefix + "lang").picture(prefix + "Normal", (1152, 2048), partial(normal, cover=cover))
    Bundle(prefix + "square").picture(prefix + "Square", (400, 400), partial(square, cover=cover))
    Bundle("ee" + prefix).picture("ee" + prefix, (1536, 2048), partial(chapter_end, cover=cover), "ENDEPISODE")
    # Every interface language needs bundles of its own. Readers of a language other than Russian get the books
    # under their English titles.
    for language in LANGUAGES:
        words = cover.russian if language == "Ru" else cover.english
        extra, lettering = Bundle(prefix + "extra" + language), Bundle(prefix + "title" + language)
        extra.picture(prefix + "Small", (480, 720), partial(small, cover=cover, words=words))
        extra.picture(prefix + "Banner", (1080, 720), partial(banner, cover=cover))
        sprite = lettering.picture(
            f"tx{prefix}Title{language.replace('Ru', '')}", (900, 360), partial(title, words=words)
        )
        name = f"pf{prefix}Title{language}"
        lettering.template(name, image(name, sprite, anchors=[0.5, 0, 0.5, 0], position=[0, 480]))


for book in COVERS.items():
    write_book(*book)
for news, subject in NEWS.items():
    Bundle("gn" + news).picture("tx" + news, (1080, 720), partial(banner, cover=COVERS[subject]), "GAMENEWS", id=news)
for prerender, (outfit, zoom) in PRIZES.items():
    Bundle("prerenders").picture(prerender, (512, 512), partial(prize, look=outfit, scale=zoom), "PRERENDER")
