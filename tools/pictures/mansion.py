"""The one mansion of the game: its shape as numbers, and how to draw it through any projection.

The house as the game knows it: a main block of 21 floors whose rooms stand in eight columns, a
round tower at each end of it rising to floor 25 under a pointed roof (the rooftop's tower), and a
square centre tower rising from the front door to floor 30 with the attic under its roof. Every picture that shows the house from outside draws this
model, so the silhouette, the towers and the lit windows are the same from every point of view.

Building units: u runs left to right across the front in room columns (0 to 8), v up from the
ground, in the same unit. A projection maps (u, v) to picture pixels.
"""

import random

from svg import arc_points

GROUND_FLOOR = 0.5       # floor 1 is taller: the front door and the arched windows
FLOOR = 0.36             # every floor above, as the house map draws them against a room's width


def floor_bottom(floor):
    return 0.0 if floor == 1 else GROUND_FLOOR + (floor - 2) * FLOOR


def floor_top(floor):
    return floor_bottom(floor + 1)


# The parts of the front: (left, right, top floor), and where their windows stand.
MAIN = (0.0, 8.0, 21)
LEFT_TOWER = (-0.15, 1.15, 25)
RIGHT_TOWER = (6.85, 8.15, 25)
CENTRE_TOWER = (2.9, 5.1, 30)
MAIN_WINDOWS = (1.5, 2.5, 5.5, 6.5)
CENTRE_WINDOWS = (3.35, 4.0, 4.65)
DOOR = (3.79, 4.21)
CORNICE = 0.12
SPIRE = 2.3                # the side towers' pointed roofs
ATTIC = 2.1                # the centre tower's roof, which holds the attic (floor 31)
FINIAL = 0.35
CHIMNEYS = (1.75, 6.25)
STOREY_BANDS = (2, 7, 12, 17, 22, 26)   # a heavier band of stone every five floors

MAIN_TOP = floor_top(MAIN[2])
SIDE_TOP = floor_top(LEFT_TOWER[2])
CENTRE_TOP = floor_top(CENTRE_TOWER[2])
HEIGHT = CENTRE_TOP + CORNICE + ATTIC + FINIAL
LEFT_EDGE = LEFT_TOWER[0] - 0.1
RIGHT_EDGE = RIGHT_TOWER[1] + 0.1
WIDTH = RIGHT_EDGE - LEFT_EDGE

OUTLINE = "#0c0a10"
STONE = "#4e4660"
LIT_CORE = "#ffd98a"


def is_lit(part, floor, column):
    """The same windows are lit from every point of view: the whole ground floor, the attic, and
    about one window in six of the rest."""
    if floor == 1:
        return True
    return random.Random(f"{part}/{floor}/{column}").random() < 0.13


class FrontView:
    """The front seen straight on: ground at (x, ground) in pixels, scale pixels per unit."""

    def __init__(self, x, ground, scale):
        self.x, self.ground, self.scale = x - LEFT_EDGE * scale, ground, scale

    def pt(self, u, v):
        return (self.x + u * self.scale, self.ground - v * self.scale)

    def local_scale(self, u, v):
        return self.scale


class LookUpView:
    """The front seen from its foot, looking up: the facade narrows and its floors crowd together
    towards the top, as seen from the front door. A projective map, so straight edges stay straight."""

    def __init__(self, centre_x, bottom_y, bottom_v, top_y, top_v, scale, rise):
        self.cx, self.rise, self.k = centre_x, rise, scale * (1 + rise * bottom_v)
        # Vertical: bottom_v lands on bottom_y and top_v on top_y.
        f = lambda v: v / (1 + rise * v)
        self.m = (bottom_y - top_y) / (f(top_v) - f(bottom_v))
        self.by = bottom_y + self.m * f(bottom_v)

    def pt(self, u, v):
        d = 1 + self.rise * v
        return (self.cx + self.k * (u - 4.0) / d, self.by - self.m * v / d)

    def local_scale(self, u, v):
        return self.k / (1 + self.rise * v)


