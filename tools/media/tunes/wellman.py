"""Quor3.Mid: the Wellman's tune, ours: a breathy bottle melody in D minor over
bowed glass and a low drone, with harp ripples and celesta drops falling into
the well."""

import random
from fractions import Fraction

from midi import Song, bass_key, chord_tones, voicing

WELL = ["Dm", "Eb/D", "Dm", "C#dim7/D", "Bbmaj7", "Gm6", "A7b9", "Dm"]

FIRST = "A4:2 D5:1 E5 | G5:2 F5:1 Eb5 | D5:3 A4:1 | E5:2 C#5:1 Bb4 | D5:2 F5:1 A5 | G5:2 E5:1 D5 | C#5:2 Bb4:1 A4 | D5:4"
SECOND = "F5:2 E5:1 D5 | Eb5:2 G5:1 Bb5 | A5:3 F5:1 | G5:2 E5:1 C#5 | D5:3/2 F5:1/2 A5:2 | G5:1 E5 Bb4 D5 | C#5:2 E5:1 G5 | D5:4"


def song():
    s = Song("The Wellman", 66, level=1.06)
    bottle = s.track("Bottle", 76, volume=100, pan=60, reverb=110, chorus=30)
    glass = s.track("Bowed glass", 92, volume=82, pan=68, reverb=110, chorus=60)
    drone = s.track("Contrabass", 43, volume=96, pan=60, reverb=80)
    harp = s.track("Harp", 46, volume=84, pan=36, reverb=110)
    drops = s.track("Celesta", 8, volume=122, pan=92, reverb=120)
    rng = random.Random(3)  # the drops fall the same way every time

    def well(at, chords):
        for i, c in enumerate(chords):
            bar = at + 4 * i
            glass.chord(bar, 4, voicing(c, "F3"), 64)
            drone.note(bar, 4, bass_key(c, "E1") + 12, 80)
            tones = voicing(c, "D3")
            ripple = tones + [k + 12 for k in tones]
            for half in (0, 2):
                for j, k in enumerate(ripple[:6]):
                    harp.note(bar + half + Fraction(j, 8), Fraction(3, 2) - Fraction(j, 8), k, 54 + 4 * j)
            for step in sorted(rng.sample(range(8), rng.randint(2, 4))):
                k = 84 + (rng.choice(chord_tones(c)) - 84) % 12
                drops.note(bar + Fraction(step, 2), Fraction(1, 4), k + 12 * (rng.random() < 0.25), rng.randint(48, 84))

    well(0, ["Dm", "Dm"])
    well(8, WELL)
    bottle.line(8, FIRST, vel=92)
    well(40, WELL[:7])
    bottle.line(40, SECOND, vel=96)

    # The last bar: D minor with an added ninth, left to ring in the well.
    glass.chord(68, 4, ["D4", "F4", "A4", "E5"], 70)
    drone.note(68, 4, "D2", 84)
    for j, k in enumerate(["D3", "A3", "D4", "F4", "A4", "E5"]):
        harp.note(68 + Fraction(j, 6), 4 - Fraction(j, 6), k, 60 + 4 * j)
    drops.note(70, 2, "A6", 60)
    return s
