"""Quor.Mid: Bach's Toccata and Fugue in D minor (BWV 565), our own short organ
arrangement: the opening flourishes and chord, a run, a fugal section on a
bariolage subject over a pedal A, and a Picardy close."""

from fractions import Fraction

from midi import Song, bass_key, voicing

# The fugue subject in sixteenths, and the harmony it implies, one chord a beat.
SUBJECT = "D5:1/4 A4 E5 A4 F5 A4 E5 A4 D5 A4 C#5 A4 D5 A4 F5 A4 " \
          "G5 Bb4 D5 Bb4 A5 G5 F5 E5 F5 E5 D5 C#5 D5:1"
SUBJECT_HARMONY = ["Dm", "Dm", "A", "Dm", "Gm", "Dm", "A7", "Dm"]
EPISODE = ["Gm", "C7", "F", "Bb", "Em7b5", "A7", "Dm", "A7"]


def song():
    s = Song("Toccata and Fugue in D minor", 60, level=0.95)
    great = s.track("Great", 19, volume=100, reverb=70)
    swell = s.track("Swell", 19, volume=92, pan=50, reverb=70)
    pedal = s.track("Pedal", 19, volume=104, pan=70, reverb=70)

    # The three falling flourishes, in octaves, each an octave lower than the last.
    def flourish(at, top, tail):
        great.line(at, f"{top[0]}:1/16 {top[1]} {top[0]}:15/8~ r:1/2 {tail}", vel=100)
        swell.line(at, f"{top[0]}:1/16 {top[1]} {top[0]}:15/8~ r:1/2 {tail}", vel=96, transpose=-12)

    flourish(0, ("A5", "G5"), "G5:1/8 F5 E5 D5 C#5:1 D5:3~")
    flourish(8, ("A4", "G4"), "E4:1/4 F4 C#4:1 D4:3~")
    flourish(16, ("A3", "G3"), "G3:1/8 F3 E3 D3 C#3:1 D3:3~")
    pedal.note(20, 3, "D2", 100)

    # The diminished seventh over the low D, stacked note by note, then D major.
    pedal.note(24, 7, "D2", 100)
    for i, k in enumerate(["C#3", "E3", "G3", "Bb3", "C#4", "E4", "G4", "Bb4"]):
        (swell if i < 6 else great).note(24 + Fraction(i, 4), 4 - Fraction(i, 4), k, 100)
    swell.chord(28, 3, ["D3", "F#3", "A3", "D4"], 100)
    great.chord(28, 3, ["F#4", "A4", "D5"], 100)

    # A run falling through the scale, answered an octave lower, and a cadence.
    s.tempo(32, 116)
    run = "A5:1/4 G5 F5 E5 G5 F5 E5 D5 F5 E5 D5 C#5 E5 D5 C#5 A4 " \
          "D5 C#5 D5 E5 F5 E5 F5 G5 A5 G5 F5 E5 D5:1"
    great.line(32, run, vel=100)
    swell.line(40, run, vel=96, transpose=-12)
    pedal.note(40, 7, "A2", 96)
    for i, c in enumerate(["Gm", "A7", "A7", "Dm"]):
        great.chord(48 + i, 1, voicing(c, "D5"), 100)
        swell.chord(48 + i, 1, voicing(c, "F3"), 96)
        pedal.note(48 + i, 1, bass_key(c, "D2"), 100)

    # Fugue: subject, answer at the fifth below, subject in the pedal, an episode
    # round the circle of fifths, and the subject in octaves over the pedal.
    f = 52
    s.tempo(f, 108)
    great.line(f, SUBJECT, vel=100)

    swell.line(f + 8, SUBJECT, vel=96, transpose=-17)
    great.line(f + 8, "E5:1 C5:1/2 D5 B4 E5 C5 A4 D5 F5 E5 C5 D5 B4 C5:1", vel=100)

    pedal.line(f + 16, SUBJECT, vel=100, transpose=-24)
    for i, c in enumerate(SUBJECT_HARMONY):
        top = voicing(c, "A4")
        great.note(f + 16 + i, Fraction(1, 2), top[-1], 100)
        great.note(f + 16 + i + Fraction(1, 2), Fraction(1, 2), top[-2], 100)
        swell.chord(f + 16 + i, Fraction(19, 20), voicing(c, "D4")[:2], 96)

    for i, c in enumerate(EPISODE):
        t = voicing(c, "D5")[:3]
        for j, k in enumerate((t[2], t[1], t[0], t[1])):
            great.note(f + 24 + i + Fraction(j, 4), Fraction(1, 4), k, 100)
        swell.chord(f + 24 + i, Fraction(19, 20), voicing(c, "F3")[:3], 96)
        pedal.note(f + 24 + i, Fraction(19, 20), bass_key(c, "D2"), 100)

    great.line(f + 32, SUBJECT, vel=100)
    swell.line(f + 32, SUBJECT, vel=96, transpose=-12)
    for i, c in enumerate(SUBJECT_HARMONY):
        pedal.note(f + 32 + i, Fraction(19, 20), bass_key(c, "D2"), 100)

    # Close: the opening flourish once more, then a plagal turn to D major.
    c = f + 40
    s.tempo(c, 56)
    great.line(c, "A5:1/16 G5 A5:15/8~", vel=100)
    swell.chord(c, 2, ["D4", "F4"], 96)
    pedal.note(c, 10, "D2", 100)
    great.chord(c + 2, 2, ["Bb4", "D5", "G5"], 100)
    swell.chord(c + 2, 2, ["G3", "Bb3", "D4"], 96)
    great.chord(c + 4, 2, ["C#5", "E5", "A5"], 100)
    swell.chord(c + 4, 2, ["E3", "G3", "C#4"], 96)
    great.chord(c + 6, 4, ["D5", "F#5", "A5", "D6"], 100)
    swell.chord(c + 6, 4, ["F#3", "A3", "D4", "F#4"], 96)
    return s
