"""A small SVG canvas, and the curve and colour helpers that all the art is drawn with."""

from contextlib import contextmanager
from math import hypot, pi, sin
from xml.sax.saxutils import escape


def mix(a, b, t):
    """The colour `t` of the way from `a` to `b`; both are #rrggbb."""
    channels = ((int(a[i : i + 2], 16), int(b[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in channels)


def shade(colour, t):
    """Shadows lean to violet and lights to cream, never to black and white."""
    return mix(colour, "#1c1030", t)


def tint(colour, t):
    return mix(colour, "#fff6e4", t)


def points(text):
    """Reads "x,y x,y ..."; a list of points is passed through."""
    return [tuple(map(float, pair.split(","))) for pair in text.split()] if isinstance(text, str) else list(text)


def spline(through, steps=10):
    """A smooth curve through the points, which may have more than two coordinates."""
    knots = points(through)
    knots = [knots[0], *knots, knots[-1]]
    curve = []
    for window in zip(knots, knots[1:], knots[2:], knots[3:]):
        for t in (i / steps for i in range(steps)):
            curve.append(
                tuple(
                    b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                    for a, b, c, d in zip(*window)
                )
            )
    return curve + [knots[-1]]


def between(a, b, t):
    """The curve `t` of the way from one curve to another of the same length."""
    return [tuple(u + (v - u) * t for u, v in zip(p, q)) for p, q in zip(a, b)]


def polyline(corners):
    return "M" + " ".join(f"{p[0]:.1f},{p[1]:.1f}" for p in points(corners))


def polygon(corners):
    return polyline(corners) + "Z"


def tube(spine):
    """The outline around a curve of (x, y, radius) points."""
    left, right = [], []
    for i, (x, y, radius) in enumerate(spine):
        before, after = spine[max(i - 1, 0)], spine[min(i + 1, len(spine) - 1)]
        dx, dy = after[0] - before[0], after[1] - before[1]
        k = radius / (hypot(dx, dy) or 1)
        left.append((x - dy * k, y + dx * k))
        right.append((x + dy * k, y - dx * k))
    return polygon(left + right[::-1])


def oval(x, y, rx, ry):
    return f"M{x - rx:.1f},{y:.1f}a{rx:.1f},{ry:.1f} 0 1 0 {2 * rx:.1f},0a{rx:.1f},{ry:.1f} 0 1 0 {-2 * rx:.1f},0Z"


def arch(x, y, width, height):
    """A round-headed window or door whose top left corner is (x, y)."""
    return f"M{x},{y + height}V{y + width / 2}a{width / 2},{width / 2} 0 0 1 {width},0V{y + height}Z"


class Canvas:
    """Collects shapes back to front. A paint is a colour or the result of `linear` or `radial`."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self._definitions = {}
        self._shapes = []

    def __str__(self):
        definitions = "".join(f'<{tag} id="{name}" {rest}</{tag}>' for (tag, rest), name in self._definitions.items())
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'stroke-linecap="round" stroke-linejoin="round"><defs>{definitions}</defs>\n'
            + "\n".join(self._shapes)
            + "</svg>\n"
        )

    def _define(self, tag, rest):
        return f"url(#{self._definitions.setdefault((tag, rest), f'd{len(self._definitions)}')})"

    @staticmethod
    def _stops(colours):
        return "".join(
            f'<stop offset="{i / (len(colours) - 1):.3f}" stop-color="{colour[:7]}" '
            f'stop-opacity="{int(colour[7:] or "ff", 16) / 255:.2f}"/>'
            for i, colour in enumerate(colours)
        )

    def linear(self, x1, y1, x2, y2, *colours):
        """Evenly spaced colours, #rrggbb or #rrggbbaa."""
        return self._define(
            "linearGradient",
            f'gradientUnits="userSpaceOnUse" x1="{x1:.0f}" y1="{y1:.0f}" '
            f'x2="{x2:.0f}" y2="{y2:.0f}">{self._stops(colours)}',
        )

    def vertical(self, top, bottom, *colours):
        return self.linear(0, top, 0, bottom, *colours)

    def radial(self, *colours):
        """From the middle of whatever it fills to its edge."""
        return self._define("radialGradient", f">{self._stops(colours)}")

    def _finish(self, opacity, blur):
        text = f' opacity="{opacity:.2f}"' if opacity < 1 else ""
        if blur:
            soft = self._define(
                "filter",
                'x="-60%" y="-80%" width="220%" height="260%" color-interpolation-filters="sRGB">'
                f'<feGaussianBlur stdDeviation="{blur}"/>',
            )
            text += f' filter="{soft}"'
        return text

    def fill(self, path, paint, opacity=1, blur=0):
        self._shapes.append(f'<path d="{path}" fill="{paint}"{self._finish(opacity, blur)}/>')

    def stroke(self, path, paint, width, opacity=1, dash=None):
        dashes = f' stroke-dasharray="{dash}"' if dash else ""
        self._shapes.append(
            f'<path d="{path}" fill="none" stroke="{paint}" stroke-width="{width:.1f}"{dashes}'
            f"{self._finish(opacity, 0)}/>"
        )

    def rect(self, x, y, width, height, paint, opacity=1, radius=0):
        self._shapes.append(
            f'<rect x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" height="{height:.1f}" rx="{radius}" '
            f'fill="{paint}"{self._finish(opacity, 0)}/>'
        )

    def ellipse(self, x, y, rx, ry, paint, opacity=1, blur=0):
        self.fill(oval(x, y, rx, ry), paint, opacity, blur)

    def circle(self, x, y, radius, paint, opacity=1):
        self.ellipse(x, y, radius, radius, paint, opacity)

    def glow(self, x, y, radius, colour, opacity=1, squash=1):
        falloff = self.radial(*(colour + alpha for alpha in ("ff", "b4", "74", "44", "22", "0e", "03", "00")))
        self.ellipse(x, y, radius, radius * squash, falloff, opacity)

    def brush(self, through, width, paint, opacity=1, blur=0):
        """A smooth stroke that swells in the middle and comes to a point at both ends."""
        curve = points(through)
        curve = spline(curve, 8) if len(curve) < 10 else curve
        spine = [(x, y, width / 2 * abs(sin(pi * i / (len(curve) - 1))) ** 0.7) for i, (x, y) in enumerate(curve)]
        self.fill(tube(spine), paint, opacity, blur)

    def text(self, x, y, words, size, paint, italic=False, weight=0, opacity=1, blur=0):
        """Centred on x. `weight` thickens the letters, since the typeface's own bold has no Cyrillic."""
        self._shapes.append(
            f'<text x="{x}" y="{y:.0f}" font-family="&quot;EB Garamond 12&quot;, serif" '
            f'font-size="{size:.0f}" font-style="{"italic" if italic else "normal"}" '
            f'text-anchor="middle" fill="{paint}" stroke="{paint}" stroke-width="{weight:.1f}"'
            f"{self._finish(opacity, blur)}>{escape(words)}</text>"
        )

    @contextmanager
    def _group(self, attributes):
        self._shapes.append(f"<g {attributes}>")
        yield
        self._shapes.append("</g>")

    def moved(self, x=0, y=0, scale=1, angle=0, mirror=False):
        """What is drawn inside has its origin at (x, y)."""
        return self._group(
            f'transform="translate({x:.1f} {y:.1f}) rotate({angle:.1f}) '
            f'scale({-scale if mirror else scale:.4f} {scale:.4f})"'
        )

    def inset(self, draw, size, x, y, scale):
        """Draws a picture that expects a canvas of its own size."""
        own, (self.width, self.height) = (self.width, self.height), size
        with self.moved(x, y, scale):
            draw(self)
        self.width, self.height = own

    def inside(self, *paths):
        """What is drawn inside is cut to the union of the paths."""
        clip = self._define("clipPath", ">" + "".join(f'<path d="{path}"/>' for path in paths))
        return self._group(f'clip-path="{clip}"')

    def faded(self, opacity=1, blur=0):
        return self._group(self._finish(opacity, blur))

    def lit(self, colour):
        """What is drawn inside is seen under a light of this colour."""
        r, g, b = (int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5))
        light = self._define(
            "filter",
            'color-interpolation-filters="sRGB"><feColorMatrix values='
            f'"{r:.2f} 0 0 0 0 0 {g:.2f} 0 0 0 0 0 {b:.2f} 0 0 0 0 0 1 0"/>',
        )
        return self._group(f'filter="{light}"')
