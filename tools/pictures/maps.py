#!/usr/bin/env python3
"""Draws the pictures of the two maps of the house into assets/pictures/:

  RoomJumpMapPicture.svg  640 x 550  the house in cross-section, every room under its click cell
  HouseMapPicture.svg     640 x 480  the front view, every window where the position marker sits
  PositionMarker.svg        9 x 7    the marker

The places below are the map windows' own, in pixels (twips / 15). Each room of the cross-section
carries the id room_FLOOR_ROOM and each window of the front view window_FLOOR_ROOM, so that the
tests can hold them against the cells and the marker table.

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
<linearGradient id="wall" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="#15121c"/><stop offset="0.5" stop-color="#2a2436"/><stop offset="1" stop-color="#15121c"/>
</linearGradient>
<linearGradient id="tower" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="#0e0c14"/><stop offset="0.6" stop-color="#2a2436"/><stop offset="1" stop-color="#15121c"/>
</linearGradient>
<linearGradient id="roof" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#0a0a12"/><stop offset="1" stop-color="#1c1c2a"/>
</linearGradient>
<linearGradient id="lit" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#ffd27a"/><stop offset="1" stop-color="#c0662a"/>
</linearGradient>
<linearGradient id="dark" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#1e2644"/><stop offset="1" stop-color="#0a0c18"/>
</linearGradient>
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
</defs>"""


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


def spire(out, cx, base, half, peak, cross=True):
    """A tower's crenellated parapet and pointed slate roof, as the mansion's towers have."""
    out.append(rect(cx - half - 2, base - 6, 2 * half + 4, 6, "#2a2436", ' stroke="#05040a" stroke-width="1"'))
    step = (2 * half + 4) / 6.0
    for i in range(6):
        out.append(rect(cx - half - 2 + i * step + 0.5, base - 10, step * 0.55, 4, "#2a2436",
                        ' stroke="#05040a" stroke-width="0.8"'))
    out.append('<path d="M%s %s L%s %s L%s %s Z" fill="url(#roof)" stroke="#05040a" stroke-width="1.5"/>'
               % (f(cx - half), f(base - 9), f(cx), f(peak), f(cx + half), f(base - 9)))
    for i in range(1, 4):
        y = peak + (base - 9 - peak) * i / 4.0
        w = half * i / 4.0
        out.append('<path d="M%s %s H%s" stroke="#262636" stroke-width="0.7"/>' % (f(cx - w), f(y), f(cx + w)))
    if cross:
        out.append('<path d="M%s %s V%s M%s %s H%s" stroke="#2a2a38" stroke-width="1.5"/>'
                   % (f(cx), f(peak), f(peak - 8), f(cx - 3), f(peak - 5), f(cx + 3)))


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

    # The stone shell of the house: main building, towers, rooftop box, basements, shaft, bottom.
    shell = ' stroke="#05040a" stroke-width="1.5"'
    out.append(rect(164, 172, 294, 276, "url(#wall)", shell))
    out.append(rect(164, 120, 41, 53, "url(#tower)", shell))
    out.append(rect(416, 120, 41, 53, "url(#tower)", shell))
    out.append(rect(202, 157.5, 39, 15.5, "url(#wall)", shell))
    out.append(rect(271, 54, 79, 119, "url(#tower)", shell))
    out.append(rect(0, 445, 166, 15, "url(#stone)", ' stroke="#05040a" stroke-width="1"'))
    out.append(rect(164, 445, 294, 30, "url(#stone)", shell))
    out.append(rect(344, 470, 41, 55, "url(#stone)", shell))
    out.append(rect(344, 534, 113, 16, "url(#stone)", shell))
    # The main roof: its parapet between the towers, and the rooftop box's little cornice.
    out.append(rect(164, 168, 294, 5, "#2a2436", ' stroke="#05040a" stroke-width="1"'))
    for x in range(243, 270, 5):
        out.append(rect(x, 163, 2.2, 5, "#2a2436", ' stroke="#05040a" stroke-width="0.6"'))
    for x in range(352, 414, 5):
        out.append(rect(x, 163, 2.2, 5, "#2a2436", ' stroke="#05040a" stroke-width="0.6"'))
    out.append(rect(240, 161.5, 32, 2, "#2a2436"))
    out.append(rect(350, 161.5, 66, 2, "#2a2436"))
    out.append(rect(200, 155.5, 43, 3, "#3a3448", ' stroke="#05040a" stroke-width="0.8"'))
    out.append(rect(250, 148, 6, 15, "#1c1620", ' stroke="#05040a" stroke-width="1"'))
    out.append(rect(388, 146, 6, 17, "#1c1620", ' stroke="#05040a" stroke-width="1"'))
    spire(out, 184.5, 121, 19, 90)
    spire(out, 436.5, 121, 19, 90)
    # The centre tower's roof, the attic under it.
    out.append('<path d="M266 57 L275 33 L310.5 8 L346 33 L355 57 Z" fill="url(#roof)" stroke="#05040a" '
               'stroke-width="1.5"/>')
    out.append('<path d="M275 33 H346" stroke="#3a3448" stroke-width="1.5"/>')
    out.append('<path d="M310.5 8 V1 M307.5 4 H313.5" stroke="#2a2a38" stroke-width="1.5"/>')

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
    out.append('<path id="room_31_3" d="M277 56 L281 40 H340 L344 56 Z" fill="#5a3a1e"/>')
    out.append('<path d="M281 40 L277 56 M291 40 V56 M310.5 40 V56 M330 40 V56" stroke="#3a220e" '
               'stroke-width="1"/>')
    out.append('<path d="M278 54.4 H343" stroke="#24160c" stroke-width="1.6"/>')
    out.append('<ellipse cx="310.5" cy="47" rx="10" ry="6" fill="url(#glow)"/>')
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


