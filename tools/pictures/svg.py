"""A small SVG writer: elements in drawing order, numbers rounded, gradients declared once."""

import argparse
import math
import os
import random


def num(value):
    text = f"{value:.1f}"
    return text[:-2] if text.endswith(".0") else text


class Svg:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = set()

    # Gradients: stops are (offset, colour) or (offset, colour, opacity).
    def _stops(self, stops):
        out = []
        for stop in stops:
            opacity = f' stop-opacity="{num(stop[2])}"' if len(stop) > 2 else ""
            out.append(f'<stop offset="{stop[0]}" stop-color="{stop[1]}"{opacity}/>')
        return "".join(out)

    def linear(self, ident, stops, x1=0, y1=0, x2=0, y2=1):
        if ident not in self._ids:
            self._ids.add(ident)
            self.defs.append(f'<linearGradient id="{ident}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
                             f"{self._stops(stops)}</linearGradient>")
        return f"url(#{ident})"

    def radial(self, ident, stops, cx=0.5, cy=0.5, r=0.5):
        if ident not in self._ids:
            self._ids.add(ident)
            self.defs.append(f'<radialGradient id="{ident}" cx="{cx}" cy="{cy}" r="{r}">'
                             f"{self._stops(stops)}</radialGradient>")
        return f"url(#{ident})"

    @staticmethod
    def _paint(fill, stroke, width, opacity, extra):
        out = f' fill="{fill}"'
        if stroke:
            out += f' stroke="{stroke}" stroke-width="{num(width)}" stroke-linejoin="round"'
        if opacity < 1:
            out += f' opacity="{num(opacity)}"' if opacity >= 0.1 else f' opacity="{opacity:.2f}"'
        return out + extra

    def comment(self, text):
        self.body.append(f"<!-- {text} -->")

    def polygon(self, points, fill, stroke=None, width=1, opacity=1, extra=""):
        d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + " Z"
        self.body.append(f'<path d="{d}"{self._paint(fill, stroke, width, opacity, extra)}/>')

    def polyline(self, points, stroke, width=1, opacity=1):
        d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
        self.body.append(f'<path d="{d}"{self._paint("none", stroke, width, opacity, "")}/>')

    def rect(self, x, y, w, h, fill, stroke=None, width=1, opacity=1):
        self.body.append(f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"'
                         f"{self._paint(fill, stroke, width, opacity, '')}/>")

    def circle(self, cx, cy, r, fill, stroke=None, width=1, opacity=1):
        self.body.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"'
                         f"{self._paint(fill, stroke, width, opacity, '')}/>")

    def ellipse(self, cx, cy, rx, ry, fill, opacity=1):
        self.body.append(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"'
                         f"{self._paint(fill, None, 0, opacity, '')}/>")

    def path(self, d, fill, stroke=None, width=1, opacity=1):
        self.body.append(f'<path d="{d}"{self._paint(fill, stroke, width, opacity, "")}/>')

    def raw(self, text):
        self.body.append(text)

    def write(self, path):
        with open(path, "w", encoding="utf-8") as out:
            out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                      f'viewBox="0 0 {self.width} {self.height}">\n')
            if self.defs:
                out.write("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n")
            out.write("\n".join(self.body) + "\n</svg>\n")


# Night-sky pieces that several pictures share.

def stars(svg, seed, count, box, keep_out=()):
    """Small stars scattered over box (x, y, w, h), none inside the keep_out boxes."""
    rng = random.Random(seed)
    x0, y0, w, h = box
    placed = 0
    while placed < count:
        x, y = x0 + rng.random() * w, y0 + rng.random() * h * rng.random() ** 0.3
        if any(kx <= x <= kx + kw and ky <= y <= ky + kh for kx, ky, kw, kh in keep_out):
            continue
        r = 0.5 + rng.random() * 0.6
        svg.circle(x, y, r, "#e8ecff", opacity=0.45 + rng.random() * 0.5)
        placed += 1


def moon(svg, cx, cy, r):
    svg.circle(cx, cy, r * 2.3, svg.radial("moonhalo", [(0, "#c8d0ff", 0.3), (1, "#c8d0ff", 0)]))
    svg.circle(cx, cy, r, svg.radial("moon", [(0, "#fffbe6"), (1, "#d9d2b0")], 0.4, 0.4, 0.6),
               "#b8b090", max(0.4, r / 25))
    for dx, dy, dr in ((-0.3, -0.2, 0.18), (0.25, 0.3, 0.13), (0.35, -0.35, 0.09)):
        svg.circle(cx + dx * r, cy + dy * r, dr * r, "#cfc7a4")


