#!/usr/bin/env python3
"""Writes the pictures that show the mansion from outside into assets/pictures/, and the game's
desktop icon into packaging/.

    python3 tools/pictures/make_mansion_pictures.py [--out DIR]

Each scene draws the one model of mansion.py from its own point of view. Standard library only;
fixed seeds, so a second run writes the same bytes.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

import mansion  # noqa: E402
from mansion import FrontView, LookUpView, Painter  # noqa: E402
from svg import Svg, bare_tree, bat, cloud, moon, num, stars, write_pictures  # noqa: E402


def mansion_night():
    """The arrival scene (stretched over 753 x 537 pixels) and the Hall of Fame's background (its
    top-left 491 x 455 pixels, under white names): the house stands on the right, dark sky left."""
    svg = Svg(753, 537)
    svg.rect(0, 0, 753, 537, svg.linear("sky", [(0, "#03040a"), (0.55, "#070a1a"), (1, "#1a2044")], 0, 0, 1, 0.6))
    stars(svg, 11, 70, (0, 0, 753, 420), keep_out=((430, 20, 330, 470),))
    moon(svg, 700, 50, 22)
    cloud(svg, 610, 22, 48, "#2a2e4a", 0.8)
    cloud(svg, 250, 120, 60, "#141830", 0.7)
    cloud(svg, 700, 118, 34, "#252a46", 0.7)
    # Far hills, then the hill the house stands on.
    svg.path("M0 430 Q140 392 300 412 T560 404 T753 396 V537 H0 Z", "#111824")
    svg.path("M0 470 Q200 452 380 470 Q520 484 753 470 V537 H0 Z", svg.linear("hill", [(0, "#101a1a"), (1, "#070b0c")]))
    view = FrontView(448, 478, 34.5)
    Painter(svg, view).draw()
    # The path from the front door down to the gate.
    dx, dy = view.pt(4.0, 0)
    svg.path(f"M{num(dx - 12)} {num(dy + 3)} C{num(dx - 30)} 500 {num(dx - 120)} 492 {num(dx - 190)} 510 "
             f"L{num(dx - 250)} 537 L{num(dx - 130)} 537 C{num(dx - 90)} 512 {num(dx - 5)} 505 {num(dx + 12)} {num(dy + 3)} Z",
             svg.linear("path", [(0, "#3a3846"), (1, "#5a5868")]))
    # Mist lying on the ground before the house.
    mist = svg.radial("mist", [(0, "#9aa4c8", 0.3), (1, "#9aa4c8", 0)])
    for cx, cy, rx in ((560, 486, 280), (200, 480, 240), (660, 472, 160)):
        svg.ellipse(cx, cy, rx, 20, mist)
    bare_tree(svg, 48, 500, 190, lean=1, colour="#020306")
    # The iron fence along the road.
    for x in range(4, 753, 11):
        svg.polygon([(x - 1.1, 530), (x - 1.1, 494), (x, 489), (x + 1.1, 494), (x + 1.1, 530)], "#06070b")
    svg.rect(0, 500, 753, 3, "#06070b")
    svg.rect(0, 520, 753, 3, "#06070b")
    svg.rect(0, 528, 753, 9, "#05060a")
    return svg


def menu_background():
    """The main menu's background, 457 x 321 (the window shows the top 239 rows). The title lies
    over the top 60 rows, the version label at rows 160 to 177 in the middle, the buttons from row
    200: the sky stays dark under both texts, and the house stands left, between title and buttons."""
    svg = Svg(457, 321)
    svg.rect(0, 0, 457, 321, svg.linear("sky", [(0, "#04040c"), (0.4, "#0a0a1c"), (0.62, "#181228"), (1, "#1c1420")]))
    stars(svg, 5, 55, (0, 0, 457, 190), keep_out=((180, 150, 92, 34),))
    moon(svg, 372, 104, 13)
    cloud(svg, 300, 132, 26, "#1a1630", 0.8)
    cloud(svg, 418, 90, 22, "#1a1630", 0.7)
    # Far hills; the house's hill; the foreground the buttons stand on.
    svg.path("M0 196 Q90 184 170 192 T330 188 T457 190 V321 H0 Z", "#0c0c16")
    svg.path("M0 206 Q60 194 118 197 Q190 201 240 210 Q340 222 457 214 V321 H0 Z",
             svg.linear("hill", [(0, "#0e1414"), (1, "#06080a")]))
    view = FrontView(62, 198, 9.4)
    Painter(svg, view).draw()
    bare_tree(svg, 430, 214, 70, lean=-1)
    bare_tree(svg, 16, 206, 48, lean=1)
    for x, y, size in ((250, 98, 4), (268, 106, 3), (300, 80, 3.5)):
        bat(svg, x, y, size)
    return svg


def look_up_view():
    """The mansion seen from its foot, looking up (the view, 417 x 265): the front door's arch at
    the bottom, the centre tower and its attic roof at the top, the end towers' spires beside it."""
    svg = Svg(417, 265)
    svg.rect(0, 0, 417, 265, svg.linear("sky", [(0, "#0c0a1a"), (0.5, "#221c3a"), (1, "#2e2a4a")]))
    svg.ellipse(44, 60, 70, 40, svg.radial("flash", [(0, "#c8d4ff", 0.55), (1, "#c8d4ff", 0)]))
    for cx, cy, size, colour in ((30, 18, 40, "#3a3656"), (120, 10, 45, "#2c2846"), (300, 6, 50, "#2c2846"),
                                 (395, 30, 40, "#3a3656"), (20, 100, 30, "#2a2644"), (400, 110, 30, "#2a2644")):
        cloud(svg, cx, cy, size, colour, 0.9)
    svg.path("M40 22 L30 48 L40 50 L22 86 L28 88 L14 118", "none", "#b8c8ff", 5, 0.35)
    svg.path("M40 22 L30 48 L40 50 L22 86 L28 88 L14 118 M30 70 L42 78", "none", "#ffffff", 1.8)
    view = LookUpView(208.5, 265, 0.3, 6, mansion.HEIGHT, 64, 0.12)
    Painter(svg, view, glow=False).draw()
    for x, y, size in ((330, 40, 6), (352, 52, 4.5), (78, 140, 5)):
        bat(svg, x, y, size)
    return svg


