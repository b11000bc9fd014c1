"""Quor2.Mid: the About and How to Play tune, ours: a gentle music-box waltz in
F major over a harp, with a flute for the middle strain."""

from fractions import Fraction

from midi import Song, bass_key, chord_tones, voicing

TUNE_CHORDS = ["F", "Dm", "Bb", "C", "F", "Am", "C7", "F"]
MIDDLE_CHORDS = ["Bb", "C", "Am", "Dm", "Gm", "C", "F", "C7"]

TUNE = "C5:1 F5 A5 | F5:2 D5:1 | D5:1 F5 Bb5 | G5:2 E5:1 | C5:1 F5 A5 | C6:2 A5:1 | Bb5:3/2 G5:1/2 E5:1 | F5:3"
MIDDLE = "D5:3/2 C5:1/2 Bb4:1 | C5:2 G4:1 | A4:1 C5 E5 | F5:2 D5:1 | Bb4:3/2 A4:1/2 G4:1 | G4:1 C5 E5 | F5:2 A4:1 | G4:1 Bb4 E5"


def song():
    s = Song("Music box waltz", 96, meter=(3, 4), level=1.04)
    box = s.track("Music box", 10, volume=124, pan=70, reverb=80)
    flute = s.track("Flute", 73, volume=100, pan=56, reverb=80)
    harp = s.track("Harp", 46, volume=72, pan=44, reverb=80)
    strings = s.track("Strings", 49, volume=84, pan=64, reverb=90)

    def waltz(at, chords):
        for i, c in enumerate(chords):
            r = bass_key(c, "C2")
            third = (chord_tones(c)[1] - chord_tones(c)[0]) % 12
            rise = (r, r + 7, r + 12, r + 12 + third, r + 19, r + 12 + third)
            for e, k in enumerate(rise):
                harp.note(at + 3 * i + Fraction(e, 2), Fraction(1, 2) if e else 3, k, 80 if e else 88)
            strings.chord(at + 3 * i, 3, voicing(c, "F3"), 56)

    waltz(0, ["F", "C7"])

    waltz(6, TUNE_CHORDS)
    box.line(6, TUNE, vel=96, legato=1)

    waltz(30, MIDDLE_CHORDS)
    flute.line(30, MIDDLE, vel=90)

    waltz(54, TUNE_CHORDS)
    box.line(54, TUNE, vel=96, legato=1)
    for i, c in enumerate(TUNE_CHORDS):
        third = chord_tones(c)[1]
        flute.note(54 + 3 * i, Fraction(14, 5), 65 + (third - 65) % 12, 70)

    # Close: one more bar, then the harp rolls F major under the last note.
    waltz(78, ["Bb"])
    box.line(78, "D5:1 F5 Bb5", vel=92, legato=1)
    box.note(81, 3, "A5", 96)
    for j, k in enumerate(["F2", "C3", "F3", "A3", "C4", "F4"]):
        harp.note(81 + Fraction(j, 12), 3 - Fraction(j, 12), k, 84)
    strings.chord(81, 3, ["F3", "A3", "C4"], 60)
    flute.note(81, 3, "C5", 66)
    return s
