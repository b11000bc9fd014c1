#!/usr/bin/env python3
"""Writes the opening's and the About box's pictures into assets/pictures/.

    python3 tools/pictures/make_frontend_pictures.py [--out DIR]

The curtain's mansion, the splash's title and the About box's picture show the one house of
mansion.py beside this script (the arrival scene's and the main menu's, drawn with the helpers of
svg.py); the About box's background is the night sky over the grounds, dark under its two white
lines. Standard library only; fixed seeds, so a second run writes the same bytes. The outputs are
committed, so a build never runs it.
"""

import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

import mansion  # noqa: E402
from mansion import FrontView, Painter  # noqa: E402
from svg import Svg, bare_tree, cloud, moon, num, stars, write_pictures  # noqa: E402

GOLD = [(0, "#fff2b0"), (0.45, "#e8b44a"), (0.55, "#b87a22"), (1, "#f0c860")]
SKY = [(0, "#03040a"), (0.55, "#070a1a"), (1, "#1a2044")]


def title(svg, x, y, the_size, name_size, the_x):
    """The game's name in gold, "The" small above "Quorvane", as on the title logo."""
    gold = svg.linear("gold", GOLD)
    svg.comment("the name")
    svg.raw(f'<text x="{num(the_x)}" y="{num(y - name_size * 0.85)}" font-family="DejaVu Serif" font-weight="bold" '
            f'font-style="italic" font-size="{num(the_size)}" fill="{gold}" stroke="#5a1410" '
            f'stroke-width="{num(the_size / 30)}">The</text>')
    svg.raw(f'<text x="{num(x)}" y="{num(y)}" text-anchor="middle" font-family="DejaVu Serif" font-weight="bold" '
            f'font-size="{num(name_size)}" fill="#3a0a0a" stroke="#3a0a0a" stroke-width="{num(name_size / 8)}" '
            f'stroke-linejoin="round">Quorvane</text>')
    svg.raw(f'<text x="{num(x)}" y="{num(y)}" text-anchor="middle" font-family="DejaVu Serif" font-weight="bold" '
            f'font-size="{num(name_size)}" fill="{gold}" stroke="#7a1e14" stroke-width="{num(name_size / 45)}">'
            "Quorvane</text>")


def rule(svg, x, y, half, size):
    """The ornamental rule under the name: two lines and a gold diamond between them."""
    gold = svg.linear("gold", GOLD)
    svg.path(f"M{num(x - half)} {num(y)} H{num(x - size * 1.6)} M{num(x + size * 1.6)} {num(y)} H{num(x + half)}",
             "none", "#b87a22", size * 0.25)
    svg.path(f"M{num(x)} {num(y - size)} L{num(x + size)} {num(y)} L{num(x)} {num(y + size)} L{num(x - size)} {num(y)} Z",
             gold, "#7a1e14", size * 0.12)
    for end in (x - half, x + half):
        svg.circle(end, y, size * 0.32, "#e8b44a")


def curtain_mansion():
    """The picture the curtain raises from below and squeezes to nothing (249 x 341): the whole
    house straight on, under the moon, on its misty hill."""
    svg = Svg(249, 341)
    svg.rect(0, 0, 249, 341, svg.linear("sky", SKY, 0, 0, 1, 0.6))
    stars(svg, 23, 40, (0, 0, 249, 250), keep_out=((40, 20, 170, 300),))
    moon(svg, 212, 34, 13)
    cloud(svg, 40, 40, 20, "#1c2038", 0.8)
    cloud(svg, 214, 70, 16, "#252a46", 0.7)
    svg.path("M0 292 Q60 282 130 288 T249 284 V341 H0 Z", "#111824")
    svg.path("M0 310 Q90 300 170 306 Q210 310 249 304 V341 H0 Z", svg.linear("hill", [(0, "#101a1a"), (1, "#070b0c")]))
    view = FrontView(40, 312, 19.5)
    Painter(svg, view).draw()
    dx, dy = view.pt(4.0, 0)
    svg.path(f"M{num(dx - 5)} {num(dy + 1)} C{num(dx - 14)} 322 {num(dx - 50)} 326 {num(dx - 70)} 341 "
             f"L{num(dx - 30)} 341 C{num(dx - 18)} 330 {num(dx)} 322 {num(dx + 5)} {num(dy + 1)} Z",
             svg.linear("path", [(0, "#3a3846"), (1, "#5a5868")]))
    mist = svg.radial("mist", [(0, "#9aa4c8", 0.3), (1, "#9aa4c8", 0)])
    for cx, cy, rx in ((124, 316, 140), (30, 320, 70), (220, 322, 70)):
        svg.ellipse(cx, cy, rx, 10, mist)
    bare_tree(svg, 14, 330, 70, lean=1, colour="#020306")
    svg.rect(1, 1, 247, 339, "none", "#2a2436", 2)
    return svg