def window(out, ident, x, y, w, h, lit):
    out.append(rect(x, y, w, h, "url(#lit)" if lit else "url(#dark)",
                    ' id="%s" stroke="#05040a" stroke-width="0.9"' % ident))
    out.append('<path d="M%s %s V%s M%s %s H%s" stroke="#1a1010" stroke-width="0.7"/>'
               % (f(x + w / 2), f(y), f(y + h), f(x), f(y + h * 0.45), f(x + w)))
    if lit:
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#glow)"/>'
                   % (f(x + w / 2), f(y + h / 2), f(w * 1.1), f(h * 1.1)))


def front_view():
    rng = random.Random(1031)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480" viewBox="0 0 640 480">', DEFS]
    sky(out, 640, 480, rng, (560, 74))
    out.append('<path d="M0 452 Q90 424 170 440 L460 440 Q540 420 640 436 V480 H0 Z" fill="#080c14"/>')

    wall = ' stroke="#05040a" stroke-width="1.5"'
    # Main building, floors 1 to 21.
    out.append(rect(163, 172, 294, 280, "url(#wall)", wall))
    for floor in range(2, 22):
        y = MARKER_TOP[floor] / 15.0 + PICTURE_TOP + 9.5
        out.append('<path d="M163.8 %s H456.2" stroke="#3a3448" stroke-width="1"/>' % f(y))
    # The roof between the towers: a parapet, chimneys and the rooftop box.
    out.append(rect(161, 167, 298, 6, "#2a2436", ' stroke="#05040a" stroke-width="1.2"'))
    for x in range(240, 275, 5):
        out.append(rect(x, 160, 2.4, 7, "#2a2436", ' stroke="#05040a" stroke-width="0.6"'))
    for x in range(346, 414, 5):
        out.append(rect(x, 160, 2.4, 7, "#2a2436", ' stroke="#05040a" stroke-width="0.6"'))
    out.append(rect(238, 158, 37, 2.4, "#2a2436"))
    out.append(rect(344, 158, 73, 2.4, "#2a2436"))
    out.append(rect(252, 143, 7, 17, "#1c1620", ' stroke="#05040a" stroke-width="1.2"'))
    out.append(rect(249.5, 139, 12, 5, "#2a2230", ' stroke="#05040a" stroke-width="1"'))
    out.append(rect(390, 141, 7, 19, "#1c1620", ' stroke="#05040a" stroke-width="1.2"'))
    out.append(rect(387.5, 137, 12, 5, "#2a2230", ' stroke="#05040a" stroke-width="1"'))
    out.append(rect(203, 156.5, 36, 16, "url(#wall)", wall))
    out.append('<path d="M200 157 L221 148 L242 157 Z" fill="url(#roof)" stroke="#05040a" stroke-width="1.2"/>')
    # The side towers to floor 25 and the centre tower to floor 30, the attic in its roof.
    out.append(rect(163, 118, 39, 55, "url(#tower)", wall))
    out.append(rect(417, 118, 39, 55, "url(#tower)", wall))
    spire(out, 182.5, 119, 18, 82)
    spire(out, 436.5, 119, 18, 82)
    out.append(rect(276, 58, 67, 115, "url(#tower)", wall))
    for floor in range(23, 31):
        y = MARKER_TOP[floor] / 15.0 + PICTURE_TOP + 9.3
        out.append('<path d="M276.8 %s H342.2" stroke="#3a3448" stroke-width="0.8"/>' % f(y))
    out.append('<path d="M269 60 L278 36 L309.5 10 L341 36 L350 60 Z" fill="url(#roof)" stroke="#05040a" '
               'stroke-width="1.5"/>')
    out.append('<path d="M278 36 H341 M273.5 48 H345.5" stroke="#262636" stroke-width="0.8"/>')
    out.append('<path d="M309.5 10 V2 M306.5 5 H312.5" stroke="#2a2a38" stroke-width="1.5"/>')
    out.append('<path d="M299 58 V47 L308.5 39 L318 47 V58 Z" fill="#221e2c" stroke="#05040a" stroke-width="1"/>')

    # Every window the marker sits on, one for each room the front view shows.
    places = ([(fl, r) for fl in range(2, 22) for r in (9, 8, 6, 3, 1, 4, 5, 7)]
              + [(1, r) for r in (9, 8, 6, 3, 4, 5, 7)]
              + [(fl, r) for fl in range(22, 31) for r in (3, 1)]
              + [(fl, r) for fl in range(22, 26) for r in (9, 7)] + [(22, 8)])
    for fl, r in places:
        x, y = marker_at(fl, r)
        window(out, "window_%d_%d" % (fl, r), x - 1.5, y - 1, 12, 9, rng.random() < 0.42)
    ax, ay = marker_at(31, 3)
    window(out, "window_31_3", ax - 1.5, ay - 1.5, 12, 10, True)
    # The front door of the entrance hall, room 2 of floor 1.
    dx, dy = marker_at(1, 2)
    out.append('<path id="window_1_2" d="M%s 452 V%s A8 8 0 0 1 %s %s V452 Z" fill="url(#lit)" stroke="#05040a" '
               'stroke-width="1"/>' % (f(dx - 3.5), f(dy + 1), f(dx + 12.5), f(dy + 1)))
    out.append('<path d="M%s %s V452" stroke="#3a1a0c" stroke-width="1"/>' % (f(dx + 4.5), f(dy - 7)))
    out.append('<ellipse cx="%s" cy="452" rx="22" ry="9" fill="url(#glow)"/>' % f(dx + 4.5))
    out.append(rect(dx - 7, 451.5, 23, 3, "#2a2834", ' stroke="#05040a" stroke-width="0.8"'))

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