def cloud(svg, cx, cy, size, colour, opacity):
    """A bank of cloud: five overlapping ellipses."""
    for dx, dy, rx, ry in ((0, 0, 1, 0.5), (-0.75, 0.12, 0.6, 0.36), (0.8, 0.1, 0.65, 0.38),
                           (-0.3, -0.28, 0.55, 0.38), (0.32, -0.24, 0.5, 0.36)):
        svg.ellipse(cx + dx * size, cy + dy * size, rx * size, ry * size, colour, opacity)


def bare_tree(svg, x, ground, height, lean=1, colour="#07080e"):
    """A dead tree: trunk and a few forked branches, drawn as tapering strokes."""
    h = height
    svg.path(f"M{num(x - h * 0.05)} {num(ground)} C{num(x - h * 0.03)} {num(ground - h * 0.4)} "
             f"{num(x - h * 0.04)} {num(ground - h * 0.6)} {num(x + lean * h * 0.02)} {num(ground - h * 0.75)} "
             f"L{num(x + lean * h * 0.05)} {num(ground - h * 0.74)} C{num(x + h * 0.03)} {num(ground - h * 0.55)} "
             f"{num(x + h * 0.04)} {num(ground - h * 0.35)} {num(x + h * 0.06)} {num(ground)} Z", colour)
    branches = [
        (0.55, -0.45, 0.35, 0.05), (0.6, 0.4, 0.4, 0.04), (0.72, -0.1, 0.28, 0.035), (0.4, 0.55, 0.3, 0.035),
        (0.8, 0.25, 0.22, 0.03),
    ]
    for at, direction, length, width in branches:
        bx, by = x, ground - h * at
        ex, ey = bx + lean * direction * h * length * 1.4, by - h * length * 0.9
        mx, my = bx + lean * direction * h * length * 0.5, by - h * length * 0.25
        svg.path(f"M{num(bx)} {num(by)} Q{num(mx)} {num(my)} {num(ex)} {num(ey)}", "none", colour, h * width)
        tx, ty = ex + lean * direction * h * 0.08, ey - h * 0.1
        svg.path(f"M{num(ex)} {num(ey)} L{num(tx)} {num(ty)}", "none", colour, h * width * 0.6)
        svg.path(f"M{num((bx + ex) / 2)} {num((by + ey) / 2)} L{num((bx + ex) / 2 - lean * direction * h * 0.05)} "
                 f"{num((by + ey) / 2 - h * 0.12)}", "none", colour, h * width * 0.5)


def bat(svg, x, y, size, colour="#08060c"):
    s = size
    svg.path(f"M{num(x)} {num(y)} Q{num(x - s * 0.5)} {num(y - s * 0.6)} {num(x - s)} {num(y - s * 0.2)} "
             f"Q{num(x - s * 0.6)} {num(y)} {num(x - s * 0.55)} {num(y + s * 0.2)} Q{num(x - s * 0.3)} {num(y)} "
             f"{num(x)} {num(y + s * 0.25)} Q{num(x + s * 0.3)} {num(y)} {num(x + s * 0.55)} {num(y + s * 0.2)} "
             f"Q{num(x + s * 0.6)} {num(y)} {num(x + s)} {num(y - s * 0.2)} Q{num(x + s * 0.5)} {num(y - s * 0.6)} "
             f"{num(x)} {num(y)} Z", colour)


def lerp(a, b, t):
    return a + (b - a) * t


def arc_points(cx, cy, rx, ry, start, end, steps):
    """Points along an elliptic arc, angles in degrees, y up."""
    return [(cx + rx * math.cos(math.radians(lerp(start, end, i / steps))),
             cy + ry * math.sin(math.radians(lerp(start, end, i / steps)))) for i in range(steps + 1)]


def write_pictures(pictures, argv, description):
    """Writes each picture of {file name: maker} into --out (assets/pictures/ unless told) and
    prints its name; returns True where --out was left at that default."""
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.normpath(os.path.join(here, "..", "..", "assets", "pictures"))
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--out", default=default)
    out = os.path.normpath(parser.parse_args(argv).out)
    os.makedirs(out, exist_ok=True)
    for name, make in pictures.items():
        make().write(os.path.join(out, name))
        print(name)
    return out == default