def title_picture():
    """The splash's title (520 x 400, the 1.3 : 1 the zoom draws it at) on the black splash: the
    house in silhouette under the moon, crowning the name."""
    svg = Svg(520, 400)
    house = svg.linear("house", [(0, "#3a3454"), (1, "#1c1828")])
    moon(svg, 356, 58, 20)
    svg.comment("the mansion crowning the name")
    svg.path("M170 222 Q260 206 350 222 Z", "#14101e")
    mansion.silhouette(svg, FrontView(202, 222, 14.2), house)
    title(svg, 260, 318, 34, 78, 92)
    rule(svg, 260, 356, 200, 13)
    return svg


def about_picture():
    """The About box's picture (290 x 136): the house under the moon beside the name, framed."""
    svg = Svg(290, 136)
    gold = svg.linear("gold", GOLD)
    svg.path("M7 1 H283 Q289 1 289 7 V129 Q289 135 283 135 H7 Q1 135 1 129 V7 Q1 1 7 1 Z",
             svg.linear("sky", SKY), gold, 2)
    stars(svg, 31, 24, (8, 6, 274, 80), keep_out=((18, 0, 90, 130),))
    moon(svg, 128, 28, 8)
    svg.path("M6 118 Q70 110 150 114 T284 112 V130 H6 Z", "#0c1014")
    Painter(svg, FrontView(22, 120, 8.0)).draw()
    title(svg, 206, 88, 15, 26, 152)
    rule(svg, 206, 104, 62, 5)
    svg.path("M5 9 Q5 5 9 5 H281 Q285 5 285 9 V127 Q285 131 281 131 H9 Q5 131 5 127 Z", "none", "#7a5a22", 0.8)
    return svg


def about_background():
    """Behind the About box (513 x 273, stretched over the box): the night sky over the grounds,
    darkest where the two white version lines stand (rows 152 to 200), the fence along the foot."""
    svg = Svg(513, 273)
    svg.rect(0, 0, 513, 273, svg.linear("sky", [(0, "#141838"), (0.45, "#090b1e"), (1, "#040508")]))
    svg.circle(60, 40, 70, svg.radial("halo", [(0, "#aab4ff", 0.18), (1, "#aab4ff", 0)]))
    stars(svg, 47, 26, (0, 0, 513, 140), keep_out=((90, 0, 300, 150),))
    svg.path("M0 214 Q90 198 190 208 Q290 194 380 206 Q450 196 513 204 V273 H0 Z", "#080c14")
    svg.path("M0 236 Q130 220 260 228 Q390 218 513 230 V273 H0 Z", svg.linear("hill", [(0, "#0c1416"), (1, "#050808")]))
    for x in range(6, 513, 8):
        if 206 < x < 306:   # no fence behind the OK button
            continue
        svg.polygon([(x - 0.9, 250), (x - 0.9, 240), (x, 237), (x + 0.9, 240), (x + 0.9, 250)], "#020304")
    svg.rect(0, 243, 210, 2, "#020304")
    svg.rect(302, 243, 211, 2, "#020304")
    svg.rect(2.5, 3.5, 501, 266, "none", "#5a4a2a", 1)
    return svg


PICTURES = {
    "CurtainMansion.svg": curtain_mansion,
    "TitlePicture.svg": title_picture,
    "AboutPicture.svg": about_picture,
    "AboutBackground.svg": about_background,
}


def main(argv):
    write_pictures(PICTURES, argv, __doc__.splitlines()[0])


if __name__ == "__main__":
    main(sys.argv[1:])
