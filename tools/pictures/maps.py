#!/usr/bin/env python3
"""Draws the pictures of the two maps of the house into assets/pictures/:

  RoomJumpMapPicture.svg  640 x 550  the house in cross-section, every room under its click cell
  HouseMapPicture.svg     640 x 480  the front view, every window where the position marker sits
  PositionMarker.svg        9 x 7    the marker

The places below are the map windows' own, in pixels (twips / 15). Each room of the cross-section
carries the id room_FLOOR_ROOM and each window of the front view window_FLOOR_ROOM, so that the
tests can hold them against the cells and the marker table.

The house is the one mansion of the other pictures: an end tower on each side from the ground to
floor 25 under a pointed roof, the centre tower from the front door to floor 30 with the attic
under its roof, the main block of 21 floors between them with its parapet and two chimneys, and
the same windows lit. Across the front a room column is 36 pixels wide (u, from the main block's
left edge); the floors and the attic stand where the cells and the marker table put them.

  tools/pictures/maps.py
"""

import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures")

# ---- Shared look: the night, the stone, the lit and dark windows of the other house pictures ----

DEFS = """<defs>
<linearGradient id="sky" x1="0" y1="0" x2="0.4" y2="1">
<stop offset="0" stop-color="#03040a"/><stop offset="0.6" stop-color="#080b1c"/><stop offset="1" stop-color="#1a2044"/>
</linearGradient>
<radialGradient id="moon" cx="0.4" cy="0.4" r="0.6">
<stop offset="0" stop-color="#fffbe6"/><stop offset="1" stop-color="#d9d2b0"/>
</radialGradient>
<radialGradient id="halo" cx="0.5" cy="0.5" r="0.5">
<stop offset="0" stop-color="#aab4ff" stop-opacity="0.3"/><stop offset="1" stop-color="#aab4ff" stop-opacity="0"/>
</radialGradient>
<linearGradient id="hill" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#0c1416"/><stop offset="1" stop-color="#050808"/>
</linearGradient>
<linearGradient id="earth" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#1e150e"/><stop offset="1" stop-color="#0b0806"/>
</linearGradient>
<linearGradient id="stone" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#3a3340"/><stop offset="1" stop-color="#241f2a"/>
</linearGradient>
<linearGradient id="parchment" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#efe3c2"/><stop offset="1" stop-color="#d8c698"/>
</linearGradient>
<linearGradient id="lamp" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#ffe2a0" stop-opacity="0.32"/><stop offset="1" stop-color="#ffe2a0" stop-opacity="0"/>
</linearGradient>
<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
<stop offset="0" stop-color="#ffb457" stop-opacity="0.4"/><stop offset="1" stop-color="#ffb457" stop-opacity="0"/>
</radialGradient>
<linearGradient id="m-wall" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#1e1a28"/><stop offset="0.5" stop-color="#2a2434"/><stop offset="1" stop-color="#241f2e"/>
</linearGradient>
<linearGradient id="m-tower" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="#241f2e"/><stop offset="0.45" stop-color="#353042"/><stop offset="1" stop-color="#1e1a28"/>
</linearGradient>
<linearGradient id="m-centre" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="#28222f"/><stop offset="0.5" stop-color="#3a3244"/><stop offset="1" stop-color="#241f2e"/>
</linearGradient>
<linearGradient id="m-slateL" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="#14161f"/><stop offset="1" stop-color="#1f2230"/>
</linearGradient>
<linearGradient id="m-slateR" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="#2c3042"/><stop offset="1" stop-color="#1a1c28"/>
</linearGradient>
<linearGradient id="m-lit" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#ffd77a"/><stop offset="0.6" stop-color="#f0a040"/><stop offset="1" stop-color="#b8602a"/>
</linearGradient>
<linearGradient id="m-dark" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#2a3458"/><stop offset="1" stop-color="#0c0f20"/>
</linearGradient>
<radialGradient id="m-glow" cx="0.5" cy="0.5" r="0.5">
<stop offset="0" stop-color="#ffb457" stop-opacity="0.45"/><stop offset="0.5" stop-color="#e08a3c" stop-opacity="0.16"/>
<stop offset="1" stop-color="#e08a3c" stop-opacity="0"/>
</radialGradient>
</defs>"""