class Painter:
    """Draws the mansion's parts into an Svg through a projection."""

    def __init__(self, svg, view, glow=True):
        self.svg, self.view, self.glow = svg, view, glow
        svg.linear("m-wall", [(0, "#1e1a28"), (0.5, "#2a2434"), (1, "#241f2e")])
        # A round tower: lit from the moon's side, in shade round the other.
        svg.linear("m-tower", [(0, "#1a1622"), (0.3, "#2e2a3a"), (0.55, "#3a3446"), (0.85, "#241f2e"), (1, "#14111a")],
                   0, 0, 1, 0)
        svg.linear("m-centre", [(0, "#28222f"), (0.5, "#3a3244"), (1, "#241f2e")], 0, 0, 1, 0)
        svg.linear("m-slateL", [(0, "#14161f"), (1, "#1f2230")], 0, 0, 1, 0)
        svg.linear("m-slateR", [(0, "#2c3042"), (1, "#1a1c28")], 0, 0, 1, 0)
        svg.linear("m-lit", [(0, "#ffd77a"), (0.6, "#f0a040"), (1, "#b8602a")])
        svg.linear("m-dark", [(0, "#2a3458"), (1, "#0c0f20")])
        svg.radial("m-glow", [(0, "#ffb457", 0.45), (0.5, "#e08a3c", 0.16), (1, "#e08a3c", 0)])

    # Geometry helpers in building units.
    def px(self, u, v):
        return self.view.local_scale(u, v)

    def quad(self, l, b, r, t, fill, stroke=None, width=1.0, opacity=1):
        p = self.view.pt
        self.svg.polygon([p(l, b), p(r, b), p(r, t), p(l, t)], fill, stroke, width, opacity)

    def shape(self, points, fill, stroke=None, width=1.0, opacity=1):
        self.svg.polygon([self.view.pt(u, v) for u, v in points], fill, stroke, width, opacity)

    def line(self, points, stroke, width):
        self.svg.polyline([self.view.pt(u, v) for u, v in points], stroke, width)

    def stroke_width(self, u, v):
        return max(0.35, min(2.0, self.px(u, v) * 0.03))

    # The parts.
    def wall(self, part, fill):
        l, r, top = part
        height = floor_top(top)
        self.quad(l, 0, r, height, fill, OUTLINE, self.stroke_width((l + r) / 2, 0))
        scale = self.px((l + r) / 2, height / 2)
        for floor in range(2, top + 1):
            v = floor_bottom(floor)
            if floor in STOREY_BANDS and scale >= 6:
                self.quad(l, v - 0.03, r, v + 0.03, STONE, OUTLINE, self.stroke_width(l, v) * 0.5)
            elif scale >= 45:   # a string course at every floor, where the stones can be told apart
                self.quad(l, v - 0.015, r, v + 0.015, STONE, opacity=0.4)

    def quoins(self, part):
        l, r, top = part
        if self.px((l + r) / 2, 0) < 45:
            return
        height, v, n = floor_top(top), 0.0, 0
        while v < height - 0.05:
            step = min(0.12, height - v)
            w = 0.16 if n % 2 == 0 else 0.1
            for left in (l, r - w):
                self.quad(left, v + 0.01, left + w, v + step - 0.01, STONE, opacity=0.6)
            v, n = v + step, n + 1

    def window(self, u, floor, part, column, width=0.3, arched=False):
        lit = is_lit(part, floor, column)
        bottom = floor_bottom(floor) + (0.08 if floor == 1 else 0.07)
        height = 0.26 if floor == 1 else (0.12 if arched else 0.21)
        l, r = u - width / 2, u + width / 2
        scale = self.px(u, bottom)
        if scale < 7:   # a far house shows only its lit windows
            if lit:
                self.quad(l, bottom, r, bottom + height, "#ffc860")
            return
        if lit and self.glow and scale >= 18:
            cx, cy = self.view.pt(u, bottom + height / 2)
            self.svg.circle(cx, cy, width * scale * 1.6, "url(#m-glow)")
        fill = "url(#m-lit)" if lit else "url(#m-dark)"
        if scale < 16:
            self.quad(l, bottom, r, bottom + height, "#f4b450" if lit else "#1a1d30")
            return
        sw = self.stroke_width(u, bottom)
        outline = [(l, bottom), (r, bottom), (r, bottom + height)]
        if arched:
            outline += [(u + x, bottom + height + y) for x, y in arc_points(0, 0, width / 2, width / 2, 0, 180, 10)]
        outline.append((l, bottom + height))
        if scale >= 50:   # the stone surround
            m = 0.035
            surround = [(x + (m if x > u else -m), y + (m if y > bottom else -m)) for x, y in outline]
            self.shape(surround, STONE, OUTLINE, sw * 0.6)
        self.shape(outline, fill, OUTLINE if lit or scale >= 50 else "#1a1622", sw)
        top = bottom + height + (width / 2 if arched else 0)
        if scale >= 22:   # mullion and transom
            self.line([(u, bottom), (u, top)], OUTLINE, sw * 0.8)
            self.line([(l, bottom + height * 0.55), (r, bottom + height * 0.55)], OUTLINE, sw * 0.8)
        if scale >= 30:   # the sill
            self.quad(l - 0.04, bottom - 0.03, r + 0.04, bottom, STONE, OUTLINE, sw * 0.5)

    def windows(self, part, columns, part_id, first_floor=1):
        for floor in range(first_floor, part[2] + 1):
            for column, u in enumerate(columns):
                # The round towers' windows are arched, as the rooftop shows them.
                arched = floor == 1 or part_id in (1, 3)
                self.window(u, floor, part_id, column, 0.34 if part_id != 2 else 0.3, arched=arched)

    def parapet(self, l, r, v):
        sw = self.stroke_width((l + r) / 2, v)
        self.quad(l - 0.05, v, r + 0.05, v + 0.1, "#2a2434", OUTLINE, sw)
        if self.px((l + r) / 2, v) < 6:
            return
        n = max(2, round((r - l) / 0.3))
        for i in range(n):
            a = l + (r - l) * i / n
            self.quad(a, v + 0.1, a + (r - l) / n * 0.55, v + 0.22, "#2a2434", OUTLINE, sw)

    def cornice(self, l, r, v):
        self.quad(l - 0.08, v, r + 0.08, v + CORNICE, "#3c3448", OUTLINE, self.stroke_width((l + r) / 2, v))

    def roof(self, l, r, base, height, overhang):
        """A pointed slate roof, its shaded half left: gives its middle, apex and stroke width."""
        mid, apex = (l + r) / 2, base + height
        sw = self.stroke_width(mid, base)
        self.shape([(l - overhang, base), (mid, base), (mid, apex)], "url(#m-slateL)", OUTLINE, sw)
        self.shape([(mid, base), (r + overhang, base), (mid, apex)], "url(#m-slateR)", OUTLINE, sw)
        return mid, apex, sw

    def spire(self, part):
        base = SIDE_TOP + CORNICE
        mid, apex, sw = self.roof(part[0], part[1], base, SPIRE, 0.06)
        if self.px(mid, base) >= 14:   # a dormer in the spire
            d = base + 0.25
            self.shape([(mid - 0.12, d), (mid + 0.12, d), (mid + 0.12, d + 0.2), (mid, d + 0.32), (mid - 0.12, d + 0.2)],
                       "#2a2434", OUTLINE, sw * 0.7)
            self.quad(mid - 0.06, d + 0.03, mid + 0.06, d + 0.19, "url(#m-dark)", OUTLINE, sw * 0.5)
        self.line([(mid, apex), (mid, apex + FINIAL * 0.7)], OUTLINE, max(0.6, sw * 1.2))

    def attic(self):
        base = CENTRE_TOP + CORNICE
        mid, apex, sw = self.roof(CENTRE_TOWER[0], CENTRE_TOWER[1], base, ATTIC, 0.15)
        # The attic's round window, always lit.
        cv, radius = base + 0.5, 0.2
        if self.glow and self.px(mid, cv) >= 12:
            cx, cy = self.view.pt(mid, cv)
            self.svg.circle(cx, cy, radius * self.px(mid, cv) * 2.4, "url(#m-glow)")
        ring = [(mid + x, cv + y) for x, y in arc_points(0, 0, radius + 0.05, radius + 0.05, 0, 360, 24)]
        self.shape(ring, STONE, OUTLINE, sw * 0.7)
        disc = [(mid + x, cv + y) for x, y in arc_points(0, 0, radius, radius, 0, 360, 24)]
        self.shape(disc, "url(#m-lit)" if self.px(mid, cv) >= 7 else "#ffc860", OUTLINE, sw * 0.6)
        if self.px(mid, cv) >= 16:
            self.line([(mid, cv - radius), (mid, cv + radius)], OUTLINE, sw * 0.7)
            self.line([(mid - radius, cv), (mid + radius, cv)], OUTLINE, sw * 0.7)
        # The finial with its cross.
        top = apex + FINIAL
        width = max(0.6, sw * 1.2)
        self.line([(mid, apex), (mid, top)], OUTLINE if self.px(mid, apex) < 10 else "#3a3448", width)
        self.line([(mid - 0.1, top - 0.12), (mid + 0.1, top - 0.12)], OUTLINE if self.px(mid, apex) < 10 else "#3a3448", width)

    def chimney(self, u):   # brick, as the rooftop shows the one beside the left tower
        sw = self.stroke_width(u, MAIN_TOP)
        self.quad(u - 0.11, MAIN_TOP, u + 0.11, MAIN_TOP + 0.55, "#4a2824", OUTLINE, sw)
        self.quad(u - 0.14, MAIN_TOP + 0.5, u + 0.14, MAIN_TOP + 0.6, "#5a3a34", OUTLINE, sw)

    def entrance(self):
        l, r = DOOR
        mid, spring = (l + r) / 2, 0.3
        scale = self.px(mid, 0)
        sw = self.stroke_width(mid, 0)
        if self.glow and scale >= 10:
            cx, cy = self.view.pt(mid, 0.22)
            self.svg.circle(cx, cy, 0.9 * scale, "url(#m-glow)")
        arch = [(l, 0), (r, 0)] + [(mid + x, spring + y) for x, y in arc_points(0, 0, (r - l) / 2, (r - l) / 2, 0, 180, 12)]
        if scale >= 12:
            surround = [(x + (0.05 if x > mid else -0.05), y + (0.05 if y > 0.01 else 0)) for x, y in arch]
            self.shape(surround, STONE, OUTLINE, sw * 0.7)
        self.shape(arch, "#1a0e0c", OUTLINE, sw)
        # Fanlight above the door, lit from inside; the door below it.
        fan = [(l + 0.03, spring)] + [(mid + x, spring + y) for x, y in
                                      arc_points(0, 0, (r - l) / 2 - 0.03, (r - l) / 2 - 0.03, 0, 180, 10)]
        self.shape(fan, "url(#m-lit)", OUTLINE, sw * 0.6)
        self.quad(l + 0.03, 0, r - 0.03, spring - 0.02, "#5a2418", OUTLINE, sw * 0.8)
        if scale >= 20:
            self.line([(mid, 0), (mid, spring - 0.02)], OUTLINE, sw * 0.8)
            for side in (l - 0.12, r + 0.12):   # the two lanterns
                self.quad(side - 0.035, 0.22, side + 0.035, 0.32, "#ffe2a0", OUTLINE, sw * 0.5)
        # The steps.
        self.quad(l - 0.2, -0.04, r + 0.2, 0.0, "#5a5464", OUTLINE, sw * 0.6)
        self.quad(l - 0.28, -0.08, r + 0.28, -0.04, "#6a6474", OUTLINE, sw * 0.6)

    def draw(self):
        self.svg.comment("the mansion: main block, end towers, centre tower with the attic")
        for u in CHIMNEYS:
            self.chimney(u)
        self.wall(MAIN, "url(#m-wall)")
        self.windows(MAIN, MAIN_WINDOWS, 0)
        self.parapet(MAIN[0], MAIN[1], MAIN_TOP)
        for part_id, tower in ((1, LEFT_TOWER), (3, RIGHT_TOWER)):
            self.wall(tower, "url(#m-tower)")
            self.windows(tower, ((tower[0] + tower[1]) / 2,), part_id)
            self.cornice(tower[0], tower[1], SIDE_TOP)
            self.spire(tower)
        self.wall(CENTRE_TOWER, "url(#m-centre)")
        self.quoins(CENTRE_TOWER)
        self.windows(CENTRE_TOWER, CENTRE_WINDOWS, 2, first_floor=2)
        for column, u in ((0, CENTRE_WINDOWS[0]), (2, CENTRE_WINDOWS[2])):
            self.window(u, 1, 2, column, 0.28, arched=True)
        self.entrance()
        self.cornice(CENTRE_TOWER[0], CENTRE_TOWER[1], CENTRE_TOP)
        self.attic()