def title_logo():
    """The title logo beside the game window's controls (168 x 105): the house crowns the title."""
    svg = Svg(168, 105)
    gold = svg.linear("gold", [(0, "#fff2b0"), (0.45, "#e8b44a"), (0.55, "#b87a22"), (1, "#f0c860")])
    house = svg.linear("house", [(0, "#3a3454"), (1, "#1c1828")])
    svg.circle(126, 16, 12, svg.radial("moon", [(0, "#fff8dc"), (0.7, "#e0d8b0"), (1, "#e0d8b0", 0)]))
    svg.comment("the mansion crowning the title")
    svg.path("M48 52 Q84 44 120 52 Z", "#14101e")
    mansion.silhouette(svg, FrontView(69, 52, 3.55), house)
    svg.comment("the title")
    svg.raw('<text x="6" y="46" font-family="DejaVu Serif" font-weight="bold" font-style="italic" font-size="15" '
            f'fill="{gold}" stroke="#5a1410" stroke-width="0.6">The</text>')
    svg.raw('<text x="84" y="79" text-anchor="middle" font-family="DejaVu Serif" font-weight="bold" font-size="29" '
            'fill="#3a0a0a" stroke="#3a0a0a" stroke-width="4" stroke-linejoin="round">Quorvane</text>')
    svg.raw('<text x="84" y="79" text-anchor="middle" font-family="DejaVu Serif" font-weight="bold" font-size="29" '
            f'fill="{gold}" stroke="#7a1e14" stroke-width="0.8">Quorvane</text>')
    svg.comment("ornamental rule")
    svg.path("M14 91 H74 M94 91 H154", "none", "#b87a22", 1.4)
    svg.path("M84 85 L90 91 L84 97 L78 91 Z", gold, "#7a1e14", 0.8)
    svg.circle(14, 91, 1.8, "#e8b44a")
    svg.circle(154, 91, 1.8, "#e8b44a")
    return svg


def app_icon():
    """The desktop's icon for the game (64 x 64): the silhouette under the moon."""
    svg = Svg(64, 64)
    sky = svg.linear("sky", [(0, "#0a0c24"), (1, "#2a2450")])
    svg.path("M12 2 H52 A10 10 0 0 1 62 12 V52 A10 10 0 0 1 52 62 H12 A10 10 0 0 1 2 52 V12 A10 10 0 0 1 12 2 Z", sky)
    svg.circle(50, 13, 6, svg.radial("moon", [(0, "#fffbe6"), (1, "#d9d2b0")], 0.4, 0.4, 0.6))
    mansion.silhouette(svg, FrontView(17.5, 57, 3.45), "#0b0912", lit="#ffc860")
    svg.path("M2.2 54 H61.8 A10 10 0 0 1 52 62 H12 A10 10 0 0 1 2.2 54 Z", "#05060a")
    svg.path("M12 2 H52 A10 10 0 0 1 62 12 V52 A10 10 0 0 1 52 62 H12 A10 10 0 0 1 2 52 V12 A10 10 0 0 1 12 2 Z",
             "none", "#05060f", 2)
    return svg


PICTURES = {
    "MansionNightPicture.svg": mansion_night,
    "MenuBackground.svg": menu_background,
    "LookUpView.svg": look_up_view,
    "TitleLogo.svg": title_logo,
}


def main(argv):
    if write_pictures(PICTURES, argv, __doc__.splitlines()[0]):
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        icon = os.path.normpath(os.path.join(root, "packaging", "quorvane.svg"))
        app_icon().write(icon)
        print(os.path.relpath(icon, root))


if __name__ == "__main__":
    main(sys.argv[1:])
