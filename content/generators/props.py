"""Items, property icons, photographs and full-screen effects."""

from functools import partial
from random import Random

from lib import coast, scenery
from lib.bundle import Bundle, animator, image, looping, sway, track
from lib.cat import draw_cat
from lib.svg import oval, shade, tint

BRASS, PAPER, SEPIA, INK_SHADOW = "#e0b05a", "#fbf0d8", "#8a6a50", "#0c0820"


def brass(canvas, reach):
    return canvas.linear(-reach, -reach, reach, reach, tint(BRASS, 0.7), BRASS, shade(BRASS, 0.45))


# Items are drawn around the origin, within 200 of it.


def key(canvas):
    with canvas.moved(angle=40):
        canvas.stroke(oval(0, -120, 58, 58) + "M0,-60V185M-26,-36h52M0,170h62M0,122h46", brass(canvas, 150), 28)
        canvas.stroke("M0,-150v60M-30,-120h60", BRASS, 10)


def letter(canvas):
    with canvas.moved(angle=-8):
        canvas.rect(-180, -120, 360, 240, shade(PAPER, 0.08), radius=12)
        canvas.stroke("M-174,114L-40,0M174,114L40,0", SEPIA, 3, 0.5)
        canvas.fill("M-176,-114H176L0,46Z", INK_SHADOW, 0.3, 5)
        canvas.fill("M-176,-118H176L0,36Z", PAPER)
        canvas.circle(0, 28, 42, "#b5383c")
        with canvas.moved(0, 54, 0.066), canvas.lit("#ffb0a0"):
            scenery.lighthouse(canvas)


def logbook(canvas):
    with canvas.moved(angle=7):
        canvas.fill("M40,150v66l20,-18l20,18v-66Z", "#b5383c")
        canvas.rect(-124, -160, 262, 340, PAPER, radius=10)
        canvas.rect(-140, -180, 270, 344, canvas.vertical(-180, 164, "#3c8088", "#20485c"), radius=14)
        canvas.rect(-140, -180, 40, 344, "#6a4030", radius=12)
        canvas.stroke(
            "M-76,-152H104V136H-76ZM14,-66V62M-16,-36h60M-40,22q54,84 108,0" + oval(14, -82, 15, 15), BRASS, 7
        )


def compass(canvas):
    canvas.stroke(oval(0, -176, 26, 22), BRASS, 12)
    canvas.circle(0, 0, 164, brass(canvas, 150))
    canvas.circle(0, 0, 134, canvas.radial(PAPER, PAPER, "#d8c098"))
    for point in range(8):
        with canvas.moved(angle=point * 45):
            canvas.fill(f"M-14,0L0,{-80 if point % 2 else -122}L14,0Z", SEPIA, 0.6)
    with canvas.moved(angle=28):
        canvas.fill("M-20,0L0,-118L20,0Z", "#c83c3c")
        canvas.fill("M-20,0L0,118L20,0Z", "#2a3a62")
    canvas.circle(0, 0, 13, BRASS)


def spyglass(canvas):
    with canvas.moved(angle=-35):
        for x, length, radius in ((-200, 120, 24), (-100, 120, 33), (0, 190, 44)):
            body = "#7a4030" if x == 0 else BRASS
            canvas.rect(
                x,
                -radius,
                length,
                radius * 2,
                canvas.vertical(-radius, radius, body, tint(body, 0.5), body, shade(body, 0.5)),
            )
            canvas.rect(x - 6, -radius - 5, 18, radius * 2 + 10, BRASS, radius=5)
        canvas.ellipse(190, 0, 20, 52, BRASS)
        canvas.ellipse(194, 0, 12, 41, "#b8e8f8")


def lantern(canvas):
    with canvas.moved(0, 50, 1.9):
        scenery.lantern(canvas, 0, 0, lit=False)
    canvas.glow(0, 50, 190, "#ffc860")
    canvas.ellipse(0, 56, 16, 34, "#fffdf0")


def ticket(canvas):
    with canvas.moved(angle=-12):
        canvas.fill("M-195,-100H195v70a30,30 0 0 0 0,60v70H-195v-70a30,30 0 0 0 0,-60Z", brass(canvas, 200))
        canvas.stroke("M-145,-74H145V74H-145Z", "#6a3030", 4, dash="10 9")
        canvas.text(0, 40, "XII", 124, "#6a3030", weight=2)


def draw_item(canvas, draw):
    canvas.rect(0, 0, 640, 640, "#1a2148")
    canvas.glow(320, 320, 460, "#6a8cd0")
    canvas.ellipse(320, 540, 170, 20, INK_SHADOW, 0.6, 8)
    with canvas.moved(320, 320):
        draw(canvas)


def courage(canvas):
    canvas.fill(
        "M0,76C-78,70 -70,-6 -40,-34C-38,-14 -28,-8 -22,-8C-30,-44 -10,-72 14,-86C8,-50 60,-30 60,20C60,54 36,76 0,76Z",
        PAPER,
    )
    canvas.fill("M0,66C-34,62 -30,30 2,2C4,26 28,28 26,46C24,58 14,66 0,66Z", "#f08a3c")


def insight(canvas):
    canvas.fill("M-86,8Q0,-78 86,8Q0,82 -86,8Z", PAPER)
    canvas.circle(0, 4, 33, "#2f8ca0")
    canvas.circle(0, 4, 15, "#16204a")
    canvas.circle(11, -7, 7, "#ffffff")
    canvas.stroke("M0,-56v-22M-42,-44l-12,-18M42,-44l12,-18", PAPER, 8)


