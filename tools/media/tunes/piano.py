"""Quor6.Mid: the player piano's rag, ours: a two-four rag in C with a trio strain
in F, stride left hand and a syncopated right hand, as a piano roll plays it:
even, mechanical, a touch of honky-tonk."""

from fractions import Fraction

from midi import Song, bass_key, chord_tones, parse_line, pitch, voicing

FIRST_CHORDS = ["C", "C", "G7", "C", "F", "F#dim7", "C/G", "G7",
                "C", "C7", "F", "Fm", "C/G", "A7", ("D7", "G7"), "C"]
TRIO_CHORDS = ["F", "F", "C7", "F", "Bb", "Bbm", "F/C", "C7",
               "F", "F7", "Bb", "G7", "F/C", "D7", ("G7", "C7"), "F"]

FIRST = """E5:1/4 G5:1/2 E5:1/4 C5:1/2 G4 | A4:1/4 C5:1/2 E5:1/4 G5:1 | F5:1/4 D5:1/2 B4:1/4 G4:1/2 B4 |
           C5:1/2 E5 G5 r | A5:1/4 F5:1/2 C5:1/4 A4:1/2 C5 | C5:1/4 D#5:1/2 F#5:1/4 A5:1 |
           G5:1/4 E5:1/2 C5:1/4 G5:1/2 E5 | D5:1/2 F5:1/4 E5 D5:1 |
           E5:1/4 G5:1/2 E5:1/4 C5:1/2 G4 | Bb4:1/4 C5:1/2 E5:1/4 G5:1/2 Bb5 | A5:1/4 C6:1/2 A5:1/4 F5:1 |
           Ab5:1/4 F5:1/2 C5:1/4 Ab4:1 | G4:1/4 C5:1/2 E5:1/4 G5:1/2 C6 | C#6:1/4 A5:1/2 E5:1/4 G5:1 |
           F#5:1/2 D5 F5 B4 | C5:1 r:1"""
TRIO = """C5:1/2 D5:1/4 F5:1/2 A5:1/4 C6:1/2 | A5:1/4 G5:1/2 F5:1/4 C5:1 | E5:1/2 G5:1/4 Bb5:1/2 G5:1/4 E5:1/2 |
          F5:1/2 A5 F5:1 | D5:1/4 F5:1/2 Bb5:1/4 D6:1/2 Bb5 | Db6:1/4 Bb5:1/2 F5:1/4 Db5:1 |
          C5:1/2 F5:1/4 A5:1/2 C6:1/4 A5:1/2 | G5:1/2 E5 C5 Bb4 |
          A4:1/4 C5:1/2 F5:1/4 A5:1/2 F5 | Eb5:1/4 F5:1/2 A5:1/4 C6:1/2 Eb6 | D6:1/4 Bb5:1/2 F5:1/4 D5:1 |
          B4:1/4 D5:1/2 F5:1/4 B5:1 | A5:1/2 C6 A5 F5 | F#5:1/4 A5:1/2 C6:1/4 A5:1/2 F#5 |
          G5:1/2 B4 Bb4 E5 | F5:1 r:1"""


def halves(chords):
    """The chord of each beat (two to a bar)."""
    out = []
    for c in chords:
        out += list(c) if isinstance(c, tuple) else [c, c]
    return out


def song():
    s = Song("Player piano rag", 96, meter=(2, 4), level=1.1)
    right = s.track("Right hand", 3, volume=100, pan=72, reverb=40)
    left = s.track("Left hand", 3, volume=96, pan=56, reverb=40)

    def stride(at, chords):
        """Bass on the beat in octaves, the chord on the off-beat."""
        for i, c in enumerate(halves(chords)):
            low = bass_key(c, "F1")
            if i % 2:
                low = low - 5 if low - 5 >= pitch("E1") else low + 7
            b = at + i
            left.chord(b, Fraction(9, 20), [low, low + 12], 92 if i % 2 == 0 else 84)
            left.chord(b + Fraction(1, 2), Fraction(2, 5), voicing(c, "E3"), 72)

    def tune(at, text, chords):
        """The melody with a chord tone filled in under each longer note."""
        per_beat = halves(chords)
        for pos, length, keys, vel, written in parse_line(text, at, vel=92, legato=Fraction(17, 20)):
            right.chord(pos, length, keys, vel)
            if written >= Fraction(1, 2):
                c = per_beat[int(pos - at)]
                top = keys[0]
                below = [k for k in range(top - 9, top - 2) if k % 12 in chord_tones(c)]
                if below:
                    right.note(pos, length, below[-1], vel - 18)

    # Intro: a chromatic climb in octaves to the dominant.
    intro = "E5:1/2 F5 F#5 G5 | A5 G5 E5 C5 | D5 F5 A5 G5 | G4+B4+D5+F5:1 r:1"
    right.line(0, intro, vel=96, legato=Fraction(4, 5))
    left.line(0, intro, vel=88, legato=Fraction(4, 5), transpose=-24)
    left.chord(6, 1, ["G1", "G2"], 96)

    stride(8, FIRST_CHORDS)
    tune(8, FIRST, FIRST_CHORDS)
    stride(40, TRIO_CHORDS)
    tune(40, TRIO, TRIO_CHORDS)

    # Back to C: G7 stabs over a climbing bass run.
    right.line(72, "G4+B4+D5+F5:1/2 r:1 G4+B4+D5+F5:1/2 | r:2", vel=96)
    left.line(72, "G1+G2:1/2 A1+A2 B1+B2 D2+D3 F2+F3 E2+E3 D2+D3 B1+B2", vel=92)

    again = FIRST_CHORDS[:4] + FIRST_CHORDS[12:]
    stride(76, again)
    tune(76, " ".join(FIRST.split("|")[i] for i in (0, 1, 2, 3, 12, 13, 14, 15)), again)

    # Coda: a run up the keyboard and the final chord.
    right.line(92, "C5:1/4 E5 G5 C6 E6 G6 E6 C6", vel=92)
    stride(92, ["C"])
    right.chord(94, 2, ["C5", "E5", "G5", "C6"], 104)
    left.chord(94, 2, ["C2", "C3"], 104)
    left.chord(94, 2, ["E3", "G3"], 84)
    return s
