"""The two figures that every layered character is built on: 1024 x 2048, from the thighs up, facing right."""

from dataclasses import dataclass

from .svg import mix, points, polygon, spline, tint, tube

SIZE = (1024, 2048)
SKINS = {"Deep": "#98603f", "Tan": "#dba077", "Golden": "#f2cba2", "Fair": "#f9d5bd"}


@dataclass(frozen=True)
class Build:
    """Outlines that skin and clothes share. `left` and `right` run from the neck down; arms are x,y,radius."""

    male: bool
    head: str
    left: str
    right: str
    arms: tuple
    waist: int
    hands: tuple  # the arms whose hand shows; any other is tucked behind the back

    @property
    def neck(self):
        """The x of the neck's left and right side, where it meets the shoulders."""
        return points(self.left)[0][0], points(self.right)[0][0]

    def sides(self, ease=0, hem=2070, drape=0):
        """Both edges of a garment `ease` wider than the body; with `drape` 1 it ignores the waist."""

        def side(edge, direction):
            curve = [point for point in spline(edge) if point[1] <= hem]
            chest = min(spline(edge), key=lambda point: abs(point[1] - 1060))[0]
            for x, y in curve:
                if y > 1060 and (chest - x) * direction > 0:
                    x += (chest - x) * drape
                yield x + direction * ease * min(1, max(0, y - 770) / 70), y - ease * max(0, 1 - (y - 760) / 160)

        return list(side(self.left, -1)), list(side(self.right, 1))

    def torso(self, ease=0, hem=2070, drape=0, neckline=0):
        left, right = self.sides(ease, hem, drape)
        (lx, ly), (rx, ry) = left[0], right[0]
        hemline = spline([left[-1], (515, hem + 16), right[-1]])
        collar = spline(
            [(rx, ry), (rx - 12, ry + neckline * 0.7), (522, ry + neckline), (lx + 24, ly + neckline * 0.7), (lx, ly)]
        )
        return polygon(left + hemline + right[::-1] + collar)

    def arm_spine(self, index, ease=0):
        return [(x, y, radius + ease) for x, y, radius in spline(self.arms[index])]

    def arm(self, index, ease=0, cuff=2048):
        """Arm 0 is the nearer one. Its shoulder is rounded off."""
        spine = [point for point in self.arm_spine(index, ease) if point[1] <= cuff]
        x, y, radius = spine[0]
        lean = (x - spine[3][0]) / (spine[3][1] - y)
        cap = [
            (x + lean * radius * k, y - radius * k, radius * (1 - k * k) ** 0.5)
            for k in (1, 0.98, 0.93, 0.85, 0.72, 0.55, 0.35, 0.15)
        ]
        return tube(cap + spine)


FEMALE = Build(
    False,
    "M394,520C385,410 450,356 525,356C610,356 660,415 657,505C656,535 651,552 654,580C656,630 620,686 582,718"
    "C566,731 546,733 528,727C480,710 426,675 408,615Z",
    "455,762 420,796 360,824 326,872 350,1000 366,1120 394,1280 368,1400 328,1560 318,1720 340,2070",
    "566,768 598,800 656,824 680,870 668,975 686,1065 660,1155 630,1280 654,1400 692,1560 698,1720 672,2070",
    (
        "350,896,50 316,1050,46 286,1250,37 270,1390,37 258,1606,24",
        "660,900,48 722,1030,43 796,1180,36 742,1256,33 610,1290,24",
    ),
    1300,
    (0,),
)
MALE = Build(
    True,
    "M390,520C382,408 450,352 525,352C612,352 662,412 660,505C660,535 654,552 657,580C658,635 640,680 602,726"
    "C586,743 548,746 524,738C476,720 428,690 412,640Z",
    "436,756 396,790 316,826 274,886 304,1020 322,1140 350,1340 346,1450 334,1580 330,1740 348,2070",
    "586,762 622,794 700,824 736,880 714,1010 708,1130 678,1340 680,1450 690,1580 692,1740 674,2070",
    (
        "308,912,62 266,1060,58 240,1270,46 232,1410,46 240,1636,31",
        "702,914,60 744,1060,55 772,1270,44 780,1410,44 774,1630,30",
    ),
    1430,
    (0, 1),
)
BUILDS = {"f": FEMALE, "m": MALE}


def _hand(canvas, skin, shadow, line):
    """A relaxed hand hanging from the origin, thumb to the right."""
    shape = (
        "M-24,-14C-26,20 -36,48 -33,84C-31,112 -20,146 -4,168C2,174 9,170 7,162C14,176 26,172 22,158"
        "C30,160 32,152 28,142L17,104L19,82C26,96 28,112 36,124C42,130 50,126 48,116C46,84 42,44 26,14L24,-14Z"
    )
    canvas.fill(shape, canvas.linear(-34, 0, 40, 0, shadow, skin, skin))
    canvas.stroke(shape.removesuffix("Z"), line, 2.5, 0.6)
    for crease in ("-16,98 -8,132 7,162", "0,98 9,130 22,158"):
        canvas.brush(crease, 3.5, line, 0.7)


def draw_body(canvas, build, skin):
    shadow, line = mix(skin, "#8a3a48", 0.3), mix(skin, "#54202c", 0.6)
    left, right = build.neck
    neck = f"M{left - 4},620Q{left + 6},720 {left - 2},770L510,860L{right + 2},774Q{right - 6},740 {right},680Z"
    shapes = (build.arm(1), build.torso(), build.arm(0), neck)
    for shape in shapes:
        canvas.stroke(shape, line, 4, 0.6)
    for shape in shapes:
        canvas.fill(shape, skin)
    with canvas.inside(*shapes):
        canvas.fill("M420,620H600V738Q550,790 500,764Q450,735 420,690Z", shadow, 0.9, 5)
        for index in (0, 1):
            canvas.brush([(x - r * 0.8, y) for x, y, r in build.arm_spine(index)], 44, shadow, 0.8, 9)
        canvas.brush("352,950 358,1040 350,1160", 12, shadow, 1, 2)
        for collarbone in ("410,828 460,832 504,848", "544,848 580,834 622,830"):
            canvas.brush(collarbone, 6, shadow, 0.7)
    with canvas.inside(build.torso(1)):
        canvas.fill("M200,1010Q440,970 524,1020Q600,970 800,1010V2070H200Z", "#4a4560")
    for index in build.hands:
        x, y, radius = build.arm_spine(index)[-1]
        with canvas.moved(x, y, radius / 24 * (0.9 if build.male else 1), mirror=index == 1):
            _hand(canvas, skin, shadow, line)

    canvas.stroke(build.head, line, 4, 0.7)
    canvas.fill(build.head, skin)
    with canvas.inside(build.head):
        canvas.fill("M360,380H440Q420,520 436,600Q460,690 560,745H360Z", shadow, 0.6, 12)
        canvas.glow(570, 480, 110, tint(skin, 0.45), 0.7)
        canvas.glow(625, 600, 50, tint(skin, 0.4), 0.6)
    ear = "M412,560C398,530 372,540 378,574C382,600 396,624 418,620"
    canvas.fill(ear, mix(skin, shadow, 0.4))
    canvas.stroke(ear, line, 2.5, 0.7)
    canvas.brush("402,566 390,560 392,584 406,602", 5, line, 0.5)
