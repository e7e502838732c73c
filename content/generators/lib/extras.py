"""Small items for the layers that garments leave empty: props, underwear, waistcoats, bags, jewellery, ink, decor and
make-up. Like the garments they are cut from the wearer's outlines."""

from functools import partial

from .clothes import GOLD, _cloth
from .svg import oval, polygon, shade, tint


def _hand_point(build, x, y):
    """A point of the nearer hand, given in the hand's own units (origin at the wrist)."""
    wx, wy, radius = build.arm_spine(0)[-1]
    scale = radius / 24 * (0.9 if build.male else 1)
    return wx + x * scale, wy + y * scale, scale


def plaster(canvas, build, colour):
    canvas.fill("M584,676l52,-22l10,22l-52,22Z", colour)
    canvas.stroke("M584,676l52,-22l10,22l-52,22Z", shade(colour, 0.4), 2.5, 0.7)
    for dx in (0, 12, 24):
        canvas.circle(603 + dx, 672 - dx * 0.42, 2.2, shade(colour, 0.35), 0.8)


def shorts(canvas, build, colour):
    top, bottom = build.waist + 10, build.waist + 330
    left, right = ([point for point in side if top <= point[1] <= bottom] for side in build.sides(4))
    shape = polygon(left + [(526, bottom - 60)] + right[::-1])
    _cloth(canvas, shape, colour, left)
    canvas.stroke(f"M{left[0][0]},{top + 14}L{right[0][0]},{top + 14}", tint(colour, 0.4), 10, 0.8)


def waistcoat(canvas, build, colour):
    left, right = build.sides(14, build.waist + 70, 0.3)
    (lx, ly), (rx, ry) = left[0], right[0]
    hem = build.waist + 90
    for side, tip in ((left, (470, 900)), (right, (584, 900))):
        outline = side + [(526, hem), tip, side[0]]
        _cloth(canvas, polygon(outline), colour, side)
    canvas.stroke(f"M{lx},{ly}L470,900L526,{hem}L584,900L{rx},{ry}", shade(colour, 0.6), 5, 0.8)
    for y in range(980, hem - 40, 90):
        canvas.circle(516, y, 9, GOLD)


def satchel(canvas, build, colour):
    right_x = build.neck[1] + 40
    bag_x, bag_y = 290 if not build.male else 252, build.waist - 40
    canvas.stroke(f"M{right_x},790L{bag_x + 60},{bag_y}", shade(colour, 0.5), 30, 0.9)
    canvas.stroke(f"M{right_x},790L{bag_x + 60},{bag_y}", colour, 22)
    body = f"M{bag_x},{bag_y}h170v150q0,26 -26,26h-118q-26,0 -26,-26Z"
    canvas.fill(body, canvas.linear(bag_x, 0, bag_x + 170, 0, shade(colour, 0.3), colour, tint(colour, 0.1)))
    canvas.stroke(body, shade(colour, 0.6), 4, 0.8)
    canvas.fill(f"M{bag_x - 4},{bag_y - 6}h178v70q-89,30 -178,0Z", shade(colour, 0.15))
    canvas.rect(bag_x + 74, bag_y + 50, 22, 26, GOLD, radius=4)


def bangle(canvas, build, colour):
    x, y, scale = _hand_point(build, 0, -18)
    canvas.stroke(oval(x, y, 34 * scale, 11 * scale), shade(colour, 0.4), 12 * scale)
    canvas.stroke(oval(x, y, 34 * scale, 11 * scale), colour, 7 * scale)


def signet(canvas, build, colour):
    x, y, scale = _hand_point(build, 12, 118)
    canvas.stroke(oval(x, y, 12 * scale, 5 * scale), colour, 5 * scale)
    canvas.circle(x - 10 * scale, y, 5 * scale, tint(colour, 0.5))


def anchor(canvas, build, colour):
    x, y, scale = _hand_point(build, 4, 46)
    with canvas.moved(x, y, scale * 0.9):
        canvas.stroke("M0,-22v40M-10,-14h20M-16,8q16,18 32,0", colour, 4, 0.85)
        canvas.circle(0, -26, 4.5, colour, 0.85)


def blossom(canvas, build, colour):
    x, y = 436, 404
    for angle in range(0, 360, 72):
        with canvas.moved(x, y, angle=angle):
            canvas.fill(oval(0, -24, 14, 24), tint(colour, 0.2))
            canvas.stroke(oval(0, -24, 14, 24), shade(colour, 0.4), 2.5, 0.6)
    canvas.circle(x, y, 11, GOLD)


def blush(canvas, colour):
    for x, radius in ((472, 50), (624, 30)):
        canvas.glow(x, 622, radius, colour, 0.55, 0.7)
    for x, y in ((506, 512), (612, 514)):
        canvas.brush([(x - 26, y + 4), (x, y - 6), (x + 26, y)], 10, shade(colour, 0.3), 0.35, 4)


def _both(name, kind, layer, pattern, female, male=None):
    return {
        "f" + name: (kind, layer, partial(pattern, colour=female)),
        "m" + name: (kind, layer, partial(pattern, colour=male or female)),
    }


# Catalogue id: item type, view layer, pattern, as for the garments.
EXTRA_CLOTHES = {
    **_both("Plaster", "bodyProp", "bodyProp", plaster, "#f1dcc0"),
    **_both("Shorts", "underpants", "underpants", shorts, "#9fb8d6", "#5d6f8c"),
    **_both("Waistcoat", "bluse", "bluse", waistcoat, "#6b4b7a", "#4a3a2a"),
    **_both("Satchel", "bag", "bagsFront", satchel, "#8a5a3a", "#6a4a30"),
    **_both("Bangle", "bracelet", "bracelet", bangle, GOLD, "#b8c2cc"),
    **_both("Signet", "ring", "ring", signet, GOLD),
    **_both("Anchor", "tatto", "tatto", anchor, "#2b4270"),
    **_both("Blossom", "decor", "decor", blossom, "#e86a8a", "#f2d36b"),
}

# Make-up is an appearance item: id, then its colour.
MAKEUP = {"fBlush": "#e8587a", "mBlush": "#c8706a"}