def charm(canvas):
    canvas.fill("M0,72C-110,0 -70,-92 0,-36C70,-92 110,0 0,72Z", PAPER)


def draw_badge(canvas, draw, colour):
    with canvas.moved(128, 128):
        canvas.circle(0, 0, 124, brass(canvas, 110))
        canvas.circle(0, 0, 112, canvas.vertical(-112, 112, tint(colour, 0.15), shade(colour, 0.4)))
        draw(canvas)


def cat_photo(canvas):
    canvas.inset(partial(coast.harbour, hour=scenery.DAY), (2560, 2048), 0, -200, 0.6)
    with canvas.moved(-30, -260, 0.9):
        draw_cat(canvas, "Custom2", sailor=True)


def write_effect(name, sprite, size, draw, layers, seconds, tracks):
    """`layers` maps node names to their other keys; all show the same sprite."""
    bundle = Bundle(name)
    bundle.picture(sprite, size, draw)
    bundle.template(
        name,
        {
            "stretch": True,
            "clip": True,
            "animator": animator(play=looping(seconds, *tracks)),
            "children": [image(node, sprite, **keys) for node, keys in layers.items()],
        },
        "EFFECT",
    )


def write_rain():
    sheets = {f"Sheet{i}": 1024 * (i - 1) for i in range(4)}
    write_effect(
        "eRain",
        "drops",
        (1536, 1024),
        partial(scenery.rain, count=130),
        dict.fromkeys(sheets, {}),
        0.6,
        [track(sheet, "y", [0, y], [0.6, y - 1024], ease="linear") for sheet, y in sheets.items()],
    )


def write_fog():
    banks = {f"Bank{i}": {"position": [0, y], "scale": [5, 5]} for i, y in enumerate((-700, -150, 350))}
    write_effect(
        "eFog",
        "mist",
        (512, 200),
        lambda canvas: canvas.glow(256, 100, 256, "#d8e4f4", 0.6, 0.39),
        banks,
        18,
        [sway(bank, "x", 420 * (-1) ** i, -420 * (-1) ** i, 18) for i, bank in enumerate(banks)],
    )


def write_drift(name, colour, count, direction):
    """Specks that cross the screen, up (1) or down (-1); each jumps back while it is out of sight."""
    random, seconds, edge = Random(count), 14, 1300 * direction
    specks, tracks = {}, []
    for i in range(count):
        speck, x, leaves = f"Speck{i}", random.uniform(-700, 700), seconds * (i + 0.5) / count
        start = edge - 2 * edge * leaves / seconds
        specks[speck] = {"scale": [random.uniform(0.4, 1.1)] * 2}
        tracks += [
            track(speck, "y", [0, start], [leaves, edge], [leaves + 0.001, -edge], [seconds, start], ease="linear"),
            sway(speck, "x", x, x + random.uniform(-90, 90), seconds, random.randint(2, 4)),
        ]

    def draw(canvas):
        canvas.glow(24, 24, 24, colour)
        canvas.circle(24, 24, 6, tint(colour, 0.6))

    write_effect(name, "speck", (48, 48), draw, specks, seconds, tracks)


# Two items carry a tag and a date, so that the item picker can filter and order by them.
ITEM_LABELS = {"iKey": {"tag": "quest", "date": "12.04.2024"}, "iLetter": {"tag": "quest", "date": "01.08.2024"}}
for item in (key, letter, logbook, compass, spyglass, lantern, ticket):
    name = "i" + item.__name__.capitalize()
    Bundle("items").picture(name, (640, 640), partial(draw_item, draw=item), "ITEM", **ITEM_LABELS.get(name, {}))
# The properties' titles in every interface language.
PROPERTY_TITLES = {
    "courage": {"RU": "Смелость", "TR": "Cesaret", "PL": "Odwaga", "DE": "Mut", "NL": "Moed", "FI": "Rohkeus",
                "FR": "Courage", "ES": "Valentía", "PT": "Coragem", "IT": "Coraggio"},
    "insight": {"RU": "Проницательность", "TR": "Sezgi", "PL": "Przenikliwość", "DE": "Scharfsinn", "NL": "Inzicht",
                "FI": "Oivallus", "FR": "Perspicacité", "ES": "Perspicacia", "PT": "Perspicácia", "IT": "Intuito"},
    "charm": {"RU": "Обаяние", "TR": "Çekicilik", "PL": "Urok", "DE": "Charme", "NL": "Charme", "FI": "Viehätys",
              "FR": "Charme", "ES": "Encanto", "PT": "Charme", "IT": "Fascino"},
}
for icon, tone in ((courage, "#e0583c"), (insight, "#3c8cc8"), (charm, "#e0608c")):
    english = icon.__name__.capitalize()
    Bundle("storyproperties").picture(
        "prop" + english,
        (256, 256),
        partial(draw_badge, draw=icon, colour=tone),
        "PROPERTIES",
        name=icon.__name__,
        titles={"EN": english, **PROPERTY_TITLES[icon.__name__]},
    )
Bundle("photos").picture("phBosun", (900, 900), cat_photo, "INSTAGRAM")
write_rain()
write_fog()
write_drift("eRareSnow", "#ffffff", 26, -1)
write_drift("eSparks", "#ffb850", 36, 1)