# The mansion's parts across the front, in room columns (u), as the other pictures draw them.
LEFT_TOWER = (-0.15, 1.15)
RIGHT_TOWER = (6.85, 8.15)
CENTRE_TOWER = (2.9, 5.1)
MAIN_BLOCK = (0.0, 8.0)
CHIMNEYS = (1.75, 6.25)
STOREY_BANDS = (2, 7, 12, 17, 22, 26)
SPIRE = 83            # the end towers' roofs, in pixels
OUTLINE = "#0c0a10"
STONE = "#4e4660"


def X(u):
    return 165.5 + 36 * u


def is_lit(part, floor, column):
    """The windows lit in every picture of the house: the ground floor, the attic, and about one
    in six of the rest (part 0 the main block, 1 and 3 the end towers, 2 the centre tower)."""
    if floor == 1:
        return True
    return random.Random(f"{part}/{floor}/{column}").random() < 0.13


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def rect(x, y, w, h, fill, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"%s/>' % (f(x), f(y), f(w), f(h), fill, extra)


def sky(out, width, height, rng, moon):
    out.append(rect(0, 0, width, height, "url(#sky)"))
    for _ in range(70):
        out.append('<circle cx="%d" cy="%d" r="%s" fill="#dfe4ff" opacity="%s"/>'
                   % (rng.randrange(width), rng.randrange(int(height * 0.8)), rng.choice(["0.6", "0.8", "1.0"]),
                      f(rng.uniform(0.15, 0.9))))
    mx, my = moon
    out.append('<circle cx="%d" cy="%d" r="46" fill="url(#halo)"/>' % (mx, my))
    out.append('<circle cx="%d" cy="%d" r="17" fill="url(#moon)" stroke="#b8b090" stroke-width="0.8"/>' % (mx, my))
    out.append('<circle cx="%d" cy="%d" r="3" fill="#cfc7a4"/><circle cx="%d" cy="%d" r="2.2" fill="#cfc7a4"/>'
               % (mx - 5, my - 4, mx + 6, my + 5))
    out.append('<ellipse cx="%d" cy="%d" rx="70" ry="11" fill="#1c1e36" opacity="0.85"/>' % (mx - 30, my + 22))
    out.append('<ellipse cx="%d" cy="%d" rx="50" ry="8" fill="#24284a" opacity="0.7"/>' % (mx + 40, my + 34))


def tree(out, x, ground, s):
    """A bare tree against the sky."""
    pts = [(-4, 0), (-2, -40), (-14, -62), (-30, -70), (-29, -73), (-10, -66), (-1, -52), (2, -88), (20, -96),
           (21, -93), (6, -82), (3, -48), (18, -60), (32, -62), (32, -59), (20, -55), (4, -38), (5, 0)]
    d = " ".join("%s %s" % (f(x + px * s), f(ground + py * s)) for px, py in pts)
    out.append('<path d="M%s Z" fill="#020305"/>' % d)


def poly(out, points, fill, width=1.0, extra=""):
    out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
               % (" ".join("%s,%s" % (f(x), f(y)) for x, y in points), fill, OUTLINE, f(width), extra))


