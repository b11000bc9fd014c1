"""Quor5.Mid: a noir courtroom drama of our own in C minor: a brooding brass
swell, a walking bass under brushes, a tenor sax for the accused and a muted
trumpet for the summing-up, closing on a minor chord with a major seventh."""

from fractions import Fraction

from midi import Song, bass_key, chord_tones, drum_pattern, voicing

CASE = ["Cm", "Cm", "Fm", "Fm", "Ab7", "G7", "Cm", "G7b9"]
SUMMING_UP = ["Fm7", "Bb7", "Ebmaj7", "Abmaj7", "Dm7b5", "G7", "Cm", "G7"]
VERDICT = ["Cm", "Fm", "G7b9", "Cm"]

SAX = """G4:3/2 C5:1/2 Eb5:1 D5:1/2 C5 | B4:1 C5 G4:2 | Ab4:3/2 C5:1/2 F5:1 Eb5:1/2 D5 |
         C5:1 Ab4 F4:2 | Eb5:1 Gb5 F5:1/2 Eb5 C5:1 | D5:3/2 B4:1/2 G4:1 F4 |
         Eb4:1/2 G4 C5 Eb5 D5:1 C5 | B4:1 Ab4 G4:2"""
TRUMPET = """C5:1/2 Eb5 F5:1 Ab5:3/2 G5:1/2 | F5:1 D5 Bb4:2 | G5:1/2 F5 Eb5:1 D5 Bb4 |
             C5:3/2 Eb5:1/2 G5:2 | F5:1 Ab5 F5:1/2 D5 C5:1 | B4:1 D5 F5 Ab5 |
             G5:2 Eb5:1 C5 | D5:1 B4 G4:2"""
SAX_VERDICT = "G4:3/2 C5:1/2 Eb5:1 G5 | Ab5:2 F5:1 C5 | B4:1 D5 F5 Ab5 | G5:2 Eb5:1 D5"


def song():
    s = Song("Courtroom", 88)
    sax = s.track("Tenor sax", 66, volume=100, pan=56, reverb=60)
    trumpet = s.track("Muted trumpet", 59, volume=104, pan=72, reverb=60)
    brass = s.track("Brass", 61, volume=84, pan=80, reverb=60)
    piano = s.track("Piano", 0, volume=102, pan=44, reverb=50)
    bass = s.track("Bass", 32, volume=96, reverb=30)
    strings = s.track("Strings", 49, volume=70, pan=64, reverb=80)
    kit = s.drums("Brushes", kit=40, volume=116, reverb=40)

    def walk(at, chords, following):
        """A walking bass: root, third, fifth, and a half step into the next root."""
        nxt = chords[1:] + [following]
        for i, (c, n) in enumerate(zip(chords, nxt)):
            r = bass_key(c, "A1")
            third = r + (chord_tones(c)[1] - chord_tones(c)[0]) % 12
            target = bass_key(n, "A1")
            approach = target + (1 if i % 2 else -1)
            for b, k in enumerate((r, third, r + 7, approach)):
                bass.note(at + 4 * i + b, Fraction(9, 10), k, 100 if b == 0 else 90)

    def comp(at, chords):
        for i, c in enumerate(chords):
            piano.chord(at + 4 * i, Fraction(3, 2), voicing(c, "Bb3"), 70)
            piano.chord(at + 4 * i + Fraction(5, 2), Fraction(3, 2), voicing(c, "Bb3"), 62)
            strings.chord(at + 4 * i, 4, voicing(c, "C4"), 60)

    def brushes(at, bars):
        drum_pattern(kit, at, bars, {
            51: "x...x.x.x...x.x.",
            44: "....x.......x...",
            37: "............x...",
            36: "o.......o.......",
        }, vel=80)

    # Intro: the brass swells on the charge, the piano steps down, two hits.
    brass.chord(0, 4, ["C4", "Eb4", "G4", "B4"], 100)
    brass.ramp(0, 4, 30, 127, 16, lambda b, v: brass.cc(b, 11, v))
    piano.chord(0, 4, ["C2", "C3"], 96)
    bass.note(0, 4, "C2", 100)
    for i, k in enumerate(["G3", "F3", "Eb3", "D3"]):
        piano.chord(4 + i, Fraction(9, 10), [k, f"{k[:-1]}{int(k[-1]) - 1}"], 92)
        bass.note(4 + i, Fraction(9, 10), f"{k[:-1]}2", 100)
    for at, c in ((8, "Fm6"), (12, "G7b9")):
        brass.chord(at, Fraction(1, 2), voicing(c, "F4"), 110)
        brass.chord(at + Fraction(5, 2), Fraction(3, 2), voicing(c, "F4"), 104)
        piano.chord(at, 2, voicing(c, "F3"), 84)
        bass.note(at, 2, bass_key(c, "A1"), 100)
    drum_pattern(kit, 12, 1, {51: "x...x.x.x...x.x."}, vel=70)

    # The case, the summing-up, the verdict.
    sax.line(16, SAX, vel=96)
    walk(16, CASE, SUMMING_UP[0])
    comp(16, CASE)
    brushes(16, 8)

    trumpet.line(48, TRUMPET, vel=100)
    walk(48, SUMMING_UP, VERDICT[0])
    comp(48, SUMMING_UP)
    brushes(48, 8)
    for i, (c, n) in enumerate(zip(SUMMING_UP, SUMMING_UP[1:] + VERDICT[:1])):
        brass.chord(48 + 4 * i, Fraction(1, 2), voicing(c, "F4"), 92)
        brass.chord(48 + 4 * i + Fraction(7, 2), Fraction(1, 2), voicing(n, "F4"), 84)

    sax.line(80, SAX_VERDICT, vel=100)
    walk(80, VERDICT, "Cm")
    comp(80, VERDICT)
    brushes(80, 4)

    # Closing chord: C minor with the major seventh and ninth.
    sax.note(96, 4, "C5", 96)
    brass.chord(96, 4, ["Eb4", "G4", "B4", "D5"], 100)
    piano.chord(96, 4, ["C2", "C3", "Eb4", "G4", "B4", "D5"], 90)
    strings.chord(96, 4, ["C4", "Eb4", "G4", "B4"], 70)
    bass.note(96, 4, "C2", 104)
    kit.note(96, Fraction(1, 8), 36, 90)
    kit.note(96, Fraction(1, 8), 49, 80)
    return s
