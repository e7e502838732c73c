"""Bosun, the lighthouse cat. He is drawn whole, on a barrel that brings him up to the height of a conversation."""

from .face import EXPRESSIONS, INK, draw_puzzlement
from .svg import oval, shade, tint

FUR, CREAM = "#e08a3c", "#fdeed8"
STRIPE = shade(FUR, 0.28)


def _barrel(canvas):
    staves = "M270,1330Q200,1700 260,2070H780Q840,1700 770,1330Z"
    canvas.fill(staves, canvas.linear(230, 0, 810, 0, "#3c2620", "#7a5034", "#93643e", "#5c3a28"))
    with canvas.inside(staves):
        for i in range(-3, 4):
            canvas.stroke(f"M{520 + i * 72},1330Q{520 + i * 92},1700 {520 + i * 74},2070", "#2c1a18", 4, 0.6)
        for y in (1450, 1880):
            canvas.stroke(f"M200,{y}Q520,{y + 100} 840,{y}", "#39384a", 44)
    canvas.ellipse(520, 1330, 252, 56, "#a5774c")
    canvas.ellipse(520, 1332, 228, 44, "#7a5034")


def _body(canvas):
    canvas.stroke("M380,1290C230,1300 200,1170 250,1080C276,1030 270,980 236,960", FUR, 58)
    canvas.stroke("M264,1030Q268,980 236,960", CREAM, 58)
    body = "M410,800C370,920 320,1060 326,1200C330,1300 380,1340 460,1340H620C700,1330 716,1240 700,1130C690,1000 680,900 650,800Z"
    canvas.fill(body, canvas.linear(320, 0, 700, 0, shade(FUR, 0.2), FUR, tint(FUR, 0.12)))
    with canvas.inside(body):
        for y in range(930, 1290, 66):
            canvas.brush([(290, y + 30), (370, y), (450, y + 24)], 26, STRIPE, 0.8)
        canvas.fill("M460,820Q440,1020 560,1170Q680,1020 650,820Z", CREAM, 1, 6)
    for x in (500, 612):
        canvas.stroke(f"M{x},1130V1310", shade(FUR, 0.3), 80, 0.35)
        canvas.stroke(f"M{x + 2},1110V1310", FUR, 72)
        canvas.ellipse(x + 6, 1326, 50, 32, CREAM)
        canvas.stroke(f"M{x - 8},1330v22M{x + 20},1330v22", shade(CREAM, 0.35), 4)


def _head(canvas, mood):
    flatten = -min(0, mood.smile) * 3.5
    for x, mirror in ((428, False), (640, True)):
        with canvas.moved(x, 610, angle=flatten if mirror else -flatten, mirror=mirror):
            canvas.fill("M-62,40Q-76,-70 -48,-140Q20,-104 66,-30Z", FUR)
            canvas.fill("M-42,10Q-52,-60 -38,-104Q4,-76 30,-30Z", "#f0a8a0")
    head = "M530,540C640,540 704,610 708,700L730,740L706,748L716,780C670,840 600,858 536,858C470,858 390,840 346,780L358,748L332,738L356,700C362,610 420,540 530,540Z"
    canvas.fill(head, canvas.linear(340, 0, 720, 0, shade(FUR, 0.12), FUR, tint(FUR, 0.16)))
    with canvas.inside(head):
        for stripe in (
            "544,520 548,580 550,636",
            "496,524 504,574 514,620",
            "592,524 590,574 584,620",
            "320,700 370,712 416,730",
            "330,762 376,760 420,766",
            "740,706 704,716 672,732",
        ):
            canvas.brush(stripe, 20, STRIPE, 0.85)
        canvas.ellipse(554, 810, 104, 72, CREAM, 1, 5)


def _features(canvas, mood):
    for far, x in enumerate((470, 626)):
        with canvas.moved(x, 696, 0.92 if far else 1, mirror=not far):
            opening = mood.eyes[far]
            if not opening:
                canvas.brush("-40,10 0,-14 42,8", 11, INK)
                continue
            lid = 6 - 44 * opening
            slant = (mood.brows[0] - mood.brows[1]) * 0.7
            with canvas.inside(f"M-50,{lid - slant}L50,{lid + slant}V50H-50Z"):
                canvas.ellipse(0, 0, 42, 38, INK)
                canvas.ellipse(0, 1, 37, 33, canvas.vertical(-30, 34, "#4f8f45", "#c6df6a"))
                canvas.ellipse(4 if far else -4, 0, 8 + 13 * opening**2, 28, "#150c16")
                canvas.circle(14 if far else -14, -10, 7, "#ffffff")
            with canvas.inside(oval(0, 0, 44, 40)):
                canvas.stroke(f"M-50,{lid - slant}L50,{lid + slant}", INK, 7)
    if mood.gape:
        canvas.ellipse(556, 796 + mood.gape * 0.4, 20, 6 + mood.gape * 0.8, "#9c3444")
    corner = 790 - mood.smile * 1.4
    canvas.stroke(f"M556,768v16Q536,806 512,{corner}M556,784Q576,806 598,{corner - mood.smirk}", INK, 4.5)
    canvas.fill("M536,750Q556,742 576,750Q568,768 556,772Q544,768 536,750Z", "#d9707a")
    for dy in (-22, 6, 34):
        canvas.brush([(486, 780), (400, 772 + dy * 0.5), (300, 782 + dy * 1.4)], 4, "#ffffff", 0.9)
        canvas.brush([(624, 780), (700, 772 + dy * 0.5), (780, 782 + dy * 1.4)], 4, "#ffffff", 0.9)


def draw_cat(canvas, emotion="Neutral", sailor=False):
    mood = EXPRESSIONS.get(emotion, EXPRESSIONS["Neutral"])
    _barrel(canvas)
    _body(canvas)
    canvas.fill("M400,820H668Q660,880 566,972Q420,900 400,820Z", "#b5383c" if sailor else "#2f6f86")
    _head(canvas, mood)
    _features(canvas, mood)
    if sailor:
        canvas.fill("M456,560Q450,470 540,468Q630,470 622,560Z", "#f2b632")
        canvas.fill("M412,580Q440,530 540,532Q640,530 668,578Q540,556 412,580Z", "#d8961f")
    if emotion == "Confuse":
        with canvas.moved(50, 130):
            draw_puzzlement(canvas)