def box(out, x0, y0, x1, y1, fill, width=1.0, extra=""):
    poly(out, [(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, width, extra)


def pointed_roof(out, l, r, base, apex, finial, cross=False):
    mid = (l + r) / 2
    poly(out, [(l, base), (mid, base), (mid, apex)], "url(#m-slateL)", 1.1)
    poly(out, [(mid, base), (r, base), (mid, apex)], "url(#m-slateR)", 1.1)
    out.append('<path d="M%s %s V%s" stroke="%s" stroke-width="1.2"/>' % (f(mid), f(apex), f(apex - finial), OUTLINE))
    if cross:
        out.append('<path d="M%s %s H%s" stroke="%s" stroke-width="1.2"/>'
                   % (f(mid - 3.6), f(apex - finial + 4.3), f(mid + 3.6), OUTLINE))


def mansion(out, ground, main_top, side_top, centre_top, centre_apex, rooftop, section):
    """The mansion's outline, the rooftop box and the roofs; the floors' rooms or windows are the
    caller's. In the cross-section the centre tower's roof is the attic and has no cornice."""
    for u in CHIMNEYS:   # behind the parapet and the rooftop box
        box(out, X(u) - 4, main_top - 20, X(u) + 4, main_top, "#2e2838")
        box(out, X(u) - 5, main_top - 21.6, X(u) + 5, main_top - 18, "#3c3448")
    box(out, X(MAIN_BLOCK[0]), main_top, X(MAIN_BLOCK[1]), ground, "url(#m-wall)", 1.3)
    x0, x1 = X(MAIN_BLOCK[0]) - 1.8, X(MAIN_BLOCK[1]) + 1.8
    box(out, x0, main_top - 3.6, x1, main_top, "#2a2434", 0.9)
    merlons = 27
    for i in range(merlons):
        a = x0 + (x1 - x0) * i / merlons
        box(out, a, main_top - 7.9, a + (x1 - x0) / merlons * 0.55, main_top - 3.6, "#2a2434", 0.6)
    # The rooftop box over the room 8 column, where the roof can be walked on.
    bx0, by0, bx1 = rooftop
    box(out, bx0, by0, bx1, main_top, "url(#m-wall)", 1.1)
    box(out, bx0 - 1.5, by0 - 2.5, bx1 + 1.5, by0, "#3c3448", 0.8)
    for l, r in (LEFT_TOWER, RIGHT_TOWER):
        box(out, X(l), side_top, X(r), ground, "url(#m-tower)", 1.3)
        box(out, X(l) - 2.9, side_top - 4.3, X(r) + 2.9, side_top, "#3c3448", 1.0)
        base = side_top - 4.3
        pointed_roof(out, X(l) - 2.2, X(r) + 2.2, base, base - SPIRE, 8.8)
        mid, d = (X(l) + X(r)) / 2, base - 9
        poly(out, [(mid - 4.3, d), (mid + 4.3, d), (mid + 4.3, d - 7.2), (mid, d - 11.5), (mid - 4.3, d - 7.2)],
             "#2a2434", 0.7)
        box(out, mid - 2.2, d - 1.1, mid + 2.2, d - 6.8, "url(#m-dark)", 0.5)
    l, r = CENTRE_TOWER
    box(out, X(l), centre_top, X(r), ground, "url(#m-centre)", 1.3)
    base = centre_top
    if not section:
        box(out, X(l) - 2.9, centre_top - 4.3, X(r) + 2.9, centre_top, "#3c3448", 1.0)
        base = centre_top - 4.3
    pointed_roof(out, X(l) - 5.4, X(r) + 5.4, base, centre_apex, 12.6, cross=True)


# ---- The cross-section: the cells of the room-jump map -------------------------------------------

COLUMN_LEFT = {9: 166, 8: 202, 6: 238, 3: 274, 1: 310, 2: 310, 4: 346, 5: 382, 7: 418}
FLOOR_TOP = [None, 434, 420, 408, 394, 382, 368, 356, 342, 330, 316, 304, 290, 278, 264, 252, 238, 226, 212, 200,
             186, 174, 160, 148, 134, 122, 108, 96, 82, 70, 57]
# Cells off the grid: (floor, room) -> (left, top) in pixels; None keeps the grid's.
OFF_GRID = {(30, 3): (273, None), (30, 1): (None, 56), (29, 1): (308, None), (26, 3): (272, None),
            (19, 6): (236, None), (20, 4): (344, None), (20, 7): (416, None), (9, 7): (416, None),
            (5, 7): (416, None), (11, 1): (None, 302), (1, 4): (344, None), (1, 5): (380, None)}
B1_TOP, B2_TOP = 446, 460
B1 = [(21, 0, 37), (10, 36, 131), (1, 166, 37), (50, 202, 37), (52, 274, 37), (60, 310, 37), (61, 346, 17),
      (53, 362, 19), (54, 382, 37), (51, 418, 37)]
B2 = [(1, 202), (2, 238), (3, 274), (4, 310), (5, 346), (6, 382), (7, 418)]
SHAFT = [(-3, 472), (-4, 478), (-5, 486), (-10, 494), (-12, 500), (-15, 508), (-20, 514)]
SHAFT_LEFT, SHAFT_HEIGHT = 346, 9
BOTTOM_TOP = 536

ABOVE = ([(f_, r) for f_ in range(1, 22) for r in (9, 8, 6, 3, 1 if f_ > 1 else 2, 4, 5, 7)]
         + [(f_, r) for f_ in range(22, 31) for r in (3, 1)]
         + [(f_, r) for f_ in range(22, 26) for r in (9, 7)] + [(22, 8)])

WALLPAPERS = ["#5c1d21", "#4a2a1c", "#2e4232", "#5a4424", "#2c3450", "#4c2a3e", "#3c3a22", "#6a3a22"]
BASEMENT_STONES = ["#3e3a36", "#35302c", "#443c32", "#2f3034"]


def cell_place(floor, room):
    left, top = COLUMN_LEFT[room], FLOOR_TOP[floor]
    off = OFF_GRID.get((floor, room))
    if off:
        left = off[0] if off[0] is not None else left
        top = off[1] if off[1] is not None else top
    return left, top, 37, 13


def inside(grid, cell):
    """The room drawn: the grid's room within the cell, so that off-grid cells still hold it whole."""
    gx0, gy0, gx1, gy1 = grid
    cx, cy, cw, ch = cell
    return max(gx0, cx + 1), max(gy0, cy + 1), min(gx1, cx + cw - 1), min(gy1, cy + ch - 1)


def room(out, ident, x0, y0, x1, y1, paper, lit=True):
    w, h = x1 - x0, y1 - y0
    out.append('<g>')
    out.append(rect(x0, y0, w, h, paper, ' id="%s"' % ident))
    if lit:
        out.append(rect(x0, y0, w, h * 0.7, "url(#lamp)"))
        out.append(rect(x0 + w / 2 - 1, y0, 2, 1.2, "#ffe9b0"))
    out.append(rect(x0, y1 - 1.6, w, 1.6, "#24160c"))
    out.append('</g>')


def cross_section():
    rng = random.Random(31)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="640" height="550" viewBox="0 0 640 550">', DEFS]
    sky(out, 640, 446, rng, (70, 64))
    out.append('<path d="M0 446 V420 Q60 404 120 414 Q150 418 164 424 V446 Z" fill="url(#hill)"/>')
    out.append('<path d="M458 446 V426 Q520 408 580 416 Q620 420 640 412 V446 Z" fill="url(#hill)"/>')
    tree(out, 96, 424, 0.9)
    tree(out, 560, 418, 0.7)
    # The ground, the earth under it and the stones of the foundations.
    out.append(rect(0, 444, 640, 106, "url(#earth)"))
    out.append('<path d="M0 444.5 H640" stroke="#1d2a1c" stroke-width="1.5"/>')
    for _ in range(60):
        x, y = rng.randrange(0, 640), rng.randrange(462, 548)
        if 342 < x < 460 and y > 468:
            continue
        out.append('<ellipse cx="%d" cy="%d" rx="%s" ry="%s" fill="#2a2018" opacity="0.8"/>'
                   % (x, y, f(rng.uniform(1.5, 4)), f(rng.uniform(1, 2.2))))

    # The house: the mansion's outline above ground, then its basements, shaft and bottom level.
    mansion(out, 447, 172, 120, 57.5, 10, (202.5, 157.5, 240.5), section=True)
    out.append(rect(0, 445, 166, 15, "url(#stone)", ' stroke="#05040a" stroke-width="1"'))
    out.append(rect(160, 445, 299, 30, "url(#stone)", ' stroke="#05040a" stroke-width="1.5"'))
    out.append(rect(344, 470, 41, 55, "url(#stone)", ' stroke="#05040a" stroke-width="1.5"'))
    out.append(rect(344, 534, 113, 16, "url(#stone)", ' stroke="#05040a" stroke-width="1.5"'))

    # The rooms, each under its cell. A cell's right-hand and lower neighbours lie in front of it,
    # so a room ends where a neighbour placed off the grid begins.
    order = [9, 8, 6, 3, 1, 4, 5, 7]
    rooms = set(ABOVE)
    for (floor, rm) in ABOVE:
        left, top = COLUMN_LEFT[rm], FLOOR_TOP[floor]
        grid = (left + 2, top + 1, left + 36, top + 12)
        x0, y0, x1, y1 = inside(grid, cell_place(floor, rm))
        column = order.index(1 if rm == 2 else rm)
        for right in order[column + 1:]:
            right = 2 if (floor, right) == (1, 1) else right
            if (floor, right) in rooms:
                x1 = min(x1, cell_place(floor, right)[0])
                break
        if (floor - 1, rm) in rooms:
            y1 = min(y1, cell_place(floor - 1, rm)[1])
        paper = "#3a4660" if (floor, rm) == (22, 8) else rng.choice(WALLPAPERS)
        room(out, "room_%d_%d" % (floor, rm), x0, y0, x1, y1, paper)
    out.append('<g>')
    out.append('<path id="room_31_3" d="M276 56 L282 40 H337 L344 56 Z" fill="#5a3a1e"/>')
    out.append('<path d="M290 40 V56 M309.5 40 V56 M329 40 V56" stroke="#3a220e" stroke-width="1"/>')
    out.append('<path d="M277 54.4 H343" stroke="#24160c" stroke-width="1.6"/>')
    out.append('<ellipse cx="309.5" cy="47" rx="10" ry="6" fill="url(#glow)"/>')
    out.append('</g>')
    for rm, left, width in B1:
        x0 = 0 if left == 0 else left + 2
        room(out, "room_-1_%d" % rm, x0, B1_TOP + 1, left + width - 1, B1_TOP + 12, rng.choice(BASEMENT_STONES),
             lit=rm != 10)
    for x in range(48, 166, 22):   # the long corridor's lamps
        out.append('<ellipse cx="%d" cy="450" rx="5" ry="3" fill="url(#glow)"/>' % x)
    for rm, left in B2:
        room(out, "room_-2_%d" % rm, left + 2, B2_TOP + 1, left + 36, B2_TOP + 12, rng.choice(BASEMENT_STONES))
    # The deep shaft: one landing a level, each shown where it lies in front of the next.
    out.append(rect(SHAFT_LEFT + 2, 473, 34, 50, "#0c0b10"))
    for i, (fl, top) in enumerate(SHAFT):
        bottom = SHAFT[i + 1][1] if i + 1 < len(SHAFT) else top + SHAFT_HEIGHT
        room(out, "room_%d_61" % fl, SHAFT_LEFT + 2, top + 1, SHAFT_LEFT + 36, bottom - 0.6, "#3a3530", lit=False)
    out.append('<path d="M356 473 V523 M372 473 V523" stroke="#6a5a40" stroke-width="0.8"/>')
    for r, left in ((4, 346), (5, 382), (7, 418)):
        room(out, "room_-50_%d" % r, left + 2, BOTTOM_TOP + 1, left + 36, BOTTOM_TOP + 12, "#3c2f26")

    # The floor numbers along the right side.
    label = '<text x="%s" y="%s" font-family="DejaVu Sans" font-size="%s" fill="#c8c0d8">%s</text>'
    for floor in range(1, 26):
        out.append(label % (462, f(FLOOR_TOP[floor] + 10), 8, floor))
    for floor in range(26, 31):   # beside the centre tower, clear of the instructions
        out.append(label % (354, f(FLOOR_TOP[floor] + 10), 8, floor))
    out.append(label % (358, 52, 8, "31"))
    out.append(label % (462, f(B1_TOP + 10), 8, "-1"))
    out.append(label % (462, f(B2_TOP + 10), 8, "-2"))
    for fl, top in SHAFT:
        out.append(label % (388, f(top + 7), 6, fl))
    out.append(label % (462, f(BOTTOM_TOP + 10), 8, "-50"))

    # The parchment behind the instructions.
    out.append('<rect x="413" y="13" width="191" height="64" rx="4" fill="url(#parchment)" stroke="#6b5228" '
               'stroke-width="1.5"/>')
    out.append('</svg>')
    return "\n".join(out) + "\n"


# ---- The front view: the windows the position marker sits on -----------------------------------

MARKER_TOP = [None, 6465, 6270, 6060, 5880, 5685, 5475, 5280, 5085, 4905, 4695, 4515, 4305, 4110, 3915, 3720, 3525,
              3345, 3150, 2940, 2745, 2550, 2335, 2175, 1965, 1770, 1575, 1380, 1200, 1005, 810, 630]
MARKER_LEFT = {9: 2670, 8: 3225, 6: 3765, 3: 4305, 2: 4695, 1: 4845, 4: 5385, 5: 5925, 7: 6465}
ATTIC_LEFT = 4550
PICTURE_TOP = 6   # the picture lies 90 twips above the window's client area


def marker_at(floor, rm):
    left = (ATTIC_LEFT if floor == 31 else MARKER_LEFT[rm]) / 15.0
    return left, MARKER_TOP[floor] / 15.0 + PICTURE_TOP


def window(out, ident, x, y, w, h, lit, arched=False):
    if lit:
        out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#m-glow)"/>' % (f(x + w / 2), f(y + h / 2), f(w * 1.1)))
    fill = "url(#m-lit)" if lit else "url(#m-dark)"
    if arched:
        top = y + w / 2
        out.append('<path id="%s" d="M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" fill="%s" stroke="%s" stroke-width="0.8"/>'
                   % (ident, f(x), f(y + h), f(top), f(w / 2), f(w / 2), f(x + w), f(top), f(y + h), fill, OUTLINE))
    else:
        box(out, x, y, x + w, y + h, fill, 0.8, ' id="%s"' % ident)
    out.append('<path d="M%s %s V%s M%s %s H%s" stroke="%s" stroke-width="0.6"/>'
               % (f(x + w / 2), f(y), f(y + h), f(x), f(y + h * 0.55), f(x + w), OUTLINE))
    box(out, x - 1.4, y + h, x + w + 1.4, y + h + 1.1, STONE, 0.4)


def front_view():
    rng = random.Random(1031)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480" viewBox="0 0 640 480">', DEFS]
    sky(out, 640, 480, rng, (560, 74))
    out.append('<path d="M0 452 Q90 424 170 440 L460 440 Q540 420 640 436 V480 H0 Z" fill="#080c14"/>')

    ground = 449.5
    mansion(out, ground, 172, 120, 57.5, 12, (206, 157, 233), section=False)
    # A heavier band of stone every five floors, on the main block between the towers and on
    # each tower as high as it rises.
    def band_y(floor):
        return (MARKER_TOP[floor] + MARKER_TOP[floor - 1]) / 30.0 + PICTURE_TOP + 3.5
    for floor in STOREY_BANDS:
        spans = [(l, r, top) for l, r, top in ((LEFT_TOWER[1], CENTRE_TOWER[0], 21),
                                               (CENTRE_TOWER[1], RIGHT_TOWER[0], 21),
                                               (LEFT_TOWER[0], LEFT_TOWER[1], 25), (RIGHT_TOWER[0], RIGHT_TOWER[1], 25),
                                               (CENTRE_TOWER[0], CENTRE_TOWER[1], 30)) if floor <= top]
        for l, r, _ in spans:
            box(out, X(l), band_y(floor) - 1.1, X(r), band_y(floor) + 1.1, STONE, 0.5)

    # Every window the marker sits on, one for each room the front view shows, lit as in every
    # picture of the house; and the centre tower's window beside the front door.
    parts = {9: (1, 0), 8: (0, 0), 6: (0, 1), 3: (2, 0), 1: (2, 2), 4: (0, 2), 5: (0, 3), 7: (3, 0)}
    places = ([(fl, r) for fl in range(2, 22) for r in (9, 8, 6, 3, 1, 4, 5, 7)]
              + [(1, r) for r in (9, 8, 6, 3, 4, 5, 7)]
              + [(fl, r) for fl in range(22, 31) for r in (3, 1)]
              + [(fl, r) for fl in range(22, 26) for r in (9, 7)] + [(22, 8)])
    for fl, r in places:
        x, y = marker_at(fl, r)
        part, column = parts[r]
        arched = fl == 1 or (part in (1, 3) and fl > 21)
        window(out, "window_%d_%d" % (fl, r), x - 1.5, y - 1, 12, 9, is_lit(part, fl, column), arched)
    window(out, "centre_tower_floor_1", X(4.65) - 6, marker_at(1, 3)[1] - 1, 12, 9, True, True)
    # The attic's round window, always lit.
    ax, ay = marker_at(31, 3)
    cx, cy = ax + 4.5, ay + 3.5
    out.append('<circle cx="%s" cy="%s" r="14" fill="url(#m-glow)"/>' % (f(cx), f(cy)))
    out.append('<circle cx="%s" cy="%s" r="7.4" fill="%s" stroke="%s" stroke-width="0.7"/>'
               % (f(cx), f(cy), STONE, OUTLINE))
    out.append('<circle id="window_31_3" cx="%s" cy="%s" r="6.2" fill="url(#m-lit)" stroke="%s" stroke-width="0.6"/>'
               % (f(cx), f(cy), OUTLINE))
    out.append('<path d="M%s %s V%s M%s %s H%s" stroke="%s" stroke-width="0.6"/>'
               % (f(cx), f(cy - 6.2), f(cy + 6.2), f(cx - 6.2), f(cy), f(cx + 6.2), OUTLINE))
    # The front door under its lit fanlight, into the entrance hall (room 2 of floor 1).
    dx, dy = marker_at(1, 2)
    l, r = 301, 325
    mid, spring = (l + r) / 2, dy + 1
    out.append('<ellipse cx="%s" cy="%s" rx="30" ry="14" fill="url(#m-glow)"/>' % (f(mid), f(ground - 6)))
    out.append('<path d="M%s %s V%s A14 14 0 0 1 %s %s V%s Z" fill="%s" stroke="%s" stroke-width="0.8"/>'
               % (f(l - 1.8), f(ground), f(spring), f(r + 1.8), f(spring), f(ground), STONE, OUTLINE))
    out.append('<path id="window_1_2" d="M%s %s V%s A12 12 0 0 1 %s %s V%s Z" fill="#5a2418" stroke="%s" '
               'stroke-width="1"/>' % (f(l), f(ground), f(spring), f(r), f(spring), f(ground), OUTLINE))
    out.append('<path d="M%s %s A10.5 10.5 0 0 1 %s %s Z" fill="url(#m-lit)" stroke="%s" stroke-width="0.6"/>'
               % (f(l + 1.5), f(spring), f(r - 1.5), f(spring), OUTLINE))
    out.append('<path d="M%s %s V%s" stroke="%s" stroke-width="0.8"/>' % (f(mid), f(spring), f(ground), OUTLINE))
    out.append(rect(l - 6, ground - 0.5, r - l + 12, 2, "#5a5464", ' stroke="%s" stroke-width="0.5"' % OUTLINE))
    out.append(rect(l - 9, ground + 1.5, r - l + 18, 2, "#6a6474", ' stroke="%s" stroke-width="0.5"' % OUTLINE))

    # The grounds: the hill, the path to the door, the fence, the trees.
    out.append('<path d="M0 462 Q200 450 330 452 Q470 448 640 458 V480 H0 Z" fill="url(#hill)"/>')
    out.append('<path d="M%s 455 H%s Q%s 464 %s 480 H%s Q%s 466 %s 455 Z" fill="#2a2834" opacity="0.85"/>'
               % (f(dx - 4), f(dx + 13), f(dx + 20), f(dx + 40), f(dx - 2), f(dx + 6), f(dx - 4)))
    pickets = " ".join("M%d 476 V%d" % (x, 467 if x % 10 == 0 else 469) for x in range(0, 641, 5) if not 300 < x < 350)
    out.append('<path d="%s M0 471 H300 M350 471 H640" stroke="#020304" stroke-width="1.5"/>' % pickets)
    tree(out, 70, 466, 1.2)
    tree(out, 560, 462, 0.9)
    out.append('</svg>')
    return "\n".join(out) + "\n"


def marker():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="9" height="7" viewBox="0 0 9 7">\n'
            '<rect x="0.5" y="0.5" width="8" height="6" rx="1.2" fill="#e0201c" stroke="#fff4c0" '
            'stroke-width="1"/>\n'
            '<circle cx="4.5" cy="3.5" r="1.3" fill="#ffe45a"/>\n'
            '</svg>\n')


def main():
    for name, text in (("RoomJumpMapPicture.svg", cross_section()), ("HouseMapPicture.svg", front_view()),
                       ("PositionMarker.svg", marker())):
        with open(os.path.join(OUT, name), "w") as out:
            out.write(text)


if __name__ == "__main__":
    main()