def silhouette(svg, view, fill, lit="#ffc860"):
    """The mansion's outline as one shape, with its lit windows as dots: for a logo."""
    p = view.pt
    base_side, base_centre = SIDE_TOP + CORNICE, CENTRE_TOP + CORNICE
    ml, mr = (LEFT_TOWER[0] + LEFT_TOWER[1]) / 2, (RIGHT_TOWER[0] + RIGHT_TOWER[1]) / 2
    cm = (CENTRE_TOWER[0] + CENTRE_TOWER[1]) / 2
    outline = [
        (LEFT_TOWER[0], 0), (LEFT_TOWER[0], SIDE_TOP), (LEFT_TOWER[0] - 0.06, base_side), (ml, base_side + SPIRE),
        (LEFT_TOWER[1] + 0.06, base_side), (LEFT_TOWER[1], SIDE_TOP), (LEFT_TOWER[1], MAIN_TOP + 0.22),
        (CENTRE_TOWER[0], MAIN_TOP + 0.22), (CENTRE_TOWER[0], CENTRE_TOP), (CENTRE_TOWER[0] - 0.15, base_centre),
        (cm, base_centre + ATTIC), (CENTRE_TOWER[1] + 0.15, base_centre), (CENTRE_TOWER[1], CENTRE_TOP),
        (CENTRE_TOWER[1], MAIN_TOP + 0.22), (RIGHT_TOWER[0], MAIN_TOP + 0.22), (RIGHT_TOWER[0], SIDE_TOP),
        (RIGHT_TOWER[0] - 0.06, base_side), (mr, base_side + SPIRE), (RIGHT_TOWER[1] + 0.06, base_side),
        (RIGHT_TOWER[1], SIDE_TOP), (RIGHT_TOWER[1], 0),
    ]
    svg.polygon([p(u, v) for u, v in outline], fill, "#7a6aa0", 0.6)
    for u in CHIMNEYS:
        svg.polygon([p(u - 0.11, MAIN_TOP), p(u + 0.11, MAIN_TOP), p(u + 0.11, MAIN_TOP + 0.6),
                     p(u - 0.11, MAIN_TOP + 0.6)], fill)
    dot = view.local_scale(0, 0) * 0.22
    for floor in range(2, 31):
        for part_id, columns, top in ((0, MAIN_WINDOWS, 21), (1, (ml,), 25), (3, (mr,), 25), (2, CENTRE_WINDOWS, 30)):
            for column, u in enumerate(columns):
                # At this size one lit window in three still shows.
                if floor <= top and is_lit(part_id, floor, column) and (floor + column) % 3 == 0:
                    x, y = p(u, floor_bottom(floor) + 0.18)
                    svg.rect(x - dot / 2, y - dot / 2, dot, dot * 1.3, lit)
    x, y = p(cm, 0.2)
    svg.rect(x - dot, y - dot, dot * 2, dot * 2, lit)
    x, y = p(cm, base_centre + 0.5)
    svg.circle(x, y, dot * 0.8, lit)
